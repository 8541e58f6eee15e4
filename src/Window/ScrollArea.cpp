/*
 * Replaces both default scroll bars; QScrollArea deletes the old ones and owns the new.
 */
#include "Window/ScrollArea.h"

#include "Widget/ScrollBar.h"

namespace OstraGUIToolkit {

CScrollArea::CScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setVerticalScrollBar(new CVerScrollBar(this));
    setHorizontalScrollBar(new CHorScrollBar(this));
}

} // namespace OstraGUIToolkit
