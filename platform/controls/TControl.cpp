/*
 * Stores a control's properties and pushes them to its Qt widget. Setters save the value first,
 * then call an overridable hook such as captionChanged, which can read it back. Bounds and
 * visibility wait for a parent: setParent applies them, together with the font and colour the
 * control takes from it. Events travel the other way, through widgetEvent, where a left press and
 * release can become Click and so OnClick.
 */
#include "TControl.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/HintFilter.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TWinControl.h"

#include <QMouseEvent>
#include <QPalette>

TControl::TControl(TComponent* owner, ControlLink* widget)
    : TComponent(owner), m_link(widget), m_widget(widget->linkedWidget()) {
    m_link->m_control = this;
    m_widget->hide();
    // A font change made by the program ends ParentFont; one copied by takeParentFont does not, as
    // m_takingParentFont is then set.
    m_font.setOnChange([this] {
        if (!m_takingParentFont)
            m_parentFont = false;
        fontChanged();
    });
}

TControl::~TControl() {
    if (m_parent)
        m_parent->removeControl(this);
    m_link->detach();
    delete m_widget.data();
}

void TControl::setName(const ShortString& name) {
    TComponent::setName(name);
    m_widget->setObjectName(name.toQString());
}

void TControl::setParent(TWinControl* parent) {
    if (parent == m_parent)
        return;
    if (m_parent)
        m_parent->removeControl(this);
    // Must be stored before applyBounds, which does nothing without a parent.
    m_parent = parent;
    m_widget->setParent(parent ? parent->widget() : nullptr);
    applyBounds();
    if (m_parent) {
        m_parent->insertControl(this);
        if (m_parentFont)
            takeParentFont();
        if (m_parentColor)
            takeParentColor();
        // Qt hides a widget when its parent changes, so the stored visibility has to be applied
        // again.
        m_widget->setVisible(m_visible);
    }
    updateToolTip();
}

void TControl::setLeft(int left) {
    setBounds(left, m_top, m_width, m_height);
}

void TControl::setTop(int top) {
    setBounds(m_left, top, m_width, m_height);
}

void TControl::setWidth(int width) {
    setBounds(m_left, m_top, width, m_height);
}

void TControl::setHeight(int height) {
    setBounds(m_left, m_top, m_width, height);
}

void TControl::setBounds(int left, int top, int width, int height) {
    m_left = left;
    m_top = top;
    // A negative size is stored as 0: a width of -5 becomes 0.
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    if (m_align != alNone && m_parent)
        m_parent->alignControls(); // an aligned control keeps to its edge
    applyBounds();
    boundsChanged();
}

void TControl::setAlign(TAlign align) {
    if (align == m_align)
        return;
    m_align = align;
    if (m_parent)
        m_parent->alignControls();
}

void TControl::applyBounds() {
    if (m_parent)
        m_widget->setGeometry(m_left, m_top, m_width, m_height);
}

void TControl::setCaption(const ShortString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    captionChanged();
    contentChanged();
}

void TControl::setColor(TColor color) {
    // Cleared before the comparison: a colour set explicitly stops following the parent even when
    // it equals the current one.
    m_parentColor = false;
    if (color == m_color)
        return;
    m_color = color;
    colorChanged();
}

void TControl::setParentColor(bool parentColor) {
    m_parentColor = parentColor;
    if (m_parentColor && m_parent)
        takeParentColor();
}

void TControl::setParentFont(bool parentFont) {
    m_parentFont = parentFont;
    if (m_parentFont && m_parent)
        takeParentFont();
}

void TControl::takeParentFont() {
    if (!m_parent)
        return;
    m_takingParentFont = true;
    m_font.Assign(m_parent->Font());
    m_takingParentFont = false;
}

// Writes m_color directly, since setColor would clear m_parentColor and end the following.
void TControl::takeParentColor() {
    if (!m_parent || m_parent->Color() == m_color)
        return;
    m_color = m_parent->Color();
    colorChanged();
}

void TControl::setHint(const ShortString& hint) {
    m_hint = hint;
    updateToolTip();
}

// Climbs while controls follow their parent, and takes the value of the first that does not, or of
// the topmost control.
bool TControl::ShowHint() const {
    if (m_parentShowHint && m_parent)
        return m_parent->ShowHint();
    return m_showHint;
}

void TControl::setShowHint(bool showHint) {
    m_showHint = showHint;
    m_parentShowHint = false;
    updateToolTip();
}

void TControl::setParentShowHint(bool parentShowHint) {
    m_parentShowHint = parentShowHint;
    updateToolTip();
}

// Goes down through the children that follow this control. A child with its own ShowHint stops the
// descent, as nothing below it depends on the value changed here.
void TControl::updateToolTip() {
    m_widget->setToolTip(ShowHint() ? m_hint.toQString() : QString());
    if (auto* container = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < container->ControlCount(); ++i)
            if (container->Controls(i)->ParentShowHint())
                container->Controls(i)->updateToolTip();
}

void TControl::contentChanged() {
    HintFilter::contentChanged(m_widget);
}

void TControl::setVisible(bool visible) {
    m_visible = visible;
    // Without a parent the value is only stored: showing a parentless widget would open it as a
    // window of its own.
    if (m_parent)
        m_widget->setVisible(visible);
}

void TControl::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_widget->setEnabled(enabled);
}

// The answer comes from the topmost ancestor; it is false when that is not a TWinControl.
bool TControl::Loading() const {
    const TControl* top = this;
    while (top->m_parent)
        top = top->m_parent;
    const auto* form = dynamic_cast<const TWinControl*>(top);
    return form && form->formLoading();
}

void TControl::Loaded() {}

void TControl::Click() {
    if (OnClick)
        TApplication::Guard([this] { OnClick(this); });
}

void TControl::Invalidate() {
    m_widget->update();
}

// Starts at the widget itself and climbs, so a widget inside a composite control leads to that
// control. Links without a control are passed over.
TControl* TControl::fromWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* link = dynamic_cast<const ControlLink*>(widget); link && link->control())
            return link->control();
    return nullptr;
}

bool TControl::widgetEvent(QEvent& event) {
    switch (event.type()) {
    // A virtual call made in a base constructor does not reach the derived class's override, so
    // the hooks run here, once the object is complete.
    case QEvent::Polish:
        // The widget's first look: everything the constructors could not push yet.
        fontChanged();
        colorChanged();
        captionChanged();
        return false;
    case QEvent::MouseButtonPress:
        if (m_clicksOnRelease && static_cast<QMouseEvent&>(event).button() == Qt::LeftButton)
            m_pressed = true;
        return false;
    case QEvent::MouseButtonRelease: {
        auto& mouse = static_cast<QMouseEvent&>(event);
        if (m_clicksOnRelease && mouse.button() == Qt::LeftButton && m_pressed) {
            // Reset before Click, since a handler may open a modal loop in which more mouse events
            // arrive.
            m_pressed = false;
            // A release outside the widget cancels the click, but the event still counts as
            // handled.
            if (m_widget->rect().contains(mouse.position().toPoint()))
                Click();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void TControl::captionChanged() {
    m_widget->update();
}

void TControl::colorChanged() {
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, toQColor(m_color));
    m_widget->setPalette(palette);
    m_widget->update();
}

void TControl::fontChanged() {
    m_widget->setFont(m_font.toQFont());
    const QColor text = toQColor(m_font.Color());
    QPalette palette = m_widget->palette();
    // The Disabled group is left alone, so a disabled widget keeps its own text colour instead of
    // the font's.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    m_widget->setPalette(palette);
    m_widget->update();
}

void TControl::boundsChanged() {}

TColor TControl::captionColor() const {
    return Enabled() ? m_font.Color() : clGrayText;
}
