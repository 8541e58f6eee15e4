/*
 * Computes the height of a drop-down list and places it on the screen, below its field or above
 * it.
 */
#include "ComboBox/ComboPopupGeometry_p.h"

#include <QAbstractItemView>
#include <QScrollBar>

#include <algorithm>

namespace OstraGUIToolkit::Internal {

int PopupListHeight(const QAbstractItemView* pView, int iRows, int iMaxVisible)
{
    // Takes the first row's height for each row: 8 rows of 20 with a maximum of 10 give 166.
    int h = pView->sizeHintForRow(0) * std::min(iMaxVisible, iRows) + 6;
    const QScrollBar* pBar = pView->horizontalScrollBar();
    if (pBar && pBar->isVisible())
        h += pBar->sizeHint().height();
    return h;
}

QRect PopupGeometry(const QRect& screen, const QPoint& anchor, int iLineHeight, int w, int h)
{
    w = std::min(w, screen.width());
    int x = anchor.x();
    // QRect::right() is left + width - 1, hence the added 1.
    if (x + w > screen.right() + 1)
        x = screen.right() + 1 - w;
    x = std::max(x, screen.left());

    int y = anchor.y();
    const int iTopSpace = anchor.y() - iLineHeight - screen.top() + 2;
    const int iBottomSpace = screen.bottom() - anchor.y();
    // With screen rows 0 to 1079, anchor 1000, line height 24 and h 200, there are 79 below and
    // 978 above, so y becomes 778. Equal spaces keep the list below.
    if (h > iBottomSpace) {
        h = std::min(std::max(iTopSpace, iBottomSpace), h);
        if (iTopSpace > iBottomSpace)
            y = anchor.y() - h - iLineHeight + 2;
    }
    return QRect(x, y, w, h);
}

} // namespace OstraGUIToolkit::Internal
