#ifndef OSTRAGUITOOLKIT_SCHEDULEFRAMEROWS_P_H
#define OSTRAGUITOOLKIT_SCHEDULEFRAMEROWS_P_H

// Internal, not installed: what the week frame and the day-plan frame share.

#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleData.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleTimeFrame.h"

#include <QCursor>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVector>

#include <vector>

class QFormLayout;
class QFrame;
class QObject;
class QPushButton;
class QWidget;

namespace OstraGUIToolkit {

class CGraphicsView;
class ScheduleDayScene;

namespace ScheduleRows {

// The parallel row vectors of a frame; entry i of each belongs to row i.
struct Rows
{
    QVector<QPushButton*>& buttons;
    QVector<ScheduleDayScene*>& scenes;
    QVector<QWidget*>& containers;
    QVector<CGraphicsView*>& views;
};

// The rows of a week or day-plan frame. The functions below change the
// vectors only when they build a row.
template <class Frame>
Rows RowsOf(const Frame* frame)
{
    auto* self = const_cast<Frame*>(frame);
    return Rows{self->m_vecDayBtns, self->m_vecDayScenes, self->m_vecRowWidgets, self->m_vecDayViews};
}

// Builds one row in form row formRow and makes its five connections to the
// frame's slots and signals.
void BuildRow(QFrame* frame, QFormLayout* layout, int formRow, const QString& text, const Rows& rows);

// Returns the row index that became selected, or -1 when none did.
int SelectScene(QWidget* frame, const Rows& rows, const ScheduleDayScene* scene);

// A click on a day button. Returns the clicked row, or -1; *pHasItems tells
// whether that row holds bars.
int ClickDay(QWidget* frame, const Rows& rows, const QObject* button, bool* pHasItems);

// The pop-up's place for a bar of the scene at the global point ptMouse, dy
// below the top of the scene's row container.
QPoint PopupPos(QWidget* frame, const ScheduleDayScene* scene, const QPoint& ptMouse, int dy);

void Copy(const Rows& rows, int iForm, int iTo);
void Load(const Rows& rows, QMap<int, std::vector<ScheduleData>>& loaded, int iMaxItemNum, bool bEditEnabled);
QMap<int, std::vector<ScheduleData>> Read(const Rows& rows);
void Clear(const Rows& rows);
bool HasModify(const Rows& rows);
ScheduleDayScene* FirstSelected(const Rows& rows);

// True when the press at pos lies, for some row, outside that row's
// container and button and outside the pop-up.
bool PressHidesPopup(const Rows& rows, const QWidget* popup, const QPoint& pos);

// The bodies the two frame classes share; Frame is ScheduleFrame or
// ScheduleDayPlanFrame, which befriend it.
template <class Frame>
struct FrameOps
{
    static void SetMaxItemNum(Frame* f, int iMax)
    {
        if (iMax == f->m_nMaxItemNum)
            return;
        f->m_nMaxItemNum = iMax;
        for (ScheduleDayScene* pScene : qAsConst(f->m_vecDayScenes))
            pScene->SetMaxItemNum(iMax);
    }

    static void SetEnableEdit(Frame* f, bool bEnabled)
    {
        if (bEnabled == f->m_bEditEnabled)
            return;
        f->m_bEditEnabled = bEnabled;
        f->m_pScheduleTimeFrame->setEnabled(bEnabled);
        for (ScheduleDayScene* pScene : qAsConst(f->m_vecDayScenes))
            pScene->SetEnableEdit(bEnabled);
    }

    static void SetVolumeShown(Frame* f, bool bVisible)
    {
        for (ScheduleDayScene* pScene : qAsConst(f->m_vecDayScenes))
            pScene->SetVolumnEnabled(bVisible);
    }

    static void SetInternalTime(Frame* f, bool bEnabled, int iSeconds)
    {
        for (ScheduleDayScene* pScene : qAsConst(f->m_vecDayScenes))
            pScene->SetInternalTimeEnable(bEnabled, iSeconds);
    }

    static void SetCursor(Frame* f, const QCursor& cursor)
    {
        for (CGraphicsView* pView : qAsConst(f->m_vecDayViews))
            pView->m_cursor = cursor;
    }

    static void Load(Frame* f, const QMap<int, std::vector<ScheduleData>>& scheduleTemplate)
    {
        f->m_template = scheduleTemplate;
        ScheduleRows::Load(RowsOf(f), f->m_template, f->m_nMaxItemNum, f->m_bEditEnabled);
    }

    static void Clear(Frame* f)
    {
        ScheduleRows::Clear(RowsOf(f));
        f->m_pScheduleTimeFrame->hide();
    }

    static void SetSelectScene(Frame* f, ScheduleDayScene* scene)
    {
        const int selected = SelectScene(f, RowsOf(f), scene);
        if (selected < 0)
            return;
        f->m_iSelectedDay = selected;
        emit f->SignalScenceSelected(true);
    }

    static void ClickedDay(Frame* f, QObject* sender)
    {
        bool bHasItems = false;
        const int clicked = ClickDay(f, RowsOf(f), sender, &bHasItems);
        if (clicked >= 0) {
            f->m_iSelectedDay = clicked;
            emit f->SignalScenceSelected(bHasItems);
        }
        if (!f->m_vecDayBtns.isEmpty())
            f->m_pScheduleTimeFrame->hide();
    }

    // dy: the pop-up's offset below the top of the row's container.
    static void TimeItemChange(Frame* f, QObject* sender, QTime timeStart, QTime timeStop, QPoint ptMouse,
                               int iVolume, int dy)
    {
        // Called by name there is no sending line.
        auto* pScene = qobject_cast<ScheduleDayScene*>(sender);
        if (!pScene)
            return;
        f->SetSelectScene(pScene);
        CScheduleTimeFrame* pPopup = f->m_pScheduleTimeFrame;
        pPopup->move(PopupPos(f, pScene, ptMouse, dy));
        pPopup->SetTimes(timeStart, timeStop, iVolume);
        pPopup->raise();
        pPopup->show();
        f->update();
    }

    static void SceneSelectChanged(Frame* f, bool bSel)
    {
        emit f->SignalScenceSelected(bSel);
        if (!bSel)
            f->m_pScheduleTimeFrame->hide();
    }

    static void EditingFinished(Frame* f, QTime tmStartTime, QTime tmStopTime, int iVolume)
    {
        if (ScheduleDayScene* pScene = FirstSelected(RowsOf(f)))
            pScene->ModifyTimeItemLastSelect(tmStartTime, tmStopTime, f, iVolume);
    }

    static void VolumeChanged(Frame* f, int iVolume)
    {
        if (ScheduleDayScene* pScene = FirstSelected(RowsOf(f)))
            pScene->ModifyVolumnItemLastSelect(iVolume);
    }

    static void MousePress(Frame* f, const QPoint& pos)
    {
        if (PressHidesPopup(RowsOf(f), f->m_pScheduleTimeFrame, pos))
            f->m_pScheduleTimeFrame->hide();
    }

    static void CreatePopup(Frame* f)
    {
        f->m_pScheduleTimeFrame = new CScheduleTimeFrame(f);
        f->m_pScheduleTimeFrame->setEnabled(false);
    }

    static void ConnectPopup(Frame* f)
    {
        QObject::connect(f->m_pScheduleTimeFrame, SIGNAL(SignalEditingFinished(QTime,QTime,int)), f,
                         SLOT(OnScheduleTimeEditFinished(QTime,QTime,int)));
        QObject::connect(f->m_pScheduleTimeFrame, SIGNAL(SignalVolumeChanged(int)), f, SLOT(OnVolumeChanged(int)));
    }
};

// Form spacing and margins of both frames.
QFormLayout* CreateFormLayout(QFrame* frame);

} // namespace ScheduleRows

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULEFRAMEROWS_P_H
