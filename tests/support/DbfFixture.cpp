/*
 * Builds dBase files from rows of UTF-8 text. The named writers only supply a column layout and
 * pass it on to writeDbf, which creates the table, adds the fields, writes cell by cell and closes
 * it. The values in a row must follow the order of the fields, as they are matched by position
 * alone.
 */
#include "DbfFixture.h"

#include "platform/core/ShortString.h"

#include <shapefil.h>
#include <stdexcept>
#include <string>

void writeDbf(const QString& path, const std::vector<DbfField>& fields,
              const std::vector<DbfRow>& rows) {
    DBFHandle dbf = DBFCreateEx(path.toLocal8Bit().constData(), "LDID/87");
    if (!dbf)
        throw std::runtime_error("cannot create " + path.toStdString());
    for (const DbfField& field : fields)
        DBFAddNativeFieldType(dbf, field.name.c_str(), field.type, field.width, field.decimals);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int record = static_cast<int>(row);
        for (std::size_t column = 0; column < fields.size(); ++column) {
            const int index = static_cast<int>(column);
            // at() throws std::out_of_range for a row with fewer values than fields; surplus
            // values are ignored.
            const std::string& value = rows[row].at(column);
            const char type = fields[column].type;
            // Tested first because std::stod throws on an empty text.
            if (value.empty())
                DBFWriteNULLAttribute(dbf, record, index);
            else if (type == 'N' || type == 'F')
                DBFWriteDoubleAttribute(dbf, record, index, std::stod(value));
            else
                DBFWriteStringAttribute(dbf, record, index,
                                        std::string(ShortString::fromUtf8(value).bytes()).c_str());
        }
    }
    // shapelib holds the last record in memory until the table is closed, so the file is complete
    // only after this call.
    DBFClose(dbf);
}

void writeDocuments(const QString& path, const std::vector<DbfRow>& rows) {
    writeDbf(path,
             {{"NUMERO", 'C', 10},
              {"DOCUMENT", 'C', 5},
              {"SUJET", 'C', 50},
              {"CODEMICRO", 'C', 6},
              {"NIVEAUMIC", 'C', 10}},
             rows);
}

void writeDescriptors(const QString& path, const std::vector<DbfRow>& rows) {
    writeDbf(path, {{"MOT", 'C', 50}, {"CODEMICRO", 'C', 6}, {"NIVEAU", 'C', 10}}, rows);
}

void writeAssociations(const QString& path, const std::vector<DbfRow>& rows) {
    writeDbf(path, {{"MOT", 'C', 50}, {"MOTASSOCIE", 'C', 50}}, rows);
}

// NUMERO is numeric here but text in the document table, where leading zeros survive.
std::vector<DbfField> bookFields() {
    return {{"GENRE", 'C', 10},   {"NUMERO", 'N', 8},   {"TITRE", 'C', 100},  {"AUTEUR", 'C', 30},
            {"MOTCLE1", 'C', 15}, {"MOTCLE2", 'C', 15}, {"MOTCLE3", 'C', 15}, {"MOTCLE4", 'C', 15}};
}

void writeBooks(const QString& path, const std::vector<DbfRow>& rows) {
    writeDbf(path, bookFields(), rows);
}
