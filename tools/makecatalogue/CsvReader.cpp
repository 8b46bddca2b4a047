/*
 * Walks the text once, byte by byte, building up one field and one record that the endRecord
 * lambda hands over to the result. A quoted field is consumed whole by an inner loop, then the
 * code below that loop deals with the separator that follows it. The line counter serves both the
 * records' start lines and the error messages.
 */
#include "CsvReader.h"

#include "CatalogueError.h"

namespace {

[[noreturn]] void fail(const std::string& sourceName, int line, const std::string& what) {
    throw CatalogueError(sourceName + ", ligne " + std::to_string(line) + " : " + what);
}

} // namespace

std::vector<CsvRecord> CsvReader::parse(std::string_view text, const std::string& sourceName) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    int line = 1;
    std::size_t i = 0;
    const std::size_t size = text.size();

    auto endRecord = [&] {
        record.fields.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is cleared before the next field.
        field.clear();
        // A line with nothing on it is spacing, not a record of one empty field.
        if (record.fields.size() > 1 || !record.fields.front().empty())
            records.push_back(std::move(record));
        record = CsvRecord{};
    };

    // The extra turn at i == size closes a last record that has no line end: a,b still yields two
    // fields, and a, yields a and an empty field.
    while (i <= size) {
        if (record.fields.empty() && field.empty())
            record.line = line;
        if (i == size) {
            if (!record.fields.empty() || !field.empty())
                endRecord();
            break;
        }
        if (text[i] == '"') {
            if (!field.empty())
                fail(sourceName, line, "guillemet au milieu d'un champ sans guillemets");
            // An unclosed quote runs to the end of the text, so the error names the line where it
            // opened.
            const int openedOn = line;
            ++i;
            for (;;) {
                if (i == size)
                    fail(sourceName, openedOn, "guillemet ouvrant sans guillemet fermant");
                const char c = text[i++];
                if (c == '"') {
                    // Looks one byte ahead: "a""b" becomes a"b, while a quote not followed by
                    // another ends the field.
                    if (i < size && text[i] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (c == '\n')
                    ++line;
                field += c;
            }
            // After the closing quote only a separator or the end of the line may follow.
            if (i < size && text[i] != ',' && text[i] != '\n' &&
                !(text[i] == '\r' && i + 1 < size && text[i + 1] == '\n'))
                fail(sourceName, line, "caractère inattendu après un guillemet fermant");
            if (i == size) {
                endRecord();
                break;
            }
        }
        const char c = text[i];
        if (c == ',') {
            record.fields.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (c == '\n' || (c == '\r' && i + 1 < size && text[i + 1] == '\n')) {
            endRecord();
            i += c == '\r' ? 2 : 1;
            ++line;
        } else if (c == '"') {
            fail(sourceName, line, "guillemet au milieu d'un champ sans guillemets");
        } else {
            field += c;
            ++i;
        }
    }
    return records;
}
