#include "zyqsyst/ChoiceStore.h"

#include "platform/core/IniLine.h"
#include "platform/core/SettingsFileContent.h"
#include "zyqsyst/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// Section and key names compare as the settings reader compares them: ASCII letters without
// regard to case (the names looked for here are ASCII).
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Why the file cannot take the choice, or nothing when it was read.
QString readFailure(SettingsFileContent::Status status, const QString& shown) {
    switch (status) {
    case SettingsFileContent::Status::Read:
        return {};
    case SettingsFileContent::Status::Unopenable:
        return QString("le fichier de paramètres « %1 » ne peut plus être lu").arg(shown);
    case SettingsFileContent::Status::NotRegular:
        return QString("le fichier de paramètres « %1 » n'est pas un fichier ordinaire").arg(shown);
    case SettingsFileContent::Status::TooLarge:
        return QString("le fichier de paramètres « %1 » dépasse %2 Mio")
            .arg(shown)
            .arg(SettingsFileContent::MaxSize / (1024 * 1024));
    }
    return {};
}

} // namespace

std::string ChoiceStore::withCurrent(std::string_view content, int number) {
    const std::string eol = content.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string entry = "Courante=" + std::to_string(number);

    bool inBases = false;
    std::optional<IniLine::Span> firstBasesHeader;
    for (std::size_t at = IniLine::firstLine(content); at < content.size();) {
        const IniLine::Span span = IniLine::spanAt(content, at);
        at = span.next;
        const IniLine line(content.substr(span.begin, span.end - span.begin));
        if (line.kind() == IniLine::Kind::Section || line.kind() == IniLine::Kind::BrokenSection) {
            inBases = line.kind() == IniLine::Kind::Section && sameName(line.name(), "Bases");
            if (inBases && !firstBasesHeader)
                firstBasesHeader = span;
        } else if (line.kind() == IniLine::Kind::Entry && inBases &&
                   sameName(line.name(), "Courante")) {
            // Keep the line up to its '=' as written; only the value changes.
            std::string result(content.substr(0, span.begin + line.valueOffset()));
            result += std::to_string(number);
            result += content.substr(span.end);
            return result;
        }
    }

    std::string result;
    if (firstBasesHeader) {
        const IniLine::Span& header = *firstBasesHeader;
        result = content.substr(0, header.next);
        if (header.next == header.end) // the header is the last line and has no break
            result += eol;
        result += entry + eol;
        result += content.substr(header.next);
        return result;
    }
    result = content;
    if (content.size() > IniLine::firstLine(content) && result.back() != '\n')
        result += eol;
    result += "[Bases]" + eol + entry + eol;
    return result;
}

QString ChoiceStore::store(const QString& path, int number) {
    const QString shown = QDir::toNativeSeparators(path);
    const SettingsFileContent before = SettingsFileContent::read(path);
    if (const QString failure = readFailure(before.status(), shown); !failure.isEmpty())
        return failure;
    // A file its owner made read-only stays as it is, though the folder may allow replacing it.
    // Opening it for writing, without truncating, asks the system itself.
    QFile current(path);
    if (!current.open(QIODevice::ReadWrite))
        return QString("le fichier de paramètres « %1 » est protégé en écriture").arg(shown);
    current.close();

    switch (FileReplacement::replace(path, withCurrent(before.bytes(), number))) {
    case FileReplacement::Outcome::Replaced:
        return {};
    case FileReplacement::Outcome::FolderProtected:
        return QString("le dossier « %1 » est protégé en écriture")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    case FileReplacement::Outcome::WriteFailed:
        break;
    }
    return QString("l'écriture du fichier de paramètres « %1 » a échoué (disque plein ?)")
        .arg(shown);
}
