#include "TDataSource.h"

#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"

#include <algorithm>
#include <exception>

namespace {

// Tells each link in turn. A link may detach itself or another one while being told, so the
// list is copied and each link checked before it is called; one link's error must not leave the
// others showing stale rows.
template <class Call> void tellLinks(const std::vector<TDataLink*>& links, Call call) {
    const std::vector<TDataLink*> snapshot = links;
    std::exception_ptr firstError;
    for (TDataLink* link : snapshot) {
        if (std::find(links.begin(), links.end(), link) == links.end())
            continue;
        try {
            call(link);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace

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
    notifyDataSetChanged();
}

void TDataSource::setAutoEdit(bool autoEdit) {
    m_autoEdit = autoEdit;
}

void TDataSource::addLink(TDataLink* link) {
    if (!link || link->m_dataSource == this)
        return;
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
    tellLinks(m_links, [](TDataLink* link) { link->DataSetChanged(); });
}

void TDataSource::notifyRecordChanged() {
    tellLinks(m_links, [](TDataLink* link) { link->RecordChanged(); });
}

void TDataSource::detachDataSet() {
    m_dataSet = nullptr;
    notifyDataSetChanged();
}
