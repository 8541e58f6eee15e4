/*
 * Works out which ticks of a time scale are visible and paints them with their labels. Draw takes
 * the range from the horizontal axis and the pixel limits from the panel, has CalcAxisTicks list
 * the ticks, then places each one through the axis. The panel must therefore have recomputed its
 * axes first, as CAxisPanel::Draw does.
 */
#include "Timeslider/AxisSeries.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/AxisSeries_p.h"
#include "Core/InitGuiModule.h"

#include <QDateTime>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace OstraGUIToolkit {

namespace {

constexpr int kDefaultY = 42;
constexpr int kLabelPointSize = 9;
constexpr int kMinChartWidth = 70;
constexpr qint64 kSecondsPerDay = 86400;
// Beyond this a double no longer holds whole seconds.
constexpr double kTimeLimit = 9007199254740992.0;

} // namespace

QVector<struAxisTick> CalcAxisTicks(double dMin, double dMax, int nChartLeft, int nChartRight, int nInterval,
                                    int nTextShowInterval, int nTimeZoneSeconds)
{
    QVector<struAxisTick> vecTicks;
    // Both edges are inclusive, so 0 to 69 is just wide enough. The 64-bit sum cannot overflow.
    if (nInterval <= 0 || qint64(nChartRight) - nChartLeft + 1 < kMinChartWidth)
        return vecTicks;
    // Written as a negated comparison so that NaN is rejected along with infinite and huge limits.
    if (!(std::fabs(dMin) < kTimeLimit) || !(std::fabs(dMax) < kTimeLimit))
        return vecTicks;

    // Local midnight at or before the minimum, also before the epoch.
    const qint64 nMinFloor = qint64(std::floor(dMin));
    // For a minimum of 100 and an offset of 3600 the remainder is 3700 and t0 is -3600, midnight
    // at UTC+1. The remainder of a negative number is negative in C++, hence the correction.
    qint64 nRemainder = (nMinFloor + nTimeZoneSeconds) % kSecondsPerDay;
    if (nRemainder < 0)
        nRemainder += kSecondsPerDay;
    const qint64 t0 = nMinFloor - nRemainder;
    if (dMax < double(t0))
        return vecTicks;

    // Skip straight to the first tick at or after the minimum.
    const qint64 nFirstWanted = double(nMinFloor) == dMin ? nMinFloor : nMinFloor + 1;
    // Rounds up: with t0 at 0, a minimum of 10000.5 and an interval of 3600, the first wanted
    // second is 10001, giving 3 steps and a first tick at 10800.
    const qint64 nSteps = (nFirstWanted - t0 + nInterval - 1) / nInterval;
    qint64 nCounter = 0;
    for (qint64 t = t0 + nSteps * nInterval; double(t) <= dMax; t += nInterval) {
        struAxisTick tick;
        tick.nTime = t;
        // Keeps both pixel columns of a long edge tick inside the chart. On pixels 0 to 799 the
        // maximum maps to 800, and the shift makes the tick cover 798 and 799.
        if (double(t) == dMax)
            tick.nShift = -1;
        else if (double(t) == dMin)
            tick.nShift = 1;
        // Counted from the first visible tick, not from midnight: 2 labels the first, third and
        // fifth. Testing for 0 first avoids a division by zero.
        tick.bLong = nTextShowInterval == 0 || nCounter % nTextShowInterval == 0;
        vecTicks.append(tick);
        ++nCounter;
    }
    return vecTicks;
}

CAxisSeries::CAxisSeries(int nTimeZoneSeconds)
    : m_nLabelY(kDefaultY)
    , m_nTickY(kDefaultY)
    , m_nTimeZoneSeconds(nTimeZoneSeconds)
    , m_eAxisStyle(AxisStyleNormal)
    , m_nTextShowInterval(1)
{
    m_font.setPointSize(kLabelPointSize);
}

void CAxisSeries::SetTextShowInterval(int nInterval)
{
    m_nTextShowInterval = nInterval;
}

void CAxisSeries::SetAxisStyle(AxisStyle eStyle)
{
    m_eAxisStyle = eStyle;
}

int CAxisSeries::GetSeries() const
{
    return SeriesAxis;
}

// Nothing is cached, because a pan changes the visible ticks without the change of scale that
// triggers this call.
void CAxisSeries::PreCalc()
{
}

void CAxisSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    if (!pPainter || !pOption || !m_pXAxis || !m_pAxisPanel)
        return;
    double dMin = 0;
    double dMax = 0;
    m_pXAxis->GetMinMax(dMin, dMax);
    const QRect rcChart = m_pAxisPanel->GetChartRect();
    const QVector<struAxisTick> vecTicks = CalcAxisTicks(dMin, dMax, rcChart.left(), rcChart.right(), m_nInterval,
                                                         m_nTextShowInterval, m_nTimeZoneSeconds);
    if (vecTicks.isEmpty())
        return;

    pPainter->setPen(QPen(pOption->m_colorAxisText));
    const QBrush brushTick(pOption->m_colorScaleLine);
    for (const struAxisTick& tick : vecTicks) {
        const int x = CalcXPosValue(double(tick.nTime)) + tick.nShift;
        if (!tick.bLong) {
            pPainter->fillRect(QRect(QPoint(x - 1, m_nTickY), QPoint(x - 1, m_nTickY + 4)), brushTick);
            continue;
        }
        pPainter->fillRect(QRect(QPoint(x - 1, m_nTickY), QPoint(x, m_nTickY + 6)), brushTick);

        // The slider's zone at construction against the zone now, in the
        // 32-bit unsigned arithmetic of time_t values.
        const quint32 nNow = quint32(SystemTimeZoneToSecond());
        // Cancels a later change of zone. Built with 3600 and now at 7200, tick 36000 becomes
        // 32400, which local time shows as 11:00, the hour in the original zone.
        const quint32 nSeconds = quint32(m_nTimeZoneSeconds) + quint32(tick.nTime) - nNow;
        const QString strLabel = QDateTime::fromSecsSinceEpoch(qint64(nSeconds)).toLocalTime().toString("hh:mm");

        // The small rectangle only anchors the text; the result has the label's real size.
        QRect rcLabel = pPainter->boundingRect(QRect(QPoint(x, m_nLabelY), QPoint(x + 14, m_nLabelY + 7)),
                                               Qt::AlignLeft, strLabel);
        if (m_eAxisStyle == AxisStyleSimplified)
            rcLabel.translate(2, 0);
        else if (m_eAxisStyle == AxisStyleNormal)
            rcLabel.moveLeft(x - (rcLabel.width() - 1) / 2);

        if (m_bStairs) {
            // The stairs layout adds this shift to the style's own and keeps the current font and
            // pen.
            rcLabel.translate(-(rcLabel.width() / 2), 0);
            rcLabel.setTop(rcLabel.top() - 6);
        } else {
            pPainter->setFont(m_font);
            pPainter->setPen(QPen(pOption->m_colorAxisSmallText));
        }
        if (rcLabel.isValid())
            pPainter->drawText(QRectF(rcLabel), strLabel, QTextOption());
    }
}

} // namespace OstraGUIToolkit
