/*
 * Sets up a combo box with the toolkit's list and delegate, and a model that puts an "All" row
 * before other models' rows. The box decides itself which presses open the list and passes the
 * others to its parent.
 */
#include "ComboBox/ComboBox.h"

#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/ListView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace OstraGUIToolkit {

namespace {

// Lies above Qt::UserRole (256), so it does not collide with user data stored there.
constexpr int kRoleAllValue = 360;
constexpr int kViewMinimumHeight = 50;

} // namespace

CComboBox::CComboBox(QWidget* parent)
    : QComboBox(parent)
{
    auto* pView = new CListView;
    pView->setMinimumHeight(kViewMinimumHeight);
    setView(pView);
    // Must follow setView, because the delegate is installed on the view the box has at that
    // moment.
    setItemDelegate(new CAbstractItemViewDelegate(this));
}

void CComboBox::AddItem(const QString& strText, const QString& strToolTip, const QVariant& varUserData)
{
    insertItem(count(), QIcon(), strText, varUserData);
    // The item was appended, so its row is now count() - 1.
    setItemData(count() - 1, strToolTip, Qt::ToolTipRole);
}

void CComboBox::mousePressEvent(QMouseEvent* event)
{
    // The common widget state only, as the hit test has always been made.
    QStyleOptionComboBox option;
    option.initFrom(this);
    const QPoint ptPos = event->localPos().toPoint();
    const QStyle::SubControl enumHit = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, ptPos, this);
    // A box that is not editable opens from anywhere inside its rectangle.
    const bool bOpen = isEditable() ? enumHit == QStyle::SC_ComboBoxArrow : rect().contains(ptPos);
    if (bOpen) {
        QComboBox::mousePressEvent(event);
        return;
    }
    event->ignore();
}

CComboBoxModel::CComboBoxModel(QObject* parent)
    : CCombination_Model(parent)
{
    SetColumnCount(1);
    auto* pAll = new QStandardItemModel(this);
    const QString strAll = QCoreApplication::translate("CComboBoxModel", "All");
    auto* pItem = new QStandardItem(strAll);
    pItem->setToolTip(strAll);
    pItem->setData(0, kRoleAllValue);
    pItem->setEditable(false);
    pAll->appendRow(pItem);
    // Added first, which makes "All" row 0 and starts later models at row 1.
    AddModel(pAll);
}

bool CComboBoxModel::AddComboBoxModel(QAbstractItemModel* pModel)
{
    return AddModel(pModel);
}

} // namespace OstraGUIToolkit
