#pragma once

#include <QFont>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test prints to a PDF file of its own temporary folder, in a known title and font.
class PrintTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path in the test's folder.
    QString path(const QString& name) const { return folder.filePath(name); }
    // Prints the lines as one job to the current printer, checking every operation.
    static void printLines(const QStringList& lines);
    // How many lines of the printer font fill one page, and how many characters of `c` one line.
    static int linesPerPage();
    static int charactersPerLine(QChar c);

    QTemporaryDir folder;
    QString pdf; // where the current printer prints
};
