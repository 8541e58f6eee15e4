/*
 * Extends QTreeView with a delayed column resize and with delegate hooks for input and row lines.
 * Changes to rows, data, size, scrolling or expansion restart m_timerResize, whose timeout fits
 * the column chosen in m_iResizeColumn. Mouse and hover events on the viewport go first to the
 * base class, then by name to the delegate, and left-button releases and double clicks end in
 * signals. drawRow lets the base paint the row, then passes the line settings to the delegate's
 * PaintOther.
 */
#include "ItemView/AbstractItemView.h"

#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/HeaderView.h"
#include "ItemView/ItemDataRole_p.h"
#include "ItemView/ItemRoles_p.h"
#include "Widget/ScrollBar.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>

namespace OstraGUIToolkit {

namespace {

// Each trigger restarts the delay, so a burst costs one resize: changes at 0, 20 and 40 ms lead to
// a single one at about 90 ms.
constexpr int kResizeDelayMs = 50;

} // namespace

CAbstractItemView::CAbstractItemView(QWidget* parent)
    : QTreeView(parent)
{
    RegisterItemViewMetaTypes();
    setHorizontalScrollBar(new CHorScrollBar(nullptr));
    setVerticalScrollBar(new CVerScrollBar(nullptr));
    // Connected after the bar is replaced, since the connection would go with the old bar.
    // Scrolling matters because QTreeView measures a column by its visible items, so new rows in
    // view can need another width.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CAbstractItemView::OnResizeColumnToContents);
    connect(this, &QTreeView::expanded, this, &CAbstractItemView::OnResizeColumnToContents);
    connect(this, &QTreeView::collapsed, this, &CAbstractItemView::OnResizeColumnToContents);
    ensurePolished();
    auto* pHeader = new CHeaderView(Qt::Horizontal, this);
    setHeader(pHeader);
    setAllColumnsShowFocus(true);
    pHeader->setSectionsClickable(true);
    pHeader->setSectionsMovable(false);
    connect(pHeader, &CHeaderView::SignalCheckStateChanged, this, &CAbstractItemView::SignalHeaderCheckStateChanged);
    // The view does not take ownership of a delegate set this way; the parent given here frees it.
    setItemDelegate(new CAbstractItemViewDelegate(this));
    // The first viewport is made without setupViewport.
    viewport()->setAttribute(Qt::WA_Hover);
}

CAbstractItemView::~CAbstractItemView()
{
    if (m_timerResize.isActive())
        m_timerResize.stop();
    // An open editor still emits as it goes (a line edit reports its text
    // when it loses the focus); by then this part of the view is gone, so
    // its delegate must no longer reach it.
    if (QAbstractItemDelegate* pDelegate = itemDelegate())
        disconnect(pDelegate, nullptr, this, nullptr);
}

void CAbstractItemView::ShowGridLine(bool bShow)
{
    m_bShowGridLine = bShow;
}

// Only informs the delegate: while it is on, drawRow also passes the column widths.
void CAbstractItemView::ShowColumnLine(bool bShow)
{
    m_bShowColumnLine = bShow;
}

// Also the property's write function, so a style sheet can set the color through
// qproperty-m_colorGridLine.
void CAbstractItemView::SetGridLineColor(const QColor& color)
{
    m_colorGridLine = color;
}

QColor CAbstractItemView::GetGridLineColor() const
{
    return m_colorGridLine;
}

void CAbstractItemView::SetColumnResizeToContents(int iColumn)
{
    m_iResizeColumn = iColumn;
    RestartResizeTimer();
}

void CAbstractItemView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight)
{
    // An empty role list means in Qt that any role may have changed.
    dataChanged(miTopLeft, miBottomRight, QVector<int>());
}

void CAbstractItemView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight,
                                    const QVector<int>& roles)
{
    // While a delayed layout is pending the tree view returns at once here.
    QTreeView::dataChanged(miTopLeft, miBottomRight, roles);
    RestartResizeTimer();
}

void CAbstractItemView::rowsInserted(const QModelIndex& miParent, int iStart, int iEnd)
{
    QTreeView::rowsInserted(miParent, iStart, iEnd);
    RestartResizeTimer();
}

void CAbstractItemView::rowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    QTreeView::rowsAboutToBeRemoved(miParent, iStart, iEnd);
    // The rows still exist here. The timer fires only from the event loop, so the column is
    // measured after a removal that completes before control returns there.
    RestartResizeTimer();
}

void CAbstractItemView::currentChanged(const QModelIndex& miCurrent, const QModelIndex& miPrevious)
{
    // Receivers run before the base class reacts, for example by scrolling to the new current
    // item.
    emit SignalCurrentChanged(miCurrent, miPrevious);
    QTreeView::currentChanged(miCurrent, miPrevious);
}

void CAbstractItemView::setupViewport(QWidget* pViewport)
{
    QTreeView::setupViewport(pViewport);
    if (pViewport)
        pViewport->setAttribute(Qt::WA_Hover);
}

void CAbstractItemView::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_timerResize.timerId()) {
        // Without a model or rows the column keeps its width.
        if (model() && model()->rowCount(rootIndex()) > 0)
            resizeColumnToContents(m_iResizeColumn);
        // QBasicTimer repeats until stopped. Stopping after the resize also cancels a restart that
        // the resize itself caused, for example through the scroll bar, which could otherwise keep
        // the timer going.
        m_timerResize.stop();
    }
    QTreeView::timerEvent(e);
}

void CAbstractItemView::resizeEvent(QResizeEvent* e)
{
    QTreeView::resizeEvent(e);
    RestartResizeTimer();
}

bool CAbstractItemView::viewportEvent(QEvent* e)
{
    // The base runs first, so selection and current item are already updated when the delegate and
    // the signal receivers look at them.
    const bool bResult = QTreeView::viewportEvent(e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* pMouse = static_cast<QMouseEvent*>(e);
        QStyleOptionViewItem option;
        const QModelIndex miIndex = IndexAt(pMouse->localPos(), option);
        // Stays at this value if the delegate is of another class or the call by name fails, and
        // then no role is reported.
        CItemDataRole enumRole = CItemDataRole(ItemRoles::kNothingHit);
        if (auto* pDelegate = qobject_cast<CAbstractItemViewDelegate*>(itemDelegate(miIndex))) {
            // The method name and argument types are matched at run time, so a mismatch with the
            // delegate's declaration still compiles but calls nothing. The connection is direct
            // while view and delegate share a thread, so enumRole is filled on return.
            QMetaObject::invokeMethod(pDelegate, "OnMouseEvent", Qt::AutoConnection,
                                      Q_RETURN_ARG(OstraGUIToolkit::CItemDataRole, enumRole),
                                      Q_ARG(QMouseEvent*, pMouse), Q_ARG(QAbstractItemView*, this),
                                      Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, miIndex));
        }
        // Limits only the signals; the delegate has already been told of other buttons as well.
        if (pMouse->button() != Qt::LeftButton || !isEnabled())
            break;
        // Qt sends press, release, double click, release, so a double click gives SignalClicked,
        // SignalDoubleClicked and SignalClicked again.
        if (e->type() == QEvent::MouseButtonDblClick) {
            emit SignalDoubleClicked(miIndex);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            // A receiver of the first signal may delete the view.
            QPointer<CAbstractItemView> pSelf(this);
            emit SignalClicked(miIndex);
            if (pSelf && enumRole != ItemRoles::kNothingHit)
                emit SignalClicked(miIndex, enumRole);
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        auto* pHover = static_cast<QHoverEvent*>(e);
        QStyleOptionViewItem option;
        const QModelIndex miIndex = IndexAt(pHover->posF(), option);
        if (auto* pDelegate = qobject_cast<CAbstractItemViewDelegate*>(itemDelegate(miIndex))) {
            QMetaObject::invokeMethod(pDelegate, "OnHoverEvent", Qt::AutoConnection, Q_ARG(QHoverEvent*, pHover),
                                      Q_ARG(QAbstractItemView*, this), Q_ARG(QStyleOptionViewItem, option),
                                      Q_ARG(QModelIndex, miIndex));
        }
        break;
    }
    default:
        break;
    }
    return bResult;
}

QModelIndex CAbstractItemView::IndexAt(const QPointF& ptPos, QStyleOptionViewItem& option) const
{
    // No validity test: empty space reaches the delegate with an invalid index.
    const QModelIndex miIndex = indexAt(ptPos.toPoint());
    option = viewOptions();
    // The option holds the view's general settings and this rectangle, which is empty for an
    // invalid index. The item's text and check state are not filled in.
    option.rect = visualRect(miIndex);
    return miIndex;
}

void CAbstractItemView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Painted before the lines, so that cell backgrounds do not cover them. What follows runs once
    // per row, not per cell.
    QTreeView::drawRow(painter, option, index);
    auto* pDelegate = qobject_cast<CAbstractItemViewDelegate*>(itemDelegate(index));
    if (!pDelegate)
        return;
    CStyleOptionViewItemV5 optionV5(option);
    optionV5.version = 5;
    optionV5.bShowGridLine = m_bShowGridLine;
    optionV5.colorGridLine = m_colorGridLine;
    optionV5.bShowColumnLine = m_bShowColumnLine;
    if (m_bShowColumnLine) {
        optionV5.mapColumnWidth.clear();
        // Widths are keyed by logical column: three columns of 100, 80 and 60 pixels give 0:100,
        // 1:80, 2:60. A hidden column counts as 0.
        const int nColumns = index.model() ? index.model()->columnCount(rootIndex()) : 0;
        for (int i = 0; i < nColumns; ++i)
            optionV5.mapColumnWidth.insert(i, columnWidth(i));
    }
    pDelegate->PaintOther(painter, optionV5, index);
}

void CAbstractItemView::OnResizeColumnToContents()
{
    RestartResizeTimer();
}

void CAbstractItemView::ScheduleItemsLayout()
{
    scheduleDelayedItemsLayout();
}

void CAbstractItemView::RestartResizeTimer()
{
    // Starting an active timer begins its delay anew; -1 means no column is managed.
    if (m_iResizeColumn != -1)
        m_timerResize.start(kResizeDelayMs, this);
}

} // namespace OstraGUIToolkit
