#pragma once

#include "ShortString.h"

#include <cstdint>

// The platform's integer conversion: leading blanks, an optional sign, then decimal digits or a
// dollar sign and hexadecimal digits in either case, and nothing after. A decimal value must lie
// in the signed 32-bit range; a hexadecimal one must fit in 32 bits and is taken as that bit
// pattern. Anything else raises EConvertError quoting the text.
std::int32_t StrToInt(const ShortString& text);
