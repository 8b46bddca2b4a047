/*
 * Replaces a file by writing a complete copy in the same folder and renaming it over the target.
 * The target is resolved through links first, then copies left by earlier runs are cleared, then
 * the new copy is written, flushed and renamed. Until the rename the old file is untouched, so a
 * failure only has to remove the copy.
 */
#include "zyqsyst/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char CopyMark[] = ".en-cours-";
// mkstemp fills these with letters and digits.
constexpr char CopyPlaceholder[] = "XXXXXX";
// sizeof counts the terminating zero as well: 7 - 1 = 6.
constexpr qsizetype CopyRandomLength = sizeof CopyPlaceholder - 1;

// ASCII only, unlike QChar::isLetterOrDigit, which would also accept accented letters and so match
// names mkstemp cannot make.
bool isLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

// write may take fewer bytes than asked, so the loop goes on with the rest; a call interrupted by
// a signal before writing anything is retried. Empty bytes succeed at once.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Whether name is one of the copies that replacing the file named fileName makes.
bool isCopyName(const QString& name, const QString& fileName) {
    // For "ZYQ2.INI" the prefix is "ZYQ2.INI.en-cours-", 18 characters, so only names of 24
    // characters can match.
    const QString prefix = fileName + CopyMark;
    if (name.size() != prefix.size() + CopyRandomLength || !name.startsWith(prefix))
        return false;
    const QStringView random = QStringView(name).sliced(prefix.size());
    return std::all_of(random.begin(), random.end(), isLetterOrDigit);
}

// Only regular files, never a link that happens to bear such a name.
void removeLeftCopies(const QFileInfo& target) {
    const QDir folder = target.absoluteDir();
    // Hidden is needed for a target whose name starts with a dot, since its copies do too.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!isCopyName(name, target.fileName()))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat info {};
        // lstat looks at the entry itself rather than at what a link leads to, in case it changed
        // since the listing.
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
}

struct Copy {
    FileReplacement::Outcome outcome;
    QByteArray path; // set when written
};

// The new bytes in a copy beside target, complete and on disk, with target's permissions.
Copy writeCopy(const QByteArray& target, std::string_view bytes, mode_t mode) {
    // mkostemp overwrites the six X in this array, so path then holds the copy's real name.
    QByteArray path = target + CopyMark + CopyPlaceholder;
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0)
        return {FileReplacement::Outcome::FolderProtected, {}};
    // mkostemp creates the file for its owner alone, hence the fchmod. fsync comes last so that
    // the contents are on disk before the rename can make them visible.
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // close stands first in the test so that the descriptor is released even when writing failed;
    // its own failure counts as a failed write.
    if (::close(fd) != 0 || !written) {
        ::unlink(path.constData());
        return {FileReplacement::Outcome::WriteFailed, {}};
    }
    return {FileReplacement::Outcome::Replaced, path};
}

} // namespace

FileReplacement::Outcome FileReplacement::replace(const QString& path, std::string_view bytes) {
    const QFileInfo named(path);
    const QString resolved = named.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; the absolute path then names the
    // file to create.
    const QFileInfo target(resolved.isEmpty() ? named.absoluteFilePath() : resolved);
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
    struct stat info {};
    // The mask drops the file type: 0100640 gives 0640. A new file gets 0644.
    const mode_t mode = ::stat(targetPath.constData(), &info) == 0 ? info.st_mode & 07777 : 0644;

    // Must come before writeCopy, whose own copy bears a name that this would remove.
    removeLeftCopies(target);
    const Copy copy = writeCopy(targetPath, bytes, mode);
    if (copy.outcome != Outcome::Replaced)
        return copy.outcome;
    // Both names lie in one folder, which lets rename swap the file in one step.
    if (::rename(copy.path.constData(), targetPath.constData()) != 0) {
        ::unlink(copy.path.constData());
        return Outcome::WriteFailed;
    }
    return Outcome::Replaced;
}
