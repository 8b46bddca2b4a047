/*
 * Reads the settings file once, in the constructor, and answers from the members afterwards. A
 * choice goes to the file through ChoiceStore; when that fails it is kept in a map shared by all
 * Settings objects of the process, which the constructor consults after the file. Paths are built
 * here as well, both for reading and for callers that append the file name themselves.
 */
#include "zyqsyst/Settings.h"

#include "platform/core/Exceptions.h"
#include "platform/core/IntegerConversion.h"
#include "platform/core/TIniFile.h"
#include "zyqsyst/ChoiceStore.h"

#include <QDir>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace {

// Choices that could not be stored, by settings file: they hold until the program ends.
std::map<QString, int>& sessionChoices() {
    // Keyed by the path as given, so two spellings of one file's path have separate entries.
    static std::map<QString, int> choices;
    return choices;
}

// A present but empty value says nothing either: it takes the default too.
ShortString readText(const TIniFile& ini, const ShortString& section, const ShortString& key,
                     const ShortString& fallback) {
    const ShortString value = ini.ReadString(section, key, "");
    return value.isEmpty() ? fallback : value;
}

// A whole number in [low, high], or nothing.
std::optional<int> readNumber(const TIniFile& ini, const ShortString& section,
                              const ShortString& key, int low, int high) {
    // A missing key reads as an empty text, which StrToInt rejects like any other non-number; both
    // end as nullopt, as does a number out of range.
    try {
        const int value = StrToInt(ini.ReadString(section, key, ""));
        if (value >= low && value <= high)
            return value;
    } catch (const EConvertError&) {
    }
    return std::nullopt;
}

// A section counts as present when it has at least one of these keys, even with an empty value; a
// bare header does not count.
bool hasSection(const TIniFile& ini, const ShortString& section) {
    for (const char* key : {"Nom", "Documents", "Livres"})
        if (ini.ValueExists(section, key))
            return true;
    return false;
}

// A caller adds FileName to the folder's text and keeps 255 characters: the text must be the
// folder itself, in the code page, with room for the name.
bool carriesFolder(const ShortString& text, const QString& folder) {
    // Converting back and comparing detects both a path cut short and characters the code page
    // lacks. FileName takes 8 characters, so the folder may have at most 247.
    return text.toQString() == folder &&
           text.length() + std::strlen(Settings::FileName) <= ShortString::MaxLength;
}

} // namespace

QString Settings::folder() {
    const QString configured = qEnvironmentVariable("ZYQ_DIR");
    QString path = QDir::cleanPath(configured.isEmpty() ? QDir::currentPath()
                                                        : QDir(configured).absolutePath());
    // cleanPath removes a trailing slash except from the root "/", which must not get a second
    // one.
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

ShortString Settings::folderText() {
    const QString absolute = folder();
    const ShortString whole = ShortString::fromQString(absolute);
    if (carriesFolder(whole, absolute))
        return whole;
    const QString relative = QDir::current().relativeFilePath(absolute);
    // From /home/a, the folder /home/b/ becomes "../b/"; the current folder itself becomes "./",
    // so that a name can always be appended.
    const QString fromCurrent = relative.isEmpty() || relative == "." ? "./" : relative + '/';
    const ShortString shorter = ShortString::fromQString(fromCurrent);
    return carriesFolder(shorter, fromCurrent) ? shorter : whole;
}

QString Settings::resolve(const ShortString& fileName) {
    const QString name = fileName.toQString();
    return name.contains('/') ? name : folder() + name;
}

Settings::Settings(const QString& path) : m_path(path) {
    const TIniFile ini = TIniFile::fromPath(path);
    m_establishment = ini.ReadString("Etablissement", "Nom", "");
    m_fontName = readText(ini, "Impression", "Police", "Courier New");
    // A size outside 1 to 127 is replaced by the default, not brought to the nearest limit.
    m_fontSize = static_cast<std::int16_t>(
        readNumber(ini, "Impression", "Taille", 1, 127).value_or(DefaultFontSize));

    // The numbering must have no gap: with Base1, Base2 and Base4, only the first two are read.
    for (int number = 1;; ++number) {
        const ShortString section = ShortString::fromUtf8("Base" + std::to_string(number));
        if (!hasSection(ini, section))
            break;
        const ShortString defaultName =
            number == 1 ? ShortString("Catalogue")
                        : ShortString::fromUtf8("Catalogue " + std::to_string(number));
        m_bases.push_back({readText(ini, section, "Nom", defaultName),
                           readText(ini, section, "Documents", "document.dbf"),
                           readText(ini, section, "Livres", "livres.dbf")});
    }
    // currentBase() indexes the list without a check, so it must hold at least one base.
    if (m_bases.empty())
        m_bases.push_back({"Catalogue", "document.dbf", "livres.dbf"});

    const int count = static_cast<int>(m_bases.size());
    // The file counts from 1 and m_current from 0: with three bases, "3" gives index 2, while "4"
    // is out of range and gives index 0.
    m_current = readNumber(ini, "Bases", "Courante", 1, count).value_or(1) - 1;
    const auto held = sessionChoices().find(m_path);
    // A held index may be beyond the end if the file has since lost bases; the file's own choice
    // then stands.
    if (held != sessionChoices().end() && held->second < count)
        m_current = held->second;
}

QString Settings::choose(int index) {
    // An index out of range or already current changes nothing, writes nothing and returns the
    // empty text of success.
    if (index < 0 || index >= static_cast<int>(m_bases.size()) || index == m_current)
        return {};
    m_current = index;
    const QString failure = ChoiceStore::store(m_path, index + 1);
    // Once the file holds the choice, an older held one must go, or it would override the file in
    // the next Settings.
    if (failure.isEmpty())
        sessionChoices().erase(m_path);
    else
        sessionChoices()[m_path] = index;
    return failure;
}
