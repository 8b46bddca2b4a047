#pragma once

#include <QString>
#include <string>
#include <vector>

// Writes real dBase tables for the tests, through shapelib.

struct DbfField {
    std::string name;
    char type; // 'C' character, 'N' numeric, 'L' logical, 'D' date
    int width;
    int decimals = 0;
};

// One row, a UTF-8 text per field (a number as its decimal text); an empty text is a blank
// (NULL) value.
using DbfRow = std::vector<std::string>;

// Writes the table at `path` in Windows-1252 with that code page's language-driver byte.
void writeDbf(const QString& path, const std::vector<DbfField>& fields,
              const std::vector<DbfRow>& rows);

// The book table's columns: GENRE NUMERO TITRE AUTEUR MOTCLE1..4.
std::vector<DbfField> bookFields();

// The catalogue's own tables, with their exact columns.
void writeDocuments(const QString& path,
                    const std::vector<DbfRow>& rows); // NUMERO DOCUMENT SUJET CODEMICRO NIVEAUMIC
void writeDescriptors(const QString& path, const std::vector<DbfRow>& rows); // MOT CODEMICRO NIVEAU
void writeAssociations(const QString& path, const std::vector<DbfRow>& rows); // MOT MOTASSOCIE
void writeBooks(const QString& path,
                const std::vector<DbfRow>& rows); // GENRE NUMERO TITRE AUTEUR MOTCLE1..4
