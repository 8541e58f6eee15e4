/*
 * Passes construction straight to QRadioButton, adding no state or behaviour of its own.
 */
#include "Button/RadioButton.h"

namespace OstraGUIToolkit {

CRadioButton::CRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

CRadioButton::CRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

} // namespace OstraGUIToolkit
