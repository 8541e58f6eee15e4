#include "Window/ScrollArea.h"

#include "Slider/ScrollBar.h"

namespace OstraGUIToolkit {

CScrollArea::CScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setVerticalScrollBar(new CVerScrollBar(this));
    setHorizontalScrollBar(new CHorScrollBar(this));
}

} // namespace OstraGUIToolkit
