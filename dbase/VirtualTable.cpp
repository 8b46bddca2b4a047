// The virtual table over one dBase snapshot.
//
//   CREATE VIRTUAL TABLE zyq_dbf_1 USING zyq_dbf(1);
//
// The argument is a key the session gives for a snapshot it has read; no file name ever passes
// through SQL. Columns are the table's fields, declared with their dBase type and width. The rows
// are the live records in file order; the rowid is the record's number. A LIKE on a character
// column is matched here on the raw bytes, through the code page's folded bytes, so that a search
// builds no text for the records it rejects; so are the LIKEs of a WHERE clause that the
// provider hands over for the statement being run. samekey(column, value) on a character column is
// answered through the column's key index, in key order.
#include "dbase/VirtualTable.h"

#include "dbase/CodePage.h"
#include "dbase/DbfFile.h"
#include "dbase/FieldValue.h"
#include "dbase/KeyIndex.h"
#include "dbase/LikeFunction.h"
#include "dbase/LikePattern.h"
#include "dbase/RecordFilter.h"
#include "dbase/SameKeyFunction.h"
#include "dbase/SqlTokenizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <sqlite3.h>
#include <string_view>
#include <vector>

namespace dbase {

namespace {

struct Table {
    sqlite3_vtab base; // first, as SQLite expects
    std::shared_ptr<const DbfFile> file;
    TableProvider* provider = nullptr;
    std::string name; // the table's name in SQL

    // By column, built at the first samekey on it: an index lives and dies with its snapshot.
    std::map<int, std::unique_ptr<KeyIndex>> keyIndexes;
};

struct Cursor {
    sqlite3_vtab_cursor base; // first, as SQLite expects
    Table* table = nullptr;
    const DbfFile* file = nullptr;
    std::uint32_t record = 0;
    std::uint32_t end = 0;
    // What a record must meet to be a row: the LIKEs handed to xFilter, what the statement's
    // clause requires.
    std::optional<RecordFilter> filter;
    // With samekey: the records of its key in key order, and the position of the next one.
    std::optional<std::span<const std::uint32_t>> keyed;
    std::size_t keyedNext = 0;
};

std::string_view fieldBytes(const DbfFile& file, std::uint32_t record, const DbfField& field) {
    return std::string_view(file.record(record) + field.offset, std::size_t(field.width));
}

// ---------------------------------------------------------------------------------------------
// samekey(column, value) through the column's key index.

// The operator SQLite gives the constraint once xFindFunction has claimed samekey.
constexpr int SameKeyConstraint = SQLITE_INDEX_CONSTRAINT_FUNCTION;

// The next record of the key's records that the LIKEs accept, or cursor.end.
std::uint32_t nextKeyed(Cursor& cursor) {
    const std::span<const std::uint32_t> records = *cursor.keyed;
    while (cursor.keyedNext < records.size()) {
        const std::uint32_t record = records[cursor.keyedNext++];
        if (cursor.filter->accepts(record))
            return record;
    }
    return cursor.end;
}

// Starts the walk of the records whose `column` has the key `value`.
int startKeyed(Cursor& cursor, int column, sqlite3_value* value) {
    cursor.keyedNext = 0;
    cursor.keyed = std::span<const std::uint32_t>();
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        cursor.record = cursor.end;
        return SQLITE_OK;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const std::string_view key(text ? text : "", std::size_t(sqlite3_value_bytes(value)));
    try {
        std::unique_ptr<KeyIndex>& index = cursor.table->keyIndexes[column];
        if (!index)
            index = std::make_unique<KeyIndex>(*cursor.file,
                                               cursor.file->fields()[std::size_t(column)]);
        cursor.keyed = index->find(key);
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
    cursor.record = nextKeyed(cursor);
    return SQLITE_OK;
}

// The first usable samekey on a character column, or -1.
int keyConstraint(const Table& table, const sqlite3_index_info& info) {
    for (int i = 0; i < info.nConstraint; ++i) {
        const auto& constraint = info.aConstraint[i];
        if (constraint.usable && constraint.op == SameKeyConstraint && constraint.iColumn >= 0 &&
            table.file->fields()[std::size_t(constraint.iColumn)].type == 'C')
            return i;
    }
    return -1;
}

// True when the statement orders by the key column, then possibly the rowid, both ascending:
// the index gives the rows in that order already.
bool ordersByKey(const sqlite3_index_info& info, int column) {
    const auto ascending = [&](int i, int expected) {
        return info.aOrderBy[i].iColumn == expected && !info.aOrderBy[i].desc;
    };
    return (info.nOrderBy == 1 && ascending(0, column)) ||
           (info.nOrderBy == 2 && ascending(0, column) && ascending(1, -1));
}

// Takes a samekey constraint when there is one: its value comes last in xFilter's arguments,
// and idxNum is its column + 1.
void takeKeyConstraint(const Table& table, sqlite3_index_info* info, int taken) {
    const int key = keyConstraint(table, *info);
    if (key < 0)
        return;
    const int column = info->aConstraint[key].iColumn;
    info->aConstraintUsage[key].argvIndex = taken + 1;
    info->aConstraintUsage[key].omit = 1;
    info->idxNum = column + 1;
    info->orderByConsumed = ordersByKey(*info, column) ? 1 : 0;
    // A binary search and the few rows of one key.
    info->estimatedCost = std::log2(double(table.file->recordCount()) + 2) + 10;
    info->estimatedRows = 10;
}

// xFindFunction: claims samekey(column, value), so that the constraint reaches xBestIndex.
int findFunction(sqlite3_vtab*, int argc, const char* name,
                 void (**function)(sqlite3_context*, int, sqlite3_value**), void** argument) {
    if (argc != 2 || sqlite3_stricmp(name, SameKeyFunctionName) != 0)
        return 0;
    *function = sameKeyFunction;
    *argument = nullptr;
    return SameKeyConstraint;
}

// ---------------------------------------------------------------------------------------------
// The module's methods.

// xCreate and xConnect: declares the columns of the snapshot the argument names.
int connect(sqlite3* database, void* aux, int argc, const char* const* argv, sqlite3_vtab** result,
            char** error) {
    auto* provider = static_cast<TableProvider*>(aux);
    if (argc != 4) {
        *error = sqlite3_mprintf("zyq_dbf: one argument expected");
        return SQLITE_ERROR;
    }
    std::shared_ptr<const DbfFile> file = provider->tableForKey(argv[3]);
    if (!file) {
        *error = sqlite3_mprintf("zyq_dbf: no table bound under %s", argv[3]);
        return SQLITE_ERROR;
    }
    std::string schema = "CREATE TABLE x(";
    bool first = true;
    for (const DbfField& field : file->fields()) {
        if (!first)
            schema += ", ";
        schema += quoteIdentifier(field.name) + " " + field.declaredType;
        first = false;
    }
    schema += ")";
    const int declared = sqlite3_declare_vtab(database, schema.c_str());
    if (declared != SQLITE_OK) {
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(database));
        return declared;
    }
    // Never reachable from a trigger or a view of a schema that SQL could change.
    sqlite3_vtab_config(database, SQLITE_VTAB_DIRECTONLY);
    auto* table = new Table{};
    table->file = std::move(file);
    table->provider = provider;
    table->name = argv[2];
    *result = &table->base;
    return SQLITE_OK;
}

// xDisconnect and xDestroy: the snapshot goes with the last table that holds it.
int disconnect(sqlite3_vtab* vtab) {
    delete reinterpret_cast<Table*>(vtab);
    return SQLITE_OK;
}

// xBestIndex: takes every usable LIKE on a character column (idxStr lists their columns) and the
// first samekey on one.
int bestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    const auto* table = reinterpret_cast<Table*>(vtab);
    const auto& fields = table->file->fields();
    std::string columns;
    int taken = 0;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        if (!constraint.usable || constraint.op != SQLITE_INDEX_CONSTRAINT_LIKE ||
            constraint.iColumn < 0 || fields[std::size_t(constraint.iColumn)].type != 'C')
            continue;
        info->aConstraintUsage[i].argvIndex = ++taken;
        // The module's match is the engine's own LIKE: no need to test the row again.
        info->aConstraintUsage[i].omit = 1;
        if (!columns.empty())
            columns += ',';
        columns += std::to_string(constraint.iColumn);
    }
    // Matching still walks every record: a LIKE saves the rows' texts, not the walk. Costing it
    // close to a full scan keeps SQLite from splitting an OR of LIKEs into several scans,
    // which would give the rows out of file order.
    const double rows = double(table->file->recordCount()) + 1;
    info->estimatedCost = taken > 0 ? rows * (0.9 - 0.01 * std::min(taken, 10)) : rows;
    info->estimatedRows = static_cast<sqlite3_int64>(taken > 0 ? rows / 10 : rows);
    if (taken > 0) {
        info->idxStr = sqlite3_mprintf("%s", columns.c_str());
        info->needToFreeIdxStr = 1;
    }
    takeKeyConstraint(*table, info, taken);
    return SQLITE_OK;
}

int open(sqlite3_vtab* vtab, sqlite3_vtab_cursor** result) {
    auto* cursor = new Cursor{};
    cursor->table = reinterpret_cast<Table*>(vtab);
    cursor->file = cursor->table->file.get();
    *result = &cursor->base;
    return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* base) {
    delete reinterpret_cast<Cursor*>(base);
    return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor* base, int idxNum, const char* idxStr, int argc,
           sqlite3_value** argv) {
    auto* cursor = reinterpret_cast<Cursor*>(base);
    const DbfFile& file = *cursor->file;
    cursor->keyed.reset();
    cursor->end = file.recordCount();
    RecordFilter& records = cursor->filter.emplace(file);
    const bool keyed = idxNum > 0;
    const int likeCount = keyed ? argc - 1 : argc;
    const char* at = idxStr;
    for (int i = 0; i < likeCount && at; ++i) {
        const int column = std::atoi(at);
        at = std::strchr(at, ',');
        if (at)
            ++at;
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            // LIKE NULL is never true.
            cursor->record = cursor->end;
            return SQLITE_OK;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
        const int bytes = sqlite3_value_bytes(argv[i]);
        if (bytes > MaxLikePatternLength) {
            // The function's own refusal, which the table's matching stands in for.
            sqlite3_free(base->pVtab->zErrMsg);
            base->pVtab->zErrMsg = sqlite3_mprintf("LIKE or GLOB pattern too complex");
            return SQLITE_ERROR;
        }
        BytePattern pattern = LikePattern(std::string_view(text ? text : "", std::size_t(bytes)))
                                  .forCodePage(file.codePage());
        if (pattern.matchesNothing()) {
            cursor->record = cursor->end;
            return SQLITE_OK;
        }
        records.requireLike(file.fields()[std::size_t(column)], std::move(pattern));
    }
    if (const WhereLikes* clause = cursor->table->provider->clauseOn(cursor->table->name))
        records.requireClause(*clause);
    if (keyed)
        return startKeyed(*cursor, idxNum - 1, argv[argc - 1]);
    cursor->record = records.next(0, cursor->end);
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* base) {
    auto* cursor = reinterpret_cast<Cursor*>(base);
    cursor->record =
        cursor->keyed ? nextKeyed(*cursor) : cursor->filter->next(cursor->record + 1, cursor->end);
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base) {
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    return cursor->record >= cursor->end;
}

// `ascii`: no byte of `bytes` is above 7Fh.
void resultText(sqlite3_context* context, const Cursor& cursor, std::string_view bytes,
                bool ascii) {
    if (bytes.empty()) {
        // A null pointer would make the value NULL.
        sqlite3_result_text(context, "", 0, SQLITE_STATIC);
        return;
    }
    if (ascii) {
        // The snapshot outlives every statement that reads it.
        sqlite3_result_text(context, bytes.data(), int(bytes.size()), SQLITE_STATIC);
        return;
    }
    // Decoded into a buffer of our own that SQLite frees: its own copy would go through its
    // allocator's lock for every accented cell.
    const std::size_t longest = bytes.size() * CodePage::LongestUtf8;
    if (longest > std::size_t(std::numeric_limits<int>::max())) {
        sqlite3_result_error_toobig(context);
        return;
    }
    auto* text = static_cast<char*>(std::malloc(longest));
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const std::size_t size = cursor.file->codePage().writeUtf8(bytes, text);
    sqlite3_result_text(context, text, int(size), std::free);
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int index) {
    auto* cursor = reinterpret_cast<Cursor*>(base);
    const DbfField& field = cursor->file->fields()[std::size_t(index)];
    const std::string_view bytes = fieldBytes(*cursor->file, cursor->record, field);
    switch (field.type) {
    case 'C': {
        const CharacterValue value = characterValue(bytes);
        resultText(context, *cursor, value.bytes, value.ascii);
        break;
    }
    case 'N':
    case 'F': {
        const NumberValue number = parseNumber(bytes);
        if (number.kind == NumberValue::Integer)
            sqlite3_result_int64(context, number.integer);
        else if (number.kind == NumberValue::Real)
            sqlite3_result_double(context, number.real);
        else
            sqlite3_result_null(context);
        break;
    }
    case 'D': {
        char date[10];
        if (parseDate(bytes, date))
            sqlite3_result_text(context, date, 10, SQLITE_TRANSIENT);
        else
            sqlite3_result_null(context);
        break;
    }
    case 'L': {
        const int logical = parseLogical(bytes[0]);
        if (logical < 0)
            sqlite3_result_null(context);
        else
            sqlite3_result_int(context, logical);
        break;
    }
    case 'M': {
        const std::string_view memo = cursor->file->memo(bytes);
        resultText(context, *cursor, memo, CodePage::isAscii(memo));
        break;
    }
    default:
        resultText(context, *cursor, bytes, CodePage::isAscii(bytes));
        break;
    }
    return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* base, sqlite3_int64* result) {
    *result = reinterpret_cast<Cursor*>(base)->record;
    return SQLITE_OK;
}

sqlite3_module makeModule() {
    sqlite3_module module{};
    module.iVersion = 0;
    module.xCreate = connect;      // CREATE VIRTUAL TABLE: nothing to make, only to read
    module.xConnect = connect;     // same
    module.xBestIndex = bestIndex; // LIKE on character columns
    module.xDisconnect = disconnect;
    module.xDestroy = disconnect; // nothing stored to remove
    module.xOpen = open;
    module.xClose = close;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = eof;
    module.xColumn = column;
    module.xRowid = rowid;
    module.xFindFunction = findFunction; // samekey, answered through the key index
    // No xUpdate: the table is read only. No transactions, no renaming.
    return module;
}

const sqlite3_module Module = makeModule();

} // namespace

int registerVirtualTable(sqlite3* database, TableProvider* provider) {
    const int registered = registerSameKeyFunction(database);
    if (registered != SQLITE_OK)
        return registered;
    return sqlite3_create_module_v2(database, ModuleName, &Module, provider, nullptr);
}

} // namespace dbase
