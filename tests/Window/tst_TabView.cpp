/*
 * Checks the tab strip's view, a tab bar that reacts to the wheel and the tab widget built on that
 * bar, through properties and through rendered pixels. Tests that need laid-out tabs use a Strip,
 * which holds the scene and the view: tabs are added, the view is shown, and a resize then brings
 * a new layout. A slot ending in _data fills the rows that the slot of the same name fetches, so
 * column names and types have to match in both. Results that depend on the event loop are polled
 * with the QTRY macros.
 */
#include "TabStripFixture.h"

#include "Window/TabScene.h"
#include "Window/TabView.h"
#include "Window/TabWidget.h"

#include <QScreen>

using namespace OstraGUIToolkit;
using namespace TabTest;

namespace {

// Each path is used twice: in the style sheet under test and to obtain the image the result is
// compared with.
const QString kSelPath = ":/OstraTest/TabView/Sel.png";
const QString kUnSelPath = ":/OstraTest/TabView/UnSel.png";
const QString kBackgroundPath = ":/OstraTest/TabView/Background.png";

// A tab's background pixmap is tiled from the tab's origin.
bool ShowsTiled(const QImage& rendered, const QPointF& origin, const QImage& tile, const QList<QPoint>& points)
{
    // A point is mapped back into the tile by its distance from the origin: with origin (5, 2),
    // point (8, 3) is compared with tile pixel (3, 1). Points must not lie left of or above the
    // origin, because % keeps the sign and would give a negative tile coordinate.
    for (const QPoint& point : points) {
        const int tx = (point.x() - int(origin.x())) % tile.width();
        const int ty = (point.y() - int(origin.y())) % tile.height();
        // rgb() leaves the alpha out, so only the colours have to agree.
        if (rendered.pixelColor(point).rgb() != tile.pixelColor(tx, ty).rgb())
            return false;
    }
    return true;
}

// Reads one pixel of what has been painted on the screen for this window. A stale area that was
// not repainted therefore still shows up here, which the drop marker test depends on.
bool ShowsBlue(QWidget* window, const QPoint& pos)
{
    // The backing store as it stands; grab() would repaint everything.
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    return image.pixelColor(pos) == QColor(0, 0, 255);
}

} // namespace

class TestTabView : public QObject
{
    Q_OBJECT

private slots:
    void setup()
    {
        // The scene is declared before the view, so the view is destroyed first.
        // sceneDeletedFirst() covers the opposite order.
        CTabScene scene;
        CTabView view(&scene);
        QVERIFY(view.acceptDrops());
        QVERIFY(view.testAttribute(Qt::WA_MouseTracking));
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
        QCOMPARE(view.scene(), &scene);
    }

    void sceneRectFollowsTheView_data()
    {
        QTest::addColumn<bool>("frame");
        QTest::addColumn<QRectF>("rect");

        // The view is 300 by 39. A default frame takes one pixel on each side, which leaves 298 by
        // 37 for the viewport.
        QTest::newRow("no frame") << false << QRectF(0, 0, 300, 39);
        // The scene gets the viewport's size.
        QTest::newRow("default frame") << true << QRectF(0, 0, 298, 37);
    }

    void sceneRectFollowsTheView()
    {
        QFETCH(bool, frame);
        QFETCH(QRectF, rect);

        Strip strip;
        // The frame is chosen before the view is shown, so the first layout already works with the
        // reduced viewport.
        if (frame)
            strip.view.setFrameShape(QFrame::StyledPanel);
        strip.AddBare(8);
        QVERIFY(strip.Show());
        QCOMPARE(strip.scene.sceneRect(), rect);
        QCOMPARE(strip.Tab(0)->pos(), QPointF(5, 2));
        // At this width tab 6 no longer fits. The wider view below has room even for tab 7, which
        // proves that the resize laid the tabs out again and did not just stretch the scene.
        QVERIFY(!strip.Tab(6)->isVisible());

        strip.view.resize(400, 39);
        // The frame's share stays the same, so both rows grow by exactly 100: 300 to 400, or 298
        // to 398.
        QTRY_COMPARE(strip.scene.sceneRect().width(), rect.width() + 100);
        QVERIFY(strip.Tab(7)->isVisible());
    }

    void propertiesKeepTheirValue_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");

        // Each pixmap row gets its own shade, from 10 up to 190 in steps of 20, so a property that
        // returned another row's colour would not match.
        int shade = 10;
        for (const char* name : {"m_pmBackground", "m_pmArrow", "m_pmSelArrowItem", "m_pmHoverArrowItem",
                                 "m_pmUnSelArrowItem", "m_pmSel", "m_pmUnSel", "m_pmClose", "m_pmCloseHover",
                                 "m_pmTabLine"}) {
            QTest::newRow(name) << QByteArray(name) << QVariant(Solid(QColor(shade, 100, 200)));
            shade += 20;
        }
        QTest::newRow("m_colorTabText") << QByteArray("m_colorTabText") << QVariant(QColor(1, 2, 3));
    }

    void propertiesKeepTheirValue()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);

        CTabScene scene;
        CTabView view(&scene);
        // setProperty() also accepts unknown names, by creating a dynamic property. This check
        // makes sure the name is a declared property before it is written.
        QVERIFY(view.property(name).isValid());
        QVERIFY(view.setProperty(name, value));
        const QVariant read = view.property(name);
        // Pixmaps are compared as images, pixel by pixel, because QPixmap has no comparison of its
        // contents.
        if (value.userType() == QMetaType::QPixmap)
            QCOMPARE(read.value<QPixmap>().toImage(), value.value<QPixmap>().toImage());
        else
            QCOMPARE(read, value);
    }

    void styleSheetLookShowsAtTheNextLayout()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(3);
        strip.scene.SetCurrentIndex(0);
        // Points inside tab 0, whose origin is (5, 2). They are spread out so that more than one
        // part of the tile is compared.
        const QList<QPoint> inTab0{{8, 3}, {12, 10}, {20, 17}, {30, 30}, {39, 38}};

        // In a style sheet selector "--" stands for "::", so this matches
        // OstraGUIToolkit::CTabView. The qproperty- entries write the view's properties, which
        // already hold the new pixmaps in the next two checks although the tabs are still
        // unchanged.
        strip.view.setStyleSheet(QString("OstraGUIToolkit--CTabView { qproperty-m_pmSel: url(%1); "
                                         "qproperty-m_pmUnSel: url(%2); }")
                                     .arg(kSelPath, kUnSelPath));
        QVERIFY(OstraTest::IsPlaceholder(strip.view.property("m_pmSel").value<QPixmap>(), kSelPath));
        QVERIFY(OstraTest::IsPlaceholder(strip.view.property("m_pmUnSel").value<QPixmap>(), kUnSelPath));

        // The tabs keep the look they were laid out with.
        QImage image = strip.Render();
        QCOMPARE(image.pixelColor(12, 10), QColor(Qt::black));
        // Tabs are 40 pixels apart, so x = 52 is the spot in tab 1 that matches x = 12 in tab 0.
        QCOMPARE(image.pixelColor(52, 10), QColor(Qt::black));

        // The resize is what triggers the layout that hands the new pixmaps to the tabs.
        strip.view.resize(320, 39);
        QTRY_COMPARE(strip.scene.sceneRect().width(), 320.0);
        image = strip.Render();
        // Tab 0 is the current one and has to show the selected look; tab 1 below has to show the
        // unselected one.
        QVERIFY(ShowsTiled(image, strip.Tab(0)->pos(), OstraTest::PlaceholderImage(kSelPath), inTab0));
        QList<QPoint> inTab1;
        for (const QPoint& point : inTab0)
            inTab1 << point + QPoint(40, 0);
        QVERIFY(ShowsTiled(image, strip.Tab(1)->pos(), OstraTest::PlaceholderImage(kUnSelPath), inTab1));
    }

    void backgroundTilesTheView()
    {
        Strip strip;
        strip.view.setStyleSheet(
            QString("OstraGUIToolkit--CTabView { qproperty-m_pmBackground: url(%1); }").arg(kBackgroundPath));
        QVERIFY(strip.Show());
        QVERIFY(OstraTest::IsPlaceholder(strip.view.property("m_pmBackground").value<QPixmap>(), kBackgroundPath));

        const QImage grabbed = strip.view.grab().toImage();
        // The points include both extreme corners, (0, 0) and (299, 38), so an untiled strip at
        // the right or bottom edge would be noticed.
        const QList<QPoint> points{{0, 0}, {3, 3}, {12, 12}, {17, 2}, {40, 20}, {150, 35}, {299, 38}};
        QVERIFY(ShowsTiled(grabbed, QPointF(0, 0), OstraTest::PlaceholderImage(kBackgroundPath), points));
    }

    void sceneDeletedFirst()
    {
        // The scene is on the heap so that it can go while the view is still alive and visible.
        CTabScene* scene = new CTabScene;
        CTabView view(scene);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(300, 39);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        delete scene;

        // From here on the view has no scene. The resize, the setter and the property write must
        // all get by without one, and the values must still be readable from the view.
        view.resize(200, 39);
        QTRY_COMPARE(view.viewport()->width(), 200);
        view.SetSelPixmap(Solid(Qt::red));
        QVERIFY(view.setProperty("m_colorTabText", QColor(Qt::blue)));
        QCOMPARE(view.property("m_colorTabText").value<QColor>(), QColor(Qt::blue));
        QVERIFY(!view.property("m_pmSel").value<QPixmap>().isNull());
    }

    void dropMarkerLeavesNoTrace_data()
    {
        QTest::addColumn<bool>("drop");

        QTest::newRow("drag leaves") << false;
        QTest::newRow("tab dropped") << true;
    }

    void dropMarkerLeavesNoTrace()
    {
        QFETCH(bool, drop);

        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(3);
        // The left edge of tab 1, marked while the drag is over its left half.
        const QPoint marker(45, 20);
        // Waits until the spot is free of blue, so that blue seen later can come only from the
        // marker.
        QTRY_VERIFY(!ShowsBlue(&strip.view, marker));

        Drag drag(strip.Viewport(), TabMime("D", "new"));
        // x = 55 lies in the left half of tab 1, which runs from 45 to 85, so the marker belongs
        // at the tab's left edge.
        QVERIFY(drag.Over(QPoint(55, 20), QPoint(55, 20)));
        QTRY_VERIFY(ShowsBlue(&strip.view, marker));
        if (drop)
            QVERIFY(drag.Drop(QPoint(55, 20)));
        else
            drag.Leave();
        QTRY_VERIFY(!ShowsBlue(&strip.view, marker));
        // The second look after a short wait catches a late repaint that would bring the marker
        // back.
        QTest::qWait(20);
        QVERIFY(!ShowsBlue(&strip.view, marker));
    }

    void tabBarSetup()
    {
        CTabBar bar;
        QVERIFY(!bar.expanding());
        QCOMPARE(bar.elideMode(), Qt::ElideRight);
        // The class name carries the namespace, and style sheet selectors match against it.
        QCOMPARE(bar.metaObject()->className(), "OstraGUIToolkit::CTabBar");
    }

    void tabBarWheel_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("current");

        // The bar starts on index 1 of three tabs, so a step is possible both ways: down gives 2
        // and up gives 0. Positions outside the bar must leave it at 1.
        QTest::newRow("inside, down") << QPoint(5, 5) << -120 << 2;
        QTest::newRow("inside, up") << QPoint(5, 5) << 120 << 0;
        QTest::newRow("left of the bar") << QPoint(-5, 5) << -120 << 1;
        QTest::newRow("below the bar") << QPoint(5, 500) << -120 << 1;
        QTest::newRow("above the bar") << QPoint(5, -1) << 120 << 1;
    }

    void tabBarWheel()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, delta);
        QFETCH(int, current);

        QWidget window;
        CTabBar* bar = new CTabBar(&window);
        for (const char* text : {"One", "Two", "Three"})
            bar->addTab(text);
        bar->setCurrentIndex(1);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The position is relative to the bar, so negative values and y = 500 lie outside it.
        OstraTest::Mouse::Wheel(bar, pos, delta);
        QCOMPARE(bar->currentIndex(), current);
    }

    void tabWidgetUsesTheBar()
    {
        CTabWidget widget;
        widget.addTab(new QWidget, "A rather long page title");
        widget.addTab(new QWidget, "B");
        // The cast gives null if the widget still has a plain QTabBar.
        CTabBar* bar = qobject_cast<CTabBar*>(widget.tabBar());
        QVERIFY(bar);
        QCOMPARE(bar->parent(), &widget);
        QVERIFY(!bar->expanding());
        QCOMPARE(bar->elideMode(), Qt::ElideRight);
        QCOMPARE(widget.metaObject()->className(), "OstraGUIToolkit::CTabWidget");

        // Tabs keep their text width in a wide widget.
        widget.resize(800, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(bar->tabRect(1).width() < bar->tabRect(0).width());
        // Expanding tabs would fill the 800 pixels, so a sum below 600 shows that they keep their
        // natural width.
        QVERIFY(bar->tabRect(0).width() + bar->tabRect(1).width() < 600);
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class.
OSTRA_TEST_MAIN(TestTabView)
#include "tst_TabView.moc"
