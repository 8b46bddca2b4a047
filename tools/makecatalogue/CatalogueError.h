#pragma once

#include <stdexcept>
#include <string>

// Anything that stops a catalogue from being written: a missing or malformed source, a value
// that does not fit its field, a file that cannot be written. The message is French, in UTF-8,
// and says where the fault lies (file, line, field).
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const std::string& message) : std::runtime_error(message) {}
};
