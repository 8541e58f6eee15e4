#ifndef OSTRAGUITOOLKIT_SCHEDULETIMEITEM_H
#define OSTRAGUITOOLKIT_SCHEDULETIMEITEM_H

#include "Core/GUIToolkitGlobal.h"
#include "Schedule/ScheduleData.h"

#include <QGraphicsObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QTime>

class QGraphicsScene;

namespace OstraGUIToolkit {

// One period bar on a schedule day line. The bar turns its pixels into
// whole-minute times (the full line is 24 hours, its right end 23:59:59),
// moves by its body and resizes by either edge while staying inside the line
// and off its neighbours, and reports every press and change. Its scene
// creates, places and deletes it.
class OSTRAGUITOOLKIT_EXPORT ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    // The caller adds the bar to the scene.
    explicit ScheduleTimeItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Null start and stop take the times from the pixels. With bEmitSignal
    // the change is reported as if made by the mouse, at the bar's top centre.
    void SetGeometry(int x, int width, QTime start, QTime stop, bool bEmitSignal, int iVolume,
                     bool bVolumeShown, bool bInternalEnabled, int iInternalSeconds, bool bTimeAccuracy);
    void SetGeometryVolumn(int iVolume, bool bShown);
    void GetGeometry(QTime& start, QTime& stop) const;
    void GetGeometryVolumn(int& iVolume) const;
    void SetEnableEdit(bool bEnabled);
    void SetItemType(ScheduleData::ScheduleItemType type);
    // The frames read the type back into their records.
    ScheduleData::ScheduleItemType GetItemType() const;
    QRectF GetBorderRect() const;
    QTime PosToTime(int x) const;
    // A Qt::CursorShape for a point in item coordinates; over an edge it
    // also decides which edge a resize moves.
    int GetMouseType(QPointF point);
    QPointF GetEnableMove(QPointF offset);
    QPointF GetEnableSize(QPointF offset);
    // Pulls start and stop off the neighbours' times, keeping the gap when
    // it is on.
    void TimeCorrection(bool bAfterMove);

signals:
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse, int iVolume);
    void SignalTimeItemModify();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    int GapPixels() const;
    void SetViewsCursor(Qt::CursorShape shape) const;
    void UnsetViewsCursor() const;
    void EmitChange(const QPoint& ptMouse);

    QRectF m_rectScene;
    int m_nWidth = 0;
    bool m_bInternalEnabled = false;
    int m_nInternalSeconds = 0;
    bool m_bMoving = false;
    QPointF m_ptMovePress;
    QPointF m_ptMoved;
    bool m_bResizing = false;
    QPointF m_ptResizePress;
    QPointF m_ptResized;
    int m_nResizeSide = 0; // -1 left edge, 1 right edge, 0 not decided
    int m_nVolume = 0;
    bool m_bVolumeShown = false;
    QPointer<QGraphicsScene> m_pScene;
    bool m_bEditEnabled = true;
    ScheduleData::ScheduleItemType m_type = ScheduleData::Continuous;
    QTime m_timeStart;
    QTime m_timeStop;
};

} // namespace OstraGUIToolkit

// Orders bars by the x of their positions.
OSTRAGUITOOLKIT_EXPORT bool SortTimeItemByX(const QGraphicsItem* a, const QGraphicsItem* b);

#endif // OSTRAGUITOOLKIT_SCHEDULETIMEITEM_H
