#pragma once

#include <optional>
#include <string>

namespace dbase {

// The existing file that `path` names when the case of its letters is ignored, component by
// component, relative to the current directory unless `path` is absolute. An exact match wins
// over others; among several matches that differ only in case, the first in sorted order.
std::optional<std::string> findIgnoringCase(const std::string& path);

} // namespace dbase
