#include "BackgroundTile.h"

#include "CatalogueError.h"

#include <cstdint>
#include <fstream>

namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A fixed hash, so the grain is the same at every build.
unsigned grain(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h & 3;
}

} // namespace

std::string BackgroundTile::bmpBytes() {
    constexpr int rowBytes = Size * 3; // already a multiple of 4: no row padding
    constexpr std::uint32_t pixelBytes = rowBytes * Size;
    constexpr std::uint32_t headerBytes = 14 + 40;

    std::string out;
    out.reserve(headerBytes + pixelBytes);
    out += "BM";
    putLittleEndian(out, headerBytes + pixelBytes, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, headerBytes, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, Size, 4);
    putLittleEndian(out, Size, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 24, 2);
    putLittleEndian(out, 0, 4); // no compression
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, 3780, 4); // 96 pixels per inch
    putLittleEndian(out, 3780, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);

    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Cream paper, faint horizontal laid lines every 4 pixels and a chain line every 16
            // columns; both periods divide the tile, so neighbouring tiles meet without a seam.
            int red = 251, green = 247, blue = 234;
            if (y % 4 == 0) {
                red -= 3;
                green -= 3;
                blue -= 4;
            }
            if (x % 16 == 0) {
                red -= 5;
                green -= 6;
                blue -= 8;
            }
            const int noise = static_cast<int>(grain(x, y));
            out += static_cast<char>(blue - noise);
            out += static_cast<char>(green - noise);
            out += static_cast<char>(red - noise);
        }
    }
    return out;
}

void BackgroundTile::write(const std::filesystem::path& path) {
    const std::string bytes = bmpBytes();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw CatalogueError(path.filename().string() + " : écriture impossible");
}
