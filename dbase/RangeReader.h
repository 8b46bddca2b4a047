#pragma once

#include <cstddef>
#include <cstdint>

namespace dbase {

// Reads `count` bytes of the regular file open as `descriptor`, from `offset` on, into `into`.
// A large read is split into a few ranges read side by side, one thread each: the copy from the
// page cache, and the fresh pages it fills, cost far more than the cache gives, and the work
// spreads over the cores. Gives the bytes read from `offset` on without a gap: fewer than
// `count` when the file ends first (it shrank). Throws std::system_error when a read fails.
std::size_t readRanges(int descriptor, char* into, std::size_t count, std::uint64_t offset);

} // namespace dbase
