// What a redraw of the multi-row time line costs at 64 rows, against painting
// only its visible bars, and how much segments outside the visible day add.
//
// Set-up: a 1920 pixel wide slider showing 64 rows, the date range
// 2024-05-01 to 2024-05-05 and the day 2024-05-03 visible. Case A gives every
// row 1,000 segments inside that day; case B adds 9,000 per row on the other
// days. Every time is the median of repeated runs, in milliseconds.

#include "Timeslider/ChartView.h"
#include "Timeslider/MultiTimeSlider.h"
#include "Timeslider/TimeSliderData.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

using OstraGUIToolkit::CMultiChartView;
using OstraGUIToolkit::CMultiTimeSlider;
using OstraGUIToolkit::struTimeSliderData;

namespace {

using SegmentMap = QMap<unsigned int, QList<struTimeSliderData::TimeSegmentParam>>;

constexpr int kRows = 64;
constexpr int kTop = 50;
constexpr int kRowHeight = 24;
constexpr int kRowOffset = 10;
constexpr int kWidth = 1920;
// Room for the last row's bars and the two free pixel rows under the chart.
constexpr int kHeight = kTop + kRows * kRowHeight + kRowOffset + 2;
constexpr int kVisiblePerRow = 1000;
constexpr int kOutsidePerRow = 9000;
constexpr qint64 kDay = 86400;

constexpr int kRedrawRuns = 21;
constexpr int kBulkRuns = 5;

const QDate kFirstDate(2024, 5, 1);
const QDate kLastDate(2024, 5, 5);
const QDate kVisibleDate(2024, 5, 3);

qint64 Midnight(const QDate& dtDate)
{
    return QDateTime(dtDate, QTime(0, 0)).toSecsSinceEpoch();
}

// Two record levels with a brush each, alternating along a row.
const QBrush& LevelBrush(int nLevel)
{
    static const QBrush brushes[2] = {QBrush(QColor(60, 180, 110)), QBrush(QColor(225, 95, 50))};
    return brushes[nLevel];
}

struTimeSliderData::TimeSegmentParam Segment(qint64 nBegin, qint64 nLength, int nLevel)
{
    struTimeSliderData::TimeSegmentParam segment;
    segment.begin = QDateTime::fromSecsSinceEpoch(nBegin);
    segment.end = QDateTime::fromSecsSinceEpoch(nBegin + nLength);
    segment.brush = LevelBrush(nLevel);
    segment.level = nLevel;
    return segment;
}

// Segments `nCount` to a span, evenly spread, each shorter than its slot.
void Spread(QList<struTimeSliderData::TimeSegmentParam>& lstRow, qint64 nFrom, qint64 nSpan, int nCount, int nRow)
{
    const double dSlot = double(nSpan) / nCount;
    const qint64 nLength = qint64(dSlot * 0.6);
    for (int i = 0; i < nCount; ++i) {
        const qint64 nBegin = nFrom + qint64(i * dSlot) + nRow % 7;
        lstRow.append(Segment(nBegin, nLength, i % 2));
    }
}

// Case A: the visible day only; case B: as A, plus the days before and after
// it, in time order as a host hands them over.
SegmentMap MakeSegments(bool bOutside)
{
    const qint64 nVisible = Midnight(kVisibleDate);
    const qint64 nFirst = Midnight(kFirstDate);
    const qint64 nAfter = Midnight(kVisibleDate.addDays(1));
    const qint64 nEnd = Midnight(kLastDate.addDays(1));
    SegmentMap mapSegments;
    for (int nRow = 0; nRow < kRows; ++nRow) {
        QList<struTimeSliderData::TimeSegmentParam>& lstRow = mapSegments[unsigned(nRow)];
        lstRow.reserve(kVisiblePerRow + (bOutside ? kOutsidePerRow : 0));
        if (bOutside)
            Spread(lstRow, nFirst, nVisible - nFirst, kOutsidePerRow / 2, nRow);
        Spread(lstRow, nVisible, kDay, kVisiblePerRow, nRow);
        if (bOutside)
            Spread(lstRow, nAfter, nEnd - nAfter, kOutsidePerRow - kOutsidePerRow / 2, nRow);
    }
    return mapSegments;
}

double Median(QVector<double> vecTimes)
{
    std::sort(vecTimes.begin(), vecTimes.end());
    const int n = vecTimes.size();
    if (n == 0)
        return 0;
    return n % 2 ? vecTimes.at(n / 2) : (vecTimes.at(n / 2 - 1) + vecTimes.at(n / 2)) / 2;
}

// Milliseconds of `measured` after an untimed `prepare`.
double TimeMs(const std::function<void()>& prepare, const std::function<void()>& measured)
{
    prepare();
    QElapsedTimer timer;
    timer.start();
    measured();
    return double(timer.nsecsElapsed()) / 1e6;
}

// One time line loaded with the segments of one case.
class CTimeLine
{
public:
    explicit CTimeLine(SegmentMap mapSegments)
        : m_mapSegments(std::move(mapSegments))
    {
        // Away from the window, so no enter event posts repaints of its own.
        QCursor::setPos(5, 5);
        m_slider.move(40, 40);
        m_slider.resize(kWidth, kHeight);
        m_slider.SetTimeSliderCount(kRows);
        m_slider.SetTimeRange(kFirstDate, kLastDate);
        m_slider.show();
        m_bExposed = QTest::qWaitForWindowExposed(&m_slider);
        m_pView = m_slider.findChild<CMultiChartView*>();
        ShowVisibleDay();
        FlushAll();
    }

    bool IsReady() const
    {
        return m_bExposed && m_pView && m_pView->width() == kWidth && m_pView->height() == kHeight;
    }

    const SegmentMap& Segments() const { return m_mapSegments; }
    const CMultiChartView* View() const { return m_pView; }

    double BulkLoad()
    {
        return TimeMs(
            [&] {
                m_slider.ClearAllTimeRectSeries();
                ShowVisibleDay();
                FlushAll();
            },
            [&] {
                m_slider.AddTime(m_mapSegments);
                Flush();
            });
    }

    // Away and back: the redraw that is timed shows the original span.
    double Pan()
    {
        return TimeMs(
            [&] {
                m_slider.OnPlayTime(uint(Midnight(kVisibleDate) + kDay / 2 + 3 * 3600));
                FlushAll();
                ShowVisibleDay();
            },
            [&] { Flush(); });
    }

    double Zoom()
    {
        return TimeMs(
            [&] {
                m_slider.OnSlotZoomOut();
                FlushAll();
                m_slider.OnSlotZoomIn();
            },
            [&] { Flush(); });
    }

    double Hover()
    {
        return TimeMs([&] { FlushAll(); },
                      [&] {
                          const QPointF pos(400 + (m_nMoves++ % 2) * 600, kTop + 5 * kRowHeight + 12);
                          QMouseEvent event(QEvent::MouseMove, pos, m_slider.mapToGlobal(pos.toPoint()),
                                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                          QCoreApplication::sendEvent(&m_slider, &event);
                          Flush();
                      });
    }

    void ShowVisibleDay() { m_slider.OnPlayTime(uint(Midnight(kVisibleDate) + kDay / 2)); }
    void FlushAll() { QCoreApplication::sendPostedEvents(); }

private:
    // The posted repaints of the view, each one full redraw.
    void Flush() { QCoreApplication::sendPostedEvents(m_pView, QEvent::User); }

    SegmentMap m_mapSegments;
    CMultiTimeSlider m_slider;
    CMultiChartView* m_pView = nullptr;
    bool m_bExposed = false;
    int m_nMoves = 0;
};

// Only the visible bars of a time line, with its geometry and brushes, into
// a pixmap of its view's size.
class CBaseline
{
public:
    explicit CBaseline(CTimeLine& timeLine)
        : m_pixmap(timeLine.View()->size())
    {
        timeLine.ShowVisibleDay();
        timeLine.FlushAll();
        const OstraGUIToolkit::CChartAxis& axis = timeLine.View()->m_axisHorizontal;
        double dMin = 0;
        double dMax = 0;
        axis.GetMinMax(dMin, dMax);
        const SegmentMap& mapSegments = timeLine.Segments();
        for (auto it = mapSegments.cbegin(); it != mapSegments.cend(); ++it) {
            const int nTop = kTop + int(it.key()) * kRowHeight + kRowOffset;
            for (const struTimeSliderData::TimeSegmentParam& segment : it.value()) {
                const double dBegin = double(segment.begin.toSecsSinceEpoch());
                const double dEnd = double(segment.end.toSecsSinceEpoch());
                if (dEnd < dMin || dBegin > dMax)
                    continue;
                const QRect rcBar(QPoint(axis.CalcPosValue(std::max(dBegin, dMin)), nTop),
                                  QPoint(axis.CalcPosValue(std::min(dEnd, dMax)), nTop + kRowHeight - 1));
                m_vecBars.append(qMakePair(rcBar, segment.brush));
            }
        }
        m_pixmap.fill(Qt::black);
    }

    int Bars() const { return m_vecBars.size(); }

    double Paint()
    {
        return TimeMs([] {},
                      [&] {
                          QPainter painter(&m_pixmap);
                          for (const QPair<QRect, QBrush>& bar : qAsConst(m_vecBars))
                              painter.fillRect(bar.first, bar.second);
                      });
    }

private:
    QPixmap m_pixmap;
    QVector<QPair<QRect, QBrush>> m_vecBars;
};

struct struTimes
{
    QVector<double> vecBulk;
    QVector<double> vecPan;
    QVector<double> vecZoom;
    QVector<double> vecHover;
};

void Print(const char* pszCase, const struTimes& times)
{
    std::printf("case %s: bulk AddTime with repaints: %8.2f ms\n", pszCase, Median(times.vecBulk));
    std::printf("case %s: redraw after a pan:         %8.2f ms\n", pszCase, Median(times.vecPan));
    std::printf("case %s: redraw after a zoom:        %8.2f ms\n", pszCase, Median(times.vecZoom));
    std::printf("case %s: hover move with repaint:    %8.2f ms\n", pszCase, Median(times.vecHover));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Asia/Shanghai");
    QApplication app(argc, argv);

    CTimeLine timeLineA(MakeSegments(false));
    CTimeLine timeLineB(MakeSegments(true));
    if (!timeLineA.IsReady() || !timeLineB.IsReady()) {
        std::fprintf(stderr, "the time line did not take its %d x %d size\n", kWidth, kHeight);
        return 1;
    }

    // The cases take turns, so that a change of machine load reaches both.
    struTimes timesA;
    struTimes timesB;
    for (int i = 0; i < kBulkRuns; ++i) {
        timesA.vecBulk.append(timeLineA.BulkLoad());
        timesB.vecBulk.append(timeLineB.BulkLoad());
    }
    CBaseline baseline(timeLineA);
    QVector<double> vecBaseline;
    for (int i = 0; i < kRedrawRuns; ++i) {
        vecBaseline.append(baseline.Paint());
        timesA.vecPan.append(timeLineA.Pan());
        timesB.vecPan.append(timeLineB.Pan());
        timesA.vecZoom.append(timeLineA.Zoom());
        timesB.vecZoom.append(timeLineB.Zoom());
        timesA.vecHover.append(timeLineA.Hover());
        timesB.vecHover.append(timeLineB.Hover());
    }

    std::printf("rows %d, segments per row: A %d, B %d; view %d x %d; medians of %d runs (bulk %d)\n", kRows,
                kVisiblePerRow, kVisiblePerRow + kOutsidePerRow, kWidth, kHeight, kRedrawRuns, kBulkRuns);
    std::printf("baseline: %d visible bars painted:  %8.2f ms\n", baseline.Bars(), Median(vecBaseline));
    Print("A", timesA);
    Print("B", timesB);

    const double dBaseline = Median(vecBaseline);
    const double dPanA = Median(timesA.vecPan);
    const double dZoomA = Median(timesA.vecZoom);
    const double dRatio1 = dBaseline > 0 ? std::max(dPanA, dZoomA) / dBaseline : 0;
    const double dPanGrowth = dPanA > 0 ? Median(timesB.vecPan) / dPanA : 0;
    const double dZoomGrowth = dZoomA > 0 ? Median(timesB.vecZoom) / dZoomA : 0;
    std::printf("pan growth B/A: %.3f, zoom growth B/A: %.3f\n", dPanGrowth, dZoomGrowth);
    std::printf("redraw/baseline: %.3f\n", dRatio1);
    std::printf("offscreen growth: %.3f\n", std::max(dPanGrowth, dZoomGrowth));
    return 0;
}
