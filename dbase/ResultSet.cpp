/*
 * Packs the rows of a result into growing heap blocks and cuts cells back out by row and column.
 * addRow writes a row as one 32-bit end per column followed by the joined texts, and keeps its
 * block and offset as one 64-bit number in m_rows. The readers undo this: rowStart turns the
 * number into an address, and cellEnd gives the bounds. Growing m_blocks moves only the owning
 * pointers, so a view from text() holds as long as the ResultSet. Row and column indexes are not
 * checked.
 */
#include "dbase/ResultSet.h"

#include "platform/core/Exceptions.h"

#include <charconv>
#include <cstring>

namespace dbase {

namespace {

constexpr std::size_t FirstBlockSize = 16 * 1024;
constexpr std::size_t LargestBlockSize = 16 * 1024 * 1024;

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

} // namespace

ResultSet::ResultSet(std::vector<Column> columns) : m_columns(std::move(columns)) {}

int ResultSet::columnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const std::string& candidate = m_columns[i].name;
        if (candidate.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c)
            same = asciiLower(candidate[c]) == asciiLower(name[c]);
        if (same)
            return int(i);
    }
    return -1;
}

const char* ResultSet::rowStart(std::size_t row) const {
    const std::uint64_t where = m_rows[row];
    const std::size_t block = std::size_t(where >> OffsetBits);
    const std::size_t offset = std::size_t(where & ((std::uint64_t(1) << OffsetBits) - 1));
    return m_blocks[block].bytes.get() + offset;
}

// The raw stored end, NullBit included: callers mask the bit off to get a position, or test it.
std::uint32_t ResultSet::cellEnd(const char* start, int column) const {
    std::uint32_t end;
    std::memcpy(&end, start + std::size_t(column) * sizeof end, sizeof end);
    return end;
}

bool ResultSet::isNull(std::size_t row, int column) const {
    return (cellEnd(rowStart(row), column) & NullBit) != 0;
}

// A cell begins where the previous one ends. For "ab", NULL, "c" the stored ends are 2, 2 with
// NullBit, and 3: column 1 is empty, and column 2 spans bytes 2 to 3.
std::string_view ResultSet::text(std::size_t row, int column) const {
    const char* start = rowStart(row);
    const std::uint32_t end = cellEnd(start, column) & ~NullBit;
    const std::uint32_t begin = column == 0 ? 0 : cellEnd(start, column - 1) & ~NullBit;
    const char* texts = start + m_columns.size() * sizeof(std::uint32_t);
    return std::string_view(texts + begin, end - begin);
}

double ResultSet::number(std::size_t row, int column) const {
    if (isNull(row, column))
        return 0;
    const std::string_view value = text(row, column);
    const char* begin = value.data();
    const char* end = begin + value.size();
    // from_chars takes a minus sign but no plus.
    if (begin != end && *begin == '+')
        ++begin;
    double result = 0;
    const auto [at, error] = std::from_chars(begin, end, result);
    // The whole text must be consumed: "12abc" gives 0, as does a number out of range.
    if (error != std::errc() || at != end || begin == end)
        return 0;
    return result;
}

void ResultSet::addRow(const Cell* cells) {
    const std::size_t count = m_columns.size();
    std::size_t textSize = 0;
    for (std::size_t i = 0; i < count; ++i)
        textSize += cells[i].null ? 0 : cells[i].size;
    if (textSize >= NullBit)
        throw EDatabaseError("Ligne de résultat trop longue");
    // Rows stay 4-byte aligned so that their cell ends can be read in place.
    const std::size_t rowSize = (count * sizeof(std::uint32_t) + textSize + 3) & ~std::size_t(3);
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < rowSize) {
        std::size_t size = m_blocks.empty() ? FirstBlockSize
                                            : std::min(m_blocks.back().size * 2, LargestBlockSize);
        // A row larger than the largest block gets a block of its own size.
        size = std::max(size, rowSize);
        Block block;
        block.bytes = std::make_unique_for_overwrite<char[]>(size);
        block.size = size;
        m_blocks.push_back(std::move(block));
    }
    Block& block = m_blocks.back();
    char* start = block.bytes.get() + block.used;
    char* texts = start + count * sizeof(std::uint32_t);
    std::uint32_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!cells[i].null && cells[i].size > 0) {
            std::memcpy(texts + end, cells[i].data, cells[i].size);
            end += std::uint32_t(cells[i].size);
        }
        const std::uint32_t stored = end | (cells[i].null ? NullBit : 0);
        std::memcpy(start + i * sizeof stored, &stored, sizeof stored);
    }
    // Offset 64 in block 2 is stored as (2 << 40) | 64. The space counts as used only once the row
    // is recorded.
    m_rows.push_back(std::uint64_t(m_blocks.size() - 1) << OffsetBits | block.used);
    block.used += rowSize;
}

} // namespace dbase
