#include "TFont.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>

namespace {

// The pixel size whose character cell (ascent and descent) is `cellHeight` pixels high.
int pixelSizeForCell(QFont font, int cellHeight) {
    constexpr int Reference = 100;
    font.setPixelSize(Reference);
    const int referenceCell = QFontMetrics(font).height();
    if (referenceCell <= 0)
        return cellHeight;
    return std::max(1,
                    static_cast<int>(std::lround(double(cellHeight) * Reference / referenceCell)));
}

} // namespace

// The window system's default font: 8 points of its sans serif.
TFont::TFont() : m_name("MS Sans Serif"), m_color(clWindowText), m_height(-11) {}

void TFont::setName(const ShortString& name) {
    if (name == m_name)
        return;
    m_name = name;
    changed();
}

void TFont::setColor(TColor color) {
    if (color == m_color)
        return;
    m_color = color;
    changed();
}

void TFont::setHeight(int height) {
    if (height == m_height)
        return;
    m_height = height;
    changed();
}

int TFont::Size() const {
    return static_cast<int>(std::lround(std::abs(m_height) * 72.0 / 96.0));
}

void TFont::setSize(int points) {
    setHeight(-static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void TFont::setStyle(TFontStyles style) {
    if (style == m_style)
        return;
    m_style = style;
    changed();
}

void TFont::Assign(const TFont& other) {
    if (&other == this)
        return;
    m_name = other.m_name;
    m_color = other.m_color;
    m_height = other.m_height;
    m_style = other.m_style;
    changed();
}

QFont TFont::toQFont() const {
    QFont font(m_name.toQString());
    // A negative height is the em height in pixels: what Qt calls the pixel size.
    if (m_height < 0)
        font.setPixelSize(-m_height);
    else if (m_height > 0)
        font.setPixelSize(pixelSizeForCell(font, m_height));
    font.setBold(m_style.contains(fsBold));
    font.setItalic(m_style.contains(fsItalic));
    font.setUnderline(m_style.contains(fsUnderline));
    font.setStrikeOut(m_style.contains(fsStrikeOut));
    return font;
}

void TFont::changed() {
    if (m_onChange)
        m_onChange();
}
