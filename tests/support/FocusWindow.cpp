/*
 * Builds a small shown window around a field under test, with a second line edit as the other
 * focus target.
 */
#include "FocusWindow.h"

#include <QTest>
#include <QVBoxLayout>

namespace OstraTest {

CFocusWindow::CFocusWindow(QWidget* pField)
{
    auto* pLayout = new QVBoxLayout(&m_window);
    m_pOther = new QLineEdit(&m_window);
    // The layout makes m_window the field's parent, so the window deletes it.
    pLayout->addWidget(pField);
    pLayout->addWidget(m_pOther);
    m_window.resize(300, 100);
    m_window.move(100, 100);
    m_window.show();
}

bool CFocusWindow::Activate()
{
    m_window.activateWindow();
    return QTest::qWaitForWindowActive(&m_window);
}

} // namespace OstraTest
