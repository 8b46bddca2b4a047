/*
 * Gives each form test a world of its own: a folder that becomes the current one, an application,
 * and the tables and settings the test asks for. createForm() then makes and shows the form, after
 * which typeWord() and click() drive it with Qt's key and mouse events. Quarmel and the search
 * variables are globals, so TearDown() has to clear them or one test would leak into the next.
 */
#include "QuarmelFixture.h"

#include "platform/controls/TControl.h"
#include "platform/controls/TEdit.h"
#include "tests/support/DbfFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

void QuarmelTest::SetUp() {
    ZyqsystDouble::reset();
    ZyqsystDouble::setText("QUELDIR", ShortString::fromQString(m_dir.path() + "/"));
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    m_application = std::make_unique<TApplication>();
    Application->setTitle("Z.Y.Q. Doc");
}

void QuarmelTest::TearDown() {
    // The application goes first and Quarmel is cleared after it; nothing here deletes the form
    // through that pointer.
    m_application.reset();
    Quarmel = nullptr;
    requete = debutrequete = nomtable = motrequete = ShortString();
    profondeur = 0;
    QDir::setCurrent(m_previousFolder);
}

// The rows are linked: D0001 shares SCI and 010101 with HYDROLOGIE, and its subject has two
// associations.
void QuarmelTest::writeCatalogue() {
    writeDocuments(path("document.dbf"),
                   {
                       {"D0001", "LIV", "L'EAU DANS LE MONDE", "SCI", "010101"},
                       {"D0002", "REV", "LA POLLUTION DE L'EAU", "SCI", "010102"},
                       {"D0003", "DVD", "LES VOLCANS", "SCI", "010201"},
                       {"D0004", "LIV", "RÉVOLUTION FRANÇAISE", "HIS", "020101"},
                       {"D0005", "DOS", "Eau et santé", "SAN", "030101"},
                       {"D0006", "LIV", "LES MARÉES", "SCI", "02"},
                   });
    writeDescriptors(path("descript.dbf"), {
                                               {"HYDROLOGIE", "SCI", "010101"},
                                               {"GÉOLOGIE", "SCI", "010201"},
                                               {"HISTOIRE MODERNE", "HIS", "020101"},
                                               {"SANTÉ", "SAN", "030101"},
                                           });
    writeAssociations(path("TERMASSO.dbf"), {
                                                {"L'EAU DANS LE MONDE", "CYCLE DE L'EAU"},
                                                {"L'EAU DANS LE MONDE", "OCÉANS"},
                                                {"HYDROLOGIE", "RIVIÈRES"},
                                            });
}

void QuarmelTest::writeSettings(const QByteArray& content) {
    QFile file(path("ZYQ2.INI"));
    // ASSERT_TRUE returns from this function only, so after a failure the calling test still goes
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::vector<ShownMessageBox> QuarmelTest::createForm() {
    return answerMessageBoxes([] {
        Application->CreateForm(Quarmel);
        Quarmel->Show();
        (void)QTest::qWaitForWindowActive(Quarmel->widget());
        QApplication::processEvents(); // the activation handler comes just after
    });
}

std::vector<ShownMessageBox> QuarmelTest::click(TControl* control) {
    // A modal box opened by the click holds mouseClick() until it is closed, so the click has to
    // run inside answerMessageBoxes().
    return answerMessageBoxes(
        [control] { QTest::mouseClick(control->widget(), Qt::LeftButton, {}, QPoint(5, 5)); });
}

void QuarmelTest::typeWord(const QString& word) {
    Quarmel->motrecherche->setText("");
    QTest::keyClicks(Quarmel->motrecherche->widget(), word);
}
