/*
 * Turns a printed PDF into values the tests can compare, by running pdftotext, pdfinfo and
 * pdffonts and parsing what they write. Each of them is started through run(), which records a
 * failed program as a test failure and returns an empty string, so the callers then give empty or
 * zero results instead of stopping. lines() takes the text as pdftotext lays it out, while
 * fixedPitchLines() rebuilds each line from the coordinates of its words and so keeps the exact
 * number of spaces.
 */
#include "PdfReadBack.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

QString PdfReadBack::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, so a tool that is
    // not installed is reported here too.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages count from 1, and a page of 0 or less reads the whole document. The pages then follow one
// another in the list with no mark between them.
QStringList PdfReadBack::lines(const QString& pdf, int page) {
    QStringList arguments{"-layout", "-enc", "UTF-8"};
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    QString text = run("pdftotext", arguments << pdf << "-");
    // A form feed ends each page; the one after the last page ends the text.
    if (text.endsWith(u'\f'))
        text.chop(1);
    QStringList result;
    for (const QString& pageText : text.split(u'\f')) {
        QStringList pageLines = pageText.split(u'\n');
        for (QString& line : pageLines) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
        }
        // Blank lines are dropped at the end of a page only; one between a heading and its rows
        // stays in the result.
        while (!pageLines.isEmpty() && pageLines.back().isEmpty())
            pageLines.removeLast();
        result << pageLines;
    }
    return result;
}

QString PdfReadBack::info(const QString& pdf, const QString& key) {
    const QString text = run("pdfinfo", {"-enc", "UTF-8", pdf});
    // In multiline mode ^ matches at each line's start, so a key is not found in the middle of
    // another entry. An absent key gives an empty string, which pages() turns into 0.
    const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

int PdfReadBack::pages(const QString& pdf) {
    return info(pdf, "Pages").toInt();
}

QString PdfReadBack::title(const QString& pdf) {
    return info(pdf, "Title");
}

QStringList PdfReadBack::fonts(const QString& pdf) {
    QStringList names;
    // Two heading lines, then one line per font whose first column is its name.
    const QStringList rows = run("pdffonts", {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    for (const QString& row : rows) {
        QString name = row.section(u' ', 0, 0);
        // An embedded subset is listed with a tag, as in ABCDEF+LiberationMono, and the part after
        // the plus is kept. Without a plus, indexOf gives -1 and mid(0) keeps the whole name.
        names << name.mid(name.indexOf(u'+') + 1);
    }
    return names;
}

std::vector<PdfReadBack::Word> PdfReadBack::words(const QString& pdf) {
    const QString html = run("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"});
    // Matches either the start of a page or a word, in the order of the output, so counting the
    // page starts tells which page a word is on.
    static const QRegularExpression item(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<Word> result;
    int page = 0;
    for (const QRegularExpressionMatch& match : item.globalMatch(html)) {
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        Word word;
        word.page = page;
        word.xMin = match.captured(1).toDouble();
        word.yMin = match.captured(2).toDouble();
        word.xMax = match.captured(3).toDouble();
        word.yMax = match.captured(4).toDouble();
        word.text = match.captured(5);
        // The entities pdftotext writes; &amp; last, so that "&amp;lt;" stays "&lt;".
        word.text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&apos;", "'")
            .replace("&amp;", "&");
        result.push_back(word);
    }
    return result;
}

QStringList PdfReadBack::fixedPitchLines(const QString& pdf) {
    const std::vector<Word> all = words(pdf);
    QStringList result;
    for (int page = 1;; ++page) {
        std::vector<Word> onPage;
        std::copy_if(all.begin(), all.end(), std::back_inserter(onPage),
                     [page](const Word& word) { return word.page == page; });
        // There is no page count to go by: the loop ends at the first page without a word.
        if (onPage.empty())
            break;
        const Word& first = onPage.front();
        // The width of one character, measured on the page's first word: 36 points for five
        // letters give 7.2. It fits the other words only if the page is set in one fixed-pitch
        // font and size.
        const double pitch = (first.xMax - first.xMin) / first.text.size();
        const double left =
            std::min_element(onPage.begin(), onPage.end(), [](const Word& a, const Word& b) {
                return a.xMin < b.xMin;
            })->xMin;
        // Words of one printed line share their top, to rounding.
        std::map<long, std::vector<Word>> byLine;
        // The key is the top in tenths of a point: 71.96 and 72.04 both become 720. The map keeps
        // its keys sorted, which puts the lines in order from the top down.
        for (const Word& word : onPage)
            byLine[std::lround(word.yMin * 10)].push_back(word);
        for (auto& [top, line] : byLine) {
            std::sort(line.begin(), line.end(),
                      [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            QString text;
            for (const Word& word : line) {
                // With the left edge at 50 and a pitch of 7.2, a word at 93.2 belongs in column 6,
                // and the text is padded to there. That is how the two spaces around an empty
                // field survive.
                const auto column = std::lround((word.xMin - left) / pitch);
                while (text.size() < column)
                    text += u' ';
                text += word.text;
            }
            result << text;
        }
    }
    return result;
}

// Googletest calls this to show a QString in a failed comparison; it makes the value appear as
// quoted text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
