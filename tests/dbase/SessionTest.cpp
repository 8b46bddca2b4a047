// The session: how statements find their tables, what they may do, what they give, and the
// French message of each failure.
#include "DbfFixture.h"
#include "dbase/SqliteErrors.h"
#include "platform/core/Exceptions.h"

#include <QDir>
#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

// Stores the descriptors under an upper-case file name while the statements write 'descript.dbf',
// so on a file system that tells cases apart those statements also depend on the search for the
// real name.
class SessionTest : public DbfFixture {
protected:
    void SetUp() override {
        DbfFixture::SetUp();
        writeDocuments({"L'EAU DOUCE", "LES VOLCANS", "CHÂTEAU D'EAU"});
        writeDescriptors("DESCRIPT.DBF");
    }
};

TEST_F(SessionTest, TablesAreFoundWhateverTheCaseOfTheirNames) {
    // The folders have capitals too, so that the part of a path before the file name is also
    // matched without regard to case.
    ASSERT_TRUE(QDir().mkpath("Sous/Dossier"));
    writeTable("Sous/Dossier/Livres.DBF", {{"TITRE", 'C', 20}}, {{"UN LIVRE"}});
    const Lines threeDescriptors = {"3"};
    // Single quotes, double quotes, brackets and no quotes at all must name the same file, and the
    // extension may be left out. Two of the forms put the quote right against a keyword, with no
    // space to mark where the name begins or ends.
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
    // A bare name can be a table file, as descript is, so a name defined by WITH has to be kept
    // apart from file names.
    EXPECT_EQ(rows("with mots as (select MOT from 'descript.dbf') select count(*) from mots"),
              Lines{"3"});
    EXPECT_EQ(rows("select MOT from 'descript.dbf' where CODEMICRO in (select CODEMICRO from "
                   "'document.dbf') and MOT is not distinct from 'EAU'"),
              Lines{"EAU"});
    // A colon inside a literal is an ordinary character.
    EXPECT_EQ(rows("select count(*) from 'descript.dbf' where MOT like '%:%'"), Lines{"0"});
}

TEST_F(SessionTest, ResultsKeepNamesTypesAndValues) {
    // The pattern in small letters matches capitals, so D1 becomes row 0 and D3 row 1; the checks
    // below give the row first, then the column.
    const auto result = m_session.execute(
        "select NUMERO, SUJET, length(SUJET) as taille, null as rien, 2.5 * 2 as calcul "
        "from 'document.dbf' where sujet like '%eau%'");
    ASSERT_EQ(result->columnCount(), 5);
    EXPECT_EQ(result->column(0).name, "NUMERO");
    EXPECT_EQ(result->column(0).declaredType, "CHAR(10)");
    EXPECT_EQ(result->column(1).declaredType, "CHAR(50)");
    EXPECT_EQ(result->column(2).declaredType, "");
    // Names are looked up without regard to case, by alias when there is one, and an unknown name
    // gives -1 rather than a failure.
    EXPECT_EQ(result->columnIndex("sujet"), 1);
    EXPECT_EQ(result->columnIndex("TAILLE"), 2);
    EXPECT_EQ(result->columnIndex("absent"), -1);
    ASSERT_EQ(result->rowCount(), 2u);
    EXPECT_EQ(result->text(1, 1), "CHÂTEAU D'EAU");
    // The length counts characters: the Â takes two bytes in UTF-8, so a count of bytes would give
    // 14.
    EXPECT_EQ(result->number(1, 2), 13);
    // A NULL reads as empty text and as 0, so only isNull() tells it from a real empty string or
    // zero.
    EXPECT_TRUE(result->isNull(0, 3));
    EXPECT_EQ(result->text(0, 3), "");
    EXPECT_EQ(result->number(0, 3), 0);
    EXPECT_EQ(result->text(0, 4), "5.0");
    EXPECT_EQ(result->number(0, 1), 0);
}

TEST_F(SessionTest, ParametersAreBoundAsText) {
    // Values go to the question marks from left to right; the % in a bound value still works as a
    // LIKE wildcard.
    EXPECT_EQ(rows("select MOT from 'descript.dbf' where CODEMICRO = ? and NIVEAU like ?",
                   {"SCI", "01%"}),
              (Lines{"EAU", "VOLCAN"}));
    // The quote and the dashes in the value come back as they went in, because a bound value is
    // not read as SQL.
    EXPECT_EQ(rows("select ? || MOT from 'descript.dbf' where MOT = ?", {"'; drop --", "EAU"}),
              Lines{"'; drop --EAU"});
}

TEST_F(SessionTest, EachFailureGivesOneFrenchMessage) {
    // Builds a statement of exactly 255 characters that stops inside its literal: 47 are in the
    // first part, 205 E's follow and EAU ends it. The unclosed literal is then 210 characters
    // long, and the message shows its first 60, '% and 58 E's, before the ellipsis.
    std::string cut = "select * from'document.dbf' where sujet like '%";
    cut += std::string(255 - cut.size() - 3, 'E') + "EAU";
    struct Case {
        std::string statement;
        std::string message;
    };
    // The literal with a zero byte is given with a length of 15, which takes in its terminating
    // zero as well; without the length the string would stop at "select 1" and succeed.
    // sqlite_master gives two messages: alone it counts as a missing table, with main. before it
    // the table is refused by name. A plain WITH is accepted, but a recursive one is refused, and
    // the one here would never end.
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
        {"select MOT from 'descript.dbf' where MOT = ?", "La requête attend 1 paramètre, elle en "
                                                         "reçoit 0"},
        {"with recursive n(i) as (select 1 union all select i + 1 from n) select * from n",
         "Instruction refusée : le catalogue se lit seulement"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.statement), c.message) << c.statement;
    // A failure leaves the session usable.
    EXPECT_EQ(rows("select count(*) from 'document.dbf'"), Lines{"3"});
}

// What SQLite says of a statement it cannot run, in French, naming the token and agreeing in
// number.
TEST_F(SessionTest, EveryMessageOfTheEngineIsFrench) {
    // A folder whose name would do for a table: both 'dossier.dbf' and the bare dossier must find
    // it and say what it is, instead of calling the table missing.
    ASSERT_TRUE(QDir().mkdir("dossier.dbf"));
    // Makes 501 SELECTs, one more than SQLite takes by default; the 2001 result columns built next
    // are also one past its default limit.
    std::string compound = "select 1";
    for (int i = 0; i < 500; ++i)
        compound += " union select 1";
    std::string columns = "select 1";
    for (int i = 0; i < 2000; ++i)
        columns += ", 1";
    // The brackets balance, so the statement is well formed and only its depth of 20000 can make
    // it fail.
    const std::string nested = "select " + std::string(20000, '(') + "1" + std::string(20000, ')');
    struct Case {
        std::string statement;
        std::string message;
    };
    // The ordinal is the place of the term in the clause, not the number written there: "order by
    // 1, 5" over two columns complains of the 2nd term and gives the range 1 to 2. abs() of
    // -9223372036854775808 overflows because the largest 64-bit integer is 9223372036854775807.
    const std::vector<Case> cases = {
        {"select NUMERO from 'document.dbf' union select MOT, NIVEAU from 'descript.dbf'",
         "Les SELECT de part et d'autre de UNION n'ont pas le même nombre de colonnes"},
        {"select NUMERO from 'document.dbf' except select MOT, NIVEAU from 'descript.dbf'",
         "Les SELECT de part et d'autre de EXCEPT n'ont pas le même nombre de colonnes"},
        {"select * from 'dossier.dbf'", "Table illisible : 'dossier.dbf' (c'est un dossier)"},
        {"select * from dossier", "Table illisible : 'dossier' (c'est un dossier)"},
        {"select NUMERO from 'document.dbf' where count(*) > 1",
         "La fonction d'agrégat « count » ne peut pas servir ici"},
        {"select count(*) from 'document.dbf' group by count(*)",
         "Une fonction d'agrégat ne peut pas figurer dans GROUP BY"},
        {"select substr() from 'document.dbf'",
         "Nombre d'arguments incorrect pour la fonction « substr »"},
        {"select count(distinct NUMERO, SUJET) from 'document.dbf'",
         "Nombre d'arguments incorrect pour la fonction « count »"},
        {"select NUMERO from 'document.dbf' order by 3",
         "Le 1er terme de ORDER BY est hors limites : il doit être entre 1 et 1"},
        {"select NUMERO, SUJET from 'document.dbf' order by 1, 5",
         "Le 2e terme de ORDER BY est hors limites : il doit être entre 1 et 2"},
        {"select NUMERO from 'document.dbf' group by 2",
         "Le 1er terme de GROUP BY est hors limites : il doit être entre 1 et 1"},
        {"select NUMERO from 'document.dbf' union select MOT from 'descript.dbf' order by SUJET",
         "Le 1er terme de ORDER BY ne correspond à aucune colonne du résultat"},
        {"select (select NUMERO, SUJET from 'document.dbf')",
         "La sous-requête donne 2 colonnes au lieu de 1"},
        {"select 1 where (1, 2) = 1", "Liste de valeurs entre parenthèses mal employée"},
        {"select 1 limit 1 union select 2", "La clause LIMIT doit venir après UNION, non avant"},
        {"values (1), (1, 2)", "Toutes les lignes de VALUES doivent avoir autant de valeurs"},
        {"with x(a, b) as (select 1) select * from x",
         "La table « x » donne 1 valeur pour 2 colonnes"},
        {"with x as (select 1), x as (select 2) select * from x",
         "Table définie deux fois dans WITH : « x »"},
        {"select *", "Aucune table n'est indiquée pour « * »"},
        {"select 1 limit 'x'", "Type de valeur incorrect dans la requête"},
        {"select abs(-9223372036854775808)", "Nombre entier trop grand dans la requête"},
        {"select 0x1ffffffffffffffffff",
         "Nombre hexadécimal trop grand : « 0x1ffffffffffffffffff »"},
        {"select count(*) over w from 'document.dbf'", "Fenêtre inconnue : « w »"},
        {"select lower('a') over ()", "La fonction « lower » ne peut pas servir de fenêtre"},
        {"select abs(1) filter (where 1 = 1)",
         "FILTER ne s'emploie pas avec « abs », qui n'est pas une fonction d'agrégat"},
        {"select 1 where 'a' = 'b' collate inconnu", "Classement inconnu : « inconnu »"},
        {"select NUMERO from 'document.dbf' indexed by zz", "Index inconnu : « zz »"},
        {"select 1 from 'document.dbf' natural join 'descript.dbf' on 1 = 1",
         "Une jointure NATURAL ne peut avoir ni ON ni USING"},
        {"select 1 from 'document.dbf' join 'descript.dbf' using (MOT)",
         "Jointure impossible sur le champ « MOT » : il n'est pas dans les deux tables"},
        {"select raise(ignore)", "RAISE() ne s'emploie que dans un déclencheur"},
        {compound, "Trop de SELECT réunis dans la requête"},
        {columns, "Trop de colonnes dans le résultat"},
        {nested, "Requête trop imbriquée pour être analysée"},
    };
    // The label is cut to 80 characters because the generated statements run to thousands, over
    // 40000 for the nested one.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.statement), c.message) << c.statement.substr(0, 80);
}

// Messages no statement of a locked session gives on demand, and those the engine has no words
// for: never English.
TEST(SqliteErrors, AreTranslatedAndNeverShownInEnglish) {
    // The engine's messages use the names on the left, and the translation must give the file name
    // on the right. One key is the beginning of the other: replacing zyq_dbf_1 inside zyq_dbf_12
    // would give un.dbf2 instead of douze.dbf.
    const std::map<std::string, std::string> tables = {{"zyq_dbf_1", "un.dbf"},
                                                       {"zyq_dbf_12", "douze.dbf"}};
    // The last two rows are messages with no translation of their own: the token after near is
    // kept when there is one, and none of the English wording gets through. SQLite's advice about
    // single quotes after an unknown column is dropped too.
    const struct {
        const char* english;
        const char* french;
    } cases[] = {
        {"interrupted", "Requête interrompue"},
        {"string or blob too big", "Valeur trop longue dans la requête"},
        {"out of memory", "Mémoire insuffisante pour la requête"},
        {"no such table: zyq_dbf_12", "Table introuvable : 'douze.dbf'"},
        {"too many columns on zyq_dbf_1", "Trop de colonnes dans « un.dbf »"},
        {"sub-select returns 1 columns - expected 2",
         "La sous-requête donne 1 colonne au lieu de 2"},
        {"variable number must be between ?1 and ?32766",
         "Le numéro d'un paramètre doit être entre ?1 et ?32766"},
        {"no such column: \"x\" - should this be a string literal in single-quotes?",
         "Champ introuvable : \"x\""},
        {"a message still to come near \"jeton\"",
         "Erreur dans la requête près de « jeton » : le moteur SQL la refuse"},
        {"a message still to come", "Erreur dans la requête : le moteur SQL la refuse"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbase::translateSqliteError(c.english, tables, ""), c.french) << c.english;
    // A name as long as a statement may be is matched as quickly as a short one.
    const std::string longName(1 << 20, 'x');
    // The name of 1048576 characters comes back whole, with none of the cutting a long token gets
    // in a syntax error. A matcher that recursed for each character could run out of stack here.
    EXPECT_EQ(dbase::translateSqliteError("no such column: " + longName, {}, ""),
              "Champ introuvable : " + longName);
}

TEST_F(SessionTest, TheCatalogueIsNeverWritten) {
    // Both the bytes and the modification time are kept, since rewriting a file with the same
    // content would show only in the time.
    struct stat documentBefore, descriptBefore;
    ASSERT_EQ(::stat("document.dbf", &documentBefore), 0);
    ASSERT_EQ(::stat("DESCRIPT.DBF", &descriptBefore), 0);
    const std::string document = readBytes("document.dbf");
    const std::string descript = readBytes("DESCRIPT.DBF");
    rows("select * from 'document.dbf' where sujet like '%EAU%'");
    rows("select * from 'descript.dbf' where CODEMICRO like 'SCI%'");
    // The message is dropped: what counts is that neither a write alone nor one placed after a
    // valid SELECT touches a file.
    errorOf("delete from 'document.dbf'");
    errorOf("select 1; delete from 'descript.dbf'");
    {
        // The second session lives in its own block so that it is destroyed before the files are
        // examined, and whatever its closing does is covered.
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
    // Only the two tables may be left in the folder, so a journal, index or temporary file there
    // fails the test; QDir::Files does not list hidden files.
    EXPECT_EQ(QDir().entryList(QDir::Files).size(), 2);
}

} // namespace
