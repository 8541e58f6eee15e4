/*
 * Holds the two axes and the owned series of a chart and draws them. Setters only store their
 * values; Draw then derives the axis positions from the chart rectangle and ranges, pre-calculates
 * the series that need it and paints them in list order, so later series lie on top.
 */
#include "Timeslider/AxisPanel.h"

#include <QPainter>
#include <QtDebug>

namespace OstraGUIToolkit {

CAxisPanel::CAxisPanel()
{
    m_axisVertical.SetHorizontal(false);
    // Inverted puts the maximum at the top: with a chart top of 10, a height of 200 and the range
    // 0 to 100, the value 100 maps to pixel 10 and 0 to pixel 210.
    m_axisVertical.SetInverted(true);
    m_axisVertical.SetConversion(true);
    m_axisVertical.SetMinMax(0, 100);
    m_axisVertical.SetAxisPanel(this);

    m_axisHorizontal.SetHorizontal(true);
    m_axisHorizontal.SetInverted(false);
    m_axisHorizontal.SetConversion(true);
    m_axisHorizontal.SetMinMax(0, 100);
    m_axisHorizontal.SetAxisPanel(this);
}

CAxisPanel::~CAxisPanel()
{
    // Runs while the axes still exist, as members are destroyed after this body.
    ClearSeries();
}

void CAxisPanel::SetName(const QString& strName)
{
    m_strName = strName;
}

QString CAxisPanel::GetName() const
{
    return m_strName;
}

void CAxisPanel::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
}

QString CAxisPanel::GetTitle() const
{
    return m_strTitle;
}

void CAxisPanel::SetChartRect(int x, int y, int w, int h)
{
    m_rcChart = QRect(x, y, w, h);
}

QRect CAxisPanel::GetChartRect() const
{
    return m_rcChart;
}

void CAxisPanel::SetPanelRect(const QRect& rcPanel)
{
    m_rcPanel = rcPanel;
}

QRect CAxisPanel::GetPanelRect() const
{
    return m_rcPanel;
}

void CAxisPanel::AddSeries(CChartSeries* pSeries)
{
    InsertSeries(SeriesCount(), pSeries);
}

void CAxisPanel::InsertSeries(int nIndex, CChartSeries* pSeries)
{
    if (!pSeries) {
        qWarning("CAxisPanel::InsertSeries: Cannot insert a null series");
        return;
    }
    // The panel owns its series: a second entry would be deleted twice.
    if (m_vecSeries.contains(pSeries)) {
        qWarning("CAxisPanel::InsertSeries: The series is already in this panel");
        return;
    }
    pSeries->SetAxisPanel(this);
    // The series gets the addresses of this panel's own axes, so it must not be used after the
    // panel is gone.
    pSeries->SetChartAxis(&m_axisHorizontal, &m_axisVertical);
    // Out-of-range positions go to the nearest end instead of past the vector.
    m_vecSeries.insert(qBound(0, nIndex, SeriesCount()), pSeries);
}

CChartSeries* CAxisPanel::GetSeries(int nIndex) const
{
    if (nIndex < 0 || nIndex >= SeriesCount())
        return nullptr;
    return m_vecSeries.at(nIndex);
}

CChartSeries* CAxisPanel::GetSeries(CChartSeries::SeriesType eType) const
{
    for (CChartSeries* pSeries : m_vecSeries) {
        if (pSeries->GetSeries() == eType)
            return pSeries;
    }
    return nullptr;
}

// Appends without clearing, so entries already in vecSeries stay.
void CAxisPanel::GetSeries(CChartSeries::SeriesType eType, QVector<CChartSeries*>& vecSeries) const
{
    for (CChartSeries* pSeries : m_vecSeries) {
        if (pSeries->GetSeries() == eType)
            vecSeries.append(pSeries);
    }
}

void CAxisPanel::RemoveSeries(int nIndex)
{
    if (nIndex < 0 || nIndex >= SeriesCount())
        return;
    // Later series move down by one index.
    delete m_vecSeries.takeAt(nIndex);
}

int CAxisPanel::SeriesCount() const
{
    return m_vecSeries.size();
}

void CAxisPanel::ClearSeries()
{
    // Emptied first, so a series' destructor never sees itself in the list.
    const QVector<CChartSeries*> vecSeries = m_vecSeries;
    m_vecSeries.clear();
    qDeleteAll(vecSeries);
}

void CAxisPanel::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    // Read before the recomputation overwrites them, for the comparison below.
    const double dOldVerticalRatio = m_axisVertical.GetRatio();
    const double dOldHorizontalRatio = m_axisHorizontal.GetRatio();
    m_axisVertical.InternalCalcPositions();
    m_axisHorizontal.InternalCalcPositions();
    // A call without an option still brings the axis positions up to date and only skips the
    // painting.
    if (!pOption)
        return;
    if (!pPainter) {
        qWarning("CAxisPanel::Draw: Cannot draw with a null painter");
        return;
    }

    // A pan from 0-100 to 20-120 on 800 pixels keeps the ratio at 8, while a zoom or a new chart
    // size changes it.
    const bool bScaleChanged = m_axisVertical.GetRatio() != dOldVerticalRatio
                               || m_axisHorizontal.GetRatio() != dOldHorizontalRatio;
    for (CChartSeries* pSeries : m_vecSeries) {
        if (bScaleChanged || pSeries->m_bDirty) {
            // Raised for a change of scale too, so PreCalc finds the series dirty in both cases.
            pSeries->m_bDirty = true;
            pSeries->PreCalc();
            pSeries->m_bDirty = false;
        }
        // Keeps the pen and font one series sets from reaching the next.
        pPainter->save();
        pSeries->Draw(pPainter, pOption);
        pPainter->restore();
    }
}

} // namespace OstraGUIToolkit
