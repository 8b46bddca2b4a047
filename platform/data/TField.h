#pragma once

#include "platform/core/TComponent.h"

#include <cstddef>
#include <string>

namespace dbase {
class ResultSet;
struct Column;
} // namespace dbase

class TDataSet;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A field component: one column of its dataset's result, read in the dataset's current row.
// Opening the dataset binds the field to the result column of the same name (case ignored) and
// checks the column's type; a plain TField accepts a column of any type and shows its text as
// the engine gives it.
class TField : public TComponent {
public:
    explicit TField(TComponent* owner);
    ~TField() override;

    const ShortString& FieldName() const { return m_fieldName; }
    void setFieldName(const ShortString& fieldName);
    int Size() const { return m_size; }
    void setSize(int size);
    // The field name until a label is set.
    ShortString DisplayLabel() const;
    void setDisplayLabel(const ShortString& displayLabel);
    // Width in characters of the field's grid column; until set, the field's default (its size
    // for a character field, 10 for a number).
    int DisplayWidth() const;
    void setDisplayWidth(int displayWidth);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

    TDataSet* DataSet() const { return m_dataSet; }
    // Leaves its dataset's field list and joins the end of the new one's. Joining an open
    // dataset raises EDatabaseError: fields are bound when the dataset opens.
    void setDataSet(TDataSet* dataSet);

    // The field's value in the current row. On a closed dataset, or one without rows: empty
    // text and IsNull true, never an error.
    ShortString Text() const;
    ShortString AsString() const;
    bool IsNull() const;

    // The same for any row of the open dataset, from 0, without moving the current row (the
    // grids draw their rows with these); empty text and IsNull true outside the rows.
    ShortString TextAt(int row) const;
    bool IsNullAt(int row) const;

protected:
    // The text of a non-NULL cell.
    virtual ShortString cellText(const dbase::ResultSet& rows, std::size_t row, int column) const;
    // Whether a column of this declared type can be read by the field; when not, `expected`
    // receives what the field needs ("CHAR(10)").
    virtual bool acceptsColumn(const dbase::Column& column, std::string& expected) const;
    virtual int defaultDisplayWidth() const;
    // The rows and the bound column, when the dataset is open and the row is one of its rows.
    const dbase::ResultSet* boundRows(int row) const;
    int boundColumn() const { return m_column; }

private:
    friend class TDataSet;
    // Raises EDatabaseError naming the field by its label, and `table` when there is one, when
    // the column's type does not fit.
    void checkColumn(const dbase::Column& column, const std::string& table) const;
    void bind(int column) { m_column = column; }

    ShortString m_fieldName;
    int m_size = 0;
    ShortString m_displayLabel;
    int m_displayWidth = -1; // -1: not set
    bool m_visible = true;
    bool m_readOnly = false;
    TAlignment m_alignment = taLeftJustify;
    TDataSet* m_dataSet = nullptr;
    int m_column = -1; // bound result column, -1 while the dataset is closed
};
