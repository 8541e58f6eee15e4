#ifndef OSTRA_TEST_MOUSESEQUENCE_H
#define OSTRA_TEST_MOUSESEQUENCE_H

#include <QPoint>
#include <QWidget>

// Exact mouse sequences sent straight to a widget. In Qt 5.15
// QTest::mouseMove only moves the cursor and QTest::mouseDClick sends only
// the double-click event; these send every event a real mouse would.
namespace OstraTest::Mouse {

void Press(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Release(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A move with the given buttons held (Qt::NoButton for hovering).
void Move(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Click(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press, release, double click, release.
void DoubleClick(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press at from, moves in `steps` equal steps with the button held, release at to.
void Drag(QWidget* widget, const QPoint& from, const QPoint& to, int steps = 4,
          Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Enter and leave events, for hover handling without a real cursor.
void Enter(QWidget* widget, const QPoint& pos = QPoint());
void Leave(QWidget* widget);
void Wheel(QWidget* widget, const QPoint& pos, int angleDeltaY,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace OstraTest::Mouse

#endif // OSTRA_TEST_MOUSESEQUENCE_H
