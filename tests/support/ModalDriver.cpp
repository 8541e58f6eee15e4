/*
 * Polls from a timer for a new modal widget and runs an action on it, since the test's own code is
 * held up in the dialog's event loop by then. The drivers all end in Drive: without a guard it
 * stops polling before it acts, with one it keeps polling to see whether the widget closed. What
 * the passes share lives in shared pointers held by the timer's lambda, so it outlives the call
 * that set it up. A driver therefore has to be set up before the call that blocks.
 */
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

namespace {

// Notes that a widget was hidden, so a dialog reused for a later run is not
// taken for one that stayed open.
class CHideWatch : public QObject
{
public:
    CHideWatch(QWidget* widget, QObject* parent) : QObject(parent) { widget->installEventFilter(this); }
    bool m_bHidden = false;

protected:
    // Only observes: the base class returns false, so the event still reaches the widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_bHidden = true;
        return QObject::eventFilter(watched, event);
    }
};

// Runs action on the next modal widget; with a guard, checks on the following
// pass that the widget closed and rejects it if not.
void Drive(ModalAction action, int timeoutMs, std::shared_ptr<bool> done, std::shared_ptr<ModalGuard> guard,
           int graceMs = 0)
{
    // A modal widget already open when the driver is set up is not "next".
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    // Measures the wait for a modal widget first and, in a guarded run, the grace period
    // afterwards.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // A QPointer, because the dialog may be destroyed between two passes; it then reads as null
    // and counts as closed.
    auto target = std::make_shared<QPointer<QWidget>>();
    auto inAction = std::make_shared<bool>(false);
    auto watch = std::make_shared<QPointer<CHideWatch>>();
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        // An action that spins an event loop of its own is not judged yet.
        if (*inAction)
            return;
        if (guard && guard->m_bRan) {
            QWidget* widget = target->data();
            const bool hidden = !watch->isNull() && watch->data()->m_bHidden;
            const bool open = widget && widget->isVisible() && !hidden;
            // With graceMs 0 this is never true, so the first pass after the action decides.
            if (open && clock->elapsed() < graceMs)
                return;
            // Stopped before the reject below, so no further pass can judge the same widget. The
            // timer is deleted later because this code runs in its own signal.
            timer->stop();
            timer->deleteLater();
            delete watch->data();
            if (open) {
                guard->m_bStillOpen = true;
                qWarning() << "OstraTest: modal widget still open after the action, rejecting it:" << widget;
                if (auto* dialog = qobject_cast<QDialog*>(widget))
                    dialog->reject();
                else
                    widget->close();
            }
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        // If the earlier widget has been destroyed, before is null and any modal widget counts as
        // new.
        if (modal && modal != before) {
            *target = modal;
            if (guard) {
                // Described now, while the widget surely exists; Failure() may be asked after it
                // is gone.
                QDebug(&guard->m_strWidget) << modal;
                *watch = new CHideWatch(modal, timer);
            } else {
                // A single run is all that is needed here, and stopping first keeps an action with
                // its own event loop from being entered again.
                timer->stop();
                timer->deleteLater();
            }
            *inAction = true;
            action(modal);
            *inAction = false;
            if (guard) {
                // Set only once the action has returned, which moves the following passes to the
                // check at the top.
                guard->m_bRan = true;
                // From here the clock measures the grace period.
                clock->restart();
            }
            if (done)
                *done = true;
        } else if (clock->elapsed() > timeoutMs) {
            // A guard keeps m_bRan false here, which Failure() reports as no widget having
            // appeared.
            timer->stop();
            timer->deleteLater();
            qWarning("OstraTest::OnNextModal: no modal widget appeared within %d ms", timeoutMs);
        }
    });
    timer->start();
}

} // namespace

std::shared_ptr<bool> OnNextModal(ModalAction action, int timeoutMs)
{
    auto done = std::make_shared<bool>(false);
    Drive(std::move(action), timeoutMs, done, nullptr);
    return done;
}

QString ModalGuard::Failure() const
{
    // Checked first, since m_bStillOpen is also false when nothing ran.
    if (!m_bRan)
        return QStringLiteral("no modal widget appeared");
    if (m_bStillOpen)
        return QStringLiteral("modal widget still open after the action: ") + m_strWidget;
    return QString();
}

std::shared_ptr<const ModalGuard> GuardNextModal(ModalAction action, int timeoutMs, int graceMs)
{
    auto guard = std::make_shared<ModalGuard>();
    Drive(std::move(action), timeoutMs, nullptr, guard, graceMs);
    return guard;
}

static ModalAction ClickButton(const QString& buttonObjectName)
{
    return [buttonObjectName](QWidget* modal) {
        auto* button = modal->findChild<QAbstractButton*>(buttonObjectName);
        if (!button) {
            qWarning() << "OstraTest::ClickOnNextModal: no button" << buttonObjectName << "in" << modal;
            // Nothing is clicked, so a guarded run will find the widget open, record it and reject
            // it.
            return;
        }
        if (!button->isVisible())
            qWarning() << "OstraTest::ClickOnNextModal: button" << buttonObjectName << "is hidden";
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

std::shared_ptr<bool> ClickOnNextModal(const QString& buttonObjectName, int timeoutMs)
{
    return OnNextModal(ClickButton(buttonObjectName), timeoutMs);
}

std::shared_ptr<const ModalGuard> GuardClickOnNextModal(const QString& buttonObjectName, int timeoutMs)
{
    return GuardNextModal(ClickButton(buttonObjectName), timeoutMs);
}

// Takes the slot as a member pointer so that accepting and rejecting share the type check. A modal
// widget that is no QDialog is left as it is, with a warning.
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

std::shared_ptr<const ModalGuard> GuardAcceptNextModal(int timeoutMs)
{
    return GuardNextModal([](QWidget* modal) { OnDialog(modal, &QDialog::accept); }, timeoutMs);
}

std::shared_ptr<bool> RejectNextModal(int timeoutMs)
{
    return OnNextModal([](QWidget* modal) { OnDialog(modal, &QDialog::reject); }, timeoutMs);
}

} // namespace OstraTest
