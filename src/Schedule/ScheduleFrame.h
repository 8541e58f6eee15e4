#ifndef OSTRAGUITOOLKIT_SCHEDULEFRAME_H
#define OSTRAGUITOOLKIT_SCHEDULEFRAME_H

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

// Day index (0 Monday .. 6 Sunday, 7 the holiday row) to that day's periods,
// in the order written. Copy ids count from 1: id = day index + 1. Two
// templates are equal when they hold the same keys and, day by day, the same
// periods in the same order.
using ScheduleTemplate = QMap<int, std::vector<ScheduleData>>;

// The week grid of the schedule editor: a day button and a day line per row,
// Monday to Sunday and optionally the holiday row. A bar pressed or changed
// on a line opens the time pop-up under it. Out-of-range requests do nothing.
class OSTRAGUITOOLKIT_EXPORT ScheduleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScheduleFrame(QWidget* parent = nullptr);

    void InitScheduleWeek(int iDay);
    // Adds the holiday row; call it once, right after construction.
    void LoadHoliday();

    // A missing day loads empty; records with start == stop are skipped but
    // count toward the maximum.
    void LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> scheduleTemplate);
    // Every row's key, the periods in stacking (insertion) order.
    QMap<int, std::vector<ScheduleData>> GetCurTemplateData() const;
    void Clear();
    bool CheckForSave();

    // These reach the rows that exist at the time of the call.
    void SetMaxItemNum(int iMax);
    void SetEnableEdit(bool bEnabled);
    void SetScheduleDaySceneVolumeVisible(bool bVisible);
    void SetVolumeVisible(bool bVisible);
    void SetScheduleTimeAccuracy(bool bAccurate);
    void SetInternalTimeEnable(bool bEnabled, int iSeconds);
    void SetCursor(const QCursor& cursor);
    void SetTimeEditOkBtnShown(bool bShown);
    // Null only deselects; the selected day stays.
    void SetSelectScene(ScheduleDayScene* scene);
    void SetNoSelected();

    // Entry i of each belongs to row i; the template dialog reads them.
    QVector<QPushButton*> m_vecDayBtns;
    QVector<ScheduleDayScene*> m_vecDayScenes;
    QVector<QWidget*> m_vecRowWidgets;
    QVector<CGraphicsView*> m_vecDayViews;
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
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    template <class>
    friend struct ScheduleRows::FrameOps;

    int m_nMaxItemNum;
    bool m_bEditEnabled;
    QFormLayout* m_pFormLayout;
    QMap<int, std::vector<ScheduleData>> m_template;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULEFRAME_H
