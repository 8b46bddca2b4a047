// The catalogue that the build makes from data/sample, read back as the programs will find it.
#include "DbfReadBack.h"
#include "tools/makecatalogue/CsvReader.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const QString Catalogue = QStringLiteral(ZYQ_SAMPLE_CATALOGUE);
const QString Sources = QStringLiteral(ZYQ_SAMPLE_SOURCES);

// EXPECT_TRUE does not stop the helper, so a file that cannot be opened is reported as a failure
// and then read as an empty array. Without QIODevice::Text the bytes come back unchanged, line
// ends included.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The data lines of a source, its header left out, as UTF-8 text.
std::vector<std::vector<std::string>> sourceRows(const QString& name) {
    const QByteArray text = contentsOf(Sources + '/' + name);
    std::vector<std::vector<std::string>> rows;
    for (const CsvRecord& record :
         CsvReader::parse(std::string_view(text.constData(), text.size()), name.toStdString()))
        rows.push_back(record.fields);
    if (!rows.empty())
        rows.erase(rows.begin());
    return rows;
}

// file serves as the path under Catalogue, as the key of s_tables and as the argument of
// expectedFields, so its letter case must stay the same in all of them.
struct Table {
    const char* file;
    const char* source;
};
constexpr Table Tables[] = {{"document.dbf", "document.csv"},
                            {"descript.dbf", "descript.csv"},
                            {"TERMASSO.dbf", "termasso.csv"},
                            {"livres.dbf", "livres.csv"}};

class SampleCatalogueTest : public testing::Test {
protected:
    // Reads the tables once, before the first test of the suite; the tests then share them through
    // const references and must not change them.
    static void SetUpTestSuite() {
        for (const Table& table : Tables)
            s_tables[table.file] = readDbf(Catalogue + '/' + table.file);
    }
    // at() throws for a name that is not in Tables, where operator[] would quietly add an empty
    // table.
    static const DbfContents& table(const std::string& file) { return s_tables.at(file); }

    static std::map<std::string, DbfContents> s_tables;
};
std::map<std::string, DbfContents> SampleCatalogueTest::s_tables;

// The documents whose code begins with code and whose level begins with the first depth
// characters of level: what a theme search at that depth lists.
std::set<std::string> themeSearch(const DbfContents& documents, const std::string& code,
                                  const std::string& level, std::size_t depth) {
    // A level shorter than depth is used whole: "0102" at depth 6 searches for "0102", just as at
    // depth 4. An empty level gives an empty prefix, which matches every level.
    const std::string prefix = level.substr(0, std::min(depth, level.size()));
    const int number = documents.column("NUMERO");
    const int codes = documents.column("CODEMICRO");
    const int levels = documents.column("NIVEAUMIC");
    // A set keeps the numbers sorted, as std::includes needs, and counts a repeated NUMERO once.
    std::set<std::string> found;
    for (const auto& record : documents.records)
        if (record[codes].starts_with(code) && record[levels].starts_with(prefix))
            found.insert(record[number]);
    return found;
}

} // namespace

TEST_F(SampleCatalogueTest, TablesHaveTheColumnsTheProgramsBindToAndSayWindows1252) {
    for (const Table& t : Tables) {
        EXPECT_EQ(table(t.file).fields, expectedFields(t.file)) << t.file;
        // 0x57 is 87 in decimal, the dBase language-driver number for Windows-1252.
        EXPECT_EQ(table(t.file).languageDriver, 0x57) << t.file;
    }
}

TEST_F(SampleCatalogueTest, HoldsEveryRowOfItsSourceWithItsAccentsIntact) {
    for (const Table& t : Tables) {
        const auto rows = sourceRows(t.source);
        const DbfContents& dbf = table(t.file);
        // Must be an ASSERT: the loops below index records by the source's row number and would
        // run past the end of a shorter table.
        ASSERT_EQ(dbf.records.size(), rows.size()) << t.file;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t i = 0; i < rows[r].size(); ++i)
                EXPECT_EQ(fromWindows1252Bytes(dbf.records[r][i]), rows[r][i])
                    << t.file << " record " << r + 1 << ' ' << dbf.fields[i].name;
    }
    EXPECT_GE(table("document.dbf").records.size(), 70u);
    EXPECT_GE(table("livres.dbf").records.size(), 70u);

    // The bytes themselves are the code page's, not UTF-8.
    const QByteArray documents = contentsOf(Catalogue + "/document.dbf");
    // The literal is cut after \xC7 because a hex escape takes in every hex digit that follows,
    // and the A of AISE is one.
    EXPECT_TRUE(documents.contains("R\xC9VOLUTION FRAN\xC7"
                                   "AISE"));
    EXPECT_TRUE(documents.contains("CHEFS-D'\x8C"
                                   "UVRE"));
    // C3 89 is É in UTF-8; the code page writes it as the single byte C9.
    EXPECT_FALSE(documents.contains("\xC3\x89"));
}

TEST_F(SampleCatalogueTest, EveryDocumentCodeHasDescriptors) {
    const DbfContents& documents = table("document.dbf");
    const DbfContents& descriptors = table("descript.dbf");
    std::set<std::string> described;
    for (const auto& record : descriptors.records)
        described.insert(record[descriptors.column("CODEMICRO")]);
    std::set<std::string> codes;
    for (const auto& record : documents.records)
        if (const std::string& code = record[documents.column("CODEMICRO")]; !code.empty())
            codes.insert(code);
    // Keeps the loop below from passing on an empty set.
    EXPECT_GE(codes.size(), 8u);
    for (const std::string& code : codes)
        EXPECT_TRUE(described.contains(code)) << code;
}

TEST_F(SampleCatalogueTest, ThemeDepthsWidenTheSearchStepByStep) {
    const DbfContents& documents = table("document.dbf");
    int widening = 0;
    for (const auto& record : documents.records) {
        const std::string& code = record[documents.column("CODEMICRO")];
        const std::string& level = record[documents.column("NIVEAUMIC")];
        // An empty level would make all three searches the same, since each prefix would be empty,
        // so it can show no widening.
        if (code.empty() || level.empty())
            continue;
        // Depths 6, 4 and 2 take ever shorter prefixes of the same level: "010203" gives "010203",
        // "0102" and "01". Each search must therefore contain the one before it.
        const auto subTheme = themeSearch(documents, code, level, 6);
        const auto widerSubTheme = themeSearch(documents, code, level, 4);
        const auto theme = themeSearch(documents, code, level, 2);
        EXPECT_TRUE(std::includes(widerSubTheme.begin(), widerSubTheme.end(), subTheme.begin(),
                                  subTheme.end()));
        EXPECT_TRUE(
            std::includes(theme.begin(), theme.end(), widerSubTheme.begin(), widerSubTheme.end()));
        // Counts only records whose result grows at both steps: sizes 1, 3 and 7 count, 2, 2 and 5
        // do not. Records with the same code and level count separately.
        if (subTheme.size() < widerSubTheme.size() && widerSubTheme.size() < theme.size())
            ++widening;
    }
    EXPECT_GE(widening, 3);
}

TEST_F(SampleCatalogueTest, AssociatedTermsStartFromASubjectOrADescriptor) {
    // Both sides hold Windows-1252 bytes and are compared as they stand, so a term must match in
    // case and accents too; the conversion below only serves the failure message.
    std::set<std::string> words;
    for (const auto& record : table("document.dbf").records)
        words.insert(record[table("document.dbf").column("SUJET")]);
    for (const auto& record : table("descript.dbf").records)
        words.insert(record[table("descript.dbf").column("MOT")]);
    const DbfContents& terms = table("TERMASSO.dbf");
    EXPECT_GE(terms.records.size(), 100u);
    for (const auto& record : terms.records) {
        EXPECT_TRUE(words.contains(record[terms.column("MOT")]))
            << fromWindows1252Bytes(record[terms.column("MOT")]);
        EXPECT_FALSE(record[terms.column("MOTASSOCIE")].empty());
    }
}

TEST_F(SampleCatalogueTest, HoldsTheAwkwardValuesTheProgramsMustHandle) {
    const DbfContents& documents = table("document.dbf");
    const DbfContents& books = table("livres.dbf");
    auto any = [](const DbfContents& dbf, auto&& test) {
        return std::any_of(dbf.records.begin(), dbf.records.end(), test);
    };
    const int code = documents.column("CODEMICRO");
    const int level = documents.column("NIVEAUMIC");
    EXPECT_TRUE(any(documents, [&](auto& r) { return !r[code].empty() && r[level].empty(); }));
    EXPECT_TRUE(any(documents, [&](auto& r) { return r[code].empty(); }));
    EXPECT_TRUE(any(documents, [&](auto& r) { return r[level].size() == 4; }));
    // Longer than the deepest prefix, so that even a search at depth 6 ignores the end of the
    // level.
    EXPECT_TRUE(any(documents, [&](auto& r) { return r[level].size() > 6; }));
    EXPECT_TRUE(any(documents, [&](auto& r) {
        return r[documents.column("SUJET")].find('\'') != std::string::npos;
    }));
    EXPECT_TRUE(any(table("descript.dbf"),
                    [&](auto& r) { return r[table("descript.dbf").column("NIVEAU")].empty(); }));
    EXPECT_TRUE(any(books, [&](auto& r) { return r[books.column("MOTCLE4")].empty(); }));
    EXPECT_TRUE(any(books, [&](auto& r) { return r[books.column("AUTEUR")].empty(); }));
}

TEST_F(SampleCatalogueTest, SettingsAndBackgroundSitBesideTheTables) {
    EXPECT_EQ(contentsOf(Catalogue + "/ZYQ2.INI"), contentsOf(Sources + "/ZYQ2.INI"));

    // The text colour stands out from both backgrounds it is drawn on.
    std::map<std::string, QColor> colours;
    for (const QByteArray& line : contentsOf(Sources + "/ZYQ2.INI").split('\n'))
        if (line.startsWith("couleur")) {
            const unsigned value = line.mid(line.indexOf('=') + 1).toUInt();
            // The value is a decimal number with red in the lowest byte: 255 is pure red and
            // 16711680, or 0xFF0000, is pure blue.
            colours[line.left(line.indexOf('=')).toStdString()] =
                QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
        }
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_LT(colours["couleur1"].lightness(), 80);
    EXPECT_GT(colours["couleur3"].lightness(), 200);
    EXPECT_GT(colours["couleur4"].lightness(), 180);

    const QByteArray bmp = contentsOf(Catalogue + "/Fond.bmp");
    // at(28) needs that many bytes to be there, so a short file stops the test here.
    ASSERT_GT(bmp.size(), 30);
    EXPECT_TRUE(bmp.startsWith("BM"));
    // Offset 28 is the low byte of the little-endian bit count: 14 bytes of file header, then 14
    // into the info header.
    EXPECT_EQ(bmp.at(28), 24) << "bits per pixel";
    const QImage tile(Catalogue + "/Fond.bmp");
    ASSERT_FALSE(tile.isNull());
    EXPECT_EQ(tile.size(), QSize(64, 64));
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            ASSERT_GT(QColor(tile.pixel(x, y)).lightness(), 220) << x << ',' << y;
}
