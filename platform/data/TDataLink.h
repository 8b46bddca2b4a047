#pragma once

class TDataSource;

// What a data source tells the grids and the detail tables attached to it. A link is attached
// to at most one data source at a time and leaves it by itself when destroyed; a data source
// that is destroyed first detaches its links, so DataSource() is never left dangling.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    // The dataset was opened or closed, its rows were replaced, or the data source now shows
    // another dataset (or none). Fields and rows read before may be gone: read them again.
    virtual void DataSetChanged() = 0;
    // The current row moved.
    virtual void RecordChanged() = 0;

    // The data source this link is attached to, or nullptr.
    TDataSource* DataSource() const { return m_dataSource; }

private:
    friend class TDataSource;
    TDataSource* m_dataSource = nullptr;
};
