#ifndef OSTRA_TEST_NOTIFICATIONFIXTURE_H
#define OSTRA_TEST_NOTIFICATIONFIXTURE_H

// Header only: the support library is built without the toolkit's include
// path, the tests that include this have it.

#include "Dialog/InformationDlg.h"
#include "Widget/TextEdit.h"

#include <QCursor>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace OstraTest {

// A shown window with a child to pass as the parent of bottom-right
// notifications: the shared pop-up then belongs to the window and goes
// with it, pages and all. Create one per test function.
class CNotificationWindow
{
public:
    CNotificationWindow()
        : m_pWindow(new QWidget)
        , m_pChild(new QWidget(m_pWindow))
    {
        QCursor::setPos(0, 0);
        m_pWindow->resize(300, 200);
        m_pWindow->show();
    }

    ~CNotificationWindow()
    {
        // Nothing else clears the flag when the pop-up is deleted.
        delete m_pWindow.data();
        OstraGUIToolkit::CInformationDlg::m_bInfoDlgShow = false;
        QCursor::setPos(0, 0);
    }

    QWidget* Window() const { return m_pWindow; }
    QWidget* Child() const { return m_pChild; }
    // Null while nothing was shown.
    OstraGUIToolkit::CInformationDlg* Popup() const
    {
        return m_pWindow->findChild<OstraGUIToolkit::CInformationDlg*>();
    }
    // The text of the page on show (its first page).
    QString Text() const
    {
        OstraGUIToolkit::CInformationDlg* popup = Popup();
        return popup ? popup->findChild<OstraGUIToolkit::CTextBrowser*>("m_pLabelPath")->toPlainText() : QString();
    }

private:
    QPointer<QWidget> m_pWindow;
    QPointer<QWidget> m_pChild;
};

} // namespace OstraTest

#endif // OSTRA_TEST_NOTIFICATIONFIXTURE_H
