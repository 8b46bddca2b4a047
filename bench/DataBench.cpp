// data_bench DIR WORD: the data components over the catalogue in DIR, as PLENTAVO uses them:
//   - one search of the document form: the typed-word query, the descriptor query of the first
//     document's code, and both association tables following their first rows (the first
//     search, then the best of repeated ones);
//   - the process's peak memory after the first search, and the size of the tables it read;
//   - the mean cost of one move of the documents query, which the associated terms of the
//     subject follow, with the mean number of rows they find; and the same for keys that no
//     row holds, which is the cost of finding a key alone.
// Prints one "name value" line per figure, for bench/data.sh to put into ratios.
#include "bench/Timing.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TQuery.h"
#include "platform/data/TTable.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The process's peak resident size in bytes, as the kernel counts it.
long long peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long long kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

void refresh(TQuery& query, const std::string& statement) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(ShortString::fromUtf8(statement));
    query.Open();
}

// The document form's datasets and links, as its description makes them.
struct DocumentForm {
    TComponent owner{nullptr};
    TQuery* documents = new TQuery(&owner);
    TQuery* descriptors = new TQuery(&owner);
    TDataSource* documentSource = new TDataSource(&owner);
    TDataSource* descriptorSource = new TDataSource(&owner);
    TTable* subjectTerms = associations("Tdocautre", documentSource, "SUJET");
    TTable* descriptorTerms = associations("Tassocies", descriptorSource, "MOT");

    DocumentForm() {
        documents->setName("Querylivre");
        descriptors->setName("Qdescript");
        documentSource->setDataSet(documents);
        descriptorSource->setDataSet(descriptors);
    }

    TTable* associations(const char* name, TDataSource* master, const char* masterField) {
        auto* table = new TTable(&owner);
        table->setName(name);
        table->setTableName("TERMASSO.dbf");
        table->setTableType(ttDBase);
        table->setIndexFieldNames("MOT");
        table->setMasterSource(master);
        table->setMasterFields(masterField);
        return table;
    }

    // What one typed-word search does.
    void search(const std::string& word) {
        refresh(*documents, "select * from 'document.dbf' where sujet like '%" + word + "%'");
        documents->First();
        std::string code = documents->FieldByName("CODEMICRO")->AsString().toUtf8();
        refresh(*descriptors, "select * from 'descript.dbf' where CODEMICRO like '" + code + "%'");
        for (TTable* table : {subjectTerms, descriptorTerms})
            table->Open();
    }
};

struct Following {
    double meanSeconds = 0;
    double meanRows = 0;
};

// The mean cost of one move of `master` over its first rows, as `detail` follows it: the best of
// three rounds, each within a time budget so that a slow build stays short.
Following follow(TDataSet& master, const TTable& detail) {
    Following fastest{1e9, 0};
    const int moves = std::min(master.RecordCount() - 1, 400);
    for (int round = 0; round < 3 && moves > 0; ++round) {
        master.MoveTo(0);
        double elapsed = 0;
        long long rows = 0;
        int done = 0;
        for (; done < moves && elapsed < 5.0; ++done) {
            elapsed += seconds([&] { master.MoveTo(done + 1); });
            rows += detail.RecordCount();
        }
        if (elapsed / done < fastest.meanSeconds)
            fastest = {elapsed / done, double(rows) / done};
    }
    return fastest;
}

long long fileSize(const char* name) {
    return static_cast<long long>(std::filesystem::file_size(name));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: data_bench DIR WORD\n");
        return 2;
    }
    try {
        std::filesystem::current_path(argv[1]);
        const std::string word = argv[2];
        DocumentForm form;

        const double first = seconds([&] { form.search(word); });
        std::printf("peak_bytes %lld\n", peakResidentBytes());
        std::printf("tables_bytes %lld\n",
                    fileSize("document.dbf") + fileSize("descript.dbf") + fileSize("TERMASSO.dbf"));
        std::printf("search_first %.6f\n", first);
        std::printf("search_repeated %.6f\n", best(5, [&] { form.search(word); }));
        std::printf("documents_found %d\n", form.documents->RecordCount());

        const Following subjects = follow(*form.documents, *form.subjectTerms);
        std::printf("follow_mean %.7f\n", subjects.meanSeconds);
        std::printf("follow_rows_mean %.1f\n", subjects.meanRows);

        // Keys that no row holds: what finding a key costs, without the rows it gives.
        TQuery absent(nullptr);
        absent.SQL().Add("select 'ABSENT' || NUMERO as SUJET from 'document.dbf' limit 400");
        absent.Open();
        TDataSource absentSource(nullptr);
        absentSource.setDataSet(&absent);
        TTable* lookups = form.associations("lookups", &absentSource, "SUJET");
        lookups->Open();
        std::printf("lookup_mean %.7f\n", follow(absent, *lookups).meanSeconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "data_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
