#pragma once

#include "TableSchema.h"

#include <filesystem>
#include <string>
#include <vector>

// The catalogue made from readable CSV sources, such as the bundled sample.
class SampleCatalogue {
public:
    // Reads the four sources of sourceDir (document.csv, descript.csv, termasso.csv,
    // livres.csv), checks every value against its column, then writes the four tables and
    // Fond.bmp into outputDir (created if missing). Nothing is written, and nothing already in
    // outputDir is touched, unless every source is sound. Throws CatalogueError.
    static void build(const std::filesystem::path& sourceDir,
                      const std::filesystem::path& outputDir);

    // The records of one source converted for its table: one Windows-1252 value per column.
    // The source is UTF-8 CSV whose first line names the table's columns in order. Throws
    // CatalogueError naming the file, line and column of the first fault.
    static std::vector<std::vector<std::string>> readSource(const std::filesystem::path& file,
                                                            const TableSpec& layout);
};
