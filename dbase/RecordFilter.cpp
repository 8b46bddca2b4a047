#include "dbase/RecordFilter.h"

#include "dbase/DbfFile.h"
#include "dbase/FieldValue.h"
#include "dbase/LikePattern.h"
#include "dbase/WhereLikes.h"

#include <algorithm>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dbase {

namespace {

bool isPad(std::uint8_t byte) {
    return byte == ' ' || byte == '\0';
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

// SQLite's comparison of column names: ASCII letters without regard to case.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiUpper(x) == asciiUpper(y);
           });
}

// Bytes that may fold to the literal byte `folded`: the same ASCII letter in either case, or any
// byte from 80h up (accented letters). A superset: candidates are checked exactly afterwards.
inline bool mayMatch(std::uint8_t byte, std::uint8_t folded) {
    return (byte | 0x20) == (folded | 0x20) || byte >= 0x80;
}

// The first position from `at` (a byte offset from the first record) where the literal's first
// letter and its letter at `anchor` may stand, or `limit` when there is none. Positions run up to
// the last one whose anchor lies below `limit`.
std::size_t nextCandidate(const std::uint8_t* base, std::size_t at, std::size_t limit,
                          const BytePattern& pattern) {
    const std::string& literal = pattern.containedLiteral();
    const std::size_t anchor = pattern.anchorIndex();
    if (limit <= anchor)
        return limit;
    const std::size_t last = limit - anchor - 1; // last position a match can start at
    const auto first = static_cast<std::uint8_t>(literal.front());
    const auto final = static_cast<std::uint8_t>(literal[anchor]);
#if defined(__SSE2__)
    const __m128i firstLower = _mm_set1_epi8(static_cast<char>(first | 0x20));
    const __m128i finalLower = _mm_set1_epi8(static_cast<char>(final | 0x20));
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i zero = _mm_setzero_si128();
    while (at + 16 <= last + 1) {
        const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at + anchor));
        const __m128i headHit = _mm_or_si128(
            _mm_cmpeq_epi8(_mm_or_si128(head, caseBit), firstLower), _mm_cmplt_epi8(head, zero));
        const __m128i tailHit = _mm_or_si128(
            _mm_cmpeq_epi8(_mm_or_si128(tail, caseBit), finalLower), _mm_cmplt_epi8(tail, zero));
        const int bits = _mm_movemask_epi8(_mm_and_si128(headHit, tailHit));
        if (bits != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
        at += 16;
    }
#endif
    for (; at <= last; ++at)
        if (mayMatch(base[at], first) && mayMatch(base[at + anchor], final))
            return at;
    return limit;
}

// True when the literal found at `begin` and ending at `matchEnd` ends inside the value, not in
// the trailing blanks of the field, which ends at `fieldEnd`.
bool endsInsideValue(const std::uint8_t* matchEnd, const std::uint8_t* fieldEnd) {
    if (!isPad(matchEnd[-1]))
        return true;
    return std::any_of(matchEnd, fieldEnd, [](std::uint8_t byte) { return !isPad(byte); });
}

} // namespace

RecordFilter::RecordFilter(const DbfFile& file) : m_file(file) {
    m_nodes.push_back(Node{});
}

std::size_t RecordFilter::add(Node node) {
    m_nodes.push_back(std::move(node));
    return m_nodes.size() - 1;
}

void RecordFilter::requireLike(const DbfField& field, BytePattern pattern) {
    Node like;
    like.kind = Node::Like;
    like.field = &field;
    like.pattern = std::move(pattern);
    const std::size_t index = add(std::move(like));
    m_nodes[0].operands.push_back(index);
    m_scan = scanOf(0);
}

void RecordFilter::requireClause(const WhereLikes& clause) {
    const std::optional<std::size_t> root = clauseNode(clause, clause.root(), false);
    if (!root)
        return;
    m_nodes[0].operands.push_back(*root);
    m_scan = scanOf(0);
}

// The node that requires what the clause's node needs to be true (false when `negated`), or
// nothing when it requires nothing that can be tested here.
std::optional<std::size_t> RecordFilter::clauseNode(const WhereLikes& clause, std::size_t index,
                                                    bool negated) {
    const WhereLikes::Node& source = clause.nodes()[index];
    if (source.kind == WhereLikes::Node::Not)
        return clauseNode(clause, source.operands.front(), !negated);
    if (source.kind == WhereLikes::Node::Like) {
        const auto& fields = m_file.fields();
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const DbfField& f) {
            return sameName(f.name, source.column);
        });
        // Other types can be NULL, and their text is not the record's bytes.
        if (field == fields.end() || field->type != 'C')
            return std::nullopt;
        Node like;
        like.kind = Node::Like;
        like.field = &*field;
        like.pattern = LikePattern(source.pattern, source.escape).forCodePage(m_file.codePage());
        like.negated = negated != source.negated;
        return add(std::move(like));
    }
    // De Morgan: NOT over AND is an OR of the NOTs, and the other way round.
    const bool all = (source.kind == WhereLikes::Node::And) != negated;
    Node node;
    node.kind = all ? Node::All : Node::Any;
    for (const std::size_t operand : source.operands) {
        const std::optional<std::size_t> required = clauseNode(clause, operand, negated);
        if (required)
            node.operands.push_back(*required);
        else if (!all)
            return std::nullopt; // an operand that may hold makes the OR hold
    }
    if (node.operands.empty())
        return std::nullopt;
    return add(std::move(node));
}

bool RecordFilter::holds(std::size_t index, const char* record) const {
    const Node& node = m_nodes[index];
    switch (node.kind) {
    case Node::Like: {
        const std::string_view field(record + node.field->offset, std::size_t(node.field->width));
        if (!node.pattern.mayMatchField(field))
            return node.negated;
        const std::string_view value = withoutTrailingBlanks(field);
        return node.pattern.matches(value.data(), value.size()) != node.negated;
    }
    case Node::All:
        return std::all_of(node.operands.begin(), node.operands.end(),
                           [&](std::size_t operand) { return holds(operand, record); });
    case Node::Any:
        return std::any_of(node.operands.begin(), node.operands.end(),
                           [&](std::size_t operand) { return holds(operand, record); });
    }
    return true;
}

bool RecordFilter::accepts(std::uint32_t record) const {
    return holds(0, m_file.record(record));
}

// A literal that the node requires in one of a few fields: the longest one of an AND, and for an
// OR the one that all its operands require, in any of their fields.
std::optional<RecordFilter::Scan> RecordFilter::scanOf(std::size_t index) const {
    const Node& node = m_nodes[index];
    if (node.kind == Node::Like) {
        if (node.negated || node.pattern.matchesNothing() ||
            node.pattern.containedLiteral().empty())
            return std::nullopt;
        return Scan{index, {node.field}};
    }
    const auto literal = [&](const Scan& scan) -> const std::string& {
        return m_nodes[scan.like].pattern.containedLiteral();
    };
    std::optional<Scan> result;
    for (const std::size_t operand : node.operands) {
        std::optional<Scan> scan = scanOf(operand);
        if (node.kind == Node::All) {
            if (scan && (!result || literal(*scan).size() > literal(*result).size()))
                result = std::move(scan);
            continue;
        }
        if (!scan || (result && literal(*scan) != literal(*result)))
            return std::nullopt;
        if (!result)
            result = Scan{scan->like, {}};
        result->fields.insert(result->fields.end(), scan->fields.begin(), scan->fields.end());
    }
    if (result) {
        auto& fields = result->fields;
        std::sort(fields.begin(), fields.end(),
                  [](const DbfField* a, const DbfField* b) { return a->offset < b->offset; });
        fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    }
    return result;
}

std::uint32_t RecordFilter::next(std::uint32_t record, std::uint32_t end) const {
    return m_scan ? search(*m_scan, record, end) : walk(record, end);
}

std::uint32_t RecordFilter::walk(std::uint32_t record, std::uint32_t end) const {
    for (; record < end; ++record)
        if (!m_file.isDeleted(record) && accepts(record))
            return record;
    return end;
}

std::uint32_t RecordFilter::search(const Scan& scan, std::uint32_t record,
                                   std::uint32_t end) const {
    const BytePattern& pattern = m_nodes[scan.like].pattern;
    const auto* base = reinterpret_cast<const std::uint8_t*>(m_file.records());
    const std::size_t recordLength = m_file.recordLength();
    const std::size_t shortest = pattern.shortestSpan();
    const std::size_t firstStart = scan.fields.front()->offset;
    const std::size_t limit = std::size_t(end) * recordLength;
    std::size_t at = std::size_t(record) * recordLength + firstStart;
    while (at < limit) {
        const std::size_t found = nextCandidate(base, at, limit, pattern);
        if (found >= limit)
            return end;
        const std::size_t candidateRecord = found / recordLength;
        const std::size_t recordStart = candidateRecord * recordLength;
        const std::size_t offset = found - recordStart;
        const std::size_t nextRecord = recordStart + recordLength + firstStart;
        // The first field that ends after the candidate.
        const auto field =
            std::find_if(scan.fields.begin(), scan.fields.end(), [&](const DbfField* f) {
                return f->offset + std::size_t(f->width) > offset;
            });
        if (field == scan.fields.end()) {
            at = nextRecord;
            continue;
        }
        const std::size_t fieldStart = (*field)->offset;
        const std::size_t fieldEnd = fieldStart + std::size_t((*field)->width);
        const std::size_t nextField =
            field + 1 == scan.fields.end() ? nextRecord : recordStart + (*(field + 1))->offset;
        if (offset < fieldStart) {
            at = recordStart + fieldStart;
            continue;
        }
        if (offset + shortest > fieldEnd) {
            at = nextField;
            continue;
        }
        const std::uint8_t* matchEnd =
            pattern.literalEndAt(base + found, base + recordStart + fieldEnd);
        if (!matchEnd) {
            at = found + 1;
            continue;
        }
        // A later match in the same field would end in its trailing blanks too.
        if (!endsInsideValue(matchEnd, base + recordStart + fieldEnd)) {
            at = nextField;
            continue;
        }
        const auto index = static_cast<std::uint32_t>(candidateRecord);
        if (base[recordStart] != '*' && accepts(index))
            return index;
        at = nextRecord;
    }
    return end;
}

} // namespace dbase
