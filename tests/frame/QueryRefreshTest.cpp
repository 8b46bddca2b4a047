/*
 * Checks the doubling of apostrophes and the replacement of a query's statement by refreshQuery.
 * The first is tested on plain strings; the second runs against a small descriptor table in a
 * temporary folder, which the fixture makes current because the statements name the file without a
 * path.
 */
#include "frame/QueryRefresh.h"

#include "platform/core/Exceptions.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "tests/support/DbfFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ShortString repeat(char c, std::size_t count) {
    return ShortString::fromBytes(std::string(count, c));
}

} // namespace

TEST(doubleapostrophe, DoublesApostrophesAndNothingElse) {
    const struct {
        const char* value;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"EAU", "EAU"},
        {"L'EAU", "L''EAU"},
        {"''", "''''"},
        {"AUJOURD'HUI L'ÉCOLE", "AUJOURD''HUI L''ÉCOLE"},
        {"50% _x\" :a", "50% _x\" :a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doubleapostrophe(c.value), ShortString(c.escaped)) << c.value;
}

TEST(doubleapostrophe, CutsTheDoubledTextAt255) {
    // 254 letters and an apostrophe fill 255 characters. Doubling makes 256, and the cut takes the
    // second apostrophe off again, so the text comes back unchanged.
    const ShortString lastIsApostrophe = repeat('a', 254) + "'";
    EXPECT_EQ(doubleapostrophe(lastIsApostrophe), lastIsApostrophe);
    // 200 apostrophes double to 400; the cut at 255 falls inside a pair.
    const ShortString escaped = doubleapostrophe(repeat('\'', 200));
    EXPECT_EQ(escaped, repeat('\'', 255));
}

class RefreshQueryTest : public testing::Test {
protected:
    void SetUp() override {
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        writeDescriptors("descript.dbf", {{"EAU", "SCI", "0101"}, {"AIR", "SCI", "0102"}});
        m_field = new TStringField(&m_query);
        m_field->setFieldName("MOT");
        m_field->setSize(50);
        m_field->setDataSet(&m_query);
        m_query.setName("Qdescript");
    }
    // Runs before m_dir is destroyed, so the process does not stay in a folder that is being
    // removed.
    void TearDown() override { QDir::setCurrent(m_previous); }

    QTemporaryDir m_dir;
    QString m_previous;
    TQuery m_query{nullptr};
    TStringField* m_field = nullptr;
};

TEST_F(RefreshQueryTest, ReplacesTheStatementAndOpens) {
    // Two old lines, so that a count of 1 afterwards proves they were replaced and not added to.
    m_query.SQL().Add("select * from 'ailleurs.dbf'");
    m_query.SQL().Add("where 1");
    refreshQuery(m_query, "select * from 'descript.dbf' where MOT like 'A%'");
    EXPECT_TRUE(m_query.Active());
    EXPECT_EQ(m_query.SQL().Count(), 1);
    EXPECT_EQ(m_query.RecordCount(), 1);
    EXPECT_EQ(m_field->Text(), ShortString("AIR"));
}

TEST_F(RefreshQueryTest, AStatementThatCannotRunLeavesTheQueryClosedWithIt) {
    refreshQuery(m_query, "select * from 'descript.dbf'");
    // The literal lacks its closing quote, so the statement cannot run. The query was open on two
    // rows before, and none of their values may remain in the field.
    const ShortString cut = "select * from 'descript.dbf' where MOT like '%EAU";
    EXPECT_THROW(refreshQuery(m_query, cut), EDatabaseError);
    EXPECT_FALSE(m_query.Active());
    EXPECT_EQ(m_query.SQL().Text(), cut.toUtf8());
    EXPECT_TRUE(m_field->Text().isEmpty());
}
