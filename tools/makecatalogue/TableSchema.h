#pragma once

#include <string>
#include <vector>

// One column of a catalogue table, as the dBase header declares it.
struct FieldSpec {
    std::string name;
    char type = 'C'; // 'C' blank-padded text or 'N' right-aligned number
    int width = 0;
    int decimals = 0;
};

// One catalogue table: its file, the CSV source it is made from and its columns in file order.
struct TableSpec {
    std::string fileName;
    std::string sourceName;
    std::vector<FieldSpec> fields;
};

// The four tables of a catalogue, with the columns and widths the search programs expect.
class TableSchema {
public:
    static const TableSpec& documents();
    static const TableSpec& descriptors();
    static const TableSpec& associatedTerms();
    static const TableSpec& books();
    // The four above, in that order.
    static const std::vector<TableSpec>& all();
};
