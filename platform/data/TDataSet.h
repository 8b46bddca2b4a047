#pragma once

#include "platform/core/TComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace dbase {
class ResultSet;
}

class TDataSource;
class TField;

// A dataset: the rows of a statement, held by the engine's result (no object per row or cell),
// a current row, and the field components that read it.
//
// Opening runs the statement and binds each field component to the result column of the same
// name; a missing column or one of the wrong type fails the opening with EDatabaseError and the
// dataset stays closed. A dataset without field components makes one field per result column
// while it is open (a TStringField for CHAR(n), a TFloatField for NUMERIC and FLOAT, a plain
// TField otherwise); those fields belong to the dataset and go when it closes.
class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    bool Active() const { return m_rows != nullptr; }
    void setActive(bool active);
    // Opening an open dataset does nothing; after opening, the current row is the first one.
    void Open();
    // Closing a closed dataset does nothing.
    void Close();

    // On a closed dataset both raise EDatabaseError ("<name> : opération impossible sur un
    // ensemble de données fermé"). Next on the last row leaves it current and sets Eof.
    void First();
    void Next();
    // True when closed, when empty, and after Next on the last row.
    bool Eof() const;
    bool IsEmpty() const;
    // 0 when closed.
    int RecordCount() const;
    // The current row from 0; -1 when closed or empty.
    int RecNo() const;
    // Makes `row` current, kept within the rows; clears Eof. EDatabaseError when closed.
    void MoveTo(int row);

    int FieldCount() const;
    // The fields in order; nullptr outside 0..FieldCount()-1.
    TField* Fields(int i) const;
    // Found by field name, case ignored. FieldByName raises EDatabaseError
    // ("<name> : champ 'X' introuvable") where FindField gives nullptr.
    TField* FieldByName(const ShortString& name) const;
    TField* FindField(const ShortString& name) const;

protected:
    // Runs the dataset's statement on the program's session; raises EDatabaseError.
    virtual std::unique_ptr<dbase::ResultSet> runStatement() = 0;
    // Runs the statement again on an open dataset and takes its rows, the first one current;
    // on failure the dataset closes and the error goes on.
    void Reopen();
    // A French message about this dataset, prefixed with its name ("Querylivre : ...").
    std::string datasetMessage(const std::string& text) const;
    // For settings that an open dataset cannot take: raises EDatabaseError when active.
    void checkInactive() const;
    // The one table whose columns the fields read, named in their messages; empty when the
    // statement may read several.
    virtual std::string fieldsTable() const;

private:
    friend class TField;
    friend class TDataSource;

    void addField(TField* field);
    void removeField(TField* field);
    void addDataSource(TDataSource* source);
    void removeDataSource(TDataSource* source);
    // Binds the fields to `rows` (making them first when the dataset has none) and takes them.
    void takeRows(std::unique_ptr<dbase::ResultSet> rows);
    void releaseRows();
    void checkActive() const;
    void setCurrent(std::size_t row, bool eof);
    void notifyDataSetChanged();
    void notifyRecordChanged();
    const dbase::ResultSet* rows() const { return m_rows.get(); }

    std::unique_ptr<dbase::ResultSet> m_rows; // null while closed
    std::size_t m_row = 0;
    bool m_eof = true;
    std::vector<TField*> m_fields;
    std::vector<std::unique_ptr<TField>> m_ownFields; // made at opening when there were none
    std::vector<TDataSource*> m_sources;
};
