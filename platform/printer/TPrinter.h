#pragma once

#include "RecordedPages.h"
#include "platform/core/ShortString.h"

#include <QFont>
#include <QPainter>
#include <memory>

class QPrinter;

// The program's printer: the current printer (any CUPS printer, or Qt's print to a PDF file),
// the job title and the printer font. Printer() gives the one object. What is set on it stays
// set for the next job.
//
// The font is reached as FontName/FontSize (points); each line printed takes the font as it is
// at that moment, so a font set after the job began still holds for what follows.
//
// A job is printed in the current printer's number of copies, collated or not as it says. A
// printer that cannot make copies itself (a PDF file) is given the pages again once the job
// ends, each copy starting on a new page; the pages are kept in memory until then.
//
// No operation processes pending events: a print job runs from its first page to its last
// without any other handler in between, so the data it prints cannot change under it.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The name in the print queue and the PDF's title; given to the printer when a job begins.
    const ShortString& Title() const { return m_title; }
    void setTitle(const ShortString& title) { m_title = title; }

    // The printer font; "Arial" at 10 points until set. An empty name leaves the name as it is;
    // a size under one point leaves the size as it is.
    const ShortString& FontName() const { return m_fontName; }
    void setFontName(const ShortString& name);
    int FontSize() const { return m_fontSize; }
    void setFontSize(int points);
    // The printer font as Qt draws it.
    QFont font() const;

    // The current printer, which the print dialog edits. Replaced by a fresh one with the same
    // settings after a failed job (Qt's engine keeps a failure for the jobs that follow), so
    // take it anew rather than keep it.
    QPrinter& qtPrinter() const { return *m_printer; }
    // Points the current printer at a PDF file, as the dialog's "print to file" does.
    void printToFile(const QString& pdfPath);

    // Begins a job and its first page under Title. Throws EPrinter (French) when a job is
    // already running or the printer cannot be opened; no job is running then.
    void BeginDoc();
    // Starts the next page; false when the printer failed to take the page just finished.
    bool NewPage();
    // Ends the job, and the printer prints it. False when the printer failed to take all of it
    // (a PDF file left incomplete, a page refused earlier); the job is ended all the same.
    bool EndDoc();
    bool Printing() const { return m_painter.isActive(); }
    // Draws `text` on the current page in the printer font, its baseline starting at `at`
    // (printer pixels from the printable area's top left); nothing unless Printing.
    void drawText(const QPointF& at, const QString& text);

private:
    QString openFailure() const;
    bool outputComplete() const;
    bool printRecordedCopies();
    void renewPrinter();

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    // The job's pages, kept while the printer cannot make the copies asked.
    RecordedPages m_recorded;
    bool m_recording = false;
    ShortString m_title;
    ShortString m_fontName = "Arial";
    int m_fontSize = 10;
    bool m_pageRefused = false;
};

// The program's printer, made on first use; needs the QApplication, and goes with it.
TPrinter& Printer();
