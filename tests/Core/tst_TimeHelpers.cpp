/*
 * Checks the UTC offset helpers under chosen time zones, and the two waiting helpers by whether
 * events get through while they run. The zone is process-wide state held in the TZ variable:
 * initTestCase saves it, SetZone changes it, and cleanup puts it back after each test. The waiting
 * tests queue work first, call the helper, and then look at flags and elapsed time.
 */
#include "Core/InitGuiModule.h"
#include "Core/InitGuiModule_p.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <time.h>

using namespace OstraGUIToolkit;

class TestTimeHelpers : public QObject
{
    Q_OBJECT

private:
    QByteArray m_savedTz;
    bool m_bTzWasSet = false;

    // Changing the variable is not enough by itself: tzset makes the C library read it again.
    static void SetZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private slots:
    void initTestCase()
    {
        // qgetenv returns an empty array both for an unset and for an empty variable, so the flag
        // is needed to restore the right one of the two.
        m_bTzWasSet = qEnvironmentVariableIsSet("TZ");
        m_savedTz = qgetenv("TZ");
    }

    // Runs after each test function and data row, also when one fails, so a zone cannot leak into
    // the next.
    void cleanup()
    {
        if (m_bTzWasSet)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        tzset();
    }

    void currentOffset_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("offset");

        // Offsets are seconds east of UTC, so 8 hours are 28800 and 5.5 hours are 19800. These
        // zones keep one offset all year, which lets the constants hold on whatever day the test
        // runs.
        QTest::newRow("Asia/Shanghai") << QByteArray("Asia/Shanghai") << 28800;
        QTest::newRow("UTC") << QByteArray("UTC") << 0;
        QTest::newRow("America/Sao_Paulo") << QByteArray("America/Sao_Paulo") << -10800;
        QTest::newRow("Asia/Kolkata") << QByteArray("Asia/Kolkata") << 19800;
    }

    void currentOffset()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, offset);
        SetZone(zone.constData());
        QCOMPARE(SystemTimeZoneToSecond(), offset);
    }

    void currentOffsetFollowsDaylightSaving()
    {
        SetZone("Europe/Berlin");
        const int offset = SystemTimeZoneToSecond();
        QVERIFY2(offset == 3600 || offset == 7200, qPrintable(QString::number(offset)));
        // The range check above would accept the winter value in summer. Qt's own offset for the
        // current moment settles which of the two is due.
        QCOMPARE(offset, QDateTime::currentDateTime().offsetFromUtc());
    }

    void offsetAtInstant_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<int>("offset");

        const auto utc = [](const char* text) { return QDateTime::fromString(text, Qt::ISODate).toUTC(); };
        // Berlin changes its clocks at 01:00 UTC in spring and in autumn, and the rows lie on both
        // sides of that moment.
        QTest::newRow("Berlin before spring change") << QByteArray("Europe/Berlin") << utc("2024-03-31T00:59:00Z") << 3600;
        QTest::newRow("Berlin just after spring change") << QByteArray("Europe/Berlin") << utc("2024-03-31T01:30:00Z") << 7200;
        QTest::newRow("Berlin hour after spring change") << QByteArray("Europe/Berlin") << utc("2024-03-31T02:30:00Z") << 7200;
        // This instant and the next both read 02:30 on a Berlin clock, first at +2 and then at +1
        // hours. The offset must therefore come from the instant and not from the local time.
        QTest::newRow("Berlin before autumn change") << QByteArray("Europe/Berlin") << utc("2024-10-27T00:30:00Z") << 7200;
        QTest::newRow("Berlin after autumn change") << QByteArray("Europe/Berlin") << utc("2024-10-27T01:30:00Z") << 3600;
        QTest::newRow("Shanghai") << QByteArray("Asia/Shanghai") << utc("2024-03-31T01:30:00Z") << 28800;
        QTest::newRow("UTC") << QByteArray("UTC") << utc("2024-03-31T01:30:00Z") << 0;
        // The same instant written as 07:00 at -5 hours. The offset carried by the QDateTime must
        // not affect the answer, which is Berlin's summer offset.
        QTest::newRow("instant with another offset") << QByteArray("Europe/Berlin")
                                       << utc("2024-07-01T12:00:00Z").toOffsetFromUtc(-18000) << 7200;
    }

    void offsetAtInstant()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, instant);
        QFETCH(int, offset);
        SetZone(zone.constData());
        QCOMPARE(Internal::LocalOffsetFromUtc(instant), offset);
    }

    void waitProcessesEvents_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("timerMs");
        QTest::addColumn<int>("minimum");

        // Zero still makes one pass and one 10 ms pause.
        QTest::newRow("0") << 0 << 0 << 10;
        QTest::newRow("30") << 30 << 10 << 30;
        QTest::newRow("80") << 80 << 40 << 80;
    }

    void waitProcessesEvents()
    {
        QFETCH(int, ms);
        QFETCH(int, timerMs);
        QFETCH(int, minimum);

        bool queued = false;
        bool timed = false;
        QObject context;
        // A queued call runs only when this thread processes events, so the flag shows whether the
        // wait did so.
        QMetaObject::invokeMethod(&context, [&queued] { queued = true; }, Qt::QueuedConnection);
        QTimer::singleShot(timerMs, &context, [&timed] { timed = true; });

        QElapsedTimer elapsed;
        elapsed.start();
        OstraGUIToolkit::qWait(ms);
        QVERIFY(elapsed.elapsed() >= minimum);
        QVERIFY(queued);
        // With a wait of 0 the single pass may come before the timer is due, so the timer is
        // checked for longer waits only.
        if (ms > 0)
            QVERIFY(timed);
    }

    void waitRunsDeferredDeletions()
    {
        QPointer<QObject> doomed = new QObject;
        // deleteLater merely posts a request. The QPointer becomes null once the object is really
        // destroyed, which has to happen inside the wait.
        QTimer::singleShot(0, doomed, [&doomed] { doomed->deleteLater(); });
        OstraGUIToolkit::qWait(30);
        QVERIFY(doomed.isNull());
    }

    void sleepBlocksEvents()
    {
        bool queued = false;
        QObject context;
        QMetaObject::invokeMethod(&context, [&queued] { queued = true; }, Qt::QueuedConnection);

        QElapsedTimer elapsed;
        elapsed.start();
        OstraGUIToolkit::qSleep(1030);
        QVERIFY(elapsed.elapsed() >= 1030);
        QVERIFY(!queued);
        // Delivers the call that stayed queued during the sleep, proving that it was held back and
        // not lost.
        QCoreApplication::processEvents();
        QVERIFY(queued);
    }
};

OSTRA_TEST_MAIN(TestTimeHelpers)
#include "tst_TimeHelpers.moc"
