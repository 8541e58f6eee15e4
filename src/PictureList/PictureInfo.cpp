/*
 * Keeps item pointers in a map by picture serial: AddItem and ModifyItem do the same insert, so
 * modifying an unknown serial adds it, and GetItem answers null for one.
 */
#include "PictureList/PictureInfo.h"

namespace OstraGUIToolkit {

void CPicDataModel::AddItem(uint uLsh, CDataItem* pItem)
{
    m_mapItems.insert(uLsh, pItem);
}

void CPicDataModel::ModifyItem(uint uLsh, CDataItem* pItem)
{
    m_mapItems.insert(uLsh, pItem);
}

CDataItem* CPicDataModel::GetItem(uint uLsh)
{
    return m_mapItems.value(uLsh, nullptr);
}

void CPicDataModel::DelItem(uint uLsh)
{
    m_mapItems.remove(uLsh);
}

int CPicDataModel::GetItemNum()
{
    return m_mapItems.size();
}

void CPicDataModel::ClearAll()
{
    m_mapItems.clear();
}

} // namespace OstraGUIToolkit
