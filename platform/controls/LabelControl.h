#pragma once

#include "platform/controls/TGraphicControl.h"
#include "platform/data/TField.h" // TAlignment

#include <QSize>

class QRect;

// What both label lines share: a text drawn on one line in the control's font, placed as
// Alignment says from the top. A transparent label draws only its text, so what lies behind it
// shows around the letters; an opaque one first fills its bounds with Color (its parent's while
// ParentColor). With AutoSize the bounds fit the text whenever the caption or the font changes.
//
// It is no class of the component library: TCustomLabel and TRxCustomLabel derive from it so
// that class tests still keep them apart.
class LabelControl : public TGraphicControl {
public:
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

protected:
    explicit LabelControl(TComponent* owner);

    void paint(QPainter& painter) override;
    void captionChanged() override;
    void fontChanged() override;
    void Loaded() override;

    // Fills the bounds unless transparent, and takes the control's font for the text.
    void paintBackground(QPainter& painter);
    // Draws the caption within `rect` in the font's colour (grey while disabled).
    void drawCaption(QPainter& painter, const QRect& rect);
    // With AutoSize and once the form is loaded, gives the control fittedSize().
    void adjustBounds();
    // The size AutoSize gives: that of the caption on one line.
    virtual QSize fittedSize() const;

private:
    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
    bool m_transparent = false;
};
