#ifndef OSTRAGUITOOLKIT_TABSCENE_H
#define OSTRAGUITOOLKIT_TABSCENE_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVariant>

namespace OstraGUIToolkit {

class CArrowItem;
class CMenu;
class CTabBarBackgroundItem;
class CTabItem;
class CTabView;

// A browser-like tab strip, shown by a CTabView: tabs laid out from the left
// (from the right in right-to-left layout) with the fixed tabs first, an
// overflow arrow whose menu lists every tab, reordering by dragging a tab
// along the strip, tearing a tab off and taking tabs dragged in from another
// strip.
//
// Nothing is placed before the scene rectangle first changes (the view's
// first resize), and a strip narrower than 32 pixels keeps its old layout.
// A new strip has no current tab until one is set or clicked; once its last
// tab is gone, the next tab added becomes current at once.
//
// A torn-off tab leaves its strip when the drag begins and is never put
// back, whatever the drag's outcome; SignalDragOutTabBar() and
// GetDragOutTabData() tell the host about a drag that ended outside.
//
// Kept as it is: unfixing a tab inside the fixed block, or inserting an
// unfixed tab there, does not move it out, so the fixed block may hold an
// unfixed tab and a fixed tab may sit behind the block (where it can be torn
// off).
class OSTRAGUITOOLKIT_EXPORT CTabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CTabScene(QObject* parent = nullptr, bool bAllowDragOut = true);
    ~CTabScene() override;

    int AddTab(const QString& text);
    int InsertTab(int index, const QString& text);
    int AddTab(const QIcon& icon, const QString& text);
    int InsertTab(int index, const QIcon& icon, const QString& text);
    // Returns the new tab's index. An index out of range appends.
    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed);
    // The slot of SignalTabAboutToClose may call this.
    void RemoveTab(int index);
    // A hidden tab is first moved behind the fixed tabs.
    void SetCurrentIndex(int index);
    void SetTabFixed(int index, bool fixed);

    void SetTabData(int index, const QVariant& data);
    QVariant TabData(int index) const;
    void SetTabToolTip(int index, const QString& tip);
    QString TabToolTip(int index) const;
    QString TabText(int index) const;
    QIcon TabIcon(int index) const;
    void SetCloseBtnVisiable(int index, bool bVisible);

    QVariant GetDragOutTabData() const;
    // The tab built from a drag over the strip, null when there is none.
    CTabItem* GetDragOutTab() const;

    void LayoutItems();
    // Emits SignalCurrentChanged whenever the index is in range, changed or
    // not. A hidden tab's index selects the last shown tab.
    void ClickItem(int index);

signals:
    void SignalCurrentChanged(int iIndex);
    void SignalTabDuplicateSelected(int iIndex);
    // Not emitted by the strip.
    void SignalBeginDrag(int iIndex);
    // A tear-off has begun; the tab is already removed.
    void SignalDragLeaveTabBar();
    // A tear-off ended outside the application, or was refused.
    void SignalDragOutTabBar();
    // The strip leaves removing the tab to the receiver.
    void SignalTabAboutToClose(int iIndex);
    void SignalTabMoved(int iFrom, int iTo);
    void SignalTabDragAdded(int iIndex);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private slots:
    void OnItemSelected();
    void OnTabItemClosed();
    void OnDragDropItem(int iDragItemIndex, bool bPutFront);
    void OnDragEnterHideItem();
    void OnDropAtHideItem();
    void OnArrowClicked();
    void OnMenuItemClicked();
    void OnSceneRectChanged(const QRectF& rectScene);

private:
    friend class CTabView;

    void LayoutItemsHorizontal();
    void DragDropItem();
    bool IsExistDragTab() const;
    void MoveCurItem(int dx);
    int GetNextMoveItemIndex(bool bMoveLeft) const;

    bool IsTabIndex(int index) const;
    CTabItem* TabAt(int index) const;
    CTabItem* LastVisibleTab() const;
    // Moves a tab that is not shown to the front of the non-fixed tabs and
    // returns its new index.
    int MoveHiddenTabToFront(int index);

    QRectF m_rectScene;
    QList<CTabItem*> m_listTabs;
    QList<int> m_listVisibleOrder;
    CTabItem* m_pDragTab = nullptr;
    int m_iCurrentIndex = -1;
    int m_iVisibleCount = -1;
    int m_iFixedCount = 0;
    bool m_bDragOutStarted = false;
    bool m_bLeftPressOnTab = false;
    bool m_bReordering = false;
    bool m_bDropHandled = false;
    CTabBarBackgroundItem* m_pBackgroundItem = nullptr;
    CArrowItem* m_pArrowItem = nullptr;
    CMenu* m_pMenu = nullptr;
    QVariant m_varDragOutData;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorTabText;
    bool m_bAllowDragOut;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABSCENE_H
