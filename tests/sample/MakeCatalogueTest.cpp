// The makecatalogue program as the build and the benchmarks run it.
#include "DbfReadBack.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// A status of -1 means that the program did not end by itself, which no test here accepts.
struct ToolRun {
    int status = -1;
    std::string errors;
};

// Runs the built program as a separate process and waits up to a minute. A crash gives -1, so it
// cannot pass for the status 1 of a refusal.
ToolRun makecatalogue(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(ZYQ_MAKECATALOGUE), arguments);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns nothing.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

// Every file under dir with its bytes, hidden ones included.
std::map<QString, QByteArray> snapshot(const QString& dir) {
    std::map<QString, QByteArray> files;
    QDir root(dir);
    // Looks at one level only: a subfolder is noted as "<dossier>" without its contents, and a
    // file that cannot be opened as "?".
    for (const QFileInfo& info :
         root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(info.filePath());
        files[info.fileName()] = info.isDir()
                                     ? QByteArray("<dossier>")
                                     : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failure here ends this function only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Small sound sources, one or two rows a table.
void writeSources(const QString& dir) {
    // The second row has a comma inside quotes and an empty last field, and the second book
    // further down has no number, so the smallest sources already hold these special cases.
    writeFile(dir + "/document.csv", "NUMERO,DOCUMENT,SUJET,CODEMICRO,NIVEAUMIC\n"
                                     "D0001,LIV,L'EAU DANS LE MONDE,ENV,010101\n"
                                     "D0002,DOS,\"TRI, RECYCLAGE\",ENV,\n");
    writeFile(dir + "/descript.csv", "MOT,CODEMICRO,NIVEAU\nEAU,ENV,010101\n");
    writeFile(dir + "/termasso.csv", "MOT,MOTASSOCIE\nEAU,EAU POTABLE\n");
    writeFile(dir + "/livres.csv", "GENRE,NUMERO,TITRE,AUTEUR,MOTCLE1,MOTCLE2,MOTCLE3,MOTCLE4\n"
                                   "ROMAN,1001,Le Cœur des dunes,ESCALLIER Noé,DÉSERT,,,\n"
                                   "DOC,,Sans numéro,,,,,\n");
}

// Spelled as the program writes them, with TERMASSO in capitals although its source is
// termasso.csv.
const char* const TableFiles[] = {"document.dbf", "descript.dbf", "TERMASSO.dbf", "livres.dbf"};

// Upper-case letters of the code page without their accents, as the engine's LIKE compares.
std::string withoutAccents(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        // A plain char may be signed, and É (0xC9) would then be negative and miss the ranges
        // below.
        const auto b = static_cast<unsigned char>(c);
        // Only A, E and U lose their accents, which is enough for the one word looked for, EAU;
        // other bytes are kept.
        out += b >= 0xC0 && b <= 0xC5   ? 'A'
               : b >= 0xC8 && b <= 0xCB ? 'E'
               : b >= 0xD9 && b <= 0xDC ? 'U'
                                        : c;
    }
    return out;
}

} // namespace

TEST(MakeCatalogueTest, WritesTheTablesAndTheBackgroundIntoANewFolder) {
    QTemporaryDir dir;
    writeSources(dir.path());
    // Neither of the two folders exists yet, so the program must create both.
    const QString output = dir.path() + "/sortie/catalogue";
    const ToolRun run = makecatalogue({dir.path(), output});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");

    std::set<QString> names;
    for (const auto& [name, bytes] : snapshot(output))
        names.insert(name);
    // The exact set also shows that no working file was left behind, as snapshot() lists hidden
    // files too.
    EXPECT_EQ(names, (std::set<QString>{"document.dbf", "descript.dbf", "TERMASSO.dbf",
                                        "livres.dbf", "Fond.bmp"}));
    const DbfContents books = readDbf(output + "/livres.dbf");
    ASSERT_EQ(books.records.size(), 2u);
    EXPECT_EQ(books.records[0][1], "1001");
    EXPECT_EQ(books.records[1][1], "") << "a blank number is stored as no value";
    // The œ of the UTF-8 source becomes the single byte 0x9C of Windows-1252. The escape ends
    // there because 'u' is not a hexadecimal digit.
    EXPECT_EQ(books.records[0][2], "Le C\x9Cur des dunes");
    EXPECT_EQ(readDbf(output + "/document.dbf").records[1][2], "TRI, RECYCLAGE");
}

TEST(MakeCatalogueTest, RefusesABadSourceAndLeavesTheOutputAsItWas) {
    struct Case {
        const char* what;
        const char* file;
        QByteArray content; // empty: the file is removed
        std::string message;
    };
    // One character more than the 50 that SUJET can hold.
    const QByteArray longSubject(51, 'X');
    // Each message is looked for as a part of what the program prints, so some stop before a path
    // or a detail. The "empty source" case holds a line end because empty content would remove the
    // file instead.
    const Case cases[] = {
        {"missing source", "termasso.csv", "", "fichier introuvable : "},
        {"wrong header", "descript.csv", "MOT,CODE,NIVEAU\nEAU,ENV,01\n",
         "descript.csv, ligne 1 : en-tête « MOT,CODE,NIVEAU » au lieu de « MOT,CODEMICRO,NIVEAU »"},
        {"missing field", "document.csv",
         "NUMERO,DOCUMENT,SUJET,CODEMICRO,NIVEAUMIC\nD1,LIV,EAU,ENV,01\nD2,LIV,FEU,ENV\n",
         "document.csv, ligne 3 : 4 champs au lieu de 5"},
        {"value too long", "document.csv",
         "NUMERO,DOCUMENT,SUJET,CODEMICRO,NIVEAUMIC\nD1,LIV," + longSubject + ",ENV,01\n",
         "document.csv, ligne 2, champ SUJET : « " + longSubject.toStdString() +
             " » fait 51 caractères, 50 au plus"},
        {"accent counts as one character", "descript.csv", "MOT,CODEMICRO,NIVEAU\nEAU,ÉÉÉÉÉÉÉ,01\n",
         "descript.csv, ligne 2, champ CODEMICRO : "},
        {"not a number", "livres.csv",
         "GENRE,NUMERO,TITRE,AUTEUR,MOTCLE1,MOTCLE2,MOTCLE3,MOTCLE4\nBD,12a,T,A,,,,\n",
         "livres.csv, ligne 2, champ NUMERO : « 12a » n'est pas un nombre entier"},
        {"number too wide", "livres.csv",
         "GENRE,NUMERO,TITRE,AUTEUR,MOTCLE1,MOTCLE2,MOTCLE3,MOTCLE4\nBD,123456789,T,A,,,,\n",
         "livres.csv, ligne 2, champ NUMERO : « 123456789 » a plus de 8 chiffres"},
        {"outside the code page", "termasso.csv", "MOT,MOTASSOCIE\nEAU,Ā\n",
         "termasso.csv, ligne 2, champ MOTASSOCIE : caractère « Ā » (U+0100) absent de la page "
         "de codes Windows-1252"},
        {"unclosed quote", "termasso.csv", "MOT,MOTASSOCIE\n\"EAU,POTABLE\n",
         "termasso.csv, ligne 2 : guillemet ouvrant sans guillemet fermant"},
        {"empty source", "descript.csv", "\n", "descript.csv : fichier vide"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that the source spoilt by one case does not reach the
        // next.
        QTemporaryDir dir;
        writeSources(dir.path());
        const QString source = dir.path() + '/' + c.file;
        if (c.content.isEmpty())
            QFile::remove(source);
        else
            writeFile(source, c.content);

        // An existing catalogue keeps its files; a missing output folder is not created.
        const QString existing = dir.path() + "/ancien";
        ASSERT_TRUE(QDir().mkpath(existing));
        writeFile(existing + "/document.dbf", "ancien contenu");
        // Taken after the old file is written and before the program runs. Comparing it afterwards
        // shows changed bytes as well as files added or removed.
        const auto before = snapshot(existing);
        const ToolRun intoExisting = makecatalogue({dir.path(), existing});
        EXPECT_EQ(intoExisting.status, 1) << c.what;
        EXPECT_NE(intoExisting.errors.find("makecatalogue : " + c.message), std::string::npos)
            << c.what << " : " << intoExisting.errors;
        EXPECT_EQ(snapshot(existing), before) << c.what;

        const ToolRun intoNew = makecatalogue({dir.path(), dir.path() + "/nouveau/catalogue"});
        EXPECT_EQ(intoNew.status, 1) << c.what;
        // Checks the parent folder and not just the last one: a refused run must not leave even an
        // empty folder on the way.
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/nouveau")) << c.what;
    }
}

TEST(MakeCatalogueTest, RefusesBadArguments) {
    QTemporaryDir dir;
    // Covers too few arguments, an unknown option and bad row counts: one with a letter after its
    // digits, a negative one, and 100000000, which is one above the most allowed.
    const std::pair<QStringList, std::string> cases[] = {
        {{}, "usage : makecatalogue"},
        {{dir.path()}, "usage : makecatalogue"},
        {{"--synthetic", "12x", dir.path()}, "nombre de lignes invalide : « 12x »"},
        {{"--synthetic", "-5", dir.path()}, "nombre de lignes invalide"},
        {{"--synthetic", "100000000", dir.path()}, "au plus 99999999 lignes"},
        {{"--inconnu", dir.path()}, "usage : makecatalogue"},
    };
    for (const auto& [arguments, message] : cases) {
        const ToolRun run = makecatalogue(arguments);
        EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
        EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
    }
    // The cases share this folder, so one look at the end shows that none of them wrote into it.
    EXPECT_TRUE(snapshot(dir.path()).empty());
}

TEST(MakeCatalogueTest, SyntheticTablesHaveTheSampleStructureAndTheRowsAsked) {
    // With 0 rows the tables must still be written with all their columns; 3000 checks that the
    // count asked for reaches each table.
    for (const int rows : {0, 3000}) {
        QTemporaryDir dir;
        const ToolRun run = makecatalogue({"--synthetic", QString::number(rows), dir.path()});
        ASSERT_EQ(run.status, 0) << run.errors;
        // Four files are the four tables read below, so this mode writes no Fond.bmp.
        EXPECT_EQ(snapshot(dir.path()).size(), 4u);
        for (const char* file : TableFiles) {
            const DbfContents table = readDbf(dir.path() + '/' + file);
            EXPECT_EQ(table.fields, expectedFields(file)) << file;
            EXPECT_EQ(table.languageDriver, 0x57) << file;
            EXPECT_EQ(table.records.size(), static_cast<std::size_t>(rows)) << file;
        }
    }
}

TEST(MakeCatalogueTest, SyntheticSubjectsVaryAndOneInTwentyIsAboutWater) {
    QTemporaryDir dir;
    ASSERT_EQ(makecatalogue({"--synthetic", "4000", dir.path()}).status, 0);
    const DbfContents documents = readDbf(dir.path() + "/document.dbf");
    ASSERT_EQ(documents.records.size(), 4000u);

    std::set<std::string> subjects, codes;
    // `shortest` starts at the width of SUJET and `longest` at 0, so that the first subject can
    // replace either. Sizes are in bytes, which are characters in this code page.
    std::size_t water = 0, shortest = 50, longest = 0;
    for (const auto& record : documents.records) {
        const std::string& subject = record[documents.column("SUJET")];
        subjects.insert(subject);
        codes.insert(record[documents.column("CODEMICRO")]);
        shortest = std::min(shortest, subject.size());
        longest = std::max(longest, subject.size());
        // Accents are removed first, so a subject with PRÉAU counts as well as one with EAU.
        if (withoutAccents(subject).find("EAU") != std::string::npos)
            ++water;
    }
    // One in twenty of 4000 is 200; with the line below, counts from 121 to 279 are accepted,
    // which leaves room for chance in the choice of subjects.
    EXPECT_GT(water, 4000u * 3 / 100);
    EXPECT_LT(water, 4000u * 7 / 100);
    // The subjects must differ and vary in length, so that a few texts repeated 4000 times would
    // not pass.
    EXPECT_GT(subjects.size(), 1000u);
    EXPECT_LE(shortest, 12u);
    EXPECT_GE(longest, 40u);
    EXPECT_EQ(codes.size(), 10u);
}

TEST(MakeCatalogueTest, SyntheticRecordsAreTheSameAtEveryRun) {
    // Two separate folders, so that the second run cannot find or reuse the tables of the first.
    QTemporaryDir first, second;
    ASSERT_EQ(makecatalogue({"--synthetic", "200", first.path()}).status, 0);
    ASSERT_EQ(makecatalogue({"--synthetic", "200", second.path()}).status, 0);
    // Compares the values read back and not the files' bytes, since a .dbf header also holds the
    // date of its last update.
    for (const char* file : TableFiles)
        EXPECT_EQ(readDbf(first.path() + '/' + file).records,
                  readDbf(second.path() + '/' + file).records)
            << file;
}
