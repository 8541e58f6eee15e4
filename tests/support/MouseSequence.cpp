/*
 * Builds input events by hand and delivers them with sendEvent, so the widget has handled each one
 * when the call returns. The click, double click and drag are put together from the single press,
 * move and release. The real cursor is not moved, so code that asks QCursor for the position will
 * not see these.
 */
#include "MouseSequence.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace OstraTest::Mouse {

// pos is in the widget's own coordinates; the global position is worked out from it.
static void Send(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                 Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void Press(QWidget* widget, const QPoint& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Send(widget, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

void Release(QWidget* widget, const QPoint& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The buttons of an event are those held after it, so a release lists none while a press lists
    // its own.
    Send(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

void Move(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // No single button causes a move, so only the held ones are given.
    Send(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons, modifiers);
}

void Click(QWidget* widget, const QPoint& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Press(widget, pos, button, modifiers);
    Release(widget, pos, button, modifiers);
}

void DoubleClick(QWidget* widget, const QPoint& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Press(widget, pos, button, modifiers);
    Release(widget, pos, button, modifiers);
    // The second press arrives as a double-click event instead of a normal press, yet still needs
    // its own release.
    Send(widget, QEvent::MouseButtonDblClick, pos, button, button, modifiers);
    Release(widget, pos, button, modifiers);
}

void Drag(QWidget* widget, const QPoint& from, const QPoint& to, int steps, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers)
{
    Press(widget, from, button, modifiers);
    // Zero or negative steps become one, which avoids a division by zero below.
    steps = qMax(1, steps);
    // Multiplying before dividing keeps rounding from adding up: x from 2 to 10 in 4 steps gives
    // 4, 6, 8, 10, so the last move lands on the end point.
    for (int i = 1; i <= steps; ++i)
        Move(widget, from + (to - from) * i / steps, button, modifiers);
    Release(widget, to, button, modifiers);
}

void Enter(QWidget* widget, const QPoint& pos)
{
    QEnterEvent event(pos, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

void Leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void Wheel(QWidget* widget, const QPoint& pos, int angleDeltaY, Qt::KeyboardModifiers modifiers)
{
    // angleDeltaY is in eighths of a degree, so 120 is one notch of a common wheel. The pixel
    // delta stays empty.
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), QPoint(0, angleDeltaY),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace OstraTest::Mouse
