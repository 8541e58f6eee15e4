/*
 * Holds the bars of one schedule line and lets the user draw, change and delete them. A press on
 * empty space only arms drawing; the first move creates the bar, further moves stretch it between
 * its neighbours, and the release ends the drag. Bars are positioned through PlaceTimeItem, which
 * adds the scene's display settings. A bar that reports a change becomes m_pLastItem, the target
 * of the two "LastSelect" methods, which do nothing while it is null. Changes raise a modified
 * flag that drives the save button.
 */
#include "Schedule/ScheduleDayScene.h"

#include "Dialog/InformationDlg.h"
#include "Schedule/ScheduleNeighbours_p.h"

#include <QGraphicsSceneMouseEvent>
#include <QtDebug>

#include <cmath>
#include <cstdlib>

namespace OstraGUIToolkit {

namespace {

// The frames and the template dialog connect by string with this spelling,
// and they may do so before the first scene is built.
void RegisterScheduleMetaTypes()
{
    qRegisterMetaType<ScheduleData::ScheduleItemType>("ScheduleData::ScheduleItemType");
}

Q_CONSTRUCTOR_FUNCTION(RegisterScheduleMetaTypes)

} // namespace

ScheduleDayScene::ScheduleDayScene(double x, double y, double width, double height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent)
    , m_rectScene(x, y, width, height)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The base destructor deletes the bars and so changes the selection,
    // when this part of the object is gone.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

void ScheduleDayScene::AddTimeItem(QTime start, QTime stop, ScheduleData::ScheduleItemType type, int iVolume)
{
    const int x = TimeToPos(start);
    const int width = TimeToPos(stop) - x;
    if (width <= 0)
        return;
    auto* pItem = new ScheduleTimeItem(this);
    pItem->SetEnableEdit(m_bEditEnabled);
    pItem->SetItemType(type);
    addItem(pItem);
    PlaceTimeItem(pItem, x, width, start, stop, false, iVolume);
    // Connected last, so that nothing emitted while the bar is being set up is taken for a change
    // by the user.
    ConnectTimeItem(pItem);
}

int ScheduleDayScene::TimeToPos(QTime time) const
{
    return qRound((time.hour() * 60 + time.minute()) * m_rectScene.width() / 1440.0);
}

// Checks the order of the times, then the width in pixels, then overlap with the other bars. The
// first check that fails shows a message and leaves the bar as it was.
void ScheduleDayScene::ModifyTimeItemLastSelect(QTime start, QTime stop, QWidget* parent, int iVolume)
{
    ScheduleTimeItem* pItem = m_pLastItem;
    if (!pItem)
        return;
    if (start >= stop) {
        CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("the start time should be earlier than the end time."), parent, false, false, false);
        return;
    }
    const int x = TimeToPos(start);
    const int width = TimeToPos(stop) - x;
    // This can fail although start is before stop: 10:01:10 to 10:01:50 falls within one minute,
    // so both ends get the same position.
    if (width <= 0) {
        CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("The time interval is too short, please enlarge the time interval."), parent, false, false,
            false);
        return;
    }
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* pOther : all) {
        // Without this the bar would collide with its own old period.
        if (pOther == pItem)
            continue;
        // Items that are not bars give null here and are passed over.
        auto* pBar = qobject_cast<ScheduleTimeItem*>(pOther->toGraphicsObject());
        if (!pBar)
            continue;
        QTime otherStart;
        QTime otherStop;
        pBar->GetGeometry(otherStart, otherStop);
        if (IsOverlap(start, stop, otherStart, otherStop)) {
            CInformationDlg::ShowInformationAtScreenRightBottom(
                tr("There is overlap with the other period of time in the same day."), parent, false, false,
                false);
            return;
        }
    }
    // Unlike loading and drawing, this placement asks the bar to emit its signal.
    PlaceTimeItem(pItem, x, width, start, stop, true, iVolume);
}

// Periods that only touch do not overlap: 08:00-10:00 and 10:00-12:00 give false, while
// 08:00-10:01 and 10:00-12:00 give true. Equal starts count as overlap whatever the stops are.
bool ScheduleDayScene::IsOverlap(const QTime& start1, const QTime& stop1, const QTime& start2,
                                 const QTime& stop2) const
{
    if (start1 < start2)
        return stop1 > start2;
    if (start1 == start2)
        return true;
    return stop2 > start1;
}

// Emits only when the flag really changes, in either direction.
void ScheduleDayScene::SetModify(bool bModify)
{
    if (bModify == m_bModified)
        return;
    m_bModified = bModify;
    emit SetSaveBtnEnable(bModify);
}

bool ScheduleDayScene::HasModify() const
{
    return m_bModified;
}

void ScheduleDayScene::SetEnableEdit(bool bEnabled)
{
    // Kept for bars created later; the loop below reaches those already on the line.
    m_bEditEnabled = bEnabled;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* pItem : all) {
        if (auto* pBar = qobject_cast<ScheduleTimeItem*>(pItem->toGraphicsObject()))
            pBar->SetEnableEdit(bEnabled);
    }
}

void ScheduleDayScene::SetSelectTimeItemType(ScheduleData::ScheduleItemType type)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // With several bars selected, only the first in the list changes its type.
    if (auto* pBar = qobject_cast<ScheduleTimeItem*>(selected.first()->toGraphicsObject()))
        pBar->SetItemType(type);
}

void ScheduleDayScene::SetSelected(bool bSelected)
{
    if (bSelected == m_bSelected)
        return;
    m_bSelected = bSelected;
    // Selected bars show or drop their outline.
    update();
}

bool ScheduleDayScene::IsSelected() const
{
    return m_bSelected;
}

void ScheduleDayScene::SetMaxItemNum(int iMax)
{
    // The cast turns a negative value into a huge one, so a single comparison admits 0 to 8 and
    // ignores the rest. With 0 nothing can be drawn.
    if (static_cast<unsigned>(iMax) <= 8u)
        m_nMaxItemNum = iMax;
}

void ScheduleDayScene::SetVolumnEnabled(bool bEnabled)
{
    // Only stored: a bar gets the setting when it is next placed or its volume is next changed
    // through the scene.
    m_bVolumeShown = bEnabled;
}

void ScheduleDayScene::SetInternalTimeEnable(bool bEnabled, int iSeconds)
{
    m_bInternalEnabled = bEnabled;
    m_nInternalSeconds = iSeconds;
}

void ScheduleDayScene::ModifyVolumnItemLastSelect(int iVolume)
{
    if (m_pLastItem)
        m_pLastItem->SetGeometryVolumn(iVolume, m_bVolumeShown);
}

void ScheduleDayScene::SetTimeAccuracy(bool bAccurate)
{
    m_bTimeAccuracy = bAccurate;
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::OnTypeChange(ScheduleData::ScheduleItemType type)
{
    // Applies to bars drawn from now on; existing ones keep their type.
    m_currentType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    MarkModified();
}

void ScheduleDayScene::DeleteSelectItem()
{
    // The frames send the command to every line.
    if (!m_bSelected)
        return;
    // The list is a copy, so deleting bars does not disturb the loop.
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* pItem : selected) {
        if (pItem->toGraphicsObject() == m_pLastItem.data())
            m_pLastItem = nullptr;
        delete pItem;
    }
    MarkModified();
    emit SignalTimeItemDeleteSelect();
}

void ScheduleDayScene::OnTimeItemChangeInScene(QTime timeStart, QTime timeStop, QPoint ptMouse, int iVolume)
{
    // Remembered before the signals go out, so that a receiver that calls a "LastSelect" method at
    // once reaches the right bar.
    if (auto* pItem = qobject_cast<ScheduleTimeItem*>(sender()))
        m_pLastItem = pItem;
    emit SignalTimeItemChange(timeStart, timeStop, ptMouse);
    emit SignalTimeItemChange(timeStart, timeStop, ptMouse, iVolume);
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qDebug("ScheduleDayScene::mousePressEvent");
    // The base class goes first because it settles the mouse grabber and the selection, which the
    // next test reads.
    QGraphicsScene::mousePressEvent(event);
    // A press that reached a bar never draws, whatever it selected: a
    // right-button press leaves the bar unselected.
    if (mouseGrabberItem() || !selectedItems().isEmpty() || m_bDrawing)
        return;
    // The line may hold more bars than its maximum after a load or a lowered
    // maximum.
    if (items().count() >= m_nMaxItemNum)
        return;
    // Only the starting point is noted here, so a click without a move leaves no bar behind.
    m_bDrawing = true;
    m_bDrawingItemCreated = false;
    m_pDrawingItem = nullptr;
    m_ptPress = event->scenePos();
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_bDrawing)
        return;
    if (m_bDrawingItemCreated && !m_pDrawingItem) {
        // The bar went with a clear() during the drag.
        m_bDrawing = false;
        m_bDrawingItemCreated = false;
        return;
    }

    const int pressX = static_cast<int>(m_ptPress.x());
    // The bar has to exist before GetRealMoveSize below, which looks for the neighbours of the bar
    // being drawn.
    if (!m_bDrawingItemCreated) {
        auto* pItem = new ScheduleTimeItem(this);
        pItem->SetEnableEdit(m_bEditEnabled);
        pItem->SetItemType(m_currentType);
        addItem(pItem);
        PlaceTimeItem(pItem, pressX, 1, QTime(), QTime(), false, 0);
        ConnectTimeItem(pItem);
        m_pDrawingItem = pItem;
        m_bDrawingItemCreated = true;
    }

    const double x = GetRealMoveSize(event->scenePos()).x();
    // The bar may grow either way from the press. Pressed at 100, a move to 160 gives x 100 and
    // width 60; a move to 70 gives d = -30, so x 70 and width 30. Back at 100 the width stays at
    // 1.
    const int d = static_cast<int>(x - m_ptPress.x());
    int iVolume = 0;
    // Read back and passed in again, so that stretching the bar keeps its volume.
    m_pDrawingItem->GetGeometryVolumn(iVolume);
    PlaceTimeItem(m_pDrawingItem, pressX + qMin(d, 0), qMax(std::abs(d), 1), QTime(), QTime(), false, iVolume);
    MarkModified();
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Clearing the pointer only ends the drag; the finished bar stays in the scene.
    m_bDrawing = false;
    m_bDrawingItemCreated = false;
    m_pDrawingItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

// Limits the pointer to the gap in which the bar is drawn. If the left neighbour ends at 200 and
// the right one starts at 500, then 150 becomes 200, 650 becomes 500 and 300 stays. The scene's
// edges are applied last and are the only limits where there is no neighbour. The y value passes
// through unchanged.
QPointF ScheduleDayScene::GetRealMoveSize(QPointF point) const
{
    double x = point.x();
    const ScheduleNeighbours neighbours = FindScheduleNeighbours(this, m_pDrawingItem.data());
    if (neighbours.prev)
        x = qMax(SceneBorderRect(neighbours.prev).right(), point.x());
    if (neighbours.next) {
        const double nextLeft = SceneBorderRect(neighbours.next).left();
        if (nextLeft < point.x())
            x = nextLeft;
    }
    const QRectF rect = sceneRect();
    if (x > rect.right())
        x = rect.right();
    else if (x < rect.left())
        x = rect.left();
    return QPointF(x, point.y());
}

void ScheduleDayScene::ConnectTimeItem(ScheduleTimeItem* pItem)
{
    connect(pItem, QOverload<QTime, QTime, QPoint, int>::of(&ScheduleTimeItem::SignalTimeItemChange), this,
            &ScheduleDayScene::OnTimeItemChangeInScene);
    connect(pItem, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
}

void ScheduleDayScene::PlaceTimeItem(ScheduleTimeItem* pItem, int x, int width, QTime start, QTime stop,
                                     bool bEmitSignal, int iVolume)
{
    pItem->SetGeometry(x, width, start, stop, bEmitSignal, iVolume, m_bVolumeShown, m_bInternalEnabled,
                       m_nInternalSeconds, m_bTimeAccuracy);
}

// Called for every move of a drag, but the signal goes out only on the first change after the flag
// was cleared.
void ScheduleDayScene::MarkModified()
{
    if (m_bModified)
        return;
    m_bModified = true;
    emit SetSaveBtnEnable(true);
}

} // namespace OstraGUIToolkit
