#pragma once

struct sqlite3;

namespace dbase {

// SQLite's own limit on LIKE patterns, for the engine's LIKE too.
inline constexpr int MaxLikePatternLength = 50000;

// Registers the engine's LIKE on `database` in place of SQLite's: `text LIKE pattern` and its
// ESCAPE form, matched as LikePattern matches. Returns an SQLite result code.
int registerLikeFunction(sqlite3* database);

} // namespace dbase
