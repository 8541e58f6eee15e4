#ifndef OSTRAGUITOOLKIT_AXISSERIES_H
#define OSTRAGUITOOLKIT_AXISSERIES_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/ChartSeries.h"

#include <QFont>

namespace OstraGUIToolkit {

// The time scale: ticks every interval seconds aligned to local midnight,
// every n-th visible tick long and labelled "hh:mm".
class OSTRAGUITOOLKIT_EXPORT CAxisSeries : public CChartSeries
{
public:
    // Any other value leaves the labels left-aligned at their tick.
    enum AxisStyle : int {
        AxisStyleNormal = 0,    // labels centred on their tick
        AxisStyleSimplified = 1 // labels 2 pixels right of their tick
    };

    explicit CAxisSeries(int nTimeZoneSeconds);

    void SetTextShowInterval(int nInterval);
    void SetAxisStyle(AxisStyle eStyle);

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

    // Top pixels of the labels and of the ticks; the sliders place them.
    int m_nLabelY;
    int m_nTickY;

private:
    QFont m_font;
    int m_nTimeZoneSeconds;
    AxisStyle m_eAxisStyle;
    int m_nTextShowInterval;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_AXISSERIES_H
