#pragma once

#include <string>
#include <string_view>

namespace dbase {

// The letters that LIKE compares in place of one character: its capital without accent, so
// that é, È, ê, ë and E are one letter, ç and C another. The ligatures Œ, œ, Æ and æ are their
// two letters, OE and AE, since a French keyboard has no key for them: CŒUR and COEUR are the
// same word, letter for letter. Characters that are not letters, and letters of scripts whose
// marks make other letters (Cyrillic), only lose their case.
struct FoldedLetters {
    char32_t first;
    char32_t second; // the ligature's second letter, 0 for a single letter
};
FoldedLetters foldCharacter(char32_t unicode);

// The folded key of a UTF-8 text: each character folded as above, a ligature as its two
// letters, trailing blanks removed, as UTF-8. Two values are equal for LIKE without wildcards
// exactly when their keys are equal.
std::string foldedKey(std::string_view utf8);

} // namespace dbase
