#include "platform/printer/TPrintDialog.h"

#include "PdfReadBack.h"
#include "PrintTest.h"
#include "platform/printer/TPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct SeenInDialog {
    bool shown = false;
    QStringList printers;
    QString okText;
    QString cancelText;
};

// Once the print dialog is up: notes what it shows, types `fileName` as the PDF file and
// presses its print button (confirm) or its cancel button.
void answerPrintDialog(SeenInDialog& seen, const QString& fileName, bool confirm) {
    QTimer::singleShot(0, [&seen, fileName, confirm] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.shown = true;
        if (auto* printers = dialog->findChild<QComboBox*>("printers")) {
            for (int i = 0; i < printers->count(); ++i)
                seen.printers << printers->itemText(i);
        }
        if (auto* file = dialog->findChild<QLineEdit*>("filename"))
            file->setText(fileName);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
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
    EXPECT_EQ(seen.okText.remove(u'&'), "Imprimer");
    EXPECT_EQ(seen.cancelText, "Annuler");
    // No CUPS printer here: printing to a PDF file is still offered.
    EXPECT_TRUE(seen.printers.join('|').contains("PDF")) << seen.printers.join('|').toStdString();
    EXPECT_EQ(Printer().qtPrinter().outputFileName(), chosen);

    printLines({"CHOISI"});
    EXPECT_EQ(PdfReadBack::lines(chosen), QStringList{"CHOISI"});
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, CancelledDialogChangesNothing) {
    TPrintDialog dialog(nullptr);
    SeenInDialog seen;
    answerPrintDialog(seen, path("ailleurs.pdf"), false);
    EXPECT_FALSE(dialog.Execute());

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(Printer().qtPrinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(Printer().qtPrinter().outputFileName(), pdf);
    printLines({"INCHANGE"});
    EXPECT_EQ(PdfReadBack::lines(pdf), QStringList{"INCHANGE"});
}
