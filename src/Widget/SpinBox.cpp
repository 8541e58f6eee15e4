/*
 * Forwards the parent to QSpinBox and adds no other behaviour.
 */
#include "Widget/SpinBox.h"

namespace OstraGUIToolkit {

CSpinBox::CSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

} // namespace OstraGUIToolkit
