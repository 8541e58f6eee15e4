#include "Timeslider/ChartAxis.h"
#include "Timeslider/AxisPanel.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace OstraGUIToolkit {

namespace {

// qRound of a double outside the int range is undefined; a degenerate range
// (a tiny span, an infinite limit) must not turn into undefined behaviour.
int BoundedRound(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    const double dLimit = double(std::numeric_limits<int>::max() / 2);
    return qRound(qBound(-dLimit, dValue, dLimit));
}

} // namespace

CChartAxis::CChartAxis()
    : m_pAxisPanel(nullptr)
    , m_dMin(0)
    , m_dMax(100)
    , m_bHorizontal(true)
    , m_bInverted(false)
    , m_bConversion(true)
    , m_nStart(0)
    , m_nEnd(0)
    , m_nSize(0)
    , m_dRatio(0)
    , m_dRange(0)
{
}

void CChartAxis::SetMinMax(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

void CChartAxis::GetMinMax(double& dMin, double& dMax) const
{
    dMin = m_dMin;
    dMax = m_dMax;
}

void CChartAxis::SetHorizontal(bool bHorizontal)
{
    m_bHorizontal = bHorizontal;
}

void CChartAxis::SetInverted(bool bInverted)
{
    m_bInverted = bInverted;
}

void CChartAxis::SetConversion(bool bConversion)
{
    m_bConversion = bConversion;
}

void CChartAxis::SetAxisPanel(CAxisPanel* pPanel)
{
    m_pAxisPanel = pPanel;
}

CAxisPanel* CChartAxis::GetAxisPanel() const
{
    return m_pAxisPanel;
}

int CChartAxis::CalcPosValue(double dValue) const
{
    const double dOffset = m_bInverted ? m_dMax - dValue : dValue - m_dMin;
    return m_nStart + BoundedRound(m_dRatio * dOffset);
}

double CChartAxis::CalcPosPoint(int nPixel) const
{
    // An axis without pixels (chart rectangle never set) has no scale: every
    // pixel is the start value rather than inf or NaN.
    const double dOffset = m_nSize == 0 ? 0.0 : double(nPixel - m_nStart) * m_dRange / m_nSize;
    return m_bHorizontal ? m_dMin + dOffset : m_dMax - dOffset;
}

void CChartAxis::InternalCalcPositions()
{
    const QRect rcChart = m_pAxisPanel ? m_pAxisPanel->GetChartRect() : QRect();
    if (m_bHorizontal) {
        m_nStart = rcChart.left();
        m_nEnd = rcChart.right() + 1;
    } else {
        m_nStart = rcChart.top();
        m_nEnd = rcChart.bottom() + 1;
    }
    RecalcSizeCenter();
}

void CChartAxis::Draw(QPainter* /*pPainter*/)
{
    InternalCalcPositions();
}

void CChartAxis::RecalcSizeCenter()
{
    m_nSize = m_nEnd - m_nStart;
    InternalCalcRange();
}

void CChartAxis::InternalCalcRange()
{
    m_dRange = m_dMax - m_dMin;
    if (!m_bConversion)
        m_dRatio = 1.0;
    else if (m_dRange != 0)
        m_dRatio = m_nSize / m_dRange;
    else
        m_dRatio = 0;
}

} // namespace OstraGUIToolkit
