#ifndef OSTRA_TEST_FOCUSWINDOW_H
#define OSTRA_TEST_FOCUSWINDOW_H

#include <QLineEdit>
#include <QWidget>

namespace OstraTest {

// A shown window holding a field and, below it, a line edit that takes the
// focus away, for tests of focus-in and focus-out behaviour. Focus moves
// synchronously only once the window is active.
class CFocusWindow
{
public:
    // Takes ownership of the field.
    explicit CFocusWindow(QWidget* pField);

    bool Activate();
    QWidget* Window() { return &m_window; }
    QLineEdit* Other() { return m_pOther; }

private:
    QWidget m_window;
    QLineEdit* m_pOther = nullptr;
};

} // namespace OstraTest

#endif // OSTRA_TEST_FOCUSWINDOW_H
