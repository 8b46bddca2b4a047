// libFuzzer target: any bytes as a whole .dbf file, read through a session and searched with
// LIKE on each character column. A damaged file may only ever give EDatabaseError.
#include "dbase/Session.h"
#include "dbase/SqlTokenizer.h"
#include "platform/core/Exceptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string folder() {
    static const std::string path = [] {
        char pattern[] = "/tmp/dbf_fuzzer_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder() + "/f.dbf";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    // A new session each time: a file rewritten within one clock tick keeps its identity.
    dbase::Session session;
    const std::string table = "'" + path + "'";
    try {
        const auto all = session.execute("select * from " + table);
        for (int c = 0; c < all->columnCount(); ++c) {
            for (std::size_t r = 0; r < all->rowCount(); ++r) {
                all->text(r, c);
                all->number(r, c);
            }
            if (all->column(c).declaredType.rfind("CHAR", 0) != 0)
                continue;
            const std::string column = dbase::quoteIdentifier(all->column(c).name);
            for (const char* pattern : {"%E%", "%é%", "A%", "_%B", "%EAU%"})
                session.execute("select count(*) from " + table + " where " + column + " like '" +
                                pattern + "'");
        }
    } catch (const EDatabaseError&) {
        // The expected outcome for most inputs.
    }
    return 0;
}
