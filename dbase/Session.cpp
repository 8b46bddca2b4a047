/*
 * Runs one read-only SQL statement over dBase files through a private in-memory SQLite database.
 * Each execute tokenizes and checks the text, binds every table it names to a virtual table over a
 * file snapshot, rewrites the names, then prepares the statement and steps it into a RowSink.
 * Bindings outlive the statement and are reused while their file is unchanged. The authorizer
 * restricts what a caller's statement may do, and a flag lifts it for the session's own CREATE and
 * DROP. The connection is opened without a mutex, so two threads must not use a session at once.
 */
#include "dbase/Session.h"

#include "dbase/CodePage.h"
#include "dbase/DbfFile.h"
#include "dbase/EngineMessage.h"
#include "dbase/FileLookup.h"
#include "dbase/LikeFunction.h"
#include "dbase/RowReader.h"
#include "dbase/SqlTokenizer.h"
#include "dbase/SqliteErrors.h"
#include "dbase/StatementCheck.h"
#include "dbase/VirtualTable.h"
#include "dbase/WhereLikes.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <sqlite3.h>
#include <sys/stat.h>

namespace dbase {

namespace {

// Tables kept bound (with their snapshots) once no statement names them any more.
constexpr std::size_t MaxBoundTables = 8;
// The authorizer lets a statement read only tables whose name starts with this, so every bound
// table must carry it, followed by a number: zyq_dbf_7.
constexpr const char* InternalPrefix = "zyq_dbf_";

// Functions a statement may call: text, numbers, dates, aggregates. Nothing that makes large
// values from nothing, reads files or tells about the engine.
bool isAllowedFunction(std::string_view name) {
    // SQLite treats the LIKE and GLOB operators as calls of like and glob, so both must be listed
    // for the operators to work. Names are compared whole, in lower case.
    static const char* const allowed[] = {
        "abs",   "avg",          "char",    "coalesce", "count",   "date",      "datetime",
        "glob",  "group_concat", "ifnull",  "iif",      "instr",   "julianday", "length",
        "like",  "lower",        "ltrim",   "max",      "min",     "nullif",    "replace",
        "round", "rtrim",        "samekey", "strftime", "substr",  "substring", "sum",
        "time",  "total",        "trim",    "typeof",   "unicode", "upper"};
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    return std::find_if(std::begin(allowed), std::end(allowed), [&](const char* candidate) {
               return lower == candidate;
           }) != std::end(allowed);
}

} // namespace

// The state behind a Session. SQLite keeps a pointer to this object for the authorizer and the
// virtual table module, so it must stay at one address while the database is open.
struct Session::Impl : TableProvider {
    struct Binding {
        std::string internalName;
        std::shared_ptr<const DbfFile> file;
        // The statementCount of the last statement that named the table: it tells tables in use
        // now from idle ones, and orders the idle ones by age.
        std::uint64_t lastUse = 0;
    };

    sqlite3* database = nullptr;
    int defaultCodePage = 1252;
    std::map<std::string, Binding> bindings; // by the path the table was found at
    std::map<std::string, std::shared_ptr<const DbfFile>> pending; // key -> snapshot being bound
    // Raised before any table is bound, so the first statement is number 1.
    std::uint64_t statementCount = 0;
    // Only grows, so an internal name is not used twice in a session.
    std::uint64_t nameCount = 0;
    // The running statement's clause of LIKEs, and the internal name of the table it reads.
    std::optional<WhereLikes> clause;
    std::string clauseTable;
    bool internal = false; // the session's own statements pass the authorizer
    std::string refused;   // what the authorizer refused last, for the message

    Impl();
    ~Impl() override;

    // Called back while CREATE VIRTUAL TABLE runs inside bind: the key given as the module's
    // argument leads to the snapshot waiting in pending.
    std::shared_ptr<const DbfFile> tableForKey(const std::string& key) override {
        const auto found = pending.find(key);
        return found == pending.end() ? nullptr : found->second;
    }
    // Null unless the running statement has a clause and `tableName` is the table it reads. The
    // pointer is into `clause`, which is reset when execute ends.
    const WhereLikes* clauseOn(const std::string& tableName) override {
        return clause && tableName == clauseTable ? &*clause : nullptr;
    }

    static int authorize(void* self, int action, const char* first, const char* second, const char*,
                         const char*);
    void runInternal(const std::string& sql);
    const Binding& bind(const std::string& name);
    void dropUnused();
    // Binds the statement's tables; gives the statement with their internal names, and fills
    // `names` (internal name -> name as written) for the messages.
    std::string bindTables(std::string_view statement, const std::vector<SqlToken>& tokens,
                           std::map<std::string, std::string>& names);
    void execute(std::string_view statement, const std::vector<std::string>& parameters,
                 RowSink& sink);
    void run(sqlite3_stmt* prepared, const std::vector<std::string>& parameters,
             const std::map<std::string, std::string>& names, RowSink& sink);
    std::string translate(const std::string& message,
                          const std::map<std::string, std::string>& names) const {
        return translateSqliteError(message, names, refused);
    }
};

Session::Impl::Impl() {
    if (sqlite3_open_v2(":memory:", &database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, and it must be closed here:
        // the destructor does not run for an object whose constructor throws.
        sqlite3_close(database);
        throw EDatabaseError("Le moteur SQL ne peut pas démarrer");
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    // A string or blob over 32 MiB makes the statement fail, as does SQL text over 1 MiB. With a
    // limit of zero attached databases, ATTACH cannot succeed.
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, 32 * 1024 * 1024);
    sqlite3_limit(database, SQLITE_LIMIT_SQL_LENGTH, 1024 * 1024);
    sqlite3_limit(database, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(database, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, MaxLikePatternLength);
    registerVirtualTable(database, this);
    registerLikeFunction(database);
    sqlite3_set_authorizer(database, &Impl::authorize, this);
}

Session::Impl::~Impl() {
    // Runs before the members are destroyed, while the pointer that SQLite holds to this object is
    // still good.
    sqlite3_close_v2(database);
}

// SQLite calls this while it compiles a statement, once per action. For SQLITE_READ `first` is the
// table; for SQLITE_FUNCTION `second` is the function. Reading sqlite_master is denied, as its
// name lacks the prefix.
int Session::Impl::authorize(void* self, int action, const char* first, const char* second,
                             const char*, const char*) {
    auto* impl = static_cast<Impl*>(self);
    if (impl->internal)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_SELECT:
        return SQLITE_OK;
    case SQLITE_READ:
        if (first && std::string_view(first).starts_with(InternalPrefix))
            return SQLITE_OK;
        impl->refused = "Table refusée : « " + std::string(first ? first : "") + " »";
        return SQLITE_DENY;
    case SQLITE_FUNCTION:
        if (second && isAllowedFunction(second))
            return SQLITE_OK;
        impl->refused = "Fonction refusée : « " + std::string(second ? second : "") + " »";
        return SQLITE_DENY;
    // Whatever is not listed above is denied, recursive queries included. Clearing `refused` keeps
    // an earlier refusal out of the message.
    default:
        impl->refused.clear();
        return SQLITE_DENY;
    }
}

// The flag is up only during sqlite3_exec, so that the caller's statements still meet the
// authorizer. SQLite's message is copied before it is freed, ahead of the throw.
void Session::Impl::runInternal(const std::string& sql) {
    internal = true;
    char* error = nullptr;
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    internal = false;
    if (result != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(result);
        sqlite3_free(error);
        throw EDatabaseError(translate(message, {}));
    }
}

// Finds the file for `name` and returns its binding, reused or new. The reference points into the
// map: adding other tables leaves it valid, dropping this one does not.
const Session::Impl::Binding& Session::Impl::bind(const std::string& name) {
    std::optional<std::string> path;
    const auto isFile = [](const std::string& candidate) {
        struct stat info;
        return ::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    };
    path = findIgnoringCase(name);
    const std::size_t slash = name.rfind('/');
    // Only the last path component decides whether there is an extension: "v1.2/clients" has none,
    // so "v1.2/clients.dbf" is tried.
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // A name without extension is the .dbf file first; anything else found under the name
    // itself (a folder, a pipe) is left to the reader, which says what it is.
    if ((!path || !isFile(*path)) && base.find('.') == std::string::npos) {
        const std::optional<std::string> table = findIgnoringCase(name + ".dbf");
        // A regular .dbf file wins over a folder of the bare name. When neither is a regular file,
        // the bare name is kept if it was found.
        if (table && (isFile(*table) || !path))
            path = table;
    }
    if (!path)
        throw EDatabaseError("Table introuvable : '" + name + "'");

    auto found = bindings.find(*path);
    // Named twice in one statement: bound once, the first time.
    if (found != bindings.end() && found->second.lastUse == statementCount)
        return found->second;
    if (found != bindings.end()) {
        const DbfFile& file = *found->second.file;
        // All three conditions must hold to reuse the snapshot; otherwise the file is loaded
        // again.
        const bool unchanged = FileIdentity::of(*path) == file.identity() && !file.memoChanged() &&
                               !file.mayHaveChangedUnseen();
        if (unchanged) {
            found->second.lastUse = statementCount;
            return found->second;
        }
        // Changed since it was read: bind the new state under a new name.
        const std::string old = found->second.internalName;
        bindings.erase(found);
        runInternal("DROP TABLE " + old);
    }
    std::shared_ptr<const DbfFile> file = DbfFile::load(*path, name, defaultCodePage);
    const std::string key = std::to_string(++nameCount);
    Binding binding;
    binding.internalName = InternalPrefix + key;
    binding.file = file;
    binding.lastUse = statementCount;
    // The snapshot waits here only while the CREATE below runs. Both ways out erase it, so that
    // pending does not keep the file's data alive.
    pending[key] = file;
    try {
        runInternal("CREATE VIRTUAL TABLE " + binding.internalName + " USING " + ModuleName + "(" +
                    key + ")");
    } catch (...) {
        pending.erase(key);
        throw;
    }
    pending.erase(key);
    return bindings[*path] = std::move(binding);
}

// Drops the least recently used tables until MaxBoundTables remain. Tables of the current
// statement are kept whatever their number: with ten in use and two idle, the two go and ten stay.
void Session::Impl::dropUnused() {
    while (bindings.size() > MaxBoundTables) {
        auto oldest = bindings.begin();
        for (auto it = bindings.begin(); it != bindings.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        if (oldest->second.lastUse == statementCount)
            return;
        const std::string name = oldest->second.internalName;
        bindings.erase(oldest);
        runInternal("DROP TABLE " + name);
    }
}

Session::Session() : m_impl(std::make_unique<Impl>()) {}

Session::~Session() = default;

// An unknown code page changes nothing. A new one drops every binding, and each table is loaded
// with the new default when a statement next names it.
void Session::setDefaultCodePage(int codePage) {
    if (!CodePage::find(codePage))
        throw EDatabaseError("Page de code inconnue : " + std::to_string(codePage));
    if (codePage == m_impl->defaultCodePage)
        return;
    m_impl->defaultCodePage = codePage;
    // Snapshots decoded with the former default are read again.
    for (auto& [path, binding] : m_impl->bindings)
        m_impl->runInternal("DROP TABLE " + binding.internalName);
    m_impl->bindings.clear();
}

int Session::defaultCodePage() const {
    return m_impl->defaultCodePage;
}

std::string Session::Impl::bindTables(std::string_view statement,
                                      const std::vector<SqlToken>& tokens,
                                      std::map<std::string, std::string>& names) {
    // Each table the statement names is bound, and its name replaced by the internal one; the
    // name as written stays as the alias, so that qualified column names still work.
    std::string sql;
    // The first byte of the statement not yet copied. In "select nom from clients where id=1" the
    // name starts at 16 and is 7 long: bytes 0 to 15 are copied, the internal name and alias
    // follow, and copying resumes at 23. The references must come in the order of the text.
    std::size_t copied = 0;
    for (const TableReference& reference : findTableReferences(tokens)) {
        const Binding& binding = bind(reference.name);
        const SqlToken& token = tokens[reference.token];
        sql.append(statement.substr(copied, token.begin - copied));
        // Blanks around it: "from'x.dbf'" is valid, "fromzyq_dbf_1" would not be.
        sql += " " + binding.internalName;
        if (!reference.hasAlias)
            sql += " AS " + quoteIdentifier(reference.name);
        sql += " ";
        copied = token.begin + token.length;
        // A table named twice has one internal name, and the last spelling is the one kept for
        // messages.
        names[binding.internalName] = reference.name;
    }
    sql.append(statement.substr(copied));
    // Waits until every table is bound, so that the statement's own tables all carry its number,
    // and comes before the statement is prepared.
    dropUnused();
    return sql;
}

void Session::Impl::run(sqlite3_stmt* prepared, const std::vector<std::string>& parameters,
                        const std::map<std::string, std::string>& names, RowSink& sink) {
    // This is the highest parameter index, not the number of marks: ?1 written twice expects one
    // value.
    const int expected = sqlite3_bind_parameter_count(prepared);
    if (std::size_t(expected) != parameters.size())
        throw EDatabaseError("La requête attend " + quantity(std::uint64_t(expected), "paramètre") +
                             ", elle en reçoit " + std::to_string(parameters.size()));
    // SQLite numbers parameters from 1. All are bound as text, so a comparison with a number
    // depends on the column's affinity. SQLITE_TRANSIENT makes SQLite copy the bytes.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(prepared, int(i + 1), parameters[i].data(), int(parameters[i].size()),
                          SQLITE_TRANSIENT);

    const int columnCount = sqlite3_column_count(prepared);
    std::vector<Column> columns;
    for (int i = 0; i < columnCount; ++i) {
        const char* name = sqlite3_column_name(prepared, i);
        const char* type = sqlite3_column_decltype(prepared, i);
        columns.push_back({name ? name : "", type ? type : ""});
    }
    // Called before the first step, so a result without rows still has its columns.
    sink.begin(std::move(columns));
    RowReader reader(prepared);
    while (true) {
        const int step = sqlite3_step(prepared);
        if (step == SQLITE_DONE)
            break;
        // The message is read at once, before another call on the connection can replace it. Rows
        // already handed to the sink stay there.
        if (step != SQLITE_ROW)
            throw EDatabaseError(translate(sqlite3_errmsg(database), names));
        reader.appendTo(sink);
    }
}

namespace {

// Keeps every row of the statement.
class ResultCollector : public RowSink {
public:
    void begin(std::vector<Column> columns) override {
        m_result = std::make_unique<ResultSet>(std::move(columns));
    }
    void addRow(const ResultSet::Cell* cells) override { m_result->addRow(cells); }
    std::unique_ptr<ResultSet> take() { return std::move(m_result); }

private:
    std::unique_ptr<ResultSet> m_result;
};

} // namespace

std::unique_ptr<ResultSet> Session::execute(std::string_view statement,
                                            const std::vector<std::string>& parameters) {
    // Rows are gathered here first, so a statement that fails midway gives the caller an exception
    // and no partial result.
    ResultCollector collector;
    execute(statement, parameters, collector);
    return collector.take();
}

void Session::execute(std::string_view statement, const std::vector<std::string>& parameters,
                      RowSink& sink) {
    try {
        m_impl->execute(statement, parameters, sink);
    } catch (const std::bad_alloc&) {
        // A result too large for memory (a join of two large tables) is the statement's fault.
        throw EDatabaseError("Mémoire insuffisante pour la requête");
    }
}

void Session::Impl::execute(std::string_view statement, const std::vector<std::string>& parameters,
                            RowSink& sink) {
    Impl& impl = *this;
    ++impl.statementCount;
    const std::vector<SqlToken> tokens = tokenizeSql(statement);
    checkStatement(statement, tokens);
    std::map<std::string, std::string> names;
    const std::string sql = impl.bindTables(statement, tokens, names);

    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    impl.refused.clear();
    if (sqlite3_prepare_v3(impl.database, sql.data(), int(sql.size()), 0, &prepared, &tail) !=
        SQLITE_OK) {
        // Copied before the next SQLite call, which may overwrite it. After a failed prepare the
        // statement is null, and finalizing null does nothing.
        const std::string message = sqlite3_errmsg(impl.database);
        sqlite3_finalize(prepared);
        throw EDatabaseError(impl.translate(message, names));
    }
    // SQLite succeeds with no statement when the text holds only blanks or comments.
    if (!prepared)
        throw EDatabaseError("Requête vide");
    // From here on any exception, from the checks below or from the sink, still finalizes the
    // statement.
    struct Finalizer {
        sqlite3_stmt* statement;
        ~Finalizer() { sqlite3_finalize(statement); }
    } finalizer{prepared};
    if (!sqlite3_stmt_readonly(prepared))
        throw EDatabaseError("Instruction refusée : le catalogue se lit seulement");
    // `tail` points into `sql`, just after the first statement, and ends at that string's
    // terminating zero.
    checkNothingFollows(std::string_view(tail));
    // A clause of LIKEs names one table: the virtual table skips what it rejects.
    struct ClauseScope {
        Impl& impl;
        ~ClauseScope() { impl.clause.reset(); }
    } clauseScope{impl};
    impl.clause = WhereLikes::parse(tokens);
    // Relies on `names` holding exactly one entry when there is a clause. Both members are set
    // before the first step, so clauseOn can answer while rows are read.
    if (impl.clause)
        impl.clauseTable = names.begin()->first;
    impl.run(prepared, parameters, names, sink);
}

} // namespace dbase
