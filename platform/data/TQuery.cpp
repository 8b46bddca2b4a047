/*
 * Runs the SQL text on the shared session, reading it afresh at each run.
 */
#include "TQuery.h"

#include "dbase/ResultSet.h"
#include "dbase/Session.h"
#include "platform/data/DefaultSession.h"

TQuery::TQuery(TComponent* owner) : TDataSet(owner) {}

TQuery::~TQuery() = default;

std::unique_ptr<dbase::ResultSet> TQuery::runStatement() {
    return defaultSession().execute(m_sql.Text());
}
