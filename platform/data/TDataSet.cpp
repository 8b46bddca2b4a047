/*
 * Moves a dataset between closed (m_rows null) and open, and keeps its current row. Opening runs
 * the statement, then takeRows binds the fields and stores the result; releaseRows undoes both.
 * Listeners are told through the data sources, and only once the new state is in place, since they
 * read the dataset back while being told.
 */
#include "TDataSet.h"

#include "dbase/ResultSet.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ColumnType.h"
#include "platform/data/NotifyEach.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TFloatField.h"
#include "platform/data/TStringField.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// The field a dataset without field components makes for a result column.
std::unique_ptr<TField> fieldFor(const dbase::Column& column) {
    const ColumnType type = ColumnType::parse(column.declaredType);
    std::unique_ptr<TField> field;
    // A CHAR declared without a width has no size to give a TStringField, so it falls through to
    // the plain TField.
    if (type.name == "CHAR" && type.width >= 0) {
        field = std::make_unique<TStringField>(nullptr);
        field->setSize(type.width);
    } else if (type.name == "NUMERIC" || type.name == "FLOAT") {
        field = std::make_unique<TFloatField>(nullptr);
    } else {
        field = std::make_unique<TField>(nullptr);
    }
    field->setFieldName(ShortString::fromUtf8(column.name));
    return field;
}

// Runs `cleanup` on a failure path without letting its own errors hide the first one.
template <class Cleanup> [[noreturn]] void rethrowAfter(Cleanup cleanup) {
    // Call this only from inside a catch block: elsewhere current_exception gives null, and
    // rethrowing a null pointer is undefined.
    const std::exception_ptr error = std::current_exception();
    try {
        cleanup();
    } catch (...) {
    }
    std::rethrow_exception(error);
}

} // namespace

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
    // Dropping the rows first makes Active() false for the rest of the destruction.
    m_rows.reset();
    for (TField* field : m_fields) {
        // With this pointer cleared, the destructor of a field freed below returns at once instead
        // of calling removeField on a dataset that is going away.
        field->m_dataSet = nullptr;
        field->bind(-1);
    }
    m_fields.clear();
    m_ownFields.clear();
    // The grids must learn that their dataset is gone; nothing may escape a destructor.
    const std::vector<TDataSource*> sources = std::move(m_sources);
    m_sources.clear();
    // The loop walks a local list, so a listener that leads back to removeDataSource cannot
    // disturb the iteration.
    for (TDataSource* source : sources) {
        try {
            source->detachDataSet();
        } catch (...) {
        }
    }
}

void TDataSet::setActive(bool active) {
    if (active)
        Open();
    else
        Close();
}

void TDataSet::Open() {
    if (Active())
        return;
    // takeRows stores the rows as its last step, so a throw from either call leaves m_rows null
    // and skips the notification.
    takeRows(runStatement());
    notifyDataSetChanged();
}

void TDataSet::Close() {
    if (!Active())
        return;
    releaseRows();
    notifyDataSetChanged();
}

void TDataSet::Reopen() {
    if (!Active())
        return;
    std::unique_ptr<dbase::ResultSet> rows;
    try {
        // The old rows stay in place while the statement runs; if it fails, Close releases them
        // and tells the listeners before the error goes on.
        rows = runStatement();
    } catch (...) {
        rethrowAfter([this] { Close(); });
    }
    // Releasing also removes the fields the dataset made for itself, so takeRows makes new ones to
    // suit the new result's columns.
    releaseRows();
    try {
        takeRows(std::move(rows));
    } catch (...) {
        // The rows are already released here, so Close would see a closed dataset and return
        // without telling anyone; the listeners are therefore notified directly.
        rethrowAfter([this] { notifyDataSetChanged(); });
    }
    notifyDataSetChanged();
}

void TDataSet::First() {
    checkActive();
    // On an empty dataset Eof stays true, so a loop that runs until Eof does not enter its body.
    setCurrent(0, IsEmpty());
}

void TDataSet::Next() {
    checkActive();
    if (m_eof)
        return;
    // With 3 rows, Next from row 1 makes row 2 current; one more Next keeps row 2 and sets Eof
    // without notifying the listeners.
    if (m_row + 1 < m_rows->rowCount())
        setCurrent(m_row + 1, false);
    else
        m_eof = true;
}

bool TDataSet::Eof() const {
    return !Active() || m_eof;
}

bool TDataSet::IsEmpty() const {
    return !Active() || m_rows->rowCount() == 0;
}

int TDataSet::RecordCount() const {
    if (!Active())
        return 0;
    return static_cast<int>(std::min<std::size_t>(m_rows->rowCount(), INT_MAX));
}

int TDataSet::RecNo() const {
    return IsEmpty() ? -1 : static_cast<int>(m_row);
}

void TDataSet::MoveTo(int row) {
    checkActive();
    // Without rows, last would be -1 and std::clamp would get an upper bound below its lower one,
    // which is undefined.
    if (IsEmpty())
        return;
    const int last = RecordCount() - 1;
    // With 5 rows, MoveTo(9) makes row 4 current and MoveTo(-2) row 0.
    setCurrent(static_cast<std::size_t>(std::clamp(row, 0, last)), false);
}

int TDataSet::FieldCount() const {
    return static_cast<int>(m_fields.size());
}

TField* TDataSet::Fields(int i) const {
    if (i < 0 || i >= FieldCount())
        return nullptr;
    return m_fields[static_cast<std::size_t>(i)];
}

TField* TDataSet::FieldByName(const ShortString& name) const {
    if (TField* field = FindField(name))
        return field;
    throw EDatabaseError(datasetMessage("champ '" + name.toUtf8() + "' introuvable"));
}

TField* TDataSet::FindField(const ShortString& name) const {
    // When several fields share a name, the first in field order wins.
    const auto found = std::find_if(m_fields.begin(), m_fields.end(), [&](const TField* field) {
        return sameName(field->FieldName().bytes(), name.bytes());
    });
    return found == m_fields.end() ? nullptr : *found;
}

std::string TDataSet::datasetMessage(const std::string& text) const {
    if (!Name().isEmpty())
        return Name().toUtf8() + " : " + text;
    // Without a component name the message starts the sentence itself: "champ 'X' introuvable"
    // becomes "Champ 'X' introuvable".
    std::string message = text;
    if (!message.empty())
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    return message;
}

void TDataSet::checkInactive() const {
    if (Active())
        throw EDatabaseError(
            datasetMessage("opération impossible sur un ensemble de données ouvert"));
}

std::string TDataSet::fieldsTable() const {
    return {};
}

void TDataSet::checkActive() const {
    if (!Active())
        throw EDatabaseError(
            datasetMessage("opération impossible sur un ensemble de données fermé"));
}

void TDataSet::addField(TField* field) {
    m_fields.push_back(field);
    field->m_dataSet = this;
}

void TDataSet::removeField(TField* field) {
    // Ownership does not change here: a field made by the dataset stays in m_ownFields until
    // releaseRows clears it.
    std::erase(m_fields, field);
    field->m_dataSet = nullptr;
    field->bind(-1);
}

void TDataSet::addDataSource(TDataSource* source) {
    m_sources.push_back(source);
}

void TDataSet::removeDataSource(TDataSource* source) {
    std::erase(m_sources, source);
}

void TDataSet::takeRows(std::unique_ptr<dbase::ResultSet> rows) {
    std::vector<int> columns;
    // The list is empty only when no field component has joined, because releaseRows takes the
    // self-made fields out again at each closing.
    if (m_fields.empty()) {
        for (int column = 0; column < rows->columnCount(); ++column) {
            m_ownFields.push_back(fieldFor(rows->column(column)));
            columns.push_back(column);
        }
        for (const auto& field : m_ownFields)
            addField(field.get());
    } else {
        // Every field is checked before any is bound, so a failure leaves nothing half open.
        for (const TField* field : m_fields) {
            const int column = rows->columnIndex(field->FieldName().toUtf8());
            if (column < 0)
                throw EDatabaseError(
                    datasetMessage("champ '" + field->FieldName().toUtf8() + "' introuvable"));
            field->checkColumn(rows->column(column), fieldsTable());
            columns.push_back(column);
        }
    }
    // Both branches filled columns in the order of m_fields, so index i means the same field in
    // each.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->bind(columns[i]);
    m_rows = std::move(rows);
    m_row = 0;
    m_eof = m_rows->rowCount() == 0;
}

void TDataSet::releaseRows() {
    for (TField* field : m_fields)
        field->bind(-1);
    // Fields leave the list before they are destroyed: m_rows is still set, so a field still
    // attached would notify the listeners from its destructor in the middle of the release.
    for (const auto& field : m_ownFields)
        removeField(field.get());
    m_ownFields.clear();
    m_rows.reset();
    m_row = 0;
    m_eof = true;
}

void TDataSet::setCurrent(std::size_t row, bool eof) {
    const bool moved = row != m_row;
    m_row = row;
    m_eof = eof;
    // Row and Eof are both set before this call, so listeners see a consistent position; a change
    // of Eof alone is not announced.
    if (moved)
        notifyRecordChanged();
}

void TDataSet::notifyDataSetChanged() {
    notifyEach(m_sources, [](TDataSource* source) { source->notifyDataSetChanged(); });
}

void TDataSet::notifyRecordChanged() {
    notifyEach(m_sources, [](TDataSource* source) { source->notifyRecordChanged(); });
}
