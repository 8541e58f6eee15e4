/*
 * Tests the items of a tab strip: the tabs, the background behind them and the arrow that opens
 * the tab menu. Most tests build a Strip, feed it mouse or drag input through the viewport, and
 * check either the signals that result or the pixels of a rendered image. SendSceneDrag goes
 * straight to one item when its own answer is wanted, without the view and scene filtering first.
 * The pixel checks use solid pixmaps and bare tabs 40 wide starting at x = 5, so every expected
 * coordinate follows from those numbers.
 */
#include "TabStripFixture.h"

#include "Window/TabItem.h"
#include "Window/TabScene.h"
#include "Window/TabView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>

using namespace OstraGUIToolkit;
using namespace TabTest;

namespace {

// Straight to one item, past the scene's own dispatch.
bool SendSceneDrag(QGraphicsScene& scene, QGraphicsItem* item, QEvent::Type type, const QMimeData* mime,
                   const QPointF& pos)
{
    // The item and scene positions are given the same value, so the point is only consistent for
    // an item at the scene's origin. Move is the only action on offer.
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(mime);
    event.setPos(pos);
    event.setScenePos(pos);
    event.setProposedAction(Qt::MoveAction);
    event.setPossibleActions(Qt::MoveAction);
    event.setDropAction(Qt::MoveAction);
    scene.sendEvent(item, &event);
    // An event starts out accepted, so false means that the item ignored it explicitly.
    return event.isAccepted();
}

template <typename T>
T* FindItem(QGraphicsScene& scene)
{
    // Items come topmost first, so the first match is the one highest in the stacking order. Plain
    // items that are not QGraphicsObjects give null, which qobject_cast passes through.
    const QList<QGraphicsItem*> all = scene.items();
    for (QGraphicsItem* item : all) {
        if (T* found = qobject_cast<T*>(item->toGraphicsObject()))
            return found;
    }
    return nullptr;
}

bool IsColor(const QImage& image, int x, int y, const QColor& color)
{
    // rgb() drops the alpha channel, so only the three colour components are compared.
    return image.pixelColor(x, y).rgb() == color.rgb();
}

// Pixels of the rectangle that are mostly the given colour (antialiased text
// blends at its edges).
int CountNear(const QImage& image, const QRect& rect, const QColor& color)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel must lie within 39 of the target: against white, a grey of 216 counts
            // and one of 215 does not.
            if (qAbs(pixel.red() - color.red()) < 40 && qAbs(pixel.green() - color.green()) < 40
                && qAbs(pixel.blue() - color.blue()) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestTabItem : public QObject
{
    Q_OBJECT

private slots:
    void width_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inScene");
        QTest::addColumn<int>("extra");

        // The extra width is everything but the text itself: 40 for a bare tab, 32 more with an
        // icon, 10 more with text, and so 40 + 32 + 10 = 82 with both.
        QTest::newRow("bare") << false << QString() << true << 40;
        QTest::newRow("icon only") << true << QString() << true << 72;
        QTest::newRow("text only") << false << QString("Camera 12") << true << 50;
        QTest::newRow("icon and text") << true << QString("Camera 12") << true << 82;
        QTest::newRow("not in a scene") << true << QString("Camera 12") << false << 0;
    }

    void width()
    {
        QFETCH(bool, icon);
        QFETCH(QString, text);
        QFETCH(bool, inScene);
        QFETCH(int, extra);

        CTabScene scene;
        CTabItem* tab = new CTabItem(icon ? Icon() : QIcon(), text);
        // A scene that is not a CTabScene; a tab placed here has an empty rectangle whatever it
        // holds. Either scene takes ownership of the tab.
        QGraphicsScene plain;
        if (inScene)
            scene.addItem(tab);
        else
            plain.addItem(tab);

        // Measured with the scene's font, since that is the one the tab sizes itself by. With
        // "Camera 12" and no icon the tab is 50 plus this width.
        const int textWidth = inScene && !text.isEmpty() ? QFontMetrics(scene.font()).horizontalAdvance(text) : 0;
        const QRectF expected = inScene ? QRectF(0, 0, extra + textWidth, 51) : QRectF();
        QCOMPARE(tab->boundingRect(), expected);
    }

    void press_data()
    {
        QTest::addColumn<bool>("closeVisible");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("expected");

        // Tab 1 is not current; a visible close button sits at (5, 2, 12, 12).
        QTest::newRow("close visible, inside") << true << QPoint(10, 8) << "close(1)";
        // The far corner, 5 + 12 and 2 + 12, still counts as inside.
        QTest::newRow("close visible, bottom-right edge") << true << QPoint(17, 14) << "close(1)";
        QTest::newRow("close visible, outside") << true << QPoint(30, 30) << "cur(1)";
        QTest::newRow("close hidden, inside its spot") << false << QPoint(10, 8) << "cur(1)";
        // This point lies in the rectangle that IsClickCloseBtn tests, yet a press there selects
        // the tab, so the press does not go by that function.
        QTest::newRow("close hidden, inside the right-hand rectangle") << false << QPoint(30, 8) << "cur(1)";
    }

    void press()
    {
        QFETCH(bool, closeVisible);
        QFETCH(QPoint, pos);
        QFETCH(QString, expected);

        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(3);
        // Tab 0 is made current so that selecting tab 1 is a real change and shows up as cur(1).
        strip.scene.SetCurrentIndex(0);
        strip.scene.SetCloseBtnVisiable(1, closeVisible);
        strip.Render();

        // Attached once the strip is set up, so that only the click's signals are recorded.
        Recorder recorder(&strip.scene);
        OstraTest::Mouse::Click(strip.Viewport(), strip.At(strip.Tab(1), pos.x(), pos.y()));
        QCOMPARE(recorder.Take(), expected);
    }

    void isClickCloseBtnIgnoresVisibility()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(1);
        strip.scene.SetCloseBtnVisiable(0, false);
        strip.Render();
        CTabItem* tab = strip.Tab(0);
        // The function takes scene coordinates and tests a rectangle at the right: on a tab 40
        // wide it covers x from 23 to 35 and y from 2 to 14, both corners included. The left spot
        // that reacts to presses is outside it.
        QVERIFY(tab->IsClickCloseBtn(tab->mapToScene(QPointF(23, 2))));
        QVERIFY(tab->IsClickCloseBtn(tab->mapToScene(QPointF(35, 14))));
        QVERIFY(!tab->IsClickCloseBtn(tab->mapToScene(QPointF(10, 8))));
    }

    void marker_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("putFront");

        // Bare tabs are 40 wide: W / 2 is 20.
        const Qt::LayoutDirection ltr = Qt::LeftToRight;
        const Qt::LayoutDirection rtl = Qt::RightToLeft;
        // Left to right, the front half ends before the middle: 19 is front, 20 is not. Right to
        // left the middle itself still counts as front, so 20 is and 21 is not. On a fixed tab the
        // position has no say: the side is the back left to right and the front right to left.
        QTest::newRow("ltr 19") << false << ltr << 19 << true;
        QTest::newRow("ltr 20") << false << ltr << 20 << false;
        QTest::newRow("ltr 21") << false << ltr << 21 << false;
        QTest::newRow("rtl 19") << false << rtl << 19 << true;
        QTest::newRow("rtl 20") << false << rtl << 20 << true;
        QTest::newRow("rtl 21") << false << rtl << 21 << false;
        QTest::newRow("fixed ltr 19") << true << ltr << 19 << false;
        QTest::newRow("fixed ltr 20") << true << ltr << 20 << false;
        QTest::newRow("fixed ltr 21") << true << ltr << 21 << false;
        QTest::newRow("fixed rtl 19") << true << rtl << 19 << true;
        QTest::newRow("fixed rtl 20") << true << rtl << 20 << true;
        QTest::newRow("fixed rtl 21") << true << rtl << 21 << true;
    }

    void marker()
    {
        QFETCH(bool, fixed);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, x);
        QFETCH(bool, putFront);

        Strip strip(300, 39, direction);
        QVERIFY(strip.Show());
        for (int i = 0; i < 3; ++i)
            strip.scene.InsertTab(-1, QIcon(), QString(), i, fixed);
        // The middle one of three, so there is a neighbour on either side of it.
        CTabItem* target = strip.Tab(1);
        QSignalSpy dropped(target, &CTabItem::SignalDragDropItem);

        Drag drag(strip.Viewport(), TabMime("Dragged", "d", 7));
        QVERIFY(drag.Over(strip.At(target, 10), strip.At(target, x)));
        QVERIFY(drag.Drop(strip.At(target, x)));
        QCOMPARE(dropped.count(), 1);
        // The 7 from the dragged data comes back as the first argument, and the second says
        // whether to insert in front of the target.
        QCOMPARE(dropped.at(0).at(0).toInt(), 7);
        QCOMPARE(dropped.at(0).at(1).toBool(), putFront);
    }

    void otherDragsAreIgnored_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<int>("type");

        QTest::newRow("tab, enter") << false << int(QEvent::GraphicsSceneDragEnter);
        QTest::newRow("tab, move") << false << int(QEvent::GraphicsSceneDragMove);
        QTest::newRow("tab, leave") << false << int(QEvent::GraphicsSceneDragLeave);
        QTest::newRow("tab, drop") << false << int(QEvent::GraphicsSceneDrop);
        QTest::newRow("background, move") << true << int(QEvent::GraphicsSceneDragMove);
        QTest::newRow("background, drop") << true << int(QEvent::GraphicsSceneDrop);
    }

    void otherDragsAreIgnored()
    {
        QFETCH(bool, background);
        QFETCH(int, type);

        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(1);
        QGraphicsObject* item = background ? static_cast<QGraphicsObject*>(FindItem<CTabBarBackgroundItem>(strip.scene))
                                            : strip.Tab(0);
        QVERIFY(item);
        QSignalSpy tabDrops(strip.Tab(0), &CTabItem::SignalDragDropItem);
        QSignalSpy backgroundDrops(FindItem<CTabBarBackgroundItem>(strip.scene), &CTabBarBackgroundItem::SignalDrop);

        // Refused first, then the same event at the same point is sent with tab data and accepted,
        // so the refusal can only come from the data.
        QMimeData plain;
        plain.setText("not a tab");
        QVERIFY(!SendSceneDrag(strip.scene, item, QEvent::Type(type), &plain, QPointF(30, 20)));

        // The event does not take ownership of its mime data, so the test has to free it.
        QScopedPointer<QMimeData> tab(TabMime("Tab", 1));
        QVERIFY(SendSceneDrag(strip.scene, item, QEvent::Type(type), tab.data(), QPointF(30, 20)));
        // The spies have seen both sends, so a total of 1 for a drop also shows that the foreign
        // data emitted nothing.
        QCOMPARE(tabDrops.count() + backgroundDrops.count(), type == QEvent::GraphicsSceneDrop ? 1 : 0);
    }

    void otherDragsDoNotEnterTheStrip_data()
    {
        QTest::addColumn<QPoint>("pos");

        // Eight bare tabs in 300 pixels: six shown, the arrow at 278.
        QTest::newRow("over a tab") << QPoint(25, 20);
        // Six tabs end at 5 + 6 * 40 = 245 and the arrow starts at 278, so 260 falls on bare
        // background. A seventh tab would reach 285.
        QTest::newRow("over the background") << QPoint(260, 20);
        QTest::newRow("over the arrow") << QPoint(285, 20);
    }

    void otherDragsDoNotEnterTheStrip()
    {
        QFETCH(QPoint, pos);

        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(8);
        Recorder recorder(&strip.scene);
        QMimeData* plain = new QMimeData;
        plain->setText("not a tab");
        Drag drag(strip.Viewport(), plain);
        QVERIFY(!drag.Enter(pos));
        QVERIFY(!drag.Move(pos));
        QVERIFY(!drag.Drop(pos));
        // Here the drag comes through the viewport, and neither the recorder nor the tab count may
        // notice it.
        QCOMPARE(recorder.Take(), QString());
        QCOMPARE(strip.TabCount(), 8);
    }

    void backgroundRefusesItsFirstPixels_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("10") << 10 << false;
        QTest::newRow("19") << 19 << false;
        QTest::newRow("30") << 30 << true;
        // Far along a strip that has grown since the index was built.
        QTest::newRow("250") << 250 << true;
    }

    void backgroundRefusesItsFirstPixels()
    {
        QFETCH(int, x);
        QFETCH(bool, accepted);

        Strip strip(100);
        QVERIFY(strip.Show());
        // Builds the scene's index at the first width.
        QVERIFY(!strip.scene.items(QPointF(50, 20)).isEmpty());
        strip.view.resize(300, 39);
        // Retried because the scene may follow the view's new size only after events have run.
        QTRY_COMPARE(strip.scene.sceneRect().width(), 300.0);

        CTabBarBackgroundItem* background = FindItem<CTabBarBackgroundItem>(strip.scene);
        QSignalSpy entered(background, &CTabBarBackgroundItem::SignalDragEnter);
        Drag drag(strip.Viewport(), TabMime("Tab", 1));
        // The view accepts the enter at every tested position; it is the move that shows whether
        // the background wants the drag at that point.
        QVERIFY(drag.Enter(QPoint(x, 20)));
        QCOMPARE(drag.Move(QPoint(x, 20)), accepted);
        // A refused position must not announce the drag either.
        QCOMPARE(entered.count(), accepted ? 1 : 0);
    }

    void backgrounds()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.view.SetSelPixmap(Solid(Qt::red));
        strip.view.SetUnSelPixmap(Solid(Qt::darkYellow));
        strip.AddBare(2);
        strip.scene.SetCurrentIndex(0);

        // Tab 0 spans 5..45 and tab 1 45..85; each fills x + 3 .. x + W - 5.
        const QImage image = strip.Render();
        // Tab 0 is filled from 5 + 3 = 8 up to but not including 5 + 40 - 5 = 40, so 7 and 40 are
        // the first pixels outside. Tab 1 repeats this 40 further on, from 48 to 79.
        QVERIFY(!IsColor(image, 7, 20, Qt::red));
        QVERIFY(IsColor(image, 8, 20, Qt::red));
        QVERIFY(IsColor(image, 39, 20, Qt::red));
        QVERIFY(!IsColor(image, 40, 20, Qt::red));
        QVERIFY(!IsColor(image, 47, 20, Qt::darkYellow));
        QVERIFY(IsColor(image, 48, 20, Qt::darkYellow));
        QVERIFY(IsColor(image, 79, 20, Qt::darkYellow));
        QVERIFY(!IsColor(image, 80, 20, Qt::darkYellow));
        QVERIFY(IsColor(image, 20, 38, Qt::red));
    }

    void closePixmaps()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.view.SetClosePixmap(Solid(Qt::magenta));
        strip.view.SetCloseHoverPixmap(Solid(Qt::cyan));
        strip.AddBare(2);
        strip.scene.SetCurrentIndex(0);

        // The close rectangle is (5, 2, 12, 12) of each tab, at 10 and 50.
        QImage image = strip.Render();
        // The current tab shows its close button without the mouse, while another tab shows none
        // until the mouse is on it.
        QVERIFY(IsColor(image, 15, 9, Qt::magenta));
        QVERIFY(!IsColor(image, 55, 9, Qt::magenta));
        QVERIFY(!IsColor(image, 55, 9, Qt::cyan));

        // Inside tab 1's button, which covers 50 to 62 across and 2 to 14 down. Tab 0's button
        // must keep its normal look.
        OstraTest::Mouse::Move(strip.Viewport(), QPoint(55, 9));
        image = strip.Render();
        QVERIFY(IsColor(image, 55, 9, Qt::cyan));
        QVERIFY(IsColor(image, 15, 9, Qt::magenta));

        // Still over tab 1, which reaches to 85, but off its button, so the hover look has to go.
        OstraTest::Mouse::Move(strip.Viewport(), QPoint(70, 30));
        image = strip.Render();
        QVERIFY(!IsColor(image, 55, 9, Qt::cyan));

        OstraTest::Mouse::Move(strip.Viewport(), QPoint(15, 9));
        image = strip.Render();
        QVERIFY(IsColor(image, 15, 9, Qt::cyan));
    }

    void separator_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("left");

        // Tab 0 spans 5..45, or 255..295 from the right.
        QTest::newRow("left to right: at its right end") << Qt::LeftToRight << 43;
        QTest::newRow("right to left: left of it") << Qt::RightToLeft << 253;
    }

    void separator()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, left);

        Strip strip(300, 39, direction);
        QVERIFY(strip.Show());
        strip.view.SetTabLinePixmap(Solid(Qt::yellow));
        strip.AddBare(2);

        const QImage image = strip.Render();
        QVERIFY(!IsColor(image, left - 1, 20, Qt::yellow));
        QVERIFY(IsColor(image, left, 20, Qt::yellow));
        QVERIFY(IsColor(image, left + 1, 20, Qt::yellow));
        QVERIFY(!IsColor(image, left + 2, 20, Qt::yellow));
        // Vertically the line fills rows 8 to 37, so 7 and 38 are the first rows clear of it.
        QVERIFY(!IsColor(image, left, 7, Qt::yellow));
        QVERIFY(IsColor(image, left, 8, Qt::yellow));
        QVERIFY(IsColor(image, left, 37, Qt::yellow));
        QVERIFY(!IsColor(image, left, 38, Qt::yellow));
    }

    void selectedTextIsWhite()
    {
        Strip strip;
        QVERIFY(strip.Show());
        // The configured colour applies to the unselected tab only; the selected one must ignore
        // it.
        strip.view.SetTabTextColor(Qt::red);
        strip.scene.AddTab("HHHH");
        strip.scene.AddTab("HHHH");
        strip.scene.SetCurrentIndex(0);

        const QImage image = strip.Render();
        const int width = int(strip.Tab(0)->boundingRect().width());
        // Leaves out 18 pixels at either end of the tab, which starts at 5, so that only the text
        // area is counted. Both tabs carry the same text and are equally wide, so shifting by one
        // width gives the second tab's area.
        const QRect firstText(5 + 18, 10, width - 36, 18);
        const QRect secondText = firstText.translated(width, 0);
        QVERIFY(CountNear(image, firstText, Qt::white) > 0);
        QCOMPARE(CountNear(image, firstText, Qt::red), 0);
        QVERIFY(CountNear(image, secondText, Qt::red) > 0);
        QCOMPARE(CountNear(image, secondText, Qt::white), 0);
    }

    void arrowClicks()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.AddBare(8);
        CArrowItem* arrow = FindItem<CArrowItem>(strip.scene);
        QVERIFY(arrow->isVisible());
        QSignalSpy clicked(arrow, &CArrowItem::SignalArrowClicked);
        const QPoint onArrow(286, 20);

        OstraTest::Mouse::Click(strip.Viewport(), onArrow);
        QCOMPARE(clicked.count(), 1);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The menu lists all eight tabs, including the ones that fit in the strip.
        QCOMPARE(menu->actions().size(), 8);

        // The click that closed the menu.
        menu->hide();
        OstraTest::Mouse::Click(strip.Viewport(), onArrow);
        // The click right after the menu has gone is swallowed, so that clicking the arrow with
        // the menu open closes it and does not reopen it at once. The click after that opens the
        // same menu object again, which brings the count to 2.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!QApplication::activePopupWidget());

        OstraTest::Mouse::Click(strip.Viewport(), onArrow);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        menu->hide();
    }

    void arrowLook()
    {
        Strip strip;
        QVERIFY(strip.Show());
        strip.view.SetArrowItemSelPixmap(Solid(Qt::red));
        strip.view.SetArrowItemHoverPixmap(Solid(Qt::yellow));
        strip.view.SetArrowItemUnselPixmap(Solid(Qt::green));
        strip.AddBare(8);
        const QPoint onArrow(286, 20);

        // Three solid colours tell the looks apart by a single pixel: green at rest, yellow under
        // the mouse, green again once it has left.
        QVERIFY(IsColor(strip.Render(), 286, 20, Qt::green));
        OstraTest::Mouse::Move(strip.Viewport(), onArrow);
        QVERIFY(IsColor(strip.Render(), 286, 20, Qt::yellow));
        OstraTest::Mouse::Move(strip.Viewport(), QPoint(100, 20));
        QVERIFY(IsColor(strip.Render(), 286, 20, Qt::green));

        // The menu-open look is never switched on.
        OstraTest::Mouse::Click(strip.Viewport(), onArrow);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Only the red pixmap is ruled out while the menu is open; whether the arrow looks hovered
        // or at rest is left open.
        QVERIFY(!IsColor(strip.Render(), 286, 20, Qt::red));
        menu->hide();
    }
};

OSTRA_TEST_MAIN(TestTabItem)
#include "tst_TabItem.moc"
