#ifndef OSTRAGUITOOLKIT_STANDARDITEMMODEL_H
#define OSTRAGUITOOLKIT_STANDARDITEMMODEL_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/ModelKeyMapping.h"

#include <QMap>
#include <QStandardItem>
#include <QStandardItemModel>

namespace OstraGUIToolkit {

// A standard item whose display text and decoration can be overridden by
// roles 359 and 358, and whose text greys out while bit 0x20 of role 361
// (enabled; unset counts as enabled) is clear.
class OSTRAGUITOOLKIT_EXPORT CStandardItem : public QStandardItem
{
public:
    CStandardItem();
    explicit CStandardItem(const QString& strText);
    CStandardItem(const QIcon& icon, const QString& strText);
    CStandardItem(const QStandardItem& other);
    ~CStandardItem() override;

    // Keeps Qt::ItemIsEnabled as it is; only role 361 changes.
    void SetEnabled(bool bEnabled);
    bool SetItemData(const QMap<int, QVariant>& mapRoles);

    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;
};

// A standard item model that makes CStandardItems, reads through its key
// mapping, highlights cells whose text holds a keyword of header role 407,
// and announces when a role of an item is cleared.
class OSTRAGUITOOLKIT_EXPORT CStandardItemModel : public QStandardItemModel, public CModelKeyMapping
{
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Writes are never redirected.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void SignalRemoveKeyRole(QModelIndex miIndex, int iRole);

public slots:
    void OnRemoveAllRows();
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_STANDARDITEMMODEL_H
