/*
 * Paints the tabs and the overflow arrow of a tab strip and turns mouse, hover and drag events on
 * them, and on the drop area behind them, into signals. The handlers and paint() share state:
 * painting a tab stores its close rectangle, which presses and hover moves test later, and drag
 * moves store the side that paint() marks and dropEvent() reports. The order of the tabs is
 * decided by whoever receives the signals. A tab needs a CTabScene before it has a size, because
 * its width is measured with the scene's font.
 */
#include "Window/TabItem.h"

#include "Window/TabItem_p.h"
#include "Window/TabScene.h"

#include <QBrush>
#include <QFontMetrics>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPen>
#include <QToolTip>

namespace OstraGUIToolkit {

// A const at namespace scope has internal linkage unless it was declared extern before, so the
// include of TabItem_p.h is what lets other sources link to these keys.
const char* const kszTabItemText = "TabItemText";
const char* const kszTabItemData = "TabItemData";
const char* const kszTabItemIndex = "TabItemIndex";
const char* const kszTabItemTips = "TabItemTips";

bool IsTabDragMimeData(const QMimeData* mimeData)
{
    // property() gives an invalid QVariant for a name that was not set, so drags from elsewhere
    // fail here, as does a null pointer.
    return mimeData && mimeData->property(kszTabItemData).isValid();
}

namespace {

const double kdTabHeight = 51;
const int knIconSize = 32;
const double kdArrowWidth = 17;
const double kdArrowHeight = 41;
// The background refuses drags over its first pixels.
const double kdBackgroundDeadZone = 20;

int DraggedTabIndex(const QGraphicsSceneDragDropEvent* event)
{
    // toInt() gives 0 for a missing property, which looks like a real index; callers check
    // IsTabDragMimeData() first.
    return event->mimeData()->property(kszTabItemIndex).toInt();
}

// Fills rect with the pixmap tiled from the painter's origin.
void FillWithPixmap(QPainter* painter, const QRectF& rect, const QPixmap& pixmap)
{
    // Keeps the rectangle from getting an outline. The painter is left with this pen and the
    // texture brush, so later drawing has to set its own.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(pixmap.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    painter->drawRect(rect);
}

QPixmap ScaledCloseButton(const QPixmap& pixmap)
{
    // The size matches the 12 by 12 close rectangle that paint() stores, so the image covers the
    // area that reacts to the mouse.
    return pixmap.scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

CTabItem::CTabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_strText(text)
    , m_icon(icon)
{
    // Both are off by default in QGraphicsItem; without them the drag and hover handlers below
    // would not be called.
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

CTabItem::~CTabItem() = default;

void CTabItem::SetSelected(bool bSelected)
{
    if (m_bSelected == bSelected)
        return;
    m_bSelected = bSelected;
    update();
}

bool CTabItem::IsClickCloseBtn(const QPointF& scenePos) const
{
    // The stored rectangle is in item coordinates. Before the first paint it is empty and contains
    // no point, so the answer is false.
    return mapRectToScene(m_rectClose).contains(scenePos);
}

void CTabItem::SetLineAtEnd(bool bShow)
{
    m_bShowDropLine = bShow;
    // The strip ends at the right edge of its last tab in left-to-right layout and at the left
    // edge in right-to-left.
    m_bDropLineAtLeft = m_iLayoutDirection == Qt::RightToLeft;
    update();
}

void CTabItem::SetCloseBtnVisiable(bool bVisible)
{
    m_bCloseBtnVisible = bVisible;
}

QRectF CTabItem::boundingRect() const
{
    const CTabScene* tabScene = qobject_cast<const CTabScene*>(scene());
    if (!tabScene)
        return QRectF();
    // An icon with a text 60 pixels wide gives 32 + 40 + 60 + 10 = 142; without the icon it is
    // 110. Outside a CTabScene the rectangle is empty. The layout places tabs by this width, so
    // paint() has to fit its offsets into it.
    double width = (m_icon.isNull() ? 0 : knIconSize) + 40;
    if (!m_strText.isEmpty())
        width += QFontMetrics(tabScene->font()).horizontalAdvance(m_strText) + 10;
    return QRectF(0, 0, width, kdTabHeight);
}

void CTabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);

    const QRectF rect = boundingRect();
    const double width = rect.width();
    const bool rightToLeft = m_iLayoutDirection == Qt::RightToLeft;
    m_rectClose = QRectF(width - 17, 2, 12, 12);

    const QPixmap& background = m_bSelected ? m_pmSel : m_pmUnSel;
    painter->setPen(Qt::NoPen);
    if (!background.isNull())
        FillWithPixmap(painter, QRectF(rect.x() + 3, rect.y(), width - 8, rect.height()), background);

    // Without an icon the text starts at 18, just past a close button that spans 5 to 17. A
    // left-to-right icon covers 18 to 50, which moves the text to 60.
    double textX = 18;
    if (!m_icon.isNull()) {
        painter->setBrush(Qt::NoBrush);
        const QPixmap icon = m_icon.pixmap(knIconSize, knIconSize, QIcon::Normal, QIcon::Off);
        // The icon is placed from the right edge: in a tab 142 wide it starts at 142 - 18 - 32 =
        // 92, and the text stays at 18.
        if (rightToLeft) {
            painter->drawPixmap(QPointF(int(rect.x() + width - 18 - knIconSize), 5), icon);
        } else {
            painter->drawPixmap(QPointF(18, 5), icon);
            textX = 60;
        }
    }
    if (rightToLeft)
        m_rectClose = QRectF(rect.x() + 5, 2, 12, 12);

    if (!m_strText.isEmpty()) {
        // boundingRect() measures with this same font; another one would make the text miss the
        // width reserved for it.
        if (const QGraphicsScene* itemScene = scene())
            painter->setFont(itemScene->font());
        const QColor color = m_bSelected ? QColor(255, 255, 255) : m_colorText;
        painter->setPen(QPen(QBrush(color, Qt::SolidPattern), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawText(QPointF(textX, 25), m_strText);
    }

    if (m_bCloseBtnVisible) {
        // Replaces the rectangles set above, so a visible button lies at x = 5 in both directions.
        // mousePressEvent() tests this value.
        m_rectClose = QRectF(rect.x() + 5, 2, 12, 12);
        if (m_bSelected && !m_pmClose.isNull())
            painter->drawPixmap(m_rectClose.topLeft(), ScaledCloseButton(m_pmClose));
        // Drawn over the normal image. An unselected tab shows a close image just while the
        // pointer is on it.
        if (m_bCloseBtnHovered && !m_pmCloseHover.isNull())
            painter->drawPixmap(m_rectClose.topLeft(), ScaledCloseButton(m_pmCloseHover));
    }

    if (!m_pmTabLine.isNull()) {
        const int left = rightToLeft ? int(rect.x() - 2) : int(rect.x() + width - 2);
        FillWithPixmap(painter, QRect(left, int(rect.y() + 6), 2, 30), m_pmTabLine);
    }

    // Comes last so the marker lies on top of the tab. It is 3 pixels wide and centred on the
    // edge, hence the offset of 1.5.
    if (m_bShowDropLine) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 255));
        const double left = m_bDropLineAtLeft ? -1.5 : width - 1.5;
        painter->drawRect(QRectF(left, -6, 3, rect.height()));
    }
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Not passed on: the tab stays the mouse grabber.
    if (m_bCloseBtnVisible && m_rectClose.contains(event->pos())) {
        emit SignalCloseTabItem();
        return;
    }
    // Set directly, so a later SetSelected(true) finds no change and skips its repaint; that is
    // why update() is called here.
    m_bSelected = true;
    update();
    emit SignalItemSelected();
}

void CTabItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDragMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    // The marker appears with the side left from earlier use; the first drag move corrects it.
    m_bShowDropLine = true;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDragMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    // In a tab 142 wide, left to right, x = 70 marks the left edge and x = 71 the right. A fixed
    // tab ignores the position and marks its far edge in reading direction, so nothing is offered
    // a place in front of it.
    const double half = boundingRect().width() / 2;
    const double x = event->pos().x();
    bool atLeft = false;
    if (m_iLayoutDirection == Qt::RightToLeft)
        atLeft = m_bFixed || x <= half;
    else
        atLeft = !m_bFixed && x < half;
    // Move events arrive in quick succession, so a repaint is requested just when the marker
    // changes sides.
    if (atLeft != m_bDropLineAtLeft) {
        m_bDropLineAtLeft = atLeft;
        update();
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDragMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    m_bShowDropLine = false;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    m_bShowDropLine = false;
    if (IsTabDragMimeData(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // Reports the side stored by the last drag move. The event is accepted before the emit, as
        // the receiver may rebuild the strip.
        emit SignalDragDropItem(DraggedTabIndex(event), m_bDropLineAtLeft);
    } else {
        event->ignore();
    }
    update();
}

void CTabItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event);
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    // Uses the rectangle of the last paint, like the press handler, so highlight and click area
    // agree.
    const bool hovered = m_rectClose.contains(event->pos());
    if (hovered == m_bCloseBtnHovered)
        return;
    m_bCloseBtnHovered = hovered;
    update();
}

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_bCloseBtnHovered) {
        m_bCloseBtnHovered = false;
        update();
    }
    // An empty text makes QToolTip hide a tip that is still showing.
    QToolTip::showText(event->screenPos(), QString());
}

CArrowItem::CArrowItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
}

CArrowItem::~CArrowItem() = default;

// For a menu closed by choosing an entry: with this flag cleared, the next click on the arrow
// opens the menu instead of counting as the closing click.
void CArrowItem::SetMenuHide()
{
    m_bMenuShown = false;
}

void CArrowItem::OnMenuHide()
{
    // m_bMenuShown stays set on purpose: the release that follows recognises the closing click by
    // both flags together.
    m_bMenuJustHidden = true;
    m_bMenuOpenLook = false;
    update();
}

QRectF CArrowItem::boundingRect() const
{
    return QRectF(0, 0, kdArrowWidth, kdArrowHeight);
}

void CArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);

    const QPixmap& pixmap = m_bMenuOpenLook ? m_pmSelArrowItem : (m_bHovered ? m_pmHoverArrowItem : m_pmUnSelArrowItem);
    if (!pixmap.isNull())
        FillWithPixmap(painter, boundingRect(), pixmap);
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event);
    // The event stays accepted, which makes the arrow the mouse grabber and brings it the matching
    // release.
    m_bPressed = true;
    update();
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event);
    bool bClicked = false;
    // First click: nothing is shown, so the release sets m_bMenuShown and emits. Second click on
    // the open menu: OnMenuHide() has set m_bMenuJustHidden, so the release clears both flags and
    // stays silent. A third click starts over.
    if (m_bMenuJustHidden && m_bMenuShown) {
        // This click closed the menu; it must not open it again.
        m_bMenuJustHidden = false;
        m_bMenuShown = false;
    } else if (!m_bMenuShown && m_bPressed) {
        m_bMenuShown = true;
        bClicked = true;
    }
    m_bPressed = false;
    m_bMenuOpenLook = false;
    // Last: the receiver opens the menu.
    if (bClicked)
        emit SignalArrowClicked();
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event);
    m_bHovered = true;
    update();
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event);
    m_bHovered = false;
    update();
}

CTabBarBackgroundItem::CTabBarBackgroundItem(double width, double height, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_dWidth(width)
    , m_dHeight(height)
{
    setAcceptDrops(true);
}

CTabBarBackgroundItem::~CTabBarBackgroundItem() = default;

QRectF CTabBarBackgroundItem::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, m_dHeight);
}

void CTabBarBackgroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
    Q_UNUSED(widget);
}

void CTabBarBackgroundItem::SetWidth(double width)
{
    if (width == m_dWidth)
        return;
    // Without this the scene's index keeps the old extent and drops past it
    // never reach the item.
    prepareGeometryChange();
    m_dWidth = width;
}

void CTabBarBackgroundItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Inside a CTabScene x = 19 is refused and x = 20 accepted.
    if (!IsTabDragMimeData(event->mimeData())
        || (qobject_cast<CTabScene*>(scene()) && event->pos().x() < kdBackgroundDeadZone)) {
        event->ignore();
        return;
    }
    // Sent on each accepted move, not once on entry, so receivers must tolerate repeats.
    emit SignalDragEnter();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabBarBackgroundItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDragMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit SignalDrop(DraggedTabIndex(event));
}

} // namespace OstraGUIToolkit
