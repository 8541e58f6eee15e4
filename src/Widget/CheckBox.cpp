/*
 * Adds no behaviour to QCheckBox; the constructors only forward their arguments.
 */
#include "Widget/CheckBox.h"

namespace OstraGUIToolkit {

CCheckBox::CCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

CCheckBox::CCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
}

} // namespace OstraGUIToolkit
