/*
 * Gives SQL a two-argument comparison of texts by their folded keys: NULL is settled first, then
 * both texts are folded and the keys compared.
 */
#include "dbase/SameKeyFunction.h"

#include "dbase/Folding.h"

#include <sqlite3.h>
#include <string_view>

namespace dbase {

namespace {

std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    // The order matters: sqlite3_value_text may convert the value to UTF-8, and
    // sqlite3_value_bytes then counts the converted bytes.
    return std::string_view(text ? text : "", std::size_t(sqlite3_value_bytes(value)));
}

} // namespace

void sameKeyFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, foldedKey(textOf(argv[0])) == foldedKey(textOf(argv[1])) ? 1 : 0);
}

int registerSameKeyFunction(sqlite3* database) {
    return sqlite3_create_function(database, SameKeyFunctionName, 2,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   sameKeyFunction, nullptr, nullptr);
}

} // namespace dbase
