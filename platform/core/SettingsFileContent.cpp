#include "SettingsFileContent.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Appends what the file holds, up to limit bytes; false on a read error.
bool readUpTo(int fd, std::size_t limit, std::string& bytes) {
    char chunk[65536];
    while (bytes.size() < limit) {
        const ssize_t count = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

SettingsFileContent SettingsFileContent::read(const QString& path) {
    // Checked once open, on what was opened: a check of the name first could be outrun.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return SettingsFileContent(Status::Unopenable);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return SettingsFileContent(Status::Unopenable);
    if (!S_ISREG(info.st_mode))
        return SettingsFileContent(Status::NotRegular);
    if (static_cast<std::size_t>(info.st_size) > MaxSize)
        return SettingsFileContent(Status::TooLarge);

    SettingsFileContent content(Status::Read);
    content.m_bytes.reserve(static_cast<std::size_t>(info.st_size));
    // One byte more than allowed tells a file that grew past the bound since fstat.
    if (!readUpTo(file.get(), MaxSize + 1, content.m_bytes))
        return SettingsFileContent(Status::Unopenable);
    if (content.m_bytes.size() > MaxSize)
        return SettingsFileContent(Status::TooLarge);
    return content;
}
