/*
 * Sizes, places and paints one balloon hint. showHint() stores what painting needs, lays the text
 * out once to measure it, derives the body and window size from that, picks a place by the pointer
 * and shapes the window. paintEvent() then works from the stored members and lays the same text
 * out again at the same width, so the drawn lines match the measured ones.
 */
#include "BalloonWindow.h"

#include "platform/controls/TBalloonHint.h"
#include "platform/controls/TFont.h"
#include "platform/core/TColor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextLayout>
#include <cmath>

namespace {

const QColor HintColour(255, 255, 128);
const QColor ShadowColour(128, 128, 128);
constexpr int PaddingX = 6;
constexpr int PaddingY = 4;
// The pointer's height: a balloon below the pointer starts under it.
constexpr int PointerHeight = 20;

// Lays the text out in lines at most `width` pixels wide, breaking a word only when it is wider
// than a line; the size the lines take.
QSize layOut(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    // createLine() gives an invalid line once the text is used up. Each line needs its width
    // before its height and natural width can be read.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // Rounded up, since a size cut to whole pixels could clip the last column or row of the text.
    return QSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height)));
}

// Held to half the height so that the corners of a low body still meet: 38 pixels high gives 10,
// 14 high gives 7.
int cornerRadius(const QRect& body) {
    return std::min(10, body.height() / 2);
}

QPainterPath shapeOf(const QRect& rect, bool rounded) {
    QPainterPath path;
    if (rounded)
        path.addRoundedRect(QRectF(rect), cornerRadius(rect), cornerRadius(rect));
    else
        path.addRect(QRectF(rect));
    return path;
}

} // namespace

BalloonWindow::BalloonWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("BalloonHintWindow");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The default hint font.
    setFont(TFont().toQFont());
}

void BalloonWindow::showHint(const TBalloonHint& balloon, const QString& text,
                             const QPoint& pointer) {
    m_text = text;
    m_rounded = balloon.Shape() == bsRoundRect;
    m_shadowDepth = std::max(0, balloon.ShadowDepth());

    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);

    const int maxWidth = balloon.maxWidthFor(screen ? screen->geometry().width() : area.width());
    // Padding and shadow come out of the permitted width: 200 with a shadow of 4 leaves 200 - 12 -
    // 4 = 184 for text. The floor of 16 keeps the line width positive.
    const int maxText = std::max(16, maxWidth - 2 * PaddingX - m_shadowDepth);
    m_lineWidth = maxText;
    QTextLayout layout(text, font());
    const QSize needed = layOut(layout, m_lineWidth);
    m_textRect = QRect(PaddingX, PaddingY, needed.width(), needed.height());
    m_body = QRect(0, 0, needed.width() + 2 * PaddingX, needed.height() + 2 * PaddingY);
    // The shadow widens the window but not the body: text of 100 by 30 gives a body of 112 by 38
    // and, with depth 4, a window of 116 by 42.
    const QSize size = m_body.size() + QSize(m_shadowDepth, m_shadowDepth);

    QPoint place;
    switch (balloon.Position()) {
    case bpBelowRight:
        place = QPoint(pointer.x(), pointer.y() + PointerHeight);
        break;
    case bpBelowLeft:
        place = QPoint(pointer.x() - size.width(), pointer.y() + PointerHeight);
        break;
    case bpAboveRight:
        place = QPoint(pointer.x(), pointer.y() - size.height());
        break;
    case bpAboveLeft:
        place = QPoint(pointer.x() - size.width(), pointer.y() - size.height());
        break;
    }
    // Kept on the screen: shifted along, or turned to the pointer's other side.
    if (place.x() + size.width() > area.right() + 1)
        place.setX(area.right() + 1 - size.width());
    // Tested after the right edge, so a balloon wider than the area keeps the start of its lines
    // in view.
    if (place.x() < area.left())
        place.setX(area.left());
    // QRect::bottom() is the last row inside, hence the + 1. With the area ending at row 1039, a
    // pointer at y 1000 and a height of 60, the place below is 1020; 1080 exceeds 1040, so the
    // balloon moves up to 940.
    if (place.y() + size.height() > area.bottom() + 1)
        place.setY(pointer.y() - size.height());
    if (place.y() < area.top())
        place.setY(pointer.y() + PointerHeight);

    setGeometry(QRect(place, size));
    const bool regions = balloon.Behavior().contains(bbUseRegions);
    if (regions) {
        // The mask is the union of body and shadow, which cuts away the window's unused corners;
        // without a mask a translucent background has to leave them see-through.
        const QPainterPath outline =
            shapeOf(m_body, m_rounded)
                .united(shapeOf(m_body.translated(m_shadowDepth, m_shadowDepth), m_rounded));
        setMask(QRegion(outline.toFillPolygon().toPolygon()));
    } else {
        clearMask();
    }
    setAttribute(Qt::WA_TranslucentBackground, !regions);
    show();
    update();
}

void BalloonWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (m_shadowDepth > 0) {
        painter.setBrush(ShadowColour);
        painter.drawPath(shapeOf(m_body.translated(m_shadowDepth, m_shadowDepth), m_rounded));
    }
    painter.setBrush(HintColour);
    painter.setPen(QPen(toQColor(clWindowFrame), 1));
    // One pixel smaller each way, because a one-pixel outline extends past the rectangle's right
    // and bottom.
    painter.drawPath(shapeOf(m_body.adjusted(0, 0, -1, -1), m_rounded));
    painter.setPen(Qt::black);
    QTextLayout layout(m_text, font());
    layOut(layout, m_lineWidth);
    layout.draw(&painter, m_textRect.topLeft());
}
