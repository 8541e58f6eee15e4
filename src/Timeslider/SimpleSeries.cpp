/*
 * Small chart layers that each paint one simple part of a time line: backgrounds with row names, a
 * top band, a groove, play lines and the time under the mouse. They inherit their points and the
 * conversion from axis values to pixels, and they hold just the few settings their own painting
 * needs. Positions are worked out in Draw from the current axis and panel, so a changed range or
 * size takes effect at the next paint and PreCalc has nothing to do. Draw returns early when the
 * painter, the option or an axis or panel it uses is absent.
 */
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/AxisPanel.h"

#include <QMargins>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <qdrawutil.h>

namespace OstraGUIToolkit {

namespace {

constexpr int kTopBandHeight = 28;
constexpr int kGrooveHeight = 11;
constexpr int kMouseTextYBegin = 10;
constexpr int kPlayLineLength = 48;

// Both ends count as inside, so a value exactly on the edge of the visible range is still painted.
bool WithinXRange(const CChartAxis* pAxis, double dValue)
{
    double dMin = 0;
    double dMax = 0;
    pAxis->GetMinMax(dMin, dMax);
    return dValue >= dMin && dValue <= dMax;
}

} // namespace

// --- CBackGroundSeries ---

CBackGroundSeries::CBackGroundSeries() = default;

void CBackGroundSeries::SetChartNames(const QStringList& lstNames)
{
    m_lstChartNames = lstNames;
}

void CBackGroundSeries::SetChartName(unsigned int nIndex, const QString& strName)
{
    // The list never gets gaps: with two names, index 7 appends the new one as the third name, not
    // the eighth.
    if (nIndex >= unsigned(m_lstChartNames.size()))
        m_lstChartNames.append(strName);
    else
        m_lstChartNames.insert(int(nIndex), strName);
}

QStringList CBackGroundSeries::GetChartNames() const
{
    return m_lstChartNames;
}

int CBackGroundSeries::GetSeries() const
{
    return SeriesBackGround;
}

void CBackGroundSeries::PreCalc()
{
}

void CBackGroundSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    if (!pPainter || !pOption || !m_pAxisPanel)
        return;
    const QRect rcChart = m_pAxisPanel->GetChartRect();
    // The order matters: the panel colour goes down first, the chart band covers part of it, and
    // the names are written on top.
    pPainter->fillRect(m_pAxisPanel->GetPanelRect(), QBrush(pOption->m_colorLeftChartBackground));
    // The chart band reaches 2 pixels past the chart on each side.
    pPainter->fillRect(QRect(QPoint(13, 0), QPoint(rcChart.width() - 1 + 17, rcChart.height() - 1)),
                       QBrush(pOption->m_colorRightChartBackground));
    for (int i = 0; i < Count(); ++i) {
        const int y = CalcYPos(i);
        pPainter->save();
        pPainter->setPen(QPen(QBrush(pOption->m_colorAxisName), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // There may be more points than names; a point without a name draws nothing. The text is
        // centred in a strip 24 pixels high.
        if (i < m_lstChartNames.size())
            pPainter->drawText(QRect(QPoint(5, y), QPoint(116, y + 23)), Qt::AlignVCenter, m_lstChartNames.at(i));
        pPainter->restore();
    }
}

// --- CRectSeries ---

CRectSeries::CRectSeries()
    : m_nHeight(kTopBandHeight)
{
}

void CRectSeries::SetHeight(int nHeight)
{
    m_nHeight = nHeight;
}

int CRectSeries::GetSeries() const
{
    return SeriesRect;
}

void CRectSeries::PreCalc()
{
}

void CRectSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    if (!pPainter || !pOption || !m_pAxisPanel)
        return;
    const int nPanelWidth = m_pAxisPanel->GetPanelRect().width();
    // QRect corners are inclusive, hence the -1: a height of 28 fills pixel rows 0 to 27.
    pPainter->fillRect(QRect(QPoint(0, 0), QPoint(nPanelWidth - 1, m_nHeight - 1)), pOption->m_colorTopBackground);
}

// --- CGrooveSeries ---

CGrooveSeries::CGrooveSeries()
    : m_nHeight(kGrooveHeight)
{
}

void CGrooveSeries::PreCalc()
{
}

void CGrooveSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    // The top is read from the first point, so nothing is painted until one has been added.
    if (!pPainter || !pOption || !m_pXAxis || m_vecY.isEmpty())
        return;
    // A painter that is not active has no paint engine.
    if (pOption->m_pixGroove.isNull() || !pPainter->paintEngine())
        return;
    double dMin = 0;
    double dMax = 0;
    m_pXAxis->GetMinMax(dMin, dMax);
    // Taking the ends from the axis limits makes the groove span the visible range whatever the
    // zoom or pan.
    const int x1 = CalcXPosValue(dMin);
    const int x2 = CalcXPosValue(dMax);
    const int y = int(m_vecY.at(0));
    // With a top of 26 and the default height of 11 the groove covers pixel rows 26 to 36.
    const QRect rcTarget(QPoint(x1, y), QPoint(x2, y + m_nHeight - 1));
    // Fixed borders, stretched middle.
    const QMargins margins(2, 3, 2, 3);
    qDrawBorderPixmap(pPainter, rcTarget, margins, pOption->m_pixGroove, pOption->m_pixGroove.rect(), margins,
                      QTileRules(Qt::StretchTile, Qt::StretchTile), QDrawBorderPixmap::DrawingHints());
}

// --- CLineSeries ---

CLineSeries::CLineSeries() = default;

void CLineSeries::Clear(int nIndex)
{
    if (nIndex >= 0 && nIndex < Count()) {
        // -1 lies below an axis that starts at 0 or later, so Draw skips the line by its ordinary
        // range check. The point itself stays and the indexes of the other lines do not shift.
        m_vecX[nIndex] = -1;
        return;
    }
    // Reached for a negative index as well as for one past the last line.
    for (double& x : m_vecX)
        x = -1;
}

int CLineSeries::GetSeries() const
{
    return SeriesLine;
}

void CLineSeries::PreCalc()
{
}

void CLineSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    if (!pPainter || !pOption || !m_pXAxis)
        return;
    pPainter->setPen(QPen(QBrush(pOption->m_colorMidLine), 2));
    QPainterPath path;
    for (int i = 0; i < Count(); ++i) {
        // Checked on the time and not on the pixel, so a line outside the visible range is left
        // out instead of being drawn beside the chart.
        if (!WithinXRange(m_pXAxis, m_vecX.at(i)))
            continue;
        const int x = CalcXPos(i);
        const int y = CalcYPos(i);
        path.moveTo(x, y);
        path.lineTo(x, y + kPlayLineLength);
        path.moveTo(x, y + kPlayLineLength);
    }
    // The visible lines are gathered in one path and stroked together; with none visible the path
    // is empty and nothing appears.
    pPainter->drawPath(path);
}

// --- CMouseTextSeries ---

CMouseTextSeries::CMouseTextSeries()
    : m_dTimeValue(0)
    , m_nYBegin(kMouseTextYBegin)
{
}

void CMouseTextSeries::SetYBegin(int nYBegin)
{
    m_nYBegin = nYBegin;
}

void CMouseTextSeries::Clear()
{
    // The time value is kept. Draw may still run with the space, which leaves no visible mark.
    m_strText = QStringLiteral(" ");
    CChartSeries::Clear();
}

int CMouseTextSeries::GetSeries() const
{
    return SeriesMouseText;
}

void CMouseTextSeries::PreCalc()
{
}

void CMouseTextSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    if (!pPainter || !pOption || !m_pXAxis)
        return;
    if (m_strText.isEmpty() || !WithinXRange(m_pXAxis, m_dTimeValue))
        return;
    pPainter->setPen(pOption->m_colorMouseText);
    const int x = CalcXPosValue(m_dTimeValue);
    // The small rectangle gives the starting corner, and boundingRect returns the space the text
    // really takes from there. The text therefore begins at the time's x position and runs to the
    // right without being cut to 15 by 8 pixels.
    const QRect rcText = pPainter->boundingRect(QRect(QPoint(x, m_nYBegin), QPoint(x + 14, m_nYBegin + 7)),
                                                Qt::AlignLeft, m_strText);
    if (rcText.isValid())
        pPainter->drawText(QRectF(rcText), m_strText, QTextOption());
}

} // namespace OstraGUIToolkit
