#ifndef OSTRAGUITOOLKIT_SELECTRECTSERIES_H
#define OSTRAGUITOOLKIT_SELECTRECTSERIES_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/ChartSeries.h"
#include "Timeslider/TimeSliderData.h"

#include <QPoint>
#include <QVector>

namespace OstraGUIToolkit {

// Frames the selected row and paints the selection ranges of the marquee
// row. The points are the row boundaries: point i is the top of row i, the
// last point the bottom of the last row.
class OSTRAGUITOOLKIT_EXPORT CSelectRectSeries : public CChartSeries
{
public:
    CSelectRectSeries();

    void SetSelectIndex(int nRow);
    int GetSelectIndex() const;
    void SetSelectAt(const QPoint& point);
    // A pixel on the boundary of two rows belongs to the upper one.
    int IndexAt(const QPoint& point) const;

    void AddSelectRect(unsigned int nRow, double a, double b);
    void GetSelectRects(unsigned int& nRow, QVector<struTimeSliderData::SelectedData>& vecRects) const;
    void ClearSelectRect(unsigned int nRow);
    // Drops the ranges only; the row boundaries and the selected row stay.
    void Clear() override;

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

private:
    int m_nSelectIndex;
    int m_nMarqueeIndex;
    QVector<struTimeSliderData::SelectedData> m_vecSelectRects;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SELECTRECTSERIES_H
