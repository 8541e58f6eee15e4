/*
 * Builds scene mouse events by hand and delivers them synchronously, doing the bookkeeping a view
 * would otherwise do. The last press is kept in file-wide variables: a press sets them, moves and
 * the release read them, and the release clears the button. All scenes share this state, so one
 * gesture has to end before the next begins, and a move or release carries a button only after a
 * press.
 */
#include "SceneMouse.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace OstraTest::SceneMouse {

namespace {

// The press that started the current drag, as Qt keeps it per button.
Qt::MouseButton s_button = Qt::NoButton;
QPointF s_downScenePos;
QPoint s_downScreenPos;

void Send(QGraphicsScene* scene, QEvent::Type type, const QPointF& scenePos, const QPoint& screenPos,
          Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setScreenPos(screenPos);
    // Last and current position are equal, so an item has to measure a drag from the button-down
    // position, not from the previous event.
    event.setLastScenePos(scenePos);
    event.setLastScreenPos(screenPos);
    event.setButton(button);
    event.setButtons(buttons);
    event.setModifiers(modifiers);
    if (s_button != Qt::NoButton) {
        event.setButtonDownScenePos(s_button, s_downScenePos);
        event.setButtonDownScreenPos(s_button, s_downScreenPos);
    }
    event.setAccepted(false);
    QApplication::sendEvent(scene, &event);
}

} // namespace

void PressAt(QGraphicsScene* scene, const QPointF& scenePos, const QPoint& screenPos, Qt::MouseButton button)
{
    s_button = button;
    s_downScenePos = scenePos;
    s_downScreenPos = screenPos;
    Send(scene, QEvent::GraphicsSceneMousePress, scenePos, screenPos, button, button, Qt::NoModifier);
}

void Press(QGraphicsScene* scene, const QPointF& scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    s_button = button;
    s_downScenePos = scenePos;
    s_downScreenPos = scenePos.toPoint();
    Send(scene, QEvent::GraphicsSceneMousePress, scenePos, scenePos.toPoint(), button, button, modifiers);
}

void Move(QGraphicsScene* scene, const QPointF& scenePos)
{
    Send(scene, QEvent::GraphicsSceneMouseMove, scenePos, scenePos.toPoint(), Qt::NoButton, s_button,
         Qt::NoModifier);
}

void Release(QGraphicsScene* scene, const QPointF& scenePos)
{
    // The button is cleared only after sending, since Send needs it to fill in the button-down
    // positions.
    const Qt::MouseButton button = s_button;
    Send(scene, QEvent::GraphicsSceneMouseRelease, scenePos, scenePos.toPoint(), button, Qt::NoButton,
         Qt::NoModifier);
    s_button = Qt::NoButton;
}

void Drag(QGraphicsScene* scene, const QPointF& from, const QPointF& to, int steps, Qt::MouseButton button)
{
    Press(scene, from, button);
    // Zero or negative steps count as one. From (0,0) to (10,0) in 2 steps, the moves go to (5,0)
    // and (10,0), so the last one reaches the release point.
    steps = qMax(1, steps);
    for (int i = 1; i <= steps; ++i)
        Move(scene, from + (to - from) * i / steps);
    Release(scene, to);
}

void Hover(QGraphicsScene* scene, const QPointF& scenePos)
{
    // Hiding the held button also keeps the button-down positions out of the event; putting it
    // back lets a drag in progress continue.
    const Qt::MouseButton held = s_button;
    s_button = Qt::NoButton;
    Send(scene, QEvent::GraphicsSceneMouseMove, scenePos, scenePos.toPoint(), Qt::NoButton, Qt::NoButton,
         Qt::NoModifier);
    s_button = held;
}

} // namespace OstraTest::SceneMouse
