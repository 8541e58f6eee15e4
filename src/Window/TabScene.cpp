/*
 * Keeps the ordered list of tabs, lays them out in one row and puts those that do not fit behind
 * an arrow with a menu. Most changes take the same path: alter m_listTabs, call
 * LayoutItemsHorizontal() to rebuild positions, menu and visible count, then ClickItem() to mark
 * and announce the current tab. That order matters, since ClickItem() limits the index by the
 * visible count. Reordering by mouse stays in m_listVisibleOrder until the release. A tab pulled
 * outside is removed and travels as mime data, from which the receiving scene builds m_pDragTab
 * and inserts it on drop.
 */
#include "Window/TabScene.h"

#include "Menu/Menu.h"
#include "Window/TabItem.h"
#include "Window/TabItem_p.h"

#include <QAction>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QTransform>

namespace OstraGUIToolkit {

namespace {

const double kdBackgroundHeight = 39;
const double kdTabTop = 2;
const int knArrowWidth = 17;
const int knArrowMargin = 5;
const int knStartX = 5;
// Room kept free for the arrow when the strip is laid out.
const int knArrowReserve = 17 + 15;
// Lifts the tab being moved above its neighbours, which the layout puts at 0.
const qreal kdDraggedTabZ = 65535;

} // namespace

CTabScene::CTabScene(QObject* parent, bool bAllowDragOut)
    : QGraphicsScene(parent)
    , m_bAllowDragOut(bAllowDragOut)
{
    // Added before the tabs: siblings of equal z stack in insertion order, so tabs lie above it
    // and it receives what misses them.
    m_pBackgroundItem = new CTabBarBackgroundItem(m_rectScene.width(), kdBackgroundHeight, nullptr);
    addItem(m_pBackgroundItem);
    connect(m_pBackgroundItem, &CTabBarBackgroundItem::SignalDragEnter, this, &CTabScene::OnDragEnterHideItem);
    connect(m_pBackgroundItem, &CTabBarBackgroundItem::SignalDrop, this, &CTabScene::OnDropAtHideItem);

    m_pArrowItem = new CArrowItem(nullptr);
    addItem(m_pArrowItem);
    m_pArrowItem->hide();
    connect(m_pArrowItem, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnArrowClicked);

    // The menu has no parent and is no scene item, so the destructor has to delete it.
    m_pMenu = new CMenu(nullptr);
    connect(m_pMenu, &QMenu::aboutToHide, m_pArrowItem, &CArrowItem::OnMenuHide);

    // Connected afterwards: until the view's first resize nothing is laid out.
    setSceneRect(QRectF(0, 0, 1, 1));
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
}

CTabScene::~CTabScene()
{
    delete m_pMenu;
    // The drag tab is not added to the scene, so the scene's own clean-up would not reach it.
    delete m_pDragTab;
}

int CTabScene::AddTab(const QString& text)
{
    // -1 is no tab index, which makes InsertTab() append.
    return InsertTab(-1, QIcon(), text, QVariant(), false);
}

int CTabScene::InsertTab(int index, const QString& text)
{
    return InsertTab(index, QIcon(), text, QVariant(), false);
}

int CTabScene::AddTab(const QIcon& icon, const QString& text)
{
    return InsertTab(-1, icon, text, QVariant(), false);
}

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text)
{
    return InsertTab(index, icon, text, QVariant(), false);
}

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed)
{
    CTabItem* tab = new CTabItem(icon, text, nullptr);
    // Must come before the layout, because a tab outside a scene reports an empty bounding
    // rectangle.
    addItem(tab);
    connect(tab, &CTabItem::SignalItemSelected, this, &CTabScene::OnItemSelected);
    connect(tab, &CTabItem::SignalCloseTabItem, this, &CTabScene::OnTabItemClosed);
    connect(tab, &CTabItem::SignalDragDropItem, this, &CTabScene::OnDragDropItem);
    tab->setData(knTabDataKey, data);

    int position = m_listTabs.size();
    // An index outside the list, including one equal to its size, appends.
    if (IsTabIndex(index)) {
        m_listTabs.insert(index, tab);
        position = index;
    } else {
        m_listTabs.append(tab);
    }
    // Fixing may move the new tab forward, which is why the result is looked up at the end. With
    // two fixed tabs, a fixed tab inserted at 4 ends up at 2, and 2 is returned.
    SetTabFixed(position, fixed);
    LayoutItemsHorizontal();
    // The current index keeps its number, so a tab inserted exactly there becomes the current one.
    // DragDropItem() relies on this to select what was dropped.
    ClickItem(m_iCurrentIndex);
    return m_listTabs.indexOf(tab);
}

void CTabScene::RemoveTab(int index)
{
    if (!IsTabIndex(index))
        return;
    CTabItem* tab = m_listTabs.takeAt(index);
    // A position below the count belongs to the fixed group, which shrinks with it.
    if (m_iFixedCount > index)
        --m_iFixedCount;
    // The caller may be the tab's own press handler (a slot of
    // SignalTabAboutToClose) or the tear-off of the mouse grabber: take it
    // out of the scene now, delete it once that handler has returned.
    removeItem(tab);
    tab->deleteLater();

    const int oldCurrent = m_iCurrentIndex;
    // With tab 3 current, removing 1 or 3 gives 2 and removing 5 leaves 3. Removing tab 0 while it
    // is current would give -1, hence the limit to 0.
    int newCurrent = oldCurrent >= index ? oldCurrent - 1 : oldCurrent;
    if (newCurrent < 0)
        newCurrent = 0;
    LayoutItemsHorizontal();
    // If both indexes are still valid, SignalCurrentChanged fires for both and the second call
    // decides. Once the list is empty both calls return early and no signal is sent.
    ClickItem(oldCurrent);
    ClickItem(newCurrent);
}

void CTabScene::SetCurrentIndex(int index)
{
    if (!IsTabIndex(index) || index == m_iCurrentIndex)
        return;
    // A hidden tab is moved into the front part first, because ClickItem() would cut its index
    // down to the last visible tab.
    if (m_iVisibleCount >= 1 && m_iVisibleCount <= index && m_iVisibleCount < m_listTabs.size())
        index = MoveHiddenTabToFront(index);
    ClickItem(index);
}

void CTabScene::SetTabFixed(int index, bool fixed)
{
    CTabItem* tab = TabAt(index);
    if (!tab || tab->m_bFixed == fixed)
        return;
    // Counted before the move, so the last place of the fixed group is the count minus one. With
    // one tab fixed, fixing index 3 makes the count 2 and moves the tab to 1; fixing index 1 needs
    // no move. Releasing a tab leaves it where it is.
    m_iFixedCount += fixed ? 1 : -1;
    tab->m_bFixed = fixed;
    if (fixed && m_iFixedCount <= index) {
        const int to = m_iFixedCount - 1;
        m_listTabs.move(index, to);
        emit SignalTabMoved(index, to);
        LayoutItemsHorizontal();
        ClickItem(m_iCurrentIndex);
    }
}

// Like the other accessors by index, this goes through TabAt(): setters ignore an index out of
// range and getters return an empty value.
void CTabScene::SetTabData(int index, const QVariant& data)
{
    if (CTabItem* tab = TabAt(index))
        tab->setData(knTabDataKey, data);
}

QVariant CTabScene::TabData(int index) const
{
    const CTabItem* tab = TabAt(index);
    return tab ? tab->data(knTabDataKey) : QVariant();
}

void CTabScene::SetTabToolTip(int index, const QString& tip)
{
    if (CTabItem* tab = TabAt(index))
        tab->m_strToolTip = tip;
}

QString CTabScene::TabToolTip(int index) const
{
    const CTabItem* tab = TabAt(index);
    return tab ? tab->m_strToolTip : QString();
}

QString CTabScene::TabText(int index) const
{
    const CTabItem* tab = TabAt(index);
    return tab ? tab->m_strText : QString();
}

QIcon CTabScene::TabIcon(int index) const
{
    const CTabItem* tab = TabAt(index);
    return tab ? tab->m_icon : QIcon();
}

void CTabScene::SetCloseBtnVisiable(int index, bool bVisible)
{
    if (CTabItem* tab = TabAt(index))
        tab->SetCloseBtnVisiable(bVisible);
}

// Holds the data of the tab last pulled out of this scene, and keeps it after the drag has ended.
QVariant CTabScene::GetDragOutTabData() const
{
    return m_varDragOutData;
}

// The tab built from an incoming drag, null before the first one and after a completed drop. The
// scene owns it and replaces it at the next drag entering, so callers must not keep the pointer.
CTabItem* CTabScene::GetDragOutTab() const
{
    return m_pDragTab;
}

void CTabScene::LayoutItems()
{
    LayoutItemsHorizontal();
    ClickItem(m_iCurrentIndex);
}

void CTabScene::ClickItem(int index)
{
    if (!IsTabIndex(index))
        return;
    // With 3 visible tabs, index 5 becomes 2. With none visible the index is kept and announced,
    // but no tab is marked.
    m_iCurrentIndex = (index < m_iVisibleCount || m_iVisibleCount <= 0) ? index : m_iVisibleCount - 1;
    if (m_iVisibleCount <= 0) {
        emit SignalCurrentChanged(index);
        return;
    }
    // A strip too narrow to lay out keeps a visible count from before a removal.
    const int shown = qMin(m_iVisibleCount, m_listTabs.size());
    for (int i = 0; i < shown; ++i)
        m_listTabs.at(i)->SetSelected(i == m_iCurrentIndex);
    // Sent even when the index has not changed, as a layout reapplies the selection through here
    // too.
    emit SignalCurrentChanged(m_iCurrentIndex);
}

bool CTabScene::event(QEvent* event)
{
    if (event->type() == QEvent::GraphicsSceneMouseMove) {
        QGraphicsSceneMouseEvent* mouseEvent = dynamic_cast<QGraphicsSceneMouseEvent*>(event);
        // Starts the tear-off once the pointer leaves the scene rectangle with the left button
        // held from a press on a tab. Fixed tabs stay, and m_bDragOutStarted limits this to one
        // drag per press.
        if (mouseEvent && m_bAllowDragOut && m_bLeftPressOnTab && IsTabIndex(m_iCurrentIndex)
            && m_iCurrentIndex >= m_iFixedCount && !m_bDragOutStarted
            && !m_rectScene.contains(mouseEvent->scenePos())) {
            if (LastVisibleTab())
                LastVisibleTab()->SetLineAtEnd(false);
            // Set before exec(), which runs its own event loop and can bring further events here
            // while the drag lasts.
            m_bDragOutStarted = true;

            CTabItem* tab = m_listTabs.at(m_iCurrentIndex);
            // What the drag carries is copied while the tab is still in the list; after
            // RemoveTab() the index would name another tab.
            m_varDragOutData = tab->data(knTabDataKey);
            QMimeData* mimeData = new QMimeData;
            mimeData->setProperty(kszTabItemText, tab->m_strText);
            mimeData->setProperty(kszTabItemData, m_varDragOutData);
            mimeData->setProperty(kszTabItemIndex, m_iCurrentIndex);
            mimeData->setProperty(kszTabItemTips, tab->m_strToolTip);
            mimeData->setImageData(QVariant::fromValue(tab->m_icon));

            // Removed before the drag starts. If the tab is dropped back on this strip,
            // IsExistDragTab() would otherwise find the original and refuse the drop.
            RemoveTab(m_iCurrentIndex);
            emit SignalDragLeaveTabBar();

            // Qt deletes the drag itself once exec() has returned.
            QDrag* drag = new QDrag(mouseEvent->widget());
            // The drag takes ownership of the mime data.
            drag->setMimeData(mimeData);
            const Qt::DropAction action = drag->exec(Qt::MoveAction);
            // Either nobody took the drop, or a move was reported without a target widget in this
            // application. Both count as a drop outside the strips; a drop on a strip goes on to
            // the base handler instead.
            if (action == Qt::IgnoreAction || (action == Qt::MoveAction && !drag->target())) {
                m_bLeftPressOnTab = false;
                emit SignalDragOutTabBar();
                return true;
            }
        }
    } else if (event->type() == QEvent::GraphicsSceneDragLeave) {
        // The background item marks the end of the strip on the last visible tab but has no leave
        // handler, so the marker is cleared here.
        if (CTabItem* last = LastVisibleTab())
            last->SetLineAtEnd(false);
    }
    return QGraphicsScene::event(event);
}

void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // The base resets the scene's drag state (and accepts).
    QGraphicsScene::dragEnterEvent(event);
    const QMimeData* mimeData = event->mimeData();
    if (!IsTabDragMimeData(mimeData)) {
        event->ignore();
        return;
    }
    const int shown = qMin(m_iVisibleCount, m_listTabs.size());
    for (int i = 0; i < shown; ++i)
        m_listTabs.at(i)->update();
    m_pBackgroundItem->update();

    // A drag that left without dropping leaves its tab behind until the next one enters.
    delete m_pDragTab;
    // Just a carrier for text, icon, tip and data; DragDropItem() creates the real tab from it.
    m_pDragTab = new CTabItem(qvariant_cast<QIcon>(mimeData->imageData()),
                              mimeData->property(kszTabItemText).toString(), nullptr);
    m_pDragTab->m_strToolTip = mimeData->property(kszTabItemTips).toString();
    m_pDragTab->setData(knTabDataKey, mimeData->property(kszTabItemData));
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A spot without any item counts as a tab.
    QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
    if (item != m_pBackgroundItem && item != m_pArrowItem) {
        if (event->buttons() & Qt::LeftButton)
            m_bLeftPressOnTab = true;
        // A new press starts a new gesture, so the marks of the previous drag or drop are cleared.
        m_bDropHandled = false;
        m_bDragOutStarted = false;
    }
    // Delivers the press to the tab, which makes itself current through OnItemSelected(). Later
    // moves can therefore treat m_iCurrentIndex as the tab under the pointer.
    QGraphicsScene::mousePressEvent(event);
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Returns without the base call, so items do not see these moves. A drag or drop already
        // handled in this gesture and a fixed current tab end up here.
        if (!m_bLeftPressOnTab || m_bDragOutStarted || m_bDropHandled || m_listTabs.isEmpty()
            || m_iCurrentIndex < m_iFixedCount || !IsTabIndex(m_iCurrentIndex))
            return;
        const int dx = int(event->scenePos().x() - event->lastScenePos().x());
        MoveCurItem(dx);
        const int neighbour = GetNextMoveItemIndex(dx < 0);
        if (!IsTabIndex(neighbour))
            return;
        CTabItem* current = m_listTabs.at(m_iCurrentIndex);
        CTabItem* next = m_listTabs.at(neighbour);
        const double nextWidth = next->boundingRect().width();
        // The swap happens when the two left edges are closer than half the neighbour's width. A
        // tab 80 wide starts at 5 with a 100 wide neighbour at 85: dragged right to 36, the
        // distance is 49, below 50, and the neighbour jumps to 85 - 80 = 5.
        if (qAbs(current->x() - next->x()) < nextWidth / 2) {
            const double currentWidth = current->boundingRect().width();
            next->setX(next->x() + (dx < 0 ? currentWidth : -currentWidth));
            // Changes the displayed order alone. m_listTabs and m_iCurrentIndex stay as they were
            // until the release, so both entries still name the right tabs.
            m_listVisibleOrder.move(m_listVisibleOrder.indexOf(m_iCurrentIndex),
                                    m_listVisibleOrder.indexOf(neighbour));
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bReordering) {
        // Replays the displayed order as single moves. For the order 1, 2, 0 it moves 1 to 0 and 2
        // to 1, which leaves the former first tab last; entries not greater than their place need
        // no move.
        for (int i = 0; i < m_listVisibleOrder.size(); ++i) {
            const int from = m_listVisibleOrder.at(i);
            if (from > i && IsTabIndex(from)) {
                m_listTabs.move(from, i);
                emit SignalTabMoved(from, i);
            }
        }
        // Read before the layout below, which clears m_listVisibleOrder and refills it in list
        // order.
        m_iCurrentIndex = m_listVisibleOrder.indexOf(m_iCurrentIndex);
        m_bReordering = false;
        LayoutItemsHorizontal();
        ClickItem(m_iCurrentIndex);
    }
    m_bLeftPressOnTab = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // A delta of 0 or less goes forward, a positive one back. There is no wrapping: the upper end
    // stops at the last visible tab, and -1 is ignored by ClickItem().
    const int next = event->delta() < 1 ? m_iCurrentIndex + 1 : m_iCurrentIndex - 1;
    ClickItem(next < m_iVisibleCount ? next : m_iVisibleCount - 1);
    QGraphicsScene::wheelEvent(event);
}

void CTabScene::OnItemSelected()
{
    CTabItem* tab = qobject_cast<CTabItem*>(sender());
    // Looked up at the time of the click, since insertions, removals and moves shift the
    // positions.
    const int index = m_listTabs.indexOf(tab);
    if (index < 0)
        return;
    // A press on the tab that is already current gets its own signal, so receivers can tell it
    // from a change.
    if (index == m_iCurrentIndex)
        emit SignalTabDuplicateSelected(index);
    else
        ClickItem(index);
}

void CTabScene::OnTabItemClosed()
{
    CTabItem* tab = qobject_cast<CTabItem*>(sender());
    const int index = m_listTabs.indexOf(tab);
    // The scene just reports the wish to close; the tab stays until RemoveTab() is called.
    if (index >= 0)
        emit SignalTabAboutToClose(index);
}

void CTabScene::OnDragDropItem(int iDragItemIndex, bool bPutFront)
{
    Q_UNUSED(iDragItemIndex);
    CTabItem* tab = qobject_cast<CTabItem*>(sender());
    const int target = m_listTabs.indexOf(tab);
    if (target < 0 || IsExistDragTab())
        return;
    // DragDropItem() takes the insert position from m_iCurrentIndex. Behind tab 2 means 3, but
    // with four fixed tabs it becomes 4, so the new tab lands behind the fixed group.
    m_iCurrentIndex = qMax(m_iFixedCount, bPutFront ? target : target + 1);
    DragDropItem();
}

void CTabScene::OnDragEnterHideItem()
{
    if (!qobject_cast<CTabBarBackgroundItem*>(sender()))
        return;
    if (CTabItem* last = LastVisibleTab())
        last->SetLineAtEnd(true);
}

void CTabScene::OnDropAtHideItem()
{
    if (!qobject_cast<CTabBarBackgroundItem*>(sender()) || IsExistDragTab())
        return;
    if (CTabItem* last = LastVisibleTab())
        last->SetLineAtEnd(false);
    // With 4 of 6 tabs visible the new tab takes place 3, the last visible one. With all 4 of 4
    // visible the result is 4, which is past the end, so InsertTab() appends and the index then
    // names the new tab.
    const int behindShown = m_iVisibleCount < m_listTabs.size() ? m_iVisibleCount - 1 : m_iVisibleCount;
    m_iCurrentIndex = qMax(m_iFixedCount, behindShown);
    DragDropItem();
}

void CTabScene::OnArrowClicked()
{
    const QList<QGraphicsView*> sceneViews = views();
    if (!qobject_cast<CArrowItem*>(sender()) || sceneViews.isEmpty())
        return;
    QGraphicsView* view = sceneViews.first();
    // The point lies at the lower edge of the arrow, which is 41 pixels high, so the menu opens
    // beneath it.
    const QPointF below(m_pArrowItem->x() + 2, m_pArrowItem->y() + 41);
    // popup(), not exec(): the arrow's release must finish first.
    m_pMenu->popup(view->viewport()->mapToGlobal(view->mapFromScene(below)));
}

void CTabScene::OnMenuItemClicked()
{
    // Comes before the early returns, so the arrow is ready for the next click whatever the action
    // turns out to be.
    m_pArrowItem->SetMenuHide();
    QAction* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // The layout below clears the menu and deletes this very action.
    int index = action->data().toInt();
    action = nullptr;
    if (!IsTabIndex(index))
        return;
    if (index >= m_iVisibleCount)
        index = MoveHiddenTabToFront(index);
    ClickItem(index);
}

void CTabScene::OnSceneRectChanged(const QRectF& rectScene)
{
    // Stored before the layout, which takes the available width from this copy.
    m_rectScene = rectScene;
    m_pBackgroundItem->SetWidth(rectScene.width());
    LayoutItemsHorizontal();
    ClickItem(m_iCurrentIndex);
}

void CTabScene::LayoutItemsHorizontal()
{
    // A width of 400 leaves 368 for tabs. Below zero the function returns before touching
    // anything, so visible count, menu and order keep their previous values.
    int available = int(m_rectScene.width() - knArrowReserve);
    if (available < 0)
        return;
    m_pMenu->clear();
    m_listVisibleOrder.clear();

    const QList<QGraphicsView*> sceneViews = views();
    const Qt::LayoutDirection direction =
        sceneViews.isEmpty() ? Qt::LeftToRight : sceneViews.first()->layoutDirection();
    const bool rightToLeft = direction == Qt::RightToLeft;
    // The running edge of the row: it starts at the left and grows, or at the right and shrinks.
    int x = rightToLeft ? int(sceneRect().width() - knStartX) : knStartX;

    bool allShown = true;
    for (int i = 0; i < m_listTabs.size(); ++i) {
        CTabItem* tab = m_listTabs.at(i);
        if (allShown) {
            const double width = tab->boundingRect().width();
            available = int(available - width);
            // With 368 free and tabs 142 wide, 226 and then 84 remain, and the third tab gives
            // -58, so the visible count is 2. Later tabs are hidden too, even narrow ones that
            // would fit; the visible tabs thus form the front of the list, and comparing an index
            // with the count is enough.
            if (available < 0) {
                allShown = false;
                m_iVisibleCount = i;
            } else {
                // Images, colour and direction are copied on each layout, so a tab that becomes
                // visible picks up the current ones.
                tab->m_pmSel = m_pmSel;
                tab->m_pmUnSel = m_pmUnSel;
                tab->m_pmClose = m_pmClose;
                tab->m_pmCloseHover = m_pmCloseHover;
                tab->m_pmTabLine = m_pmTabLine;
                tab->m_colorText = m_colorTabText;
                tab->m_iLayoutDirection = direction;
                // Undoes the raised z value of a tab that was being dragged.
                tab->setZValue(0);
                tab->setVisible(true);
                if (rightToLeft) {
                    // The position is the tab's left edge, so the width is subtracted before
                    // placing it.
                    x = int(x - width);
                    tab->setPos(x, kdTabTop);
                } else {
                    tab->setPos(x, kdTabTop);
                    x = int(x + width);
                }
                m_listVisibleOrder.append(i);
            }
        }
        if (!allShown)
            tab->setVisible(false);

        QAction* action = m_pMenu->addAction(tab->m_icon, tab->m_strText);
        // The menu lists visible tabs as well. The stored index holds because code that changes
        // the order runs this layout again and rebuilds the entries.
        action->setData(i);
        connect(action, &QAction::triggered, this, &CTabScene::OnMenuItemClicked);
    }

    if (allShown) {
        m_iVisibleCount = m_listTabs.size();
        m_pArrowItem->hide();
        return;
    }
    // In a scene 400 wide that starts at 0 the arrow sits at 400 - 17 - 5 = 378, or at 5 in
    // right-to-left layout.
    const double arrowX = rightToLeft ? m_rectScene.x() + knArrowMargin
                                      : m_rectScene.x() + m_rectScene.width() - knArrowWidth - knArrowMargin;
    m_pArrowItem->setPos(arrowX, kdTabTop);
    m_pArrowItem->show();
    m_pArrowItem->m_pmArrow = m_pmArrow;
    m_pArrowItem->m_pmSelArrowItem = m_pmSelArrowItem;
    m_pArrowItem->m_pmHoverArrowItem = m_pmHoverArrowItem;
    m_pArrowItem->m_pmUnSelArrowItem = m_pmUnSelArrowItem;
    m_pArrowItem->update();
}

void CTabScene::DragDropItem()
{
    // Ends the mouse gesture: mouseMoveEvent() ignores further moves until a new press resets the
    // flags.
    m_bDropHandled = true;
    m_bLeftPressOnTab = false;
    if (!m_pDragTab)
        return;
    // InsertTab() also selects the new tab, since m_iCurrentIndex is its insert position.
    const int index = InsertTab(m_iCurrentIndex, m_pDragTab->m_icon, m_pDragTab->m_strText,
                                m_pDragTab->data(knTabDataKey), false);
    if (index >= 0) {
        m_listTabs.at(index)->m_strToolTip = m_pDragTab->m_strToolTip;
        emit SignalTabDragAdded(index);
        LayoutItemsHorizontal();
        ClickItem(m_iCurrentIndex);
    }
    delete m_pDragTab;
    // A drop without a new drag entering first then finds null above and inserts nothing.
    m_pDragTab = nullptr;
}

bool CTabScene::IsExistDragTab() const
{
    if (!m_pDragTab)
        return false;
    const QVariant data = m_pDragTab->data(knTabDataKey);
    for (const CTabItem* tab : m_listTabs) {
        // Data and text both have to match; a tab with the same text but other data does not block
        // the drop.
        if (tab->data(knTabDataKey) == data && tab->m_strText == m_pDragTab->m_strText)
            return true;
    }
    return false;
}

void CTabScene::MoveCurItem(int dx)
{
    // Tells the release handler to apply the order, even if the step below is refused.
    m_bReordering = true;
    CTabItem* tab = TabAt(m_iCurrentIndex);
    if (!tab)
        return;
    tab->setZValue(kdDraggedTabZ);
    const QPointF pos(tab->x() + dx, tab->y());
    // The range limits the left edge. For a tab 142 wide in a scene of 400 it is 248 wide from 5
    // on, so the right edge stops at 395. The arrow takes 22 more, its 17 pixels and the margin of
    // 5, which ends the tab at 373. A step beyond the range is dropped, not shortened.
    double width = m_rectScene.width() - tab->boundingRect().width() - 10;
    if (m_pArrowItem->isVisible())
        width -= 22;
    if (QRectF(m_rectScene.x() + 5, m_rectScene.y(), width, m_rectScene.height()).contains(pos))
        tab->setPos(pos);
}

int CTabScene::GetNextMoveItemIndex(bool bMoveLeft) const
{
    // Works on places in the displayed order, which differ from list indexes once a swap has
    // happened. The result is a list index again, or -1 at the ends and at the border of the fixed
    // group.
    const int position = m_listVisibleOrder.indexOf(m_iCurrentIndex);
    if (position < 0)
        return -1;
    const int next = bMoveLeft ? position - 1 : position + 1;
    if (next < m_iFixedCount || next < 0 || next >= m_iVisibleCount || next >= m_listTabs.size()
        || next >= m_listVisibleOrder.size())
        return -1;
    return m_listVisibleOrder.at(next);
}

bool CTabScene::IsTabIndex(int index) const
{
    return index >= 0 && index < m_listTabs.size();
}

CTabItem* CTabScene::TabAt(int index) const
{
    return IsTabIndex(index) ? m_listTabs.at(index) : nullptr;
}

CTabItem* CTabScene::LastVisibleTab() const
{
    // Null when no tab is visible, or when the count is larger than the list after a layout was
    // skipped; callers check for it.
    return TabAt(m_iVisibleCount - 1);
}

int CTabScene::MoveHiddenTabToFront(int index)
{
    // The first place behind the fixed group: with two fixed tabs, hidden tab 5 moves to 2. If the
    // group fills the list there is no such place and the index is returned unchanged. Callers
    // pass the result to ClickItem() to mark the tab.
    const int to = m_iFixedCount;
    if (!IsTabIndex(to))
        return index;
    m_iCurrentIndex = to;
    m_listTabs.move(index, to);
    emit SignalTabMoved(index, to);
    LayoutItemsHorizontal();
    return to;
}

} // namespace OstraGUIToolkit
