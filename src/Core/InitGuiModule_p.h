#ifndef OSTRAGUITOOLKIT_INITGUIMODULE_P_H
#define OSTRAGUITOOLKIT_INITGUIMODULE_P_H

// Placement and time maths behind the free helpers, apart from the screens
// and the clock, so that layouts the test machine lacks can be checked.
// Not installed.

#include "Core/GUIToolkitGlobal.h"

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace OstraGUIToolkit {
namespace Internal {

// The point clamped into the rectangle, edges included.
OSTRAGUITOOLKIT_EXPORT QPoint ClampPointToRect(const QPoint& point, const QRect& area);
// A size-W x H rectangle at the start point, moved left or up so that it does
// not pass the screen's right or bottom edge.
OSTRAGUITOOLKIT_EXPORT QRect FitRectToScreen(const QPoint& start, const QSize& size, const QRect& screen);
// A pop-up of the size below the anchor, else above it, else below after all;
// horizontally inside the screen.
OSTRAGUITOOLKIT_EXPORT QRect PlaceBesideAnchor(const QRect& anchor, const QSize& popup, const QRect& screen);
// Top-left corner that centres a widget of the size on the screen.
OSTRAGUITOOLKIT_EXPORT QPoint ScreenCenterPosition(const QSize& widget, const QRect& screen);
// The local offset from UTC in seconds at the instant.
OSTRAGUITOOLKIT_EXPORT int LocalOffsetFromUtc(const QDateTime& instant);

} // namespace Internal
} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_INITGUIMODULE_P_H
