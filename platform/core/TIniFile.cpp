/*
 * Loads a settings file into memory once and answers lookups from there. The constructor and
 * fromPath both reach load, which settles the path, reads the bytes and passes them to parse.
 * Values are stored under the combined key that entryKey makes, and ReadString and ValueExists
 * build the same key to find them. A file that cannot be read adds no values, so lookups then give
 * the caller's default.
 */
#include "TIniFile.h"

#include "IniLine.h"
#include "SettingsFileContent.h"

#include <QDir>
#include <QStringDecoder>

namespace {

// Case folding makes lookups ignore case. The line feed cannot occur within a line of the file, so
// section "ab" with key "c" never meets section "a" with key "bc".
QString entryKey(const QString& section, const QString& key) {
    return section.toCaseFolded() + '\n' + key.toCaseFolded();
}

// Settings files written on Windows are in its code page; those edited here are often UTF-8.
ShortString decodeValue(std::string_view bytes) {
    // Stateless makes a sequence cut short at the end an error, not one awaiting more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // Meaningful only after decode has run. A lone E9h, é in Windows-1252, is an error here and is
    // kept as a byte below.
    if (!utf8.hasError())
        return ShortString::fromQString(decoded);
    return ShortString::fromBytes(bytes);
}

} // namespace

QString TIniFile::settingsFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/zyq";
}

TIniFile::TIniFile(const ShortString& fileName) {
    load(fileName.toQString());
}

TIniFile TIniFile::fromPath(const QString& fileName) {
    TIniFile ini;
    ini.load(fileName);
    return ini;
}

void TIniFile::load(const QString& fileName) {
    // A name with a slash is used as a path as it stands; a bare name is looked for in the
    // settings folder.
    m_path = fileName.contains('/') ? fileName : settingsFolder() + '/' + fileName;
    const SettingsFileContent content = SettingsFileContent::read(m_path);
    if (content.isRead())
        parse(content.bytes());
}

// The first occurrence of a key wins; lines before any section are ignored.
void TIniFile::parse(std::string_view content) {
    QString section;
    bool inSection = false;
    for (std::size_t at = IniLine::firstLine(content); at < content.size();) {
        const IniLine::Span span = IniLine::spanAt(content, at);
        at = span.next;
        const IniLine line(content.substr(span.begin, span.end - span.begin));
        switch (line.kind()) {
        case IniLine::Kind::Ignored:
            break;
        case IniLine::Kind::BrokenSection:
            inSection = false;
            break;
        case IniLine::Kind::Section:
            inSection = true;
            section = decodeValue(line.name()).toQString();
            break;
        case IniLine::Kind::Entry:
            if (inSection)
                m_values.try_emplace(entryKey(section, decodeValue(line.name()).toQString()),
                                     decodeValue(line.value()));
            break;
        }
    }
}

ShortString TIniFile::ReadString(const ShortString& section, const ShortString& key,
                                 const ShortString& defaultValue) const {
    const auto found = m_values.find(entryKey(section.toQString(), key.toQString()));
    // A key present with nothing after its '=' gives an empty text, not the default.
    return found == m_values.end() ? defaultValue : found->second;
}

bool TIniFile::ValueExists(const ShortString& section, const ShortString& key) const {
    return m_values.contains(entryKey(section.toQString(), key.toQString()));
}
