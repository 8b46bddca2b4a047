#pragma once

#include "dbase/ResultSet.h"
#include "dbase/RowSink.h"

#include <array>
#include <vector>

struct sqlite3_stmt;

namespace dbase {

// Hands the rows of a prepared statement to a RowSink, reading each cell the cheapest way
// SQLite allows: a text in place, without the terminating copy that sqlite3_column_text makes
// of a value that has none, and an integer printed here.
class RowReader {
public:
    explicit RowReader(sqlite3_stmt* statement);

    // Hands over the row the statement has just stepped to. Throws EDatabaseError when SQLite
    // runs out of memory converting a cell.
    void appendTo(RowSink& sink);

private:
    void readCell(int column);

    sqlite3_stmt* m_statement;
    std::vector<ResultSet::Cell> m_cells;
    std::vector<std::array<char, 24>> m_integers; // the printed integers of the current row
};

} // namespace dbase
