/*
 * Shows and edits a single day line. Nearly all work is passed to the shared helpers in
 * ScheduleRows, which receive this frame, or its rows, and act on them. The slots that depend on
 * which object called them hand sender() on to the helper. What the frame decides for itself is
 * its one row, the pop-up's offset and when the pop-up is hidden.
 */
#include "Schedule/ScheduleDayPlanFrame.h"

#include "Schedule/ScheduleFrameRows_p.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace OstraGUIToolkit {

namespace {

using Ops = ScheduleRows::FrameOps<ScheduleDayPlanFrame>;

// The pop-up's offset below the top of the row's container.
const int kPopupOffsetY = 42;

} // namespace

// The maximum of 8 is also the largest value that ScheduleDayScene::SetMaxItemNum accepts.
ScheduleDayPlanFrame::ScheduleDayPlanFrame(QWidget* parent)
    : QFrame(parent)
    , m_pScheduleTimeFrame(nullptr)
    , m_iSelectedDay(-1)
    , m_nMaxItemNum(8)
    , m_bEditEnabled(false)
    , m_pFormLayout(nullptr)
{
    setAttribute(Qt::WA_MouseTracking);
    m_pFormLayout = ScheduleRows::CreateFormLayout(this);
    InitScheduleWeek();

    // The order matters: the pop-up pointer is null until CreatePopup has run, and the next two
    // steps need the pop-up. Later code uses the pointer without a check, so it has to stay set.
    Ops::CreatePopup(this);
    m_pScheduleTimeFrame->hide();
    Ops::ConnectPopup(this);
}

void ScheduleDayPlanFrame::InitScheduleWeek()
{
    ScheduleRows::BuildRow(this, m_pFormLayout, 0, QCoreApplication::translate("ScheduleDayPlanFrame", "DayPlan"),
                           ScheduleRows::RowsOf(this));
}

void ScheduleDayPlanFrame::LoadHoliday()
{
    // A second row would land in the occupied form row 0.
    qWarning("ScheduleDayPlanFrame::LoadHoliday: a day plan has no holiday row");
}

// The map comes by value, so whatever the helper does to it leaves the caller's map alone.
void ScheduleDayPlanFrame::LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> scheduleTemplate)
{
    Ops::Load(this, scheduleTemplate);
}

QMap<int, std::vector<ScheduleData>> ScheduleDayPlanFrame::GetCurTemplateData() const
{
    // The source is the rows, not m_template.
    return ScheduleRows::Read(ScheduleRows::RowsOf(this));
}

void ScheduleDayPlanFrame::Clear()
{
    Ops::Clear(this);
}

bool ScheduleDayPlanFrame::CheckForSave()
{
    return ScheduleRows::HasModify(ScheduleRows::RowsOf(this));
}

void ScheduleDayPlanFrame::SetMaxItemNum(int iMax)
{
    Ops::SetMaxItemNum(this, iMax);
}

void ScheduleDayPlanFrame::SetEnableEdit(bool bEnabled)
{
    Ops::SetEnableEdit(this, bEnabled);
}

// Concerns the volume on the day line; SetVolumeVisible does the same for the pop-up.
void ScheduleDayPlanFrame::SetScheduleDaySceneVolumeVisible(bool bVisible)
{
    Ops::SetVolumeShown(this, bVisible);
}

void ScheduleDayPlanFrame::SetVolumeVisible(bool bVisible)
{
    m_pScheduleTimeFrame->SetVolumeVisible(bVisible);
}

void ScheduleDayPlanFrame::SetInternalTimeEnable(bool bEnabled, int iSeconds)
{
    Ops::SetInternalTime(this, bEnabled, iSeconds);
}

void ScheduleDayPlanFrame::SetCursor(const QCursor& cursor)
{
    Ops::SetCursor(this, cursor);
}

void ScheduleDayPlanFrame::SetSelectScene(ScheduleDayScene* scene)
{
    Ops::SetSelectScene(this, scene);
}

void ScheduleDayPlanFrame::SetNoSelected()
{
    SetSelectScene(nullptr);
    m_pScheduleTimeFrame->hide();
}

// The selected day is the source and iDay the target. Before any selection the source passed on is
// -1.
void ScheduleDayPlanFrame::OnCheckdDay(int iDay)
{
    OnCopy(m_iSelectedDay, iDay);
}

// ScheduleDayScene emits its delete signal after the bars are gone, so only the pop-up is left to
// deal with.
void ScheduleDayPlanFrame::OnTimeItemDeleteSelect()
{
    m_pScheduleTimeFrame->hide();
}

void ScheduleDayPlanFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse, int iVolume)
{
    // sender() must be read here, inside the slot, because it tells the helper which object
    // reported the change.
    Ops::TimeItemChange(this, sender(), timeStart, timeStop, ptMouse, iVolume, kPopupOffsetY);
}

void ScheduleDayPlanFrame::OnCopy(int iForm, int iTo)
{
    ScheduleRows::Copy(ScheduleRows::RowsOf(this), iForm, iTo);
}

void ScheduleDayPlanFrame::OnBtnClickedDay()
{
    Ops::ClickedDay(this, sender());
}

void ScheduleDayPlanFrame::OnSceneSelectChaned(bool bSel)
{
    Ops::SceneSelectChanged(this, bSel);
}

void ScheduleDayPlanFrame::OnScheduleTimeEditFinished(QTime tmStartTime, QTime tmStopTime, int iVolume)
{
    Ops::EditingFinished(this, tmStartTime, tmStopTime, iVolume);
}

void ScheduleDayPlanFrame::OnVolumeChanged(int iVolume)
{
    Ops::VolumeChanged(this, iVolume);
}

void ScheduleDayPlanFrame::mousePressEvent(QMouseEvent* event)
{
    // Not passed on.
    Ops::MousePress(this, event->localPos().toPoint());
}

bool ScheduleDayPlanFrame::event(QEvent* event)
{
    // Every leave, wherever the cursor is.
    if (event->type() == QEvent::Leave)
        m_pScheduleTimeFrame->hide();
    // The base class gets each event, leaves included; without this call mousePressEvent and the
    // other handlers would not be reached.
    return QFrame::event(event);
}

} // namespace OstraGUIToolkit
