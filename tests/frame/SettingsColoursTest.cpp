/*
 * Checks how readSettingsColours turns keys of ZYQ2.INI into three colour numbers: defaults,
 * accepted notations and errors. The file's folder is what ZyqsystDouble answers for QUELDIR,
 * which SetUp points at a temporary folder, so a test controls the result by writing the file
 * before it reads.
 */
#include "frame/SettingsColours.h"

#include "platform/core/Exceptions.h"
#include "tests/support/ZyqsystDouble.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SettingsColoursTest : public testing::Test {
protected:
    void SetUp() override {
        ZyqsystDouble::reset();
        // The closing slash is needed, because the file name is appended to this answer as it
        // stands.
        ZyqsystDouble::setText("QUELDIR", ShortString::fromQString(m_dir.path() + "/"));
    }

    // Opening with WriteOnly empties an existing file, so a second call in one test replaces the
    // earlier settings.
    void writeSettings(const QByteArray& content) {
        QFile file(m_dir.path() + "/ZYQ2.INI");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_dir;
};

TEST_F(SettingsColoursTest, DefaultsWithoutFileSectionOrKey) {
    const SettingsColours none = readSettingsColours();
    EXPECT_EQ(none.couleurtexte, 15007485);
    EXPECT_EQ(none.couleursaisie, 15007485);
    EXPECT_EQ(none.couleurcadre, 15007485);

    // couleur1 stands under another section and must not count; couleur3 is the one key found, and
    // it sets couleursaisie.
    writeSettings("[General]\ncouleur3=255\n[Autre]\ncouleur1=0\n");
    const SettingsColours partial = readSettingsColours();
    EXPECT_EQ(partial.couleurtexte, 15007485);
    EXPECT_EQ(partial.couleursaisie, 255);
    EXPECT_EQ(partial.couleurcadre, 15007485);
}

TEST_F(SettingsColoursTest, ReadsEachKeyInItsRole) {
    // Section and key names match in either case, $FFFFFF is read as hexadecimal 16777215, and the
    // spaces before -16 are skipped.
    writeSettings("[general]\nCOULEUR1=0\ncouleur3=$FFFFFF\ncouleur4=  -16\n");
    const SettingsColours colours = readSettingsColours();
    EXPECT_EQ(colours.couleurtexte, 0);
    EXPECT_EQ(colours.couleursaisie, 16777215);
    EXPECT_EQ(colours.couleurcadre, -16);
}

TEST_F(SettingsColoursTest, TheFirstRefusedValueStopsTheReading) {
    // A key with an empty value is an error, unlike a missing key, which gives the default. In the
    // second case two values are wrong, and the message must name couleur1's.
    const struct {
        const char* settings;
        const char* message;
    } cases[] = {
        {"[General]\ncouleur1=\n", "'' n'est pas une valeur entière correcte"},
        {"[General]\ncouleur1=rouge\ncouleur4=bleu\n",
         "'rouge' n'est pas une valeur entière correcte"},
        {"[General]\ncouleur3=12a\n", "'12a' n'est pas une valeur entière correcte"},
        {"[General]\ncouleur4=1.5\n", "'1.5' n'est pas une valeur entière correcte"},
    };
    for (const auto& c : cases) {
        writeSettings(c.settings);
        try {
            readSettingsColours();
            // Reached only when nothing was thrown; an exception of another type passes the catch
            // and fails the test too.
            ADD_FAILURE() << c.settings;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST_F(SettingsColoursTest, AFolderWithoutSeparatorRunsIntoTheFileName) {
    writeSettings("[General]\ncouleur1=0\n");
    // For a folder /tmp/x the path becomes /tmp/xZYQ2.INI. No such file exists, so the 0 written
    // above is not seen and the default comes back.
    ZyqsystDouble::setText("QUELDIR", ShortString::fromQString(m_dir.path()));
    EXPECT_EQ(readSettingsColours().couleurtexte, 15007485);
    EXPECT_EQ(ZyqsystDouble::count("QUELDIR"), 1);
}
