#pragma once

#include "platform/core/TComponent.h"
#include "tests/support/DbfFixture.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

class TDataSet;
class TDataSource;
class TQuery;

// Runs each test in its own temporary folder, made the current directory so that the tables
// the test writes are found as the programs find theirs; `owner` owns the components, as a
// form does.
class DataTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A query owned by `owner`, holding one statement line.
    TQuery* query(const char* name, const std::string& statement);
    // A field component of `dataSet`, owned by `owner`.
    template <class Field>
    Field* field(TDataSet* dataSet, const char* fieldName, int size, const char* label = nullptr) {
        auto* field = new Field(&owner);
        field->setFieldName(fieldName);
        field->setSize(size);
        if (label)
            field->setDisplayLabel(label);
        field->setDataSet(dataSet);
        return field;
    }
    TDataSource* dataSource(TDataSet* dataSet);
    // The document query of the document search: its five character fields.
    TQuery* documentQuery(const std::string& statement);

    QTemporaryDir folder;
    QString previousFolder;
    TComponent owner{nullptr};
};
