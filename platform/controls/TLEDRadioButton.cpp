/*
 * Keeps one button checked among the LED buttons of a parent and draws each as a disc with its
 * caption. Mouse and key events arrive in widgetEvent(), which checks a button through
 * setChecked() and then calls Click(), so a click handler finds the new state in place. No group
 * object exists: group() finds the members afresh from the parent's controls whenever they are
 * needed.
 */
#include "TLEDRadioButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWidget>
#include <algorithm>

TLEDRadioButton::TLEDRadioButton(TComponent* owner) : TCustomControl(owner) {
    setClicksOnRelease(false); // a click checks the button first (below)
}

void TLEDRadioButton::setChecked(bool checked) {
    // This return also marks the difference between a change and a repeat: checking the checked
    // button again neither touches the group nor repaints.
    if (checked == m_checked)
        return;
    m_checked = checked;
    // Only the checked button of a group is reached by Tab.
    setTabStop(checked);
    // Only checking reaches out to the group. The calls made here pass false, so they skip this
    // branch and the recursion ends after one level.
    if (checked)
        for (TLEDRadioButton* other : group())
            if (other != this)
                other->setChecked(false);
    Invalidate();
}

void TLEDRadioButton::setLitColor(TColor color) {
    m_litColor = color;
    Invalidate();
}

void TLEDRadioButton::setUnlitColor(TColor color) {
    m_unlitColor = color;
    Invalidate();
}

std::vector<TLEDRadioButton*> TLEDRadioButton::group() const {
    // Without a parent the button is a group of its own; the cast is needed because this method is
    // const.
    if (!Parent())
        return {const_cast<TLEDRadioButton*>(this)};
    std::vector<TLEDRadioButton*> buttons;
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* button = dynamic_cast<TLEDRadioButton*>(Parent()->Controls(i)))
            buttons.push_back(button);
    return buttons;
}

void TLEDRadioButton::moveInGroup(int step) {
    std::vector<TLEDRadioButton*> buttons = group();
    // Buttons that cannot take the focus are stepped over. This one is kept in any case, since its
    // place is where the step starts from.
    std::erase_if(buttons, [this](TLEDRadioButton* b) { return b != this && !b->CanFocus(); });
    const auto self = std::find(buttons.begin(), buttons.end(), this);
    if (buttons.size() < 2 || self == buttons.end())
        return;
    const int count = static_cast<int>(buttons.size());
    const int index = static_cast<int>(self - buttons.begin());
    // Wraps round at both ends. With 3 buttons, index 0 and step -1, the remainder is -1; adding 3
    // gives 2, the last button. Without the addition the index would be negative.
    TLEDRadioButton* next =
        buttons[static_cast<std::size_t>(((index + step) % count + count) % count)];
    next->SetFocus();
    next->setChecked(true);
    next->Click();
}

QRect TLEDRadioButton::ledRect() const {
    // The disc is 13 pixels at most, 4 at least, and otherwise leaves a pixel above and below. A
    // height of 17 gives size 13 at y 2; a height of 10 gives size 8 at y 1.
    const int size = std::max(4, std::min(Height() - 2, 13));
    return QRect(1, (Height() - size) / 2, size, size);
}

bool TLEDRadioButton::widgetEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonRelease: {
        auto& mouse = static_cast<QMouseEvent&>(event);
        // A release outside the button cancels the click. Inside, Click() runs even if the button
        // was already checked.
        if (mouse.button() == Qt::LeftButton &&
            widget()->rect().contains(mouse.position().toPoint())) {
            setChecked(true);
            Click();
        }
        break;
    }
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(event);
        // Ctrl and Alt combinations stay with the base class; the keys handled below return true
        // and go no further.
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        switch (key.key()) {
        case Qt::Key_Space:
            setChecked(true);
            Click();
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveInGroup(1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveInGroup(-1);
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // paint() draws the dotted frame only while the widget has the focus, so both gaining and
        // losing it need a repaint.
        Invalidate();
        break;
    default:
        break;
    }
    return TCustomControl::widgetEvent(event);
}

void TLEDRadioButton::paint(QPainter& painter) {
    const QRect bounds = widget()->rect();
    painter.fillRect(bounds, toQColor(Color()));
    painter.setRenderHint(QPainter::Antialiasing);

    // The LED: a disc in its colour, lighter towards the top-left when lit, ringed in grey so
    // that an unlit LED of the background's colour still shows.
    const QRectF led = QRectF(ledRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The half-pixel inset above centres the 1-pixel ring on whole pixels and keeps it inside
    // ledRect().
    const QColor colour = toQColor(m_checked ? m_litColor : m_unlitColor);
    if (m_checked) {
        QRadialGradient glow(led.center() - QPointF(led.width() / 5, led.height() / 5),
                             led.width() / 1.6);
        glow.setColorAt(0, colour.lighter(160));
        glow.setColorAt(1, colour);
        painter.setBrush(glow);
    } else {
        painter.setBrush(colour);
    }
    painter.setPen(QPen(toQColor(clBtnShadow), 1));
    painter.drawEllipse(led);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QFont font = Font().toQFont();
    const QFontMetrics metrics(font);
    const QString caption = Caption().toQString();
    // QRect::right() is the last column inside the disc's bounds, so adding 5 leaves 4 empty
    // pixels before the caption.
    const int x = ledRect().right() + 5;
    const QRect text(x, (Height() - metrics.height()) / 2,
                     std::min(metrics.horizontalAdvance(caption), Width() - x), metrics.height());
    painter.setFont(font);
    painter.setPen(toQColor(captionColor()));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    if (widget()->hasFocus()) {
        QPen dotted(toQColor(Font().Color()), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // drawRect() with a 1-pixel pen reaches one pixel past the rectangle's height; taking one
        // off the bottom keeps the frame within the text's height.
        painter.drawRect(text.adjusted(-1, 0, 0, -1));
    }
}

void TLEDRadioButton::captionChanged() {
    Invalidate();
}
