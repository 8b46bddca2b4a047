#pragma once

#include <map>
#include <string>

namespace dbase {

// SQLite's message `message` in French. `tableNames` maps the session's internal table names to
// the names the statement gave them; `refused` is what the authorizer last refused, or empty.
std::string translateSqliteError(const std::string& message,
                                 const std::map<std::string, std::string>& tableNames,
                                 const std::string& refused);

} // namespace dbase
