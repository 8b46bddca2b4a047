#pragma once

#include "platform/core/ShortString.h"

class TQuery;

// The text with each apostrophe doubled, cut to 255 characters, ready to stand between
// apostrophes in a statement. Nothing else is escaped: % and _ keep their meaning in a pattern.
ShortString doubleapostrophe(const ShortString& value);

// Gives the query its one new statement and opens it: close, clear the SQL text, add the
// statement, open. When the statement cannot run, Open raises EDatabaseError and the query stays
// closed, holding the new statement.
void refreshQuery(TQuery& query, const ShortString& statement);
