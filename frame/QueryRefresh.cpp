/*
 * Makes a value fit to stand in an SQL literal and replaces a query's statement.
 */
#include "QueryRefresh.h"

#include "platform/data/TQuery.h"

ShortString doubleapostrophe(const ShortString& value) {
    std::string doubled;
    for (const char c : value.bytes()) {
        doubled += c;
        // For example, L'eau comes out as L''eau, six bytes instead of five.
        if (c == '\'')
            doubled += c;
    }
    return ShortString::fromBytes(doubled);
}

void refreshQuery(TQuery& query, const ShortString& statement) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement);
    query.Open();
}
