/*
 * Pins the results of the screen placement and window lookup helpers to exact numbers on a single
 * 800 x 600 screen. Slots ending in "_data" fill a table, and Qt Test then runs the slot of the
 * same name once for each row, with a fresh set of QFETCH values. The public helpers work on the
 * real screen, while the Internal functions take the screen rectangle as an argument, which lets
 * screens away from the origin be tried too. The lookup tests build a small widget tree, start
 * from an object picked by name and compare the name of the window found.
 */
#include "Core/InitGuiModule.h"
#include "Core/InitGuiModule_p.h"
#include "TestSupport.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

using namespace OstraGUIToolkit;

namespace OstraTest {

// A namespaced menu: class checks go by the qualified name.
class CNamedMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;
};

} // namespace OstraTest

class TestScreenHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails. The numbers expected
    // below hold only for this screen, so a different platform setup stops here and does not show
    // up as many wrong positions.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 1);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    }

    void availablePoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("inside") << QPoint(100, 200) << QPoint(100, 200);
        QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("bottom-right corner") << QPoint(799, 599) << QPoint(799, 599);
        // A QRect ends at left + width - 1, so the last column of an 800 wide screen is 799 and x
        // = 800 is already outside. Each coordinate is clamped on its own: y stays 300.
        QTest::newRow("just right") << QPoint(800, 300) << QPoint(799, 300);
        QTest::newRow("just below") << QPoint(300, 600) << QPoint(300, 599);
        QTest::newRow("far outside") << QPoint(5000, 4000) << QPoint(799, 599);
        QTest::newRow("negative") << QPoint(-40, -1) << QPoint(0, 0);
    }

    void availablePoint()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, expected);
        QCOMPARE(GetAvailablePoint(point), expected);
    }

    // The rows give just the expected top-left corner, because the helper moves a rectangle and
    // keeps its size.
    void availableGeometry_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("fits") << QRect(100, 100, 200, 100) << QPoint(100, 100);
        QTest::newRow("touches last column") << QRect(699, 100, 100, 50) << QPoint(699, 100);
        // The limit for the left edge is the last column minus the width: 799 - 100 = 699. The row
        // above starts exactly there and is left alone.
        QTest::newRow("past right edge") << QRect(750, 100, 100, 50) << QPoint(699, 100);
        QTest::newRow("past bottom edge") << QRect(100, 580, 50, 50) << QPoint(100, 549);
        QTest::newRow("outside bottom-right") << QRect(900, 700, 100, 100) << QPoint(699, 499);
        QTest::newRow("outside top-left") << QRect(-50, -30, 100, 100) << QPoint(0, 0);
        // The right edge rule wins over the left one: 799 - 900 = -101, and this is not pulled
        // back to 0. Compare the row above, where a rectangle that has room is moved from -50 to
        // 0.
        QTest::newRow("wider than screen") << QRect(10, 10, 900, 50) << QPoint(-101, 10);
    }

    void availableGeometry()
    {
        QFETCH(QRect, rect);
        QFETCH(QPoint, expected);

        QWidget widget;
        // The widget is never shown and has no parent. It and a null pointer must both lead to the
        // same screen, hence the same rectangle.
        QCOMPARE(GetAvailableGeometry(rect, &widget), QRect(expected, rect.size()));
        QCOMPARE(GetAvailableGeometry(rect, nullptr), QRect(expected, rect.size()));
    }

    // The screen covers columns 1920 to 3199 and rows 0 to 1023. The left edge is limited to 3199
    // - 100 = 3099 and the top to 1023 - 50 = 973. Code that used the width or height alone as the
    // limit would pass at the origin and fail here.
    void fitRectOnScreenOffOrigin()
    {
        const QRect screen(1920, 0, 1280, 1024);
        QCOMPARE(Internal::FitRectToScreen(QPoint(3150, 10), QSize(100, 50), screen), QRect(3099, 10, 100, 50));
        QCOMPARE(Internal::FitRectToScreen(QPoint(2000, 1000), QSize(100, 50), screen), QRect(2000, 973, 100, 50));
        QCOMPARE(Internal::ClampPointToRect(QPoint(100, 2000), screen), QPoint(1920, 1023));
    }

    void borderAvailableGeometry_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("popup");
        QTest::addColumn<QPoint>("expected");

        // The popup starts on the anchor's last row, not one below it: 100 + 20 - 1 = 119.
        QTest::newRow("below") << QRect(100, 100, 80, 20) << QSize(200, 150) << QPoint(100, 119);
        // The largest height that still fits below: the popup starts at 448, and 448 + 151 = 599,
        // the last row, counts as fitting.
        QTest::newRow("below, to the last row") << QRect(100, 429, 80, 20) << QSize(200, 151) << QPoint(100, 448);
        // Below would need 519 + 150 = 669, past row 599, so the popup goes above the anchor, at
        // 500 - 150 = 350.
        QTest::newRow("above") << QRect(100, 500, 80, 20) << QSize(200, 150) << QPoint(100, 350);
        // A top of exactly 0 (450 - 450) is still accepted as room above.
        QTest::newRow("above, from the first row") << QRect(100, 450, 80, 20) << QSize(200, 450)
                                                   << QPoint(100, 0);
        // Below would reach 219 + 550 = 769 and above would start at 200 - 550 = -350. With
        // neither fitting, the place below is kept and the popup runs off the bottom.
        QTest::newRow("no room either way") << QRect(100, 200, 80, 20) << QSize(200, 550) << QPoint(100, 219);
        // The column is corrected apart from the row: 799 - 200 = 599, while the top stays at the
        // anchor's last row.
        QTest::newRow("right overflow") << QRect(700, 100, 80, 20) << QSize(200, 150) << QPoint(599, 119);
        QTest::newRow("left of screen") << QRect(-30, 100, 80, 20) << QSize(200, 150) << QPoint(0, 119);
    }

    void borderAvailableGeometry()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, popup);
        QFETCH(QPoint, expected);

        QWidget widget(nullptr, Qt::Popup);
        widget.resize(popup);
        QCOMPARE(GetBorderAvailableGeometry(anchor, &widget), QRect(expected, popup));
    }

    // A layout with SetFixedSize gives its widget the final size when it is activated, which
    // normally happens on showing. The popup is not shown here, so the helper has to activate the
    // layout itself before it measures; otherwise the stale size would be placed.
    void borderAvailableGeometryActivatesLayout()
    {
        QWidget popup(nullptr, Qt::Popup);
        auto* layout = new QVBoxLayout(&popup);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* content = new QWidget(&popup);
        content->setFixedSize(120, 90);
        layout->addWidget(content);
        const QSize expected = layout->sizeHint();
        // Makes sure the popup still has another size at this point. If the sizes already agreed,
        // the check below would pass without any activation.
        QVERIFY(popup.size() != expected);

        const QRect placed = GetBorderAvailableGeometry(QRect(50, 60, 10, 10), &popup);
        QCOMPARE(placed, QRect(QPoint(50, 69), expected));
    }

    // The first anchor has no room below (1019 + 100 is past row 1023), so the popup goes to 1000
    // - 100 = 900, and its column is raised from 1900 to the screen's left edge. The second fits
    // below, at 10 + 20 - 1 = 29.
    void borderPlacementOnScreenOffOrigin()
    {
        const QRect screen(1920, 0, 1280, 1024);
        QCOMPARE(Internal::PlaceBesideAnchor(QRect(1900, 1000, 50, 20), QSize(200, 100), screen),
                 QRect(1920, 900, 200, 100));
        QCOMPARE(Internal::PlaceBesideAnchor(QRect(2000, 10, 50, 20), QSize(200, 100), screen),
                 QRect(2000, 29, 200, 100));
    }

    void nullPopupIsRefused()
    {
        // An announced message that does not arrive fails the test, so this line is the actual
        // check that the null popup is reported. The rectangle returned is left open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^GetBorderAvailableGeometry: "));
        GetBorderAvailableGeometry(QRect(0, 0, 10, 10), nullptr);
    }

    void moveToScreenCenter()
    {
        QWidget widget;
        widget.resize(200, 100);
        MoveToScreenCenter(&widget);
        QCOMPARE(widget.pos(), QPoint(300, 250));

        // Odd remainders round down: (800 - 201) / 2 gives 299 and (600 - 101) / 2 gives 249.
        widget.resize(201, 101);
        MoveToScreenCenter(&widget);
        QCOMPARE(widget.pos(), QPoint(299, 249));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MoveToScreenCenter: "));
        MoveToScreenCenter(nullptr);
    }

    void screenCenterPosition_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("origin") << QRect(0, 0, 800, 600) << QSize(200, 100) << QPoint(300, 250);
        // The screen's own origin has to be added to the centred offset: 1920 + (1280 - 200) / 2 =
        // 2460. In the next row a negative origin gives -1280 + 540 = -740.
        QTest::newRow("right of primary") << QRect(1920, 0, 1280, 1024) << QSize(200, 100) << QPoint(2460, 462);
        QTest::newRow("left of primary") << QRect(-1280, 0, 1280, 1024) << QSize(200, 100) << QPoint(-740, 462);
        QTest::newRow("below primary") << QRect(0, 1080, 1920, 1080) << QSize(400, 300) << QPoint(760, 1470);
    }

    void screenCenterPosition()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, widget);
        QFETCH(QPoint, expected);
        QCOMPARE(Internal::ScreenCenterPosition(widget, screen), expected);
    }

    void desktopQueries()
    {
        // One 800 x 600 screen: smaller than 1024 x 768.
        QVERIFY(!IsAvailableDesktop());
        QVERIFY(IsContainD3DDLL());
    }

    // An empty className is passed on as a null pointer. Without a name the search looks for the
    // nearest window above the start; with one it passes over windows of that class or of a class
    // derived from it.
    void independentWindow_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("expected");

        QTest::newRow("null") << "" << QByteArray() << "";
        QTest::newRow("child: nearest window") << "menuChild" << QByteArray() << "menu";
        QTest::newRow("child: pass over QMenu") << "menuChild" << QByteArray("QMenu") << "main";
        QTest::newRow("window itself never without name") << "menu" << QByteArray() << "main";
        QTest::newRow("window of the named class") << "menu" << QByteArray("QMenu") << "main";
        // With a name given, the start itself can be the answer if it is a window of another
        // class. In the next row no name is given, so the start is ruled out and nothing is left
        // above it.
        QTest::newRow("window not of the named class") << "main" << QByteArray("QMenu") << "main";
        QTest::newRow("top window without name") << "main" << QByteArray() << "";
        QTest::newRow("base class matches") << "namedChild" << QByteArray("QMenu") << "main";
        QTest::newRow("qualified name matches") << "namedChild" << QByteArray("OstraTest::CNamedMenu") << "main";
        // The name does not match without its namespace, so the menu is not passed over and is
        // itself the nearest window.
        QTest::newRow("unqualified name does not") << "namedChild" << QByteArray("CNamedMenu") << "named";
        QTest::newRow("plain child") << "central" << QByteArray() << "main";
    }

    void independentWindow()
    {
        QFETCH(QString, start);
        QFETCH(QByteArray, className);
        QFETCH(QString, expected);

        QMainWindow main;
        main.setObjectName("main");
        auto* central = new QWidget(&main);
        central->setObjectName("central");
        main.setCentralWidget(central);
        // A QMenu is a window even when it has a parent. The climb from menuChild therefore meets
        // menu first, then central, which is no window, and then main.
        auto* menu = new QMenu(central);
        menu->setObjectName("menu");
        (new QWidget(menu))->setObjectName("menuChild");
        auto* named = new OstraTest::CNamedMenu(central);
        named->setObjectName("named");
        (new QWidget(named))->setObjectName("namedChild");

        // findChild searches descendants and does not return the object it is called on, so main
        // is set separately below.
        QWidget* from = start.isEmpty() ? nullptr : main.findChild<QWidget*>(start);
        if (start == "main")
            from = &main;
        // Stops a misspelt start name from turning into a null start, which could pass unnoticed
        // in a row that expects no window.
        QVERIFY(start.isEmpty() || from);
        QWidget* found = GetIndependentWindow(from, className.isEmpty() ? nullptr : className.constData());
        QCOMPARE(found ? found->objectName() : QString(), expected);
    }

    void parentWindow_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");

        QTest::newRow("null") << "" << "";
        QTest::newRow("window") << "main" << "main";
        QTest::newRow("plain child") << "child" << "child";
        QTest::newRow("popup") << "popup" << "child";
        QTest::newRow("child of popup") << "popupChild" << "popupChild";
        QTest::newRow("non-widget") << "object" << "popupChild";
        // In Qt's flags Tool, ToolTip and SplashScreen contain all the bits of Popup, while
        // Dialog, Sheet and Drawer do not. The first group is passed over in favour of the parent;
        // the second is returned as it is.
        QTest::newRow("tool") << "tool" << "main";
        QTest::newRow("tool tip") << "toolTip" << "main";
        QTest::newRow("splash") << "splash" << "main";
        QTest::newRow("dialog") << "dialog" << "dialog";
        QTest::newRow("sheet") << "sheet" << "sheet";
        QTest::newRow("drawer") << "drawer" << "drawer";
        // One step up is not enough: innerPopup leads to popup, which is passed over as well, and
        // then to child.
        QTest::newRow("popup on popup") << "innerPopup" << "child";
        // With no parent left to go to, the result is null, compared here as an empty name.
        QTest::newRow("orphan popup") << "orphan" << "";
    }

    void parentWindow()
    {
        QFETCH(QString, start);
        QFETCH(QString, expected);

        QWidget main;
        main.setObjectName("main");
        auto* child = new QWidget(&main);
        child->setObjectName("child");
        auto* popup = new QWidget(child, Qt::Popup);
        popup->setObjectName("popup");
        auto* popupChild = new QWidget(popup);
        popupChild->setObjectName("popupChild");
        (new QObject(popupChild))->setObjectName("object");
        (new QWidget(popup, Qt::Popup))->setObjectName("innerPopup");
        const std::pair<const char*, Qt::WindowType> windows[] = {
            {"tool", Qt::Tool},     {"toolTip", Qt::ToolTip}, {"splash", Qt::SplashScreen},
            {"dialog", Qt::Dialog}, {"sheet", Qt::Sheet},     {"drawer", Qt::Drawer}};
        for (const auto& window : windows)
            (new QWidget(&main, window.second))->setObjectName(window.first);
        QWidget orphan(nullptr, Qt::Popup);
        orphan.setObjectName("orphan");

        // The start is a plain QObject pointer because one row begins at a non-widget. The orphan
        // is outside main's tree, so it too needs its own branch.
        QObject* from = nullptr;
        if (start == "main")
            from = &main;
        else if (start == "orphan")
            from = &orphan;
        else if (!start.isEmpty())
            from = main.findChild<QObject*>(start);
        QVERIFY(start.isEmpty() || from);
        QWidget* found = GetParentWindow(from);
        QCOMPARE(found ? found->objectName() : QString(), expected);
    }
};

// The moc include that follows is needed because the classes with Q_OBJECT are defined in this
// source file and not in a header.
OSTRA_TEST_MAIN(TestScreenHelpers)
#include "tst_ScreenHelpers.moc"
