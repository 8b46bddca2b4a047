#pragma once

namespace dbase {

// The letter that LIKE compares in place of `unicode`: its capital without accent, so that é, È,
// ê, ë and E are one letter, ç and C another, œ and Œ another. Characters that are not letters,
// and letters of scripts whose marks make other letters (Cyrillic), only lose their case.
char32_t foldLetter(char32_t unicode);

} // namespace dbase
