/*
 * Gives each dBase test a folder of its own as current directory, so that tables are written and
 * queried by bare file name. Tables are built with shapelib, then patched as raw bytes where a
 * test needs content the library does not write. Statements run through the session, and their
 * rows or their error come back as text to compare. Field values reach writeTable as bytes already
 * in the table's code page, which encode makes from UTF-8.
 */
#include "DbfFixture.h"

#include "dbase/CodePage.h"
#include "dbase/LikePattern.h"
#include "platform/core/Exceptions.h"
#include "tests/support/DbfFixture.h"

#include <QDir>
#include <cstdio>
#include <fstream>
#include <shapefil.h>
#include <sstream>

void DbfFixture::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    // The current directory belongs to the whole process, so it is kept here for TearDown to put
    // back.
    m_previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
}

void DbfFixture::TearDown() {
    QDir::setCurrent(m_previousFolder);
}

void DbfFixture::writeTable(const std::string& name, const std::vector<Field>& fields,
                            const std::vector<Row>& rows, int languageDriver) {
    // shapelib takes the language driver as text: 57h becomes LDID/87.
    const std::string codePage = std::string("LDID/") + std::to_string(languageDriver);
    DBFHandle table = DBFCreateEx(name.c_str(), codePage.c_str());
    ASSERT_NE(table, nullptr) << name;
    for (const Field& field : fields)
        ASSERT_GE(DBFAddNativeFieldType(table, field.name.c_str(), field.type, field.width,
                                        field.decimals),
                  0)
            << field.name;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const auto& value = rows[r][f];
            // A value is written as it stands, with no conversion to the field's type, so a test
            // can store a malformed number or date. Each row must have a value or nullopt for
            // every field.
            if (value)
                DBFWriteAttributeDirectly(table, int(r), int(f), const_cast<char*>(value->c_str()));
            else
                DBFWriteNULLAttribute(table, int(r), int(f));
        }
    }
    DBFClose(table);
    // shapelib always ends the name in ".dbf"; the test may want another case.
    const std::string written = name.substr(0, name.rfind('.')) + ".dbf";
    if (written != name) {
        ASSERT_EQ(std::rename(written.c_str(), name.c_str()), 0) << name;
    }
}

// The documents are numbered D1, D2 and so on in the order given, and only their subject varies.
// The leading :: is needed to reach the free function, which this method's own name hides.
void DbfFixture::writeDocuments(const std::vector<std::string>& subjectsUtf8) {
    std::vector<DbfRow> rows;
    for (const std::string& subject : subjectsUtf8)
        rows.push_back({std::string("D").append(std::to_string(rows.size() + 1)), "LIV", subject,
                        "SCI", "0101"});
    ::writeDocuments(QStringLiteral("document.dbf"), rows);
}

void DbfFixture::writeDescriptors(const std::string& name) {
    writeTable(name, {{"MOT", 'C', 50}, {"CODEMICRO", 'C', 6}, {"NIVEAU", 'C', 10}},
               {{"EAU", "SCI", "01"}, {"VOLCAN", "SCI", "0102"}, {"ROMAN", "LIT", "01"}});
}

std::string DbfFixture::readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void DbfFixture::writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string DbfFixture::encode(const std::string& utf8, int codePage) {
    // The code page must be one that find knows, as the result is used without a test. A character
    // that the page lacks is written as a question mark.
    const dbase::CodePage* page = dbase::CodePage::find(codePage);
    std::string out;
    const char* at = utf8.data();
    const char* end = at + utf8.size();
    while (at < end) {
        // This moves the position past the character it returns, which is what brings the loop to
        // its end.
        const char32_t character = dbase::nextUtf8(at, end);
        int found = '?';
        for (int byte = 0; byte < 256; ++byte)
            if (page->decode(std::uint8_t(byte)) == character) {
                found = byte;
                break;
            }
        out += char(found);
    }
    return out;
}

std::vector<std::string> DbfFixture::rows(const std::string& statement,
                                          const std::vector<std::string>& parameters) {
    std::vector<std::string> lines;
    const auto result = m_session.execute(statement, parameters);
    for (std::size_t r = 0; r < result->rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < result->columnCount(); ++c) {
            if (c > 0)
                line += '\t';
            // A null gets a mark of its own, since as empty text it would look like a blank field.
            line += result->isNull(r, c) ? std::string("<NULL>") : std::string(result->text(r, c));
        }
        lines.push_back(line);
    }
    return lines;
}

// Empty text means that the statement succeeded. Exceptions of other types are not caught here and
// fail the test.
std::string DbfFixture::errorOf(const std::string& statement) {
    try {
        m_session.execute(statement);
    } catch (const EDatabaseError& error) {
        return error.message();
    }
    return "";
}
