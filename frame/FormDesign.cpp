/*
 * Sets up the components of forms that are built in code: their place, font, hint, picture,
 * balloon style and data source. The helpers keep no state between calls and change only what they
 * are handed, except the last, which creates its component and returns it.
 */
#include "FormDesign.h"

#include "platform/controls/TBalloonHint.h"
#include "platform/controls/TBitBtn.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/data/TDataSource.h"

void place(TControl* control, TWinControl* parent, int left, int top, int width, int height) {
    // The parent comes first because the bounds are relative to it.
    control->setParent(parent);
    control->setBounds(left, top, width, height);
}

void arial(TFont& font, TColor colour, int height, TFontStyles style) {
    font.setName("Arial");
    font.setColor(colour);
    font.setHeight(height);
    font.setStyle(style);
}

void hint(TControl* control, const char* text) {
    control->setHint(text);
    control->setShowHint(true);
    control->setParentShowHint(false);
}

void glyph(TSpeedButton* button, const QImage& picture) {
    button->setGlyph(TBitmap::fromImage(picture));
    // The count makes the button split the 32-pixel picture into two 16-pixel images, normal and
    // disabled.
    button->setNumGlyphs(2);
}

void glyph(TBitBtn* button, const QImage& picture) {
    button->setGlyph(TBitmap::fromImage(picture));
    button->setNumGlyphs(2);
}

void balloons(TBalloonHint* hints) {
    hints->setShape(bsRoundRect);
    hints->setPosition(bpBelowRight);
    hints->setShadowDepth(8);
    hints->setMaxWidth(-4);
    hints->setBehavior({bbNoShowMouseDown, bbUseRegions, bbHideOnPaint});
    hints->setActive(true);
}

TDataSource* dataSource(TComponent* owner, const char* name, TDataSet* dataSet) {
    auto* source = create<TDataSource>(owner, name);
    source->setDataSet(dataSet);
    // Typing in a bound control must not put the dataset into edit mode by itself.
    source->setAutoEdit(false);
    return source;
}
