#pragma once

#include "platform/core/ShortString.h"

#include <string>
#include <vector>

// A list of text lines, such as a query's SQL text.
class TStrings {
public:
    void Clear();
    // Appends one line (a text of at most 255 characters).
    void Add(const ShortString& line);
    int Count() const;
    // Line i from 0; EInvalidOperation (French) when i is out of the list.
    const ShortString& Strings(int i) const;
    // The lines joined with "\n", in UTF-8; empty for an empty list.
    std::string Text() const;

private:
    std::vector<ShortString> m_lines;
};
