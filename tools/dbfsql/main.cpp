// dbfsql DIR STATEMENT: runs one SELECT over the dBase tables of DIR and prints the result as
// tab-separated UTF-8 lines, the column names first, NULL as an empty cell. The rows print as
// the engine gives them; an error goes to standard error as its French message, with exit
// status 1.
#include "dbase/RowSink.h"
#include "dbase/Session.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Writes the rows to standard output in blocks of about a megabyte.
class TabSeparatedWriter : public dbase::RowSink {
public:
    void begin(std::vector<dbase::Column> columns) override {
        m_columnCount = columns.size();
        std::vector<dbase::ResultSet::Cell> names;
        for (const dbase::Column& column : columns)
            names.push_back({column.name.data(), column.name.size(), false});
        addRow(names.data());
    }

    void addRow(const dbase::ResultSet::Cell* cells) override {
        // One separator or line break per cell.
        std::size_t size = m_columnCount;
        for (std::size_t c = 0; c < m_columnCount; ++c)
            size += cells[c].null ? 0 : cells[c].size;
        if (m_used + size > BlockSize)
            flush();
        char* at = reserve(size + WordSize);
        for (std::size_t c = 0; c < m_columnCount; ++c) {
            if (!cells[c].null && cells[c].size > 0) {
                std::memcpy(at, cells[c].data, cells[c].size);
                if (mayHoldBreaks(at, cells[c].size))
                    blankBreaks(at, cells[c].size);
                at += cells[c].size;
            }
            *at++ = c + 1 < m_columnCount ? '\t' : '\n';
        }
        m_used += size;
    }

    // True when every byte reached standard output.
    bool finish() {
        flush();
        return std::fflush(stdout) == 0 && !std::ferror(stdout);
    }

private:
    static constexpr std::size_t BlockSize = 1 << 20;
    static constexpr std::size_t WordSize = sizeof(std::uint64_t);

    // Tabs and line breaks inside a cell would split it: they print as blanks.
    static void blankBreaks(char* text, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            if (text[i] == '\t' || text[i] == '\n' || text[i] == '\r')
                text[i] = ' ';
    }

    // False when no byte of the text is below 0Eh, as tabs and line breaks are: eight at a time,
    // the last word read past the text, in the buffer's slack, with those bytes made blanks.
    static bool mayHoldBreaks(const char* text, std::size_t size) {
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        constexpr std::uint64_t HighBits = 0x8080808080808080u;
        for (std::size_t at = 0; at < size; at += WordSize) {
            std::uint64_t word;
            std::memcpy(&word, text + at, WordSize);
            if (size - at < WordSize) {
                const unsigned past = unsigned(8 * (WordSize - (size - at)));
                const std::uint64_t kept = std::endian::native == std::endian::little
                                               ? ~std::uint64_t(0) >> past
                                               : ~std::uint64_t(0) << past;
                word = (word & kept) | (Ones * ' ' & ~kept);
            }
            if (((word - Ones * 0x0E) & ~word & HighBits) != 0)
                return true;
        }
        return false;
    }

    // Room for `size` more bytes: a row longer than a block gets a buffer of its own size.
    char* reserve(std::size_t size) {
        if (m_used + size > m_capacity) {
            m_capacity = std::max(BlockSize, m_used + size);
            auto larger = std::make_unique_for_overwrite<char[]>(m_capacity);
            std::memcpy(larger.get(), m_buffer.get(), m_used);
            m_buffer = std::move(larger);
        }
        return m_buffer.get() + m_used;
    }

    void flush() {
        std::fwrite(m_buffer.get(), 1, m_used, stdout);
        m_used = 0;
    }

    std::unique_ptr<char[]> m_buffer = std::make_unique_for_overwrite<char[]>(BlockSize);
    std::size_t m_capacity = BlockSize;
    std::size_t m_used = 0;
    std::size_t m_columnCount = 0;
};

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
    TabSeparatedWriter writer;
    try {
        dbase::Session session;
        session.execute(argv[2], {}, writer);
    } catch (const Exception& error) {
        writer.finish();
        std::fprintf(stderr, "%s\n", error.message().c_str());
        return 1;
    }
    return writer.finish() ? 0 : 1;
}
