#include "TBitBtn.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::setGlyph(const TBitmap& glyph) {
    m_glyph = glyph;
    updateIcon();
}

void TBitBtn::setNumGlyphs(int numGlyphs) {
    m_numGlyphs = numGlyphs >= 1 && numGlyphs <= 4 ? numGlyphs : 1;
    updateIcon();
}

void TBitBtn::updateIcon() {
    auto* button = static_cast<QPushButton*>(widget());
    if (m_glyph.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    const int width = m_glyph.Width() / m_numGlyphs;
    const QImage& image = m_glyph.image();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image.copy(0, 0, width, image.height())), QIcon::Normal);
    // Without an image of its own the disabled button greys the normal one.
    if (m_numGlyphs > 1)
        icon.addPixmap(QPixmap::fromImage(image.copy(width, 0, width, image.height())),
                       QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(width, image.height()));
}
