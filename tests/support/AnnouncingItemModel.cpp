#include "AnnouncingItemModel.h"

namespace OstraTest {

bool CAnnouncingItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ++m_nSetDataCalls;
    if (role == Qt::CheckStateRole && m_lstRefused.contains(QPersistentModelIndex(index)))
        return false;
    const QVariant varBefore = index.data(role);
    if (!QStandardItemModel::setData(index, value, role))
        return false;
    // The base stays silent when nothing changed; announce it anyway.
    if (index.data(role) == varBefore)
        emit dataChanged(index, index, {role});
    return true;
}

} // namespace OstraTest
