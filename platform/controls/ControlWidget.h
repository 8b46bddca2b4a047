#pragma once

// The widgets that show the controls. Each one hands its events to its control first; the
// control is detached before it goes, so a widget never calls into a destroyed control.

#include "platform/controls/TControl.h"

#include <QEvent>
#include <utility>

// The widget's side of the link to its control.
class ControlLink {
public:
    virtual ~ControlLink() = default;
    virtual QWidget* linkedWidget() = 0;
    TControl* control() const { return m_control; }
    void detach() { m_control = nullptr; }

protected:
    bool dispatch(QEvent& event) { return m_control && m_control->widgetEvent(event); }

private:
    friend class TControl;
    TControl* m_control = nullptr;
};

template <class Base> class ControlWidget : public Base, public ControlLink {
public:
    template <class... Args>
    explicit ControlWidget(Args&&... args) : Base(std::forward<Args>(args)...) {}
    QWidget* linkedWidget() override { return this; }

protected:
    // A disabled widget's input goes to Qt alone, which drops it.
    bool event(QEvent* event) override {
        if (event->isInputEvent() && !this->isEnabled())
            return Base::event(event);
        return dispatch(*event) || Base::event(event);
    }
};
