/*
 * Places, draws and drags a period bar on a day line, keeping a pixel rectangle and a pair of
 * times in step. A press picks moving or resizing, each mouse move asks GetEnableMove or
 * GetEnableSize how far the bar may go, and the release clears the drag state. Position and width
 * are settled before TimeCorrection pulls the times off the neighbours, because neighbours are
 * looked up in the scene by x. Changes then go out through EmitChange, whose receivers may delete
 * the bar.
 */
#include "Schedule/ScheduleTimeItem.h"

#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleNeighbours_p.h"

#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <cstdlib>

bool SortTimeItemByX(const QGraphicsItem* a, const QGraphicsItem* b)
{
    return a->pos().x() < b->pos().x();
}

namespace OstraGUIToolkit {

namespace {

// The right end of a 576-pixel line: a 1-pixel bar there only widens to the left.
const double kLastPixel = 575.0;
const int kSecondsPerDay = 86400;

QColor ColorOfType(ScheduleData::ScheduleItemType type)
{
    switch (type) {
    case ScheduleData::Continuous:
        return QColor(93, 128, 248);
    case ScheduleData::Command:
        return QColor(142, 212, 99);
    case ScheduleData::IntellRecord:
        return QColor(QStringLiteral("#a0aade"));
    case ScheduleData::Event:
    default:
        return QColor(197, 113, 45);
    }
}

bool SameHour(const QTime& a, const QTime& b)
{
    return a.hour() == b.hour();
}

} // namespace

ScheduleNeighbours FindScheduleNeighbours(const QGraphicsScene* scene, const ScheduleTimeItem* item)
{
    ScheduleNeighbours result;
    if (!scene || !item)
        return result;
    QVector<ScheduleTimeItem*> bars;
    const QList<QGraphicsItem*> items = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem* candidate : items) {
        // toGraphicsObject gives null for plain items and the cast gives null for other objects,
        // so just the bars remain.
        if (auto* bar = qobject_cast<ScheduleTimeItem*>(candidate->toGraphicsObject()))
            bars.append(bar);
    }
    std::stable_sort(bars.begin(), bars.end(), SortTimeItemByX);
    const int index = bars.indexOf(const_cast<ScheduleTimeItem*>(item));
    // A bar that is not yet in the scene ends here: found stays false and both neighbours stay
    // null.
    if (index < 0)
        return result;
    result.found = true;
    if (index > 0)
        result.prev = bars.at(index - 1);
    if (index + 1 < bars.size())
        result.next = bars.at(index + 1);
    return result;
}

QRectF SceneBorderRect(const ScheduleTimeItem* item)
{
    return item->mapRectToScene(item->GetBorderRect());
}

// The scene rectangle is copied here, so a later change of the scene's size does not reach the
// bar's limits or its time scale. A null scene leaves an empty rectangle, for which PosToTime
// gives midnight.
ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene)
    : QGraphicsObject(nullptr)
    , m_rectScene(scene ? scene->sceneRect() : QRectF())
    , m_pScene(scene)
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
             | QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QRectF ScheduleTimeItem::boundingRect() const
{
    // One pixel wider than GetBorderRect. It follows m_nWidth, so prepareGeometryChange has to run
    // before the width changes, or the scene's index goes stale.
    return QRectF(0, 0, m_nWidth + 1, m_rectScene.height());
}

QRectF ScheduleTimeItem::GetBorderRect() const
{
    return QRectF(0, 0, m_nWidth, m_rectScene.height());
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget);
    QRectF rect(0, 0, m_nWidth, m_rectScene.height());
    const QBrush brush(ColorOfType(m_type), Qt::SolidPattern);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRect(rect);

    auto* pDayScene = qobject_cast<ScheduleDayScene*>(m_pScene.data());
    if (pDayScene && pDayScene->IsSelected() && (option->state & QStyle::State_Selected)) {
        // Pulled in by a pixel so that the dashed line stays inside the bar: a 40-pixel bar gets
        // its right line at 39.
        rect.adjust(0, 0, -1, -1);
        painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }

    if (m_bVolumeShown) {
        painter->setPen(QPen(Qt::black, 2, Qt::SolidLine));
        painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(m_nVolume));
    }
}

void ScheduleTimeItem::SetGeometry(int x, int width, QTime start, QTime stop, bool bEmitSignal, int iVolume,
                                   bool bVolumeShown, bool bInternalEnabled, int iInternalSeconds,
                                   bool bTimeAccuracy)
{
    // The pixels decide only when both times are null; with one valid time, both are taken as
    // given.
    if (start.isNull() && stop.isNull()) {
        m_timeStart = PosToTime(x);
        m_timeStop = PosToTime(x + width);
    } else {
        m_timeStart = start;
        m_timeStop = stop;
        // A stop of 23:59 becomes 23:59:59, the same value PosToTime gives for the right end of
        // the line.
        if (bTimeAccuracy && stop.hour() == 23 && stop.minute() == 59)
            m_timeStop = QTime(23, 59, 59);
    }

    prepareGeometryChange();
    m_nWidth = width;
    // Through x - 1, so that a geometry change is announced even at an
    // unchanged x.
    setPos(x - 1, m_rectScene.y());
    setPos(x, m_rectScene.y());

    m_bInternalEnabled = bInternalEnabled;
    m_nInternalSeconds = iInternalSeconds;
    // Runs after setPos and after the gap members are set, since it finds the neighbours by x and
    // reads the gap.
    TimeCorrection(false);

    m_nVolume = iVolume;
    m_bVolumeShown = bVolumeShown;
    update();

    if (!bEmitSignal || !qobject_cast<ScheduleDayScene*>(m_pScene.data()))
        return;
    // The change is reported in global coordinates through the first view; without a view it is
    // the rounded scene point.
    const QPointF topCentre = mapToScene(QPointF(m_nWidth * 0.5, 0));
    QPoint ptMouse = topCentre.toPoint();
    const QList<QGraphicsView*> views = m_pScene->views();
    if (!views.isEmpty()) {
        QGraphicsView* pView = views.first();
        ptMouse = pView->viewport()->mapToGlobal(pView->mapFromScene(topCentre));
    }
    QPointer<ScheduleTimeItem> self(this);
    EmitChange(ptMouse);
    if (self)
        emit SignalTimeItemModify();
}

void ScheduleTimeItem::SetGeometryVolumn(int iVolume, bool bShown)
{
    m_nVolume = iVolume;
    m_bVolumeShown = bShown;
    update();
}

void ScheduleTimeItem::GetGeometry(QTime& start, QTime& stop) const
{
    start = m_timeStart;
    stop = m_timeStop;
}

void ScheduleTimeItem::GetGeometryVolumn(int& iVolume) const
{
    iVolume = m_nVolume;
}

void ScheduleTimeItem::SetEnableEdit(bool bEnabled)
{
    m_bEditEnabled = bEnabled;
}

void ScheduleTimeItem::SetItemType(ScheduleData::ScheduleItemType type)
{
    m_type = type;
    update();
}

ScheduleData::ScheduleItemType ScheduleTimeItem::GetItemType() const
{
    return m_type;
}

QTime ScheduleTimeItem::PosToTime(int x) const
{
    const qint64 width = static_cast<qint64>(m_rectScene.width());
    // A line narrower than one pixel has no time scale.
    if (width < 1)
        return QTime(0, 0, 0);
    // Pixels scale to seconds and are cut down to whole minutes. On a 576-pixel line a pixel is
    // 150 seconds: x = 1 gives 00:02, x = 288 gives 12:00 and x = 576 gives exactly one day,
    // returned as 23:59:59 because QTime has no 24:00. The 64-bit product keeps a large x from
    // overflowing an int.
    const qint64 seconds = static_cast<qint64>(x) * kSecondsPerDay / width;
    if (seconds == kSecondsPerDay)
        return QTime(23, 59, 59);
    return QTime(0, 0, 0).addSecs(static_cast<int>((seconds / 60) * 60 % kSecondsPerDay));
}

int ScheduleTimeItem::GetMouseType(QPointF point)
{
    if (!m_bEditEnabled)
        return Qt::ArrowCursor;

    // Each edge has a grip of 2 pixels. A 1-pixel bar gets grips of 1, and at either end of the
    // line it loses the grip on the outer side, where it has no room to grow; an empty QRectF
    // contains no point.
    double left = 2;
    double right = 2;
    if (m_nWidth == 1) {
        const double sceneLeft = SceneBorderRect(this).left();
        left = 1;
        right = 1;
        if (sceneLeft == kLastPixel)
            right = 0;
        else if (sceneLeft == 0.0)
            left = 0;
    }
    const double height = m_rectScene.height();
    const bool bInLeft = QRectF(0, 0, left, height).contains(point);
    const bool bInRight = QRectF(m_nWidth - right, 0, right, height).contains(point);
    // On a narrow bar the grips overlap: at a width of 3 they cover 0 to 2 and 1 to 3, so x = 1.5
    // hits both. The side then stays 0 until GetEnableSize sees which way the drag goes.
    if (bInLeft && bInRight) {
        m_nResizeSide = 0;
        return Qt::SizeHorCursor;
    }
    if (bInLeft) {
        m_nResizeSide = -1;
        return Qt::SizeHorCursor;
    }
    if (bInRight) {
        m_nResizeSide = 1;
        return Qt::SizeHorCursor;
    }
    return Qt::OpenHandCursor;
}

int ScheduleTimeItem::GapPixels() const
{
    const qint64 value = static_cast<qint64>(m_rectScene.width()) * m_nInternalSeconds;
    if (value >= kSecondsPerDay || value <= -kSecondsPerDay)
        return static_cast<int>(value / kSecondsPerDay);
    return 1;
}

QPointF ScheduleTimeItem::GetEnableMove(QPointF offset)
{
    const QRectF border = SceneBorderRect(this);
    const double left = border.left();
    const double right = border.right();
    double dx = offset.x();
    if (right + dx > m_rectScene.right())
        dx = m_rectScene.right() - right;
    else if (left + dx < m_rectScene.left())
        dx = m_rectScene.left() - left;
    // The cast drops a fraction of a pixel, but it is not lost: the caller adds up only what was
    // allowed, so the rest comes back in the next offset.
    int d = static_cast<int>(dx);

    const ScheduleNeighbours neighbours = FindScheduleNeighbours(m_pScene, this);
    if (d < 0 && neighbours.prev) {
        const double prevRight = SceneBorderRect(neighbours.prev).right();
        const int gap = m_bInternalEnabled ? GapPixels() : 0;
        // With the bar's left at 100, the previous bar ending at 90 and a gap of 4, a drag of -20
        // would reach 80, short of the limit 94. The step becomes 90 - 100 + 4 = -6 and the bar
        // stops at 94.
        if (left + d < prevRight + gap)
            d = static_cast<int>(prevRight - left + gap);
    } else if (d > 0 && neighbours.next) {
        const double nextLeft = SceneBorderRect(neighbours.next).left();
        const int gap = m_bInternalEnabled ? GapPixels() : 0;
        if (right + d + gap > nextLeft)
            d = static_cast<int>(nextLeft - right - gap);
    }
    return QPointF(d, 0);
}

QPointF ScheduleTimeItem::GetEnableSize(QPointF offset)
{
    const QRectF border = SceneBorderRect(this);
    const double left = border.left();
    const double right = border.right();
    int d = static_cast<int>(offset.x());
    int r = 0;
    if (m_nResizeSide == -1) {
        if (m_rectScene.left() > left + offset.x())
            d = static_cast<int>(m_rectScene.left() - left);
        // At least one pixel of width remains: a 10-pixel bar whose left edge is dragged by 12
        // gets a step of 9. The right edge below mirrors this with a step of -9.
        r = (m_nWidth - d < 2) ? m_nWidth - 1 : d;
    } else if (m_nResizeSide == 1) {
        if (right + offset.x() > m_rectScene.right())
            d = static_cast<int>(m_rectScene.right() - right);
        r = (m_nWidth + d < 2) ? 1 - m_nWidth : d;
    } else {
        // The sign of the first movement picks the edge, with 0 counting as right. The step itself
        // is 0 unless the neighbour check below sets it.
        m_nResizeSide = d >= 0 ? 1 : -1;
        r = 0;
    }

    const ScheduleNeighbours neighbours = FindScheduleNeighbours(m_pScene, this);
    // The edge stops at the neighbour's border. The gap plays no part in this pixel step;
    // TimeCorrection works it into the times.
    if (d < 0 && m_nResizeSide == -1 && neighbours.prev) {
        const double prevRight = SceneBorderRect(neighbours.prev).right();
        if (prevRight > left + d)
            r = static_cast<int>(prevRight - left);
    } else if (d > 0 && m_nResizeSide == 1 && neighbours.next) {
        const double nextLeft = SceneBorderRect(neighbours.next).left();
        if (nextLeft < right + d)
            r = static_cast<int>(nextLeft - right);
    }
    return QPointF(r, 0);
}

void ScheduleTimeItem::TimeCorrection(bool bAfterMove)
{
    const ScheduleNeighbours neighbours = FindScheduleNeighbours(m_pScene, this);
    if (!neighbours.found)
        return;

    // Kept so that both times can go back together. With a 10-minute gap and a previous stop of
    // 10:00, a bar from 10:04 to 10:06 would get a start of 10:10, past its stop, so 10:04 and
    // 10:06 are restored.
    const QTime startBefore = m_timeStart;
    const QTime stopBefore = m_timeStop;
    const int gapMinutes = m_nInternalSeconds / 60;

    if (neighbours.prev) {
        QTime prevStart;
        QTime prevStop;
        neighbours.prev->GetGeometry(prevStart, prevStop);
        if (prevStop > m_timeStart)
            m_timeStart = prevStop;
        if (m_bInternalEnabled) {
            // After a drag, a start one minute beyond the gap snaps onto it, as pixels are coarser
            // than minutes on a narrow line. With a previous stop of 10:00 and a 10-minute gap,
            // 10:11 becomes 10:10; the check below lifts 10:04 to 10:10.
            if (bAfterMove && SameHour(m_timeStart, prevStop)
                && m_timeStart.minute() - prevStop.minute() == gapMinutes + 1)
                m_timeStart = m_timeStart.addSecs(-60);
            // Only within the same hour: a neighbour ending at 10:59 lets a
            // start of 11:00 stand.
            if (SameHour(m_timeStart, prevStop) && m_timeStart.minute() - prevStop.minute() < gapMinutes)
                m_timeStart = prevStop.addSecs(m_nInternalSeconds);
        }
    }

    if (neighbours.next) {
        QTime nextStart;
        QTime nextStop;
        neighbours.next->GetGeometry(nextStart, nextStop);
        if (nextStart < m_timeStop)
            m_timeStop = nextStart;
        if (m_bInternalEnabled) {
            if (bAfterMove && SameHour(m_timeStop, nextStart)
                && nextStart.minute() - m_timeStop.minute() == gapMinutes + 1)
                m_timeStop = m_timeStop.addSecs(60);
            // The mirror of the start: with the next bar at 10:30 and a 10-minute gap, a stop of
            // 10:25 goes back to 10:20.
            if (SameHour(m_timeStop, nextStart) && nextStart.minute() - m_timeStop.minute() < gapMinutes)
                m_timeStop = nextStart.addSecs(-m_nInternalSeconds);
            if (m_timeStart.hour() == 0 && m_timeStart.minute() == 0)
                m_timeStart = m_timeStart.addSecs(m_nInternalSeconds);
        }
    }

    // A short bar pressed against a neighbour can have its start pushed past
    // its stop; such a period would be dropped on the next load.
    if (!(m_timeStart < m_timeStop)) {
        m_timeStart = startBefore;
        m_timeStop = stopBefore;
    }
}

void ScheduleTimeItem::EmitChange(const QPoint& ptMouse)
{
    // A slot may delete this bar during the first emit. The QPointer turns null then, and neither
    // the members nor the second signal may be touched.
    QPointer<ScheduleTimeItem> self(this);
    emit SignalTimeItemChange(m_timeStart, m_timeStop, ptMouse);
    if (self)
        emit SignalTimeItemChange(m_timeStart, m_timeStop, ptMouse, m_nVolume);
}

void ScheduleTimeItem::SetViewsCursor(Qt::CursorShape shape) const
{
    if (!m_pScene)
        return;
    const QList<QGraphicsView*> views = m_pScene->views();
    for (QGraphicsView* pView : views) {
        if (pView->testAttribute(Qt::WA_UnderMouse))
            pView->setCursor(shape);
    }
}

void ScheduleTimeItem::UnsetViewsCursor() const
{
    if (!m_pScene)
        return;
    const QList<QGraphicsView*> views = m_pScene->views();
    for (QGraphicsView* pView : views) {
        if (pView->testAttribute(Qt::WA_UnderMouse))
            pView->unsetCursor();
    }
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qDebug("ScheduleTimeItem::mousePressEvent");
    // With editing off this is the arrow, so no drag starts, but the press is still reported and
    // passed to the base class, which handles selection.
    const int mouseType = GetMouseType(event->pos());
    if (mouseType == Qt::OpenHandCursor) {
        m_bMoving = true;
        SetViewsCursor(Qt::ClosedHandCursor);
        m_ptMovePress = event->scenePos();
        m_ptMoved = QPointF();
    } else if (mouseType == Qt::SizeHorCursor) {
        m_bResizing = true;
        m_ptResizePress = event->scenePos();
        m_ptResized = QPointF();
    }

    QPointer<ScheduleTimeItem> self(this);
    EmitChange(event->screenPos());
    if (self)
        QGraphicsObject::mousePressEvent(event);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The standard handling is never called: it would drag a movable item
    // freely.
    if (!m_bEditEnabled)
        return;

    const int xBefore = static_cast<int>(pos().x());
    const int widthBefore = m_nWidth;
    if (m_bMoving) {
        // The pointer's whole travel less what the bar has already followed. If the pointer went
        // 30 pixels and a neighbour let the bar go only 20, the bar stays put until the pointer is
        // back within 20, so the grip does not drift.
        const QPointF offset = event->scenePos() - m_ptMovePress - m_ptMoved;
        const QPointF allowed = GetEnableMove(offset);
        setPos(pos() + allowed);
        m_ptMoved += allowed;
    } else if (m_bResizing) {
        prepareGeometryChange();
        const QPointF offset = event->scenePos() - m_ptResizePress - m_ptResized;
        const QPointF step = GetEnableSize(offset);
        if (m_nResizeSide == 1) {
            m_nWidth = static_cast<int>(m_nWidth + step.x());
            // A right-edge resize leaves the position as it was; the step out and back announces
            // the geometry change, as in SetGeometry.
            setPos(pos() + QPointF(1, 0));
            setPos(pos() - QPointF(1, 0));
        } else if (m_nResizeSide == -1) {
            // Position and width change by opposite amounts, which holds the right edge still: a
            // step of -6 turns x 100 and width 20 into 94 and 26, both ending at 120.
            setPos(pos() + step);
            m_nWidth = static_cast<int>(m_nWidth - step.x());
        }
        m_ptResized += step;
    }

    const int x = static_cast<int>(pos().x());
    // Without a pixel change the times stay untouched. Otherwise a mere jitter would replace an
    // exact time such as 08:07 with the coarser one of its pixel.
    if (x == xBefore && m_nWidth == widthBefore)
        return;
    m_timeStart = PosToTime(x);
    m_timeStop = PosToTime(static_cast<int>(pos().x() + m_nWidth));
    TimeCorrection(true);

    QPointer<ScheduleTimeItem> self(this);
    EmitChange(event->screenPos());
    if (self)
        emit SignalTimeItemModify();
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving) {
        SetViewsCursor(Qt::OpenHandCursor);
        m_bMoving = false;
        m_ptMovePress = QPointF();
        m_ptMoved = QPointF();
    }
    if (m_bResizing) {
        m_bResizing = false;
        m_ptResizePress = QPointF();
        m_ptResized = QPointF();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewsCursor(static_cast<Qt::CursorShape>(GetMouseType(event->pos())));
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewsCursor(static_cast<Qt::CursorShape>(GetMouseType(event->pos())));
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event);
    UnsetViewsCursor();
}

} // namespace OstraGUIToolkit
