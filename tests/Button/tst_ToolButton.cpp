/*
 * Checks two behaviours of tool buttons: a guard that drops clicks following too soon, and an
 * enter signal that is sent late and only while the cursor is still there. The guard tests use
 * unshown buttons and synthetic events. The delay tests need a shown window and move the real
 * cursor, so they depend on wall-clock waits and on where the cursor was left. For that reason the
 * cursor is parked away from the widgets before each test and again before a window is shown.
 */
#include "Button/ToolButton.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QCursor>

using namespace OstraGUIToolkit;

namespace {

void MoveCursorAway()
{
    QCursor::setPos(790, 590);
    // Handles the events that the move has already queued, so that they do not arrive in the
    // middle of the next step.
    QCoreApplication::processEvents();
}

// A shown delayed-enter button at (100, 100) in a window of its own.
struct DelayFixture
{
    QWidget window;
    // Members are built in this order: the window must exist before its child button, and the
    // button before the spies. The window deletes the button, after the spies are gone.
    CDelayMouseEnterToolButton* button = new CDelayMouseEnterToolButton(&window);
    QSignalSpy enter{button, &CToolButton::SignalMouseEnter};
    QSignalSpy leave{button, &CDelayMouseEnterToolButton::SignalMouseLeave};

    bool Show()
    {
        // With the cursor parked at (790, 590) the window, which covers 100 to 299 by 100 to 199,
        // does not open under it and cause an enter event.
        MoveCursorAway();
        window.setGeometry(100, 100, 200, 100);
        button->setGeometry(20, 20, 60, 30);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

class TestToolButton : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before each data row.
    void init()
    {
        MoveCursorAway();
    }

    void clickGuard_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("clicks");
        QTest::newRow("guard off: double click gives two") << false << 1000 << 2;
        QTest::newRow("guard on, 1000 ms: double click gives one") << true << 1000 << 1;
    }

    void clickGuard()
    {
        QFETCH(bool, enabled);
        QFETCH(int, interval);
        QFETCH(int, clicks);
        CToolButton button;
        button.resize(40, 30);
        button.SetClickIntervalEnable(enabled);
        button.SetClickInterval(interval);
        QSignalSpy clicked(&button, &CToolButton::clicked);
        OstraTest::Mouse::DoubleClick(&button, QPoint(10, 10));
        QCOMPARE(clicked.count(), clicks);
        // A refused second press must not leave the button looking pressed.
        QVERIFY(!button.isDown());
    }

    void guardRefusesOnlyForTheInterval()
    {
        CToolButton button;
        button.resize(40, 30);
        button.SetClickIntervalEnable(true);
        button.SetClickInterval(150);
        QSignalSpy clicked(&button, &CToolButton::clicked);
        OstraTest::Mouse::Click(&button, QPoint(10, 10));
        // This press has to fall within 150 ms of the click. It is refused at once, so the button
        // does not go down and the release after it gives no click.
        OstraTest::Mouse::Press(&button, QPoint(10, 10));
        QVERIFY(!button.isDown());
        OstraTest::Mouse::Release(&button, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        // 250 ms is longer than the 150 ms interval, even when counted from the refused press.
        QTest::qWait(250);
        OstraTest::Mouse::Click(&button, QPoint(10, 10));
        QCOMPARE(clicked.count(), 2);
    }

    void ownEnterEmitsNothing()
    {
        CToolButton button;
        QSignalSpy enter(&button, &CToolButton::SignalMouseEnter);
        OstraTest::Mouse::Enter(&button, QPoint(2, 2));
        QTest::qWait(50);
        QCOMPARE(enter.count(), 0);
    }

    void delayedEnter()
    {
        DelayFixture f;
        QVERIFY(f.Show());
        QCursor::setPos(f.button->mapToGlobal(QPoint(10, 10)));
        // The enter event arrives through the event loop, so this polls until Qt has noticed the
        // cursor.
        QTRY_VERIFY(f.button->underMouse());
        QVERIFY(f.button->IsMouseIn());
        // The two checks bracket the delay: no signal after about 300 ms, and exactly one within a
        // further 1000 ms.
        QTest::qWait(300);
        QCOMPARE(f.enter.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(f.enter.count(), 1, 1000);
        QCOMPARE(f.leave.count(), 0);
    }

    void leaveWithinDelayGivesOnlyLeave()
    {
        DelayFixture f;
        QVERIFY(f.Show());
        QCursor::setPos(f.button->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(f.button->underMouse());
        QTest::qWait(200);
        MoveCursorAway();
        QTRY_COMPARE(f.leave.count(), 1);
        QVERIFY(!f.button->IsMouseIn());
        // Together with the 200 ms spent on the button this gives a pending enter signal time to
        // appear, which it must not.
        QTest::qWait(600);
        QCOMPARE(f.enter.count(), 0);
    }

    void enterNeedsCursorStillOn()
    {
        DelayFixture f;
        QVERIFY(f.Show());
        // An enter event while the cursor is elsewhere.
        OstraTest::Mouse::Enter(f.button, QPoint(5, 5));
        // Waits out the delay. The cursor is still parked elsewhere, so the event alone must not
        // lead to the signal.
        QTest::qWait(700);
        QCOMPARE(f.enter.count(), 0);
    }

    void toolPushButtonLook()
    {
        CToolPushButton button;
        QVERIFY(button.autoRaise());
        QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
};

OSTRA_TEST_MAIN(TestToolButton)
#include "tst_ToolButton.moc"
