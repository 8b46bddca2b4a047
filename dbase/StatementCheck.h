#pragma once

#include "dbase/SqlTokenizer.h"

#include <string_view>
#include <vector>

namespace dbase {

// Refuses, before any table is read, what the session never runs: an empty statement, a NUL
// byte, a literal left open, anything but one SELECT. Throws EDatabaseError (French).
void checkStatement(std::string_view statement, const std::vector<SqlToken>& tokens);

// Refuses a second statement in `rest`, the text that follows the one SQLite prepared.
void checkNothingFollows(std::string_view rest);

} // namespace dbase
