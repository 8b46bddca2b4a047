#pragma once

// Small helpers with which the forms' descriptions set their components, so that each
// component's block reads as its line of the design tables.

#include "platform/controls/TControl.h"
#include "platform/data/TField.h"

#include <QImage>

class TDataSet;
class TDataSource;
class TSpeedButton;
class TBalloonHint;
class TBitBtn;

// The design colours both forms use.
constexpr TColor PanelColour = 10930928; // red 240, green 202, blue 166
constexpr TColor EntryColour = 48365567; // red 255, green 255, blue 225, palette-relative

// A new component owned by `owner`, bearing its design name.
template <class T> T* create(TComponent* owner, const char* name) {
    auto* component = new T(owner);
    component->setName(name);
    return component;
}

void place(TControl* control, TWinControl* parent, int left, int top, int width, int height);
void arial(TFont& font, TColor colour, int height, TFontStyles style = {});
// A hint that shows whatever the parent's setting.
void hint(TControl* control, const char* text);
void glyph(TSpeedButton* button, const QImage& picture);
// Both programs show every hint in the same balloons.
void balloons(TBalloonHint* hints);
void glyph(TBitBtn* button, const QImage& picture);
TDataSource* dataSource(TComponent* owner, const char* name, TDataSet* dataSet);

struct FieldDesign {
    const char* fieldName;
    int size;
    const char* displayLabel = nullptr; // nullptr: the field's name
    int displayWidth = 0;               // 0: the field's size
    bool visible = true;
    bool readOnly = false;
    TAlignment alignment = taLeftJustify;
};

// A field component of `dataSet`, set from its design line.
template <class Field>
Field* field(TComponent* owner, const char* name, TDataSet* dataSet, const FieldDesign& design) {
    auto* field = create<Field>(owner, name);
    field->setFieldName(design.fieldName);
    field->setSize(design.size);
    if (design.displayLabel)
        field->setDisplayLabel(design.displayLabel);
    if (design.displayWidth)
        field->setDisplayWidth(design.displayWidth);
    field->setVisible(design.visible);
    field->setReadOnly(design.readOnly);
    field->setAlignment(design.alignment);
    field->setDataSet(dataSet);
    return field;
}
