#pragma once

#include <string>
#include <string_view>

// The Windows-1252 bytes of a UTF-8 text, one byte per character. Throws CatalogueError with a
// French reason for bytes that are not UTF-8, for control characters (a catalogue field is one
// line of text) and for characters the code page lacks.
std::string utf8ToWindows1252(std::string_view utf8);
