#include "dbase/RowReader.h"

#include "platform/core/Exceptions.h"

#include <charconv>
#include <sqlite3.h>

namespace dbase {

RowReader::RowReader(sqlite3_stmt* statement)
    : m_statement(statement), m_cells(std::size_t(sqlite3_column_count(statement))),
      m_integers(m_cells.size()) {}

void RowReader::appendTo(RowSink& sink) {
    for (int column = 0; column < int(m_cells.size()); ++column)
        readCell(column);
    sink.addRow(m_cells.data());
}

void RowReader::readCell(int column) {
    ResultSet::Cell& cell = m_cells[std::size_t(column)];
    cell.null = false;
    cell.data = "";
    cell.size = 0;
    // One call to the statement, then the value itself: the connection has no mutex, so the
    // value needs no protection.
    sqlite3_value* value = sqlite3_column_value(m_statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        cell.null = true;
        return;
    case SQLITE_TEXT: {
        // The bytes as they are: a text keeps its type when read as a blob.
        const void* bytes = sqlite3_value_blob(value);
        if (bytes)
            cell.data = static_cast<const char*>(bytes);
        cell.size = std::size_t(sqlite3_value_bytes(value));
        return;
    }
    case SQLITE_INTEGER: {
        // Printed as SQLite prints it, %lld.
        auto& digits = m_integers[std::size_t(column)];
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       sqlite3_int64(sqlite3_value_int64(value)));
        cell.data = digits.data();
        cell.size = std::size_t(end.ptr - digits.data());
        return;
    }
    default:
        // Reals and blobs: SQLite's own text of them.
        break;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (!text) {
        if (sqlite3_errcode(sqlite3_db_handle(m_statement)) == SQLITE_NOMEM)
            throw EDatabaseError("Mémoire insuffisante pour la requête");
        return; // an empty blob
    }
    cell.data = text;
    cell.size = std::size_t(sqlite3_value_bytes(value));
}

} // namespace dbase
