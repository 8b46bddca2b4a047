/*
 * Writes settings files, opens them with TIniFile and compares what ReadString returns for a
 * section, a key and a default. The content has to be on disk before a TIniFile reads it. Two
 * outcomes are kept apart: a setting that cannot be found gives the default, while one that is
 * found gives its own text, even an empty one.
 */
#include "platform/core/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

class TIniFileTest : public testing::Test {
protected:
    // Returns the path in the form TIniFile takes. The local QFile is closed by its destructor,
    // which flushes the content, so the file can be read as soon as this returns. A file already
    // there under that name is replaced.
    ShortString write(const QByteArray& content, const QString& name = "ZYQ2.INI") {
        const QString path = m_dir.path() + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return ShortString::fromQString(path);
    }

    QTemporaryDir m_dir;
};

TEST_F(TIniFileTest, MatchesSectionsAndKeysWhateverTheirCase) {
    // The last line also has blanks around the equals sign and after the value, none of which may
    // end up in the result.
    const TIniFile ini(write("[general]\nCOULEUR1=255\nCouleur3 = 0 \n"));
    EXPECT_EQ(ini.ReadString("General", "couleur1", "15007485"), ShortString("255"));
    EXPECT_EQ(ini.ReadString("GENERAL", "couleur3", "15007485"), ShortString("0"));
}

TEST_F(TIniFileTest, GivesTheDefaultForWhatIsMissing) {
    const TIniFile ini(write("[General]\ncouleur1=1\n[Autre]\ncouleur3=2\n"));
    EXPECT_EQ(ini.ReadString("General", "couleur3", "15007485"), ShortString("15007485"));
    EXPECT_EQ(ini.ReadString("Absente", "couleur1", "d"), ShortString("d"));
    const TIniFile missing(ShortString::fromQString(m_dir.path() + "/absent.ini"));
    EXPECT_EQ(missing.ReadString("General", "couleur1", "15007485"), ShortString("15007485"));
}

TEST_F(TIniFileTest, GivesAnEmptyValueRatherThanTheDefault) {
    const TIniFile ini(write("[General]\ncouleur1=\n"));
    EXPECT_EQ(ini.ReadString("General", "couleur1", "15007485"), ShortString());
}

TEST_F(TIniFileTest, CutsValuesAt255Characters) {
    const QByteArray value(300, 'v');
    // Besides the cut from 300 to 255 characters, the key after the long line must still be found:
    // the 45 characters left over may not be taken for a line of their own.
    const TIniFile ini(write("[General]\nlong=" + value + "\nnext=1\n"));
    EXPECT_EQ(ini.ReadString("General", "long", "").length(), 255u);
    EXPECT_EQ(ini.ReadString("General", "next", ""), ShortString("1"));
}

TEST_F(TIniFileTest, ReadsUtf8AndWindows1252Values) {
    // The encoding is settled value by value, as both occur in one file. C3 A8 is valid UTF-8 for
    // è, while E8 followed by g is not and is read as Windows-1252. The byte order mark in front
    // must not hide the section header.
    const TIniFile ini(write("\xEF\xBB\xBF[General]\nutf8=Coll\xC3\xA8ge\nansi=Coll\xE8ge\n"));
    EXPECT_EQ(ini.ReadString("General", "utf8", ""), ShortString("Collège"));
    EXPECT_EQ(ini.ReadString("General", "ansi", ""), ShortString("Collège"));
}

TEST_F(TIniFileTest, LooksUpABareNameInTheSettingsFolder) {
    ASSERT_TRUE(QDir().mkpath(TIniFile::settingsFolder()));
    QFile file(TIniFile::settingsFolder() + "/ZYQ2.INI");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\ncouleur4=42\n");
    // Flushes the buffered text; without it the TIniFile below could find an empty file.
    file.close();
    EXPECT_EQ(TIniFile("ZYQ2.INI").ReadString("General", "couleur4", ""), ShortString("42"));
    // The temporary folder does not clean up the settings folder, so the test removes its file
    // itself. EXPECT_EQ, unlike ASSERT_EQ, lets this line run after a mismatch.
    file.remove();
}

TEST_F(TIniFileTest, ReadsLinesAsTheWindowSystemDoes) {
    // A key before the first section header belongs to no section, a semicolon after a value is
    // part of it, and the first of two equal keys wins: 12 rather than 99.
    const TIniFile ini(
        write("orphan=1\r\n; [General]\r\n[General]\r\ncouleur1=12 ; not a comment\r\n"
              "couleur1=99\r\n  indented = 7\r\nnoequals\r\n"));
    EXPECT_EQ(ini.ReadString("General", "orphan", "-"), ShortString("-"));
    EXPECT_EQ(ini.ReadString("General", "couleur1", "-"), ShortString("12 ; not a comment"));
    EXPECT_EQ(ini.ReadString("General", "indented", "-"), ShortString("7"));
}

TEST_F(TIniFileTest, DropsOnePairOfEnclosingQuotes) {
    // A pair is dropped when the value, once trimmed, begins and ends with the same kind of quote
    // and has at least two characters. Blanks inside the quotes survive. One layer goes at most,
    // so ""a"" keeps its inner pair, and a lone quote stays.
    const std::pair<QByteArray, const char*> cases[] = {
        {"\"Coll\xC3\xA8ge Les Tilleuls\"", "Collège Les Tilleuls"},
        {"'456'", "456"},
        {"  \"456\"  ", "456"},
        {"\" padded \"", " padded "},
        {"\"\"", ""},
        {"''", ""},
        {"\"456'", "\"456'"},
        {"'456\"", "'456\""},
        {"\"", "\""},
        {"'", "'"},
        {"\"456", "\"456"},
        {"456\"", "456\""},
        {"\"a\"b\"", "a\"b"},
        {"'\"a\"'", "\"a\""},
        {"\"\"a\"\"", "\"a\""},
        {"a \"b\" c", "a \"b\" c"},
    };
    for (const auto& [written, read] : cases) {
        SCOPED_TRACE(written.toStdString());
        const TIniFile ini(write("[General]\nvaleur=" + written + "\n"));
        EXPECT_EQ(ini.ReadString("General", "valeur", "-"), ShortString(read));
    }
}

TEST_F(TIniFileTest, KeepsTheBytesAfterANulInAValue) {
    // The NUL is added as a separate character because a literal turned into a QByteArray would
    // stop there. The value read must be all 5 bytes: 12, NUL, 34.
    const TIniFile ini(write(QByteArray("[General]\ncouleur1=12") + '\0' + "34\ncouleur3=5\n"));
    EXPECT_EQ(ini.ReadString("General", "couleur1", "-"), ShortString::fromBytes({"12\0"
                                                                                  "34",
                                                                                  5}));
    EXPECT_EQ(ini.ReadString("General", "couleur3", "-"), ShortString("5"));
}

// Files that are not settings at all count as absent: the defaults come at once.
TEST_F(TIniFileTest, TakesAPipeADeviceOrAnOversizedFileAsAbsent) {
    const QString pipe = m_dir.filePath("pipe.ini");
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a TIniFile that tried
    // to read either would hang instead of failing an expectation.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = m_dir.filePath("zero.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    QByteArray oversized = "[General]\ncouleur1=1\n";
    // Pads with blanks to 4194305 bytes, one more than 4 MiB. The setting at the top is well
    // formed, so the size alone makes the default come back; one byte less, below, is still read.
    oversized.append(QByteArray(4 * 1024 * 1024 + 1 - oversized.size(), ' '));
    const ShortString large = write(oversized, "large.ini");
    QByteArray largest = oversized;
    largest.chop(1);
    const ShortString bound = write(largest, "bound.ini");

    for (const ShortString& path :
         {ShortString::fromQString(pipe), ShortString::fromQString(device), large}) {
        SCOPED_TRACE(path.toUtf8());
        EXPECT_EQ(TIniFile(path).ReadString("General", "couleur1", "d"), ShortString("d"));
    }
    EXPECT_EQ(TIniFile(bound).ReadString("General", "couleur1", "d"), ShortString("1"));
}
