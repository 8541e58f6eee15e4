#ifndef OSTRAGUITOOLKIT_TABITEM_H
#define OSTRAGUITOOLKIT_TABITEM_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QGraphicsObject>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

namespace OstraGUIToolkit {

class CTabScene;

// One tab of a CTabScene: icon, text, close button and the blue marker that
// shows where a dragged tab would land. It holds no images of its own; the
// scene copies its pixmaps, text colour and direction in at every layout.
// The user data lives in QGraphicsItem::data(256).
class OSTRAGUITOOLKIT_EXPORT CTabItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CTabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent = nullptr);
    ~CTabItem() override;

    // Repaints only on a change.
    void SetSelected(bool bSelected);
    // Tests the close rectangle of the last paint, whether the button is
    // visible or not.
    bool IsClickCloseBtn(const QPointF& scenePos) const;
    // Marks this tab as the last one, a dragged tab landing behind it.
    void SetLineAtEnd(bool bShow);
    // No repaint: the next paint places the button.
    void SetCloseBtnVisiable(bool bVisible);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void SignalItemSelected();
    void SignalCloseTabItem();
    // bPutFront: insert in front of this tab rather than behind it.
    void SignalDragDropItem(int iDragItemIndex, bool bPutFront);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    friend class CTabScene;

    QString m_strText;
    // Carried in drags; the strip never shows it.
    QString m_strToolTip;
    QIcon m_icon;
    bool m_bSelected = false;
    bool m_bShowDropLine = false;
    bool m_bDropLineAtLeft = false;
    bool m_bCloseBtnHovered = false;
    bool m_bFixed = false;
    QRectF m_rectClose;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    bool m_bCloseBtnVisible = true;
    QPixmap m_pmTabLine;
    QColor m_colorText;
    int m_iLayoutDirection = Qt::LeftToRight;
};

// The overflow arrow at the end of a strip; a click asks the scene for the
// menu of all tabs. The click that closes the open menu (hiding it before
// the release) does not open it again.
//
// The menu-open look is cleared by every release and by OnMenuHide() and
// nothing turns it on, so the selected pixmap is carried but never painted.
// Switching it on as the menu pops up would be undone by the same release.
class OSTRAGUITOOLKIT_EXPORT CArrowItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit CArrowItem(QGraphicsItem* parent = nullptr);
    ~CArrowItem() override;

    void SetMenuHide();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    // Connected to the menu's aboutToHide().
    void OnMenuHide();

signals:
    void SignalArrowClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    friend class CTabScene;

    bool m_bPressed = false;
    bool m_bMenuOpenLook = false;
    bool m_bMenuShown = false;
    bool m_bMenuJustHidden = false;
    bool m_bHovered = false;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
};

// An invisible strip-wide drop target under the tabs: a tab dragged behind
// the last shown tab lands here. Its first 20 pixels refuse drags.
class OSTRAGUITOOLKIT_EXPORT CTabBarBackgroundItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CTabBarBackgroundItem(double width, double height, QGraphicsItem* parent = nullptr);
    ~CTabBarBackgroundItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void SignalDragEnter();
    void SignalDrop(int iDragItemIndex);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    friend class CTabScene;

    // Follows the scene width.
    void SetWidth(double width);

    double m_dWidth;
    double m_dHeight;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABITEM_H
