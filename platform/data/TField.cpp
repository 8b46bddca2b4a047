/*
 * Reads one result column for its dataset, which sets m_column at opening and puts it back to -1
 * at closing. Reads of a cell go through boundRows, whose null answer stands for every case with
 * nothing to read. Derived classes vary the text, the accepted types and the default width through
 * the virtual methods.
 */
#include "TField.h"

#include "dbase/ResultSet.h"
#include "platform/core/Exceptions.h"
#include "platform/data/TDataSet.h"

TField::TField(TComponent* owner) : TComponent(owner) {}

TField::~TField() {
    if (!m_dataSet)
        return;
    // removeField clears m_dataSet, so the pointer is kept for the notification that follows.
    TDataSet* dataSet = m_dataSet;
    dataSet->removeField(this);
    // A destructor must not throw: the grids are told, whatever they answer.
    if (dataSet->Active()) {
        try {
            dataSet->notifyDataSetChanged();
        } catch (...) {
        }
    }
}

void TField::setFieldName(const ShortString& fieldName) {
    m_fieldName = fieldName;
}

void TField::setSize(int size) {
    m_size = size;
}

ShortString TField::DisplayLabel() const {
    return m_displayLabel.isEmpty() ? m_fieldName : m_displayLabel;
}

void TField::setDisplayLabel(const ShortString& displayLabel) {
    m_displayLabel = displayLabel;
}

int TField::DisplayWidth() const {
    // Only a negative width counts as unset; an explicit 0 is returned as it is.
    return m_displayWidth < 0 ? defaultDisplayWidth() : m_displayWidth;
}

void TField::setDisplayWidth(int displayWidth) {
    m_displayWidth = displayWidth;
}

void TField::setVisible(bool visible) {
    m_visible = visible;
}

void TField::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
}

void TField::setAlignment(TAlignment alignment) {
    m_alignment = alignment;
}

void TField::setDataSet(TDataSet* dataSet) {
    if (dataSet == m_dataSet)
        return;
    // Checked before the field leaves its old dataset, so a refusal changes nothing.
    if (dataSet)
        dataSet->checkInactive();
    TDataSet* previous = m_dataSet;
    if (previous)
        previous->removeField(this);
    if (dataSet)
        dataSet->addField(this);
    // Only the old dataset can be open here, so the new one has nobody to tell yet.
    if (previous && previous->Active())
        previous->notifyDataSetChanged();
}

ShortString TField::Text() const {
    // RecNo gives -1 when closed or empty, which TextAt turns into empty text.
    return TextAt(m_dataSet ? m_dataSet->RecNo() : -1);
}

ShortString TField::AsString() const {
    return Text();
}

bool TField::IsNull() const {
    return IsNullAt(m_dataSet ? m_dataSet->RecNo() : -1);
}

ShortString TField::TextAt(int row) const {
    const dbase::ResultSet* rows = boundRows(row);
    if (!rows || rows->isNull(static_cast<std::size_t>(row), m_column))
        return {};
    return cellText(*rows, static_cast<std::size_t>(row), m_column);
}

bool TField::IsNullAt(int row) const {
    const dbase::ResultSet* rows = boundRows(row);
    return !rows || rows->isNull(static_cast<std::size_t>(row), m_column);
}

ShortString TField::cellText(const dbase::ResultSet& rows, std::size_t row, int column) const {
    return ShortString::fromUtf8(rows.text(row, column));
}

bool TField::acceptsColumn(const dbase::Column&, std::string&) const {
    return true;
}

int TField::defaultDisplayWidth() const {
    return m_size > 0 ? m_size : 10;
}

const dbase::ResultSet* TField::boundRows(int row) const {
    if (!m_dataSet || m_column < 0 || row < 0)
        return nullptr;
    // A bound column alone is not enough: the rows may be absent, and with 3 rows only 0 to 2 pass
    // the next test.
    const dbase::ResultSet* rows = m_dataSet->rows();
    if (!rows || static_cast<std::size_t>(row) >= rows->rowCount())
        return nullptr;
    return rows;
}

void TField::checkColumn(const dbase::Column& column, const std::string& table) const {
    std::string expected;
    // acceptsColumn fills expected only when it refuses.
    if (acceptsColumn(column, expected))
        return;
    const std::string found =
        column.declaredType.empty() ? std::string("une expression sans type") : column.declaredType;
    // A float field labelled Prix over a CHAR(50) column, with no table, gives "Type incorrect
    // pour le champ 'Prix' : attendu NUMERIC ou FLOAT, trouvé CHAR(50)".
    std::string message = "Type incorrect pour le champ '";
    message.append(DisplayLabel().toUtf8()).append("'");
    if (!table.empty())
        message.append(" de la table '").append(table).append("'");
    throw EDatabaseError(
        message.append(" : attendu ").append(expected).append(", trouvé ").append(found));
}
