#pragma once

#include "ShortString.h"

#include <QString>
#include <map>
#include <string_view>

// Read-only access to an INI settings file, as the window system's profile functions give it:
// section and key names match whatever their case, a missing file, section or key gives the
// default, a key present with an empty value gives the empty text, and a value loses one pair of
// enclosing quotes. A bare file name is looked up in the user's settings folder
// ($XDG_CONFIG_HOME/zyq, or ~/.config/zyq). A file that is not a regular file, or is larger than
// settings ever are, counts as missing.
class TIniFile {
public:
    explicit TIniFile(const ShortString& fileName);
    // The same on a file name of any length and in any characters.
    static TIniFile fromPath(const QString& fileName);

    ShortString ReadString(const ShortString& section, const ShortString& key,
                           const ShortString& defaultValue) const;
    bool ValueExists(const ShortString& section, const ShortString& key) const;
    const QString& FileName() const { return m_path; }

    // Where a bare file name is looked for.
    static QString settingsFolder();

private:
    TIniFile() = default;
    void load(const QString& fileName);
    void parse(std::string_view content);

    QString m_path;
    std::map<QString, ShortString> m_values; // "section\nkey", case-folded
};
