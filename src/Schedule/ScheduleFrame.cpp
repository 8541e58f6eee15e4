/*
 * Builds the rows of the week grid and one time pop-up shared by them, then hands nearly all work
 * to the templates and functions in ScheduleRows. Bars live in the day scenes: loading fills them,
 * reading collects them, and the pop-up's edits go back to the selected scene. Rows have to exist
 * before a setter is called, since setters loop over the row vectors.
 */
#include "Schedule/ScheduleFrame.h"

#include "Core/InitGuiModule.h"
#include "Schedule/ScheduleFrameRows_p.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>

namespace OstraGUIToolkit {

namespace {

using Ops = ScheduleRows::FrameOps<ScheduleFrame>;

const int kHolidayIndex = 7;
// The pop-up's offset below the top of the row's container.
const int kPopupOffsetY = 38;

} // namespace

ScheduleFrame::ScheduleFrame(QWidget* parent)
    : QFrame(parent)
    , m_pScheduleTimeFrame(nullptr)
    , m_iSelectedDay(-1)
    , m_nMaxItemNum(8)
    , m_bEditEnabled(false)
    , m_pFormLayout(nullptr)
{
    setAttribute(Qt::WA_MouseTracking);
    m_pFormLayout = ScheduleRows::CreateFormLayout(this);
    for (int iDay = 0; iDay < kHolidayIndex; ++iDay)
        InitScheduleWeek(iDay);

    // Created disabled, in line with m_bEditEnabled starting false; SetEnableEdit skips an
    // unchanged value, so the pop-up must start in that state.
    Ops::CreatePopup(this);
    m_pScheduleTimeFrame->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pScheduleTimeFrame->hide();
    Ops::ConnectPopup(this);
}

// Rows are appended, while iDay only picks the form row and the label, so days must be added in
// the order 0 to 7 for vector index and day to agree. Qt counts weekdays from 1: iDay 0 asks for
// dayName(1), Monday.
void ScheduleFrame::InitScheduleWeek(int iDay)
{
    const QString text = iDay == kHolidayIndex ? QCoreApplication::translate("ScheduleFrame", "Holiday")
                                               : GetGuiLocale().dayName(iDay + 1, QLocale::ShortFormat);
    ScheduleRows::BuildRow(this, m_pFormLayout, iDay, text, ScheduleRows::RowsOf(this));
    m_vecDayBtns.last()->raise();
}

void ScheduleFrame::LoadHoliday()
{
    // Limits set earlier miss this row: after SetMaxItemNum(4) its line would still have the
    // default 8, and repeating the 4 returns early.
    InitScheduleWeek(kHolidayIndex);
}

void ScheduleFrame::LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> scheduleTemplate)
{
    Ops::Load(this, scheduleTemplate);
}

QMap<int, std::vector<ScheduleData>> ScheduleFrame::GetCurTemplateData() const
{
    // Built from the bars on the lines, not from m_template, so user edits are included.
    return ScheduleRows::Read(ScheduleRows::RowsOf(this));
}

void ScheduleFrame::Clear()
{
    Ops::Clear(this);
}

bool ScheduleFrame::CheckForSave()
{
    return ScheduleRows::HasModify(ScheduleRows::RowsOf(this));
}

void ScheduleFrame::SetMaxItemNum(int iMax)
{
    Ops::SetMaxItemNum(this, iMax);
}

void ScheduleFrame::SetEnableEdit(bool bEnabled)
{
    Ops::SetEnableEdit(this, bEnabled);
}

void ScheduleFrame::SetScheduleDaySceneVolumeVisible(bool bVisible)
{
    Ops::SetVolumeShown(this, bVisible);
}

void ScheduleFrame::SetVolumeVisible(bool bVisible)
{
    m_pScheduleTimeFrame->SetVolumeVisible(bVisible);
}

void ScheduleFrame::SetScheduleTimeAccuracy(bool bAccurate)
{
    for (ScheduleDayScene* pScene : qAsConst(m_vecDayScenes))
        pScene->SetTimeAccuracy(bAccurate);
}

void ScheduleFrame::SetInternalTimeEnable(bool bEnabled, int iSeconds)
{
    Ops::SetInternalTime(this, bEnabled, iSeconds);
}

void ScheduleFrame::SetCursor(const QCursor& cursor)
{
    Ops::SetCursor(this, cursor);
}

void ScheduleFrame::SetTimeEditOkBtnShown(bool bShown)
{
    m_pScheduleTimeFrame->SetOkBtnShow(bShown);
}

void ScheduleFrame::SetSelectScene(ScheduleDayScene* scene)
{
    Ops::SetSelectScene(this, scene);
}

void ScheduleFrame::SetNoSelected()
{
    SetSelectScene(nullptr);
    m_pScheduleTimeFrame->hide();
}

void ScheduleFrame::OnCheckdDay(int iDay)
{
    // The first argument is a row index, the second an id from 1: index 0 with id 3 copies Monday
    // onto Wednesday. An index of -1 copies nothing.
    OnCopy(m_iSelectedDay, iDay);
}

void ScheduleFrame::OnTimeItemDeleteSelect()
{
    m_pScheduleTimeFrame->hide();
}

void ScheduleFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse, int iVolume)
{
    // sender() is valid only inside a slot run by a signal, so it is read here and passed on.
    Ops::TimeItemChange(this, sender(), timeStart, timeStop, ptMouse, iVolume, kPopupOffsetY);
}

void ScheduleFrame::OnCopy(int iForm, int iTo)
{
    ScheduleRows::Copy(ScheduleRows::RowsOf(this), iForm, iTo);
}

void ScheduleFrame::OnBtnClickedDay()
{
    Ops::ClickedDay(this, sender());
}

void ScheduleFrame::OnSceneSelectChaned(bool bSel)
{
    Ops::SceneSelectChanged(this, bSel);
}

void ScheduleFrame::OnScheduleTimeEditFinished(QTime tmStartTime, QTime tmStopTime, int iVolume)
{
    // Goes to the line selected at this moment, not to m_iSelectedDay; with no line selected the
    // times are dropped.
    Ops::EditingFinished(this, tmStartTime, tmStopTime, iVolume);
}

void ScheduleFrame::OnVolumeChanged(int iVolume)
{
    Ops::VolumeChanged(this, iVolume);
}

void ScheduleFrame::mousePressEvent(QMouseEvent* event)
{
    // Not passed on.
    Ops::MousePress(this, event->localPos().toPoint());
}

void ScheduleFrame::leaveEvent(QEvent* event)
{
    // A leave into a child, the pop-up included, keeps it open.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        m_pScheduleTimeFrame->hide();
    QWidget::leaveEvent(event);
}

} // namespace OstraGUIToolkit
