#pragma once

#include "platform/data/TDataSet.h"
#include "platform/data/TStrings.h"

// A dataset over one SQL statement, its SQL text joined line by line. It takes no parameters:
// a colon is an ordinary character of the statement.
class TQuery : public TDataSet {
public:
    explicit TQuery(TComponent* owner);
    ~TQuery() override;

    // Changes to the text take effect at the next opening.
    TStrings& SQL() { return m_sql; }
    const TStrings& SQL() const { return m_sql; }

protected:
    std::unique_ptr<dbase::ResultSet> runStatement() override;

private:
    TStrings m_sql;
};
