/*
 * Resolves a path from left to right, extending a prefix that is known to exist by one component
 * at a time. A directory is listed only when the exact name is absent from it, so a path spelled
 * correctly costs a single stat. A component once chosen is not reconsidered: if a later one has
 * no match, the whole lookup gives nothing.
 */
#include "dbase/FileLookup.h"

#include <QString>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace dbase {

namespace {

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of `directory` equal to `name` but for case, or nothing.
std::optional<std::string> entryIgnoringCase(const std::string& directory,
                                             const std::string& name) {
    // An empty directory means a relative path whose first component is still being looked up.
    DIR* folder = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!folder)
        return std::nullopt;
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..")
            continue;
        if (QString::fromUtf8(candidate.data(), qsizetype(candidate.size()))
                .compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // readdir gives entries in no set order, so the smallest by bytes is kept: `A.DBF` wins
        // over `a.dbf`.
        if (!best || candidate < *best)
            best = candidate;
    }
    ::closedir(folder);
    return best;
}

} // namespace

std::optional<std::string> findIgnoringCase(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    if (exists(path))
        return path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t stop = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(start, stop - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // "/srv/a.dbf" splits into "", "srv" and "a.dbf"; the empty part is skipped below, so the root
    // has to come from here.
    std::string found = path[0] == '/' ? "/" : "";
    const auto join = [](const std::string& directory, const std::string& name) {
        if (directory.empty())
            return name;
        return directory.back() == '/' ? directory + name : directory + '/' + name;
    };
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        std::string candidate = join(found, part);
        if (!exists(candidate)) {
            const auto entry = entryIgnoringCase(found, part);
            if (!entry)
                return std::nullopt;
            candidate = join(found, *entry);
        }
        found = candidate;
    }
    return found;
}

} // namespace dbase
