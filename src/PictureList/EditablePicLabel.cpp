/*
 * Lets the user draw freehand lines over a picture. A left press starts a line, each move while
 * drawing adds a point and asks for a repaint, and the release moves the line into the list of
 * kept ones. Painting stretches the picture over the widget and puts the lines on top.
 */
#include "PictureList/EditablePicLabel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace OstraGUIToolkit {

CEditablePicLabel::CEditablePicLabel(QWidget* parent)
    : CPicLabel(parent)
{
}

QPoint CEditablePicLabel::StrokePoint(QMouseEvent* event) const
{
    QPoint point = event->localPos().toPoint();
    // A pen-shaped cursor image draws from its tip, not its hot spot.
    const QPixmap pixmapCursor = cursor().pixmap();
    // With a cursor image of 32 by 32 pixels the point moves 8 to the left and 12 down; without an
    // image the event position is used as it is.
    if (!pixmapCursor.isNull()) {
        point.rx() -= pixmapCursor.width() / 4;
        point.ry() += pixmapCursor.height() * 3 / 8;
    }
    return point;
}

void CEditablePicLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint point = StrokePoint(event);
        m_ptLast = point;
        m_ptCurrent = point;
        m_bDrawing = true;
        m_polygonCurrent.append(point);
    }
    // Sent for a press of any button, not only the left one that draws.
    emit SignalPicLabelClicked();
    QWidget::mousePressEvent(event);
}

void CEditablePicLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDrawing) {
        m_ptLast = m_ptCurrent;
        m_ptCurrent = StrokePoint(event);
        m_polygonCurrent.append(m_ptCurrent);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CEditablePicLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDrawing = false;
    m_listPolygons.append(m_polygonCurrent);
    m_polygonCurrent.clear();
    QWidget::mouseReleaseEvent(event);
}

void CEditablePicLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    if (!m_pixmapPicture.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), m_pixmapPicture);
    painter.setPen(QPen(QColor(255, 0, 0, 255), 1, Qt::SolidLine));
    for (const QPolygon& polygon : qAsConst(m_listPolygons))
        painter.drawPolyline(polygon);
    // The line in progress is not in the list yet; without this call it would appear only after
    // the release.
    painter.drawPolyline(m_polygonCurrent);
}

} // namespace OstraGUIToolkit
