/*
 * Groups the live records of a field by distinct value, then lays their numbers out in one array,
 * sorted by folded key. The constructor numbers the values in order of appearance, ranks them by
 * key and text, and places the records by rank. `find` folds its argument the same way and returns
 * a slice of that array.
 */
#include "dbase/KeyIndex.h"

#include "dbase/CodePage.h"
#include "dbase/DbfFile.h"
#include "dbase/FieldValue.h"
#include "dbase/Folding.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace dbase {

namespace {

// One distinct value of the field: its raw bytes, and what orders it.
struct DistinctValue {
    std::string_view bytes;
    std::string text; // UTF-8
    std::string key;
};

} // namespace

KeyIndex::KeyIndex(const DbfFile& file, const DbfField& field) {
    // Tables repeat their keys: each distinct value is decoded and folded once.
    std::vector<DistinctValue> values;
    std::unordered_map<std::string_view, std::uint32_t> valueOf;
    // Entries of deleted records stay 0 and are not read: later loops go through `m_records`,
    // which holds live records only.
    std::vector<std::uint32_t> recordValue(file.recordCount());
    for (std::uint32_t record = 0; record < file.recordCount(); ++record) {
        if (file.isDeleted(record))
            continue;
        const std::string_view bytes = withoutTrailingBlanks(
            std::string_view(file.record(record) + field.offset, std::size_t(field.width)));
        // The size is taken before the push below, so a new value's number is its index in
        // `values`.
        const auto [found, added] = valueOf.try_emplace(bytes, std::uint32_t(values.size()));
        if (added)
            values.push_back({bytes, {}, {}});
        recordValue[record] = found->second;
        m_records.push_back(record);
    }
    for (DistinctValue& value : values) {
        file.codePage().appendUtf8(value.bytes, value.text);
        value.key = foldedKey(value.text);
    }

    std::vector<std::uint32_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const DistinctValue& x = values[a];
        const DistinctValue& y = values[b];
        return x.key != y.key ? x.key < y.key : x.text < y.text;
    });
    std::vector<std::uint32_t> rank(values.size());
    for (std::uint32_t position = 0; position < order.size(); ++position)
        rank[order[position]] = position;

    // A counting sort by rank keeps each value's records in file order.
    m_valueStart.assign(values.size() + 1, 0);
    // Counts go one place to the right, so that the sums become starts. Records 0, 1, 2 with ranks
    // 1, 0, 1 give {0, 1, 2}, summed to {0, 1, 3}, and sorted records {1, 0, 2}.
    for (const std::uint32_t record : m_records)
        ++m_valueStart[rank[recordValue[record]] + 1];
    std::partial_sum(m_valueStart.begin(), m_valueStart.end(), m_valueStart.begin());
    std::vector<std::size_t> next(m_valueStart.begin(), m_valueStart.end() - 1);
    std::vector<std::uint32_t> sorted(m_records.size());
    for (const std::uint32_t record : m_records)
        sorted[next[rank[recordValue[record]]]++] = record;
    m_records = std::move(sorted);

    m_valueKeys.reserve(values.size());
    for (const std::uint32_t id : order)
        m_valueKeys.push_back(std::move(values[id].key));
}

// Values such as ETE and Été share a key and lie side by side, so one slice covers them all. An
// absent key gives two equal positions and an empty span; the extra last entry of `m_valueStart`
// serves a position past the last key. The span points into this index and must not outlive it.
std::span<const std::uint32_t> KeyIndex::find(std::string_view value) const {
    const std::string key = foldedKey(value);
    const auto [first, last] = std::equal_range(m_valueKeys.begin(), m_valueKeys.end(), key);
    const std::size_t begin = m_valueStart[std::size_t(first - m_valueKeys.begin())];
    const std::size_t end = m_valueStart[std::size_t(last - m_valueKeys.begin())];
    return std::span<const std::uint32_t>(m_records).subspan(begin, end - begin);
}

} // namespace dbase
