#ifndef OSTRAGUITOOLKIT_LINEEDIT_P_H
#define OSTRAGUITOOLKIT_LINEEDIT_P_H

#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace OstraGUIToolkit {
namespace PasswordInput {

// What a password field refuses, shared by the plain and the fancy one.

// Copy, cut and paste shortcuts: accepted but dropped, so they go nowhere
// else either.
inline bool IsRefusedKey(QKeyEvent* event)
{
    return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Cut);
}

// The middle button pastes the selection clipboard on X11; its press would
// also move the cursor.
inline bool IsRefusedButton(QMouseEvent* event)
{
    return event->button() == Qt::MiddleButton;
}

// With drops switched off a drag-enter is refused, but a drop delivered to
// the widget would still insert its text.
inline void RefuseDrag(QDropEvent* event)
{
    event->ignore();
}

} // namespace PasswordInput
} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_LINEEDIT_P_H
