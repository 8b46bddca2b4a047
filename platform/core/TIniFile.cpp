#include "TIniFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

QString entryKey(const QString& section, const QString& key) {
    return section.toCaseFolded() + '\n' + key.toCaseFolded();
}

// Settings files written on Windows are in its code page; those edited here are often UTF-8.
ShortString decodeValue(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!utf8.hasError())
        return ShortString::fromQString(decoded);
    return ShortString::fromBytes(bytes);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

QString TIniFile::settingsFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/zyq";
}

TIniFile::TIniFile(const ShortString& fileName) : m_path(fileName.toQString()) {
    if (!m_path.contains('/'))
        m_path = settingsFolder() + '/' + m_path;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::string content = file.readAll().toStdString();
    // Editors that save as UTF-8 often start the file with a byte-order mark.
    if (content.starts_with("\xEF\xBB\xBF"))
        content.erase(0, 3);
    parse(content);
}

// The window system's reading: whole lines, trimmed; ';' starts a comment only at the start of a
// line; the first occurrence of a key wins; lines before any section and lines without '=' are
// ignored.
void TIniFile::parse(std::string_view content) {
    QString section;
    bool inSection = false;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = trimmed(content.substr(0, end));
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            inSection = close != std::string_view::npos;
            if (inSection)
                section = decodeValue(trimmed(line.substr(1, close - 1))).toQString();
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        const QString key = decodeValue(trimmed(line.substr(0, equals))).toQString();
        m_values.try_emplace(entryKey(section, key), decodeValue(trimmed(line.substr(equals + 1))));
    }
}

ShortString TIniFile::ReadString(const ShortString& section, const ShortString& key,
                                 const ShortString& defaultValue) const {
    const auto found = m_values.find(entryKey(section.toQString(), key.toQString()));
    return found == m_values.end() ? defaultValue : found->second;
}
