#ifndef OSTRAGUITOOLKIT_COMBOPOPUPGEOMETRY_P_H
#define OSTRAGUITOOLKIT_COMBOPOPUPGEOMETRY_P_H

#include <QPoint>
#include <QRect>

class QAbstractItemView;

namespace OstraGUIToolkit::Internal {

// Height of a pop-up list that shows up to iMaxVisible of iRows rows of the
// view's row-0 height, with a frame of 6 and the horizontal bar when shown.
int PopupListHeight(const QAbstractItemView* pView, int iRows, int iMaxVisible);

// Where a pop-up of w x h opens under a field whose bottom-left lies at the
// global anchor and whose line is iLineHeight high: kept inside the screen
// horizontally, and moved above the field, with the height cut to the room
// there, when the room below is too small and the room above is larger.
QRect PopupGeometry(const QRect& screen, const QPoint& anchor, int iLineHeight, int w, int h);

} // namespace OstraGUIToolkit::Internal

#endif // OSTRAGUITOOLKIT_COMBOPOPUPGEOMETRY_P_H
