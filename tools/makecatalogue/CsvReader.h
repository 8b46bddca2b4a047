#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line of a CSV source: its fields and the line on which it starts (from 1).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// Reads the CSV dialect of the catalogue's sources: fields separated by commas, a field in
// double quotes may hold commas, line ends and doubled quotes (""), lines end with LF or CRLF.
class CsvReader {
public:
    // Splits text into records, in order. A UTF-8 byte-order mark at the start and empty lines
    // between records are ignored; a final line end is optional. Bytes are returned as they are.
    // Throws CatalogueError "<sourceName>, ligne N : ..." on an unclosed quote or on a quote
    // that does not open or close a field.
    static std::vector<CsvRecord> parse(std::string_view text, const std::string& sourceName);
};
