#ifndef OSTRA_TEST_ANNOUNCINGITEMMODEL_H
#define OSTRA_TEST_ANNOUNCINGITEMMODEL_H

#include <QPersistentModelIndex>
#include <QStandardItemModel>

namespace OstraTest {

// A standard item model that behaves as many host models do: it announces
// every accepted write with dataChanged, also a write that changes nothing,
// and it can refuse check-state writes to chosen cells. It counts every
// setData call.
class CAnnouncingItemModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    // Check-state writes to this cell are refused from now on.
    void RefuseCheckWrites(const QModelIndex& index) { m_lstRefused.append(index); }

    int SetDataCalls() const { return m_nSetDataCalls; }
    void ResetSetDataCalls() { m_nSetDataCalls = 0; }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<QPersistentModelIndex> m_lstRefused;
    int m_nSetDataCalls = 0;
};

} // namespace OstraTest

#endif // OSTRA_TEST_ANNOUNCINGITEMMODEL_H
