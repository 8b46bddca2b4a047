// Large reads split over threads give the file's bytes in order, and stop where the file ends.
#include "dbase/RangeReader.h"

#include <QTemporaryFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <system_error>
#include <unistd.h>

namespace {

TEST(RangeReader, GivesTheBytesFromTheOffsetUpToTheEndOfTheFile) {
    constexpr std::size_t MiB = std::size_t(1) << 20;
    // Every byte tells its place: a range read at the wrong place cannot give the same bytes.
    std::string bytes(33 * MiB + 5, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 4096) & 0xFF);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    ASSERT_TRUE(file.flush());
    const int descriptor = ::open(file.fileName().toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    struct Case {
        std::size_t offset;
        std::size_t count;
    };
    // One range, several, and counts past the end within the last range or before it.
    for (const Case c : {Case{0, 100}, Case{3, 9 * MiB}, Case{0, bytes.size()},
                         Case{4097, bytes.size() - 4097}, Case{0, bytes.size() + 1},
                         Case{1, 40 * MiB}, Case{20 * MiB, 20 * MiB}, Case{bytes.size(), MiB}}) {
        std::string into(c.count, '\0');
        const std::size_t got = dbase::readRanges(descriptor, into.data(), c.count, c.offset);
        const std::size_t expected = std::min(c.count, bytes.size() - c.offset);
        ASSERT_EQ(got, expected) << c.offset << " " << c.count;
        EXPECT_TRUE(into.compare(0, got, bytes, c.offset, got) == 0) << c.offset << " " << c.count;
    }
    ::close(descriptor);
    char byte;
    EXPECT_THROW(dbase::readRanges(descriptor, &byte, 1, 0), std::system_error);
}

} // namespace
