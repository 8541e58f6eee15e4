/*
 * Checks the orientation of the scroll bar classes and the two page buttons they carry. The
 * buttons are found by object name, which differs between the horizontal and the vertical bar.
 * After a resize of the bar the test checks their positions, then clicks them and follows the
 * value.
 */
#include "Button/ToolButton.h"
#include "Widget/ScrollBar.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;

class TestScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void orientations()
    {
        QCOMPARE(CScrollBar().orientation(), Qt::Vertical);
        QCOMPARE(CScrollBar(Qt::Horizontal).orientation(), Qt::Horizontal);
        QCOMPARE(CHorScrollBar().orientation(), Qt::Horizontal);
        QCOMPARE(CVerScrollBar().orientation(), Qt::Vertical);
    }

    void pageButtons_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QString>("subName");
        QTest::addColumn<QString>("addName");
        QTest::newRow("horizontal") << true << "m_pLeftToolButton" << "m_pRightToolButton";
        QTest::newRow("vertical") << false << "m_pPreToolButton" << "m_pNextToolButton";
    }

    void pageButtons()
    {
        QFETCH(bool, horizontal);
        QFETCH(QString, subName);
        QFETCH(QString, addName);

        QWidget window;
        // The casts give both branches the common base type. The window owns the bar.
        CScrollBar* bar = horizontal ? static_cast<CScrollBar*>(new CHorScrollBar(&window))
                                     : static_cast<CScrollBar*>(new CVerScrollBar(&window));
        bar->setRange(0, 100);
        bar->setPageStep(30);
        bar->setValue(50);
        auto* sub = bar->findChild<CToolButton*>(subName);
        auto* add = bar->findChild<CToolButton*>(addName);
        QVERIFY(sub);
        QVERIFY(add);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The buttons stay hidden even when the bar is shown, yet they are still placed and react
        // to click().
        QVERIFY(sub->isHidden());
        QVERIFY(add->isHidden());

        // The sizes differ in both directions, so swapped buttons or a mixed-up width and height
        // change the result. Resizing the bar afterwards triggers the placing: sub goes to 200 -
        // 12 - 14 = 174 across, or 200 - 10 - 16 = 174 down.
        sub->resize(12, 10);
        add->resize(14, 16);
        bar->resize(horizontal ? QSize(200, 16) : QSize(16, 200));
        // The pair sits at the far end, the add button last.
        if (horizontal) {
            QCOMPARE(sub->pos(), QPoint(200 - 12 - 14, 0));
            QCOMPARE(add->pos(), QPoint(200 - 14, 0));
        } else {
            QCOMPARE(sub->pos(), QPoint(0, 200 - 10 - 16));
            QCOMPARE(add->pos(), QPoint(0, 200 - 16));
        }

        // Each click moves by the page step of 30: 50 - 30 = 20, then 20 + 30 + 30 = 80.
        sub->click();
        QCOMPARE(bar->value(), 20);
        add->click();
        add->click();
        QCOMPARE(bar->value(), 80);
    }
};

OSTRA_TEST_MAIN(TestScrollBar)
#include "tst_ScrollBar.moc"
