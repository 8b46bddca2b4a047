/*
 * Decodes the whole text to code points, then maps them one by one to Windows-1252 bytes. The
 * first refused character throws, so a caller never receives a partly converted text.
 */
#include "TextConversion.h"

#include "CatalogueError.h"
#include "platform/core/ShortString.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <cstdio>

namespace {

std::string codePoint(char32_t unicode) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(unicode));
    return text;
}

} // namespace

std::string utf8ToWindows1252(std::string_view utf8) {
    // Qt's decoder refuses overlong forms, surrogates and values past U+10FFFF, and leaves a
    // U+FFFD where it refused bytes, so each fault is reported where it stands.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    std::string bytes;
    bytes.reserve(utf8.size());
    for (const char32_t unicode : text.toUcs4()) {
        // A U+FFFD really written in valid input passes this test and goes on to the code page
        // check.
        if (unicode == 0xFFFD && decoder.hasError())
            throw CatalogueError("texte qui n'est pas de l'UTF-8 valide");
        // The range is tested on code points, not bytes: the euro sign arrives as U+20AC and
        // passes, though its Windows-1252 byte is 0x80.
        if (unicode < 0x20 || (unicode >= 0x7F && unicode < 0xA0))
            throw CatalogueError("caractère de contrôle " + codePoint(unicode) +
                                 " interdit dans un champ");
        const char byte = toWindows1252(unicode);
        // A '?' marks a character without a byte, unless the input character was itself a question
        // mark.
        if (byte == '?' && unicode != U'?')
            throw CatalogueError("caractère « " + QString::fromUcs4(&unicode, 1).toStdString() +
                                 " » (" + codePoint(unicode) +
                                 ") absent de la page de codes Windows-1252");
        bytes += byte;
    }
    return bytes;
}
