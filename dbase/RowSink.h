#pragma once

#include "dbase/ResultSet.h"

#include <vector>

namespace dbase {

// Takes the rows of a statement as SQLite gives them, one at a time: a ResultSet keeps them, a
// tool that prints them need not.
class RowSink {
public:
    virtual ~RowSink() = default;
    // Called once, before any row, with the result's columns.
    virtual void begin(std::vector<Column> columns) = 0;
    // One row of as many cells as columns; the cells' texts last until the call returns.
    virtual void addRow(const ResultSet::Cell* cells) = 0;
};

} // namespace dbase
