#ifndef OSTRAGUITOOLKIT_SCHEDULEDAYPLANFRAME_H
#define OSTRAGUITOOLKIT_SCHEDULEDAYPLANFRAME_H

#include "Core/GUIToolkitGlobal.h"
#include "Schedule/ScheduleData.h"

#include <QCursor>
#include <QFrame>
#include <QMap>
#include <QPoint>
#include <QTime>
#include <QVector>

#include <vector>

class QFormLayout;
class QPushButton;

namespace OstraGUIToolkit {

class CGraphicsView;
class CScheduleTimeFrame;
class ScheduleDayScene;

namespace ScheduleRows {
template <class Frame>
struct FrameOps;
} // namespace ScheduleRows

// One "DayPlan" line with the week frame's editing, pop-up and settings;
// its template has the single key 0. Every leave of the frame hides the
// pop-up.
class OSTRAGUITOOLKIT_EXPORT ScheduleDayPlanFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScheduleDayPlanFrame(QWidget* parent = nullptr);

    void InitScheduleWeek();
    // A day plan has no holiday row: warns and adds nothing.
    void LoadHoliday();

    // Loads key 0 (of a week template, Monday).
    void LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> scheduleTemplate);
    // Key 0 only, the periods in stacking (insertion) order.
    QMap<int, std::vector<ScheduleData>> GetCurTemplateData() const;
    void Clear();
    bool CheckForSave();

    // These reach the rows that exist at the time of the call.
    void SetMaxItemNum(int iMax);
    void SetEnableEdit(bool bEnabled);
    void SetScheduleDaySceneVolumeVisible(bool bVisible);
    void SetVolumeVisible(bool bVisible);
    void SetInternalTimeEnable(bool bEnabled, int iSeconds);
    void SetCursor(const QCursor& cursor);
    // Null only deselects; the selected day stays.
    void SetSelectScene(ScheduleDayScene* scene);
    void SetNoSelected();

    // One entry each.
    QVector<QPushButton*> m_vecDayBtns;
    QVector<ScheduleDayScene*> m_vecDayScenes;
    QVector<CGraphicsView*> m_vecDayViews;
    QVector<QWidget*> m_vecRowWidgets;
    CScheduleTimeFrame* m_pScheduleTimeFrame;
    // Row index, -1 before any day was selected.
    int m_iSelectedDay;

signals:
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SignalScenceSelected(bool bSel);

public slots:
    void OnCheckdDay(int iDay);
    void OnTimeItemDeleteSelect();

private slots:
    void OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse, int iVolume = 0);
    void OnCopy(int iForm, int iTo);
    void OnBtnClickedDay();
    void OnSceneSelectChaned(bool bSel);
    void OnScheduleTimeEditFinished(QTime tmStartTime, QTime tmStopTime, int iVolume);
    void OnVolumeChanged(int iVolume);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    template <class>
    friend struct ScheduleRows::FrameOps;

    int m_nMaxItemNum;
    bool m_bEditEnabled;
    QFormLayout* m_pFormLayout;
    QMap<int, std::vector<ScheduleData>> m_template;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULEDAYPLANFRAME_H
