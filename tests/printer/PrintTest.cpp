/*
 * Puts the printer shared through Printer() in a known state before each test, prints lines
 * through the text-file operations, and measures how much text fits on a page. SetUp sets again
 * the output file, title, font and copies that an earlier test may have changed, and TearDown
 * closes windows left open.
 */
#include "PrintTest.h"

#include "platform/core/ShortString.h"
#include "platform/printer/TPrinter.h"
#include "platform/printer/TextFile.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPrinter>
#include <QWidget>
#include <cmath>

void PrintTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    pdf = path("job.pdf");
    Printer().printToFile(pdf);
    Printer().setTitle("");
    Printer().setFontName("Courier New");
    Printer().setFontSize(12);
    Printer().qtPrinter().setCopyCount(1);
    Printer().qtPrinter().setCollateCopies(true);
}

void PrintTest::TearDown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
}

void PrintTest::printLines(const QStringList& lines) {
    TextFile file;
    InOutCheck(AssignPrn(file));
    InOutCheck(Rewrite(file));
    for (const QString& line : lines)
        InOutCheck(Writeln(file, ShortString::fromQString(line)));
    InOutCheck(CloseFile(file));
}

// Measures with the font as it stands, so a test sets its font first. A line that fits only in
// part is not counted: 50.7 gives 50.
int PrintTest::linesPerPage() {
    const QPrinter& printer = Printer().qtPrinter();
    const QFontMetricsF metrics(Printer().font(), &Printer().qtPrinter());
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    return static_cast<int>(std::floor(area.height() / metrics.lineSpacing()));
}

int PrintTest::charactersPerLine(QChar c) {
    const QPrinter& printer = Printer().qtPrinter();
    const QFontMetricsF metrics(Printer().font(), &Printer().qtPrinter());
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    return static_cast<int>(std::floor(area.width() / metrics.horizontalAdvance(c)));
}
