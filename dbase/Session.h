#pragma once

#include "dbase/ResultSet.h"
#include "dbase/RowSink.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

// One in-memory SQLite connection, locked to reading, over the dBase tables that its statements
// name. A table named in a statement ('descript.dbf', "x.dbf", a path, or a bare name) is bound
// on first use to a virtual table over a snapshot of the file, found relative to the current
// directory with the case of its name ignored; the snapshot is read again when the file changes.
// LIKE is the engine's own: '%' and '_' are the wildcards, and letters match without regard to
// case or accents.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs exactly one SELECT (UTF-8 text); '?' placeholders take `parameters` as text, in order.
    // Returns every row of the result. Throws EDatabaseError, with a French message naming the
    // table, field or token concerned, on any failure: a missing or damaged table, a malformed
    // or refused statement, a second statement, a wrong number of parameters.
    std::unique_ptr<ResultSet> execute(std::string_view statement,
                                       const std::vector<std::string>& parameters = {});
    // Runs the statement as above, handing its rows to `sink` as they come instead of keeping
    // them. A failure after some rows throws once `sink` has taken them.
    void execute(std::string_view statement, const std::vector<std::string>& parameters,
                 RowSink& sink);

    // Code page for tables whose language-driver byte names none (00h or unknown); 1252 unless
    // set. Throws EDatabaseError for a code page the engine does not know.
    void setDefaultCodePage(int codePage);
    int defaultCodePage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dbase
