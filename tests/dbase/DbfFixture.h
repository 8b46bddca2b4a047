#pragma once

#include "dbase/ResultSet.h"
#include "dbase/Session.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Tests that write small dBase tables with shapelib in a temporary folder, which is the current
// folder while the test runs, and read them through a Session.
class DbfFixture : public testing::Test {
protected:
    struct Field {
        std::string name;
        char type;
        int width;
        int decimals = 0;
    };
    using Row = std::vector<std::optional<std::string>>; // raw bytes; nullopt: shapelib's NULL

    void SetUp() override;
    void TearDown() override;

    // Writes `name` with `fields` and `rows` (values are the record's bytes, left-aligned and
    // blank-padded by shapelib). `languageDriver` is the header's byte 29.
    void writeTable(const std::string& name, const std::vector<Field>& fields,
                    const std::vector<Row>& rows, int languageDriver = 0x57);
    // document.dbf, the documents table of the programs, with the given subjects.
    void writeDocuments(const std::vector<std::string>& subjectsUtf8);
    // The descriptors table under `name`: EAU and VOLCAN of code SCI, ROMAN of code LIT.
    void writeDescriptors(const std::string& name);

    static std::string readBytes(const std::string& path);
    static void writeBytes(const std::string& path, const std::string& bytes);
    // `utf8` in the single-byte code page `codePage`.
    static std::string encode(const std::string& utf8, int codePage);

    // The rows of `statement` as lines of tab-separated cells, NULL as "<NULL>".
    std::vector<std::string> rows(const std::string& statement,
                                  const std::vector<std::string>& parameters = {});
    // The French message of the EDatabaseError that `statement` raises, or "" when none.
    std::string errorOf(const std::string& statement);

    QTemporaryDir m_folder;
    QString m_previousFolder;
    dbase::Session m_session;
};
