#ifndef OSTRAGUITOOLKIT_TIMESLIDER_H
#define OSTRAGUITOOLKIT_TIMESLIDER_H

#include "Core/GUIToolkitGlobal.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <ctime>

class QTimer;
class QWheelEvent;

namespace OstraGUIToolkit {

class CChartView;

// What both playback time lines share: the date range with half a day of
// slack on each side, the zoom levels, following the play time, step moves,
// the time under the mouse and wheel zoom. The subclasses build the view and
// its series and handle the mouse buttons.
class OSTRAGUITOOLKIT_EXPORT CTimeSlider : public QFrame
{
    Q_OBJECT

public:
    // Zoom levels; each has a visible span, a tick step, a pan overshoot and
    // a move step.
    enum TimeSliderOneScale {
        ScaleDayByHalfDay = 7,
        ScaleDayBySixHours = 8,
        ScaleDayByTwoHours = 9,
        ScaleHalfDay = 10,
        ScaleSixHours = 11,
        ScaleTwoHours = 12,
        ScaleOneHour = 13,
        ScaleTwelveMinutes = 14
    };
    Q_ENUM(TimeSliderOneScale)

    CTimeSlider(CChartView* pChartView, QWidget* parent = nullptr);
    ~CTimeSlider() override;

    // A reversed range (or an invalid date) is ignored; the visible span is
    // brought into the new range by the next zoom, play time or move.
    void SetTimeRange(const QDate& dtBegin, const QDate& dtEnd);
    // The end is the last second of the end date.
    void GetTimeRange(QDateTime& dtBegin, QDateTime& dtEnd) const;

    QDateTime CurrentTime() const;

    // Shows the level's span around the mouse (during a wheel zoom) or the
    // centre; the stored level is not changed.
    void ShowZoomByType(int nLevel);
    // Sets the visible range, kept inside the range limits; no repaint.
    void SetMinMaxBySpan(double dSpan);
    void RepaintTimeSlider();

    int GetOneStepSpan(int nLevel) const;
    int GetLeftSpace(int nLevel) const;

    void Clear();
    virtual void Reset();
    void SetMouseTextDateTimeFormat(const QString& strFormat);

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

public slots:
    void OnPlayTime(const QDateTime& dtCur);
    void OnPlayTime(uint uTime);
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();

protected:
    void wheelEvent(QWheelEvent* event) override;

    // Drag panning shared by the subclasses: the press stores the span and
    // the offset of the press point; each move shifts the stored span by the
    // mouse's travel, within the range less the level's overshoot.
    void BeginDragPan(int nPressX);
    void DragPan(int nMouseX);
    // One move step of the level, within the range; held until released.
    void MoveByStep(bool bRight);
    // Middle text and calendar time from the centre of the visible span.
    void ShowCenterTime();
    // Axis seconds to a time_t, as the host receives it.
    time_t AxisToTime(double dAxisSeconds) const;
    // A recorded segment's axis span, clipped to the date range; false for an
    // invalid or reversed segment and one that misses the range.
    bool SegmentToAxis(const QDateTime& dtBegin, const QDateTime& dtEnd, qint64& nXBegin, qint64& nXEnd) const;

    QPointer<CChartView> m_pChartView;
    bool m_bMoving;
    int m_nTimeZoneSeconds;
    QDateTime m_dtBeginDate;
    QDateTime m_dtEndDate;
    QDateTime m_dtPlayTime;
    bool m_bEnableCurPlayTime;
    qint64 m_nRangeBegin;
    qint64 m_nRangeEnd;
    int m_nZoomLevel;
    int m_nPressOffset;
    QPoint m_ptMouse;
    bool m_bZoomAtMouse;
    double m_dPressMin;
    double m_dPressMax;
    QTimer* m_pUpdateTimer;
    QString m_strMouseTextFormat;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TIMESLIDER_H
