// The cells of a result as SQLite itself would print them, whatever their type.
#include "DbfFixture.h"

namespace {

class RowReaderTest : public DbfFixture {};

TEST_F(RowReaderTest, CellsReadAsSqlitePrintsThem) {
    // The second column is SQLite's own text of the first.
    const auto result = m_session.execute(
        "select x, x || '' from (select 0 as x union all select -1 union all select 42 "
        "union all select 9223372036854775807 union all select -9223372036854775808 "
        "union all select 1.5 union all select -0.25 union all select 1e300 union all "
        "select 'texte' union all select '' union all select 'élève' union all select x'41')");
    ASSERT_EQ(result->rowCount(), 12u);
    for (std::size_t row = 0; row < result->rowCount(); ++row)
        EXPECT_EQ(result->text(row, 0), result->text(row, 1)) << row;
    const auto nulls = m_session.execute("select null, ''");
    EXPECT_TRUE(nulls->isNull(0, 0));
    EXPECT_FALSE(nulls->isNull(0, 1));
}

// Values of every length up to two words and a half, plain or with one accented letter at each
// place, in a field wider than all of them: each comes back as it was written.
TEST_F(RowReaderTest, AccentedLettersAnywhereInACellComeBackAsWritten) {
    std::vector<std::string> values;
    for (std::size_t length = 1; length <= 20; ++length) {
        values.push_back(std::string(length, 'a'));
        for (std::size_t at = 0; at < length; ++at)
            values.push_back(std::string(at, 'b') + "é" + std::string(length - at - 1, 'c'));
    }
    std::vector<Row> records;
    for (const std::string& value : values)
        records.push_back({encode(value, 1252)});
    writeTable("mots.dbf", {{"MOT", 'C', 24}}, records);
    EXPECT_EQ(rows("select MOT from 'mots.dbf'"), values);
}

} // namespace
