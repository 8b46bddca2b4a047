/*
 * Splits one read into adjoining ranges, each filling its own part of the buffer, and runs the
 * first on the calling thread and the others on helpers. Every range records its own count and
 * error, which are examined only after all helpers have been joined.
 */
#include "dbase/RangeReader.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dbase {

namespace {

// Below this, one thread reads faster than several start.
constexpr std::size_t SmallestRange = std::size_t(8) << 20;
constexpr unsigned MaxThreads = 4;

struct Range {
    int descriptor = -1;
    char* into = nullptr;
    std::size_t count = 0;
    std::uint64_t offset = 0;
    std::size_t got = 0;
    int error = 0;

    // Repeats until the range is full, since pread may return less than asked. It takes an
    // explicit offset and leaves the descriptor's file position alone, so the ranges can share the
    // descriptor.
    void read() {
        while (got < count) {
            const ssize_t read = ::pread(descriptor, into + got, count - got, off_t(offset + got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0) {
                error = errno;
                return;
            }
            if (read == 0)
                return;
            got += std::size_t(read);
        }
    }
};

} // namespace

std::size_t readRanges(int descriptor, char* into, std::size_t count, std::uint64_t offset) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t wanted = std::max<std::size_t>(1, count / SmallestRange);
    const std::size_t threads = std::min<std::size_t>({wanted, cores, MaxThreads});
    // Rounded up so that the ranges cover every byte: 20 MiB + 1 byte on two threads gives 10 MiB
    // + 1 and 10 MiB.
    const std::size_t each = (count + threads - 1) / threads;
    std::vector<Range> ranges(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        const std::size_t begin = std::min(count, i * each);
        ranges[i].descriptor = descriptor;
        ranges[i].into = into + begin;
        ranges[i].count = std::min(count, begin + each) - begin;
        ranges[i].offset = offset + begin;
    }
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            // The reference stays valid because `ranges` has its final size before the first
            // thread starts.
            helpers.emplace_back([&range = ranges[i]] { range.read(); });
        } catch (const std::system_error&) {
            ranges[i].read(); // no thread to spare: read it here
        }
    }
    ranges[0].read();
    // Joining comes before the throw below: destroying a joinable thread ends the program.
    for (std::thread& helper : helpers)
        helper.join();
    for (const Range& range : ranges)
        if (range.error != 0)
            throw std::system_error(range.error, std::generic_category());
    // Bytes after a short range would leave a gap, so the sum stops there.
    std::size_t total = 0;
    for (const Range& range : ranges) {
        total += range.got;
        if (range.got < range.count)
            break;
    }
    return total;
}

} // namespace dbase
