/*
 * Relays a dataset's notifications to the attached links and keeps both connections two-way: the
 * dataset lists this source, and each listed link points back to it. Every attach or detach must
 * update both ends, because the destructors rely on these pointers.
 */
#include "TDataSource.h"

#include "platform/data/NotifyEach.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"

#include <vector>

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
    if (m_dataSet)
        m_dataSet->removeDataSource(this);
    for (TDataLink* link : m_links)
        link->m_dataSource = nullptr;
}

void TDataSource::setDataSet(TDataSet* dataSet) {
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeDataSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addDataSource(this);
    // Sent after both ends are switched, so a link that asks for DataSet() already gets the new
    // one.
    notifyDataSetChanged();
}

void TDataSource::setAutoEdit(bool autoEdit) {
    m_autoEdit = autoEdit;
}

void TDataSource::addLink(TDataLink* link) {
    if (!link || link->m_dataSource == this)
        return;
    // Leaving the old source first keeps a link in one list at most.
    if (link->m_dataSource)
        link->m_dataSource->removeLink(link);
    m_links.push_back(link);
    link->m_dataSource = this;
}

void TDataSource::removeLink(TDataLink* link) {
    if (!link || link->m_dataSource != this)
        return;
    std::erase(m_links, link);
    link->m_dataSource = nullptr;
}

void TDataSource::notifyDataSetChanged() {
    notifyEach(m_links, [](TDataLink* link) { link->DataSetChanged(); });
}

void TDataSource::notifyRecordChanged() {
    notifyEach(m_links, [](TDataLink* link) { link->RecordChanged(); });
}

void TDataSource::detachDataSet() {
    // The dying dataset has already emptied its own list, so only this end needs clearing.
    m_dataSet = nullptr;
    notifyDataSetChanged();
}
