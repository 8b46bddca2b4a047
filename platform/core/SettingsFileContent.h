#pragma once

#include <QString>
#include <cstddef>
#include <string>

// The bytes of a settings file, read so that no file can stall or flood its reader: only a
// regular file is read, opened without waiting (a named pipe has no writer to wait for), and only
// up to MaxSize bytes (a device such as /dev/zero never ends). Any other file counts as absent.
class SettingsFileContent {
public:
    static constexpr std::size_t MaxSize = 4 * 1024 * 1024;

    enum class Status {
        Read,
        Unopenable, // missing, or no permission
        NotRegular, // a folder, a named pipe, a device...
        TooLarge,   // more than MaxSize bytes
    };

    static SettingsFileContent read(const QString& path);

    Status status() const { return m_status; }
    bool isRead() const { return m_status == Status::Read; }
    // Empty unless read.
    const std::string& bytes() const { return m_bytes; }

private:
    explicit SettingsFileContent(Status status) : m_status(status) {}

    Status m_status;
    std::string m_bytes;
};
