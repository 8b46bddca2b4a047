/*
 * Ties the field's size, 20 from construction, to the column it accepts and its default display
 * width.
 */
#include "TStringField.h"

#include "dbase/ResultSet.h"
#include "platform/data/ColumnType.h"

TStringField::TStringField(TComponent* owner) : TField(owner) {
    setSize(20);
}

bool TStringField::acceptsColumn(const dbase::Column& column, std::string& expected) const {
    const ColumnType type = ColumnType::parse(column.declaredType);
    // At Size 20, CHAR(19) and CHAR(21) are both refused; expected is written only on refusal.
    if (type.name == "CHAR" && type.width == Size())
        return true;
    expected = "CHAR(" + std::to_string(Size()) + ")";
    return false;
}

int TStringField::defaultDisplayWidth() const {
    return Size();
}
