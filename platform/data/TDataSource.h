#pragma once

#include "platform/core/TComponent.h"

#include <vector>

class TDataLink;
class TDataSet;

// Joins a dataset to the grids that show it and to the tables that follow it as their master.
// It tells every attached link when its dataset opens, closes, has its rows replaced or moves.
class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return m_dataSet; }
    // Shows another dataset (or none); the links are told DataSetChanged.
    void setDataSet(TDataSet* dataSet);
    // Kept for the forms' settings; nothing in the platform edits a dataset.
    bool AutoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit);

    // Attaches the link (leaving the data source it was attached to); adding it twice does
    // nothing. removeLink of a link that is not attached does nothing.
    void addLink(TDataLink* link);
    void removeLink(TDataLink* link);

private:
    friend class TDataSet;
    // Every link is told, even when one of them throws; the first error is then raised again.
    void notifyDataSetChanged();
    void notifyRecordChanged();
    void detachDataSet(); // the dataset is being destroyed

    TDataSet* m_dataSet = nullptr;
    bool m_autoEdit = true;
    std::vector<TDataLink*> m_links;
};
