// dbfsql as a maintainer runs it: tab-separated UTF-8 lines, or the French error and status 1.
#include "DbfFixture.h"

#include <QDir>
#include <QProcess>

namespace {

// Runs the dbfsql program as a child process and compares its exit status, standard output and
// standard error with exact texts. Tests write their tables in a folder cat under the fixture's
// temporary folder and pass that relative name, which works because the child inherits the current
// folder. A failing run may already have printed rows, so the two streams are kept apart.
class DbfsqlTest : public DbfFixture {
protected:
    struct Run {
        int status;
        QString out;
        QString err;
    };
    // A run over 30 seconds fails the expectation but does not stop the test, which still reads
    // what there is.
    Run dbfsql(const QString& directory, const QString& statement) {
        QProcess process;
        process.start(DBFSQL_PATH, {directory, statement});
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
};

TEST_F(DbfsqlTest, PrintsTabSeparatedRowsOrTheFrenchError) {
    ASSERT_TRUE(QDir().mkpath("cat"));
    writeTable("cat/livres.dbf", {{"TITRE", 'C', 20}, {"NUMERO", 'N', 5}},
               {{encode("Élève\tà part", 1252), "12"}, {"", ""}});
    // The name is given in capitals though the file is livres.dbf. The empty second record prints
    // as two empty cells.
    const Run ok = dbfsql("cat", "select * from 'LIVRES.DBF'");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "TITRE\tNUMERO\nÉlève à part\t12\n\t\n");
    EXPECT_EQ(ok.err, "");
    const Run missing = dbfsql("cat", "select * from 'document.dbf'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "Table introuvable : 'document.dbf'\n");
}

TEST_F(DbfsqlTest, BreaksInsideCellsPrintAsBlanksWhateverTheRowsLength) {
    ASSERT_TRUE(QDir().mkpath("cat"));
    // One break per cell, on both sides of the eight-byte steps, in cells and in a row of over a
    // megabyte.
    std::vector<Row> rows;
    std::string printed;
    for (int i = 0; i < 6000; ++i) {
        // The break stands at byte 1, 9 or 17, and is a tab, a line feed or a carriage return in
        // the same turn.
        const std::size_t at = std::size_t(1 + 8 * (i % 3));
        std::string cell(250, 'x');
        cell[at] = "\t\n\r"[i % 3];
        rows.push_back({cell});
        cell[at] = ' ';
        printed += cell;
    }
    writeTable("cat/long.dbf", {{"TEXTE", 'C', 250}}, rows);
    EXPECT_EQ(dbfsql("cat", "select * from 'long.dbf' limit 3").out,
              QString::fromStdString("TEXTE\n" + printed.substr(0, 250) + "\n" +
                                     printed.substr(250, 250) + "\n" + printed.substr(500, 250) +
                                     "\n"));
    // The 6000 cells of 250 bytes become one cell of 1,500,000 bytes.
    const Run joined = dbfsql("cat", "select group_concat(TEXTE, '') AS TOUT from 'long.dbf'");
    EXPECT_EQ(joined.status, 0);
    EXPECT_EQ(joined.out, QString::fromStdString("TOUT\n" + printed + "\n"));
}

TEST_F(DbfsqlTest, RowsBeforeAFailurePrintAheadOfItsMessage) {
    ASSERT_TRUE(QDir().mkpath("cat"));
    writeTable("cat/t.dbf", {{"N", 'N', 3}}, {{"1"}, {"2"}, {"3"}});
    // The subtraction gives the least 64-bit integer, whose absolute value does not fit, so the
    // query fails at N = 2. For N = 1 the CASE has no ELSE and gives NULL, printed as an empty
    // cell.
    const Run run = dbfsql(
        "cat",
        "select N, case when N > 1 then abs(-9223372036854775807 - 1) end AS A from 't.dbf'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "N\tA\n1\t\n");
    EXPECT_EQ(run.err, "Nombre entier trop grand dans la requête\n");
}

} // namespace
