#include "DataTest.h"

#include "platform/data/TDataSource.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"

#include <QDir>
#include <shapefil.h>
#include <stdexcept>

void DataTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
}

void DataTest::TearDown() {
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

TQuery* DataTest::documentQuery(const std::string& statement) {
    TQuery* documents = query("Querylivre", statement);
    field<TStringField>(documents, "NUMERO", 10, "Num");
    field<TStringField>(documents, "DOCUMENT", 5, "DOC");
    field<TStringField>(documents, "SUJET", 50);
    field<TStringField>(documents, "CODEMICRO", 6);
    field<TStringField>(documents, "NIVEAUMIC", 10);
    return documents;
}

void DataTest::writeTable(const QString& path, const std::vector<DbfField>& fields,
                          const std::vector<DbfRow>& rows) {
    DBFHandle dbf = DBFCreateEx(path.toLocal8Bit().constData(), "LDID/87");
    if (!dbf)
        throw std::runtime_error("cannot create " + path.toStdString());
    for (const DbfField& field : fields)
        DBFAddNativeFieldType(dbf, field.name.c_str(), field.type, field.width, field.decimals);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int record = static_cast<int>(row);
        for (std::size_t column = 0; column < fields.size(); ++column) {
            const int index = static_cast<int>(column);
            const std::string& value = rows[row].at(column);
            const char type = fields[column].type;
            if (value.empty())
                DBFWriteNULLAttribute(dbf, record, index);
            else if (type == 'N' || type == 'F')
                DBFWriteDoubleAttribute(dbf, record, index, std::stod(value));
            else
                DBFWriteStringAttribute(dbf, record, index,
                                        std::string(ShortString::fromUtf8(value).bytes()).c_str());
        }
    }
    DBFClose(dbf);
}
