#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

// A result column: its name, and its declared type as SQLite reports it ("CHAR(50)",
// "NUMERIC(9,0)", "FLOAT(20,4)", "DATE", "LOGICAL", "MEMO"), or "" for an expression.
struct Column {
    std::string name;
    std::string declaredType;
};

// Every row of a statement's result, held compactly: each row is one run of bytes (the end of
// each cell, then the cells' UTF-8 texts) in large shared blocks, so that no cell is an object
// of its own on the heap.
class ResultSet {
public:
    explicit ResultSet(std::vector<Column> columns);
    ResultSet(const ResultSet&) = delete;
    ResultSet& operator=(const ResultSet&) = delete;

    int columnCount() const { return int(m_columns.size()); }
    const Column& column(int index) const { return m_columns[std::size_t(index)]; }
    // The first column named `name`, case of ASCII letters ignored; -1 when there is none.
    int columnIndex(std::string_view name) const;
    std::size_t rowCount() const { return m_rows.size(); }
    bool isNull(std::size_t row, int column) const;
    // The cell's UTF-8 text; numbers as SQLite prints them; empty for NULL.
    std::string_view text(std::size_t row, int column) const;
    // The cell's number; 0 when it is NULL or its text is not a number.
    double number(std::size_t row, int column) const;

    // One cell handed to addRow.
    struct Cell {
        const char* data = nullptr;
        std::size_t size = 0;
        bool null = true;
    };
    // Appends a row of columnCount() cells.
    void addRow(const Cell* cells);

private:
    static constexpr std::uint32_t NullBit = 0x80000000u;
    static constexpr int OffsetBits = 40;

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    const char* rowStart(std::size_t row) const;
    std::uint32_t cellEnd(const char* start, int column) const;

    std::vector<Column> m_columns;
    std::vector<Block> m_blocks;
    // Block index in the high bits, offset inside the block in the low OffsetBits.
    std::vector<std::uint64_t> m_rows;
};

} // namespace dbase
