/*
 * Keeps two independent row marks, a selected row that gets a frame and a marquee row that gets
 * translucent time ranges, and paints both. Points become rows through IndexAt, which SetSelectAt
 * uses to move the frame. The ranges come in through AddSelectRect and are held as axis values, so
 * Draw converts them to pixels for the axis range visible at that moment. An index of -1 means no
 * row in both marks.
 */
#include "Timeslider/SelectRectSeries.h"
#include "Timeslider/AxisPanel.h"

#include <QPainter>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

constexpr int kSelectFrameHeight = 24;

} // namespace

CSelectRectSeries::CSelectRectSeries()
    : m_nSelectIndex(-1)
    , m_nMarqueeIndex(-1)
{
}

void CSelectRectSeries::SetSelectIndex(int nRow)
{
    m_nSelectIndex = nRow;
}

int CSelectRectSeries::GetSelectIndex() const
{
    return m_nSelectIndex;
}

void CSelectRectSeries::SetSelectAt(const QPoint& point)
{
    // A point outside the rows leaves the selection as it was; SetSelectIndex(-1) removes it.
    const int nRow = IndexAt(point);
    if (nRow != -1)
        m_nSelectIndex = nRow;
}

int CSelectRectSeries::IndexAt(const QPoint& point) const
{
    // N points bound N - 1 rows, and x is ignored. With boundaries at 28, 52 and 76, y = 52 fits
    // both rows and the loop stops at row 0.
    for (int i = 0; i + 1 < Count(); ++i) {
        const int y1 = CalcYPos(i);
        const int y2 = CalcYPos(i + 1);
        if (y1 <= point.y() && point.y() <= y2)
            return i;
    }
    return -1;
}

void CSelectRectSeries::AddSelectRect(unsigned int nRow, double a, double b)
{
    // One row number serves the whole list, so a call with another row moves the ranges already
    // stored to that row as well.
    m_nMarqueeIndex = int(nRow);
    struTimeSliderData::SelectedData data;
    // The ends may come in either order, as when a range is dragged from right to left.
    data.begin = std::min(a, b);
    data.end = std::max(a, b);
    m_vecSelectRects.append(data);
}

void CSelectRectSeries::GetSelectRects(unsigned int& nRow, QVector<struTimeSliderData::SelectedData>& vecRects) const
{
    // With no marquee row the -1 arrives as the largest unsigned value, together with an empty
    // list.
    nRow = unsigned(m_nMarqueeIndex);
    vecRects = m_vecSelectRects;
}

void CSelectRectSeries::ClearSelectRect(unsigned int nRow)
{
    // Another row's number leaves the ranges untouched.
    if (nRow == unsigned(m_nMarqueeIndex))
        Clear();
}

void CSelectRectSeries::Clear()
{
    m_nMarqueeIndex = -1;
    m_vecSelectRects.clear();
}

int CSelectRectSeries::GetSeries() const
{
    return SeriesSelectRect;
}

void CSelectRectSeries::PreCalc()
{
}

void CSelectRectSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    if (!pPainter || !pOption || !m_pXAxis || !m_pAxisPanel)
        return;
    double dMin = 0;
    double dMax = 0;
    m_pXAxis->GetMinMax(dMin, dMax);
    const int nPanelWidth = m_pAxisPanel->GetPanelRect().width();
    for (int i = 0; i < Count(); ++i) {
        const int y = CalcYPos(i);
        if (i == m_nSelectIndex) {
            pPainter->save();
            pPainter->setPen(QPen(QBrush(pOption->m_colorSelectGridLine), 1.0, Qt::SolidLine, Qt::SquareCap,
                                  Qt::BevelJoin));
            // A one-pixel outline is drawn one pixel beyond the right edge of a QRect. For a panel
            // 500 wide the edge is 498 and the line falls on 499, the last panel column.
            pPainter->drawRect(QRect(QPoint(0, y), QPoint(nPanelWidth - 2, y + kSelectFrameHeight - 1)));
            pPainter->restore();
        }
        if (pOption->m_bOpenSelectRect && i == m_nMarqueeIndex) {
            pPainter->save();
            pPainter->setOpacity(pOption->m_dSelectRectOpacity);
            for (const struTimeSliderData::SelectedData& data : m_vecSelectRects) {
                if (!IsRangeVisible(data.begin, data.end, dMin, dMax))
                    continue;
                // Clamping keeps the fill inside the chart: with 3600 to 7200 visible, a range
                // from 0 to 5400 is painted from 3600 to 5400.
                const int nLeft = CalcXPosValue(std::max(data.begin, dMin));
                const int nRight = CalcXPosValue(std::min(data.end, dMax));
                // The fill leaves out the first and last of the 24 pixel rows, so it covers 22 of
                // them, and it stops one pixel before the end position.
                pPainter->fillRect(QRect(QPoint(nLeft, y + 1), QPoint(nRight - 1, y + kSelectFrameHeight - 2)),
                                   pOption->m_colorSelectRect);
            }
            pPainter->restore();
        }
    }
}

} // namespace OstraGUIToolkit
