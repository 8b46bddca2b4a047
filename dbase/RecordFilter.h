#pragma once

#include "dbase/BytePattern.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dbase {

class DbfFile;
struct DbfField;
class WhereLikes;

// What a record of one snapshot must meet to reach SQLite, tested on its raw bytes: the LIKEs
// that the table was handed, and what a WHERE clause of LIKEs requires of the rows it keeps.
// The LIKEs handed are matched exactly; of the clause only what it cannot keep without is
// required (a LIKE on a column that is not text requires nothing), and SQLite still applies the
// clause to the records that pass. A record is walked to through a search of the buffer for a
// literal that every accepted record holds in one of a few fields, when there is one.
class RecordFilter {
public:
    explicit RecordFilter(const DbfFile& file);

    // Accepted records match `pattern` on the character field `field`.
    void requireLike(const DbfField& field, BytePattern pattern);
    // Accepted records may meet `clause`, a WHERE clause over the snapshot's table.
    void requireClause(const WhereLikes& clause);

    bool accepts(std::uint32_t record) const;
    // The first live record from `record` on, before `end`, that it accepts; `end` when none.
    std::uint32_t next(std::uint32_t record, std::uint32_t end) const;

private:
    // A condition on the record, in a tree whose NOTs are pushed down to the LIKEs.
    struct Node {
        enum Kind { Like, All, Any } kind = All;
        const DbfField* field = nullptr;
        BytePattern pattern;
        bool negated = false;
        std::vector<std::size_t> operands;
    };
    // The contained literal of the LIKE node `like`, which every accepted record holds inside
    // one of `fields` (in the order of their offsets).
    struct Scan {
        std::size_t like = 0;
        std::vector<const DbfField*> fields;
    };

    std::optional<std::size_t> clauseNode(const WhereLikes& clause, std::size_t index,
                                          bool negated);
    std::size_t add(Node node);
    bool holds(std::size_t node, const char* record) const;
    std::optional<Scan> scanOf(std::size_t node) const;
    std::uint32_t walk(std::uint32_t record, std::uint32_t end) const;
    std::uint32_t search(const Scan& scan, std::uint32_t record, std::uint32_t end) const;

    const DbfFile& m_file;
    std::vector<Node> m_nodes; // m_nodes[0] is the All of every requirement
    std::optional<Scan> m_scan;
};

} // namespace dbase
