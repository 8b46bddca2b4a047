/*
 * Keeps lines in the order they were added and hands them back one by one or joined.
 */
#include "TStrings.h"

#include "platform/core/Exceptions.h"

void TStrings::Clear() {
    m_lines.clear();
}

void TStrings::Add(const ShortString& line) {
    m_lines.push_back(line);
}

int TStrings::Count() const {
    return static_cast<int>(m_lines.size());
}

const ShortString& TStrings::Strings(int i) const {
    // Checked as a signed value, since the cast below would turn -1 into a huge index.
    if (i < 0 || i >= Count())
        throw EInvalidOperation("Indice de liste hors limites (" + std::to_string(i) + ")");
    return m_lines[static_cast<std::size_t>(i)];
}

std::string TStrings::Text() const {
    std::string text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // The separator goes between lines only: "a" and "b" give "a\nb", with no final newline.
        if (i > 0)
            text += '\n';
        text += m_lines[i].toUtf8();
    }
    return text;
}
