/*
 * Takes a dying link off its data source's list.
 */
#include "TDataLink.h"

#include "platform/data/TDataSource.h"

TDataLink::~TDataLink() {
    if (m_dataSource)
        m_dataSource->removeLink(this);
}
