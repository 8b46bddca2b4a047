// makecatalogue: writes a catalogue's dBase tables.
//   makecatalogue SOURCE_DIR OUTPUT_DIR       the tables of the CSV sources, and Fond.bmp
//   makecatalogue --synthetic N OUTPUT_DIR    N generated records in each table (benchmarks)
// Any fault: a French message on stderr, exit status 1, and the output folder as it was.
#include "CatalogueError.h"
#include "SampleCatalogue.h"
#include "SyntheticCatalogue.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* Usage = "usage : makecatalogue DOSSIER_SOURCES DOSSIER_SORTIE\n"
                              "        makecatalogue --synthetic N DOSSIER_SORTIE\n";

int failure(const std::string& message) {
    std::cerr << "makecatalogue : " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::strcmp(argv[1], "--synthetic") == 0) {
            const std::string_view count = argv[2];
            std::uint64_t rows = 0;
            const auto [end, error] =
                std::from_chars(count.data(), count.data() + count.size(), rows);
            if (count.empty() || error != std::errc() || end != count.data() + count.size())
                return failure("nombre de lignes invalide : « " + std::string(count) + " »");
            SyntheticCatalogue::build(rows, argv[3]);
            return 0;
        }
        if (argc == 3 && argv[1][0] != '-') {
            SampleCatalogue::build(argv[1], argv[2]);
            return 0;
        }
        std::cerr << Usage;
        return 1;
    } catch (const CatalogueError& error) {
        return failure(error.what());
    } catch (const std::exception& error) {
        return failure(std::string("erreur inattendue : ") + error.what());
    }
}
