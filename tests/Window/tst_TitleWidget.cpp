/*
 * Checks dragging and double clicking on a title bar, and where a title widget paints its title.
 * The mouse tests build a frameless window around the bar, send it handmade events and compare the
 * window's geometry, its size-state property and the bar's signals. The painting tests use a white
 * background and black text, grab the widget and measure the bounding box of the dark pixels, so
 * they see the real output and not just the stored settings. The maximise mode lives in a shared
 * singleton, which is why it is put back after each test.
 */
#include "Window/FancyTitle.h"
#include "Window/TitleWidget.h"
#include "Window/WidgetMaximizeManager.h"
#include "TestSupport.h"

#include <QBoxLayout>
#include <QMouseEvent>

using namespace OstraGUIToolkit;

namespace {

// Name of the dynamic property that records the window's size state. In the rows below 0 is
// normal, 1 maximised and 2 full screen. A window that never got the property also reads as 0,
// because toInt() on an invalid QVariant gives 0.
const char* const kState = "_wod_WidgetSizeFactory_";

const QRect kWindowStart(100, 100, 400, 300);
// The title bar sits in a container that is not at the window's origin, so
// the press point (kept in the container's coordinates) is offset from the
// window's by this much.
const QPoint kContainerPos(10, 20);
const QPoint kTitlePos(5, 7);
const QPoint kPressLocal(40, 10);
// (5, 7) + (40, 10) = (45, 17). A dragged window is expected at the global mouse position minus
// this value.
const QPoint kPressInContainer = kTitlePos + kPressLocal;

// Delivers the event directly and synchronously, so the caller can check the result on the next
// line. The global position is free to choose and need not match the local one. The window
// position is simply filled with the local one.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, const QPoint& global,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A frameless window holding a container holding the title bar.
struct TitleFixture
{
    // Without a frame pos() and the corner of geometry() are the same point, so positions can be
    // compared with what setGeometry() was given. The members are created in this order, since
    // each child needs its parent, and the window deletes the children.
    QWidget window{nullptr, Qt::FramelessWindowHint};
    QWidget* container = new QWidget(&window);
    CFancyTitle* title = new CFancyTitle(container);

    TitleFixture()
    {
        window.setGeometry(kWindowStart);
        container->setGeometry(QRect(kContainerPos, QSize(380, 60)));
        title->setGeometry(QRect(kTitlePos, QSize(300, 30)));
    }
};

// Bounding box of the dark pixels.
QRect InkRect(const QImage& image)
{
    // Starts as a null rectangle, and uniting it with a pixel gives just that pixel. An image
    // without dark pixels therefore returns an invalid rectangle, which callers use as "nothing
    // painted".
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void SetContrastPalette(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    // Without the filled background the white would not be painted, and the grab could hold other
    // colours that count as ink.
    widget->setAutoFillBackground(true);
}

// Takes up room in a layout but leaves no ink. The fill is needed because a new QPixmap has
// undefined contents.
QPixmap TransparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

class TestTitleWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after every test function and data row, also after a failed one, so a row that
        // chose full screen cannot change the next.
        CWidgetMaximizeManager::Instance()->SetWidgetMaximizeMode(MaximizeMode_Maximized);
    }

    void drag_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("moveEnabled");
        QTest::addColumn<bool>("releaseFirst");
        QTest::addColumn<QPoint>("global");
        // When this is false the position and size columns are left empty, and the test compares
        // with the geometry taken before the press.
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");

        const QPoint global(300, 200);
        // (300, 200) - (45, 17) = (255, 183).
        const QPoint landed = global - kPressInContainer;
        const int left = Qt::LeftButton;

        QTest::newRow("left press, then move")
            << "" << left << false << true << false << global << true << landed << kWindowStart.size() << 0;
        QTest::newRow("right press starts no drag")
            << "" << int(Qt::RightButton) << false << true << false << global << false << QPoint() << QSize() << 0;
        QTest::newRow("dragging disabled")
            << "" << left << false << false << false << global << false << QPoint() << QSize() << 0;
        QTest::newRow("release ends the drag")
            << "" << left << false << true << true << global << false << QPoint() << QSize() << 0;
        // The two full screen rows differ in who made the window full screen. The factory records
        // state 2 in the property, while Qt's own showFullScreen() leaves it at 0. Neither window
        // may be dragged.
        QTest::newRow("full screen in the layer's sense")
            << "layerFull" << left << true << true << false << global << false << QPoint() << QSize() << 2;
        QTest::newRow("full screen in Qt's sense")
            << "qtFull" << left << false << true << false << global << false << QPoint() << QSize() << 0;
        // With the toggle on, dragging a maximised window first gives it back its old 400 by 300
        // size and state 0. With the toggle off, in the next row, it keeps 800 by 600 and state 1
        // and is only moved.
        QTest::newRow("toggle on, maximised: restored, then moved")
            << "max" << left << true << true << false << global << true << landed << kWindowStart.size() << 0;
        QTest::newRow("toggle off, maximised: moved as it is")
            << "max" << left << false << true << false << global << true << landed << QSize(800, 600) << 1;
        // The mouse position is limited to the 800 by 600 screen before the offset is taken off:
        // (2000, -50) becomes (799, 0), so the window lands at (754, -17). Its own corner may
        // still be off the screen.
        QTest::newRow("far outside the screen: clamped")
            << "" << left << false << true << false << QPoint(2000, -50) << true
            << QPoint(799, 0) - kPressInContainer << kWindowStart.size() << 0;
    }

    void drag()
    {
        QFETCH(QString, setup);
        QFETCH(int, button);
        QFETCH(bool, toggle);
        QFETCH(bool, moveEnabled);
        QFETCH(bool, releaseFirst);
        QFETCH(QPoint, global);
        QFETCH(bool, moves);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(int, state);

        TitleFixture f;
        f.title->SetOpenDoubleClickEnable(toggle);
        f.title->SetOpenWidgetMoveEnable(moveEnabled);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The window is shown first and only then brought into the state of the row, so the
        // factory works on a visible window with its normal geometry.
        CWidgetSizeFactory factory;
        if (setup == "layerFull")
            factory.ShowFullScreen(&f.window);
        else if (setup == "qtFull")
            f.window.showFullScreen();
        else if (setup == "max")
            factory.ShowMaximized(&f.window);
        // Taken after the setup, so for the full screen rows it is the full screen geometry that
        // must stay.
        const QRect before = f.window.geometry();

        QSignalSpy clicked(f.title, &CFancyTitle::SignalClicked);
        const QPoint pressGlobal = f.title->mapToGlobal(kPressLocal);
        SendMouse(f.title, QEvent::MouseButtonPress, kPressLocal, pressGlobal, Qt::MouseButton(button),
                  Qt::MouseButtons(button));
        // A press reports a click at once, whichever button it is and even if no drag can follow.
        QCOMPARE(clicked.count(), 1);
        if (releaseFirst)
            SendMouse(f.title, QEvent::MouseButtonRelease, kPressLocal, pressGlobal, Qt::MouseButton(button),
                      Qt::NoButton);
        // The move still claims that the button is held, also in the row that released it. Only
        // the release event itself can have ended the drag there.
        SendMouse(f.title, QEvent::MouseMove, kPressLocal + QPoint(3, 3), global, Qt::NoButton,
                  Qt::MouseButtons(button));

        if (moves) {
            QCOMPARE(f.window.pos(), position);
            QCOMPARE(f.window.size(), size);
        } else {
            // The whole geometry is compared, so a changed size would fail as well as a changed
            // position.
            QCOMPARE(f.window.geometry(), before);
        }
        QCOMPARE(f.window.property(kState).toInt(), state);
        // Neither the release nor the move may report a second click.
        QCOMPARE(clicked.count(), 1);
    }

    void doubleClick_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("state");

        QTest::newRow("toggle off") << false << 0 << int(Qt::LeftButton) << 0;
        QTest::newRow("mode 0 maximises") << true << 0 << int(Qt::LeftButton) << 1;
        QTest::newRow("mode 1 goes full screen") << true << 1 << int(Qt::LeftButton) << 2;
        QTest::newRow("right button") << true << 0 << int(Qt::RightButton) << 0;
    }

    void doubleClick()
    {
        QFETCH(bool, toggle);
        QFETCH(int, mode);
        QFETCH(int, button);
        QFETCH(int, state);

        // The mode has to be set before the double click, which reads it through the shared
        // manager.
        CWidgetMaximizeManager::Instance()->SetWidgetMaximizeMode(WidgetMaximizeMode(mode));
        TitleFixture f;
        f.title->SetOpenDoubleClickEnable(toggle);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));

        QSignalSpy clicked(f.title, &CFancyTitle::SignalClicked);
        QSignalSpy status(f.title, &CFancyTitle::SignalWndSizeStatusChanged);
        const QPoint global = f.title->mapToGlobal(kPressLocal);
        SendMouse(f.title, QEvent::MouseButtonDblClick, kPressLocal, global, Qt::MouseButton(button),
                  Qt::MouseButtons(button));

        QCOMPARE(f.window.property(kState).toInt(), state);
        // Only a double click event was sent, without the press that normally comes before it, so
        // no click may be reported.
        QCOMPARE(clicked.count(), 0);
        // The status signal has to come exactly when the state changed.
        QCOMPARE(status.isEmpty(), state == 0);
        // Even in state 1 or 2 Qt's own window state stays untouched: the toggle works through the
        // geometry and the property.
        QCOMPARE(f.window.windowState(), Qt::WindowNoState);

        if (state != 0) {
            // The second double click comes back to where the window was.
            status.clear();
            // The spy was emptied just before, so a signal found afterwards belongs to the way
            // back. The geometry must match exactly, not only the size.
            SendMouse(f.title, QEvent::MouseButtonDblClick, kPressLocal, global, Qt::LeftButton, Qt::LeftButton);
            QCOMPARE(f.window.property(kState).toInt(), 0);
            QCOMPARE(f.window.geometry(), kWindowStart);
            QVERIFY(!status.isEmpty());
        }
    }

    void toggleWithoutWindow()
    {
        // A bar that is a window itself has no window above it.
        CFancyTitle title;
        // The toggle is on, so the missing window is the only reason left for nothing to happen.
        title.SetOpenDoubleClickEnable(true);
        QSignalSpy status(&title, &CFancyTitle::SignalWndSizeStatusChanged);
        title.OnImitateDoubleClick();
        QVERIFY(status.isEmpty());
        // The bar must not fall back to treating itself as the window and write the state there.
        QVERIFY(!title.property(kState).isValid());
    }

    void titleWidgetParts()
    {
        CTitleWidget bar;
        // The parts are looked up by object name, so renaming them breaks this lookup and any
        // style sheet that uses the names.
        QLabel* icon = bar.findChild<QLabel*>("pIconLabel");
        CTitleLabel* label = bar.findChild<CTitleLabel*>("pTitleLabel");
        QVERIFY(icon);
        QVERIFY(label);
        // The bar is never shown in this test, so isHidden() is asked. isVisible() would be false
        // for every part.
        QVERIFY(icon->isHidden());
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(label->sizePolicy().horizontalStretch(), 1);

        QBoxLayout* box = qobject_cast<QBoxLayout*>(bar.layout());
        QVERIFY(box);
        // In a right-to-left box index 0 is the rightmost item: the icon is at the right edge, the
        // title beside it, and widgets added later go further left.
        QCOMPARE(box->direction(), QBoxLayout::RightToLeft);
        QCOMPARE(box->indexOf(icon), 0);
        QCOMPARE(box->indexOf(label), 1);

        bar.SetTitle(QStringLiteral("Camera 1"));
        QCOMPARE(bar.GetTitle(), QStringLiteral("Camera 1"));
        QCOMPARE(label->toolTip(), QStringLiteral("Camera 1"));
        // The title is kept apart from QLabel's own text, so QLabel does not paint it a second
        // time. The full string is available as the tool tip.
        QVERIFY(label->text().isEmpty());

        bar.SetTitleIcon(TransparentPixmap(8, 8));
        QVERIFY(!icon->isHidden());
        // A null pixmap hides the icon label again, so it takes no room in the layout.
        bar.SetTitleIcon(QPixmap());
        QVERIFY(icon->isHidden());

        bar.SetTitlePixmapAlignment(Qt::AlignLeft);
        // The alignment is replaced, not merged: the vertical centring set at the start is gone.
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignLeft));

        QWidget* extra = new QWidget;
        bar.AddWidget(extra);
        QCOMPARE(box->indexOf(extra), 2);
        bar.SetLayoutContentsMargins(1, 2, 3, 4);
        bar.SetLayoutSpacing(5);
        QCOMPARE(box->contentsMargins(), QMargins(1, 2, 3, 4));
        QCOMPARE(box->spacing(), 5);
    }

    void titlePlacement_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("leftWidth");
        QTest::addColumn<int>("iconWidth");
        QTest::addColumn<QString>("placement");

        // The bar is 400 wide, so its middle is near x = 199. A widget of 60 leaves the label
        // across the middle. A 250 wide widget on the left pushes the label past it, and a 250
        // wide icon on the right keeps the label short of it.
        const QString shortTitle = QStringLiteral("Channel");
        QTest::newRow("centred on the bar") << shortTitle << 0 << 0 << "bar";
        QTest::newRow("centred on the bar beside a small widget") << shortTitle << 60 << 0 << "bar";
        QTest::newRow("label right of the middle: slid left") << shortTitle << 250 << 0 << "left";
        QTest::newRow("label left of the middle: slid right") << shortTitle << 0 << 250 << "right";
        QTest::newRow("too wide: label alignment, cut")
            << QStringLiteral("A very long channel title that cannot fit here") << 150 << 0 << "cut";
    }

    void titlePlacement()
    {
        QFETCH(QString, title);
        QFETCH(int, leftWidth);
        QFETCH(int, iconWidth);
        QFETCH(QString, placement);

        CTitleWidget bar;
        SetContrastPalette(&bar);
        bar.setFixedSize(400, 30);
        if (leftWidth > 0) {
            QWidget* left = new QWidget;
            left->setFixedSize(leftWidth, 10);
            bar.AddWidget(left);
        }
        if (iconWidth > 0)
            bar.SetTitleIcon(TransparentPixmap(iconWidth, 10));
        bar.SetTitle(title);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        CTitleLabel* label = bar.findChild<CTitleLabel*>("pTitleLabel");
        const QRect labelRect = label->geometry();
        const QRect ink = InkRect(bar.grab().toImage());
        QVERIFY(ink.isValid());
        // The label's geometry and the grabbed image both use the bar's coordinates, so they can
        // be compared directly. Whatever the placement, the title must not run out of its label.
        QVERIFY(labelRect.contains(ink));

        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(title);
        // Allows for the blank space beside a glyph and for pale smoothed edges that do not count
        // as ink.
        const int tolerance = 3;
        if (placement == "bar") {
            QVERIFY2(qAbs(ink.center().x() - (bar.width() - 1) / 2) <= tolerance,
                     qPrintable(QString("ink %1..%2").arg(ink.left()).arg(ink.right())));
        } else if (placement == "left") {
            // The bar's middle is left of the label, so the text stops at the label's left edge,
            // the nearest place to the middle that it can reach.
            QVERIFY(qAbs(ink.left() - labelRect.left()) <= tolerance);
        } else if (placement == "right") {
            QVERIFY(qAbs(ink.right() - labelRect.right()) <= tolerance);
        } else {
            // Guards the row itself: with a narrower font the title might fit, and the checks
            // below would then test something else.
            QVERIFY(textWidth > labelRect.width());
            // Centred on the label itself and not elided: ink to both edges.
            QVERIFY(ink.left() - labelRect.left() <= tolerance);
            QVERIFY(labelRect.right() - ink.right() <= tolerance);
        }
    }

    void emptyTitlePaintsNothing()
    {
        CTitleLabel label;
        SetContrastPalette(&label);
        // A plain box is drawn in the text colour, so the frame would count as ink if it were
        // painted.
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(2);
        label.resize(120, 30);
        // With no title even the frame is left out.
        QVERIFY(!InkRect(label.grab().toImage()).isValid());

        label.SetTitleText(QStringLiteral("x"));
        const QRect ink = InkRect(label.grab().toImage());
        // Now the frame is drawn too.
        QCOMPARE(ink, label.rect());
    }

    void parentlessLabelUsesItsOwnAlignment()
    {
        CTitleLabel label;
        SetContrastPalette(&label);
        label.resize(200, 30);
        label.SetTitleText(QStringLiteral("Alone"));
        const QRect ink = InkRect(label.grab().toImage());
        QVERIFY(ink.isValid());
        // There is no bar to centre on here, so the middle is that of the label, x = 100.
        QVERIFY(qAbs(ink.center().x() - label.width() / 2) <= 3);

        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(InkRect(label.grab().toImage()).left() <= 3);
    }

    void titlePixmapDrawnInsteadOfText()
    {
        CTitleWidget bar;
        SetContrastPalette(&bar);
        bar.setFixedSize(400, 30);
        // Without margins the label can use the full width of the bar.
        bar.SetLayoutContentsMargins(0, 0, 0, 0);
        bar.SetTitle(QStringLiteral("Hidden by the pixmap"));
        QPixmap pixmap(20, 10);
        pixmap.fill(Qt::black);
        bar.SetTitlePixmap(pixmap);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        const QRect ink = InkRect(bar.grab().toImage());
        // The title is wider than 20 pixels, so any text painted along with the pixmap would
        // enlarge the ink. An exact match also shows that the pixmap is not scaled.
        QCOMPARE(ink.size(), pixmap.size());
        // A 20 pixel pixmap centred in 400 covers x = 190 to 209, whose centre is 199, the same as
        // (400 - 1) / 2.
        QVERIFY(qAbs(ink.center().x() - (bar.width() - 1) / 2) <= 2);
    }
};

OSTRA_TEST_MAIN(TestTitleWidget)
#include "tst_TitleWidget.moc"
