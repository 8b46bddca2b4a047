// samekey(column, value) and the key index behind it: the rows of one key, in the order that
// "order by column, rowid" gives, as the LIKE scan that the detail tables ran before finds them.
#include "DbfFixture.h"

namespace {

using Lines = std::vector<std::string>;

// A LIKE pattern matching `value` itself.
std::string exactPattern(const std::string& value) {
    std::string pattern;
    for (const char c : value) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

class KeyIndexTest : public DbfFixture {
protected:
    void SetUp() override {
        DbfFixture::SetUp();
        // File order differs from key order, and look-alikes surround each key.
        writeTerms({"EAU",    "FEU",   "eau",    "ÉTÉ",  "Eau", "50%_X", "50ABCX", "EAUX", "ete",
                    "EAU",    "CŒUR",  "coeur",  "Cœur", "CUR", "ÆSOPE", "aesope", "A\\B", "AB",
                    "A\\\\B", "L'EAU", "L''EAU", "LEAU", "",    "  EAU", "EAU"});
        markDeleted(24); // the last EAU
    }

    void writeTerms(const std::vector<std::string>& wordsUtf8) {
        std::vector<Row> rows;
        for (const std::string& word : wordsUtf8)
            rows.push_back({encode(word, 1252), std::to_string(rows.size())});
        writeTable("terms.dbf", {{"MOT", 'C', 20}, {"ASSOCIE", 'C', 5}}, rows);
    }

    static void markDeleted(int record) {
        std::string bytes = readBytes("terms.dbf");
        const auto word = [&](int at) {
            return std::size_t(std::uint8_t(bytes[at])) | std::size_t(std::uint8_t(bytes[at + 1]))
                                                              << 8;
        };
        bytes[word(8) + std::size_t(record) * word(10)] = '*';
        writeBytes("terms.dbf", bytes);
    }

    // The rows of `key` through the index, through samekey row by row (its first argument is
    // no column, so the table cannot answer it), and through the LIKE scan.
    Lines indexed(const std::string& key, const std::string& order = "MOT, rowid") {
        return rows(Select + "samekey(MOT, ?) order by " + order, {key});
    }
    Lines rowByRow(const std::string& key, const std::string& order = "MOT, rowid") {
        return rows(Select + "samekey(MOT || '', ?) order by " + order, {key});
    }
    Lines scanned(const std::string& key) {
        return rows(Select + "MOT like ? escape '\\' order by MOT, rowid", {exactPattern(key)});
    }

    static inline const std::string Select = "select rowid, MOT from 'terms.dbf' where ";
};

} // namespace

TEST_F(KeyIndexTest, GivesTheRowsOfTheLikeScanInTheSameOrder) {
    for (const std::string key :
         {"EAU",   "eau",    "Eau",    "été",   "ETE", "COEUR", "cœur", "CŒUR", "Œ",
          "ÆSOPE", "AESOPE", "æsope",  "50%_X", "50%", "%",     "_",    "A\\B", "A\\\\B",
          "AB",    "L'EAU",  "L''EAU", "LEAU",  "",    "  EAU", "CUR",  "RIEN", "EAUX"}) {
        const Lines expected = scanned(key);
        EXPECT_EQ(indexed(key), expected) << key;
        EXPECT_EQ(rowByRow(key), expected) << key;
    }
    // Byte order of the texts, then record order; the deleted record is not among them.
    EXPECT_EQ(indexed("eau"), (Lines{"0\tEAU", "9\tEAU", "4\tEau", "2\teau"}));
    EXPECT_EQ(indexed("coeur"), (Lines{"10\tCŒUR", "12\tCœur", "11\tcoeur"}));
    EXPECT_EQ(indexed("aesope"), (Lines{"15\taesope", "14\tÆSOPE"}));
    EXPECT_EQ(indexed("50%_X"), Lines{"5\t50%_X"});
    EXPECT_EQ(indexed("A\\B"), Lines{"16\tA\\B"});
    EXPECT_EQ(indexed("L'EAU"), Lines{"19\tL'EAU"});
}

TEST_F(KeyIndexTest, IgnoresTrailingBlanksOfTheKey) {
    EXPECT_EQ(indexed("EAU   "), indexed("EAU"));
    EXPECT_EQ(rowByRow("EAU   "), indexed("EAU"));
    EXPECT_EQ(indexed("  EAU "), Lines{"23\t  EAU"}); // leading blanks are part of the key
}

TEST_F(KeyIndexTest, AnyOrderAndOtherConditionsStillApply) {
    for (const std::string order : {"MOT desc, rowid desc", "rowid desc", "ASSOCIE", "MOT"})
        EXPECT_EQ(indexed("EAU", order), rowByRow("EAU", order)) << order;
    EXPECT_EQ(rows("select ASSOCIE from 'terms.dbf' where samekey(MOT, 'EAU') and ASSOCIE like "
                   "'%9%' order by MOT, rowid"),
              Lines{"9"});
    EXPECT_EQ(rows("select count(*) from 'terms.dbf' where samekey(MOT, null)"), Lines{"0"});
    EXPECT_EQ(rows("select samekey('Cœur  ', 'COEUR'), samekey('EAU', 'EAUX'), samekey(null, '')"),
              (Lines{"1\t0\t<NULL>"}));
}

TEST_F(KeyIndexTest, FollowsTheFileWhenItChangesOnDisk) {
    EXPECT_EQ(indexed("EAU").size(), 4u);
    writeTerms({"FEU", "eau", "EAU", "ÉTÉ"});
    EXPECT_EQ(indexed("EAU"), (Lines{"2\tEAU", "1\teau"}));
    EXPECT_EQ(indexed("ete"), Lines{"3\tÉTÉ"});
}

TEST_F(KeyIndexTest, AnIndexFileBesideTheTablePlaysNoPart) {
    const Lines expected = indexed("EAU");
    writeBytes("terms.mdx", std::string(2048, '\xFF'));
    writeBytes("TERMS.NDX", std::string(512, '\0'));
    std::string bytes = readBytes("terms.dbf");
    bytes[28] = 1; // the production index flag
    writeBytes("terms.dbf", bytes);
    EXPECT_EQ(indexed("EAU"), expected);
}

TEST_F(KeyIndexTest, LigaturesOfAnotherCodePageAreTheirTwoLetters) {
    // Code page 850 has æ and Æ (91h, 92h) but no œ.
    writeTable("terms.dbf", {{"MOT", 'C', 20}, {"ASSOCIE", 'C', 5}},
               {{encode("ÆSOPE", 850), "0"}, {encode("æsope", 850), "1"}, {"AESOPE", "2"}}, 0x02);
    EXPECT_EQ(indexed("aesope"), (Lines{"2\tAESOPE", "0\tÆSOPE", "1\tæsope"}));
    EXPECT_EQ(indexed("Æsope"), scanned("Æsope"));
}
