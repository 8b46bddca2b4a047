/*
 * Stores each page as a list of positioned texts, which drawPage can replay on a painter in any
 * order and number of times.
 */
#include "RecordedPages.h"

#include <QPainter>

void RecordedPages::beginJob() {
    // One empty page exists from the start, so addText has a last page to append to.
    m_pages.assign(1, {});
}

void RecordedPages::startPage() {
    m_pages.emplace_back();
}

void RecordedPages::addText(const QFont& font, const QPointF& at, const QString& text) {
    m_pages.back().push_back({font, at, text});
}

std::vector<int> RecordedPages::printingOrder(int copies, bool collate) const {
    std::vector<int> order;
    // For 2 copies of 3 pages, collated gives 0 1 2 0 1 2, otherwise 0 0 1 1 2 2.
    const int outer = collate ? copies : pageCount();
    const int inner = collate ? pageCount() : copies;
    for (int i = 0; i < outer; ++i)
        for (int j = 0; j < inner; ++j)
            order.push_back(collate ? j : i);
    return order;
}

void RecordedPages::drawPage(int page, QPainter& painter) const {
    for (const Text& text : m_pages.at(std::size_t(page))) {
        painter.setFont(text.font);
        painter.drawText(text.at, text.text);
    }
}
