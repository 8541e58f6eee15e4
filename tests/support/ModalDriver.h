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

} // namespace OstraTest

#endif // OSTRA_TEST_MODALDRIVER_H
