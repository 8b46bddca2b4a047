/*
 * Builds the Qt button's icon from the glyph, anew after each setter, so the glyph and its image
 * count can be set in either order.
 */
#include "TBitBtn.h"

#include "platform/controls/Glyphs.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::setGlyph(const TBitmap& glyph) {
    m_glyph = glyph;
    updateIcon();
}

void TBitBtn::setNumGlyphs(int numGlyphs) {
    m_numGlyphs = glyphCount(numGlyphs);
    updateIcon();
}

void TBitBtn::updateIcon() {
    auto* button = static_cast<QPushButton*>(widget());
    if (m_glyph.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    const QImage normal = glyphImage(m_glyph, m_numGlyphs, 0);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    // Without an image of its own the disabled button greys the normal one.
    if (m_numGlyphs > 1)
        icon.addPixmap(QPixmap::fromImage(glyphImage(m_glyph, m_numGlyphs, 1)), QIcon::Disabled);
    button->setIcon(icon);
    // The width is that of one image, not of the whole glyph; Qt would shrink a picture larger
    // than the icon size.
    button->setIconSize(QSize(normal.width(), m_glyph.Height()));
}
