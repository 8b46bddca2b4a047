#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

// The pages of a print job kept as the text drawn on them, so that they can be printed again:
// the copies that a printer cannot make by itself (a PDF file makes none).
class RecordedPages {
public:
    // Forgets the pages of an earlier job and begins the first page of a new one.
    void beginJob();
    // Begins the next page.
    void startPage();
    // Notes text drawn in `font` on the current page, its baseline starting at `at`.
    void addText(const QFont& font, const QPointF& at, const QString& text);

    int pageCount() const { return int(m_pages.size()); }
    // The pages to print, by their index, for `copies` copies: collated, each copy is the whole
    // job again; otherwise each page is repeated before the next.
    std::vector<int> printingOrder(int copies, bool collate) const;
    // Draws the page of that index as it was drawn first.
    void drawPage(int page, QPainter& painter) const;

private:
    struct Text {
        QFont font;
        QPointF at;
        QString text;
    };

    std::vector<std::vector<Text>> m_pages;
};
