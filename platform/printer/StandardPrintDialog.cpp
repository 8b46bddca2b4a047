#include "StandardPrintDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QStandardPaths>

StandardPrintDialog::StandardPrintDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent) {
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Qt proposes the current folder when the printer has no file yet.
    if (printer->outputFileName().isEmpty()) {
        if (auto* file = findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(defaultPdfFile());
    }
}

void StandardPrintDialog::setVisible(bool visible) {
    QPrintDialog::setVisible(visible);
    // Without the page range option Qt still shows the range for CUPS to apply, which a PDF file
    // ignores: no range is offered at all.
    if (visible) {
        if (auto* range = findChild<QWidget*>(QStringLiteral("gbPrintRange")))
            range->hide();
    }
}

// In the documents folder, or the home folder when the user has none.
QString StandardPrintDialog::defaultPdfFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("impression.pdf"));
}
