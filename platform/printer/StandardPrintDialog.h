#pragma once

#include <QPrintDialog>

// Qt's print dialog as the platform's standard one with its default options: the whole job, in
// the number of copies asked, and no choice of pages. Printing to a file starts in the user's
// documents folder rather than in the current one, where the catalogue's tables are.
class StandardPrintDialog : public QPrintDialog {
public:
    StandardPrintDialog(QPrinter* printer, QWidget* parent);

    void setVisible(bool visible) override;

private:
    static QString defaultPdfFile();
};
