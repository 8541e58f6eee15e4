#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace OstraTest {

std::shared_ptr<bool> OnNextModal(ModalAction action, int timeoutMs)
{
    auto done = std::make_shared<bool>(false);
    // A modal widget already open when the driver is set up is not "next".
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before) {
            timer->stop();
            timer->deleteLater();
            action(modal);
            *done = true;
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            qWarning("OstraTest::OnNextModal: no modal widget appeared within %d ms", timeoutMs);
        }
    });
    timer->start();
    return done;
}

std::shared_ptr<bool> ClickOnNextModal(const QString& buttonObjectName, int timeoutMs)
{
    return OnNextModal([buttonObjectName](QWidget* modal) {
        auto* button = modal->findChild<QAbstractButton*>(buttonObjectName);
        if (!button) {
            qWarning() << "OstraTest::ClickOnNextModal: no button" << buttonObjectName << "in" << modal;
            return;
        }
        if (!button->isVisible())
            qWarning() << "OstraTest::ClickOnNextModal: button" << buttonObjectName << "is hidden";
        QTest::mouseClick(button, Qt::LeftButton);
    }, timeoutMs);
}

static void OnDialog(QWidget* modal, void (QDialog::*slot)())
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        (dialog->*slot)();
    else
        qWarning() << "OstraTest: modal widget is no dialog:" << modal;
}

std::shared_ptr<bool> AcceptNextModal(int timeoutMs)
{
    return OnNextModal([](QWidget* modal) { OnDialog(modal, &QDialog::accept); }, timeoutMs);
}

std::shared_ptr<bool> RejectNextModal(int timeoutMs)
{
    return OnNextModal([](QWidget* modal) { OnDialog(modal, &QDialog::reject); }, timeoutMs);
}

} // namespace OstraTest
