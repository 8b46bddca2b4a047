#pragma once

#include "TCommonDialog.h"

// The standard print dialog over the program's printer (Printer()).
class TPrintDialog : public TCommonDialog {
public:
    explicit TPrintDialog(TComponent* owner);

    // Runs the standard print dialog, modal over the active window, on the current printer: a
    // printer, its settings and a number of copies, no page range. Confirmed: true, and the
    // printer and settings chosen are the current printer's. Cancelled: false, and nothing has
    // changed. With no printer installed the dialog still offers printing to a PDF file, first
    // in the user's documents folder. Throws EPrinter (French) while a job is running.
    bool Execute() override;
};
