#ifndef OSTRA_TEST_SCENEMOUSE_H
#define OSTRA_TEST_SCENEMOUSE_H

#include <QPoint>
#include <QPointF>

class QGraphicsScene;

// Mouse events sent straight to a graphics scene, without a view: the scene
// hit-tests by scene position, and a pressed item grabs the later moves.
// The screen position is the scene position rounded, unless given.
namespace OstraTest::SceneMouse {

void Press(QGraphicsScene* scene, const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void PressAt(QGraphicsScene* scene, const QPointF& scenePos, const QPoint& screenPos,
             Qt::MouseButton button = Qt::LeftButton);
// A move with the button of the last Press held (Qt::NoButton after a Release).
void Move(QGraphicsScene* scene, const QPointF& scenePos);
void Release(QGraphicsScene* scene, const QPointF& scenePos);
// Press at from, one move per step, release at to.
void Drag(QGraphicsScene* scene, const QPointF& from, const QPointF& to, int steps = 1,
          Qt::MouseButton button = Qt::LeftButton);
// A hover move (no button held) at scenePos.
void Hover(QGraphicsScene* scene, const QPointF& scenePos);

} // namespace OstraTest::SceneMouse

#endif // OSTRA_TEST_SCENEMOUSE_H
