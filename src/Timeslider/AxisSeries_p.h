#ifndef OSTRAGUITOOLKIT_AXISSERIES_P_H
#define OSTRAGUITOOLKIT_AXISSERIES_P_H

#include "Core/GUIToolkitGlobal.h"

#include <QVector>

namespace OstraGUIToolkit {

// One visible tick of the time scale.
struct struAxisTick
{
    qint64 nTime = 0;  // axis seconds
    bool bLong = false; // long and labelled
    int nShift = 0;    // pixel correction: +1 at the minimum, -1 at the maximum
};

// The visible ticks of a time scale over [dMin, dMax]: steps of nInterval
// seconds from the local midnight (UTC offset nTimeZoneSeconds) at or before
// the minimum. None for an interval of 0 or less or a chart narrower than 70
// pixels.
OSTRAGUITOOLKIT_EXPORT QVector<struAxisTick> CalcAxisTicks(double dMin, double dMax, int nChartLeft,
                                                          int nChartRight, int nInterval, int nTextShowInterval,
                                                          int nTimeZoneSeconds);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_AXISSERIES_P_H
