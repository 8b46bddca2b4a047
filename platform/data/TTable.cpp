/*
 * Builds a select statement from the table's settings and runs it on the default session. A
 * setting that shapes the statement goes through settingsChanged, which reopens the table if it is
 * active. For a detail table, the master link's notifications arrive at followMaster, which
 * compares the master's present values with m_masterKey, the values recorded by the last
 * runStatement, and reopens only when they differ.
 */
#include "TTable.h"

#include "dbase/ResultSet.h"
#include "dbase/Session.h"
#include "platform/core/Exceptions.h"
#include "platform/data/DefaultSession.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <cctype>

namespace {

// The names of a ';'-separated list, blanks around each one dropped.
std::vector<std::string> splitNames(const ShortString& list) {
    // Empty names are dropped, so " A ; ;B" gives "A" and "B" and an empty list gives no names.
    // Callers pair names by their position after this dropping.
    std::vector<std::string> names;
    const std::string text = list.toUtf8();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        std::string name = text.substr(start, end - start);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.pop_back();
        std::size_t first = 0;
        while (first < name.size() && std::isspace(static_cast<unsigned char>(name[first])))
            ++first;
        if (first < name.size())
            names.push_back(name.substr(first));
        start = end + 1;
    }
    return names;
}

// `text` between `quote` characters, each one inside doubled: settings never change what the
// statement does.
std::string quoted(const std::string& text, char quote) {
    // With a single quote, O'Neil.dbf becomes 'O''Neil.dbf'.
    std::string result(1, quote);
    for (const char c : text) {
        result += c;
        if (c == quote)
            result += c;
    }
    return result + quote;
}

bool hasExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t separator = name.find_last_of("/\\");
    // A dot counts only after the last separator: "data.v1/clients" has no extension,
    // "data/clients.dbf" has one.
    return dot != std::string::npos && (separator == std::string::npos || dot > separator);
}

} // namespace

void TTable::MasterLink::DataSetChanged() {
    m_table.followMaster();
}

void TTable::MasterLink::RecordChanged() {
    m_table.followMaster();
}

TTable::TTable(TComponent* owner) : TDataSet(owner) {}

TTable::~TTable() = default;

void TTable::setTableName(const ShortString& tableName) {
    if (tableName == m_tableName)
        return;
    m_tableName = tableName;
    settingsChanged();
}

void TTable::setTableType(TTableType tableType) {
    if (tableType == m_tableType)
        return;
    m_tableType = tableType;
    settingsChanged();
}

void TTable::setIndexFieldNames(const ShortString& indexFieldNames) {
    if (indexFieldNames == m_indexFieldNames)
        return;
    m_indexFieldNames = indexFieldNames;
    settingsChanged();
}

void TTable::setMasterSource(TDataSource* masterSource) {
    if (masterSource == MasterSource())
        return;
    // A null masterSource here means the present one is not null, as equal pointers returned
    // above, so removeLink has an object to act on.
    if (masterSource)
        masterSource->addLink(&m_masterLink);
    else
        MasterSource()->removeLink(&m_masterLink);
    settingsChanged();
}

void TTable::setMasterFields(const ShortString& masterFields) {
    if (masterFields == m_masterFields)
        return;
    m_masterFields = masterFields;
    settingsChanged();
}

void TTable::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
}

std::string TTable::fileName() const {
    std::string name = m_tableName.toUtf8();
    // An empty name stays empty rather than becoming ".dbf".
    if (!name.empty() && (m_tableType == ttDefault || m_tableType == ttDBase) &&
        !hasExtension(name))
        name += ".dbf";
    return name;
}

std::string TTable::fieldsTable() const {
    return fileName();
}

// Index and master fields pair by position. With index fields "CLIENT;DAY", master field "ID" and
// a master value of 7, the statement ends in where samekey("CLIENT", ?) order by "CLIENT", "DAY",
// rowid, and "7" is the one parameter.
std::unique_ptr<dbase::ResultSet> TTable::runStatement() {
    if (m_tableName.isEmpty())
        throw EDatabaseError(datasetMessage("nom de table manquant"));

    std::string statement = "select * from " + quoted(fileName(), '\'');
    std::vector<std::string> parameters;
    const std::vector<std::string> indexFields = splitNames(m_indexFieldNames);
    // Cleared first, so a table that is no longer a detail keeps no key from an earlier run.
    m_masterKey.reset();
    if (isDetail()) {
        const std::vector<std::string> masterFields = splitNames(m_masterFields);
        // There may be fewer master fields than index fields, the rest only sorting, but not more:
        // indexFields[i] below relies on this. The message names the first master field left
        // without a partner.
        if (masterFields.size() > indexFields.size())
            throw EDatabaseError(datasetMessage("aucun champ d'index pour le champ maître '" +
                                                masterFields[indexFields.size()] + "'"));
        m_masterKey = masterValues();
        if (!m_masterKey) {
            // The statement still runs when the master has no row, giving a result with the
            // table's columns and no rows.
            statement += " where 0 = 1";
        } else {
            for (std::size_t i = 0; i < m_masterKey->size(); ++i) {
                statement += i == 0 ? " where " : " and ";
                // samekey is answered through the snapshot's index of the field's keys.
                statement += "samekey(" + quoted(indexFields[i], '"') + ", ?)";
                // Values are bound in the order of the placeholders and never become part of the
                // statement's text.
                parameters.push_back((*m_masterKey)[i]);
            }
        }
    }
    // Equal keys keep the file's order, as in a dBase index.
    for (std::size_t i = 0; i < indexFields.size(); ++i)
        statement += (i == 0 ? " order by " : ", ") + quoted(indexFields[i], '"');
    if (!indexFields.empty())
        statement += ", rowid";
    return defaultSession().execute(statement, parameters);
}

bool TTable::isDetail() const {
    // A list holding only blanks and semicolons names no field, so it does not make a detail
    // table.
    return MasterSource() && !splitNames(m_masterFields).empty();
}

std::optional<std::vector<std::string>> TTable::masterValues() const {
    const TDataSet* master = MasterSource() ? MasterSource()->DataSet() : nullptr;
    // A missing source, a missing dataset and a negative RecNo all count as no current row.
    if (!master || master->RecNo() < 0)
        return std::nullopt;
    std::vector<std::string> values;
    for (const std::string& name : splitNames(m_masterFields))
        values.push_back(master->FieldByName(ShortString::fromUtf8(name))->AsString().toUtf8());
    return values;
}

void TTable::followMaster() {
    // Reopen may bring a notification back here through a chain of masters; m_following stops that
    // second entry.
    if (!Active() || m_following || !isDetail())
        return;
    std::optional<std::vector<std::string>> values;
    try {
        values = masterValues();
    } catch (...) {
        // If the master's values can't be read, the open rows may belong to another master row, so
        // the table is closed. A failure of Close is swallowed so that the first error is the one
        // rethrown.
        try {
            Close();
        } catch (...) {
        }
        throw;
    }
    // Two absent keys also compare equal, so a master that stays without a row causes no
    // reopening.
    if (values == m_masterKey)
        return;
    m_following = true;
    try {
        Reopen();
    } catch (...) {
        // Reset on failure too, or the table would ignore its master from then on.
        m_following = false;
        throw;
    }
    m_following = false;
}

void TTable::settingsChanged() {
    if (Active())
        Reopen();
}
