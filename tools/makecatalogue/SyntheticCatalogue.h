#pragma once

#include <cstdint>
#include <filesystem>

// A generated catalogue of any size, for benchmarks: the four tables with the sample's
// columns, filled with believable varied records. The same row count always gives the same
// records. About one document subject in twenty contains the word EAU, and no other does.
class SyntheticCatalogue {
public:
    static constexpr std::uint64_t MaxRows = 99'999'999;

    // Writes document.dbf, descript.dbf, TERMASSO.dbf and livres.dbf with rows records each into
    // outputDir (created if missing), all or none. Throws CatalogueError.
    static void build(std::uint64_t rows, const std::filesystem::path& outputDir);
};
