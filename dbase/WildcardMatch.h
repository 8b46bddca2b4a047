#pragma once

#include <cstddef>
#include <vector>

namespace dbase {

// The classic wildcard walk: on a mismatch, go back to the last '%' and let it take one more
// character. Linear memory, no recursion, at worst pattern length times text length steps.
// `Text` walks the text: atEnd(), peek() (the current element), advance().
template <typename Element, typename Text>
bool wildcardMatch(const std::vector<Element>& pattern, Text text, Element anyOne, Element anyRun) {
    std::size_t p = 0;
    std::size_t runAt = std::size_t(-1);
    Text runText = text;
    while (!text.atEnd()) {
        if (p < pattern.size() && pattern[p] == anyRun) {
            runAt = p++;
            runText = text;
            continue;
        }
        if (p < pattern.size() && (pattern[p] == anyOne || pattern[p] == text.peek())) {
            ++p;
            text.advance();
            continue;
        }
        if (runAt == std::size_t(-1))
            return false;
        p = runAt + 1;
        runText.advance();
        text = runText;
    }
    while (p < pattern.size() && pattern[p] == anyRun)
        ++p;
    return p == pattern.size();
}

} // namespace dbase
