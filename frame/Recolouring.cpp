/*
 * Offers each component of a form to each table row; the row itself decides whether it applies.
 */
#include "Recolouring.h"

void miseencouleur(TComponent& form, const std::vector<RecolourRow>& rows,
                   const SettingsColours& colours) {
    const int count = form.ComponentCount();
    for (int i = 0; i < count; ++i)
        for (const RecolourRow& row : rows)
            row.applyTo(*form.Components(i), colours.*row.colour);
}
