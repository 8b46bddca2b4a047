#pragma once

#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"

#include <optional>
#include <string>
#include <vector>

enum TTableType { ttDefault, ttParadox, ttDBase, ttASCII };

// A dataset over a whole dBase table, its rows in the order of IndexFieldNames (field names
// separated by ';').
//
// With a MasterSource and MasterFields it is a detail table: its rows are those whose index
// fields equal the master fields of the master's current row, compared as the engine compares
// letters (case, accents and trailing blanks ignored, the ligatures equal to their two letters,
// every other character standing for itself); the rows of one key are found through an index,
// whatever the size of the table. While open it follows the master as it moves, opens, closes
// or changes; with no current master row it has no rows. Changing a setting while the table is
// open reads its rows again.
class TTable : public TDataSet {
public:
    explicit TTable(TComponent* owner);
    ~TTable() override;

    // The table's file, found relative to the current directory; ".dbf" is added to a name
    // without extension when the type is ttDefault or ttDBase.
    const ShortString& TableName() const { return m_tableName; }
    void setTableName(const ShortString& tableName);
    TTableType TableType() const { return m_tableType; }
    void setTableType(TTableType tableType);
    const ShortString& IndexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const ShortString& indexFieldNames);
    TDataSource* MasterSource() const { return m_masterLink.DataSource(); }
    void setMasterSource(TDataSource* masterSource);
    const ShortString& MasterFields() const { return m_masterFields; }
    void setMasterFields(const ShortString& masterFields);
    // Kept for the forms' settings: nothing in the platform writes a table.
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

protected:
    std::unique_ptr<dbase::ResultSet> runStatement() override;
    // The table's file name, as the statement names it.
    std::string fieldsTable() const override;

private:
    class MasterLink : public TDataLink {
    public:
        explicit MasterLink(TTable& table) : m_table(table) {}
        void DataSetChanged() override;
        void RecordChanged() override;

    private:
        TTable& m_table;
    };

    // TableName, with ".dbf" added when the type asks for it.
    std::string fileName() const;
    // The master's values for the link, or nothing when the master has no current row.
    std::optional<std::vector<std::string>> masterValues() const;
    bool isDetail() const;
    // Runs the table's statement again when the master's values changed.
    void followMaster();
    // Settings changed while open: the rows are read again.
    void settingsChanged();

    ShortString m_tableName;
    TTableType m_tableType = ttDefault;
    ShortString m_indexFieldNames;
    ShortString m_masterFields;
    bool m_readOnly = false;
    MasterLink m_masterLink{*this};
    // The master values the open rows were read for.
    std::optional<std::vector<std::string>> m_masterKey;
    bool m_following = false; // guards against a master chain that leads back here
};
