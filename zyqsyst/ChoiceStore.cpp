#include "zyqsyst/ChoiceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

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

struct Line {
    std::size_t begin; // first byte
    std::size_t end;   // one past the last byte before the line break
    std::size_t next;  // first byte of the next line
};

} // namespace

std::string ChoiceStore::withCurrent(std::string_view content, int number) {
    const std::string eol = content.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string entry = "Courante=" + std::to_string(number);

    bool inBases = false;
    std::optional<Line> firstBasesHeader;
    for (std::size_t at = 0; at < content.size();) {
        const std::size_t lf = content.find('\n', at);
        Line line{at, lf == std::string_view::npos ? content.size() : lf,
                  lf == std::string_view::npos ? content.size() : lf + 1};
        // A "\r" before the "\n" is part of the line break, kept as it is.
        if (line.end > line.begin && content[line.end - 1] == '\r')
            --line.end;
        at = line.next;

        const std::string_view text = trimmed(content.substr(line.begin, line.end - line.begin));
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[') {
            const std::size_t close = text.find(']');
            if (close == std::string_view::npos) {
                inBases = false;
                continue;
            }
            inBases = sameName(trimmed(text.substr(1, close - 1)), "Bases");
            if (inBases && !firstBasesHeader)
                firstBasesHeader = line;
            continue;
        }
        const std::size_t equals = text.find('=');
        if (!inBases || equals == std::string_view::npos ||
            !sameName(trimmed(text.substr(0, equals)), "Courante"))
            continue;
        // Keep the line up to its '=' as written; only the value changes.
        const std::size_t valueStart =
            content.substr(line.begin, line.end - line.begin).find('=') + line.begin + 1;
        std::string result(content.substr(0, valueStart));
        result += std::to_string(number);
        result += content.substr(line.end);
        return result;
    }

    std::string result;
    if (firstBasesHeader) {
        const Line& header = *firstBasesHeader;
        result = content.substr(0, header.next);
        if (header.next == header.end) // the header is the last line and has no break
            result += eol;
        result += entry + eol;
        result += content.substr(header.next);
        return result;
    }
    result = content;
    if (!result.empty() && result.back() != '\n')
        result += eol;
    result += "[Bases]" + eol + entry + eol;
    return result;
}

QString ChoiceStore::store(const QString& path, int number) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile current(path);
    if (!current.open(QIODevice::ReadOnly))
        return QString("le fichier de paramètres « %1 » ne peut plus être lu").arg(shown);
    const QByteArray before = current.readAll();
    current.close();
    // A file its owner made read-only stays as it is, though the folder may allow replacing it.
    // Opening it for writing, without truncating, asks the system itself.
    if (!current.open(QIODevice::ReadWrite))
        return QString("le fichier de paramètres « %1 » est protégé en écriture").arg(shown);
    current.close();

    const std::string after =
        withCurrent(std::string_view(before.constData(), std::size_t(before.size())), number);
    QSaveFile replacement(path);
    if (!replacement.open(QIODevice::WriteOnly))
        return QString("le dossier « %1 » est protégé en écriture")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    const qint64 size = qint64(after.size());
    if (replacement.write(after.data(), size) != size || !replacement.commit())
        return QString("l'écriture du fichier de paramètres « %1 » a échoué (disque plein ?)")
            .arg(shown);
    return {};
}
