#include "dbase/LikeFunction.h"

#include "dbase/CodePage.h"
#include "dbase/LikePattern.h"

#include <sqlite3.h>
#include <string>
#include <string_view>

namespace dbase {

namespace {

// A pattern compiled once per statement, kept with the statement's constant argument.
struct CachedPattern {
    std::string pattern;
    char32_t escape;
    LikePattern compiled;
};

// The UTF-8 text of a value that is not NULL. A text is read in place: sqlite3_value_text would
// first copy every value the table gives without a terminating NUL.
std::string_view textOf(sqlite3_value* value) {
    const void* bytes = sqlite3_value_type(value) == SQLITE_TEXT
                            ? sqlite3_value_blob(value)
                            : static_cast<const void*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    return bytes ? std::string_view(static_cast<const char*>(bytes), std::size_t(size))
                 : std::string_view();
}

// The escape character of the ESCAPE form, or NoEscape after an error.
bool readEscape(sqlite3_context* context, sqlite3_value* value, char32_t& escape) {
    const std::string_view text = textOf(value);
    const char* at = text.data();
    const char* end = at + text.size();
    if (text.empty() || (escape = nextUtf8(at, end), at != end)) {
        sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        return false;
    }
    return true;
}

const LikePattern* compiledPattern(sqlite3_context* context, std::string_view pattern,
                                   char32_t escape) {
    auto* cached = static_cast<CachedPattern*>(sqlite3_get_auxdata(context, 0));
    if (cached && cached->pattern == pattern && cached->escape == escape)
        return &cached->compiled;
    cached = new CachedPattern{std::string(pattern), escape, LikePattern(pattern, escape)};
    sqlite3_set_auxdata(context, 0, cached,
                        [](void* data) { delete static_cast<CachedPattern*>(data); });
    // SQLite frees the pattern at once when it cannot keep it.
    cached = static_cast<CachedPattern*>(sqlite3_get_auxdata(context, 0));
    if (!cached) {
        sqlite3_result_error_nomem(context);
        return nullptr;
    }
    return &cached->compiled;
}

// like(pattern, text) and like(pattern, text, escape): NULL when any argument is NULL.
void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    char32_t escape = LikePattern::NoEscape;
    if (argc == 3 && !readEscape(context, argv[2], escape))
        return;
    const std::string_view pattern = textOf(argv[0]);
    if (pattern.size() > std::size_t(MaxLikePatternLength)) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    const LikePattern* compiled = compiledPattern(context, pattern, escape);
    if (compiled)
        sqlite3_result_int(context, compiled->matches(textOf(argv[1])) ? 1 : 0);
}

} // namespace

int registerLikeFunction(sqlite3* database) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const int two = sqlite3_create_function(database, "like", 2, flags, nullptr, likeFunction,
                                            nullptr, nullptr);
    if (two != SQLITE_OK)
        return two;
    return sqlite3_create_function(database, "like", 3, flags, nullptr, likeFunction, nullptr,
                                   nullptr);
}

} // namespace dbase
