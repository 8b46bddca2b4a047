#pragma once

#include "platform/core/TColor.h"

// The three colours of the settings file's General section.
struct SettingsColours {
    TColor couleurtexte;  // couleur1: text of the edit box and grids
    TColor couleursaisie; // couleur3: background of the edit box and grids
    TColor couleurcadre;  // couleur4: panels, clock, shadowed labels, fixed cells
};

// Reads couleur1, couleur3 and couleur4 from ZYQSYST's settings folder followed directly by
// "ZYQ2.INI", each converted as soon as it is read: the first value that is not an integer raises
// EConvertError quoting it. A missing file, section or key gives 15007485.
SettingsColours readSettingsColours();
