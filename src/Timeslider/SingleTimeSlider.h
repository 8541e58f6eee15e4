#ifndef OSTRAGUITOOLKIT_SINGLETIMESLIDER_H
#define OSTRAGUITOOLKIT_SINGLETIMESLIDER_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/TimeSlider.h"
#include "Timeslider/TimeSliderData.h"

#include <QBasicTimer>
#include <QBrush>
#include <QDateTime>
#include <QList>

#include <ctime>

namespace OstraGUIToolkit {

class CSingleChartView;

// The one-row time line under a video window: a groove holding the recorded
// segments, a time scale and the time under the mouse, at a normal (a day,
// no zoom buttons) or a maximal size. A click on the groove, or the end of
// a drag that moved the span, reports a play time.
class OSTRAGUITOOLKIT_EXPORT CSingleTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    explicit CSingleTimeSlider(QWidget* parent = nullptr);
    ~CSingleTimeSlider() override;

    virtual void LoadTagSeries();

    // Repaints also when the segment lies outside the date range.
    void AddTime(const QDateTime& dtBegin, const QDateTime& dtEnd, const QBrush& brush, int nLevel);
    // One repaint for the whole list; none for an empty one.
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& lstSegments);

    void Reset() override;

signals:
    void SignalMouseClick(time_t tmClick);

public slots:
    void ShowMaxsize();
    // Shows a day; the stored zoom level stays for the next ShowMaxsize.
    void ShowNormalSize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CSingleChartView* SingleView() const;
    bool AddSegment(const QDateTime& dtBegin, const QDateTime& dtEnd, const QBrush& brush, int nLevel);
    bool IsViewCursorOpenHand() const;
    void ClearMouseText();

    QBasicTimer m_timerLeave;
    // A release reports a time only after a left press inside the chart.
    bool m_bPressInChart;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SINGLETIMESLIDER_H
