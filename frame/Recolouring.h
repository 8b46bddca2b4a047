#pragma once

#include "frame/SettingsColours.h"
#include "platform/core/TComponent.h"

#include <functional>
#include <vector>

// One row of the recolouring table: a class, a colour property and the settings colour it takes.
struct RecolourRow {
    // Sets the property when the component is of the row's class or derives from it.
    std::function<void(TComponent&, TColor)> applyTo;
    TColor SettingsColours::*colour;
};

// A row for class T; `property` sets the colour on a T.
template <class T, class Property>
RecolourRow recolour(Property property, TColor SettingsColours::*colour) {
    return {[property](TComponent& component, TColor value) {
                if (auto* target = dynamic_cast<T*>(&component))
                    property(*target, value);
            },
            colour};
}

// The colour properties the rows set.
inline constexpr auto Color = [](auto& control, TColor value) { control.setColor(value); };
inline constexpr auto FontColor = [](auto& control, TColor value) {
    control.Font().setColor(value);
};
inline constexpr auto TitleFontColor = [](auto& grid, TColor value) {
    grid.TitleFont().setColor(value);
};
inline constexpr auto FixedColor = [](auto& grid, TColor value) { grid.setFixedColor(value); };
inline constexpr auto LitColor = [](auto& led, TColor value) { led.setLitColor(value); };
inline constexpr auto UnlitColor = [](auto& led, TColor value) { led.setUnlitColor(value); };

// Walks the form's components in their order and applies to each every row that matches its
// class, in the rows' order. The form itself is not recoloured.
void miseencouleur(TComponent& form, const std::vector<RecolourRow>& rows,
                   const SettingsColours& colours);
