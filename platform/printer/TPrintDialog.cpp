#include "TPrintDialog.h"

#include "StandardPrintDialog.h"
#include "TPrinter.h"
#include "platform/core/Exceptions.h"

#include <QApplication>

TPrintDialog::TPrintDialog(TComponent* owner) : TCommonDialog(owner) {}

bool TPrintDialog::Execute() {
    TPrinter& printer = Printer();
    if (printer.Printing())
        throw EPrinter("Une impression est en cours : l'imprimante ne peut pas être changée");
    // Qt's dialog writes the choices into the printer only when it is confirmed.
    StandardPrintDialog dialog(&printer.qtPrinter(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
