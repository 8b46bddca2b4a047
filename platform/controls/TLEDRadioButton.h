#pragma once

#include "platform/controls/TCustomControl.h"

// A radio button drawn as a round LED, lit in LitColor while Checked and unlit in UnlitColor
// otherwise, with its caption beside it, over Color.
//
// The LED buttons of one parent form one group: checking one, by the program, a click, Space or
// an arrow key, clears the others. Only the checked one is a tab stop; the arrow keys move to the
// next or previous button of the group and check it.
class TLEDRadioButton : public TCustomControl {
public:
    explicit TLEDRadioButton(TComponent* owner);

    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    TColor LitColor() const { return m_litColor; }
    void setLitColor(TColor color);
    TColor UnlitColor() const { return m_unlitColor; }
    void setUnlitColor(TColor color);

    // The LED's bounds within the control.
    QRect ledRect() const;

protected:
    bool widgetEvent(QEvent& event) override;
    void paint(QPainter& painter) override;
    void captionChanged() override;

private:
    // The LED buttons of the group, this one included, in the order they were placed.
    std::vector<TLEDRadioButton*> group() const;
    // Checks the button `step` places away in the group, and gives it the focus.
    void moveInGroup(int step);

    bool m_checked = false;
    TColor m_litColor = clLime;
    TColor m_unlitColor = clGreen;
};
