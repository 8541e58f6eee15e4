/*
 * Drives CWidgetSizeFactory against real frameless windows and compares the outcome with expected
 * geometry, visibility and size limits. The layout state lives in two dynamic properties on the
 * widget, so the tests read and write these directly as well as going through the factory. The
 * larger tests are table driven: a slot ending in _data fills rows, and Qt Test runs the slot of
 * the same name once for each row. The widgets are local to each run, but the maximize manager is
 * a single shared instance, whose mode is put back after every run.
 */
#include "Window/WidgetMaximizeManager.h"
#include "Window/WidgetSizeFactory.h"
#include "TestSupport.h"

#include <QWidget>

using namespace OstraGUIToolkit;

namespace {

// Holds an int: 0 for normal, 1 for maximised, 2 for full screen. The string must match the
// property name the factory uses, because the tests go past its interface here.
const char* const kState = "_wod_WidgetSizeFactory_";
// Holds the QRect to go back to. It is absent until something is saved, and a null rectangle once
// a restore has used it.
const char* const kSaved = "_wod_WidgetGeometry_";

const QRect kStart(100, 120, 300, 200);
// Maximise and full screen are both expected to fill exactly this rectangle, so these tests need
// an 800 by 600 screen at the origin.
const QRect kScreen(0, 0, 800, 600);
// Left 0, top 0, right -1, bottom -1: the null rectangle.
const QRect kReset;
// Differs from kStart in both position and size, so a restore to it cannot be mistaken for a
// window that was left alone.
const QRect kPreset(50, 60, 320, 240);

bool IsFixed(const QWidget& widget)
{
    // A fixed size makes both limits equal. An untouched widget has minimum 0x0 and a very large
    // maximum, so it counts as not fixed.
    return widget.minimumSize() == widget.maximumSize();
}

} // namespace

class TestWidgetSizeFactory : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. Without it the full-screen
    // mode set in maximizeMode would stay in the shared manager for whatever runs next.
    void cleanup()
    {
        CWidgetMaximizeManager::Instance()->SetWidgetMaximizeMode(MaximizeMode_Maximized);
    }

    // Steps on a frameless top-level window starting at kStart: "show",
    // "hide", "max", "full", "fullNoSave", "restore" (QSize(-1,-1)),
    // "restore WxH", "restoreFree" (not fixed), "preset" (a saved geometry
    // written straight into the property).
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("state");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("windowState");

        // An invalid variant stands for "property never set", unlike QVariant(kReset), which is a
        // property that exists and holds a null rectangle.
        const QVariant absent;
        const int noState = int(Qt::WindowNoState);

        // If the second maximise saved again, the property would hold kScreen, and the way back to
        // kStart would be lost.
        QTest::newRow("maximise twice keeps the first saved geometry")
            << QStringList{"show", "max", "max"} << 1 << kScreen << QVariant(kStart) << true << true << noState;
        QTest::newRow("maximise a hidden window shows it")
            << QStringList{"max"} << 1 << kScreen << QVariant(kStart) << true << true << noState;
        QTest::newRow("full screen saves and fixes")
            << QStringList{"show", "full"} << 2 << kScreen << QVariant(kStart) << true << true << noState;
        // Full screen saves kStart, then maximise saves the current 800x600 rectangle over it. The
        // restore therefore sets state 0 but leaves the window covering the screen.
        QTest::newRow("full screen, maximise, restore: back at the full-screen rectangle")
            << QStringList{"show", "full", "max", "restore"} << 0 << kScreen << QVariant(kReset) << true << true
            << noState;
        // The window is hidden between the two calls, so visible being false at the end proves
        // that the second call did nothing to it.
        QTest::newRow("full screen twice: no second show")
            << QStringList{"show", "full", "hide", "full"} << 2 << kScreen << QVariant(kStart) << false << true
            << noState;
        QTest::newRow("full screen unsaved without a parent only shows")
            << QStringList{"fullNoSave"} << 0 << kStart << absent << true << false << noState;
        QTest::newRow("restore after maximise")
            << QStringList{"show", "max", "restore"} << 0 << kStart << QVariant(kReset) << true << true << noState;
        QTest::newRow("second restore only sets the state")
            << QStringList{"show", "max", "restore", "hide", "restore"} << 0 << kStart << QVariant(kReset) << false
            << true << noState;
        // A width of 0 rejects the size as a whole, so the height of 300 is ignored too. The
        // window returns to (100, 120) but stays 800x600.
        QTest::newRow("restore 0x300 moves but keeps the size")
            << QStringList{"show", "max", "restore 0x300"} << 0 << QRect(kStart.topLeft(), kScreen.size())
            << QVariant(kReset) << true << true << noState;
        QTest::newRow("restore to a given size")
            << QStringList{"show", "max", "restore 250x150"} << 0 << QRect(kStart.topLeft(), QSize(250, 150))
            << QVariant(kReset) << true << true << noState;
        QTest::newRow("restore with nothing saved: neither moved nor shown")
            << QStringList{"restore"} << 0 << kStart << absent << false << false << noState;
        // The size is applied and fixed even without a saved rectangle, yet the window stays
        // hidden and in place.
        QTest::newRow("restore with nothing saved applies a positive size")
            << QStringList{"restore 250x150"} << 0 << QRect(kStart.topLeft(), QSize(250, 150)) << absent << false
            << true << noState;
        // The state property was never set here, so the restore is triggered by the saved
        // rectangle and not by a state of 1 or 2.
        QTest::newRow("restore not fixed resizes")
            << QStringList{"preset", "restoreFree"} << 0 << kPreset << QVariant(kReset) << true << false << noState;
    }

    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, state);
        QFETCH(QRect, geometry);
        QFETCH(QVariant, saved);
        QFETCH(bool, visible);
        QFETCH(bool, fixed);
        QFETCH(int, windowState);

        // Without a frame, geometry() covers the whole window, so positions compare exactly with
        // no decoration offsets.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(kStart);
        CWidgetSizeFactory factory;
        for (const QString& step : steps) {
            if (step == "show") {
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
            } else if (step == "hide") {
                window.hide();
            } else if (step == "max") {
                factory.ShowMaximized(&window);
            } else if (step == "full") {
                factory.ShowFullScreen(&window);
            } else if (step == "fullNoSave") {
                factory.ShowFullScreen(&window, false);
            } else if (step == "restore") {
                factory.ShowNormal(&window, QSize(-1, -1));
            } else if (step.startsWith("restore ")) {
                // Skips the 8 characters of "restore ", so "restore 250x150" yields "250" and
                // "150". The trailing space in the test above keeps "restoreFree" out of this
                // branch.
                const QStringList size = step.mid(8).split('x');
                factory.ShowNormal(&window, QSize(size.at(0).toInt(), size.at(1).toInt()));
            } else if (step == "restoreFree") {
                factory.ShowNormal(&window, QSize(-1, -1), false);
            } else if (step == "preset") {
                window.setProperty(kSaved, kPreset);
            } else {
                // Makes a misspelt step in a row fail the test instead of being passed over.
                QFAIL(qPrintable("unknown step " + step));
            }
        }

        // An absent property also converts to 0, so this line alone does not tell "restored" from
        // "never touched".
        QCOMPARE(window.property(kState).toInt(), state);
        QCOMPARE(factory.IsMaximized(&window), state == 1);
        QCOMPARE(factory.IsFullScreen(&window), state == 2);
        QCOMPARE(window.geometry(), geometry);
        // Validity is compared first because toRect() on an absent property also gives a null
        // rectangle, which would look the same as kReset.
        QCOMPARE(window.property(kSaved).isValid(), saved.isValid());
        if (saved.isValid())
            QCOMPARE(window.property(kSaved).toRect(), saved.toRect());
        QCOMPARE(window.isVisible(), visible);
        QCOMPARE(IsFixed(window), fixed);
        // The layer never goes through Qt's own window states.
        QCOMPARE(int(window.windowState()), windowState);
    }

    // What a restore leaves in the property is the null rectangle, not a
    // rectangle of width and height -1.
    void savedRectangleAfterRestore_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("maximised, normal") << QStringList{"max", "normal"};
        QTest::newRow("full screen, normal") << QStringList{"full", "normal"};
        QTest::newRow("maximised, normal, normal") << QStringList{"max", "normal", "normal"};
        QTest::newRow("full screen, normal, normal") << QStringList{"full", "normal", "normal"};
    }

    void savedRectangleAfterRestore()
    {
        QFETCH(QStringList, steps);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(100, 80, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        CWidgetSizeFactory factory;
        for (const QString& step : steps) {
            if (step == "max")
                factory.ShowMaximized(&window);
            else if (step == "full")
                factory.ShowFullScreen(&window);
            else
                factory.ShowNormal(&window, QSize(-1, -1));
        }
        const QRect saved = window.property(kSaved).toRect();
        // QRect counts its right edge as inside, so the width is -1 - 0 + 1 = 0. A rectangle built
        // with width -1 would end at right -2 and would not be null.
        QCOMPARE(saved, QRect(QPoint(0, 0), QPoint(-1, -1)));
        QCOMPARE(saved.width(), 0);
        QCOMPARE(saved.height(), 0);
        QVERIFY(saved.isNull());
        // In the rows with two restores this also shows that the second one does not apply the
        // null rectangle to the window.
        QCOMPARE(window.geometry(), QRect(100, 80, 300, 200));
    }

    void stateIsAnIntProperty()
    {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        CWidgetSizeFactory factory;
        QVERIFY(!factory.IsMaximized(&window));
        QVERIFY(!factory.IsFullScreen(&window));
        // Checked after both queries, to show that asking for the state does not create the
        // property.
        QVERIFY(!window.property(kState).isValid());

        factory.ShowMaximized(&window);
        QCOMPARE(window.property(kState).userType(), int(QMetaType::Int));

        // Written by anyone else, the property still counts.
        window.setProperty(kState, 2);
        QVERIFY(factory.IsFullScreen(&window));
        QVERIFY(!factory.IsMaximized(&window));
    }

    void fullScreenUnsavedTakesParentScreen()
    {
        QWidget parent(nullptr, Qt::FramelessWindowHint);
        parent.setGeometry(kStart);
        // Declared after its parent so that it is destroyed first; otherwise the parent would try
        // to delete a stack object.
        QWidget child(&parent);
        child.setGeometry(10, 10, 50, 40);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        CWidgetSizeFactory factory;
        factory.ShowFullScreen(&child, false);
        QVERIFY(factory.IsFullScreen(&child));
        QCOMPARE(child.geometry(), kScreen);
        // Unlike the saving variant, this one leaves the size limits open and stores no rectangle
        // to return to.
        QVERIFY(child.minimumSize() != child.maximumSize());
        QVERIFY(!child.property(kSaved).isValid());
        QVERIFY(child.isVisible());
    }

    void minimisedFollowsQt()
    {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        CWidgetSizeFactory factory;
        QVERIFY(!factory.IsMinimized(&window));
        // Uses Qt's own window state, since minimising has no value in the state property.
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(factory.IsMinimized(&window));
    }

    void nullWidget_data()
    {
        QTest::addColumn<QString>("operation");
        // Each string is both the row name and the operation to run. "queries" matches no branch
        // below, so that row runs just the three checks at the end.
        for (const char* operation : {"ShowMaximized", "ShowFullScreen", "ShowFullScreen unsaved", "ShowNormal",
                                      "ShowNormal free", "SetWidgetGeometry", "SetWidgetSize", "queries"})
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }

    void nullWidget()
    {
        QFETCH(QString, operation);
        CWidgetSizeFactory factory;
        if (operation == "ShowMaximized")
            factory.ShowMaximized(nullptr);
        else if (operation == "ShowFullScreen")
            factory.ShowFullScreen(nullptr);
        else if (operation == "ShowFullScreen unsaved")
            factory.ShowFullScreen(nullptr, false);
        else if (operation == "ShowNormal")
            factory.ShowNormal(nullptr, QSize(200, 100));
        else if (operation == "ShowNormal free")
            factory.ShowNormal(nullptr, QSize(-1, -1), false);
        else if (operation == "SetWidgetGeometry")
            factory.SetWidgetGeometry(nullptr, kStart, true);
        else if (operation == "SetWidgetSize")
            factory.SetWidgetSize(nullptr, QSize(10, 10), false);
        QVERIFY(!factory.IsMaximized(nullptr));
        QVERIFY(!factory.IsFullScreen(nullptr));
        QVERIFY(!factory.IsMinimized(nullptr));
    }

    void setGeometryAndSize_data()
    {
        QTest::addColumn<bool>("useRect");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("fixed");

        QTest::newRow("rect fixed") << true << QRect(10, 20, 200, 100) << true << QRect(10, 20, 200, 100) << true;
        QTest::newRow("rect free") << true << QRect(10, 20, 200, 100) << false << QRect(10, 20, 200, 100) << false;
        // The width of -5 drops the whole call: the position stays at kStart and the size is not
        // fixed, although fixing was asked for.
        QTest::newRow("invalid rect") << true << QRect(10, 20, -5, 100) << true << kStart << false;
        QTest::newRow("size fixed") << false << QRect(0, 0, 200, 100) << true << QRect(kStart.topLeft(), QSize(200, 100))
                                    << true;
        QTest::newRow("size free") << false << QRect(0, 0, 200, 100) << false
                                   << QRect(kStart.topLeft(), QSize(200, 100)) << false;
        // One side that is not positive is enough to reject the size, even with a usable height of
        // 100.
        QTest::newRow("zero width") << false << QRect(0, 0, 0, 100) << true << kStart << false;
        QTest::newRow("negative height") << false << QRect(0, 0, 200, -1) << true << kStart << false;
    }

    void setGeometryAndSize()
    {
        QFETCH(bool, useRect);
        QFETCH(QRect, rect);
        QFETCH(bool, fixedSize);
        QFETCH(QRect, geometry);
        QFETCH(bool, fixed);

        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(kStart);
        CWidgetSizeFactory factory;
        if (useRect)
            factory.SetWidgetGeometry(&window, rect, fixedSize);
        else
            factory.SetWidgetSize(&window, rect.size(), fixedSize);

        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(IsFixed(window), fixed);
        // Setting a geometry or size directly must not mark the window as normal, maximised or
        // full screen.
        QVERIFY(!window.property(kState).isValid());
    }

    void maximizeMode()
    {
        CWidgetMaximizeManager* manager = CWidgetMaximizeManager::Instance();
        QCOMPARE(manager, CWidgetMaximizeManager::Instance());
        QCOMPARE(manager->GetWidgetMaximizeMode(), MaximizeMode_Maximized);
        manager->SetWidgetMaximizeMode(MaximizeMode_FullScreen);
        // Fetches the instance again to show that the mode is kept in the shared object.
        QCOMPARE(CWidgetMaximizeManager::Instance()->GetWidgetMaximizeMode(), MaximizeMode_FullScreen);
        QCOMPARE(int(MaximizeMode_FullScreen), 1);
    }
};

OSTRA_TEST_MAIN(TestWidgetSizeFactory)
#include "tst_WidgetSizeFactory.moc"
