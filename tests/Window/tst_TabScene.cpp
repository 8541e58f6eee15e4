/*
 * Drives CTabScene through a real strip and checks three results: where the tabs stand, which
 * signals come out in which order, and how the tabs are ordered afterwards. Tests identify a tab
 * by its data, which starts out equal to its index, so a list such as 1, 0, 2, 3 shows what moved.
 * Scenes are built with Strip, mouse and drag input goes to its viewport, and Recorder turns the
 * signals since its last Take() into one string. The order of setup matters: a recorder is created
 * after the steps whose signals should not count, and tabs are placed only once the strip has been
 * shown.
 */
#include "TabStripFixture.h"

#include "Window/TabItem.h"
#include "Window/TabScene.h"
#include "Window/TabView.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

#include <functional>

using namespace OstraGUIToolkit;
using namespace TabTest;

using Script = std::function<void(Strip&)>;
// Test columns travel as QVariant, so addColumn and QFETCH need Script to be a known metatype. The
// macro has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(Script)

namespace {

// Goes upwards from 0, so tab i already stands directly behind the fixed block when it is fixed
// and nothing is moved. A count of 0 changes nothing.
void FixFirst(Strip& strip, int count)
{
    for (int i = 0; i < count; ++i)
        strip.scene.SetTabFixed(i, true);
}

// Press at a viewport point and pull straight down out of a 39-high strip.
void PullOut(Strip& strip, const QPoint& from)
{
    // The button stays down at the end, so callers send the release themselves. The first move
    // stays inside the strip, the second ends 10 pixels below the view, at y 49 for a height of
    // 39.
    OstraTest::Mouse::Press(strip.Viewport(), from);
    OstraTest::Mouse::Move(strip.Viewport(), from + QPoint(0, 5), Qt::LeftButton);
    OstraTest::Mouse::Move(strip.Viewport(), QPoint(from.x(), strip.view.height() + 10), Qt::LeftButton);
}

// deleteLater() normally waits for control to return to the event loop, which does not happen in
// the middle of a test. Delivering only the deferred deletes lets a test check a tab both before
// and after its deletion.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QTest finds the private slots through the meta-object and runs each one with a matching _data
// slot once per row. No state is kept in the class: the tests build their own Strip, so rows
// cannot influence one another.
class TestTabScene : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("previousWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("shownX");
        QTest::addColumn<int>("arrowX");

        const Qt::LayoutDirection ltr = Qt::LeftToRight;
        const Qt::LayoutDirection rtl = Qt::RightToLeft;
        const QList<int> eight{40, 40, 40, 40, 40, 40, 40, 40};
        // The rows fit a simple sum: tabs start at x 5 and are shown while their widths add up to
        // no more than the strip width less 32. Here 300 - 32 = 268 holds six tabs (240) but not
        // seven (280), and the arrow stands at 300 - 22 = 278.
        QTest::newRow("eight in 300") << 0 << 300 << ltr << eight << QList<int>{5, 45, 85, 125, 165, 205} << 278;
        QTest::newRow("three fit") << 0 << 300 << ltr << QList<int>{40, 40, 40} << QList<int>{5, 45, 85} << -1;
        QTest::newRow("icons and bare tabs") << 0 << 300 << ltr << QList<int>{72, 40, 72, 40}
                                             << QList<int>{5, 77, 117, 189} << -1;
        QTest::newRow("four icons in 300") << 0 << 300 << ltr << QList<int>{72, 72, 72, 72}
                                           << QList<int>{5, 77, 149} << 278;
        QTest::newRow("five fit 232 exactly") << 0 << 232 << ltr << QList<int>{40, 40, 40, 40, 40}
                                              << QList<int>{5, 45, 85, 125, 165} << -1;
        // One pixel less than the row above: 231 - 32 = 199 is short of the 200 that five tabs
        // need, so the fifth is hidden and the arrow appears at 231 - 22 = 209.
        QTest::newRow("five in 231") << 0 << 231 << ltr << QList<int>{40, 40, 40, 40, 40}
                                     << QList<int>{5, 45, 85, 125} << 209;
        QTest::newRow("32 shows only the arrow") << 0 << 32 << ltr << QList<int>{40, 40} << QList<int>{} << 10;
        // Below 32 pixels nothing is laid out again. The strip starts at 300, where both tabs fit
        // without an arrow, and that state has to survive the resize.
        QTest::newRow("31 keeps the layout before") << 300 << 31 << ltr << QList<int>{40, 40} << QList<int>{5, 45}
                                                    << -1;
        // Mirrored: the first tab ends 5 pixels before the right edge, so it starts at 300 - 5 -
        // 40 = 255 and later tabs go left. The arrow is at the left edge, at x 5.
        QTest::newRow("rtl eight in 300") << 0 << 300 << rtl << eight << QList<int>{255, 215, 175, 135, 95, 55}
                                          << 5;
        QTest::newRow("rtl three fit") << 0 << 300 << rtl << QList<int>{40, 40, 40} << QList<int>{255, 215, 175}
                                       << -1;
        QTest::newRow("rtl icons") << 0 << 300 << rtl << QList<int>{72, 40, 72} << QList<int>{223, 183, 111} << -1;
        QTest::newRow("rtl 32") << 0 << 32 << rtl << QList<int>{40} << QList<int>{} << 5;
    }

    void layout()
    {
        QFETCH(int, previousWidth);
        QFETCH(int, width);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, shownX);
        QFETCH(int, arrowX);

        // With a previous width the strip is first laid out at that size and gets its real width
        // only after the tabs exist. Otherwise it has the tested width from the start.
        Strip strip(previousWidth > 0 ? previousWidth : width, 39, direction);
        QVERIFY(strip.Show());
        // The expected widths also choose the content: 72 stands for a tab with an icon, 40 for
        // one without. The data is the index, which the menu check below relies on.
        for (int i = 0; i < widths.size(); ++i)
            strip.scene.InsertTab(-1, widths.at(i) == 72 ? Icon() : QIcon(), QString(), i, false);
        if (previousWidth > 0) {
            strip.view.resize(width, 39);
            // The scene follows the view's resize, possibly only after events have run, so this
            // waits for it instead of comparing at once.
            QTRY_COMPARE(strip.scene.sceneRect().width(), qreal(width));
        }

        QList<int> actualX;
        for (int i = 0; i < widths.size(); ++i) {
            CTabItem* tab = strip.Tab(i);
            QCOMPARE(tab->boundingRect().width(), qreal(widths.at(i)));
            // Hidden tabs are left out because their position is not part of the expectation.
            // Collecting in index order makes the right-to-left lists descend.
            if (tab->isVisible()) {
                QCOMPARE(tab->y(), 2.0);
                actualX << int(tab->x());
            }
        }
        QCOMPARE(actualX, shownX);

        CArrowItem* arrow = nullptr;
        // The arrow has no accessor here, so it is picked out of the scene by type. Items that are
        // not graphics objects give a null pointer, which qobject_cast passes on as null.
        for (QGraphicsItem* item : strip.scene.items()) {
            if (CArrowItem* found = qobject_cast<CArrowItem*>(item->toGraphicsObject()))
                arrow = found;
        }
        QVERIFY(arrow);
        QCOMPARE(arrow->isVisible(), arrowX >= 0);
        if (arrowX >= 0)
            QCOMPARE(arrow->pos(), QPointF(arrowX, 2));

        // The menu must list hidden tabs as well as shown ones, in tab order, with the tab index
        // as the action's data.
        QMenu* menu = Strip::Menu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), widths.size());
        for (int i = 0; i < widths.size(); ++i)
            QCOMPARE(menu->actions().at(i)->data().toInt(), i);
    }

    // Tabs added before the strip is shown are stored but neither positioned nor listed in the
    // menu. Showing the strip catches up on both: the third tab then stands at 5 + 2 * 40 = 85.
    void nothingPlacedBeforeFirstResize()
    {
        Strip strip;
        strip.AddBare(3, 10);
        QCOMPARE(strip.scene.sceneRect(), QRectF(0, 0, 1, 1));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(strip.Tab(i)->pos(), QPointF(0, 0));
        QVERIFY(Strip::Menu()->actions().isEmpty());

        QVERIFY(strip.Show());
        QCOMPARE(strip.Tab(2)->pos(), QPointF(85, 2));
        QCOMPARE(Strip::Menu()->actions().size(), 3);
    }

    void signalSequences_data()
    {
        QTest::addColumn<Script>("setup");
        QTest::addColumn<Script>("action");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<int>>("order");

        // An empty list means that the order is expected to stay as it was after the setup, so
        // these rows cannot express an empty strip.
        const QList<int> same;
        // The counts are captured by value because the returned script runs long after this lambda
        // and its arguments are gone.
        const auto bare = [](int count, int current) {
            return Script([count, current](Strip& s) {
                s.AddBare(count);
                s.scene.SetCurrentIndex(current);
            });
        };
        const auto pickFromMenu = [](int index) {
            return Script([index](Strip&) { Strip::Menu()->actions().at(index)->trigger(); });
        };
        const auto press = [](int index) {
            return Script([index](Strip& s) { OstraTest::Mouse::Click(s.Viewport(), s.Centre(s.Tab(index))); });
        };
        const auto removeTab = [](int index) { return Script([index](Strip& s) { s.scene.RemoveTab(index); }); };
        // The wheel event lands at x 25, over the first tab, whichever tab is current. The step is
        // therefore counted from the current tab and not from the one under the pointer.
        const auto wheel = [](int delta) {
            return Script([delta](Strip& s) { OstraTest::Mouse::Wheel(s.Viewport(), QPoint(25, 20), delta); });
        };

        QTest::newRow("insert into an empty strip")
            << Script([](Strip&) {}) << Script([](Strip& s) { s.AddBare(3); }) << "" << QList<int>{0, 1, 2};
        // At the fixture's default size six of the eight tabs are shown, so tab 7 is hidden.
        // Selecting it brings it to the first place that is not fixed, here 0, and the index
        // reported as current is the one after the move.
        QTest::newRow("select a hidden tab") << bare(8, 1) << Script([](Strip& s) { s.scene.SetCurrentIndex(7); })
                                             << "moved(7,0) cur(0)" << QList<int>{7, 0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("select a hidden tab behind two fixed")
            << Script([](Strip& s) {
                   s.AddBare(8);
                   FixFirst(s, 2);
               })
            << Script([](Strip& s) { s.scene.SetCurrentIndex(6); }) << "moved(6,2) cur(2)"
            << QList<int>{0, 1, 6, 2, 3, 4, 5, 7};
        // SetCurrentIndex() stays silent for the tab that is already current. Choosing the same
        // tab from the menu reports it again, and pressing it gives a dup signal instead.
        QTest::newRow("select the current tab") << bare(3, 1) << Script([](Strip& s) { s.scene.SetCurrentIndex(1); })
                                                << "" << same;
        QTest::newRow("pick a hidden tab from the menu")
            << bare(8, 1) << pickFromMenu(7) << "moved(7,0) cur(0)" << QList<int>{7, 0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("pick a shown tab from the menu") << bare(8, 1) << pickFromMenu(3) << "cur(3)" << same;
        QTest::newRow("pick the current tab from the menu") << bare(8, 1) << pickFromMenu(1) << "cur(1)" << same;
        QTest::newRow("press the current tab") << bare(3, 1) << press(1) << "dup(1)" << same;
        QTest::newRow("press another tab") << bare(3, 1) << press(2) << "cur(2)" << same;
        QTest::newRow("remove the current last tab") << bare(3, 2) << removeTab(2) << "cur(1)" << QList<int>{0, 1};
        // The repeated cur(0) is part of the expectation: receivers must cope with the same index
        // twice. The single cur(1) in the next row shows the current tab keeping its selection
        // while its index drops from 2 to 1.
        QTest::newRow("remove tab 0 while it is current")
            << bare(3, 0) << removeTab(0) << "cur(0) cur(0)" << QList<int>{1, 2};
        QTest::newRow("remove a tab in front of the current")
            << bare(3, 2) << removeTab(0) << "cur(1)" << QList<int>{1, 2};
        QTest::newRow("remove a tab behind the current")
            << bare(3, 0) << removeTab(2) << "cur(0) cur(0)" << QList<int>{0, 1};
        QTest::newRow("remove with no current tab")
            << Script([](Strip& s) { s.AddBare(3); }) << removeTab(1) << "cur(0)" << QList<int>{0, 2};
        QTest::newRow("remove the only tab, then add one")
            << bare(1, 0) << Script([](Strip& s) {
                   s.scene.RemoveTab(0);
                   s.AddBare(1, 5);
               })
            << "cur(0)" << QList<int>{5};
        // A newly fixed tab joins the end of the fixed block: with two fixed tabs, 5 goes to index
        // 2. The current tab is reported too, although it stays at 0.
        QTest::newRow("fix tab 5 with two fixed")
            << Script([](Strip& s) {
                   s.AddBare(6);
                   FixFirst(s, 2);
                   s.scene.SetCurrentIndex(0);
               })
            << Script([](Strip& s) { s.scene.SetTabFixed(5, true); }) << "moved(5,2) cur(0)"
            << QList<int>{0, 1, 5, 2, 3, 4};
        // Taking the fixed state away does not move the tab, so it can remain in front of tabs
        // that are still fixed.
        QTest::newRow("unfix a fixed tab")
            << Script([](Strip& s) {
                   s.AddBare(3);
                   FixFirst(s, 2);
               })
            << Script([](Strip& s) { s.scene.SetTabFixed(0, false); }) << "" << same;
        QTest::newRow("wheel down") << bare(8, 2) << wheel(-120) << "cur(3)" << same;
        QTest::newRow("wheel up") << bare(8, 2) << wheel(120) << "cur(1)" << same;
        QTest::newRow("wheel without delta goes down") << bare(8, 2) << wheel(0) << "cur(3)" << same;
        // The wheel does not go on to hidden tabs. At the last shown tab, 5 of eight, it reports
        // the same index again, whereas at the first tab it reports nothing.
        QTest::newRow("wheel down at the last shown tab") << bare(8, 5) << wheel(-120) << "cur(5)" << same;
        QTest::newRow("wheel up at the first tab") << bare(8, 0) << wheel(120) << "" << same;
        QTest::newRow("remove from a hidden position")
            << bare(8, 5) << removeTab(7) << "cur(5) cur(5)" << QList<int>{0, 1, 2, 3, 4, 5, 6};
    }

    void signalSequences()
    {
        QFETCH(Script, setup);
        QFETCH(Script, action);
        QFETCH(QString, expected);
        QFETCH(QList<int>, order);

        Strip strip;
        QVERIFY(strip.Show());
        setup(strip);
        // Taken after the setup, since fixing or selecting tabs there may already have changed the
        // order. The recorder follows for the same reason, so only the action's signals are
        // compared.
        const QList<int> before = strip.DataOrder();
        Recorder recorder(&strip.scene);
        action(strip);
        QCOMPARE(recorder.Take(), expected);
        QCOMPARE(strip.DataOrder(), order.isEmpty() ? before : order);
    }

    // Adding tabs selects none of them. One wheel step down then goes from -1 to 0, which is why
    // tab 0 and not tab 1 becomes current.
    void newStripHasNoCurrentTab()
    {
        Strip strip;
        QVERIFY(strip.Show());
        Recorder recorder(&strip.scene);
        strip.AddBare(3);
        QCOMPARE(recorder.Take(), QString());
        // The wheel counts from no tab.
        OstraTest::Mouse::Wheel(strip.Viewport(), QPoint(25, 20), -120);
        QCOMPARE(recorder.Take(), QString("cur(0)"));
    }

    void reorder_data()
    {
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("dx");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<int>>("order");

        // Four bare tabs, 40 wide: a neighbour is passed beyond 20 pixels.
        QTest::newRow("right past half a tab") << 0 << 0 << 25 << "moved(1,0) cur(1)" << QList<int>{1, 0, 2, 3};
        QTest::newRow("right short of half a tab") << 0 << 0 << 15 << "cur(0)" << QList<int>{0, 1, 2, 3};
        // The second neighbour is passed beyond 40 + 20 = 60 pixels, so 65 swaps twice and 25 only
        // once. A swap is reported as the higher index going to the lower one, in both drag
        // directions.
        QTest::newRow("right past two tabs")
            << 0 << 0 << 65 << "moved(1,0) moved(2,1) cur(2)" << QList<int>{1, 2, 0, 3};
        QTest::newRow("left past half a tab") << 0 << 2 << -25 << "moved(2,1) cur(1)" << QList<int>{0, 2, 1, 3};
        QTest::newRow("a fixed tab stays") << 1 << 0 << 25 << "" << QList<int>{0, 1, 2, 3};
        // Without a fixed tab, 65 pixels to the left would pass two neighbours. Tab 0 is fixed, so
        // the dragged tab swaps once and stops at index 1.
        QTest::newRow("stops at the fixed block") << 1 << 2 << -65 << "moved(2,1) cur(1)" << QList<int>{0, 2, 1, 3};
    }

    void reorder()
    {
        QFETCH(int, fixed);
        QFETCH(int, pressed);
        QFETCH(int, dx);
        QFETCH(QString, expected);
        QFETCH(QList<int>, order);

        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(4);
        FixFirst(strip, fixed);
        strip.scene.SetCurrentIndex(pressed);
        CTabItem* tab = strip.Tab(pressed);
        const QPoint from = strip.Centre(tab);
        OstraTest::Mouse::Press(strip.Viewport(), from);

        // Starts after the press, which would otherwise add the dup signal for the tab that is
        // already current.
        Recorder recorder(&strip.scene);
        const int step = dx < 0 ? -5 : 5;
        // Small steps let the scene handle one neighbour at a time, as with a real pointer. The
        // distances are multiples of 5, so the last move ends exactly where the button is
        // released.
        for (int moved = step; qAbs(moved) <= qAbs(dx); moved += step)
            OstraTest::Mouse::Move(strip.Viewport(), from + QPoint(moved, 0), Qt::LeftButton);
        OstraTest::Mouse::Release(strip.Viewport(), from + QPoint(dx, 0));
        QCOMPARE(recorder.Take(), expected);
        QCOMPARE(strip.DataOrder(), order);
        // Laid out again, the dragged tab back in line.
        QCOMPARE(tab->zValue(), 0.0);
        // The data equals the index at the start, so indexOf() gives the new place. For tab 0
        // dragged by 65 the order is 1, 2, 0, 3, hence 5 + 40 * 2 = 85.
        QCOMPARE(tab->x(), 5.0 + 40 * order.indexOf(pressed));
    }

    void tearOff_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("validData");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<int>>("order");

        const QList<int> all{0, 1, 2, 3};
        // offscreen's QDrag::exec() returns at once: always dropped outside.
        QTest::newRow("torn off") << true << 0 << 2 << true << "cur(2) cur(1) leave out" << QList<int>{0, 1, 3};
        QTest::newRow("torn off the end") << true << 0 << 3 << true << "cur(2) leave out" << QList<int>{0, 1, 2};
        // A tab whose data was cleared can still be torn off. Only the data kept for the drag is
        // then invalid.
        QTest::newRow("without data") << true << 0 << 2 << false << "cur(2) cur(1) leave out"
                                      << QList<int>{0, 1, 3};
        QTest::newRow("not allowed") << false << 0 << 2 << true << "" << all;
        QTest::newRow("a fixed tab") << true << 1 << 0 << true << "" << all;
    }

    void tearOff()
    {
        QFETCH(bool, allowed);
        QFETCH(int, fixed);
        QFETCH(int, current);
        QFETCH(bool, validData);
        QFETCH(QString, expected);
        QFETCH(QList<int>, order);
        TABTEST_REQUIRE_IMMEDIATE_DRAG();

        Strip strip(300, 39, Qt::LeftToRight, allowed);
        QVERIFY(strip.Show());
        strip.AddBare(4);
        FixFirst(strip, fixed);
        strip.scene.SetCurrentIndex(current);
        QPointer<CTabItem> tab = strip.Tab(current);
        const QPoint from = strip.Centre(tab);
        if (!validData)
            strip.scene.SetTabData(current, QVariant());
        // A row with fewer than four tabs left is one in which the tab leaves the strip. The
        // remaining checks follow from that.
        const bool torn = order.size() < 4;

        Recorder recorder(&strip.scene);
        OstraTest::Mouse::Press(strip.Viewport(), from);
        QCOMPARE(recorder.Take(), QString("dup(%1)").arg(current));
        OstraTest::Mouse::Move(strip.Viewport(), from + QPoint(0, 5), Qt::LeftButton);
        // Both moves are below the 39-high strip. One tab at most may be lost, so the second move
        // must not tear off the neighbour that has taken the place.
        OstraTest::Mouse::Move(strip.Viewport(), QPoint(from.x(), 60), Qt::LeftButton);
        OstraTest::Mouse::Move(strip.Viewport(), QPoint(from.x(), 70), Qt::LeftButton);
        QCOMPARE(recorder.Take(), expected);
        OstraTest::Mouse::Release(strip.Viewport(), QPoint(from.x(), 70));

        QCOMPARE(strip.DataOrder(), order);
        QCOMPARE(strip.scene.GetDragOutTabData(), torn && validData ? QVariant(current) : QVariant());
        // The grabber is deleted only once the move has been handled.
        QVERIFY(tab);
        // The torn tab has left the scene but still exists at this point. The QPointer turns null
        // only when the deferred delete is delivered below.
        QCOMPARE(strip.scene.items().contains(tab.data()), !torn);
        FlushDeletes();
        QCOMPARE(tab.isNull(), torn);
    }

    // What can be torn off depends on the position relative to the number of fixed tabs, not on a
    // tab's own fixed state. Unfixing tab 0 of three fixed ones leaves a block of two, indexes 0
    // and 1, so tab 0 is held and tab 2 can go.
    void fixedBlockKeepsAnUnfixedTab()
    {
        TABTEST_REQUIRE_IMMEDIATE_DRAG();
        Strip strip;
        QVERIFY(strip.Show());
        for (int i = 0; i < 4; ++i)
            strip.scene.InsertTab(-1, QIcon(), QString(), i, i < 3);
        strip.scene.SetTabFixed(0, false);
        QCOMPARE(strip.DataOrder(), (QList<int>{0, 1, 2, 3}));

        // Tab 0 is no longer fixed but still inside the block of two.
        strip.scene.SetCurrentIndex(0);
        PullOut(strip, strip.Centre(strip.Tab(0)));
        OstraTest::Mouse::Release(strip.Viewport(), QPoint(25, 60));
        QCOMPARE(strip.TabCount(), 4);

        // Tab 2 is still fixed but behind the block.
        strip.scene.SetCurrentIndex(2);
        PullOut(strip, strip.Centre(strip.Tab(2)));
        OstraTest::Mouse::Release(strip.Viewport(), QPoint(105, 60));
        QCOMPARE(strip.DataOrder(), (QList<int>{0, 1, 3}));
        QCOMPARE(strip.scene.GetDragOutTabData(), QVariant(2));
    }

    // InsertTab() takes the requested index literally, even inside the fixed block. A drop behaves
    // differently and is pushed behind the block, as the receive rows show.
    void insertUnfixedIntoFixedBlock()
    {
        Strip strip;
        QVERIFY(strip.Show());
        for (int i = 0; i < 3; ++i)
            strip.scene.InsertTab(-1, QIcon(), QString(), i, i < 2);
        QCOMPARE(strip.scene.InsertTab(1, QIcon(), QString(), 9, false), 1);
        QCOMPARE(strip.DataOrder(), (QList<int>{0, 9, 1, 2}));
    }

    void removeFromCloseSlot()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(3);
        strip.scene.SetCurrentIndex(0);
        Recorder recorder(&strip.scene);
        // Connected after the recorder, so close(1) is noted before the cur signals that
        // RemoveTab() sends from inside this slot.
        connect(&strip.scene, &CTabScene::SignalTabAboutToClose, &strip.scene,
                [&strip](int index) { strip.scene.RemoveTab(index); });
        strip.Render();

        QPointer<CTabItem> tab = strip.Tab(1);
        OstraTest::Mouse::Press(strip.Viewport(), strip.At(tab, 10, 8));
        QCOMPARE(recorder.Take(), QString("close(1) cur(0) cur(0)"));
        // The tab is removed while it is still handling its own press. It must leave the scene at
        // once but stay alive, because the press handler returns into it and the move and release
        // below still follow.
        QVERIFY(tab);
        QVERIFY(!strip.scene.items().contains(tab.data()));
        QCOMPARE(strip.DataOrder(), (QList<int>{0, 2}));

        OstraTest::Mouse::Move(strip.Viewport(), strip.At(tab, 12, 8), Qt::LeftButton);
        OstraTest::Mouse::Release(strip.Viewport(), strip.At(tab, 12, 8));
        FlushDeletes();
        QVERIFY(tab.isNull());
    }

    void receive_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("fixed");
        // The tab dropped on, -1 for the background at x 260 (left to
        // right) or 50 (right to left).
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<int>("inserted");

        const Qt::LayoutDirection ltr = Qt::LeftToRight;
        const Qt::LayoutDirection rtl = Qt::RightToLeft;
        // Narrow enough to be shown where it lands.
        const QString text = "D";
        const QVariant data = "new";
        // Tabs are 40 wide, so x 10 is in the left half and inserts at the target's index, while x
        // 30 is in the right half and inserts behind it.
        QTest::newRow("left half") << ltr << 4 << 0 << 2 << 10 << text << data << 2;
        QTest::newRow("right half") << ltr << 4 << 0 << 2 << 30 << text << data << 3;
        QTest::newRow("fixed tab, left half") << ltr << 4 << 2 << 1 << 10 << text << data << 2;
        // The left half of tab 0 would give index 0, but a dropped tab may not enter the fixed
        // block, so it goes to 2, the first place behind the two fixed tabs.
        QTest::newRow("first fixed tab") << ltr << 4 << 2 << 0 << 10 << text << data << 2;
        QTest::newRow("right half of the last tab") << ltr << 4 << 0 << 3 << 30 << text << data << 4;
        QTest::newRow("background") << ltr << 4 << 0 << -1 << 260 << text << data << 4;
        // Appending at 8 would put the new tab among the hidden ones. It takes the place of the
        // last shown tab instead: five tabs use 200 of the 268 pixels, which leaves 68 for the new
        // one.
        QTest::newRow("background, tabs hidden") << ltr << 8 << 0 << -1 << 260 << text << data << 5;
        // Right to left gives the same index for the same half of the target as left to right.
        QTest::newRow("rtl left half") << rtl << 4 << 0 << 2 << 10 << text << data << 2;
        QTest::newRow("rtl right half") << rtl << 4 << 0 << 2 << 30 << text << data << 3;
        QTest::newRow("rtl fixed tab, right half") << rtl << 4 << 2 << 1 << 30 << text << data << 2;
        QTest::newRow("rtl first fixed tab") << rtl << 4 << 2 << 0 << 30 << text << data << 2;
        QTest::newRow("rtl background") << rtl << 4 << 0 << -1 << 50 << text << data << 4;
        // The bare tabs have no text and the data 0 to 3, so this drag matches tab 3 in both and
        // nothing is inserted. One difference, in text or in data, is enough for the drop to count
        // as new.
        QTest::newRow("equal data and text present") << ltr << 4 << 0 << 2 << 10 << QString() << QVariant(3) << -1;
        QTest::newRow("equal data, other text") << ltr << 4 << 0 << 2 << 10 << text << QVariant(3) << 2;
        QTest::newRow("equal text, other data") << ltr << 4 << 0 << 2 << 10 << QString() << QVariant(7) << 2;
        QTest::newRow("duplicate onto the background") << ltr << 4 << 0 << -1 << 260 << QString() << QVariant(1)
                                                       << -1;
    }

    void receive()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, tabs);
        QFETCH(int, fixed);
        QFETCH(int, target);
        QFETCH(int, x);
        QFETCH(QString, text);
        QFETCH(QVariant, data);
        QFETCH(int, inserted);

        Strip strip(300, 39, direction);
        QVERIFY(strip.Show());
        strip.AddBare(tabs);
        FixFirst(strip, fixed);
        // For a tab, x is measured inside it; for the background it is a viewport position.
        const QPoint at = target >= 0 ? strip.At(strip.Tab(target), x) : QPoint(x, 20);

        Recorder recorder(&strip.scene);
        Drag drag(strip.Viewport(), TabMime(text, data, 9, "Tip"));
        QVERIFY(drag.Over(at, at));
        QVERIFY(strip.scene.GetDragOutTab());
        // The drop is accepted even for a duplicate. The refusal shows only in the tab count and
        // the missing signals.
        QVERIFY(drag.Drop(at));

        if (inserted < 0) {
            // Kept until the next drag enters.
            QVERIFY(strip.scene.GetDragOutTab());
            QCOMPARE(recorder.Take(), QString());
            QCOMPARE(strip.TabCount(), tabs);
            return;
        }
        // arg() replaces each %1, so an insertion at 2 expects cur(2) added(2) cur(2). The new tab
        // is already current when it is reported as added.
        QCOMPARE(recorder.Take(), QString("cur(%1) added(%1) cur(%1)").arg(inserted));
        QCOMPARE(strip.TabCount(), tabs + 1);
        QCOMPARE(strip.scene.TabData(inserted), data);
        QCOMPARE(strip.scene.TabText(inserted), text);
        QCOMPARE(strip.scene.TabToolTip(inserted), QString("Tip"));
        QVERIFY(!strip.scene.GetDragOutTab());
    }

    void receiveCarriesTheIcon()
    {
        Strip strip;
        QVERIFY(strip.Show());
        Drag drag(strip.Viewport(), TabMime("D", 1, 0, QString(), Icon()));
        QVERIFY(drag.Over(QPoint(100, 20), QPoint(100, 20)));
        QVERIFY(drag.Drop(QPoint(100, 20)));
        // Reading a pixel from the middle proves that the picture itself came through the mime
        // data, not merely some icon that is not null.
        QCOMPARE(strip.scene.TabIcon(0).pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::green));
        // The text adds its own width and 10 pixels to the 72 of a tab with only an icon. The
        // width of the letter depends on the font, so it is measured.
        QCOMPARE(strip.Tab(0)->boundingRect().width(),
                 82.0 + QFontMetrics(strip.scene.font()).horizontalAdvance("D"));
    }

    // Unlike a duplicate, a drag without valid data is turned away on entering. No drag-out tab is
    // created, and the drop that follows is refused too.
    void receiveRefusesInvalidData()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(2);
        Recorder recorder(&strip.scene);
        Drag drag(strip.Viewport(), TabMime("Dragged", QVariant()));
        QVERIFY(!drag.Enter(QPoint(25, 20)));
        QVERIFY(!strip.scene.GetDragOutTab());
        QVERIFY(!drag.Drop(QPoint(25, 20)));
        QCOMPARE(recorder.Take(), QString());
        QCOMPARE(strip.TabCount(), 2);
    }

    void outOfRange_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<int>>("order");

        QTest::newRow("tab drag over an empty strip") << Script([](Strip& s) {
            Drag drag(s.Viewport(), TabMime("Dragged", 5));
            QVERIFY(drag.Over(QPoint(100, 20), QPoint(150, 20)));
            drag.Leave();
        }) << "" << QList<int>{};
        QTest::newRow("drop on an empty strip") << Script([](Strip& s) {
            Drag drag(s.Viewport(), TabMime("Dragged", 5));
            QVERIFY(drag.Over(QPoint(100, 20), QPoint(120, 20)));
            QVERIFY(drag.Drop(QPoint(120, 20)));
        }) << "cur(0) added(0) cur(0)" << QList<int>{5};
        // At 20 pixels the strip is below the 32 needed for a new layout, so removals, clicks and
        // the wheel work on outdated positions. Each removal takes the current last tab, which
        // gives cur(3), cur(2) and cur(1). Tab 0 still spans x 5 to 45, so the press at 10 hits it
        // and reports dup(0).
        QTest::newRow("narrow strip after removals") << Script([](Strip& s) {
            s.AddBare(5);
            s.scene.SetCurrentIndex(4);
            s.view.resize(20, 39);
            QTRY_COMPARE(s.scene.sceneRect().width(), 20.0);
            s.scene.RemoveTab(4);
            s.scene.RemoveTab(3);
            s.scene.RemoveTab(2);
            s.scene.ClickItem(1);
            OstraTest::Mouse::Wheel(s.Viewport(), QPoint(10, 20), -120);
            s.scene.SetCurrentIndex(0);
            // The tabs keep their old places, partly past the view.
            OstraTest::Mouse::Press(s.Viewport(), QPoint(10, 20));
            for (int x = 12; x <= 18; x += 2)
                OstraTest::Mouse::Move(s.Viewport(), QPoint(x, 20), Qt::LeftButton);
            OstraTest::Mouse::Release(s.Viewport(), QPoint(18, 20));
        }) << "cur(4) cur(4) cur(3) cur(2) cur(1) cur(1) cur(0) dup(0) cur(0)"
           << QList<int>{0, 1};
        // The taller view leaves room under the tabs for a press that hits no item. Pulling down
        // from there with no tab left must neither find a tab to tear off nor leave drag data
        // behind.
        QTest::newRow("tear-off with no tabs left") << Script([](Strip& s) {
            s.view.resize(300, 60);
            QTRY_COMPARE(s.scene.sceneRect().height(), 60.0);
            s.AddBare(1);
            s.scene.SetCurrentIndex(0);
            s.scene.RemoveTab(0);
            // Below every item: counts as a press on a tab.
            OstraTest::Mouse::Press(s.Viewport(), QPoint(100, 56));
            OstraTest::Mouse::Move(s.Viewport(), QPoint(100, 58), Qt::LeftButton);
            OstraTest::Mouse::Move(s.Viewport(), QPoint(100, 70), Qt::LeftButton);
            OstraTest::Mouse::Release(s.Viewport(), QPoint(100, 70));
        }) << "cur(0)" << QList<int>{};
    }

    void outOfRange()
    {
        QFETCH(Script, script);
        QFETCH(QString, expected);
        QFETCH(QList<int>, order);

        Strip strip;
        QVERIFY(strip.Show());
        Recorder recorder(&strip.scene);
        script(strip);
        // A failed QVERIFY or QTRY_COMPARE inside a script returns only from that lambda. Without
        // this check the test would go on and report follow-up failures.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(recorder.Take(), expected);
        // Here an empty list does mean a strip without tabs, unlike in signalSequences().
        QCOMPARE(strip.DataOrder(), order);
        QVERIFY(!strip.scene.GetDragOutTabData().isValid());
    }

    void queriesOutOfRange()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.scene.AddTab(Icon(), "Only");
        strip.scene.SetTabToolTip(0, "Tip");
        // With a single tab, -1 and 1 are the nearest invalid indexes on either side. Setters and
        // RemoveTab() must ignore them, and getters must return empty values.
        for (int index : {-1, 1}) {
            strip.scene.SetTabData(index, 1);
            strip.scene.SetTabToolTip(index, "x");
            strip.scene.SetCloseBtnVisiable(index, false);
            strip.scene.SetTabFixed(index, true);
            strip.scene.RemoveTab(index);
            QVERIFY(!strip.scene.TabData(index).isValid());
            QVERIFY(strip.scene.TabText(index).isEmpty());
            QVERIFY(strip.scene.TabToolTip(index).isEmpty());
            QVERIFY(strip.scene.TabIcon(index).isNull());
        }
        QCOMPARE(strip.scene.TabText(0), QString("Only"));
        QCOMPARE(strip.scene.TabToolTip(0), QString("Tip"));
        // AddTab() was given no data, so an invalid value here shows that neither SetTabData()
        // call fell through to tab 0.
        QVERIFY(!strip.scene.TabData(0).isValid());
        QCOMPARE(strip.TabCount(), 1);
    }
};

// The class with Q_OBJECT is defined in a source file, so the code moc makes for it has to be
// included after the class.
OSTRA_TEST_MAIN(TestTabScene)
#include "tst_TabScene.moc"
