/*
 * Manages the controls placed on a windowed control: their lifetime, Tab order, alignment, and
 * inherited font and colour. m_controls holds all of them in the order they were placed, while
 * m_tabList holds just the windowed ones in Tab order. insertControl() and removeControl() keep
 * the two lists in step. Changes to the Tab order travel up to the topmost parent, which rebuilds
 * the chain for the whole tree; alignment and inherited looks travel down.
 */
#include "TWinControl.h"

#include <QEvent>
#include <algorithm>

TWinControl::TWinControl(TComponent* owner, ControlLink* widget) : TControl(owner, widget) {
    updateFocusPolicy();
}

TWinControl::~TWinControl() {
    // The controls placed on it go with it, the last placed first.
    while (!m_controls.empty())
        delete m_controls.back();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        return nullptr;
    return m_controls[static_cast<std::size_t>(index)];
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    const auto& list = Parent()->m_tabList;
    const auto found = std::find(list.begin(), list.end(), this);
    // The position in the parent's list is the Tab order itself; no number is stored, so positions
    // have no gaps or duplicates.
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TWinControl::setTabOrder(int tabOrder) {
    if (!Parent())
        return;
    auto& list = Parent()->m_tabList;
    std::erase(list, this);
    // The control is taken out before the clamp, so the list's size is the last valid place. Among
    // three controls, a tabOrder of 9 becomes 2, the end of the list.
    const auto place = static_cast<std::size_t>(std::clamp(tabOrder, 0, int(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
    tabOrderChanged();
}

void TWinControl::setTabStop(bool tabStop) {
    m_tabStop = tabStop;
    updateFocusPolicy();
    tabOrderChanged();
}

void TWinControl::setCtl3D(bool ctl3D) {
    m_ctl3D = ctl3D;
    Invalidate();
}

void TWinControl::setHelpContext(int helpContext) {
    m_helpContext = helpContext;
}

void TWinControl::setFocusable(bool focusable) {
    m_focusable = focusable;
    updateFocusPolicy();
}

void TWinControl::updateFocusPolicy() {
    // A control that is not a tab stop still takes the focus when clicked.
    widget()->setFocusPolicy(!m_focusable ? Qt::NoFocus
                             : m_tabStop  ? Qt::StrongFocus
                                          : Qt::ClickFocus);
}

// A hidden or disabled parent bars the focus too, so the whole chain of parents is checked. Being
// a tab stop plays no part here.
bool TWinControl::CanFocus() const {
    if (!m_focusable)
        return false;
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const {
    return widget()->hasFocus();
}

void TWinControl::SetFocus() {
    widget()->setFocus(Qt::OtherFocusReason);
}

// The client area is the whole control here; a class with a frame, such as TForm, overrides both
// methods, and alignControls() follows them.
int TWinControl::ClientWidth() const {
    return Width();
}

int TWinControl::ClientHeight() const {
    return Height();
}

// Goes depth first: a control comes directly before those placed on it, and its next sibling
// follows after them. Controls that are not tab stops are included.
void TWinControl::collectTabOrder(std::vector<TWinControl*>& chain) const {
    for (TWinControl* control : m_tabList) {
        chain.push_back(control);
        control->collectTabOrder(chain);
    }
}

void TWinControl::insertControl(TControl* control) {
    m_controls.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        // A new windowed control goes last in Tab order until setTabOrder() moves it.
        m_tabList.push_back(windowed);
        tabOrderChanged();
    }
    if (control->Align() != alNone)
        alignControls();
}

void TWinControl::removeControl(TControl* control) {
    std::erase(m_controls, control);
    // The erased count is 0 for a control that is not windowed, and then the Tab chain stays as it
    // is.
    if (std::erase(m_tabList, control) > 0)
        tabOrderChanged();
}

void TWinControl::tabOrderChanged() {
    TWinControl* top = this;
    while (top->Parent())
        top = top->Parent();
    top->rebuildTabChain();
}

// Each aligned control takes a strip off the free area, and the next one gets what is left. In a
// client area of 200 x 100, an alTop control 20 high takes (0, 0, 200, 20), an alLeft one 50 wide
// takes (0, 20, 50, 80), and alClient gets (50, 20, 150, 80). Controls on the same edge stack
// inwards in the order they were placed.
void TWinControl::alignControls() {
    QRect free(0, 0, ClientWidth(), ClientHeight());
    auto place = [](TControl* control, const QRect& bounds) {
        control->m_left = bounds.left();
        control->m_top = bounds.top();
        // Strips may use up more than the free area has; the size left over then goes negative and
        // is stored as 0.
        control->m_width = std::max(0, bounds.width());
        control->m_height = std::max(0, bounds.height());
        control->applyBounds();
    };
    // The edges in the window system's order: top, bottom, left, right, then what is left.
    for (TAlign edge : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* control : m_controls) {
            if (control->Align() != edge)
                continue;
            // An edge control keeps its own thickness, read before place() overwrites the fields;
            // only its other dimension follows the free area.
            const int h = control->m_height;
            const int w = control->m_width;
            switch (edge) {
            case alTop:
                place(control, QRect(free.left(), free.top(), free.width(), h));
                free.setTop(free.top() + h);
                break;
            case alBottom:
                // QRect::bottom() is the last row inside, hence the + 1: in a free height of 100
                // it is 99, and a control 10 high goes to 90. The same holds for right() below.
                place(control, QRect(free.left(), free.bottom() + 1 - h, free.width(), h));
                free.setBottom(free.bottom() - h);
                break;
            case alLeft:
                place(control, QRect(free.left(), free.top(), w, free.height()));
                free.setLeft(free.left() + w);
                break;
            case alRight:
                place(control, QRect(free.right() + 1 - w, free.top(), w, free.height()));
                free.setRight(free.right() - w);
                break;
            default:
                // An alClient control takes nothing off the free area, so several of them get the
                // same bounds and overlap.
                place(control, free);
                break;
            }
        }
}

bool TWinControl::widgetEvent(QEvent& event) {
    // Aligned controls depend on the client size, so each resize lays them out again before the
    // base class sees the event.
    if (event.type() == QEvent::Resize)
        alignControls();
    return TControl::widgetEvent(event);
}

void TWinControl::fontChanged() {
    TControl::fontChanged();
    // Only controls that follow their parent's font take the new one; a control with ParentFont
    // off keeps its own. colorChanged() does the same with ParentColor.
    for (TControl* control : m_controls)
        if (control->ParentFont())
            control->takeParentFont();
}

void TWinControl::colorChanged() {
    TControl::colorChanged();
    for (TControl* control : m_controls)
        if (control->ParentColor())
            control->takeParentColor();
}
