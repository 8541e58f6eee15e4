#ifndef OSTRAGUITOOLKIT_MULTITIMESLIDER_H
#define OSTRAGUITOOLKIT_MULTITIMESLIDER_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/TimeSlider.h"
#include "Timeslider/TimeSliderData.h"

#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <ctime>

namespace OstraGUIToolkit {

class CMultiChartView;
class CScrollBar;
class CSelectRectSeries;
class CTimeRectSeries;
class CTimeSliderFilterPopup;

// The time line of a multi-channel playback screen: up to 64 rows of
// recorded segments under a time scale, with a record-level filter, a
// selected row, play lines for synchronised playback and a compact layout.
// The band above the rows pans, the first row answers clicks and drags, and
// with open-select on a drag in the rows marks a range in the selected row.
class OSTRAGUITOOLKIT_EXPORT CMultiTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    // Creates the row series still missing up to min(n, 64); a lower count
    // only shrinks the visible rows. The selection series is rebuilt for the
    // new count and keeps its selected row and ranges.
    void SetTimeSliderCount(unsigned int nCount);
    // Segments reaching into the date range are clipped to it; a row without
    // a row series adds nothing and does not repaint.
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& lstSegments, int nRow);
    // One repaint per row, in ascending row order.
    void AddTime(QMap<unsigned int, QList<struTimeSliderData::TimeSegmentParam>>& mapSegments);
    // Also resets the level filter of every row.
    void ClearTime(int nRow);
    void ClearAllTimeRectSeries();
    void SetChartName(unsigned int nRow, const QString& strName);
    void SetChartNames(const QStringList& lstNames);
    // Scrolls so that the row is among four visible rows.
    void SetShowIndex(unsigned int nRow);
    void SetSelectIndex(unsigned int nRow);
    // 4294967295 without a selection series or a selected row.
    unsigned int GetSelectIndex() const;
    void ClearSelectTimeSlider();
    void ClearMarqueeArea();
    bool IsOpenSelectRect() const;
    void UpdateTimeSlider();
    int GetHintHeight() const;

    void AddTimeLevel(const QIcon& icon, const QString& strName, int nLevel);
    void AddTimeLevels(const QList<int>& lstLevels);
    void ClearTimeLevel();
    void RemoveTimeByTimeLevel(int nLevel, int nRow);

    void SetSpanType(TimeSliderOneScale eSpanType);
    void Reset() override;
    void SetCurrentTime(const QDateTime& dtTime);
    void SetCalendarHide(bool bHide);
    void SetShowSimplifyMode();

    void OpenSynTime();
    void CloseSynTime();
    bool IsSyncTime() const;
    void SetSyncTime(unsigned int uTime);
    void SetPlayTime(unsigned int uChannel, unsigned int uTime, bool bPlay);
    void SetAsyncShowMidLine(const QDateTime& dtTime, bool bShow);
    void SetEnableCurPlayTime(bool bEnable);
    void ClearSinglePlayLine(int nIndex);

    // The marquee row and its ranges in horizontal-axis seconds; without a
    // selection series the row is not written.
    void GetMarqueeAreaRects(unsigned int& uIndex, QList<struTimeSliderData::SelectedData>& lstRects) const;
    // The parts of the marquee ranges covered by recordings of the marquee
    // row; on a warning the list is left as passed.
    void GetValidMarqueeAreaRects(unsigned int& uIndex, QList<struTimeSliderData::SelectedData>& lstRects) const;

signals:
    void SignalMouseClick(time_t tmClick);
    void SignalMouseClick(int, time_t tmClick);
    void SignalSelect(int, time_t tmBegin, time_t tmEnd);
    void SignalClicked(int);
    void SignalPopupCalendar();
    void SignalCalendarDateChanged(QDate dtDate);

public slots:
    void OnPopupFilterMenu();
    void OnFilterTriggered(const QList<int>& lstLevels);
    void OnScrollBarValueChanged(int nValue);
    void OnSetPlayMidLine(const QDate& dtDate);

protected:
    void LoadChartView();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CTimeSliderFilterPopup* m_pFilterPopup;
    CScrollBar* m_pScrollBar;
    QPoint m_ptPress;
    bool m_bMarquee;
    int m_nRowCount;
    int m_nTop;
    int m_nRowHeight;
    int m_nRowOffset;
    TimeSliderOneScale m_eSpanType;
    QList<int> m_lstLevels;
    int m_nHintHeight;
    bool m_bSync;

private:
    CMultiChartView* MultiView() const;
    QVector<CTimeRectSeries*> RowSeries() const;
    CTimeRectSeries* FirstRowSeries() const;
    CSelectRectSeries* SelectSeries() const;
    void ClearLineSeries(int nIndex);
    void UpdateScrollRange();
    bool IsInTopBand(const QPoint& point) const;
    // Horizontal-axis value at a pixel of the view.
    double AxisValueAt(int x) const;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_MULTITIMESLIDER_H
