/*
 * Checks which events a TDataSource passes on from its dataset to its links, and what becomes of
 * the connections when one end is destroyed. A recording link writes a line per call; a test acts
 * on the dataset, then takes the log and compares it. The fixture supplies one closed query over
 * two rows, with a source and a link attached.
 */
#include "platform/data/TDataSource.h"

#include "DataTest.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"

#include <stdexcept>

namespace {

// Records what its data source tells it, as "changed" and "moved to N".
class RecordingLink : public TDataLink {
public:
    // Reads the state of the dataset at the moment of the call, so the log shows whether it was
    // already open when the link was told. The line is written before the exception, so a failing
    // link leaves its trace too.
    void DataSetChanged() override {
        TDataSet* dataSet = DataSource() ? DataSource()->DataSet() : nullptr;
        log.push_back(dataSet && dataSet->Active() ? "changed, open" : "changed");
        if (failing)
            throw std::runtime_error("link failed");
    }
    void RecordChanged() override {
        log.push_back("moved to " + std::to_string(DataSource()->DataSet()->RecNo()));
    }
    // Empties the log as it returns it, so each expectation covers just what happened since the
    // last one.
    std::vector<std::string> taken() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    bool failing = false;
};

using Log = std::vector<std::string>;

// `link` is destroyed before `owner`, which belongs to the base class, so the source outlives its
// link and relies on the link to detach itself.
class DataSourceTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        writeDocuments("document.dbf",
                       {{"1", "LIV", "EAU", "A1", ""}, {"2", "LIV", "FEU", "A1", ""}});
        documents = documentQuery("select * from 'document.dbf'");
        source = dataSource(documents);
        source->addLink(&link);
    }

    TQuery* documents = nullptr;
    TDataSource* source = nullptr;
    RecordingLink link;
};

} // namespace

TEST_F(DataSourceTest, TellsItsLinksWhenTheDataSetOpensMovesAndCloses) {
    EXPECT_EQ(source->DataSet(), documents);
    EXPECT_TRUE(source->AutoEdit());
    documents->Open();
    EXPECT_EQ(link.taken(), (Log{"changed, open"}));
    documents->First(); // already there
    documents->Next();
    documents->Next(); // past the last row: no move
    // With two rows, the five calls since opening give two moves at most: to row 1 and back to row
    // 0.
    documents->MoveTo(0);
    EXPECT_EQ(link.taken(), (Log{"moved to 1", "moved to 0"}));
    documents->Close();
    documents->Close();
    EXPECT_EQ(link.taken(), (Log{"changed"}));

    TQuery* other = query("Qautre", "select * from 'document.dbf'");
    // A new dataset gives one "changed", without "open" as that query is closed; setting the same
    // one again gives nothing.
    source->setDataSet(other);
    source->setDataSet(other);
    documents->Open(); // no longer this source's
    EXPECT_EQ(link.taken(), (Log{"changed"}));

    RecordingLink second;
    TDataSource* another = dataSource(other);
    another->addLink(&second);
    other->Open(); // every source of the dataset tells its links
    EXPECT_EQ(link.taken(), (Log{"changed, open"}));
    EXPECT_EQ(second.taken(), (Log{"changed, open"}));
}

TEST_F(DataSourceTest, ALinkBelongsToOneSourceAndLeavesWhenEitherGoes) {
    TDataSource* other = dataSource(documents);
    other->addLink(&link); // moves the link over
    EXPECT_EQ(link.DataSource(), other);
    documents->Open();
    EXPECT_EQ(link.taken(), (Log{"changed, open"})); // told once
    other->removeLink(&link);
    // The link has no source by now, and this one lost it when the link was moved.
    source->removeLink(&link); // not attached: nothing
    EXPECT_EQ(link.DataSource(), nullptr);

    {
        RecordingLink shortLived;
        source->addLink(&shortLived);
    }
    documents->Close(); // the destroyed link is not called

    RecordingLink orphan;
    auto* doomed = dataSource(documents);
    doomed->addLink(&orphan);
    delete doomed;
    EXPECT_EQ(orphan.DataSource(), nullptr);
    documents->Open();
    // The log was never emptied, so this also shows that deleting the source told the link
    // nothing.
    EXPECT_TRUE(orphan.log.empty());
}

TEST_F(DataSourceTest, LinksAreToldWhenTheDataSetOrOneOfItsFieldsGoes) {
    documents->Open();
    link.taken();
    // The link is told at once and the dataset stays open with the four fields left.
    delete documents->FieldByName("SUJET");
    EXPECT_EQ(link.taken(), (Log{"changed, open"}));
    EXPECT_EQ(documents->FieldCount(), 4);

    // Fields belong to `owner` and not to the query, so this pointer stays valid after the query
    // is deleted; the field then has no dataset and reads as empty.
    TField* number = documents->Fields(0);
    delete documents;
    EXPECT_EQ(link.taken(), (Log{"changed"}));
    EXPECT_EQ(source->DataSet(), nullptr);
    EXPECT_EQ(number->DataSet(), nullptr);
    EXPECT_EQ(number->Text(), ShortString());
}

TEST_F(DataSourceTest, AFailingLinkDoesNotKeepTheOthersUninformed) {
    RecordingLink second;
    source->addLink(&second);
    link.failing = true;
    // The exception still comes out of Open, but after `second` has been told, and the query stays
    // open.
    EXPECT_THROW(documents->Open(), std::runtime_error);
    EXPECT_TRUE(documents->Active());
    EXPECT_EQ(second.taken(), (Log{"changed, open"}));
}
