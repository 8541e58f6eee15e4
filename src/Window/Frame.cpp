/*
 * Passes empty window flags, so a parented frame stays embedded.
 */
#include "Window/Frame.h"

namespace OstraGUIToolkit {

CFrame::CFrame(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
}

} // namespace OstraGUIToolkit
