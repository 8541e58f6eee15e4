#ifndef OSTRAGUITOOLKIT_WAITDIALOG_H
#define OSTRAGUITOOLKIT_WAITDIALOG_H

#include "Core/GUIToolkitGlobal.h"
#include "Core/UiSingleton.h"
#include "Dialog/BaseDialog.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

class QTimer;

namespace OstraGUIToolkit {

namespace {
// The waiting animation in the host's resources; pass it as WaitFunction's
// movie file.
const QString kstrGifName = QStringLiteral(":/OstraGUIToolkit/Dialog/Images/Dialog/Loading.gif");
} // namespace

// A label that plays a movie and draws an overlay text on top of it.
class OSTRAGUITOOLKIT_EXPORT CMovieLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CMovieLabel(QWidget* parent = nullptr);

    // Drawn from the next repaint on; a running movie repaints anyway.
    void SetMovieText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strMovieText;
};

// A small modal dialog with an animation. A stop request is only noted; the
// dialog's own 500 ms poll carries it out, so a request from anywhere ends
// the dialog inside its own event loop. Escape does not close it.
class OSTRAGUITOOLKIT_EXPORT CChaseDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CChaseDialog(QWidget* parent, const QString& movieFile, const QString& title, bool bShowCancel);
    ~CChaseDialog() override;

signals:
    // Emitted whenever the dialog is rejected.
    void SignalCancel();

public slots:
    void OnStopChaseByAccept();
    void OnStopChaseByReject();
    void OnImmediatelyStopChase();
    // 0 to 100 replaces the animation by "N%"; other values are ignored.
    void OnSetProgressValue(int iValue);

private slots:
    void OnTimeOut();

private:
    enum StopState
    {
        StopState_Reject = 0,
        StopState_Accept = 1,
        StopState_Running = 2
    };

    QTimer* m_pPollTimer = nullptr;
    int m_nStopState = StopState_Running;
    // An immediate stop asked for before the dialog runs, kept for its run.
    bool m_bStopBeforeRun = false;
    CMovieLabel* m_pMovieLabel = nullptr;
};

class CWaitWatcher;

} // namespace OstraGUIToolkit

OSTRA_DECLARE_UISINGLETON(OSTRAGUITOOLKIT_EXPORT, OstraGUIToolkit::CWaitWatcher)

namespace OstraGUIToolkit {

// Runs a member function on Qt's global thread pool behind a modal waiting
// dialog, through CUiSingleton<CWaitWatcher>::Instance().
class OSTRAGUITOOLKIT_EXPORT CWaitWatcher : public CUiSingleton<CWaitWatcher>
{
public:
    ~CWaitWatcher() override;

    // Returns once (object->*function)() has finished; its result is
    // dropped. The GUI thread keeps delivering events (timers, paints, queued
    // signals) meanwhile, so keeping the object's state safe from the pool
    // thread is the caller's burden. The user cannot end the wait.
    template <typename R, typename T>
    void WaitFunction(T* object, R (T::*function)(), QWidget* parent, const QString& movieFile,
                      const QString& title);

private:
    friend class CUiSingleton<CWaitWatcher>;
    CWaitWatcher();
};

template <typename R, typename T>
void CWaitWatcher::WaitFunction(T* object, R (T::*function)(), QWidget* parent, const QString& movieFile,
                                const QString& title)
{
    // On the heap: the parent may be destroyed during exec() and take the
    // dialog with it.
    QPointer<CChaseDialog> dialog = new CChaseDialog(parent, movieFile, title, false);
    QFutureWatcher<R> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, dialog.data(), &CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run(object, function));
    dialog->exec();
    // The dialog may have ended early (destroyed, or stopped by someone
    // else); the task must not outlive this call.
    watcher.waitForFinished();
    delete dialog.data();
}

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_WAITDIALOG_H
