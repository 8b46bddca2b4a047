// The session: how statements find their tables, what they may do, what they give, and the
// French message of each failure.
#include "DbfFixture.h"
#include "platform/core/Exceptions.h"

#include <QDir>
#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

class SessionTest : public DbfFixture {
protected:
    void SetUp() override {
        DbfFixture::SetUp();
        writeDocuments({"L'EAU DOUCE", "LES VOLCANS", "CHÂTEAU D'EAU"});
        writeTable("DESCRIPT.DBF", {{"MOT", 'C', 50}, {"CODEMICRO", 'C', 6}, {"NIVEAU", 'C', 10}},
                   {{"EAU", "SCI", "01"}, {"VOLCAN", "SCI", "0102"}, {"ROMAN", "LIT", "01"}});
    }
};

TEST_F(SessionTest, TablesAreFoundWhateverTheCaseOfTheirNames) {
    ASSERT_TRUE(QDir().mkpath("Sous/Dossier"));
    writeTable("Sous/Dossier/Livres.DBF", {{"TITRE", 'C', 20}}, {{"UN LIVRE"}});
    const Lines threeDescriptors = {"3"};
    for (const std::string name :
         {"'descript.dbf'", "'descript.dbf'where 1 = 1", "(select * from'descript.dbf')",
          "'DESCRIPT.DBF'", "\"Descript.Dbf\"", "'descript'", "descript", "DESCRIPT",
          "[descript.dbf]"})
        EXPECT_EQ(rows("select count(*) from " + name), threeDescriptors) << name;
    for (const std::string name :
         {"'sous/dossier/livres.dbf'", "'SOUS/DOSSIER/LIVRES'", "'./Sous/Dossier/livres.dbf'"})
        EXPECT_EQ(rows("select TITRE from " + name), Lines{"UN LIVRE"}) << name;
    const std::string absolute = QDir::currentPath().toStdString() + "/sous/dossier/livres.dbf";
    EXPECT_EQ(rows("select TITRE from '" + absolute + "'"), Lines{"UN LIVRE"});
}

TEST_F(SessionTest, StatementsJoinAliasAndQualifyTables) {
    EXPECT_EQ(rows("select d.NUMERO, m.MOT from 'document.dbf' d join 'descript.dbf' as m "
                   "on m.CODEMICRO = d.CODEMICRO where m.mot like 'V%' order by 1"),
              (Lines{"D1\tVOLCAN", "D2\tVOLCAN", "D3\tVOLCAN"}));
    EXPECT_EQ(rows("select \"descript.dbf\".MOT from \"descript.dbf\" where NIVEAU = '0102'"),
              Lines{"VOLCAN"});
    EXPECT_EQ(rows("select count(*) from 'document.dbf', 'descript.dbf'"), Lines{"9"});
    EXPECT_EQ(rows("select count(*) from (select MOT from 'descript.dbf') as m, 'document.dbf'"),
              Lines{"9"});
    EXPECT_EQ(rows("with mots as (select MOT from 'descript.dbf') select count(*) from mots"),
              Lines{"3"});
    EXPECT_EQ(rows("select MOT from 'descript.dbf' where CODEMICRO in (select CODEMICRO from "
                   "'document.dbf') and MOT is not distinct from 'EAU'"),
              Lines{"EAU"});
    // A colon inside a literal is an ordinary character.
    EXPECT_EQ(rows("select count(*) from 'descript.dbf' where MOT like '%:%'"), Lines{"0"});
}

TEST_F(SessionTest, ResultsKeepNamesTypesAndValues) {
    const auto result = m_session.execute(
        "select NUMERO, SUJET, length(SUJET) as taille, null as rien, 2.5 * 2 as calcul "
        "from 'document.dbf' where sujet like '%eau%'");
    ASSERT_EQ(result->columnCount(), 5);
    EXPECT_EQ(result->column(0).name, "NUMERO");
    EXPECT_EQ(result->column(0).declaredType, "CHAR(10)");
    EXPECT_EQ(result->column(1).declaredType, "CHAR(50)");
    EXPECT_EQ(result->column(2).declaredType, "");
    EXPECT_EQ(result->columnIndex("sujet"), 1);
    EXPECT_EQ(result->columnIndex("TAILLE"), 2);
    EXPECT_EQ(result->columnIndex("absent"), -1);
    ASSERT_EQ(result->rowCount(), 2u);
    EXPECT_EQ(result->text(1, 1), "CHÂTEAU D'EAU");
    EXPECT_EQ(result->number(1, 2), 13);
    EXPECT_TRUE(result->isNull(0, 3));
    EXPECT_EQ(result->text(0, 3), "");
    EXPECT_EQ(result->number(0, 3), 0);
    EXPECT_EQ(result->text(0, 4), "5.0");
    EXPECT_EQ(result->number(0, 1), 0);
}

TEST_F(SessionTest, ParametersAreBoundAsText) {
    EXPECT_EQ(rows("select MOT from 'descript.dbf' where CODEMICRO = ? and NIVEAU like ?",
                   {"SCI", "01%"}),
              (Lines{"EAU", "VOLCAN"}));
    EXPECT_EQ(rows("select ? || MOT from 'descript.dbf' where MOT = ?", {"'; drop --", "EAU"}),
              Lines{"'; drop --EAU"});
}

TEST_F(SessionTest, EachFailureGivesOneFrenchMessage) {
    std::string cut = "select * from'document.dbf' where sujet like '%";
    cut += std::string(255 - cut.size() - 3, 'E') + "EAU";
    struct Case {
        std::string statement;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"select * from 'document2.dbf'", "Table introuvable : 'document2.dbf'"},
        {"select * from 'absent/descript.dbf'", "Table introuvable : 'absent/descript.dbf'"},
        {"select * from 'document.dbf' d join \"nulle.dbf\" n on 1 = 1",
         "Table introuvable : 'nulle.dbf'"},
        {"select * from'document.dbf' where sujet like '%EAU",
         "Erreur de syntaxe dans la requête près de « '%EAU »"},
        {cut, "Erreur de syntaxe dans la requête près de « '%" + std::string(58, 'E') + "… »"},
        {"select * from 'document.dbf' where where", "Erreur de syntaxe dans la requête près de "
                                                     "« where »"},
        {"select * from 'document.dbf' where", "Erreur de syntaxe dans la requête : elle est "
                                               "incomplète"},
        {"select # from 'document.dbf'", "Erreur de syntaxe dans la requête près de « # »"},
        {"select TITRE from 'document.dbf'", "Champ introuvable : TITRE"},
        {"select nofunction(1)", "Fonction inconnue : « nofunction »"},
        {"select MOT from 'descript.dbf', 'descript.dbf' as b", "Nom de champ ambigu : MOT"},
        {"", "Requête vide"},
        {std::string("select 1\0 drop", 15), "Caractère nul dans la requête"},
        {"  -- rien\n", "Requête vide"},
        {"delete from 'document.dbf'", "Instruction refusée : « delete » (le catalogue se lit "
                                       "seulement, par des requêtes SELECT)"},
        {"update 'document.dbf' set SUJET = ''", "Instruction refusée : « update » (le "
                                                 "catalogue se lit seulement, par des requêtes "
                                                 "SELECT)"},
        {"pragma table_info('x')", "Instruction refusée : « pragma » (le catalogue se lit "
                                   "seulement, par des requêtes SELECT)"},
        {"attach 'x.db' as x", "Instruction refusée : « attach » (le catalogue se lit "
                               "seulement, par des requêtes SELECT)"},
        {"select 1; drop table x", "Une seule instruction par requête : « drop table x » est "
                                   "refusé"},
        {"select 1; select 2", "Une seule instruction par requête : « select 2 » est refusé"},
        {"select randomblob(1000000000)", "Fonction refusée : « randomblob »"},
        {"select load_extension('/tmp/x.so')", "Fonction refusée : « load_extension »"},
        {"select * from sqlite_master", "Table introuvable : 'sqlite_master'"},
        {"select * from main.sqlite_master", "Table refusée : « sqlite_master »"},
        {"select * from pragma_table_info('x')",
         "Instruction refusée : le catalogue se lit seulement"},
        {"select MOT from 'descript.dbf' where MOT = ?", "La requête attend 1 paramètre(s), 0 "
                                                         "donné(s)"},
        {"with recursive n(i) as (select 1 union all select i + 1 from n) select * from n",
         "Instruction refusée : le catalogue se lit seulement"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.statement), c.message) << c.statement;
    // A failure leaves the session usable.
    EXPECT_EQ(rows("select count(*) from 'document.dbf'"), Lines{"3"});
}

TEST_F(SessionTest, TheCatalogueIsNeverWritten) {
    struct stat documentBefore, descriptBefore;
    ASSERT_EQ(::stat("document.dbf", &documentBefore), 0);
    ASSERT_EQ(::stat("DESCRIPT.DBF", &descriptBefore), 0);
    const std::string document = readBytes("document.dbf");
    const std::string descript = readBytes("DESCRIPT.DBF");
    rows("select * from 'document.dbf' where sujet like '%EAU%'");
    rows("select * from 'descript.dbf' where CODEMICRO like 'SCI%'");
    errorOf("delete from 'document.dbf'");
    errorOf("select 1; delete from 'descript.dbf'");
    {
        dbase::Session other;
        other.execute("select count(*) from 'document.dbf'");
    }
    struct stat documentAfter, descriptAfter;
    ASSERT_EQ(::stat("document.dbf", &documentAfter), 0);
    ASSERT_EQ(::stat("DESCRIPT.DBF", &descriptAfter), 0);
    EXPECT_EQ(readBytes("document.dbf"), document);
    EXPECT_EQ(readBytes("DESCRIPT.DBF"), descript);
    EXPECT_EQ(documentAfter.st_mtim.tv_sec, documentBefore.st_mtim.tv_sec);
    EXPECT_EQ(documentAfter.st_mtim.tv_nsec, documentBefore.st_mtim.tv_nsec);
    EXPECT_EQ(descriptAfter.st_mtim.tv_nsec, descriptBefore.st_mtim.tv_nsec);
    EXPECT_EQ(QDir().entryList(QDir::Files).size(), 2);
}

} // namespace
