/*
 * Reads a .dbf table back independently of the program that wrote it. readDbf takes the
 * language-driver byte straight from the header, then lets shapelib give the columns and values;
 * expectedFields holds the columns to compare them with. Problems are recorded as test failures
 * and the function returns what it has, so callers go on with empty results.
 */
#include "DbfReadBack.h"

#include "platform/core/ShortString.h"

#include <QFile>
#include <gtest/gtest.h>
#include <ostream>
#include <shapefil.h>

namespace {

// A null pointer or a text of blanks alone gives an empty string. For "  EAU  " the first letter
// is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are kept.
std::string trimmed(const char* text) {
    std::string value = text == nullptr ? std::string() : std::string(text);
    const auto first = value.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

} // namespace

// Upper and lower case count as different. The -1 must be checked, or the name known to exist,
// before it is used as an index.
int DbfContents::column(const std::string& name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return static_cast<int>(i);
    return -1;
}

DbfContents readDbf(const QString& path) {
    DbfContents contents;
    QFile file(path);
    // A .dbf header begins with 32 bytes; the size is checked first so that byte 29 can be read
    // below.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32) {
        ADD_FAILURE() << "illisible : " << path.toStdString();
        return contents;
    }
    contents.languageDriver = static_cast<unsigned char>(file.read(32).at(29));

    DBFHandle handle = DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (handle == nullptr) {
        ADD_FAILURE() << "shapelib ne l'ouvre pas : " << path.toStdString();
        return contents;
    }
    for (int i = 0; i < DBFGetFieldCount(handle); ++i) {
        // One character more than the longest name, for the closing zero.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DbfField field;
        DBFGetFieldInfo(handle, i, name, &field.width, &field.decimals);
        field.name = name;
        field.type = DBFGetNativeFieldType(handle, i);
        contents.fields.push_back(field);
    }
    for (int r = 0; r < DBFGetRecordCount(handle); ++r) {
        std::vector<std::string> record;
        // The null check comes first, so that a number left blank gives an empty string. trimmed()
        // copies the text at once, because shapelib may reuse its buffer at the next read.
        for (int i = 0; i < DBFGetFieldCount(handle); ++i)
            record.push_back(DBFIsAttributeNULL(handle, r, i)
                                 ? std::string()
                                 : trimmed(DBFReadStringAttribute(handle, r, i)));
        contents.records.push_back(std::move(record));
    }
    DBFClose(handle);
    return contents;
}

// The file name must match in case too: TERMASSO.dbf is in capitals, the others are not. Another
// name fails the test and gives no columns.
std::vector<DbfField> expectedFields(const std::string& fileName) {
    if (fileName == "document.dbf")
        return {{"NUMERO", 'C', 10, 0},
                {"DOCUMENT", 'C', 5, 0},
                {"SUJET", 'C', 50, 0},
                {"CODEMICRO", 'C', 6, 0},
                {"NIVEAUMIC", 'C', 10, 0}};
    if (fileName == "descript.dbf")
        return {{"MOT", 'C', 50, 0}, {"CODEMICRO", 'C', 6, 0}, {"NIVEAU", 'C', 10, 0}};
    if (fileName == "TERMASSO.dbf")
        return {{"MOT", 'C', 50, 0}, {"MOTASSOCIE", 'C', 50, 0}};
    if (fileName == "livres.dbf")
        return {{"GENRE", 'C', 10, 0},   {"NUMERO", 'N', 8, 0},   {"TITRE", 'C', 100, 0},
                {"AUTEUR", 'C', 30, 0},  {"MOTCLE1", 'C', 15, 0}, {"MOTCLE2", 'C', 15, 0},
                {"MOTCLE3", 'C', 15, 0}, {"MOTCLE4", 'C', 15, 0}};
    ADD_FAILURE() << "table inconnue : " << fileName;
    return {};
}

std::string fromWindows1252Bytes(const std::string& bytes) {
    return ShortString::fromBytes(bytes).toUtf8();
}

// GoogleTest uses this to show columns that differ, for example NUMERO N(8,0).
std::ostream& operator<<(std::ostream& out, const DbfField& field) {
    return out << field.name << ' ' << field.type << '(' << field.width << ',' << field.decimals
               << ')';
}
