#pragma once

#include <filesystem>
#include <string>

// The sample catalogue's background picture Fond.bmp: a pale square of laid paper, drawn here,
// that tiles without seams behind the programs' labels.
class BackgroundTile {
public:
    static constexpr int Size = 64;

    // The whole file: an uncompressed 24-bit BMP, Size x Size pixels, rows bottom-up.
    static std::string bmpBytes();
    // Writes bmpBytes() to path. Throws CatalogueError when the file cannot be written.
    static void write(const std::filesystem::path& path);
};
