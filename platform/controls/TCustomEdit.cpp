#include "TCustomEdit.h"

#include "platform/controls/ControlWidget.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Whether the system's code page holds every character of the text.
bool fitsCodePage(const QString& text) {
    for (const char32_t unicode : text.toUcs4())
        if (unicode != U'?' && toWindows1252(unicode) == '?')
            return false;
    return true;
}

// Checks whatever enters the box, typed, pasted or dropped: a character outside the code page
// could match nothing in the catalogue, so the whole change is refused (Qt then keeps the text
// as it was); the rest takes the box's case.
class EntryValidator : public QValidator {
public:
    EntryValidator(const TEditCharCase& charCase, QObject* parent)
        : QValidator(parent), m_charCase(charCase) {}
    State validate(QString& input, int&) const override {
        if (!fitsCodePage(input))
            return Invalid;
        input = TCustomEdit::applyCase(input, m_charCase);
        return Acceptable;
    }

private:
    const TEditCharCase& m_charCase;
};

} // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner, new ControlWidget<QLineEdit>()) {
    setTabStop(true);
    lineEdit()->setValidator(new EntryValidator(m_charCase, lineEdit()));
    QObject::connect(lineEdit(), &QLineEdit::textChanged, lineEdit(), [this] { contentChanged(); });
    setColor(clWindow);
}

QLineEdit* TCustomEdit::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

ShortString TCustomEdit::Text() const {
    return ShortString::fromQString(lineEdit()->text());
}

void TCustomEdit::setText(const ShortString& text) {
    lineEdit()->setText(applyCase(text.toQString(), m_charCase));
}

void TCustomEdit::setCharCase(TEditCharCase charCase) {
    m_charCase = charCase;
    const QString text = lineEdit()->text();
    const QString cased = applyCase(text, charCase);
    if (cased != text)
        lineEdit()->setText(cased);
}

QString TCustomEdit::applyCase(const QString& text, TEditCharCase charCase) {
    if (charCase == ecNormal)
        return text;
    QString result = text;
    for (QChar& c : result) {
        const QChar cased = charCase == ecUpperCase ? c.toUpper() : c.toLower();
        // A letter whose other case the code page lacks (µ, ß) keeps its own.
        if (cased != c && (toWindows1252(cased.unicode()) != '?'))
            c = cased;
    }
    return result;
}

void TCustomEdit::colorChanged() {
    TWinControl::colorChanged();
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Base, toQColor(Color()));
    widget()->setPalette(palette);
}
