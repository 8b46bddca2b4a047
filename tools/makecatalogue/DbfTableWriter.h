#pragma once

#include "TableSchema.h"

#include <filesystem>
#include <shapefil.h>

// Writes one catalogue table through shapelib: the layout's columns, the language-driver byte 57h
// (Windows-1252) and the records appended, one after the other.
class DbfTableWriter {
public:
    // Creates the table at path, replacing a file of that name. Throws CatalogueError when the
    // file cannot be created.
    DbfTableWriter(const std::filesystem::path& path, const TableSpec& layout);
    // Closes the file if close() was not reached; the caller removes what it left.
    ~DbfTableWriter();
    DbfTableWriter(const DbfTableWriter&) = delete;
    DbfTableWriter& operator=(const DbfTableWriter&) = delete;

    // Appends one record. values holds one NUL-terminated Windows-1252 text per column, already
    // checked to fit: text columns take it as it is (blank-padded), numeric columns a whole
    // number in decimal digits, or empty text for no value. Throws CatalogueError on a write
    // failure.
    void append(const char* const* values);
    int recordCount() const { return m_records; }
    // Finishes the file (header, end-of-file mark) and checks that all of it reached the disk.
    // Throws CatalogueError otherwise.
    void close();

private:
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path m_path;
    TableSpec m_layout;
    DBFHandle m_handle = nullptr;
    bool m_failed = false;
    int m_records = 0;
};
