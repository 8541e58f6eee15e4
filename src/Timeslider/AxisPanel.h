#ifndef OSTRAGUITOOLKIT_AXISPANEL_H
#define OSTRAGUITOOLKIT_AXISPANEL_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/ChartAxis.h"
#include "Timeslider/ChartSeries.h"

#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

namespace OstraGUIToolkit {

class QStyleOptionTimeSlider;

// Two axes, a chart rectangle and an ordered list of owned series drawn one
// after the other. A series is pre-calculated only after a change of scale
// or of its own data, so a pan costs only the series' Draw.
class OSTRAGUITOOLKIT_EXPORT CAxisPanel
{
public:
    CAxisPanel();
    virtual ~CAxisPanel();

    void SetName(const QString& strName);
    QString GetName() const;
    void SetTitle(const QString& strTitle);
    QString GetTitle() const;

    // Corners (x, y) and (x + w - 1, y + h - 1).
    void SetChartRect(int x, int y, int w, int h);
    QRect GetChartRect() const;
    void SetPanelRect(const QRect& rcPanel);
    QRect GetPanelRect() const;

    void AddSeries(CChartSeries* pSeries);
    void InsertSeries(int nIndex, CChartSeries* pSeries);
    CChartSeries* GetSeries(int nIndex) const;
    CChartSeries* GetSeries(CChartSeries::SeriesType eType) const;
    void GetSeries(CChartSeries::SeriesType eType, QVector<CChartSeries*>& vecSeries) const;
    void RemoveSeries(int nIndex);
    int SeriesCount() const;
    void ClearSeries();

    virtual void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption);

    // The sliders set ranges and flags on the axes directly.
    CChartAxis m_axisVertical;
    CChartAxis m_axisHorizontal;

private:
    Q_DISABLE_COPY(CAxisPanel)

    QString m_strName;
    QString m_strTitle;
    QRect m_rcChart;
    QRect m_rcPanel;
    QVector<CChartSeries*> m_vecSeries;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_AXISPANEL_H
