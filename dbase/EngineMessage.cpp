/*
 * Builds pieces of the engine's French messages; syntaxErrorNear quotes its token through excerpt,
 * which keeps a long token short.
 */
#include "dbase/EngineMessage.h"

namespace dbase {

std::string excerpt(std::string_view text) {
    constexpr std::size_t Longest = 60;
    if (text.size() <= Longest)
        return std::string(text);
    // text[cut] is the first byte dropped: an é on bytes 59 and 60 makes cut step back to 59,
    // before the whole letter.
    std::size_t cut = Longest;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)).append("…");
}

std::string syntaxErrorNear(std::string_view token) {
    return std::string("Erreur de syntaxe dans la requête près de « ")
        .append(excerpt(token))
        .append(" »");
}

std::string quantity(std::uint64_t count, std::string_view noun) {
    std::string text = std::to_string(count);
    text.append(" ").append(noun);
    if (count > 1)
        text += 's';
    return text;
}

} // namespace dbase
