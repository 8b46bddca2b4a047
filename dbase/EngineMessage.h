#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dbase {

// `text` as a message quotes it: at most 60 bytes, cut on a character boundary and marked "…".
std::string excerpt(std::string_view text);

// The engine's message for a statement that does not parse, naming where it stops parsing.
std::string syntaxErrorNear(std::string_view token);

// "0 octet", "1 octet", "2 octets": `count` and `noun`, which takes an s from 2 on, as in French.
std::string quantity(std::uint64_t count, std::string_view noun);

} // namespace dbase
