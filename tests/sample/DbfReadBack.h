#pragma once

#include <QString>
#include <string>
#include <vector>

// A column as a .dbf header declares it.
struct DbfField {
    std::string name;
    char type = 0;
    int width = 0;
    int decimals = 0;
    friend bool operator==(const DbfField&, const DbfField&) = default;
};

// What a table holds, read back with shapelib: its header's language-driver byte, its columns,
// and each record's values as stored (Windows-1252 bytes, outer blanks removed).
struct DbfContents {
    unsigned char languageDriver = 0;
    std::vector<DbfField> fields;
    std::vector<std::vector<std::string>> records;

    // The column's index, or -1.
    int column(const std::string& name) const;
};

// Reads the whole table at path; a failed test and empty contents when it cannot be opened.
DbfContents readDbf(const QString& path);

// The columns each catalogue table must have, written out here as the search programs use them.
std::vector<DbfField> expectedFields(const std::string& fileName);

// The UTF-8 text of Windows-1252 bytes.
std::string fromWindows1252Bytes(const std::string& bytes);

std::ostream& operator<<(std::ostream& out, const DbfField& field);
