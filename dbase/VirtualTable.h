#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace dbase {

class DbfFile;
class WhereLikes;

// What the virtual-table module asks for when a table is created: the snapshot a key names.
class TableProvider {
public:
    virtual ~TableProvider() = default;
    // The snapshot bound under `key`, or nullptr.
    virtual std::shared_ptr<const DbfFile> tableForKey(const std::string& key) = 0;
    // The WHERE clause of the statement being run when it reads only the table named
    // `tableName` and is made of LIKEs, or nullptr: the table skips the records it rejects.
    virtual const WhereLikes* clauseOn(const std::string& tableName) = 0;
};

// The name under which the module is registered: CREATE VIRTUAL TABLE t USING zyq_dbf(key).
inline constexpr const char* ModuleName = "zyq_dbf";

// Registers the read-only virtual-table module over dBase snapshots on `database`. The module
// takes LIKE constraints on character columns and matches them on the records' raw bytes; it
// answers samekey(column, value) (registered here too) through the column's key index.
// Returns an SQLite result code.
int registerVirtualTable(sqlite3* database, TableProvider* provider);

} // namespace dbase
