#pragma once

#include "platform/data/TField.h"

// A floating-point field: it reads a NUMERIC or FLOAT column of any width. Its text is the
// general format: up to 15 significant digits, no trailing zeros, the user's decimal
// separator, scientific form ("1E20", "1,5E-7") only for very large or very small values, and
// empty for NULL. Right-aligned unless set otherwise.
class TFloatField : public TField {
public:
    explicit TFloatField(TComponent* owner);

    // The value in the current row; 0 when NULL or when there is no current row.
    double AsFloat() const;

    // The general-format text of a value.
    static ShortString formatGeneral(double value);

protected:
    ShortString cellText(const dbase::ResultSet& rows, std::size_t row, int column) const override;
    bool acceptsColumn(const dbase::Column& column, std::string& expected) const override;
    int defaultDisplayWidth() const override;
};
