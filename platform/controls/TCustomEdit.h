#pragma once

#include "platform/controls/TWinControl.h"

class QLineEdit;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A one-line text box. With CharCase ecUpperCase (ecLowerCase) every letter that enters the box
// becomes a capital (a small letter), accented letters included, whether it is typed, pasted or
// written by the program through setText; a letter whose other case lies outside the system's
// code page stays as it is. A character that the code page cannot hold is refused: typing it,
// or pasting or dropping a text that holds one, changes nothing.
class TCustomEdit : public TWinControl {
public:
    // The box's text, as the system's text (cut to 255 characters).
    ShortString Text() const;
    void setText(const ShortString& text);
    TEditCharCase CharCase() const { return m_charCase; }
    void setCharCase(TEditCharCase charCase);

    // The text with the case applied, as the box keeps it.
    static QString applyCase(const QString& text, TEditCharCase charCase);

protected:
    explicit TCustomEdit(TComponent* owner);

    void colorChanged() override;

private:
    QLineEdit* lineEdit() const;

    TEditCharCase m_charCase = ecNormal;
};
