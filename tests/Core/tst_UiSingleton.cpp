/*
 * Checks that the singleton template yields one instance for repeated calls, for threads racing on
 * the first call and for a second binary, and that instances are destroyed at exit only if there
 * was an application object. The exit case runs in a child process, since destruction at exit
 * cannot be seen from inside, and is read back through QSettings. A last test posts toolkit events
 * to the application and records them with an event filter.
 */
#include "Core/GUIToolkEvent.h"
#include "Core/TemporaryData.h"
#include "Core/UiSingleton.h"
#include "OstraSingletonOwner.h"
#include "OstraSingletonPeer.h"
#include "TestSupport.h"

#include <QAtomicInt>
#include <QProcess>
#include <QSemaphore>
#include <QSettings>
#include <QThread>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Counts constructor runs across threads. An extra instance that was built and thrown away would
// show here even if both callers got the same pointer.
QAtomicInt slowConstructions;

class CSlowProbe : public CUiSingleton<CSlowProbe>
{
public:
    CSlowProbe()
    {
        slowConstructions.ref();
        // Keeps the first construction open long enough for the second thread to arrive in the
        // middle of it.
        QThread::msleep(50);
    }
};

class CPlainProbe : public CUiSingleton<CPlainProbe>
{
};

class CEventRecorder : public QObject
{
public:
    QList<int> m_toolkitSubTypes;
    int m_plainEvents = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Both event classes use the type QEvent::User, so the type cannot tell them apart and
        // dynamic_cast has to. The CGUIToolkEvent cast comes first, so an event that passes it is
        // not counted as plain.
        if (watched == qApp && event->type() == QEvent::User) {
            if (auto* toolkit = dynamic_cast<CGUIToolkEvent*>(event))
                m_toolkitSubTypes.append(toolkit->GetUserEventType());
            else if (dynamic_cast<CEvent*>(event))
                ++m_plainEvents;
        }
        // Returning false lets the event travel on to the application; the recorder just watches.
        return false;
    }
};

} // namespace

class TestUiSingleton : public QObject
{
    Q_OBJECT

private slots:
    void instanceIsStable()
    {
        CPlainProbe* first = CUiSingleton<CPlainProbe>::Instance();
        QVERIFY(first);
        QCOMPARE(CUiSingleton<CPlainProbe>::Instance(), first);
    }

    void twoFirstCallersGetOneInstance()
    {
        QSemaphore ready;
        QSemaphore go;
        CSlowProbe* seen[2] = {nullptr, nullptr};
        std::unique_ptr<QThread> threads[2];
        for (int i = 0; i < 2; ++i) {
            // The loop variable is captured by value because it changes before the thread may run.
            // The rest is captured by reference and has to outlive the threads.
            threads[i].reset(QThread::create([&, i]() {
                ready.release();
                go.acquire();
                seen[i] = CUiSingleton<CSlowProbe>::Instance();
            }));
            threads[i]->start();
        }
        // Waits until both threads are running, then releases them together so that their first
        // calls overlap.
        ready.acquire(2);
        go.release(2);
        for (auto& thread : threads)
            QVERIFY(thread->wait(5000));
        QCOMPARE(slowConstructions.loadAcquire(), 1);
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(CUiSingleton<CSlowProbe>::Instance(), seen[0]);
    }

    // Built with hidden visibility, a second binary still reaches the
    // instance of the binary that owns the class.
    void oneInstanceAcrossBinaries()
    {
        void* mine = CUiSingleton<COwnedProbe>::Instance();
        QVERIFY(mine);
        QCOMPARE(PeerOwnedProbeInstance(), mine);

        // The library's own singleton, as a host reaches it.
        void* store = CUiSingleton<CTemporaryDataManager>::Instance();
        QVERIFY(store);
        QCOMPARE(PeerTemporaryDataInstance(), store);
    }

    void destroyedWhileQtIsUsable_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("destructions");
        QTest::newRow("application object") << QStringList() << 1;
        // Never an application object: left to the operating system.
        QTest::newRow("no application object") << QStringList{"noapp"} << 0;
    }

    void destroyedWhileQtIsUsable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, destructions);
        // Removes a count left by an earlier run. A missing key reads as 0 below, which is also
        // what the row without an application object expects.
        QSettings("OstraExitProbe", QString()).clear();

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral(OSTRA_SINGLETON_EXIT_CHILD), arguments);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        QSettings settings("OstraExitProbe", QString());
        // Brings in what the child process wrote before the value is read.
        settings.sync();
        QCOMPARE(settings.value("destroyed", 0).toInt(), destructions);
    }

    void toolkitEventReachesApplication()
    {
        CEventRecorder recorder;
        qApp->installEventFilter(&recorder);
        // postEvent takes ownership of the event, so it must be on the heap and is not deleted
        // here. Events of equal priority arrive in the order posted, giving the subtypes 1 and
        // then 0.
        QCoreApplication::postEvent(QCoreApplication::instance(), new CGUIToolkEvent(CGUIToolkEvent::PasswordTipTicked));
        QCoreApplication::postEvent(QCoreApplication::instance(), new CGUIToolkEvent(CGUIToolkEvent::PasswordTipCleared));
        QCoreApplication::postEvent(QCoreApplication::instance(), new CEvent);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&recorder);

        QCOMPARE(recorder.m_toolkitSubTypes, (QList<int>{1, 0}));
        QCOMPARE(recorder.m_plainEvents, 1);
        QCOMPARE(int(CGUIToolkEvent(CGUIToolkEvent::PasswordTipTicked).type()), 1000);
        QCOMPARE(int(CEvent().type()), 1000);
    }
};

OSTRA_TEST_MAIN(TestUiSingleton)
#include "tst_UiSingleton.moc"
