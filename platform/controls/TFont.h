#pragma once

#include "platform/controls/TSet.h"
#include "platform/core/ShortString.h"
#include "platform/core/TColor.h"

#include <functional>

class QFont;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// A control's font. Height is the platform's font height: a negative value is the height in
// pixels of the characters without internal leading (-16 is 12 points at 96 pixels per inch),
// a positive one the height of the character cell, leading included.
class TFont {
public:
    TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const ShortString& Name() const { return m_name; }
    void setName(const ShortString& name);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    int Height() const { return m_height; }
    void setHeight(int height);
    // The size in points at 96 pixels per inch, from the height.
    int Size() const;
    void setSize(int points);
    TFontStyles Style() const { return m_style; }
    void setStyle(TFontStyles style);

    // Takes every setting of `other`; one change notice.
    void Assign(const TFont& other);

    // The Qt font: the family matched by fontconfig ("Arial" gives Liberation Sans), the pixel
    // size from the height, the styles.
    QFont toQFont() const;

    // Called after every change (the control showing the font pushes it to its widget).
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void changed();

    ShortString m_name;
    TColor m_color;
    int m_height;
    TFontStyles m_style;
    std::function<void()> m_onChange;
};
