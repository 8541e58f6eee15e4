/*
 * Shows the scene of a schedule line and sets m_cursor where no item lies under the pointer. The
 * lock flag is read anew at each event, so a change applies from the next one.
 */
#include "Schedule/GraphicsView.h"

#include <QBrush>
#include <QEvent>
#include <QMouseEvent>

namespace OstraGUIToolkit {

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
    , m_bLocked(true)
    , m_cursor()
{
    setBackgroundBrush(QBrush(m_pmBackground));
    setAttribute(Qt::WA_MouseTracking);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QPixmap CGraphicsView::GetBackgroundPixmap() const
{
    return m_pmBackground;
}

void CGraphicsView::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    setBackgroundBrush(QBrush(m_pmBackground));
}

bool CGraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_bLocked) {
        if (type == QEvent::Enter || type == QEvent::Leave) {
            // Takes back a cursor that was set before the view was locked.
            if (testAttribute(Qt::WA_UnderMouse))
                unsetCursor();
            return true;
        }
        return QGraphicsView::event(event);
    }
    if (type == QEvent::Enter) {
        // itemAt() expects viewport coordinates, hence the mapping from the global position.
        if (!itemAt(viewport()->mapFromGlobal(QCursor::pos())))
            setCursor(m_cursor);
    } else if (type == QEvent::Leave) {
        unsetCursor();
    }
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // Returning before the base class keeps the move from the scene, which then neither draws nor
    // drags.
    if (m_bLocked)
        return;
    if (!itemAt(event->pos()))
        setCursor(m_cursor);
    QGraphicsView::mouseMoveEvent(event);
}

} // namespace OstraGUIToolkit
