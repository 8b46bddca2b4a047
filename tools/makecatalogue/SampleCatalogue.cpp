/*
 * Turns CSV sources into staged tables in two passes. readSource() parses a file, compares its
 * header with the layout and converts every value; build() runs it over all the layouts first, and
 * only then creates the CatalogueWriter. Rows travel as strings already in the tables' code page,
 * so the second pass just hands pointers to DbfTableWriter. An exception on the way skips
 * commit(), and the destructors close the open table and clear the staging folder.
 */
#include "SampleCatalogue.h"

#include "BackgroundTile.h"
#include "CatalogueError.h"
#include "CatalogueWriter.h"
#include "CsvReader.h"
#include "DbfTableWriter.h"
#include "TextConversion.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readWholeFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        throw CatalogueError("fichier introuvable : " + file.string());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Inserting an empty file's buffer sets the fail bit on text, not on in, so an empty source
    // comes back as empty text and readSource() reports it.
    if (!in)
        throw CatalogueError("lecture impossible : " + file.string());
    return text.str();
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

// Digits only: a sign, a space or a decimal point makes it false. So does empty text, which is why
// checkedValue() lets an empty value through before asking.
bool isWholeNumber(const std::string& text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The column's value, or a CatalogueError saying why the text does not fit the column.
std::string checkedValue(const std::string& utf8, const FieldSpec& field) {
    // Widths are compared after conversion, when each character takes one byte: ÉTÉ counts 3, not
    // the 5 bytes of its UTF-8 form.
    std::string value = utf8ToWindows1252(utf8);
    if (field.type == 'N') {
        if (!value.empty() && !isWholeNumber(value))
            throw CatalogueError("« " + utf8 + " » n'est pas un nombre entier");
        if (static_cast<int>(value.size()) > field.width)
            throw CatalogueError("« " + utf8 + " » a plus de " + std::to_string(field.width) +
                                 " chiffres");
    } else if (static_cast<int>(value.size()) > field.width) {
        throw CatalogueError("« " + utf8 + " » fait " + std::to_string(value.size()) +
                             " caractères, " + std::to_string(field.width) + " au plus");
    }
    return value;
}

} // namespace

std::vector<std::vector<std::string>> SampleCatalogue::readSource(const fs::path& file,
                                                                  const TableSpec& layout) {
    const std::string name = file.filename().string();
    const std::vector<CsvRecord> records = CsvReader::parse(readWholeFile(file), name);

    std::vector<std::string> expected;
    for (const FieldSpec& field : layout.fields)
        expected.push_back(field.name);
    if (records.empty())
        throw CatalogueError(name + " : fichier vide, la ligne d'en-tête « " + joined(expected) +
                             " » manque");
    // Names, count and order must match exactly, because values are later matched to columns by
    // position alone.
    if (records.front().fields != expected)
        throw CatalogueError(name + ", ligne " + std::to_string(records.front().line) +
                             " : en-tête « " + joined(records.front().fields) + " » au lieu de « " +
                             joined(expected) + " »");

    std::vector<std::vector<std::string>> rows;
    rows.reserve(records.size() - 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const std::string where = name + ", ligne " + std::to_string(record.line);
        if (record.fields.size() != layout.fields.size())
            throw CatalogueError(where + " : " + std::to_string(record.fields.size()) +
                                 " champs au lieu de " + std::to_string(layout.fields.size()));
        std::vector<std::string> row;
        row.reserve(layout.fields.size());
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            // checkedValue() knows neither the file nor the line, so its message is caught and
            // thrown again with these and the column in front.
            try {
                row.push_back(checkedValue(record.fields[i], layout.fields[i]));
            } catch (const CatalogueError& error) {
                throw CatalogueError(where + ", champ " + layout.fields[i].name + " : " +
                                     error.what());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void SampleCatalogue::build(const fs::path& sourceDir, const fs::path& outputDir) {
    // Every source is read and checked before the output folder is touched.
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (const TableSpec& layout : TableSchema::all())
        tables.push_back(readSource(sourceDir / layout.sourceName, layout));

    CatalogueWriter output(outputDir);
    // The tables were filled in the order of TableSchema::all(), so index t matches each one to
    // its layout.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TableSpec& layout = TableSchema::all()[t];
        // Declared after output, so on an exception the file is closed before the staging folder
        // is removed.
        DbfTableWriter table(output.staged(layout.fileName), layout);
        std::vector<const char*> values(layout.fields.size());
        for (const std::vector<std::string>& row : tables[t]) {
            for (std::size_t i = 0; i < row.size(); ++i)
                values[i] = row[i].c_str();
            table.append(values.data());
        }
        table.close();
    }
    BackgroundTile::write(output.staged("Fond.bmp"));
    output.commit();
}
