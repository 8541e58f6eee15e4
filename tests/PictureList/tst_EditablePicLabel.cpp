/*
 * Checks a picture cell that is drawn on with the left mouse button. Strokes are sent as mouse
 * events, then the cell is grabbed as an image and single pixels are compared with the stroke
 * colour and the colour of the untouched picture. The cells are never shown explicitly, as grab
 * can paint a hidden widget too.
 */
#include "MouseSequence.h"
#include "PictureList/EditablePicLabel.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;

namespace {

const QColor kSample(10, 200, 30);
const QColor kRed(255, 0, 0);

// A square stroke (10, 10) → (50, 10) → (50, 50) → (10, 50), offset.
void DrawSquare(QWidget* cell, const QPoint& offset = QPoint(), Qt::MouseButton button = Qt::LeftButton)
{
    OstraTest::Mouse::Press(cell, QPoint(10, 10) + offset, button);
    OstraTest::Mouse::Move(cell, QPoint(50, 10) + offset, button);
    OstraTest::Mouse::Move(cell, QPoint(50, 50) + offset, button);
    OstraTest::Mouse::Move(cell, QPoint(10, 50) + offset, button);
    // The figure stays open on the left. The release repeats the last point, so it adds no new
    // segment.
    OstraTest::Mouse::Release(cell, QPoint(10, 50) + offset, button);
}

} // namespace

class TestEditablePicLabel : public QObject
{
    Q_OBJECT

private slots:
    void strokes();
    void rightDragDrawsNothing();
    void cursorPixmapShiftsTheStroke();
    void noSelectionFrame();
    void pressSignalsOnce();
};

void TestEditablePicLabel::strokes()
{
    CEditablePicLabel cell;
    cell.resize(120, 100);
    DrawSquare(&cell);
    QImage image = cell.grab().toImage();
    // Each red pixel is the middle of a segment. The centre keeps the picture's colour, as the
    // stroke is not filled.
    QCOMPARE(image.pixelColor(30, 10), kRed);
    QCOMPARE(image.pixelColor(50, 30), kRed);
    QCOMPARE(image.pixelColor(30, 50), kRed);
    QCOMPARE(image.pixelColor(30, 30), kSample);
    // The picture fills the whole cell.
    QCOMPARE(image.pixelColor(0, 0), kSample);
    QCOMPARE(image.pixelColor(119, 99), kSample);

    // A second stroke keeps the first.
    DrawSquare(&cell, QPoint(60, 0));
    image = cell.grab().toImage();
    QCOMPARE(image.pixelColor(30, 10), kRed);
    // Moved by 60, the top segment runs from x = 70 to 110, so 90 is its middle and 110 its right
    // side.
    QCOMPARE(image.pixelColor(90, 10), kRed);
    QCOMPARE(image.pixelColor(110, 30), kRed);
}

void TestEditablePicLabel::rightDragDrawsNothing()
{
    CEditablePicLabel cell;
    cell.resize(120, 100);
    DrawSquare(&cell, QPoint(), Qt::RightButton);
    const QImage image = cell.grab().toImage();
    for (const QPoint& point : {QPoint(30, 10), QPoint(50, 30), QPoint(30, 50)})
        QCOMPARE(image.pixelColor(point), kSample);
}

void TestEditablePicLabel::cursorPixmapShiftsTheStroke()
{
    CEditablePicLabel cell;
    cell.resize(120, 100);
    cell.setCursor(QCursor(QPixmap(32, 32)));
    DrawSquare(&cell, QPoint(20, 0));
    const QImage image = cell.grab().toImage();
    // 8 left, 12 down: the top segment runs along y = 22 from x = 22.
    QCOMPARE(image.pixelColor(42, 22), kRed);
    QCOMPARE(image.pixelColor(62, 42), kRed);
    // An unshifted stroke would cross both points: its top segment lies at y = 10, its right one
    // at x = 70.
    QCOMPARE(image.pixelColor(42, 10), kSample);
    QCOMPARE(image.pixelColor(70, 30), kSample);
}

void TestEditablePicLabel::noSelectionFrame()
{
    CEditablePicLabel cell;
    cell.resize(120, 100);
    cell.SetSelected(true);
    const QImage image = cell.grab().toImage();
    // A frame would cover the corner and the left edge, so both must keep the picture's colour.
    QCOMPARE(image.pixelColor(0, 0), kSample);
    QCOMPARE(image.pixelColor(1, 50), kSample);
}

void TestEditablePicLabel::pressSignalsOnce()
{
    CEditablePicLabel cell;
    cell.resize(120, 100);
    QSignalSpy spy(&cell, SIGNAL(SignalPicLabelClicked()));
    // The right button counts too, and press and release together give one signal.
    OstraTest::Mouse::Click(&cell, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(spy.count(), 1);
    OstraTest::Mouse::Click(&cell, QPoint(5, 5));
    QCOMPARE(spy.count(), 2);
}

OSTRA_TEST_MAIN(TestEditablePicLabel)
#include "tst_EditablePicLabel.moc"
