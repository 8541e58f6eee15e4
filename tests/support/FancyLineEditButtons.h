#ifndef OSTRA_TEST_FANCYLINEEDITBUTTONS_H
#define OSTRA_TEST_FANCYLINEEDITBUTTONS_H

#include "Button/IconButton.h"
#include "LineEdit/FancyLineEdit.h"

namespace OstraTest {

// The icon button on one side of a fancy line edit (header-only: the
// support library does not link the toolkit).
inline OstraGUIToolkit::CIconButton* Button(OstraGUIToolkit::CFancyLineEdit& edit,
                                            OstraGUIToolkit::CFancyLineEdit::Side side)
{
    // Created left first, then right.
    const QList<OstraGUIToolkit::CIconButton*> buttons =
        edit.findChildren<OstraGUIToolkit::CIconButton*>(QString(), Qt::FindDirectChildrenOnly);
    return buttons.value(side);
}

} // namespace OstraTest

#endif // OSTRA_TEST_FANCYLINEEDITBUTTONS_H
