#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Reads a printed PDF back with poppler-utils, as a person would read the paper.
class PdfReadBack {
public:
    // A word as pdftotext places it, in points from the page's top left.
    struct Word {
        int page = 0; // from 1
        QString text;
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        double height() const { return yMax - yMin; }
    };

    // The text laid out as printed (pdftotext -layout), page `page` only when it is not 0: one
    // entry per printed line, trailing blanks and the page's last empty lines dropped.
    static QStringList lines(const QString& pdf, int page = 0);
    static int pages(const QString& pdf);
    static QString title(const QString& pdf);
    // The fonts used, as named in the file (a subset's tag dropped: "LiberationMono").
    static QStringList fonts(const QString& pdf);
    static std::vector<Word> words(const QString& pdf);
    // The printed lines with their blanks, for text in a fixed-pitch font: each word is put at
    // the column its position gives, counted from the leftmost word of its page. Empty lines
    // are not seen.
    static QStringList fixedPitchLines(const QString& pdf);

private:
    static QString run(const QString& program, const QStringList& arguments);
    static QString info(const QString& pdf, const QString& key);
};

// Lets GoogleTest show texts as texts.
void PrintTo(const QString& text, std::ostream* out);
