/*
 * Checks how CGraphicsView handles its cursor, its background and the mouse, using a window shown
 * on screen. Before each test, init places a 576 by 14 scene with one bar from 10:00 to 11:00 in
 * the window. At 24 pixels an hour that bar covers x 240 to 264, so the tests aim at 250.5 for the
 * bar and at 100.5 for empty space. A new view is locked, and tests that need another state write
 * m_bLocked themselves before sending mouse events. Most cursor checks read WA_SetCursor, which
 * tells whether the view has a cursor of its own.
 */
#include "MouseSequence.h"
#include "ScheduleFixture.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "TestSupport.h"

#include <QPointer>
#include <QScrollBar>

using namespace OstraGUIToolkit;
using namespace OstraTest::Schedule;
namespace Mouse = OstraTest::Mouse;

namespace {

// Used twice: as the url in the style sheet and as the picture the loaded pixmap is compared with.
const QString kBackground = ":/OstraGUIToolkit/Dialog/Images/Dialog/NextPage.png";

} // namespace

class TestGraphicsView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and again for each data row, so no
    // row sees a cursor, lock state or bar left by another.
    void init()
    {
        // The pointer belongs to the whole desktop and enterAndLeave moves it, so it is put back
        // in the corner before and after each test.
        QCursor::setPos(0, 0);
        m_pWindow = new QWidget;
        m_pWindow->resize(700, 100);
        m_pScene = new ScheduleDayScene(0, 0, 576, 14, m_pWindow);
        m_pScene->AddTimeItem(QTime(10, 0), QTime(11, 0), ScheduleData::Continuous, 0);
        m_pView = new CGraphicsView(m_pScene, m_pWindow);
        // Without a frame, viewport and scene coordinates coincide.
        m_pView->setFrameShape(QFrame::NoFrame);
        m_pView->setFixedSize(576, 14);
        m_pView->move(20, 40);
        // A new view holds the arrow; the cross differs from it, so a test can tell that the view
        // showed m_cursor and not a default.
        m_pView->m_cursor = QCursor(Qt::CrossCursor);
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    }

    void cleanup()
    {
        // The scene and the view were given the window as parent, so this one delete takes all
        // three. Deleting either of them separately is not needed.
        delete m_pWindow.data();
        QCursor::setPos(0, 0);
    }

    void construction()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        CGraphicsView view(&scene);
        QVERIFY(view.m_bLocked);
        QCOMPARE(view.m_cursor.shape(), Qt::ArrowCursor);
        QVERIFY(view.testAttribute(Qt::WA_MouseTracking));
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(view.property("m_pmBackground").value<QPixmap>().isNull());
        QCOMPARE(view.scene(), &scene);
    }

    void backgroundProperty()
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        QVERIFY(m_pView->setProperty("m_pmBackground", pixmap));
        QCOMPARE(m_pView->property("m_pmBackground").value<QPixmap>().toImage(), pixmap.toImage());
        // The property must also reach the background brush, because that is what a graphics view
        // paints behind its scene.
        QCOMPARE(m_pView->backgroundBrush().texture().toImage(), pixmap.toImage());
    }

    void backgroundFromStyleSheet()
    {
        // In a style sheet selector the :: of a namespace is written as --. The qproperty- prefix
        // sets a Qt property by name when the widget is polished, hence the ensurePolished call
        // before the checks.
        m_pWindow->setStyleSheet(
            QString("OstraGUIToolkit--CGraphicsView { qproperty-m_pmBackground: url(%1); }").arg(kBackground));
        m_pView->ensurePolished();
        QVERIFY(OstraTest::IsPlaceholder(m_pView->property("m_pmBackground").value<QPixmap>(), kBackground));
        QVERIFY(OstraTest::IsPlaceholder(m_pView->backgroundBrush().texture(), kBackground));
    }

    // Over empty space the view shows the frames' cursor; over a bar the
    // bar decides.
    void enterAndLeave_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<double>("x"); // scene x of the cursor
        QTest::addColumn<bool>("cursorSet");
        QTest::newRow("empty space") << false << 100.5 << true;
        QTest::newRow("over a bar") << false << 250.5 << false;
        QTest::newRow("locked, empty space") << true << 100.5 << false;
    }

    void enterAndLeave()
    {
        QFETCH(bool, locked);
        QFETCH(double, x);
        QFETCH(bool, cursorSet);
        m_pView->m_bLocked = locked;
        const QPoint pos = m_pView->mapFromScene(QPointF(x, 7));
        // The real pointer is moved to the same spot that the enter event names, so the position
        // is the same whichever of the two is consulted.
        QCursor::setPos(m_pView->viewport()->mapToGlobal(pos));
        Mouse::Enter(m_pView, m_pView->viewport()->mapTo(m_pView, pos));
        QCOMPARE(m_pView->testAttribute(Qt::WA_SetCursor), cursorSet);
        if (cursorSet)
            QCOMPARE(m_pView->cursor().shape(), Qt::CrossCursor);

        // Gives the leave event a cursor to remove. An unlocked view unsets it, while a locked
        // view leaves it alone, so the expected attribute equals the lock flag.
        m_pView->setCursor(Qt::IBeamCursor);
        Mouse::Leave(m_pView);
        QCOMPARE(m_pView->testAttribute(Qt::WA_SetCursor), locked);
    }

    // Qt marks the view under the mouse as it delivers an enter, so a
    // locked view drops its cursor then; after a leave it keeps it.
    void lockedDropsCursorOnEnter()
    {
        // The view is still locked here, as it is after construction. The cursor is set first,
        // since otherwise its absence after the enter would prove nothing.
        m_pView->setCursor(Qt::IBeamCursor);
        Mouse::Enter(m_pView);
        QVERIFY(m_pView->testAttribute(Qt::WA_UnderMouse));
        QVERIFY(!m_pView->testAttribute(Qt::WA_SetCursor));
        m_pView->setCursor(Qt::IBeamCursor);
        Mouse::Leave(m_pView);
        QVERIFY(m_pView->testAttribute(Qt::WA_SetCursor));
    }

    void moves_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("cursor"); // -1: none set
        QTest::newRow("empty space") << false << 100.5 << int(Qt::CrossCursor);
        QTest::newRow("over a bar") << false << 250.5 << int(Qt::OpenHandCursor);
        QTest::newRow("locked, empty space") << true << 100.5 << -1;
        QTest::newRow("locked, over a bar") << true << 250.5 << -1;
    }

    void moves()
    {
        QFETCH(bool, locked);
        QFETCH(double, x);
        QFETCH(int, cursor);
        m_pView->m_bLocked = locked;
        // This test sends no enter event, so the mark that Qt would set along with one is set by
        // hand.
        m_pView->setAttribute(Qt::WA_UnderMouse);
        Mouse::Move(m_pView->viewport(), m_pView->mapFromScene(QPointF(x, 7)));
        // Qt's cursor shapes count from 0, so -1 cannot be mistaken for one and stands for a view
        // without its own cursor.
        QCOMPARE(m_pView->testAttribute(Qt::WA_SetCursor), cursor >= 0);
        if (cursor >= 0)
            QCOMPARE(int(m_pView->cursor().shape()), cursor);
    }

    // A host without the frames unlocks the view before anything can be
    // drawn through it.
    void drawingThroughTheView_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("pixels");
        // Bars are written as left edge plus width. The stored hour is 240+24, and the drag from x
        // 100 to 120 adds 100+20 when the view lets it through.
        QTest::newRow("locked") << true << QStringList{"240+24"};
        QTest::newRow("unlocked") << false << QStringList{"100+20", "240+24"};
    }

    void drawingThroughTheView()
    {
        QFETCH(bool, locked);
        QFETCH(QStringList, pixels);
        m_pView->m_bLocked = locked;
        QWidget* viewport = m_pView->viewport();
        const QPoint from = m_pView->mapFromScene(QPointF(100, 7));
        // Guards the mapping first, so a shifted viewport fails here and not as a puzzling
        // difference in the pixel lists.
        QCOMPARE(from, QPoint(100, 7));
        Mouse::Drag(viewport, from, from + QPoint(20, 0), 2);
        QCOMPARE(PixelsOf(m_pScene), pixels);
    }

private:
    // Guarded pointers: they turn null once the window has been deleted with its children.
    QPointer<QWidget> m_pWindow;
    QPointer<ScheduleDayScene> m_pScene;
    QPointer<CGraphicsView> m_pView;
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included at
// the end, after the class.
OSTRA_TEST_MAIN(TestGraphicsView)
#include "tst_GraphicsView.moc"
