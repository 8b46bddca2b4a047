#pragma once

#include "platform/core/ShortString.h"

#include <QString>
#include <cstdint>
#include <vector>

// One database of the settings file: its display name and its two tables' file names.
struct Base {
    ShortString name;
    ShortString documents;
    ShortString books;
};

// The family's settings, read from a ZYQ2.INI file:
//   [Etablissement] Nom            the establishment's name (default empty)
//   [Impression]    Police, Taille the printer font (default Courier New, 10 points)
//   [Bases]         Courante       the database in use, from 1 (default 1)
//   [Base1] [Base2] ... Nom, Documents, Livres: the databases, up to the first missing section
// Missing or empty keys take their defaults, so no file at all gives one database "Catalogue"
// over document.dbf and livres.dbf.
class Settings {
public:
    static constexpr const char* FileName = "ZYQ2.INI";
    static constexpr std::int16_t DefaultFontSize = 10;

    // The settings folder: ZYQ_DIR when set, otherwise the current folder; absolute and ending
    // with '/'.
    static QString folder();
    // folder() as a text that leads to it once a caller adds FileName: the folder's whole path
    // when the code page holds it with room for the name, else its path from the current folder
    // when that one fits, else the whole path as far as it goes.
    static ShortString folderText();
    // The settings file a name leads to: a bare name lies in folder(), any other is taken as is.
    static QString resolve(const ShortString& fileName);
    // The family's own settings file.
    static QString familyFile() { return resolve(FileName); }

    // Reads the file at path; a missing or unreadable file gives the defaults.
    explicit Settings(const QString& path);

    const ShortString& establishment() const { return m_establishment; }
    const ShortString& fontName() const { return m_fontName; }
    std::int16_t fontSize() const { return m_fontSize; }
    // Never empty.
    const std::vector<Base>& bases() const { return m_bases; }
    // Index from 0 of the database in use: this session's choice if one could not be stored,
    // else the file's.
    int current() const { return m_current; }
    const Base& currentBase() const { return m_bases[static_cast<std::size_t>(m_current)]; }

    // Makes bases()[index] the database in use and stores it in the file. Returns an empty text
    // on success, else a French message saying why the file was left as it was; the choice then
    // holds for the rest of the session.
    QString choose(int index);

private:
    QString m_path;
    ShortString m_establishment;
    ShortString m_fontName;
    std::int16_t m_fontSize = DefaultFontSize;
    std::vector<Base> m_bases;
    int m_current = 0;
};
