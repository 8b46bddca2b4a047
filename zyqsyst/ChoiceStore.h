#pragma once

#include <QString>
#include <string>
#include <string_view>

// Stores the database in use in a settings file, changing nothing else in it.
class ChoiceStore {
public:
    // content with the first "Courante" key of a [Bases] section set to number; when there is
    // none, the key is added right after the first [Bases] line, or a [Bases] section at the end.
    // Every other byte stays as it was; added lines end as the file's lines do. Sections and keys
    // are found as TIniFile finds them.
    static std::string withCurrent(std::string_view content, int number);

    // Rewrites the file at path with withCurrent, through a new file beside it that replaces the
    // old one only once it is complete (FileReplacement). Only a file the settings reader reads
    // is rewritten. Returns an empty text on success, else a French message
    // saying why; the file is then as it was.
    static QString store(const QString& path, int number);
};
