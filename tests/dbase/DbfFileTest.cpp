// Reading dBase tables: field types, code pages, deleted records, memo files, damaged headers,
// and files that change between two statements.
#include "DbfFixture.h"
#include "platform/core/Exceptions.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <shapefil.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

class DbfFileTest : public DbfFixture {
protected:
    // The header takes 97 bytes: 32, then 32 for each of the two fields, then a terminator. Each
    // record takes 16: a deletion flag, 10 for NOM and 5 for QTE. The messages expected from the
    // damaged headers rest on these sizes, so a change of fields here changes them too.
    void writeSmall(const std::string& name = "t.dbf") {
        writeTable(name, {{"NOM", 'C', 10}, {"QTE", 'N', 5}},
                   {{"UN", "1"}, {"DEUX", "2"}, {"TROIS", "3"}});
    }
};

TEST_F(DbfFileTest, EveryFieldTypeWithBlankAndOddValues) {
    // The second row holds blanks and the third the nulls that shapelib writes; both must read
    // alike. The later rows mix valid values with ones that do not fit their type: a comma as
    // decimal sign, 29 February in a year that is not a leap year, a month 13, a date of seven
    // digits.
    writeTable("types.dbf",
               {{"TEXTE", 'C', 8},
                {"ENTIER", 'N', 6},
                {"PRIX", 'N', 8, 2},
                {"TAUX", 'F', 10, 4},
                {"JOUR", 'D', 8},
                {"OK", 'L', 1},
                {"AUTRE", 'X', 4}},
               {
                   {"  abc", "   -42", "   12.50", "    0.2500", "20240229", "T", "a b "},
                   {"", "", "", "", "", " ", ""},
                   {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                    std::nullopt, std::nullopt},
                   {"x", "12a", "1,5", "1e3", "20230229", "?", "zz"},
                   {"y", "+7", "-.5", "abc", "00000000", "y", "q"},
                   {"z", "9", "3.", "-0", "20231301", "n", "r"},
                   {"w", "1", "1", "1", "2023113", "x", "s"},
               });
    // A value that does not parse gives null, not an error, while blank text stays empty text.
    // Text loses its trailing blanks but keeps its leading ones; the unknown type X keeps its full
    // width. A number written with a point or an exponent reads as a real, so 3. gives 3.0 and 1e3
    // gives 1000.0, but a plain 1 stays 1 even in a column with decimals.
    EXPECT_EQ(rows("select * from 'types.dbf'"),
              (Lines{"  abc\t-42\t12.5\t0.25\t2024-02-29\t1\ta b ",
                     "\t<NULL>\t<NULL>\t<NULL>\t<NULL>\t<NULL>\t    ",
                     "\t<NULL>\t<NULL>\t<NULL>\t<NULL>\t<NULL>\t    ",
                     "x\t<NULL>\t<NULL>\t1000.0\t<NULL>\t<NULL>\tzz  ",
                     "y\t7\t-0.5\t<NULL>\t<NULL>\t1\tq   ", "z\t9\t3.0\t0\t<NULL>\t0\tr   ",
                     "w\t1\t1\t1\t<NULL>\t<NULL>\ts   "}));
    const auto result = m_session.execute("select * from 'types.dbf'");
    std::vector<std::string> types;
    for (int c = 0; c < result->columnCount(); ++c)
        types.push_back(result->column(c).declaredType);
    EXPECT_EQ(types, (Lines{"CHAR(8)", "NUMERIC(6,0)", "NUMERIC(8,2)", "FLOAT(10,4)", "DATE",
                            "LOGICAL", "TEXT(4)"}));
    // Asked for a number, a null and a text such as abc both give 0, so a caller must test for
    // null to tell them from a real zero.
    EXPECT_EQ(result->number(0, 1), -42);
    EXPECT_EQ(result->number(0, 2), 12.5);
    EXPECT_EQ(result->number(1, 2), 0);
    EXPECT_EQ(result->number(0, 0), 0);
}

TEST_F(DbfFileTest, AccentedTextInEachCodePage) {
    const std::string text = "Élève ÇA à ü";
    struct Case {
        int driver;
        int codePage;
    };
    // Several driver bytes lead to the same code page. The last one, 0, names none and gets 1252
    // as long as the session has not been told otherwise.
    for (const Case c : {Case{0x01, 437}, Case{0x02, 850}, Case{0x03, 1252}, Case{0x57, 1252},
                         Case{0x0D, 437}, Case{0x1D, 850}, Case{0x00, 1252}}) {
        const std::string name = std::string("cp") + std::to_string(c.driver) + ".dbf";
        // The stored bytes differ from page to page: É is 90h in 437 and 850 but C9h in 1252.
        // Decoding with the wrong page would therefore show in the text read back.
        writeTable(name, {{"MOT", 'C', 20}}, {{encode(text, c.codePage)}}, c.driver);
        EXPECT_EQ(rows("select MOT from '" + name + "'"), Lines{text}) << name;
        // The pattern has neither the accents nor the case of the stored text, so it matches only
        // if both are ignored after decoding.
        EXPECT_EQ(rows("select count(*) from '" + name + "' where mot like '%eleve ca A U%'"),
                  Lines{"1"})
            << name;
    }
    // A table that names no code page follows the session's default.
    writeTable("dos.dbf", {{"MOT", 'C', 20}}, {{encode(text, 850)}}, 0x00);
    m_session.setDefaultCodePage(850);
    EXPECT_EQ(rows("select MOT from 'dos.dbf'"), Lines{text});
    EXPECT_THROW(m_session.setDefaultCodePage(12345), EDatabaseError);
}

TEST_F(DbfFileTest, DeletedRecordsAndRecordsBeyondTheCountAreSkipped) {
    writeSmall();
    DBFHandle table = DBFOpen("t.dbf", "r+b");
    ASSERT_NE(table, nullptr);
    // Records count from 0, so this marks DEUX. Only its deletion flag changes; its data stays in
    // the file, which is why the reader has to look at the flag.
    DBFMarkRecordDeleted(table, 1, 1);
    DBFClose(table);
    EXPECT_EQ(rows("select NOM from 't.dbf'"), (Lines{"UN", "TROIS"}));
    // The header counts two records; the third stays in the file.
    std::string bytes = readBytes("t.dbf");
    // The record count starts at byte 4, low byte first, so this turns 3 into 2. Of the two
    // records still counted DEUX is deleted, which leaves UN alone.
    bytes[4] = 2;
    writeBytes("t.dbf", bytes);
    EXPECT_EQ(rows("select NOM, QTE from 't.dbf'"), (Lines{"UN\t1"}));
}

TEST_F(DbfFileTest, MemoTextComesFromTheMemoFileBesideTheTable) {
    const std::string text = encode("Un résumé\r\nsur deux lignes", 1252);
    // FoxPro memo files store their numbers high byte first and dBase IV ones low byte first,
    // hence two helpers.
    const auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    const auto le32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    struct Case {
        const char* what;
        unsigned char version;
        const char* memoName;
        std::string memo;
    };
    std::string dbase4(512, '\0');
    // The block size is held low byte first: 0 + 2 × 256 = 512.
    dbase4[20] = 0;
    dbase4[21] = 2; // blocks of 512 bytes
    std::string foxpro(64, '\0');
    foxpro[7] = 64; // blocks of 64 bytes
    // In each file block 1 starts right after one block of header, and holds the text. In dBase
    // III the text runs up to the 1Ah bytes. In dBase IV a length precedes it that counts its own
    // 8 bytes of block header, hence the + 8, and the garbage after it must not be read. In FoxPro
    // the length counts the text alone. The memo names differ in case from the table's and must
    // still be found.
    const std::vector<Case> cases = {
        {"dBase III", 0x83, "LIVRE.DBT", std::string(512, '\0') + text + "\x1A\x1A"},
        {"dBase IV", 0x8B, "livre.dbt",
         dbase4 + "\xFF\xFF\x08" + std::string(1, '\0') + le32(std::uint32_t(text.size() + 8)) +
             text + "garbage"},
        {"FoxPro", 0xF5, "Livre.FPT", foxpro + be32(1) + be32(std::uint32_t(text.size())) + text},
    };
    for (const Case& c : cases) {
        // A memo file left by the previous case could be picked up by the check below that expects
        // none.
        for (const char* old : {"LIVRE.DBT", "livre.dbt", "Livre.FPT"})
            std::remove(old);
        // The memo field holds a block number as text. Only A points at a real block; B is blank,
        // C lies past the end of the memo file and D is not a number. These three must give empty
        // text even once the memo file is there.
        writeTable("livre.dbf", {{"TITRE", 'C', 10}, {"RESUME", 'M', 10}},
                   {{"A", "         1"}, {"B", ""}, {"C", "        99"}, {"D", "1x"}});
        std::string bytes = readBytes("livre.dbf");
        // The version byte tells which memo format to expect, so it is set by hand once shapelib
        // has written the table.
        bytes[0] = char(c.version);
        writeBytes("livre.dbf", bytes);
        // No memo file yet: empty memos, not an error.
        EXPECT_EQ(rows("select RESUME from 'livre.dbf'"), (Lines{"", "", "", ""})) << c.what;
        writeBytes(c.memoName, c.memo);
        EXPECT_EQ(rows("select RESUME from 'livre.dbf'"),
                  (Lines{"Un résumé\r\nsur deux lignes", "", "", ""}))
            << c.what;
    }
    const auto result = m_session.execute("select RESUME from 'livre.dbf'");
    EXPECT_EQ(result->column(0).declaredType, "MEMO");
}

// Each damage of the header, made by hand on a sound table; each must give its message.
TEST_F(DbfFileTest, DamagedHeadersGiveFrenchMessages) {
    writeSmall("sound.dbf");
    const std::string sound = readBytes("sound.dbf");
    const auto le16 = [](std::string& b, std::size_t at, unsigned v) {
        b[at] = char(v & 0xFF);
        b[at + 1] = char(v >> 8);
    };
    const auto le32 = [&](std::string& b, std::size_t at, std::uint32_t v) {
        le16(b, at, v & 0xFFFF);
        le16(b, at + 2, v >> 16);
    };
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* message;
    };
    // Offsets used below: in the header, the record count is at 4, the header length at 8 and the
    // record length at 10. The descriptor of NOM starts at 32, that of QTE at 64, and the
    // terminator is at 96. Within a descriptor the name is at 0, the type at 11, the width at 16
    // and the decimals at 17.
    const std::vector<Case> cases = {
        {"empty file", [](std::string& b) { b.clear(); },
         "le fichier fait 0 octet, moins qu'un en-tête dBase"},
        {"one byte", [](std::string& b) { b.resize(1); }, "le fichier fait 1 octet, moins"},
        {"shorter than 32 bytes", [](std::string& b) { b.resize(20); },
         "le fichier fait 20 octets"},
        {"unknown version", [](std::string& b) { b[0] = 0x30; }, "octet de version 30h"},
        {"shorter than its header", [](std::string& b) { b.resize(80); },
         "l'en-tête annonce 97 octets mais le fichier n'en fait que 80"},
        {"header length too small for the descriptors", [&](std::string& b) { le16(b, 8, 64); },
         "trop peu pour ses 2 champs"},
        {"no descriptor terminator",
         [](std::string& b) {
             // Cuts off the terminator with all that follows and shortens the announced header to
             // match, so the file is not also shorter than its header and the missing 0Dh is what
             // gets reported.
             b.resize(96);
             b[8] = 96;
         },
         "octet 0Dh absent"},
        {"zero record length", [&](std::string& b) { le16(b, 10, 0); },
         "longueur des enregistrements est nulle"},
        {"fields run past the record", [&](std::string& b) { le16(b, 10, 12); },
         "ses champs occupent 16 octets par enregistrement mais l'en-tête n'en annonce que 12"},
        {"zero width", [](std::string& b) { b[32 + 16] = 0; }, "le champ NOM a une largeur nulle"},
        {"absurd numeric width", [](std::string& b) { b[64 + 16] = char(200); },
         "le champ QTE (type N) a une largeur de 200 octets"},
        {"decimals not below the width", [](std::string& b) { b[64 + 17] = 5; },
         "le champ QTE a 5 décimales pour une largeur de 5"},
        {"date of the wrong width", [](std::string& b) { b[64 + 11] = 'D'; }, "au lieu de 8"},
        {"date one byte wide",
         [](std::string& b) {
             // From here down to the single announced record, the cases repeat earlier kinds of
             // damage with a count of one, where the French message must use its singular: octet,
             // décimale, champ, enregistrement.
             b[64 + 11] = 'D';
             b[64 + 16] = 1;
         },
         "le champ QTE (type D) a une largeur de 1 octet au lieu de 8"},
        {"one decimal for a width of one",
         [](std::string& b) {
             b[64 + 16] = 1;
             b[64 + 17] = 1;
         },
         "le champ QTE a 1 décimale pour une largeur de 1"},
        {"one field and a header too short for it",
         [&](std::string& b) {
             // A terminator in place of the second descriptor leaves NOM alone, which needs 32 +
             // 32 + 1 = 65 bytes of header.
             b[64] = 0x0D;
             le16(b, 8, 40);
         },
         "l'en-tête annonce 40 octets, trop peu pour son champ (65 octets au moins)"},
        {"one field wider than the record",
         [&](std::string& b) {
             // With NOM alone a record needs 1 + 10 = 11 bytes, the deletion flag included.
             b[64] = 0x0D;
             le16(b, 10, 1);
         },
         "son champ occupe 11 octets par enregistrement mais l'en-tête n'en annonce que 1"},
        {"one record announced and none there",
         [&](std::string& b) {
             // The file ends right after its header, with no room for the record it announces.
             b.resize(97);
             le32(b, 4, 1);
         },
         "annonce 1 enregistrement de 16 octets mais le fichier n'en contient que 0"},
        {"field without a name", [](std::string& b) { std::fill_n(&b[32], 11, '\0'); },
         "le champ n° 1 n'a pas de nom"},
        {"two fields of one name", [](std::string& b) { std::copy_n("NOM\0", 4, &b[64]); },
         "deux champs s'appellent NOM"},
        {"more records than the file holds", [&](std::string& b) { le32(b, 4, 4); },
         "annonce 4 enregistrements de 16 octets mais le fichier n'en contient que 3"},
        {"a count whose product wraps in 32 bits",
         [&](std::string& b) {
             // 10000001h × 16 is 100000010h, which cut to 32 bits leaves 16. A check made in 32
             // bits would see room for these records in a file that holds three.
             le32(b, 4, 0x10000001);
             le16(b, 10, 16);
         },
         "annonce 268435457 enregistrements"},
        {"no field at all", [](std::string& b) { b[32] = 0x0D; }, "elle n'a aucun champ"},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so no damage adds to another. The file name stays the
        // same, so each statement must also notice that the file has changed.
        std::string bytes = sound;
        c.damage(bytes);
        writeBytes("bad.dbf", bytes);
        const std::string message = errorOf("select * from 'bad.dbf'");
        // The prefix and the cause are looked for separately because most of the expected messages
        // are only a part of the full text.
        EXPECT_NE(message.find("Table endommagée : 'bad.dbf' : "), std::string::npos)
            << c.what << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
}

TEST_F(DbfFileTest, AChangedFileIsReadAgainEvenWithItsSizeAndTimeKept) {
    writeSmall();
    // Written a minute ago: a write now cannot share its time.
    struct stat before;
    ASSERT_EQ(::stat("t.dbf", &before), 0);
    before.st_mtim.tv_sec -= 60;
    const timespec past[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, "t.dbf", past, 0), 0);
    // Its change time, now, must be older than the file system's clock tick when it is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(rows("select NOM from 't.dbf' where QTE = 2"), Lines{"DEUX"});
    // Rewritten in place with its size, inode and time kept, as a restore tool or touch -r does:
    // only its change time tells.
    std::string bytes = readBytes("t.dbf");
    const std::size_t at = bytes.find("DEUX");
    bytes.replace(at, 4, "ZWEI");
    {
        // Opened without truncation and written over from the start, the file keeps its inode and
        // its size; ZWEI is as long as DEUX for that reason.
        const int descriptor = ::open("t.dbf", O_WRONLY);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::pwrite(descriptor, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
        ::close(descriptor);
    }
    // Setting the old modification time back moves the change time to now, and utimensat has no
    // means of setting that one.
    ASSERT_EQ(::utimensat(AT_FDCWD, "t.dbf", past, 0), 0);
    struct stat after;
    ASSERT_EQ(::stat("t.dbf", &after), 0);
    // If the size, the inode or the modification time differed, the reader could notice the change
    // that way and the test would prove nothing about the change time.
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(rows("select NOM from 't.dbf' where QTE = 2"), Lines{"ZWEI"});
    // Rewritten in place, same size, at once after it was read: the times cannot tell, so a
    // file that recent is read again.
    writeSmall();
    EXPECT_EQ(rows("select NOM from 't.dbf' where QTE = 2"), Lines{"DEUX"});
    bytes = readBytes("t.dbf");
    bytes.replace(bytes.find("DEUX"), 4, "ZWEI");
    {
        const int descriptor = ::open("t.dbf", O_WRONLY);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::pwrite(descriptor, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
        ::close(descriptor);
    }
    EXPECT_EQ(rows("select NOM from 't.dbf' where QTE = 2"), Lines{"ZWEI"});
    // A new file of another shape under the same name is read again.
    writeTable("t.dbf", {{"AUTRE", 'C', 4}}, {{"NEUF"}});
    EXPECT_EQ(rows("select * from 't.dbf'"), Lines{"NEUF"});
}

// The bytes this process has read through read() so far.
std::uint64_t bytesReadSoFar() {
    // Each line holds a name and a number, so reading them in pairs reaches the wanted count.
    // Reading this file adds a little to that count, which is far below the limit checked by the
    // caller.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    // FAIL and the ASSERT macros return without a value, which a function returning a number
    // cannot do; this one records the failure and goes on.
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// A sparse file of 1 GiB takes no disk; read whole, it would take that much memory and time.
TEST_F(DbfFileTest, ALargeFileIsReadNoFurtherThanItsHeaderAnnounces) {
    constexpr off_t Large = off_t(1) << 30;
    writeSmall("small.dbf");
    struct Case {
        const char* what;
        std::string header;
        std::string result;
    };
    // The first byte of the junk text, J, is 4Ah and is taken for the version. The second case is
    // a sound table whose header announces three records, so whatever follows them must not be
    // read.
    const std::vector<Case> cases = {
        {"not a table", "JUNK, NOT A TABLE AT ALL",
         "Table endommagée : 'big.dbf' : ce n'est pas une table dBase (octet de version 4Ah)"},
        {"a table followed by a large tail", readBytes("small.dbf"), "3"},
    };
    for (const Case& c : cases) {
        writeBytes("big.dbf", c.header);
        // Here truncate makes the file longer; the added bytes read as zeros.
        ASSERT_EQ(::truncate("big.dbf", Large), 0);
        const std::uint64_t before = bytesReadSoFar();
        // An empty error means that the statement succeeded, and it is then run a second time for
        // its result. Both runs together must stay under the limit of 1 MiB.
        std::string result = errorOf("select count(*) from 'big.dbf'");
        if (result.empty())
            result = rows("select count(*) from 'big.dbf'").at(0);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_LT(bytesReadSoFar() - before, std::uint64_t(1) << 20) << c.what;
        ASSERT_EQ(std::remove("big.dbf"), 0);
    }
}

TEST_F(DbfFileTest, AFileTruncatedAfterItWasReadGivesAnErrorAtTheNextStatement) {
    std::vector<Row> many;
    for (int i = 0; i < 200; ++i) {
        std::string name = "N";
        name += std::to_string(i);
        many.push_back({name, std::to_string(i)});
    }
    writeTable("t.dbf", {{"NOM", 'C', 10}, {"QTE", 'N', 5}}, many);
    EXPECT_EQ(rows("select count(*) from 't.dbf'"), Lines{"200"});
    // After the 97 bytes of header 903 are left, which hold 56 records of 16 bytes and 7 bytes
    // over. The count of 200 obtained before must not be given again.
    ASSERT_EQ(::truncate("t.dbf", 1000), 0);
    EXPECT_NE(errorOf("select count(*) from 't.dbf'")
                  .find("annonce 200 enregistrements de 16 octets mais le fichier n'en "
                        "contient que 56"),
              std::string::npos);
    ASSERT_EQ(::truncate("t.dbf", 0), 0);
    EXPECT_NE(errorOf("select count(*) from 't.dbf'").find("Table endommagée : 't.dbf'"),
              std::string::npos);
}

} // namespace
