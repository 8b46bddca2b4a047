#pragma once

#include "platform/core/ShortString.h"

#include <QString>

class QFontMetricsF;

// A text file bound to the program's printer: lines written to it are drawn on the printed
// page, one under the other, in the printer font of the moment.
//
//     TextFile listing;
//     InOutCheck(AssignPrn(listing));
//     InOutCheck(Rewrite(listing));        // the job and its first page begin
//     InOutCheck(Writeln(listing, line));
//     InOutCheck(CloseFile(listing));      // the job ends and the printer prints it
//
// Each operation gives its input-output result (0 when it succeeded), which InOutCheck raises
// as EInOutError. A line wider than the printable width breaks after the last character that
// fits and goes on on the next line; a full page starts the next one. In a line, a carriage
// return goes back to the left edge and a line feed to the next line, so "text\r\n" written
// as a line gives the text and one empty line.
class TextFile {
public:
    // Input-output results.
    static constexpr int Success = 0;
    static constexpr int WriteFailed = 101; // the printer did not take what was printed
    static constexpr int NotAssigned = 102;
    static constexpr int NotOpen = 103;

    TextFile() = default;
    // A job still open is ended, so that one begun is always ended.
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool isOpen() const { return m_open; }

private:
    friend int AssignPrn(TextFile& file);
    friend int Rewrite(TextFile& file);
    friend int Writeln(TextFile& file, const ShortString& line);
    friend int CloseFile(TextFile& file);

    bool write(const QString& text, const QFontMetricsF& metrics);
    bool drawRun(QString run, const QFontMetricsF& metrics);
    bool fitPage(const QFontMetricsF& metrics);
    void newLine(const QFontMetricsF& metrics);

    bool m_assigned = false;
    bool m_open = false;
    // Where the next character goes, in printer pixels from the printable area's top left.
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_pageWidth = 0;
    qreal m_pageHeight = 0;
};

// Binds the file to the program's printer.
[[nodiscard]] int AssignPrn(TextFile& file);
// Opens the file for output: the job begins, under the printer's title, with its first page.
// Throws EPrinter when the printer cannot be opened. A file already open is closed first.
[[nodiscard]] int Rewrite(TextFile& file);
// Prints the line, then a line end.
[[nodiscard]] int Writeln(TextFile& file, const ShortString& line);
// Closes the file: the job ends. The file stays bound to the printer.
[[nodiscard]] int CloseFile(TextFile& file);
// Raises a failed input-output result as EInOutError (French message); nothing on success.
void InOutCheck(int result);
