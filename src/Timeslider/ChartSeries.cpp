/*
 * Keeps the points of a chart series in two parallel vectors, one for x and one for y, and turns
 * them into pixels through two axes that it is handed and does not create. Subclasses supply
 * PreCalc and Draw and work from the points, axes and settings kept here. Until SetChartAxis has
 * been called the conversions in both directions answer 0, so axes have to be set before positions
 * mean anything.
 */
#include "Timeslider/ChartSeries.h"
#include "Timeslider/ChartAxis.h"

#include <algorithm>

namespace OstraGUIToolkit {

QStyleOptionTimeSlider::QStyleOptionTimeSlider()
    : QStyleOption(Version, Type)
    , m_nChartMargin(0)
    , m_bOpenSelectRect(false)
    , m_dSelectRectOpacity(0.5)
{
}

CChartSeries::CChartSeries()
    : m_pAxisPanel(nullptr)
    , m_pXAxis(nullptr)
    , m_pYAxis(nullptr)
    , m_bStairs(false)
    , m_nInterval(-1)
    , m_bDirty(false)
{
}

CChartSeries::~CChartSeries() = default;

void CChartSeries::SetAxisPanel(CAxisPanel* pPanel)
{
    m_pAxisPanel = pPanel;
}

void CChartSeries::SetChartAxis(CChartAxis* pXAxis, CChartAxis* pYAxis)
{
    m_pXAxis = pXAxis;
    m_pYAxis = pYAxis;
}

void CChartSeries::Add(double y)
{
    // The count before the append serves as x, so points added this way to an empty series get x =
    // 0, 1, 2 and so on.
    AddXY(Count(), y);
}

void CChartSeries::AddXY(double x, double y)
{
    m_vecX.append(x);
    m_vecY.append(y);
}

void CChartSeries::SetX(int nIndex, double x)
{
    if (nIndex < 0 || nIndex >= m_vecX.size())
        return;
    m_vecX[nIndex] = x;
}

void CChartSeries::SetXY(int nIndex, double x, double y)
{
    // AddXY appends to both vectors and Clear empties both, so a check against the x vector covers
    // the y vector too.
    if (nIndex < 0 || nIndex >= m_vecX.size())
        return;
    m_vecX[nIndex] = x;
    m_vecY[nIndex] = y;
}

int CChartSeries::Count() const
{
    return m_vecX.size();
}

void CChartSeries::Clear()
{
    m_vecX.clear();
    m_vecY.clear();
    m_bDirty = true;
}

namespace {

double MaxOf(const QVector<double>& vec)
{
    // On an empty vector max_element returns the end iterator, which must not be dereferenced.
    return vec.isEmpty() ? 0.0 : *std::max_element(vec.cbegin(), vec.cend());
}

double MinOf(const QVector<double>& vec)
{
    return vec.isEmpty() ? 0.0 : *std::min_element(vec.cbegin(), vec.cend());
}

int PosOnAxis(const CChartAxis* pAxis, const QVector<double>& vec, int nIndex)
{
    if (!pAxis)
        return 0;
    if (nIndex < 0 || nIndex >= vec.size())
        return pAxis->GetStart();
    return pAxis->CalcPosValue(vec.at(nIndex));
}

} // namespace

double CChartSeries::MaxXValue() const
{
    return MaxOf(m_vecX);
}

double CChartSeries::MinXValue() const
{
    return MinOf(m_vecX);
}

double CChartSeries::MaxYValue() const
{
    return MaxOf(m_vecY);
}

double CChartSeries::MinYValue() const
{
    return MinOf(m_vecY);
}

int CChartSeries::CalcXPos(int nIndex) const
{
    return PosOnAxis(m_pXAxis, m_vecX, nIndex);
}

int CChartSeries::CalcYPos(int nIndex) const
{
    return PosOnAxis(m_pYAxis, m_vecY, nIndex);
}

int CChartSeries::CalcXPosValue(double dValue) const
{
    return m_pXAxis ? m_pXAxis->CalcPosValue(dValue) : 0;
}

int CChartSeries::CalcYPosValue(double dValue) const
{
    return m_pYAxis ? m_pYAxis->CalcPosValue(dValue) : 0;
}

double CChartSeries::XScreenToValue(int nPixel) const
{
    return m_pXAxis ? m_pXAxis->CalcPosPoint(nPixel) : 0.0;
}

double CChartSeries::YScreenToValue(int nPixel) const
{
    return m_pYAxis ? m_pYAxis->CalcPosPoint(nPixel) : 0.0;
}

void CChartSeries::SetStairs(bool bStairs)
{
    m_bStairs = bStairs;
}

bool CChartSeries::GetStairs() const
{
    return m_bStairs;
}

void CChartSeries::SetInterval(int nInterval)
{
    m_nInterval = nInterval;
}

int CChartSeries::GetInterval() const
{
    return m_nInterval;
}

bool CChartSeries::IsRangeVisible(double dBegin, double dEnd, double dMin, double dMax)
{
    // Both limits are inclusive. Against the span 0 to 10, the range 10 to 12 shows because its
    // begin is inside, and -5 to 20 shows through the last test although neither end is inside; 11
    // to 12 fails all three.
    return (dEnd >= dMin && dEnd <= dMax) || (dBegin >= dMin && dBegin <= dMax) || (dBegin <= dMin && dEnd >= dMax);
}

int CChartSeries::GetSeries() const
{
    // Matches no SeriesType value, so a subclass that is to be found by type has to override this.
    return -1;
}

} // namespace OstraGUIToolkit
