/*
 * Drives the real print dialog without a user and checks what its answer does to the current
 * printer. A test first queues its answer with answerPrintDialog, then calls Execute, which blocks
 * in the dialog's own event loop; the queued answer runs inside that loop and presses a button, so
 * that Execute returns. The outcome is then judged from the settings of Printer() and, in tests
 * that print a job, from the PDF read back.
 */
#include "platform/printer/TPrintDialog.h"

#include "PdfReadBack.h"
#include "PrintTest.h"
#include "platform/printer/TPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// Filled while the dialog is up and read by the test once Execute has returned; `shown` still
// false means that the answer found no print dialog.
struct SeenInDialog {
    bool shown = false;
    QStringList printers;
    QString okText;
    QString cancelText;
};

// Once the print dialog is up: notes what it shows, lets `adjust` work on it, types `fileName`
// as the PDF file unless it is empty, and presses its print button (confirm) or its cancel
// button.
void answerPrintDialog(SeenInDialog& seen, const QString& fileName, bool confirm,
                       std::function<void(QPrintDialog&)> adjust = {}) {
    // A zero delay still waits for the event loop, which here is the one Execute starts, so this
    // must be queued before Execute. `seen` is held by reference and must outlive the dialog; the
    // other values are copied, because this function returns before they are used.
    QTimer::singleShot(0, [&seen, fileName, confirm, adjust] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.shown = true;
        if (auto* printers = dialog->findChild<QComboBox*>("printers")) {
            for (int i = 0; i < printers->count(); ++i)
                seen.printers << printers->itemText(i);
        }
        // Runs before the file name is typed, so a `fileName` that is not empty replaces what
        // `adjust` put in that field.
        if (adjust)
            adjust(*dialog);
        auto* file = dialog->findChild<QLineEdit*>("filename");
        if (file && !fileName.isEmpty())
            file->setText(fileName);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
        // The texts are read before the click, which ends the dialog.
        seen.okText = ok->text();
        seen.cancelText = cancel->text();
        QTest::mouseClick(confirm ? ok : cancel, Qt::LeftButton);
    });
}

} // namespace

TEST_F(PrintTest, ConfirmedDialogMakesTheChoiceTheCurrentPrinter) {
    TPrintDialog dialog(nullptr);
    SeenInDialog seen;
    const QString chosen = path("choisi.pdf");
    answerPrintDialog(seen, chosen, true);
    EXPECT_TRUE(dialog.Execute());

    ASSERT_TRUE(seen.shown);
    // Qt marks a button's shortcut letter with '&' in its text, so the mark is taken out before
    // comparing.
    EXPECT_EQ(seen.okText.remove(u'&'), "Imprimer");
    EXPECT_EQ(seen.cancelText, "Annuler");
    // No CUPS printer here: printing to a PDF file is still offered.
    EXPECT_TRUE(seen.printers.join('|').contains("PDF")) << seen.printers.join('|').toStdString();
    EXPECT_EQ(Printer().qtPrinter().outputFileName(), chosen);

    printLines({"CHOISI"});
    EXPECT_EQ(PdfReadBack::lines(chosen), QStringList{"CHOISI"});
    // The job went to the chosen file alone: the one SetUp named was never created.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, CancelledDialogChangesNothing) {
    TPrintDialog dialog(nullptr);
    SeenInDialog seen;
    answerPrintDialog(seen, path("ailleurs.pdf"), false);
    EXPECT_FALSE(dialog.Execute());

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(Printer().qtPrinter().outputFormat(), QPrinter::PdfFormat);
    // The path typed before cancelling was not kept, and the job below still reaches the file
    // SetUp named.
    EXPECT_EQ(Printer().qtPrinter().outputFileName(), pdf);
    printLines({"INCHANGE"});
    EXPECT_EQ(PdfReadBack::lines(pdf), QStringList{"INCHANGE"});
}

namespace {

// Opens the dialog's options pane on its page of copies and range.
void showCopiesPage(QPrintDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // The button that unfolds the options is found by its role, so its translated text does not
    // matter.
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
            QTest::mouseClick(button, Qt::LeftButton);
    auto* tabs = dialog.findChild<QTabWidget*>("tabs");
    // A tab widget hides the pages that are not current, and offers() would take their widgets for
    // absent ones.
    tabs->setCurrentWidget(dialog.findChild<QWidget*>("copiesTab"));
}

// A widget that does not exist, is hidden inside the dialog or is greyed out counts as not
// offered. Visibility is asked relative to the dialog, whatever the state of the window itself.
bool offers(QPrintDialog& dialog, const char* widgetName) {
    const QWidget* widget = dialog.findChild<QWidget*>(widgetName);
    return widget && widget->isVisibleTo(&dialog) && widget->isEnabled();
}

} // namespace

TEST_F(PrintTest, DialogOffersCopiesButNoPageRange) {
    TPrintDialog dialog(nullptr);
    SeenInDialog seen;
    std::map<std::string, bool> offered;
    answerPrintDialog(seen, pdf, true, [&offered](QPrintDialog& shown) {
        showCopiesPage(shown);
        for (const char* name : {"copies", "printRange", "from", "to", "pagesRadioButton",
                                 "printSelection", "printCurrentPage"})
            offered[name] = offers(shown, name);
        // Set after the widgets have been noted, and before answerPrintDialog presses the print
        // button.
        shown.findChild<QSpinBox*>("copies")->setValue(2);
    });
    ASSERT_TRUE(dialog.Execute());

    EXPECT_EQ(offered, (std::map<std::string, bool>{{"copies", true},
                                                    {"printRange", false},
                                                    {"from", false},
                                                    {"to", false},
                                                    {"pagesRadioButton", false},
                                                    {"printSelection", false},
                                                    {"printCurrentPage", false}}));
    // The copies asked are printed, though a PDF file makes none by itself.
    EXPECT_EQ(Printer().qtPrinter().copyCount(), 2);
    QStringList twoPages;
    // The bound is included, which gives one line more than a page holds: two pages, and four with
    // the two copies.
    for (int i = 0; i <= linesPerPage(); ++i)
        twoPages << QString("LIGNE %1").arg(i + 1);
    printLines(twoPages);
    EXPECT_EQ(PdfReadBack::pages(pdf), 4);
}

// Runs in a folder of the user's home, as the programs run in the catalogue's folder.
class CatalogueFolder {
public:
    // m_previous takes the current folder before the body changes it; the destructor needs it to
    // go back.
    CatalogueFolder()
        : m_path(QDir::home().filePath("catalogue")), m_previous(QDir::currentPath()) {
        QDir().mkpath(m_path);
        QDir::setCurrent(m_path);
    }
    // Leaves the folder before deleting it, so that the process does not stay in a folder that is
    // gone.
    ~CatalogueFolder() {
        QDir::setCurrent(m_previous);
        QDir(m_path).removeRecursively();
    }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QString m_previous;
};

TEST_F(PrintTest, PrintToFileStartsInTheDocumentsFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const CatalogueFolder catalogue;
    struct Case {
        bool documentsFolderExists;
        QString startsIn;
    };
    // With no documents folder the dialog is expected to fall back on the home folder.
    for (const Case& c : {Case{true, documents}, Case{false, QDir::homePath()}}) {
        SCOPED_TRACE(c.startsIn.toStdString());
        if (c.documentsFolderExists)
            ASSERT_TRUE(QDir().mkpath(documents));
        else
            ASSERT_TRUE(QDir(documents).removeRecursively());
        // Clears the file name given by SetUp or by the previous case, so that the dialog must
        // propose a place by itself.
        Printer().qtPrinter().setOutputFileName(QString());

        TPrintDialog dialog(nullptr);
        SeenInDialog seen;
        // The empty name makes answerPrintDialog leave the file field alone, so the folder
        // proposed by the dialog is the one tested.
        answerPrintDialog(seen, "", true, [](QPrintDialog& shown) {
            // A bare folder would stop the dialog on Qt's warning: give it a file.
            auto* file = shown.findChild<QLineEdit*>("filename");
            if (QFileInfo(file->text()).isDir())
                file->setText(QDir(file->text()).filePath("liste.pdf"));
        });
        ASSERT_TRUE(dialog.Execute());

        const QString chosen = Printer().qtPrinter().outputFileName();
        EXPECT_EQ(QFileInfo(chosen).absolutePath(), c.startsIn);
        printLines({"LISTE"});
        EXPECT_EQ(PdfReadBack::lines(chosen), QStringList{"LISTE"});
        // The working folder is neither of the expected ones, so a PDF there would mean that the
        // dialog had started from it.
        EXPECT_TRUE(QDir(catalogue.path()).entryList({"*.pdf"}).isEmpty());
        // Keeps this file from being found by the next case or left in the user's folders.
        QFile::remove(chosen);
    }
}
