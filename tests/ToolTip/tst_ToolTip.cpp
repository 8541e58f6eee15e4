/*
 * Runs the plain tooltip and its status twin through their static calls and checks the window that
 * each class keeps in its own instance pointer. Tests with a "status" column run once per twin:
 * the row's flag goes through Api() into a TipApi, which forwards to the matching class. Every row
 * starts without a window, because cleanup() deletes both after the previous one. Closing takes
 * two forms here, at once or after a delay, so the tests either check directly or poll with a
 * timeout. Deletion of a replaced window is posted, and FlushDeletes() carries it out at a known
 * point.
 */
#include "TestSupport.h"
#include "ToolTip/ToolTip.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>

using namespace OstraGUIToolkit;

namespace {

// The plain tip and its status twin behind one face, so that every shared
// behaviour runs for both.
struct TipApi
{
    // False picks CToolTip and CToolLabel, true their status counterparts. The struct has to stay
    // an aggregate, because the tests build it as TipApi{status}.
    bool bStatus = false;

    void Show(const QPoint& pos, const QString& strText, QWidget* pWidget = nullptr,
              const QRect& rect = QRect()) const
    {
        if (bStatus)
            CToolTipForStatus::ShowText(pos, strText, pWidget, rect);
        else
            CToolTip::ShowText(pos, strText, pWidget, rect);
    }
    // The two label classes are different types, so both branches are cast to QLabel* to give the
    // conditional operator one result type. The instance is read afresh on each call: the result
    // is null while no window exists and changes when a tip replaces its window, so tests hold on
    // to an old window separately.
    QLabel* Window() const
    {
        return bStatus ? static_cast<QLabel*>(CToolLabelForStatus::instance)
                       : static_cast<QLabel*>(CToolLabel::instance);
    }
    bool IsVisible() const { return bStatus ? CToolTipForStatus::IsVisible() : CToolTip::IsVisible(); }
    QString Text() const { return bStatus ? CToolTipForStatus::Text() : CToolTip::Text(); }
    void HideImmediately() const
    {
        bStatus ? CToolTipForStatus::HideTipImmediately() : CToolTip::HideTipImmediately();
    }
    QFont Font() const { return bStatus ? CToolTipForStatus::Font() : CToolTip::Font(); }
    void SetFont(const QFont& font) const
    {
        bStatus ? CToolTipForStatus::SetFont(font) : CToolTip::SetFont(font);
    }
    QPalette Palette() const { return bStatus ? CToolTipForStatus::Palette() : CToolTip::Palette(); }
    void SetPalette(const QPalette& palette) const
    {
        bStatus ? CToolTipForStatus::SetPalette(palette) : CToolTip::SetPalette(palette);
    }
};

// The column name and type have to match the QFETCH(bool, status) in Api(). The row names show up
// in the test output and tell which twin failed.
void AddTwinRows()
{
    QTest::addColumn<bool>("status");
    QTest::newRow("plain") << false;
    QTest::newRow("status") << true;
}

// A deleteLater() normally waits for the event loop. Sending the posted DeferredDelete events with
// a null receiver carries out the pending deletions of all objects in this thread now, so a test
// can check straight afterwards what is gone and what survived.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data supplies the rows
// for the test of the same name and cleanup() runs after each row. The class has Q_OBJECT inside a
// .cpp file, so the moc output has to be included after it at the end.
class TestToolTip : public QObject
{
    Q_OBJECT

private:
    // QFETCH reads from the current data row, so this works only in a test whose _data slot
    // defines "status". Tests without such rows call the static classes directly.
    TipApi Api()
    {
        QFETCH(bool, status);
        return TipApi{status};
    }

private slots:
    // Removes whatever window a row left behind, visible or hidden, along with its pending hide.
    // Deleting a null instance does nothing, so it also suits rows that used one twin or none.
    void cleanup()
    {
        delete CToolLabel::instance;
        delete CToolLabelForStatus::instance;
        // A window that was replaced is no longer reachable through instance, but its deletion may
        // still be posted. Flushing here keeps it from reaching into the next row.
        FlushDeletes();
        QVERIFY(!CToolLabel::instance);
        QVERIFY(!CToolLabelForStatus::instance);
    }

    void showCreatesOneNamedWindow_data() { AddTwinRows(); }
    void showCreatesOneNamedWindow()
    {
        const TipApi tip = Api();
        // Empty text with no window present must not create one, and the queries have to cope with
        // the null instance: not visible, empty text.
        tip.Show(QPoint(100, 100), QString());
        QVERIFY(!tip.Window());
        QVERIFY(!tip.IsVisible());
        QCOMPARE(tip.Text(), QString());

        tip.Show(QPoint(100, 100), "first");
        QLabel* pWindow = tip.Window();
        QVERIFY(pWindow);
        QVERIFY(tip.IsVisible());
        QCOMPARE(tip.Text(), QString("first"));
        QCOMPARE(pWindow->objectName(), QString("ctooltip_label"));
        QVERIFY(pWindow->windowFlags() & Qt::ToolTip);
        // The window goes 2 to the right of and 16 below the requested point: (100, 100) becomes
        // (102, 116). The other position checks build on the same offset.
        QCOMPARE(pWindow->pos(), QPoint(102, 116));
        QCOMPARE(pWindow->foregroundRole(), QPalette::ToolTipText);
        QCOMPARE(pWindow->backgroundRole(), QPalette::ToolTipBase);
    }

    // A tip shown from inside an event of the hidden old window replaces
    // that window, which must outlive its own handler.
    void showFromOldWindowsHandler_data() { AddTwinRows(); }
    // The call runs sendEvent() on the hidden window, then the filter, then Show(), which puts a
    // new window in place of the hidden one. Control then returns into event delivery for the old
    // window, so deleting it inside Show() would pull the object out from under its caller. Its
    // deletion therefore has to wait until FlushDeletes().
    void showFromOldWindowsHandler()
    {
        const TipApi tip = Api();
        tip.Show(QPoint(100, 100), "first");
        tip.HideImmediately();
        QPointer<QLabel> pOld = tip.Window();
        QVERIFY(pOld && !pOld->isVisible());

        // A local class cannot carry Q_OBJECT, and it needs none here: overriding the virtual
        // eventFilter() is enough.
        struct ReShow : QObject
        {
            TipApi tip;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Reacts to the one event the test sends. Other events reach the filter too, and
                // showing a tip for those would replace windows at unplanned moments.
                if (event->type() == QEvent::User)
                    tip.Show(QPoint(120, 120), "second");
                // Returning false passes the event on to the old window after it has been
                // replaced, so the window really is used once more before it goes.
                return false;
            }
        } filter;
        filter.tip = tip;
        pOld->installEventFilter(&filter);
        QEvent event(QEvent::User);
        QApplication::sendEvent(pOld, &event);

        QVERIFY(tip.Window() != pOld);
        QVERIFY(tip.IsVisible());
        QCOMPARE(tip.Text(), QString("second"));
        FlushDeletes();
        QVERIFY(!pOld);
    }

    void sameTextAndWidgetStayPut_data() { AddTwinRows(); }
    void sameTextAndWidgetStayPut()
    {
        const TipApi tip = Api();
        QWidget field;
        field.resize(100, 30);
        // The widget becomes the parent of the tip window, which ties the window's lifetime to it.
        tip.Show(QPoint(100, 100), "message", &field);
        QLabel* pWindow = tip.Window();
        QCOMPARE(pWindow->parentWidget(), &field);
        // Moving the window by hand makes a new placement visible. If the repeated Show() placed
        // it again it would stand at (202, 216) instead of (10, 10).
        pWindow->move(10, 10);
        tip.Show(QPoint(200, 200), "message", &field);
        QCOMPARE(tip.Window(), pWindow);
        QCOMPARE(pWindow->pos(), QPoint(10, 10));

        // New text keeps the same window object but places it again, so (200, 200) now gives (202,
        // 216).
        tip.Show(QPoint(200, 200), "another message", &field);
        QCOMPARE(tip.Window(), pWindow);
        QCOMPARE(tip.Text(), QString("another message"));
        QCOMPARE(pWindow->pos(), QPoint(202, 216));

        // Another widget counts as a change too.
        QWidget other;
        tip.Show(QPoint(300, 300), "another message", &other);
        QCOMPARE(pWindow->pos(), QPoint(302, 316));
    }

    void tipRectDecidesReplacing_data() { AddTwinRows(); }
    void tipRectDecidesReplacing()
    {
        const TipApi tip = Api();
        QWidget field;
        field.setGeometry(50, 50, 200, 40);
        // The rect is in the field's own coordinates while Show() takes global positions, hence
        // the mapToGlobal() calls. The points (10, 10) and (90, 30) lie inside the 100 x 40 rect,
        // while (150, 10) is still on the 200 wide field but outside the rect.
        const QRect rect(0, 0, 100, 40);
        tip.Show(field.mapToGlobal(QPoint(10, 10)), "value", &field, rect);
        QLabel* pWindow = tip.Window();
        pWindow->move(5, 5);
        tip.Show(field.mapToGlobal(QPoint(90, 30)), "value", &field, rect);
        QCOMPARE(pWindow->pos(), QPoint(5, 5));
        const QPoint outside = field.mapToGlobal(QPoint(150, 10));
        // Text and widget are unchanged, so leaving the rect is the sole reason for the window to
        // be placed again.
        tip.Show(outside, "value", &field, rect);
        QCOMPARE(pWindow->pos(), outside + QPoint(2, 16));
    }

    void rectWithoutWidgetWarns_data() { AddTwinRows(); }
    void rectWithoutWidgetWarns()
    {
        const TipApi tip = Api();
        // The expected text has to be registered before the call and match in full, and the test
        // fails if the warning does not come. The two twins print different prefixes, the plain
        // one that of CToolTip and the status one that of its label class.
        QTest::ignoreMessage(QtWarningMsg, tip.bStatus
                                               ? "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set"
                                               : "CToolTip::setTipRect: Cannot pass null widget if rect is set");
        // The rect is refused but the tip is not: it appears at the usual offset as if no rect had
        // been given.
        tip.Show(QPoint(100, 100), "text", nullptr, QRect(0, 0, 10, 10));
        QVERIFY(tip.IsVisible());
        QCOMPARE(tip.Window()->pos(), QPoint(102, 116));
    }

    void placement_data()
    {
        QTest::addColumn<bool>("status");
        // Positions are written as x - posW * W and y - posH * H, with W and
        // H the window's size; the expected position the same way.
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("posW");
        QTest::addColumn<int>("posH");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<int>("expW");
        QTest::addColumn<int>("expH");
        // The rows assume an 800 x 600 screen. The tip first goes to pos + (2, 16). If its right
        // side would pass 800 it moves to the left of the point, at x - 2 - W, and if its bottom
        // would pass 600 it moves above, at y - 8 - H. What still lies outside after that is
        // pushed to the nearest edge.
        for (const bool bStatus : {false, true}) {
            const char* twin = bStatus ? "status" : "plain";
            QTest::addRow("%s middle", twin) << bStatus << QPoint(300, 200) << 0 << 0 << QPoint(302, 216) << 0 << 0;
            // 792 + W passes 800 for a window wider than 8, so the tip flips to 790 - 2 - W = 788
            // - W.
            QTest::addRow("%s right edge", twin) << bStatus << QPoint(790, 200) << 0 << 0 << QPoint(788, 216) << 1 << 0;
            // Starts at 798 - W, so the tip begins at 800 - W and ends exactly at the edge, which
            // still counts as fitting.
            QTest::addRow("%s right, just fits", twin) << bStatus << QPoint(798, 200) << 1 << 0 << QPoint(800, 216) << 1 << 0;
            // One pixel further the tip would begin at 801 - W, so it flips to 799 - W - 2 - W =
            // 797 - 2W.
            QTest::addRow("%s right, one over", twin) << bStatus << QPoint(799, 200) << 1 << 0 << QPoint(797, 216) << 2 << 0;
            QTest::addRow("%s bottom edge", twin) << bStatus << QPoint(300, 590) << 0 << 0 << QPoint(302, 582) << 0 << 1;
            QTest::addRow("%s bottom, just fits", twin) << bStatus << QPoint(300, 584) << 0 << 1 << QPoint(302, 600) << 0 << 1;
            // The vertical counterpart: 585 - H + 16 is one too many, and the flip gives 585 - H -
            // 8 - H = 577 - 2H.
            QTest::addRow("%s bottom, one over", twin) << bStatus << QPoint(300, 585) << 0 << 1 << QPoint(302, 577) << 0 << 2;
            QTest::addRow("%s bottom right corner", twin) << bStatus << QPoint(799, 599) << 0 << 0 << QPoint(797, 591) << 1 << 1;
            // The offset alone gives (-48, -84), and both coordinates are raised to 0.
            QTest::addRow("%s above the screen", twin) << bStatus << QPoint(-50, -100) << 0 << 0 << QPoint(0, 0) << 0 << 0;
            // Flipping gives 1998 - W and 1992 - H, both still off the screen, so the edges
            // decide: 800 - W and 600 - H.
            QTest::addRow("%s far right and below", twin) << bStatus << QPoint(2000, 2000) << 0 << 0 << QPoint(800, 600) << 1 << 1;
        }
    }

    void placement()
    {
        const TipApi tip = Api();
        QFETCH(QPoint, pos);
        QFETCH(int, posW);
        QFETCH(int, posH);
        QFETCH(QPoint, expected);
        QFETCH(int, expW);
        QFETCH(int, expH);

        // W and H depend on the font, so a first tip with the same text is shown just to measure
        // them. Hiding it makes the next Show() start with a new window instead of finding a
        // visible tip with the same text.
        tip.Show(QPoint(10, 10), "placed tip");
        const QSize size = tip.Window()->size();
        tip.HideImmediately();

        // With a 70 wide window the "right, just fits" row asks for x = 798 - 70 = 728 and expects
        // 800 - 70 = 730.
        tip.Show(pos - QPoint(posW * size.width(), posH * size.height()), "placed tip");
        QCOMPARE(tip.Window()->pos(), expected - QPoint(expW * size.width(), expH * size.height()));
        // Holds for each row whatever the formulas say: no part of the tip may leave the screen.
        QVERIFY(QRect(0, 0, 800, 600).contains(QRect(tip.Window()->pos(), size)));
    }

    void presses_keep_tip_activation_closes_data() { AddTwinRows(); }
    // Input in the field must leave the tip open, while the activation of some window closes it at
    // once. The second half then follows the closed window up to its deletion.
    void presses_keep_tip_activation_closes()
    {
        const TipApi tip = Api();
        QWidget window;
        QLineEdit* pField = new QLineEdit(&window);
        window.resize(200, 60);
        window.show();
        // The field's global position is read next, so the window has to be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        tip.Show(pField->mapToGlobal(QPoint()), "stays", pField);

        QTest::keyClick(pField, Qt::Key_A);
        QTest::mouseClick(pField, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The wheel event is built by hand, with local and global position naming the same spot.
        // An angle delta of 120 is one ordinary wheel step.
        QWheelEvent wheel(QPointF(5, 5), QPointF(pField->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pField, &wheel);
        // A hide may come with a delay, so checking right after the events would prove little. The
        // wait gives a delayed hide time to show.
        QTest::qWait(400);
        QVERIFY(tip.IsVisible());

        QPointer<QLabel> pWindow = tip.Window();
        QEvent activate(QEvent::WindowActivate);
        QWidget unrelated;
        // The activated widget has nothing to do with the tip or its field, so the tip has to
        // notice activations across the whole application. No event loop runs before the check, so
        // this hide must be immediate.
        QApplication::sendEvent(&unrelated, &activate);
        QVERIFY(!tip.IsVisible());
        // The closed window is hidden but its deletion is merely posted, so instance still points
        // to it.
        QCOMPARE(tip.Window(), pWindow.data());

        // A new message replaces the closed window before its deletion is
        // processed; that pending deletion must not take the new one along.
        tip.Show(QPoint(100, 100), "next", pField);
        QVERIFY(tip.Window() != pWindow);
        FlushDeletes();
        QVERIFY(!pWindow);
        QVERIFY(tip.IsVisible());
        QCOMPARE(tip.Text(), QString("next"));
    }

    void deactivationCloses_data() { AddTwinRows(); }
    void deactivationCloses()
    {
        const TipApi tip = Api();
        tip.Show(QPoint(100, 100), "closes");
        QEvent deactivate(QEvent::WindowDeactivate);
        // Here the event goes to the application object rather than a widget, and again the tip
        // has to be gone when sendEvent() returns.
        QApplication::sendEvent(qApp, &deactivate);
        QVERIFY(!tip.IsVisible());
    }

    void leaveHidesAfterDelay_data() { AddTwinRows(); }
    void leaveHidesAfterDelay()
    {
        const TipApi tip = Api();
        tip.Show(QPoint(100, 100), "leaving");
        QWidget other;
        QEvent leave(QEvent::Leave);
        QElapsedTimer timer;
        timer.start();
        // Leaving a widget starts a delayed hide: the tip is still visible right after the event
        // and disappears once the event loop has run long enough.
        QApplication::sendEvent(&other, &leave);
        QVERIFY(tip.IsVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tip.IsVisible(), 3000);
        // The polling above accepts a hide that comes too soon, so the lower bound checks that
        // there was a real delay. The clock starts before the event and therefore covers the whole
        // of it.
        QVERIFY(timer.elapsed() >= 250);
    }

    void emptyTextHidesAfterDelay_data() { AddTwinRows(); }
    void emptyTextHidesAfterDelay()
    {
        const TipApi tip = Api();
        tip.Show(QPoint(100, 100), "going");
        QElapsedTimer timer;
        timer.start();
        // With a window present, empty text is a request to hide. It does not replace the message,
        // so the old text stays readable until the delay has passed.
        tip.Show(QPoint(100, 100), QString());
        QVERIFY(tip.IsVisible());
        QCOMPARE(tip.Text(), QString("going"));
        QTRY_VERIFY_WITH_TIMEOUT(!tip.IsVisible(), 3000);
        QVERIFY(timer.elapsed() >= 250);
    }

    // Moves are sent to the tip window itself, yet the rect that decides belongs to the field.
    // Each event carries the spot both in the window's coordinates and as a global position, so
    // the two agree.
    void mouseMoveOutsideRectHides()
    {
        QWidget field;
        field.setGeometry(50, 50, 200, 40);
        CToolTip::ShowText(field.mapToGlobal(QPoint(10, 10)), "value", &field, QRect(0, 0, 100, 40));
        CToolLabel* pWindow = CToolLabel::instance;
        const QPoint inside = field.mapToGlobal(QPoint(20, 20));
        QMouseEvent moveInside(QEvent::MouseMove, pWindow->mapFromGlobal(inside), inside, Qt::NoButton,
                               Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &moveInside);
        // (20, 20) lies inside the rect, so even after a pause long enough for a delayed hide to
        // show, the tip has to be there.
        QTest::qWait(400);
        QVERIFY(CToolTip::IsVisible());

        // x = 150 is beyond the rect's width of 100, which starts the hide.
        const QPoint outside = field.mapToGlobal(QPoint(150, 20));
        QMouseEvent moveOutside(QEvent::MouseMove, pWindow->mapFromGlobal(outside), outside, Qt::NoButton,
                                Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &moveOutside);
        QTRY_VERIFY_WITH_TIMEOUT(!CToolTip::IsVisible(), 3000);
    }

    void hideImmediatelyKeepsWindow_data() { AddTwinRows(); }
    // Unlike a close by activation, this hide posts no deletion: the window survives
    // FlushDeletes() and still reports its text. The next Show() nevertheless creates a new window
    // and lets the hidden one go.
    void hideImmediatelyKeepsWindow()
    {
        const TipApi tip = Api();
        tip.Show(QPoint(100, 100), "hidden text");
        QPointer<QLabel> pWindow = tip.Window();
        tip.HideImmediately();
        FlushDeletes();
        QVERIFY(!tip.IsVisible());
        QCOMPARE(tip.Text(), QString("hidden text"));
        QCOMPARE(tip.Window(), pWindow.data());

        tip.Show(QPoint(100, 100), "new text");
        QVERIFY(tip.Window() != pWindow);
        FlushDeletes();
        QVERIFY(!pWindow);
        QVERIFY(tip.IsVisible());
        QCOMPARE(tip.Text(), QString("new text"));
    }

    void widgetDeletedWithTip_data() { AddTwinRows(); }
    void widgetDeletedWithTip()
    {
        const TipApi tip = Api();
        // Created on the heap because the test deletes it halfway through. The tip window is its
        // child and dies with it, after which instance has to read as null for the later calls to
        // work.
        auto* pField = new QWidget;
        tip.Show(QPoint(100, 100), "owned", pField);
        QVERIFY(tip.Window());
        delete pField;
        QVERIFY(!tip.Window());
        QVERIFY(!tip.IsVisible());
        tip.Show(QPoint(100, 100), "again");
        QVERIFY(tip.IsVisible());
    }

    // Both tips are open at the same time, so a shared window or a shared hide would show up in
    // the state of the status tip.
    void twinsAreIndependent()
    {
        CToolTip::ShowText(QPoint(100, 100), "plain", nullptr);
        CToolTipForStatus::ShowText(QPoint(200, 200), "status", nullptr);
        QVERIFY(CToolTip::IsVisible());
        QVERIFY(CToolTipForStatus::IsVisible());
        CToolTip::HideTipImmediately();
        QVERIFY(!CToolTip::IsVisible());
        QVERIFY(CToolTipForStatus::IsVisible());
        QCOMPARE(CToolTipForStatus::Text(), QString("status"));
    }

    // The first 100 characters cost nothing extra and each one beyond adds 40 ms: 101 gives 8000 +
    // 40 = 8040, 150 gives 8000 + 50 * 40 = 10000. The status twin adds the same 2000 to its own
    // base, 31536000 + 2000 = 31538000.
    void expireInterval_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("interval");
        QTest::newRow("plain empty") << false << 0 << 8000;
        QTest::newRow("plain 100") << false << 100 << 8000;
        QTest::newRow("plain 101") << false << 101 << 8040;
        QTest::newRow("plain 150") << false << 150 << 10000;
        QTest::newRow("status 100") << true << 100 << 31536000;
        QTest::newRow("status 150") << true << 150 << 31538000;
    }

    void expireInterval()
    {
        QFETCH(bool, status);
        QFETCH(int, length);
        const QString text(length, QLatin1Char('x'));
        // QTEST compares the result with the "interval" column of the current row.
        QTEST(status ? CToolLabelForStatus::ExpireInterval(text) : CToolLabel::ExpireInterval(text), "interval");
    }

    // The eight characters of the text stay under the 100 that are free, so the interval is 8000
    // ms. The status twin has no such test because its interval runs for hours.
    void expiresInRealTime()
    {
        QElapsedTimer timer;
        timer.start();
        CToolTip::ShowText(QPoint(100, 100), "expiring", nullptr);
        QPointer<CToolLabel> pWindow = CToolLabel::instance;
        // 7400 ms lies below the earliest firing the timer may have, 8000 less 5 % = 7600, so the
        // tip has to be visible still.
        QTest::qWait(7400);
        QVERIFY(CToolTip::IsVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!CToolTip::IsVisible(), 3000);
        // Coarse timers may fire up to 5 % early.
        QVERIFY2(timer.elapsed() >= 7600, qPrintable(QString::number(timer.elapsed())));
        // The expired window is deleted through the event loop, possibly after it was hidden, so
        // this check polls.
        QTRY_VERIFY(!pWindow);
    }

    void fontReachesWindow_data() { AddTwinRows(); }
    // The font is kept by the class and not by a window, so cleanup() does not reset it. The test
    // saves it first and puts it back at the end.
    void fontReachesWindow()
    {
        const TipApi tip = Api();
        const QFont saved = tip.Font();
        QFont font(tip.bStatus ? "DejaVu Serif" : "DejaVu Sans Mono");
        font.setPointSize(tip.bStatus ? 19 : 17);
        // Set while no window exists, so the value has to be stored and applied when Show()
        // creates one.
        tip.SetFont(font);
        QCOMPARE(tip.Font().family(), font.family());
        QCOMPARE(tip.Font().pointSize(), font.pointSize());

        tip.Show(QPoint(100, 100), "font");
        QCOMPARE(tip.Window()->font().family(), font.family());
        QCOMPARE(tip.Window()->font().pointSize(), font.pointSize());

        // A window that exists takes a later font as well.
        const QSize before = tip.Window()->size();
        QFont larger = font;
        larger.setPointSize(30);
        tip.SetFont(larger);
        QCOMPARE(tip.Window()->font().pointSize(), 30);
        // The window has to fit its size to the larger font as well as take it over, or the text
        // would be cut off.
        QVERIFY(tip.Window()->width() > before.width());
        tip.SetFont(saved);
    }

    void paletteReachesWindow_data() { AddTwinRows(); }
    void paletteReachesWindow()
    {
        const TipApi tip = Api();
        // The other twin, used to prove that setting one palette leaves the other alone.
        const TipApi twin{!tip.bStatus};
        const QPalette saved = tip.Palette();
        QPalette palette = saved;
        palette.setColor(QPalette::ToolTipBase, QColor(1, 2, 3));
        tip.SetPalette(palette);
        QCOMPARE(tip.Palette().color(QPalette::ToolTipBase), QColor(1, 2, 3));
        QVERIFY(twin.Palette().color(QPalette::ToolTipBase) != QColor(1, 2, 3));

        tip.Show(QPoint(100, 100), "colour");
        QCOMPARE(tip.Window()->palette().color(QPalette::ToolTipBase), QColor(1, 2, 3));
        palette.setColor(QPalette::ToolTipBase, QColor(4, 5, 6));
        // The open window has to follow a palette set later, without another Show().
        tip.SetPalette(palette);
        QCOMPARE(tip.Window()->palette().color(QPalette::ToolTipBase), QColor(4, 5, 6));
        tip.SetPalette(saved);
    }
};

OSTRA_TEST_MAIN(TestToolTip)
#include "tst_ToolTip.moc"
