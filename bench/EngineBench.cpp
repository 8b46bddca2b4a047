// engine_bench DIR WORD NATIVE_DB: times a typed-word search over DIR/document.dbf
//   (a) through a Session whose snapshot is already loaded (a repeated search),
//   (b) the same statement through the SQLite C API over a native table of the same rows,
//   (c) a plain substring count over the table's bytes in memory,
//   (d) the first search, which reads the file,
// and prints a/b, a/c and d. It also writes NATIVE_DB, native tables of document.dbf, livres.dbf
// and descript.dbf, for the shell's turn.
#include "bench/Timing.h"
#include "dbase/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

void check(int result, sqlite3* database) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(database));
        std::exit(1);
    }
}

// Copies DIR/NAME.dbf into the native table `nativeName`, its columns declared as the engine
// declares them, so that both sides hold the same rows with the same types.
void copyToNative(dbase::Session& session, const std::string& directory, const std::string& name,
                  const std::string& nativeName, sqlite3* native) {
    const auto all = session.execute("select * from '" + directory + "/" + name + ".dbf'");
    std::string create = "create table " + nativeName + "(";
    std::string insert = "insert into " + nativeName + " values (";
    for (int c = 0; c < all->columnCount(); ++c) {
        create.append(c > 0 ? ", " : "").append(all->column(c).name).append(" ");
        create.append(all->column(c).declaredType);
        insert.append(c > 0 ? ", ?" : "?");
    }
    check(sqlite3_exec(native, create.append(")").c_str(), nullptr, nullptr, nullptr), native);
    check(sqlite3_exec(native, "begin", nullptr, nullptr, nullptr), native);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(native, insert.append(")").c_str(), -1, &statement, nullptr), native);
    for (std::size_t row = 0; row < all->rowCount(); ++row) {
        for (int c = 0; c < all->columnCount(); ++c) {
            const std::string_view text = all->text(row, c);
            if (all->isNull(row, c))
                sqlite3_bind_null(statement, c + 1);
            else
                sqlite3_bind_text(statement, c + 1, text.data(), int(text.size()), SQLITE_STATIC);
        }
        check(sqlite3_step(statement), native);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    check(sqlite3_exec(native, "commit", nullptr, nullptr, nullptr), native);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: engine_bench DIR WORD NATIVE_DB\n");
        return 2;
    }
    const std::string directory = argv[1];
    const std::string word = argv[2];
    const std::string nativePath = argv[3];
    const std::string table = "'" + directory + "/document.dbf'";
    const std::string search = "select * from " + table + " where sujet like '%" + word + "%'";
    constexpr int Runs = 7;

    dbase::Session session;
    std::size_t found = 0;
    const double first = seconds([&] { found = session.execute(search)->rowCount(); });
    const double a = best(Runs, [&] { found = session.execute(search)->rowCount(); });

    // The native tables: the same rows as the engine gives them.
    std::remove(nativePath.c_str());
    sqlite3* native = nullptr;
    check(sqlite3_open(nativePath.c_str(), &native), native);
    copyToNative(session, directory, "document", "documents", native);
    copyToNative(session, directory, "livres", "livres", native);
    copyToNative(session, directory, "descript", "descript", native);
    const std::string nativeSearch = "select * from documents where sujet like '%" + word + "%'";
    std::size_t nativeFound = 0;
    const auto runNative = [&] {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(native, nativeSearch.c_str(), -1, &statement, nullptr), native);
        nativeFound = 0;
        std::size_t bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c)
                bytes += std::size_t(sqlite3_column_bytes(statement, c)) +
                         (sqlite3_column_text(statement, c) != nullptr);
            ++nativeFound;
        }
        sqlite3_finalize(statement);
        if (bytes == 0)
            std::fprintf(stderr, "no bytes\n");
    };
    runNative(); // the pages into the cache, as the session's snapshot is
    const double b = best(Runs, runNative);
    sqlite3_close(native);

    // The bytes of the table in memory, and a plain count of the word in them.
    std::ifstream in(directory + "/document.dbf", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    std::size_t occurrences = 0;
    const double c = best(Runs, [&] {
        occurrences = 0;
        const char* at = bytes.data();
        const char* end = at + bytes.size();
        while ((at = static_cast<const char*>(
                    memmem(at, std::size_t(end - at), word.data(), word.size())))) {
            ++occurrences;
            at += word.size();
        }
    });

    std::printf("rows found: engine %zu, native %zu; occurrences in the bytes: %zu\n", found,
                nativeFound, occurrences);
    std::printf("a  repeated search, engine     %8.4f s\n", a);
    std::printf("b  same search, native SQLite  %8.4f s\n", b);
    std::printf("c  substring count in memory   %8.4f s\n", c);
    std::printf("d  first search, reading file  %8.4f s\n", first);
    std::printf("a/b = %.2f (target <= 0.5)\n", a / b);
    std::printf("a/c = %.2f (target <= 3)\n", a / c);
    return found == nativeFound ? 0 : 1;
}
