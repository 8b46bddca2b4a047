/*
 * Keeps the four table layouts as function-local statics, each built on its first call and
 * returned by reference from then on. The order of a field list is the order of the columns in the
 * file, so moving an entry changes the record layout.
 */
#include "TableSchema.h"

const TableSpec& TableSchema::documents() {
    // The widths add up to 81 (10 + 5 + 50 + 6 + 10); a dBase record adds one byte in front for
    // its deletion mark.
    static const TableSpec layout{"document.dbf",
                                  "document.csv",
                                  {{"NUMERO", 'C', 10, 0},
                                   {"DOCUMENT", 'C', 5, 0},
                                   {"SUJET", 'C', 50, 0},
                                   {"CODEMICRO", 'C', 6, 0},
                                   {"NIVEAUMIC", 'C', 10, 0}}};
    return layout;
}

const TableSpec& TableSchema::descriptors() {
    static const TableSpec layout{
        "descript.dbf",
        "descript.csv",
        {{"MOT", 'C', 50, 0}, {"CODEMICRO", 'C', 6, 0}, {"NIVEAU", 'C', 10, 0}}};
    return layout;
}

const TableSpec& TableSchema::associatedTerms() {
    static const TableSpec layout{
        "TERMASSO.dbf", "termasso.csv", {{"MOT", 'C', 50, 0}, {"MOTASSOCIE", 'C', 50, 0}}};
    return layout;
}

const TableSpec& TableSchema::books() {
    // NUMERO is numeric here, eight digits without decimals, so 99999999 is the largest value that
    // fits; document.dbf holds its NUMERO as text.
    static const TableSpec layout{"livres.dbf",
                                  "livres.csv",
                                  {{"GENRE", 'C', 10, 0},
                                   {"NUMERO", 'N', 8, 0},
                                   {"TITRE", 'C', 100, 0},
                                   {"AUTEUR", 'C', 30, 0},
                                   {"MOTCLE1", 'C', 15, 0},
                                   {"MOTCLE2", 'C', 15, 0},
                                   {"MOTCLE3", 'C', 15, 0},
                                   {"MOTCLE4", 'C', 15, 0}}};
    return layout;
}

const std::vector<TableSpec>& TableSchema::all() {
    // The vector holds copies, so compare tables by fileName, not by address.
    static const std::vector<TableSpec> tables{documents(), descriptors(), associatedTerms(),
                                               books()};
    return tables;
}
