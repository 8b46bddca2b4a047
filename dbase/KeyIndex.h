#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

class DbfFile;
struct DbfField;

// The live records of one character field of a snapshot, in key order: by the field's folded
// key (see foldedKey), then by its text as SQLite orders it (code points), then by record
// number, which is the order "order by field, rowid" gives. Finding the records of one key is a
// binary search, whatever the size of the table. Built from the records alone: an index file
// beside the table plays no part.
class KeyIndex {
public:
    KeyIndex(const DbfFile& file, const DbfField& field);

    // The records whose value has the folded key of the UTF-8 `value`, in key order.
    std::span<const std::uint32_t> find(std::string_view value) const;

private:
    std::vector<std::uint32_t> m_records; // every live record, in key order
    std::vector<std::string> m_valueKeys; // the folded key of each distinct value, in key order
    std::vector<std::size_t>
        m_valueStart; // where each distinct value's records start, then the end
};

} // namespace dbase
