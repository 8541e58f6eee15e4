/*
 * Tests three containers: a frame that stays an ordinary child, a scroll area that brings its own
 * bars, and a popup that takes content into a grid layout and closes on a press outside itself.
 * The press tests send a hand-built event straight to the popup, so they need no real mouse.
 */
#include "Widget/ScrollBar.h"
#include "Window/Frame.h"
#include "Window/MenuStyleWidget.h"
#include "Window/ScrollArea.h"
#include "TestSupport.h"

#include <QGridLayout>
#include <QMouseEvent>

using namespace OstraGUIToolkit;

namespace {

// True when the widget consumed the press.
bool SendPress(QWidget* widget, const QPoint& global)
{
    // With the popup at (100, 100), global (150, 130) becomes local (50, 30), while (300, 130)
    // becomes (200, 30), one past the last column of a 200 wide widget.
    const QPointF local = widget->mapFromGlobal(global);
    QMouseEvent event(QEvent::MouseButtonPress, local, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    return QApplication::sendEvent(widget, &event);
}

} // namespace

class TestContainers : public QObject
{
    Q_OBJECT

private slots:
    void frameIsAPlainChild()
    {
        QWidget parent;
        CFrame frame(&parent);
        QVERIFY(!frame.isWindow());
        QCOMPARE(frame.windowType(), Qt::Widget);
        QCOMPARE(frame.metaObject()->className(), "OstraGUIToolkit::CFrame");
    }

    void scrollAreaUsesToolkitBars()
    {
        CScrollArea area;
        QVERIFY(qobject_cast<CVerScrollBar*>(area.verticalScrollBar()));
        QVERIFY(qobject_cast<CHorScrollBar*>(area.horizontalScrollBar()));
        QCOMPARE(area.verticalScrollBar()->orientation(), Qt::Vertical);
        QCOMPARE(area.horizontalScrollBar()->orientation(), Qt::Horizontal);
    }

    void menuStyleWidgetSetup()
    {
        CMenuStyleWidget popup;
        QCOMPARE(popup.windowType(), Qt::Popup);
        QCOMPARE(popup.frameStyle(), 0);
        QGridLayout* grid = qobject_cast<QGridLayout*>(popup.layout());
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));

        // Null content is ignored and takes no cell.
        popup.SetContentWidget(nullptr);
        QCOMPARE(grid->count(), 0);
        QWidget* first = new QWidget;
        QWidget* second = new QWidget;
        popup.SetContentWidget(first);
        popup.SetContentWidget(second);
        QCOMPARE(first->parentWidget(), &popup);
        // The second widget joins the first instead of replacing it.
        QCOMPARE(grid->count(), 2);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(first), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 0);
        QCOMPARE(column, 0);
        grid->getItemPosition(grid->indexOf(second), &row, &column, &rowSpan, &columnSpan);
        // Only a cell other than (0, 0) is required; the direction in which the grid grows is left
        // open.
        QVERIFY(row != 0 || column != 0);
    }

    void menuStyleWidgetNotAGrid()
    {
        CMenuStyleWidget popup;
        // A widget refuses a second layout while it still has one, so the grid has to go first.
        delete popup.layout();
        popup.setLayout(new QHBoxLayout);
        QWidget* content = new QWidget;
        popup.SetContentWidget(content);
        QCOMPARE(popup.layout()->count(), 0);
        // The box layout did not take the widget, so the test frees it itself.
        delete content;
    }

    void menuStyleWidgetPress_data()
    {
        QTest::addColumn<QPoint>("global");
        QTest::addColumn<bool>("hides");

        // The popup covers x 100 to 299 and y 100 to 179, so x = 300 is the first column outside.
        QTest::newRow("inside") << QPoint(150, 130) << false;
        QTest::newRow("top-left corner is inside") << QPoint(100, 100) << false;
        QTest::newRow("just right of it") << QPoint(300, 130) << true;
        QTest::newRow("far away") << QPoint(10, 10) << true;
    }

    void menuStyleWidgetPress()
    {
        QFETCH(QPoint, global);
        QFETCH(bool, hides);

        CMenuStyleWidget popup;
        popup.setGeometry(100, 100, 200, 80);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));

        // The press counts as consumed whether or not it closes the popup.
        QVERIFY(SendPress(&popup, global));
        QCOMPARE(popup.isVisible(), !hides);
        // The attribute keeps Qt from replaying the closing press to the widget underneath, so it
        // goes with hiding only.
        QCOMPARE(popup.testAttribute(Qt::WA_NoMouseReplay), hides);
        popup.hide();
    }
};

OSTRA_TEST_MAIN(TestContainers)
#include "tst_Containers.moc"
