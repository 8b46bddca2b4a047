#include "TextConversion.h"

#include "CatalogueError.h"
#include "platform/core/ShortString.h"

#include <cstdio>

namespace {

std::string codePoint(char32_t unicode) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(unicode));
    return text;
}

// Decodes one strict UTF-8 sequence at utf8[i], moving i past it; overlong forms, surrogates
// and values past U+10FFFF are refused like any other invalid byte.
char32_t decode(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        throw CatalogueError("texte qui n'est pas de l'UTF-8 valide");
    }
    if (i + length > utf8.size())
        throw CatalogueError("texte qui n'est pas de l'UTF-8 valide");
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        if ((next & 0xC0) != 0x80)
            throw CatalogueError("texte qui n'est pas de l'UTF-8 valide");
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        throw CatalogueError("texte qui n'est pas de l'UTF-8 valide");
    i += length;
    return value;
}

} // namespace

std::string utf8ToWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t start = i;
        const char32_t unicode = decode(utf8, i);
        if (unicode < 0x20 || (unicode >= 0x7F && unicode < 0xA0))
            throw CatalogueError("caractère de contrôle " + codePoint(unicode) +
                                 " interdit dans un champ");
        const char byte = toWindows1252(unicode);
        if (byte == '?' && unicode != U'?')
            throw CatalogueError("caractère « " + std::string(utf8.substr(start, i - start)) +
                                 " » (" + codePoint(unicode) +
                                 ") absent de la page de codes Windows-1252");
        bytes += byte;
    }
    return bytes;
}
