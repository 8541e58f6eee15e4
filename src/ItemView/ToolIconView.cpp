/*
 * Builds list items that carry a tool's pixmap, type, name and flag under custom roles, and moves
 * them by drag and drop. startDrag writes the four values of the current item into a byte stream,
 * dropEvent in the receiving palette reads them back and inserts a new item, and startDrag then
 * deletes the old one if the drag ended as a move. AddToolIcon and dropEvent both build their
 * items with NewToolItem.
 */
#include "ItemView/ToolIconView.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>

namespace OstraGUIToolkit {

namespace {

constexpr int kRolePixmap = Qt::UserRole;
constexpr int kRoleToolType = Qt::UserRole + 1;
constexpr int kRoleFlag = Qt::UserRole + 2;
constexpr int kRoleName = Qt::UserRole + 3;
// Stored as the number the palette has always used (Qt::AlignCenter).
constexpr int kToolTextAlignment = 132;
constexpr int kToolSide = 62;

QPixmap ScaledToolPixmap(const QPixmap& pixmap)
{
    return pixmap.scaled(kToolSide, kToolSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

CToolIconView::CToolIconView(QWidget* parent)
    : CListWidget(parent)
{
    setAcceptDrops(true);
}

CToolIconView::~CToolIconView() = default;

void CToolIconView::SetIconSize(const QSize& size)
{
    setIconSize(size);
}

void CToolIconView::SetMimeData(QString strMimeType)
{
    // One string serves both ends: startDrag labels its data with it and the drag handlers test
    // for it, so two palettes exchange tools only under the same type.
    m_strMimeType = strMimeType;
}

void CToolIconView::SetDragEnable(bool bEnable)
{
    // Read when NewToolItem builds an item, on a drop as well as in AddToolIcon; items already
    // present keep their flags.
    m_bDragEnable = bEnable;
}

QListWidgetItem* CToolIconView::NewToolItem(const QPixmap& pixmapScaled, int iToolType, const QString& strName,
                                            bool bFlag) const
{
    // The item belongs to no list yet; the caller must insert it, which passes ownership to the
    // list.
    auto* pItem = new QListWidgetItem;
    pItem->setData(Qt::DecorationRole, QIcon(pixmapScaled));
    pItem->setData(kRolePixmap, pixmapScaled);
    pItem->setData(kRoleToolType, iToolType);
    pItem->setData(kRoleName, strName);
    pItem->setData(kRoleFlag, bFlag);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_bDragEnable)
        flags |= Qt::ItemIsDragEnabled;
    pItem->setFlags(flags);
    pItem->setToolTip(strName);
    pItem->setSizeHint(QSize(kToolSide, kToolSide));
    return pItem;
}

bool CToolIconView::AddToolIcon(const QPixmap& pixmap, QString& strName, int iToolType, bool bFlag)
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(kRoleToolType).toInt() == iToolType)
            return false;
    }
    QListWidgetItem* pItem = NewToolItem(ScaledToolPixmap(pixmap), iToolType, strName, bFlag);
    pItem->setData(Qt::TextAlignmentRole, kToolTextAlignment);
    addItem(pItem);
    return true;
}

void CToolIconView::EditToolIcon(const QPixmap& pixmap, int iToolType, bool bFlag)
{
    // The loop runs on after a match because dropEvent inserts without looking for the type, so a
    // type can occur twice.
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* pItem = item(i);
        if (pItem->data(kRoleToolType).toInt() != iToolType)
            continue;
        pItem->setSelected(true);
        pItem->setData(Qt::DecorationRole, QIcon(ScaledToolPixmap(pixmap)));
        // The full-size pixmap is what startDrag later puts in the stream; dropEvent and the drag
        // image scale it themselves.
        pItem->setData(kRolePixmap, pixmap);
        pItem->setData(kRoleToolType, iToolType);
        pItem->setData(kRoleFlag, bFlag);
    }
}

void CToolIconView::GetAllAddedToolType(QVector<int>& vecToolType, QVector<bool>& vecFlag)
{
    vecToolType.clear();
    vecFlag.clear();
    for (int i = 0; i < count(); ++i) {
        const QListWidgetItem* pItem = item(i);
        vecToolType.append(pItem->data(kRoleToolType).toInt());
        vecFlag.append(pItem->data(kRoleFlag).toBool());
    }
}

void CToolIconView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(m_strMimeType))
        event->accept();
    else
        event->ignore();
}

void CToolIconView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(m_strMimeType)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CToolIconView::dragLeaveEvent(QDragLeaveEvent* /*event*/)
{
}

void CToolIconView::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(m_strMimeType)) {
        event->ignore();
        return;
    }
    // The item under the cursor gives the row; a drop on blank space inserts nothing and emits
    // nothing.
    QListWidgetItem* pTarget = itemAt(event->pos());
    if (!pTarget)
        return;

    // Row 1 dropped on row 3 is inserted at 4, and deleting row 1 brings it to 3. Row 3 dropped on
    // row 1 is inserted at 1, and the old item, now at 4, is deleted.
    const int iTargetRow = row(pTarget);
    // Moving down inside this palette: the old item still sits above the
    // target until the drag deletes it, so the new one goes after the target.
    const int iInsertRow = (m_iDragRow != -1 && m_iDragRow < iTargetRow) ? iTargetRow + 1 : iTargetRow;

    QByteArray baPayload = event->mimeData()->data(m_strMimeType);
    QDataStream stream(&baPayload, QIODevice::ReadOnly);
    QPixmap pixmap;
    qint32 iToolType = 0;
    QString strName;
    bool bFlag = false;
    // The order and the types must match the writing in startDrag, with qint32 fixing the width of
    // the tool type.
    stream >> pixmap >> iToolType >> strName >> bFlag;

    insertItem(iInsertRow, NewToolItem(ScaledToolPixmap(pixmap), iToolType, strName, bFlag));
    emit SignalAddToolIcon(iToolType);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CToolIconView::startDrag(Qt::DropActions /*supportedActions*/)
{
    QListWidgetItem* pItem = currentItem();
    // Both members are set before the drag runs, since a drop on this same palette calls dropEvent
    // from within ExecDrag, and that compares m_iDragRow with the target row.
    m_pDragItem = pItem;
    m_iDragRow = pItem ? row(pItem) : -1;
    if (!pItem)
        return;

    const QPixmap pixmap = pItem->data(kRolePixmap).value<QPixmap>();
    QByteArray baPayload;
    {
        QDataStream stream(&baPayload, QIODevice::WriteOnly);
        stream << pixmap << qint32(pItem->data(kRoleToolType).toInt()) << pItem->data(kRoleName).toString()
               << pItem->data(kRoleFlag).toBool();
    }
    auto* pMimeData = new QMimeData;
    pMimeData->setData(m_strMimeType, baPayload);
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMimeData);
    pDrag->setPixmap(ScaledToolPixmap(pixmap));

    // The drag loop runs events: the palette or the item may be gone after it.
    const QPointer<CToolIconView> pSelf(this);
    // A drop above the item shifts its row, and the persistent index follows it there.
    const QPersistentModelIndex piDragItem = indexFromItem(pItem);
    const Qt::DropAction action = ExecDrag(pDrag);
    if (!pSelf)
        return;
    // Only a move removes the source item. The index must still lead to the same item; otherwise
    // the item went away during the drag, and deleting it would touch freed memory.
    if (action == Qt::MoveAction) {
        if (piDragItem.isValid() && itemFromIndex(piDragItem) == m_pDragItem)
            delete m_pDragItem;
        m_pDragItem = nullptr;
    }
}

Qt::DropAction CToolIconView::ExecDrag(QDrag* pDrag)
{
    return pDrag->exec(Qt::MoveAction);
}

} // namespace OstraGUIToolkit
