// dbfsql as a maintainer runs it: tab-separated UTF-8 lines, or the French error and status 1.
#include "DbfFixture.h"

#include <QDir>
#include <QProcess>

namespace {

class DbfsqlTest : public DbfFixture {
protected:
    struct Run {
        int status;
        QString out;
        QString err;
    };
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
    const Run ok = dbfsql("cat", "select * from 'LIVRES.DBF'");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "TITRE\tNUMERO\nÉlève à part\t12\n\t\n");
    EXPECT_EQ(ok.err, "");
    const Run missing = dbfsql("cat", "select * from 'document.dbf'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "Table introuvable : 'document.dbf'\n");
}

} // namespace
