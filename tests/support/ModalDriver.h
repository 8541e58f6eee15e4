#ifndef OSTRA_TEST_MODALDRIVER_H
#define OSTRA_TEST_MODALDRIVER_H

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace OstraTest {

// Acts on the next modal widget (QApplication::activeModalWidget()) from a
// timer, so a test can run a dialog's exec() or a static helper that blocks.
// The returned flag turns true once the action ran; after timeoutMs without a
// modal widget the driver gives up with a warning.
using ModalAction = std::function<void(QWidget*)>;
std::shared_ptr<bool> OnNextModal(ModalAction action, int timeoutMs = 5000);

// Clicks the button with that object name inside the modal widget.
std::shared_ptr<bool> ClickOnNextModal(const QString& buttonObjectName, int timeoutMs = 5000);
// QDialog::accept() / reject() on it.
std::shared_ptr<bool> AcceptNextModal(int timeoutMs = 5000);
std::shared_ptr<bool> RejectNextModal(int timeoutMs = 5000);

// The guarded forms look once more on the pass after the action: a modal
// widget still open then (a choice the dialog refused, a click that closed
// nothing) is recorded and rejected, so the test fails at once instead of
// blocking in exec().
struct ModalGuard
{
    bool m_bRan = false;       // the action ran
    bool m_bStillOpen = false; // the widget was still open after it
    QString m_strWidget;       // what the action ran on

    bool Passed() const { return m_bRan && !m_bStillOpen; }
    QString Failure() const;
};
// graceMs: how long a widget that closes itself later (a poll, a worker) may
// stay open after the action; 0 means the next pass.
std::shared_ptr<const ModalGuard> GuardNextModal(ModalAction action, int timeoutMs = 5000, int graceMs = 0);
std::shared_ptr<const ModalGuard> GuardClickOnNextModal(const QString& buttonObjectName, int timeoutMs = 5000);
std::shared_ptr<const ModalGuard> GuardAcceptNextModal(int timeoutMs = 5000);

} // namespace OstraTest

#define OSTRA_VERIFY_MODAL(guard) QVERIFY2((guard)->Passed(), qPrintable((guard)->Failure()))

namespace OstraTest {

} // namespace OstraTest

#endif // OSTRA_TEST_MODALDRIVER_H
