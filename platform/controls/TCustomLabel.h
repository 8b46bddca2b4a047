#pragma once

#include "platform/controls/TGraphicControl.h"
#include "platform/data/TField.h" // TAlignment

// A text drawn on one line in the control's font, placed as Alignment says from the top. A
// transparent label draws only its text, so what lies behind it shows around the letters; an
// opaque one first fills its bounds with Color (its parent's while ParentColor). With AutoSize
// the bounds fit the text whenever the caption or the font changes.
class TCustomLabel : public TGraphicControl {
public:
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

protected:
    explicit TCustomLabel(TComponent* owner);

    void paint(QPainter& painter) override;
    void captionChanged() override;
    void fontChanged() override;
    void Loaded() override;
    void adjustBounds();

private:
    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
    bool m_transparent = false;
};
