#ifndef OSTRAGUITOOLKIT_PIECHARTVIEW_P_H
#define OSTRAGUITOOLKIT_PIECHARTVIEW_P_H

// Label texts and placement of the pie chart's slices, apart from the
// painter. Not installed.

#include "Core/GUIToolkitGlobal.h"

#include <QPoint>
#include <QString>

namespace OstraGUIToolkit {
namespace Internal {

// Slices of this sweep (degrees) or less get their labels outside, on a
// leader line.
constexpr double kPieThinSliceSweep = 18.0;

// The value as the chart prints it (32 significant digits).
OSTRAGUITOOLKIT_EXPORT QString PieValueText(double dValue);
// The share of a slice of that sweep, two significant digits and "%".
OSTRAGUITOOLKIT_EXPORT QString PiePercentText(double dSweep);

// Where a slice's labels go, in the pie's own coordinates (the pie's
// bounding square starts at 0, 0). Text points are baseline starts.
struct PieLabelPlacement
{
    bool bLeaderLines = false;
    QPoint ptArc;  // on the arc at the slice's mid angle
    QPoint ptBend; // leader lines: ptArc -> ptBend -> ptEnd
    QPoint ptEnd;
    QPoint ptValue;
    QPoint ptPercent;
};

// iValueWidth, iPercentWidth: widths of the two texts; iFontHeight the
// font's height, the line step when both texts are shown.
OSTRAGUITOOLKIT_EXPORT PieLabelPlacement PlacePieLabels(double dStart, double dSweep, int iPieSize, int iValueWidth,
                                                        int iPercentWidth, int iFontHeight, bool bShowValue);

} // namespace Internal
} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PIECHARTVIEW_P_H
