/*
 * Moves each test into its temporary folder and back, and builds the queries, fields and sources
 * the tests share. The components belong to `owner`, so a test need not delete them.
 */
#include "DataTest.h"

#include "platform/data/TDataSource.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"

#include <QDir>

void DataTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
}

void DataTest::TearDown() {
    // Leaves the temporary folder before the fixture is destroyed and the folder deleted with it.
    QDir::setCurrent(previousFolder);
}

TQuery* DataTest::query(const char* name, const std::string& statement) {
    auto* query = new TQuery(&owner);
    query->setName(name);
    query->SQL().Add(ShortString::fromUtf8(statement));
    return query;
}

TDataSource* DataTest::dataSource(TDataSet* dataSet) {
    auto* source = new TDataSource(&owner);
    source->setDataSet(dataSet);
    return source;
}

// The order of the calls is the order of the field indexes: NUMERO is field 0 and NIVEAUMIC field
// 4. The label Num, not the name NUMERO, is what type errors quote.
TQuery* DataTest::documentQuery(const std::string& statement) {
    TQuery* documents = query("Querylivre", statement);
    field<TStringField>(documents, "NUMERO", 10, "Num");
    field<TStringField>(documents, "DOCUMENT", 5, "DOC");
    field<TStringField>(documents, "SUJET", 50);
    field<TStringField>(documents, "CODEMICRO", 6);
    field<TStringField>(documents, "NIVEAUMIC", 10);
    return documents;
}
