#pragma once

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace dbase {

// samekey(a, b): 1 when the two texts are one key as the engine compares letters (see
// foldedKey: case, accents and trailing blanks ignored, the ligatures read as their two
// letters), 0 when they are not, NULL when either is NULL. Wildcards, the escape character and
// apostrophes are ordinary characters. The virtual table answers samekey(column, value) through
// its key index; this is the same comparison row by row.
inline constexpr const char* SameKeyFunctionName = "samekey";

void sameKeyFunction(sqlite3_context* context, int argc, sqlite3_value** argv);

// Registers samekey on `database`; returns an SQLite result code.
int registerSameKeyFunction(sqlite3* database);

} // namespace dbase
