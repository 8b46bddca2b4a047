// The real library through the programs' wrappers: its settings, and its windows driven as a
// user would, on the offscreen platform.
#include "frame/Zyqsyst.h"

#include "platform/core/TIniFile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// Readable texts in the failure reports.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// Bytes outside ASCII come out percent-encoded, E8h as %E8, so Windows-1252 and UTF-8 texts can be
// told apart. CR and LF are kept out of the encoding and then written as \r and \n, which shows
// the line ends while the report stays on one line.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"'
         << bytes.toPercentEncoding(" []=;\r\n")
                .replace("\r", "\\r")
                .replace("\n", "\\n")
                .toStdString()
         << '"';
}

namespace {

// A settings file as written on Windows: Windows-1252, CRLF line ends, the programs' own
// section first.
const QByteArray sampleIni = "[General]\r\n"
                             "couleur1=0\r\n"
                             "[Etablissement]\r\n"
                             "Nom=Coll\xe8ge Les Tilleuls\r\n"
                             "[Impression]\r\n"
                             "Police=Arial\r\n"
                             "Taille=12\r\n"
                             "[Bases]\r\n"
                             "Courante=1\r\n"
                             "[Base1]\r\n"
                             "Nom=Catalogue du CDI\r\n"
                             "Documents=document.dbf\r\n"
                             "Livres=livres.dbf\r\n"
                             "[Base2]\r\n"
                             "Nom=Fonds ancien\r\n"
                             "Documents=ancien/document.dbf\r\n"
                             "Livres=ancien/livres.dbf\r\n";

// The warning shown when a choice cannot be stored bears this title as well, which is why
// whenModal can ask for a message box in particular.
const QString choiceTitle = "Choix de la base de données";

std::string utf8(const ShortString& text) {
    return text.toUtf8();
}

// Root passes every permission check; for as long as it lives, file access is checked as for
// an ordinary user.
class AsOrdinaryUser {
public:
    // Only the identity used for file access changes. The effective user stays root, which is what
    // lets the destructor switch back. For a process that is not root, both constructor and
    // destructor do nothing.
    AsOrdinaryUser() : m_root(geteuid() == 0) {
        if (m_root) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~AsOrdinaryUser() {
        if (m_root) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    // The destructor of a copy would give root's file access back while the first object is still
    // alive.
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_root;
};

// What the choice window showed.
struct Shown {
    QStringList names;
    // -1 is also what a list without a current row reports.
    int selected = -1;
};

// Each test gets an empty temporary folder, named to the library through ZYQ_DIR. The library's
// windows block their caller, so a test first arms a watch with whenModal and then makes the call;
// the watch works the window from inside the window's own event loop.
class ZyqsystTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        useFolder(m_dir.path());
    }

    void TearDown() override {
        m_watch.reset(); // drops the window watches still waiting
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        // This comes before m_dir is destroyed: an ordinary user cannot empty a folder that is
        // write-protected, and the temporary folder would stay behind.
        makeWritable();
        qunsetenv("ZYQ_DIR");
    }

    // Makes folder the settings folder.
    void useFolder(const QString& folder) {
        m_folder = folder;
        qputenv("ZYQ_DIR", folder.toUtf8());
    }

    void makeWritable() const {
        // The folder comes first, as a file cannot be reached through a folder without its execute
        // permission. The results are not checked, since a test may have left no settings file.
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString iniPath() const { return m_folder + "/ZYQ2.INI"; }

    void writeIni(const QByteArray& content) const {
        // The file is opened without text mode, so CRLF and LF reach the disk exactly as the test
        // gives them. An existing link is followed, not replaced.
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    QByteArray readIni() const {
        QFile file(iniPath());
        // The marker tells a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }

    // Runs action on the modal window titled title (and a message box, if asked) once it is
    // open. A window that does not come fails the test; a wrong one is closed so that the test
    // goes on.
    void whenModal(const QString& title, std::function<void(QWidget*)> action,
                   bool messageBox = false, int tries = 300) {
        // Called before the window exists: the timer fires once the blocking call runs its event
        // loop. The title, the action and the count are captured by value because this function
        // has returned by then; what the action itself refers to must live until the window
        // closes. With 300 retries 10 ms apart, the wait is about three seconds.
        QTimer::singleShot(10, m_watch.get(), [=, this] {
            QWidget* window = QApplication::activeModalWidget();
            // A window with another title, or one that is not the message box asked for, is left
            // alone and looked at again at the next try, as the expected one may still follow.
            if (window && window->windowTitle() == title &&
                (!messageBox || qobject_cast<QMessageBox*>(window))) {
                action(window);
                return;
            }
            if (tries > 0)
                return whenModal(title, action, messageBox, tries - 1);
            ADD_FAILURE() << "no window titled " << title.toStdString();
            if (window)
                window->close();
        });
    }

    // Serves the library's dialogs and message boxes alike, since a QMessageBox holds its buttons
    // in a QDialogButtonBox too. Without the button the window is closed, or the call that opened
    // it would not return.
    static void click(QWidget* window, QDialogButtonBox::StandardButton which) {
        auto* buttons = window->findChild<QDialogButtonBox*>();
        QPushButton* button = buttons ? buttons->button(which) : nullptr;
        if (!button) {
            ADD_FAILURE() << "no such button in " << window->windowTitle().toStdString();
            window->close();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Runs choose(1) and returns the warning it shows.
    QString chooseSecondBaseWarning(std::function<void()> beforeConfirming = {}) {
        QString message;
        // This watch is armed before the one in choose() and both run side by side. The choice
        // window has the right title but is not a message box, so this one passes over it and
        // waits for the warning that follows OK.
        whenModal(
            choiceTitle,
            [&](QWidget* window) {
                message = qobject_cast<QMessageBox*>(window)->text();
                click(window, QDialogButtonBox::Ok);
            },
            true);
        // The answer is non-zero even though nothing could be stored: the user did confirm, and
        // the choice holds for the session.
        EXPECT_NE(choose(1, nullptr, beforeConfirming), 0);
        return message;
    }

    // Opens the database choice, clicks row (from 0) and OK, or Cancel when row is -1; returns
    // AFFCHOIX's answer.
    // beforeConfirming runs while the window is open, just before OK.
    std::uint8_t choose(int row, Shown* shown = nullptr,
                        std::function<void()> beforeConfirming = {}) {
        whenModal(choiceTitle, [=](QWidget* window) {
            auto* list = window->findChild<QListWidget*>("bases");
            if (!list) {
                ADD_FAILURE() << "no list of bases";
                window->close();
                return;
            }
            // Read before the click below changes the current row, so selected is the row the
            // window opened with.
            if (shown) {
                for (int i = 0; i < list->count(); ++i)
                    shown->names << list->item(i)->text();
                shown->selected = list->currentRow();
            }
            if (row < 0)
                return click(window, QDialogButtonBox::Cancel);
            // visualItemRect gives viewport coordinates, so the click has to go to the viewport
            // and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            if (beforeConfirming)
                beforeConfirming();
            click(window, QDialogButtonBox::Ok);
        });
        return zyq::AFFCHOIX();
    }

    QTemporaryDir m_dir;
    QString m_folder;
    // Context object of the timers in whenModal. Destroying it cancels those still pending, whose
    // actions may refer to local variables of a test that has ended.
    std::unique_ptr<QObject> m_watch = std::make_unique<QObject>();
};

TEST_F(ZyqsystTest, QueldirIsTheConfiguredFolderOrTheCurrentOneEndingWithASeparator) {
    EXPECT_EQ(zyq::QUELDIR().toQString(), m_dir.path() + "/");
    // A separator already there is not doubled.
    qputenv("ZYQ_DIR", (m_dir.path() + "/").toUtf8());
    EXPECT_EQ(zyq::QUELDIR().toQString(), m_dir.path() + "/");

    ASSERT_TRUE(QDir(m_dir.path()).mkdir("reglages"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    // A relative folder is resolved against the current one, and the answer is an absolute path.
    qputenv("ZYQ_DIR", "reglages");
    EXPECT_EQ(zyq::QUELDIR().toQString(), m_dir.path() + "/reglages/");
    qunsetenv("ZYQ_DIR");
    EXPECT_EQ(zyq::QUELDIR().toQString(), m_dir.path() + "/");
    // The current folder belongs to the whole process, and this one is deleted with the fixture.
    QDir::setCurrent(before);
}

TEST_F(ZyqsystTest, WithoutUsableSettingsEveryAnswerIsTheDefault) {
    // The case without a file has to come first, because the later ones leave theirs in the
    // folder. A key with an empty value counts as a missing one. The establishment's name is the
    // one setting here whose default is an empty text.
    const QByteArray cases[] = {
        "<no file>",
        "",
        "[General]\ncouleur1=255\n",
        "[Etablissement]\nNom=\n[Impression]\nPolice=\nTaille=\n[Bases]\nCourante=\n"
        "[Base1]\nNom=\nDocuments=\nLivres=\n",
    };
    for (const QByteArray& content : cases) {
        SCOPED_TRACE(content.toStdString());
        if (content != "<no file>")
            writeIni(content);
        EXPECT_EQ(utf8(zyq::VERSIONETNOM()), "Z.Y.Q. version 2.1");
        EXPECT_EQ(utf8(zyq::LECODE("ZYQ2.INI")), "");
        EXPECT_EQ(utf8(zyq::NOMBASE()), "Catalogue");
        EXPECT_EQ(utf8(zyq::BASEDOC()), "document.dbf");
        EXPECT_EQ(utf8(zyq::BASELIVR()), "livres.dbf");
        EXPECT_EQ(utf8(zyq::NOMPOLICE("ZYQ2.INI")), "Courier New");
        EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), 10);
    }
}

TEST_F(ZyqsystTest, SettingsReadTheSameInWindowsAndUtf8Files) {
    // The sample's one byte outside ASCII, E8h, is è in Latin-1 as in Windows-1252, so fromLatin1
    // decodes it correctly. Courante becomes 2 as well: the answers must change with the second
    // file, which shows that the settings of the first were not kept.
    const QByteArray utf8Ini = QString::fromLatin1(sampleIni)
                                   .toUtf8()
                                   .replace("\r\n", "\n")
                                   .replace("Courante=1", "Courante=2");
    writeIni(sampleIni);
    EXPECT_EQ(utf8(zyq::LECODE("ZYQ2.INI")), "Collège Les Tilleuls");
    EXPECT_EQ(utf8(zyq::NOMPOLICE("ZYQ2.INI")), "Arial");
    EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), 12);
    EXPECT_EQ(utf8(zyq::NOMBASE()), "Catalogue du CDI");
    EXPECT_EQ(utf8(zyq::BASEDOC()), "document.dbf");
    EXPECT_EQ(utf8(zyq::BASELIVR()), "livres.dbf");

    writeIni(utf8Ini);
    EXPECT_EQ(utf8(zyq::LECODE("ZYQ2.INI")), "Collège Les Tilleuls");
    EXPECT_EQ(utf8(zyq::NOMBASE()), "Fonds ancien");
    EXPECT_EQ(utf8(zyq::BASEDOC()), "ancien/document.dbf");
    EXPECT_EQ(utf8(zyq::BASELIVR()), "ancien/livres.dbf");
}

TEST_F(ZyqsystTest, TheBaseInUseFollowsCouranteWhenItNamesOne) {
    const QByteArray twoBases = "[Base1]\nNom=Un\nDocuments=un.dbf\nLivres=unl.dbf\n"
                                "[Base2]\nNom=Deux\nDocuments=deux.dbf\nLivres=deuxl.dbf\n";
    // Section and key names match in any case, blanks around them are dropped, and the order of
    // the sections does not matter. A Courante that is 0, too high or not a number falls back on
    // the first base. Bases are numbered without a gap: with Base1, Base2 and Base4 there are two,
    // so Courante=3 gives Base1. One key is enough to make a base, and an unnamed second base is
    // called "Catalogue 2".
    struct Case {
        QByteArray content;
        const char* name;
        const char* documents;
        const char* books;
    } cases[] = {
        {"[Bases]\nCourante=2\n" + twoBases, "Deux", "deux.dbf", "deuxl.dbf"},
        {"[BASES]\n  courante = 2  \n" + twoBases, "Deux", "deux.dbf", "deuxl.dbf"},
        {twoBases + "[Bases]\nCourante=2\n", "Deux", "deux.dbf", "deuxl.dbf"},
        {"[Bases]\nCourante=0\n" + twoBases, "Un", "un.dbf", "unl.dbf"},
        {"[Bases]\nCourante=3\n" + twoBases, "Un", "un.dbf", "unl.dbf"},
        {"[Bases]\nCourante=deux\n" + twoBases, "Un", "un.dbf", "unl.dbf"},
        {twoBases, "Un", "un.dbf", "unl.dbf"},
        // Base3 is missing: Base4 is not one of the bases.
        {"[Bases]\nCourante=3\n" + twoBases + "[Base4]\nNom=Quatre\n", "Un", "un.dbf", "unl.dbf"},
        // Keys a base lacks take the defaults.
        {"[Bases]\nCourante=2\n[Base1]\nNom=Un\n[Base2]\nNom=Deux\n", "Deux", "document.dbf",
         "livres.dbf"},
        {"[Bases]\nCourante=2\n[Base1]\nNom=Un\n[Base2]\nLivres=b.dbf\n", "Catalogue 2",
         "document.dbf", "b.dbf"},
        // Values lose one pair of enclosing quotes; a base is there even if its name is a blank.
        {"[Bases]\nCourante=\"1\"\n[Base1]\nNom=\"Un\"\nDocuments='u.dbf'\n", "Un", "u.dbf",
         "livres.dbf"},
        {"[Bases]\nCourante='2'\n[Base1]\nNom=Un\n[Base2]\nNom=\" \"\n", " ", "document.dbf",
         "livres.dbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        writeIni(c.content);
        EXPECT_EQ(utf8(zyq::NOMBASE()), c.name);
        EXPECT_EQ(utf8(zyq::BASEDOC()), c.documents);
        EXPECT_EQ(utf8(zyq::BASELIVR()), c.books);
    }
}

TEST_F(ZyqsystTest, APrinterSizeOutsideOneTo127PointsIsTen) {
    // Both bounds are included. A value outside them is not brought to the nearest one: 128 gives
    // 10, not 127. Nor is a fraction cut, as 12.5 gives 10 and not 12, and 99999999999, too large
    // for a 32-bit integer, must not wrap round into the range.
    const std::pair<const char*, int> cases[] = {
        {"12", 12}, {"1", 1},      {"127", 127}, {"0", 10}, {"128", 10},
        {"-3", 10}, {"douze", 10}, {"12.5", 10}, {"", 10},  {"99999999999", 10},
    };
    for (const auto& [value, points] : cases) {
        SCOPED_TRACE(value);
        writeIni(QByteArray("[Impression]\nTaille=") + value + "\n");
        EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), points);
    }
}

TEST_F(ZyqsystTest, ABareFileNameIsLookedForInTheSettingsFolderAnyOtherAsGiven) {
    writeIni("[Etablissement]\nNom=Ici\n[Impression]\nPolice=Ici Mono\nTaille=9\n");
    QTemporaryDir elsewhere;
    QFile other(elsewhere.filePath("autre.ini"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Etablissement]\nNom=Ailleurs\n[Impression]\nPolice=Ailleurs Sans\nTaille=14\n");
    // Closing writes out what QFile still buffers; the library opens the file by itself and would
    // otherwise find it empty.
    other.close();
    const ShortString otherName = ShortString::fromQString(other.fileName());

    EXPECT_EQ(utf8(zyq::LECODE("ZYQ2.INI")), "Ici");
    EXPECT_EQ(utf8(zyq::NOMPOLICE("ZYQ2.INI")), "Ici Mono");
    EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), 9);
    EXPECT_EQ(utf8(zyq::LECODE(otherName)), "Ailleurs");
    EXPECT_EQ(utf8(zyq::NOMPOLICE(otherName)), "Ailleurs Sans");
    EXPECT_EQ(zyq::TAILLEPOLICE(otherName), 14);
    EXPECT_EQ(utf8(zyq::LECODE("absent.ini")), "");
    EXPECT_EQ(zyq::TAILLEPOLICE("absent.ini"), 10);
}

TEST_F(ZyqsystTest, MissingBuffersAreTakenAsEmptyTexts) {
    writeIni("[Etablissement]\nNom=Ici\n");
    // The functions called here outside zyq are the library's own, without the wrappers: they
    // write a text result into a buffer of the caller, who must provide BufferSize bytes.
    unsigned char result[ShortString::BufferSize];
    LECODE(nullptr, result);
    // A null file name does not lead to ZYQ2.INI: the answer is empty although that file holds
    // "Ici".
    EXPECT_EQ(ShortString::fromBuffer(result), ShortString(""));
    // With nowhere to put the result, it is enough that the call returns.
    VERSIONETNOM(nullptr);
    EXPECT_EQ(TAILLEPOLICE(nullptr), 10);
}

TEST_F(ZyqsystTest, TheMessageWindowShowsTheTitleAndBothLinesUntilOk) {
    QString title, text;
    bool information = false;
    whenModal("Rechercher un document", [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        information = box->icon() == QMessageBox::Information;
        click(window, QDialogButtonBox::Ok);
    });
    // AFFMESSA returns once the watch has clicked OK, so the variables it fills are ready for the
    // checks that follow.
    zyq::AFFMESSA("Rechercher un document", "ATTENTION recherche impossible",
                  "Veuillez sélectionner un mot");
    EXPECT_EQ(title, "Rechercher un document");
    EXPECT_EQ(text, "ATTENTION recherche impossible\nVeuillez sélectionner un mot");
    EXPECT_TRUE(information);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ZyqsystTest, TheAboutWindowShowsTheLogoVersionAndEstablishmentUntilOk) {
    writeIni(sampleIni);
    QString version, establishment;
    QImage logo;
    // The labels are found by object name. One that is missing leaves its variable empty, and the
    // comparison below then fails instead of the test crashing.
    whenModal("À propos de Z.Y.Q.", [&](QWidget* window) {
        if (auto* label = window->findChild<QLabel*>("version"))
            version = label->text();
        if (auto* label = window->findChild<QLabel*>("etablissement"))
            establishment = label->text();
        if (auto* label = window->findChild<QLabel*>("logo"))
            logo = label->pixmap().toImage();
        click(window, QDialogButtonBox::Ok);
    });
    zyq::AFFILOGO();
    EXPECT_EQ(version, "Z.Y.Q. version 2.1");
    EXPECT_EQ(establishment, "Collège Les Tilleuls");
    // A fatal check, because the pixels read next must lie inside the image.
    ASSERT_EQ(logo.size(), QSize(96, 96));
    // The tile is maroon and the book pale: both show.
    EXPECT_EQ(logo.pixelColor(4, 48), QColor(128, 0, 0));
    EXPECT_EQ(logo.pixelColor(24, 36), QColor(253, 254, 228));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ZyqsystTest, ChoosingABaseMakesItCurrentAndRewritesOnlyTheCouranteLine) {
    writeIni(sampleIni);
    Shown shown;
    // Rows count from 0 and bases from 1: row 1 is Base2, and the file gets Courante=2.
    EXPECT_NE(choose(1, &shown), 0);
    EXPECT_EQ(shown.names, QStringList({"Catalogue du CDI", "Fonds ancien"}));
    EXPECT_EQ(shown.selected, 0);
    EXPECT_EQ(utf8(zyq::NOMBASE()), "Fonds ancien");
    EXPECT_EQ(utf8(zyq::BASEDOC()), "ancien/document.dbf");
    EXPECT_EQ(utf8(zyq::BASELIVR()), "ancien/livres.dbf");
    EXPECT_EQ(readIni(), QByteArray(sampleIni).replace("Courante=1", "Courante=2"));
    // The copy through which a save goes must be gone once the save is done.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"ZYQ2.INI"}));

    Shown again;
    choose(0, &again);
    // The window opens on the base just stored. Going back to row 0 then has to restore the
    // original file byte for byte.
    EXPECT_EQ(again.selected, 1);
    EXPECT_EQ(readIni(), sampleIni);
}

TEST_F(ZyqsystTest, CancellingOrKeepingTheSameBaseChangesNothing) {
    writeIni(sampleIni);
    EXPECT_EQ(choose(-1), 0);
    EXPECT_EQ(readIni(), sampleIni);
    EXPECT_EQ(utf8(zyq::NOMBASE()), "Catalogue du CDI");

    // Rewriting the same content would not show in the bytes, only in the modification time.
    const QDateTime written = QFileInfo(iniPath()).lastModified();
    EXPECT_NE(choose(0), 0);
    EXPECT_EQ(readIni(), sampleIni);
    EXPECT_EQ(QFileInfo(iniPath()).lastModified(), written);

    // Without a settings file there is only the default base to choose.
    QFile::remove(iniPath());
    Shown shown;
    EXPECT_NE(choose(0, &shown), 0);
    EXPECT_EQ(shown.names, QStringList({"Catalogue"}));
    // Confirming the default base must not create a settings file.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(ZyqsystTest, TheStoredChoiceKeepsEveryOtherByteOfTheFile) {
    // The final line end matters: chopped(1) removes it in some cases below, and the save has to
    // supply it before adding a section.
    const QByteArray bases = "[Base1]\nNom=Un\n[Base2]\nNom=Deux\n";
    const QByteArray crlfBases = "[Base1]\r\nNom=Un\r\n[Base2]\r\nNom=Deux\r\n";
    const QByteArray bom = "\xEF\xBB\xBF";
    // Each pair is the file before and after choosing the second base. An existing key keeps all
    // that stands before its equals sign, and the rest of the line becomes the number: "\t
    // courante = 1  " turns into "\t courante =2". A missing key goes right under the [Bases]
    // header, and a missing section goes at the end of the file. Added lines take the file's own
    // line ends, CRLF or LF.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"[Bases]\nCourante=1\n" + bases, "[Bases]\nCourante=2\n" + bases},
        {"[Bases]\n" + bases, "[Bases]\nCourante=2\n" + bases},
        {"[Bases]\r\n" + crlfBases, "[Bases]\r\nCourante=2\r\n" + crlfBases},
        {bases.chopped(1), bases + "[Bases]\nCourante=2\n"},
        {crlfBases, crlfBases + "[Bases]\r\nCourante=2\r\n"},
        {bases + "[Bases]", bases + "[Bases]\nCourante=2\n"},
        {bases + "[Bases]\nCourante=1", bases + "[Bases]\nCourante=2"},
        {"[ bases ]\n\t courante = 1  \n" + bases, "[ bases ]\n\t courante =2\n" + bases},
        // Only the key the settings reader takes: not a comment, not another section's.
        {"[General]\nCourante=1\n[Bases]\n;Courante=1\nCourante=1\n" + bases,
         "[General]\nCourante=1\n[Bases]\n;Courante=1\nCourante=2\n" + bases},
        {"[Bases]\nAutre=x\n" + bases + "[Bases]\nCourante=1\n",
         "[Bases]\nAutre=x\n" + bases + "[Bases]\nCourante=2\n"},
        {"[Bases]\nCourante=\"1\"\n" + bases, "[Bases]\nCourante=2\n" + bases},
        // A UTF-8 byte-order mark stays first; the section after it is the one the reader takes.
        {bom + "[Bases]\r\nCourante=1\r\n" + crlfBases,
         bom + "[Bases]\r\nCourante=2\r\n" + crlfBases},
        {bom + "[Bases]\n" + bases, bom + "[Bases]\nCourante=2\n" + bases},
        {bom + bases.chopped(1), bom + bases + "[Bases]\nCourante=2\n"},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before.toStdString());
        writeIni(before);
        // The first base is in use in each case, by its key or by default, so choosing row 1 is a
        // real change and leads to a save.
        EXPECT_NE(choose(1), 0);
        EXPECT_EQ(readIni(), after);
        EXPECT_EQ(utf8(zyq::NOMBASE()), "Deux");
    }
}

TEST_F(ZyqsystTest, ASettingsFileThatCannotBeWrittenIsReportedAndLeftIntact) {
    struct Case {
        const char* what;
        QFile::Permissions folder;
        QFile::Permissions file;
        QString reason;
    };
    // The permissions are given to owner, group and others alike. Run by an ordinary user, the
    // test owns the files and the owner's bits count; run by root, AsOrdinaryUser makes it a
    // stranger to them and the bits for others count.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // In the first case the file itself is writable, yet the save fails, because it needs to
    // create its copy in the folder. In the second the folder would allow the file to be replaced,
    // but its own write protection is respected.
    const Case cases[] = {
        {"read-only folder", readable | enterable, readable | QFile::WriteOwner | QFile::WriteOther,
         "le dossier « " + m_dir.filePath("read-only folder") + " » est protégé en écriture"},
        {"read-only file", readable | enterable | QFile::WriteOwner | QFile::WriteOther, readable,
         "le fichier de paramètres « " + m_dir.filePath("read-only file/ZYQ2.INI") +
             " » est protégé en écriture"},
    };
    // An ordinary user must reach the settings folders.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | readable | enterable));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own, as a choice that could not be stored holds for the session.
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(c.what));
        useFolder(m_dir.filePath(c.what));
        writeIni(sampleIni);
        ASSERT_TRUE(QFile::setPermissions(iniPath(), c.file));
        ASSERT_TRUE(QFile::setPermissions(m_folder, c.folder));

        QString message;
        {
            // The block limits the changed identity to the choice. Reading the file back and
            // restoring the permissions happen under the original one, which owns the files.
            AsOrdinaryUser user;
            message = chooseSecondBaseWarning();
        }
        EXPECT_EQ(message, "Le choix de la base « Fonds ancien » n'a pas pu être enregistré : " +
                               c.reason + ".\nIl vaut jusqu'à la fermeture du programme.");
        EXPECT_EQ(readIni(), sampleIni);
        EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), QStringList({"ZYQ2.INI"}));
        // The choice still holds while the program runs.
        EXPECT_EQ(utf8(zyq::NOMBASE()), "Fonds ancien");
        EXPECT_EQ(utf8(zyq::BASEDOC()), "ancien/document.dbf");
        // TearDown restores just the last folder in use, so each case has to unlock its own before
        // moving on.
        makeWritable();
    }
}

// A folder whose path the code page cannot hold, or too long for a 255-character text: the
// library still reads and writes the one settings file, and a program that adds the file's name
// to QUELDIR's text, as the programs do for their colours, reads it too.
TEST_F(ZyqsystTest, SettingsInAFolderOfAnyNameAreReadAndTheChoiceStoredInThem) {
    // The length is split over two nested folders because file systems commonly limit one name to
    // 255 bytes. With a temporary path of 20 characters, the second name gets 299 - 20 - 150 - 2 =
    // 127, the 2 being the separators.
    const QString longName(150, 'l');
    const QString longFolder = m_dir.path() + '/' + longName + '/' +
                               QString(299 - m_dir.path().size() - longName.size() - 2, 'm');
    ASSERT_EQ(longFolder.size(), 299);
    const QString before = QDir::currentPath();
    for (const QString& folder : {m_dir.filePath("Fonds Ω"), longFolder}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(folder));
        // As the run script starts the programs: in the folder, which ZYQ_DIR names with its '/'.
        ASSERT_TRUE(QDir::setCurrent(folder));
        useFolder(folder + '/');
        // useFolder has also stored the trailing '/'. Putting the plain folder back keeps iniPath
        // from doubling the separator, while ZYQ_DIR retains it.
        m_folder = folder;
        writeIni(sampleIni);

        EXPECT_EQ(utf8(zyq::LECODE("ZYQ2.INI")), "Collège Les Tilleuls");
        EXPECT_EQ(utf8(zyq::NOMBASE()), "Catalogue du CDI");
        EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), 12);
        const TIniFile colours(zyq::QUELDIR() + "ZYQ2.INI");
        // The default passed here differs from the file's value, so "0" can come only from the
        // settings file having been found and read.
        EXPECT_EQ(utf8(colours.ReadString("General", "couleur1", "15007485")), "0");

        EXPECT_NE(choose(1), 0);
        EXPECT_EQ(readIni(), QByteArray(sampleIni).replace("Courante=1", "Courante=2"));
        EXPECT_EQ(utf8(zyq::NOMBASE()), "Fonds ancien");
    }
    QDir::setCurrent(before);
}

// Each puts a special file in the settings file's place.
const std::pair<const char*, std::function<bool(const QString&)>> specialFiles[] = {
    {"named pipe",
     [](const QString& path) {
         QFile::remove(path);
         // Opening a pipe to read normally waits until something opens it to write, so a library
         // that simply opened the file would hang here.
         return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
     }},
    {"link to /dev/zero",
     [](const QString& path) {
         QFile::remove(path);
         // Reading /dev/zero never reaches an end. A link as such is accepted elsewhere in these
         // tests; what counts is the kind of file it leads to.
         return QFile::link("/dev/zero", path);
     }},
};

TEST_F(ZyqsystTest, ASettingsFileThatIsNotARegularFileGivesTheDefaultsAtOnce) {
    for (const auto& [what, make] : specialFiles) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(make(iniPath()));
        EXPECT_EQ(utf8(zyq::LECODE("ZYQ2.INI")), "");
        EXPECT_EQ(utf8(zyq::NOMBASE()), "Catalogue");
        EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), 10);
    }
    QByteArray oversized = sampleIni;
    // The padding brings the file to 4 MiB plus one byte, one more than 4 MiB. It forms a single
    // comment line after the last setting, so the settings remain well formed and the size alone
    // accounts for the defaults.
    oversized.append(QByteArray(4 * 1024 * 1024 + 1 - oversized.size(), ';'));
    // The last special file is still in place, and writeIni would follow the link and write into
    // /dev/zero.
    QFile::remove(iniPath());
    writeIni(oversized);
    EXPECT_EQ(utf8(zyq::LECODE("ZYQ2.INI")), "");
    EXPECT_EQ(utf8(zyq::NOMBASE()), "Catalogue");
}

// The file is replaced while the choice window is open: the choice is not stored in what took
// its place, and the save neither waits nor reads without end.
TEST_F(ZyqsystTest, AChoiceIsNotStoredInWhatReplacedTheSettingsFile) {
    QByteArray grown = sampleIni;
    grown.append(QByteArray(4 * 1024 * 1024, ';'));
    struct Case {
        const char* what;
        std::function<bool(const QString&)> replace;
        const char* reason;
    };
    const Case cases[] = {
        {specialFiles[0].first, specialFiles[0].second, "n'est pas un fichier ordinaire"},
        {specialFiles[1].first, specialFiles[1].second, "n'est pas un fichier ordinaire"},
        {"grown past 4 MiB",
         [&](const QString& path) {
             // Unlike the two others, this case keeps the same regular file and makes it grow
             // beyond the limit after the window has read it.
             QFile file(path);
             return file.open(QIODevice::Append) && file.write(grown) == grown.size();
         },
         "dépasse 4 Mio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own, as a choice that could not be stored holds for the session.
        const QString folder = "case" + QString::number(&c - cases);
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(folder));
        useFolder(m_dir.filePath(folder));
        writeIni(sampleIni);
        std::pair<bool, qint64> replaced; // is a file, its size
        // The replacement runs when the window has already listed the bases but OK has not been
        // clicked, so the save meets a file other than the one that was read.
        const QString message = chooseSecondBaseWarning([&] {
            ASSERT_TRUE(c.replace(iniPath()));
            replaced = {QFileInfo(iniPath()).isFile(), QFileInfo(iniPath()).size()};
        });
        EXPECT_EQ(message, "Le choix de la base « Fonds ancien » n'a pas pu être enregistré : "
                           "le fichier de paramètres « " +
                               iniPath() + " » " + c.reason +
                               ".\nIl vaut jusqu'à la fermeture du programme.");
        // QDir::System is needed for pipes and devices to be listed. The list shows that the
        // refused save left no copy behind.
        EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList({"ZYQ2.INI"}));
        // Kind and size stand in for the content, as reading a pipe could block and reading
        // /dev/zero would not end.
        EXPECT_EQ(std::pair(QFileInfo(iniPath()).isFile(), QFileInfo(iniPath()).size()), replaced);
    }
}

// A copy left by a save that was killed before it could take the file's place goes with the
// next save; no other file does.
TEST_F(ZyqsystTest, SavingTheChoiceRemovesTheCopiesAnInterruptedSaveLeft) {
    writeIni(sampleIni);
    // These have the exact form of a save's copy: the settings file's name, ".en-cours-", then six
    // letters or digits.
    const QStringList leftovers = {"ZYQ2.INI.en-cours-Ab12Cd", "ZYQ2.INI.en-cours-zzzzzz"};
    // Each name misses that form in one point: another suffix, five or seven characters, an
    // underscore, a trailing '~', another file's name, or the same name in lower case.
    const QStringList others = {"ZYQ2.INI.ancien",           "ZYQ2.INI.en-cours-Ab12C",
                                "ZYQ2.INI.en-cours-Ab12Cd7", "ZYQ2.INI.en-cours-Ab_2Cd",
                                "ZYQ2.INI.en-cours-Ab12Cd~", "AUTRE.INI.en-cours-Ab12Cd",
                                "zyq2.ini.en-cours-Ab12Cd"};
    for (const QString& name : leftovers + others) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sampleIni);
    }
    // A link bearing such a name is not a copy of ours.
    const QString link = "ZYQ2.INI.en-cours-Lnk123";
    ASSERT_TRUE(QFile::link(m_dir.filePath(others.first()), m_dir.filePath(link)));
    EXPECT_NE(choose(1), 0);
    EXPECT_EQ(readIni(), QByteArray(sampleIni).replace("Courante=1", "Courante=2"));
    QStringList expected = others + QStringList{"ZYQ2.INI", link};
    QStringList found = QDir(m_dir.path()).entryList(QDir::Files);
    // Both lists are sorted by the same rule, because the order entryList gives need not be that
    // of QStringList::sort.
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
    for (const QString& name : others) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Surviving by name is not enough: the content must be untouched as well, including that
        // of the file the link leads to.
        EXPECT_EQ(file.readAll(), sampleIni) << name.toStdString();
    }
}

// A settings file that is a link stays one: the file it leads to takes the choice.
TEST_F(ZyqsystTest, TheChoiceIsStoredInTheFileALinkLeadsTo) {
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath("reglages.ini");
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sampleIni);
    file.close();
    ASSERT_TRUE(QFile::link(real, iniPath()));

    EXPECT_NE(choose(1), 0);
    // A save that put its copy in the place of ZYQ2.INI would turn the link into a regular file
    // and leave the real one unchanged.
    EXPECT_EQ(QFileInfo(iniPath()).symLinkTarget(), real);
    EXPECT_EQ(readIni(), QByteArray(sampleIni).replace("Courante=1", "Courante=2"));
    // Nothing but the settings file may remain in the folder of the link's target either.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList({"reglages.ini"}));
}

} // namespace
