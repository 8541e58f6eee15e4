/*
 * Tests two dialogs that stay open while work is going on, and the watcher that runs a function on
 * another thread behind one of them. CChaseDialog stores accept and reject requests until a
 * periodic poll carries them out, while an immediate stop takes effect at once or is kept for the
 * next exec(). CProgress turns a fraction into a bar value and accepts itself at 100.
 * WaitFunction() blocks its caller in a modal CChaseDialog until the task has ended. Many checks
 * are about timing, so their waits and limits have to fit the periods of the polls and timers.
 */
#include "Button/PushButton.h"
#include "Dialog/ProgressDialog.h"
#include "Dialog/WaitDialog.h"
#include "ModalDriver.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <limits>
#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Stand-in for a widget whose member function runs on the pool.
struct CTask
{
    // Time the task sleeps. It is a plain int, so set it before the task is handed to the pool.
    int m_nMs = 0;
    // Written on the worker and read by the test on the GUI thread, hence atomic, like the flag
    // below.
    std::atomic<QThread*> m_pThread{nullptr};
    std::atomic<bool> m_bFinished{false};

    // The thread is recorded before the sleep and the flag is set last, so a true flag means that
    // the whole sleep is over.
    void RunVoid()
    {
        m_pThread = QThread::currentThread();
        QThread::msleep(m_nMs);
        m_bFinished = true;
    }
    // The same work with a non-void return type, which makes WaitFunction() be compiled and run
    // for a member function with a result too.
    int RunInt()
    {
        RunVoid();
        return 7;
    }
};

enum Request
{
    Req_Accept,
    Req_Reject,
    Req_Immediate
};

// Returns the first movie label found at any depth below the dialog, or null if there is none.
CMovieLabel* MovieLabel(QWidget* dialog)
{
    return dialog->findChild<CMovieLabel*>();
}

// Calls the slot by name through the meta-object, so it needn't be public. On the same thread the
// call is direct, and its effects can be checked right after it. A failed QVERIFY leaves only this
// helper; the calling test runs on.
void ChangeProgress(CProgress* dialog, float fraction)
{
    QVERIFY(QMetaObject::invokeMethod(dialog, "OnProgressChanged", Q_ARG(float, fraction)));
}

CProgressBar* Bar(CProgress* dialog)
{
    return dialog->findChild<CProgressBar*>("pProgressBar");
}

// Recognises the timer by its interval of 100 ms among the dialog's direct children, which leaves
// out timers inside nested widgets. If the interval in CProgress changes, this returns null and
// the callers must be adapted.
QTimer* UpdateTimer(CProgress* dialog)
{
    for (QTimer* timer : dialog->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->interval() == 100)
            return timer;
    }
    return nullptr;
}

} // namespace

class TestWaitDialog : public QObject
{
    Q_OBJECT

private slots:
    void chaseConstruction_data()
    {
        QTest::addColumn<bool>("showCancel");
        QTest::newRow("no cancel") << false;
        QTest::newRow("cancel") << true;
    }

    void chaseConstruction()
    {
        QFETCH(bool, showCancel);
        CChaseDialog dialog(nullptr, kstrGifName, "Waiting", showCancel);
        QCOMPARE(dialog.GetTitle(), QString("Waiting"));
        QCOMPARE(dialog.size(), QSize(280, 190));
        // Equal minimum and maximum sizes mean that the user can't resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
        QVERIFY(dialog.GetConfirmBtn()->isHidden());
        QCOMPARE(dialog.GetCancelBtn()->isHidden(), !showCancel);
        // The whole bottom frame goes with the cancel button, as no other button would be left in
        // it.
        QCOMPARE(dialog.findChild<QWidget*>("m_pBottomFrame")->isHidden(), !showCancel);

        CMovieLabel* label = MovieLabel(&dialog);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), dialog.GetSetUpUiWidget());
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(label->movie());
        QVERIFY(label->movie()->isValid());
        QCOMPARE(label->movie()->fileName(), QString(":/OstraGUIToolkit/Dialog/Images/Dialog/Loading.gif"));
        QCOMPARE(label->movie()->state(), QMovie::Running);
    }

    // Requests are carried out by the poll (or at once), once each.
    void stopRequests_data()
    {
        // Each row lists the requests in the order they are made. For accept then reject, the
        // second replaces the first, so the result is Rejected and there is a single finished
        // signal.
        QTest::addColumn<QList<int>>("requests");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("synchronous");

        QTest::newRow("accept") << QList<int>{Req_Accept} << int(QDialog::Accepted) << false;
        QTest::newRow("reject") << QList<int>{Req_Reject} << int(QDialog::Rejected) << false;
        QTest::newRow("accept, then reject: last wins")
            << QList<int>{Req_Accept, Req_Reject} << int(QDialog::Rejected) << false;
        QTest::newRow("reject, then accept: last wins")
            << QList<int>{Req_Reject, Req_Accept} << int(QDialog::Accepted) << false;
        QTest::newRow("immediate") << QList<int>{Req_Immediate} << int(QDialog::Accepted) << true;
    }

    void stopRequests()
    {
        QFETCH(QList<int>, requests);
        QFETCH(int, result);
        QFETCH(bool, synchronous);

        CChaseDialog dialog(nullptr, kstrGifName, "Waiting", true);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QSignalSpy cancel(&dialog, &CChaseDialog::SignalCancel);
        // open() returns at once, unlike exec(), so the requests are made while the dialog is
        // already showing.
        dialog.open();
        for (int request : requests) {
            if (request == Req_Accept)
                dialog.OnStopChaseByAccept();
            else if (request == Req_Reject)
                dialog.OnStopChaseByReject();
            else
                dialog.OnImmediatelyStopChase();
        }
        // No event loop has run since the requests, so a polled stop can't have happened yet,
        // while the immediate one must already be complete.
        if (synchronous)
            QCOMPARE(finished.count(), 1);
        else
            QCOMPARE(finished.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 1500);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
        // Rejecting also reports a cancel, exactly once; accepting must not report any.
        QCOMPARE(cancel.count(), result == QDialog::Rejected ? 1 : 0);

        // Nothing is left pending: later polls do nothing.
        QTest::qWait(600);
        QCOMPARE(finished.count(), 1);
    }

    // An immediate stop ends exec() with Accepted also when it came before
    // exec() began, with or without polls in between.
    void immediateStopAndExec_data()
    {
        QTest::addColumn<int>("waitBeforeMs"); // -1: asked for during exec()
        QTest::newRow("just before exec") << 0;
        QTest::newRow("before exec, polls in between") << 1100;
        QTest::newRow("during exec") << -1;
    }

    void immediateStopAndExec()
    {
        QFETCH(int, waitBeforeMs);
        CChaseDialog dialog(nullptr, kstrGifName, "Waiting", false);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // Zero or more means that the stop is asked for before exec(). The wait then lets polls
        // run on a dialog that isn't open, and these must not use the stop up.
        if (waitBeforeMs >= 0) {
            dialog.OnImmediatelyStopChase();
            QTest::qWait(waitBeforeMs);
        }
        // Rejected by the guard should the dialog stay open past a second.
        auto guard = OstraTest::GuardNextModal([waitBeforeMs](QWidget* modal) {
            // Runs inside exec(), once the dialog is modal. In the other rows the dialog should
            // end by itself, so nothing is done here.
            if (waitBeforeMs < 0)
                static_cast<CChaseDialog*>(modal)->OnImmediatelyStopChase();
        }, 5000, 1000);
        // Started after the wait above, so that only the time spent in exec() counts. Ending in
        // under 1000 ms shows that the stop ended the dialog and not the guard.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        OSTRA_VERIFY_MODAL(guard);
        // One signal in total, also when the stop came before exec(): the early request must not
        // add an accepted signal of its own.
        QCOMPARE(accepted.count(), 1);

        // Used up: a second run waits for a stop of its own (here none, so
        // the guard ends it).
        auto second = OstraTest::GuardNextModal([](QWidget*) {}, 5000, 700);
        // The guard prints this warning when it has to step in. Qt Test fails the test if an
        // ignored message doesn't arrive, so this line also checks that it did.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("still open after the action"));
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(second->m_bStillOpen);
    }

    // A request made while the poll ends the dialog is dropped with it.
    void requestWhileFinishingIsDropped()
    {
        CChaseDialog dialog(nullptr, kstrGifName, "Waiting", true);
        // The reject request is made from within the accepted signal, that is, while the dialog is
        // still finishing. If it were kept, a later poll would reject the dialog and report a
        // cancel.
        connect(&dialog, &QDialog::accepted, &dialog, &CChaseDialog::OnStopChaseByReject);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QSignalSpy cancel(&dialog, &CChaseDialog::SignalCancel);
        dialog.open();
        dialog.OnStopChaseByAccept();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 1500);
        // Gives a wrongly kept request time to be carried out before the counts are checked.
        QTest::qWait(600);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(cancel.count(), 0);
    }

    void noRequestKeepsRunning()
    {
        CChaseDialog dialog(nullptr, kstrGifName, "Waiting", false);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.open();
        // Long enough for polls to pass; without a request they must leave the dialog open.
        QTest::qWait(1100);
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    // Neither dialog closes on a key; cancel rejects and reports it.
    void keysAndCancel_data()
    {
        QTest::addColumn<bool>("progress");
        QTest::newRow("chase dialog with cancel") << false;
        QTest::newRow("progress dialog") << true;
    }

    void keysAndCancel()
    {
        QFETCH(bool, progress);
        // Both dialogs are driven through their common base class, so the same steps serve both
        // rows.
        std::unique_ptr<CBaseDialogWithBottom> dialog;
        if (progress)
            dialog.reset(new CProgress);
        else
            dialog.reset(new CChaseDialog(nullptr, kstrGifName, "Waiting", true));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // The string form looks the signal up at run time by the object's real class. The pointer
        // has only the base type, which the function pointer form couldn't use for a signal of the
        // derived classes.
        QSignalSpy cancel(dialog.get(), SIGNAL(SignalCancel()));
        dialog->open();
        // The keys are sent only after the window is exposed, so that an unchanged dialog shows
        // that they were ignored and not that they came too early.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog->isVisible());

        QTest::mouseClick(dialog->GetCancelBtn(), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QCOMPARE(cancel.count(), 1);
    }

    void chaseProgressValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0%";
        QTest::newRow("50") << 50 << "50%";
        QTest::newRow("100") << 100 << "100%";
        // Values outside 0 to 100 are dropped, not clamped: -1 must not show "0%", nor 101 "100%".
        // The label then keeps its animation and has no text.
        QTest::newRow("-1 ignored") << -1 << "";
        QTest::newRow("101 ignored") << 101 << "";
    }

    void chaseProgressValue()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        CChaseDialog dialog(nullptr, kstrGifName, "Waiting", false);
        dialog.OnSetProgressValue(value);
        CMovieLabel* label = MovieLabel(&dialog);
        QCOMPARE(label->text(), text);
        // A text replaces the animation.
        QCOMPARE(label->movie() != nullptr, text.isEmpty());
    }

    void movieTextIsDrawnOnTop()
    {
        // Draws a label without a movie on white, so two results can differ only through the
        // overlay text.
        auto render = [](const QString& overlay) {
            CMovieLabel label;
            label.resize(120, 40);
            label.setAlignment(Qt::AlignCenter);
            label.SetMovieText(overlay);
            QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            label.render(&image);
            return image;
        };
        const QImage plain = render(QString());
        const QImage withText = render("42%");
        QVERIFY(plain != withText);
        // Centred: the left quarter stays untouched.
        QCOMPARE(plain.copy(0, 0, 30, 40), withText.copy(0, 0, 30, 40));
    }

    // The task runs on the pool while the GUI keeps going; the call returns
    // within one poll of its end.
    void waitFunction_data()
    {
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<bool>("withResult");
        QTest::newRow("void, 400 ms") << 400 << false;
        QTest::newRow("int, 400 ms") << 400 << true;
        QTest::newRow("void, at once") << 0 << false;
        QTest::newRow("int, at once") << 0 << true;
    }

    void waitFunction()
    {
        QFETCH(int, durationMs);
        QFETCH(bool, withResult);

        QWidget parent;
        CTask task;
        task.m_nMs = durationMs;

        // Declared before the ticker that counts into it, so the timer is destroyed first.
        int ticks = 0;
        QTimer ticker;
        // These timeouts arrive only if the GUI thread processes events during the wait, which is
        // what the check on ticks relies on.
        connect(&ticker, &QTimer::timeout, [&ticks]() { ++ticks; });
        ticker.start(20);

        QString seenTitle;
        // Starts with the value the test doesn't want, so the check below fails if the dialog was
        // never looked at.
        bool seenCancel = true;
        QWidget* seenParent = nullptr;
        // Called while WaitFunction() is still blocking in its dialog. What the dialog shows must
        // be copied here, because it is gone once the call has returned. A failed QVERIFY leaves
        // only the lambda.
        auto done = OstraTest::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<CChaseDialog*>(modal);
            QVERIFY(dialog);
            seenTitle = dialog->GetTitle();
            seenCancel = !dialog->GetCancelBtn()->isHidden();
            seenParent = dialog->parentWidget();
        });

        QElapsedTimer clock;
        clock.start();
        if (withResult)
            CWaitWatcher::Instance()->WaitFunction(&task, &CTask::RunInt, &parent, kstrGifName, "Processing...");
        else
            CWaitWatcher::Instance()->WaitFunction(&task, &CTask::RunVoid, &parent, kstrGifName, "Processing...");
        const qint64 elapsed = clock.elapsed();

        // Read directly after the call: the task must have finished by the time WaitFunction()
        // returns, without any further waiting.
        QVERIFY(task.m_bFinished);
        QVERIFY(task.m_pThread.load() != nullptr);
        QVERIFY(task.m_pThread.load() != QThread::currentThread());
        QVERIFY2(ticks > 0, "the GUI thread stood still");
        QVERIFY(elapsed >= durationMs);
        // Allows 500 ms for the poll and 700 ms of slack. The 400 ms rows may thus take up to 1600
        // ms, the others up to 1200 ms.
        QVERIFY2(elapsed <= durationMs + 500 + 700, qPrintable(QString::number(elapsed)));
        QVERIFY(*done);
        QCOMPARE(seenTitle, QString("Processing..."));
        QVERIFY(!seenCancel);
        QCOMPARE(seenParent, &parent);
        // The dialog was a child of this widget, so an empty list shows that it was deleted and
        // not just hidden.
        QVERIFY(parent.findChildren<QDialog*>().isEmpty());
    }

    // The parent (and with it the dialog) goes during the wait: the call
    // still returns only after the task.
    void waitFunctionParentDestroyed()
    {
        // A QPointer, as the lambda deletes the widget in the middle of the call and the test
        // checks afterwards that it is gone.
        QPointer<QWidget> parent = new QWidget;
        // The task lives on this stack frame. If the call returned as soon as its dialog vanished,
        // the worker would go on using a destroyed object.
        CTask task;
        task.m_nMs = 700;
        auto done = OstraTest::OnNextModal([parent](QWidget*) { delete parent.data(); });
        QElapsedTimer clock;
        clock.start();
        CWaitWatcher::Instance()->WaitFunction(&task, &CTask::RunVoid, parent.data(), kstrGifName, "Processing...");
        QVERIFY(*done);
        QVERIFY(parent.isNull());
        QVERIFY(task.m_bFinished);
        QVERIFY(clock.elapsed() >= 700);
    }

    void progressForm()
    {
        OstraTest::CRecordingTranslator translator;
        // The translation is set up before the dialog is built, so that it is in place when the
        // constructor looks up its texts.
        translator.AddTranslation("CProgress", "Progress", "[CProgress]Progress");
        translator.Install();

        CProgress dialog;
        QCOMPARE(dialog.GetTitle(), QString("[CProgress]Progress"));
        // Two different titles: the one in the title bar is translated, while the window title
        // keeps the form's "Form".
        QCOMPARE(dialog.windowTitle(), QString("Form"));
        QCOMPARE(dialog.size(), QSize(374, 184));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.GetConfirmBtn()->isHidden());
        QVERIFY(!dialog.GetCancelBtn()->isHidden());

        QWidget* content = dialog.GetSetUpUiWidget();
        QCOMPARE(content->windowTitle(), QString("Form"));
        // There is no layout, so the exact geometries below are fixed positions that nothing
        // rearranges.
        QCOMPARE(content->layout(), nullptr);
        auto* label = content->findChild<QLabel*>("pProgressLabel");
        QVERIFY(label);
        QCOMPARE(label->geometry(), QRect(20, 25, 181, 16));
        QVERIFY(label->text().isEmpty());
        CProgressBar* bar = Bar(&dialog);
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), content);
        QCOMPARE(bar->geometry(), QRect(10, 50, 331, 23));
        QCOMPARE(bar->value(), 0);
        QVERIFY(!bar->isTextVisible());

        dialog.SetProgressText("Copying");
        QCOMPARE(label->text(), QString("Copying"));
        QTimer* timer = UpdateTimer(&dialog);
        QVERIFY(timer);
        QVERIFY(timer->isActive());
    }

    void progress_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("0.5") << 0.5f << 50 << false;
        // 0.29f is slightly below 0.29. Multiplied in double precision it gives 28.9999992, which
        // truncates to 28; in single precision the product rounds to 29.
        QTest::newRow("0.29 in single precision") << 0.29f << 29 << false;
        // Cut off, not rounded: 99.5 becomes 99. Rounding would give 100 and accept the dialog too
        // early.
        QTest::newRow("0.995") << 0.995f << 99 << false;
        QTest::newRow("1.0") << 1.0f << 100 << true;
        QTest::newRow("1.5") << 1.5f << 100 << true;
        QTest::newRow("negative") << -0.5f << 0 << false;
        // The product doesn't fit into an int, and converting it would be undefined behaviour, so
        // the limit has to be applied before the conversion.
        QTest::newRow("huge") << 1e30f << 100 << true;
        // Comparisons with NaN are false, so a plain range check can let it through. It must count
        // as 0 and not end the dialog.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0 << false;
    }

    void progress()
    {
        QFETCH(float, fraction);
        QFETCH(int, value);
        QFETCH(bool, accepted);

        CProgress dialog;
        QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.open();
        ChangeProgress(&dialog, fraction);
        QCOMPARE(Bar(&dialog)->value(), value);
        QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
        // Accepting hides the dialog, and does so within the slot call itself, before any timer
        // has run.
        QCOMPARE(dialog.isVisible(), !accepted);

        // Several periods later: accepted once, and the timer has stopped.
        QTest::qWait(450);
        QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
        QCOMPARE(finished.count(), accepted ? 1 : 0);
        QCOMPARE(UpdateTimer(&dialog)->isActive(), !accepted);
        QCOMPARE(Bar(&dialog)->value(), value);
    }
};

OSTRA_TEST_MAIN(TestWaitDialog)
#include "tst_WaitDialog.moc"
