/*
 * Exercises a widget that lifts itself out of its host to cover the screen and later returns to
 * its place. HostFixture builds the host in two shapes, because what happens to the host window
 * depends on whether the widget sits directly on it. The tests enter and leave through the
 * setters, the toggle slot and the Escape key. After each step they compare window flags,
 * geometry, parent, host visibility and the number of SignalScreenChanged emissions.
 */
#include "Window/FullScreenWidget.h"
#include "TestSupport.h"

#include <QMenu>
#include <QVBoxLayout>

using namespace OstraGUIToolkit;

namespace {

// The geometry expected in full screen, so these tests need a platform whose screen is 800 x 600
// at the origin.
const QRect kScreen(0, 0, 800, 600);

// A host window with the full-screen widget either inside a container of
// the window ("nested") or placed directly on it.
struct HostFixture
{
    // Owns everything below it through Qt parenting, which is why the raw pointers are not
    // deleted.
    QWidget host{nullptr, Qt::FramelessWindowHint};
    QWidget* container = nullptr;
    CFullScreenWidget* widget = nullptr;

    explicit HostFixture(bool nested)
    {
        // Smaller than the screen and off its origin, so that a widget that did not change its
        // geometry cannot pass for a full-screen one.
        host.setGeometry(100, 100, 400, 300);
        QWidget* parent = &host;
        if (nested) {
            container = new QWidget(&host);
            (new QVBoxLayout(&host))->addWidget(container);
            parent = container;
        }
        // The parent always gets a layout around the widget; after leaving full screen, that
        // layout gives the widget its old place back.
        widget = new CFullScreenWidget(parent);
        (new QVBoxLayout(parent))->addWidget(widget);
    }
};

} // namespace

class TestFullScreenWidget : public QObject
{
    Q_OBJECT

private slots:
    void enterAndLeave_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<int>("hostState");

        QTest::newRow("nested, normal host") << true << int(Qt::WindowNoState);
        QTest::newRow("nested, maximised host") << true << int(Qt::WindowMaximized);
        QTest::newRow("direct child, normal host") << false << int(Qt::WindowNoState);
        QTest::newRow("direct child, maximised host") << false << int(Qt::WindowMaximized);
    }

    void enterAndLeave()
    {
        QFETCH(bool, nested);
        QFETCH(int, hostState);

        HostFixture f(nested);
        f.host.setWindowState(Qt::WindowStates(hostState));
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QVERIFY(f.widget->isVisible());
        QWidget* parent = f.widget->parentWidget();
        // Read before entering, since the flags expected in and after full screen are both derived
        // from it.
        const int childFlags = int(f.widget->windowFlags());
        QSignalSpy changed(f.widget, &CFullScreenWidget::SignalScreenChanged);

        f.widget->EnterFullScreen();
        QCOMPARE(changed.count(), 1);
        QVERIFY(f.widget->IsFullScreen());
        QVERIFY(f.widget->isWindow());
        const int flags = int(f.widget->windowFlags());
        // The low byte is Qt's window type; 0x13 combines Qt::Window (0x01) and Qt::SubWindow
        // (0x12).
        QCOMPARE(flags & 0xff, 0x13);
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        // The mask clears 0x01 and the frameless (0x800) and stay-on-top (0x40000) hints, so the
        // XOR sets those three and flips the 0x12 bits. Child flags of 0 give 0x40813; other bits
        // pass through unchanged.
        QCOMPARE(flags, (childFlags & ~0x40801) ^ 0x40813);
        QCOMPARE(f.widget->geometry(), kScreen);
        QVERIFY(f.widget->isVisible());
        QCOMPARE(f.widget->parentWidget(), parent);
        // Only a window above the widget's parent is hidden.
        QCOMPARE(f.host.isVisible(), !nested);

        f.widget->ExitFullScreen();
        QCOMPARE(changed.count(), 2);
        QVERIFY(!f.widget->IsFullScreen());
        QVERIFY(!f.widget->isWindow());
        QCOMPARE(f.widget->parentWidget(), parent);
        // Only the type bits go back to the child's; the two hints remain. With child flags of 0,
        // 0x40813 becomes 0x40800.
        QCOMPARE(int(f.widget->windowFlags()), (flags ^ 0x13) | (childFlags & 0x13));
        QVERIFY(f.host.isVisible());
        QCOMPARE(int(f.host.windowState()), hostState);
        QVERIFY(f.widget->isVisible());
        // Back in its parent's layout, not left at the screen's size.
        QTRY_COMPARE(f.widget->geometry(), parent->layout()->contentsRect());
    }

    void signalOnEveryCall()
    {
        HostFixture f(true);
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QSignalSpy changed(f.widget, &CFullScreenWidget::SignalScreenChanged);

        // Asking for the state it is already in still emits the signal, but leaves the widget
        // embedded and the host shown.
        f.widget->SetFullScreen(false);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!f.widget->isWindow());
        QVERIFY(f.host.isVisible());

        f.widget->SetFullScreen(true);
        const int flags = int(f.widget->windowFlags());
        // Repeating the call must not apply the flag change again: the XOR would turn 0x40813 into
        // 0x40801. Only the signal count moves, from 2 to 3.
        f.widget->SetFullScreen(true);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(int(f.widget->windowFlags()), flags);
        QVERIFY(f.widget->IsFullScreen());

        f.widget->OnChangeScreen();
        QCOMPARE(changed.count(), 4);
        QVERIFY(!f.widget->IsFullScreen());
        f.widget->OnChangeScreen();
        QVERIFY(f.widget->IsFullScreen());
        f.widget->ExitFullScreen();
    }

    void escape_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("leaves");

        QTest::newRow("plain Escape leaves") << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Escape stays") << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Escape stays") << int(Qt::ControlModifier) << false;
    }

    void escape()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, leaves);

        HostFixture f(true);
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.widget->EnterFullScreen();
        // Attached after entering, so that it counts only what the key press causes.
        QSignalSpy changed(f.widget, &CFullScreenWidget::SignalScreenChanged);

        QTest::keyClick(f.widget, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.widget->IsFullScreen(), !leaves);
        QCOMPARE(changed.count(), leaves ? 1 : 0);
        if (!leaves)
            f.widget->ExitFullScreen();
    }

    void escapeWhenEmbeddedIsAccepted()
    {
        HostFixture f(true);
        QSignalSpy changed(f.widget, &CFullScreenWidget::SignalScreenChanged);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Key events start out accepted, so the flag is cleared first; otherwise the check below
        // would pass without the widget doing anything.
        event.ignore();
        QApplication::sendEvent(f.widget, &event);
        QVERIFY(event.isAccepted());
        // The widget was not in full screen, yet Escape still runs the leaving path, which signals
        // as in signalOnEveryCall.
        QCOMPARE(changed.count(), 1);
    }

    void onlyMenusAbove()
    {
        // Menus are passed over; with no other window there is nothing to
        // cover the screen from.
        QMenu menu;
        // Declared after the menu so that it is destroyed first; the menu would otherwise delete a
        // child that lives on the stack.
        CFullScreenWidget widget(&menu);
        QSignalSpy changed(&widget, &CFullScreenWidget::SignalScreenChanged);
        widget.SetFullScreen(true);
        // This refusal is silent, unlike a repeated call on a widget that has a host.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!widget.isWindow());
        QVERIFY(!widget.IsFullScreen());
        QVERIFY(!menu.isFullScreen());
    }

    void hostDeletedWhileFullScreen()
    {
        QWidget* host = new QWidget(nullptr, Qt::FramelessWindowHint);
        QWidget* container = new QWidget(host);
        CFullScreenWidget* widget = new CFullScreenWidget(container);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        widget->EnterFullScreen();
        QPointer<CFullScreenWidget> guard(widget);
        // Although a window of its own by now, the widget is still a child of the container, so
        // deleting the host must destroy it too.
        delete host;
        QVERIFY(guard.isNull());
    }
};

OSTRA_TEST_MAIN(TestFullScreenWidget)
#include "tst_FullScreenWidget.moc"
