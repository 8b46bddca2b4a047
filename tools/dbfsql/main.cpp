// dbfsql DIR STATEMENT: runs one SELECT over the dBase tables of DIR and prints the result as
// tab-separated UTF-8 lines, the column names first, NULL as an empty cell. An error goes to
// standard error as its French message, with exit status 1.
#include "dbase/Session.h"
#include "platform/core/Exceptions.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Tabs and line breaks inside a cell would split it: they print as blanks.
void writeCell(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    for (std::size_t i = start; i < out.size(); ++i)
        if (out[i] == '\t' || out[i] == '\n' || out[i] == '\r')
            out[i] = ' ';
}

void flush(std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage : dbfsql DOSSIER REQUÊTE\n");
        return 2;
    }
    if (::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "Dossier introuvable : %s\n", argv[1]);
        return 1;
    }
    try {
        dbase::Session session;
        const auto result = session.execute(argv[2]);
        std::string out;
        out.reserve(1 << 20);
        for (int c = 0; c < result->columnCount(); ++c) {
            if (c > 0)
                out += '\t';
            writeCell(out, result->column(c).name);
        }
        out += '\n';
        for (std::size_t row = 0; row < result->rowCount(); ++row) {
            for (int c = 0; c < result->columnCount(); ++c) {
                if (c > 0)
                    out += '\t';
                writeCell(out, result->text(row, c));
            }
            out += '\n';
            if (out.size() >= (1 << 20) - 4096)
                flush(out);
        }
        flush(out);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.message().c_str());
        return 1;
    }
}
