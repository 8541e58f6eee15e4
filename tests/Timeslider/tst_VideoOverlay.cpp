/*
 * Checks two parts of a video overlay: the mapping from window pixels to OpenGL device
 * coordinates, and the text frame that lies over the picture. The mapping is tested as plain
 * arithmetic, without a window. The frame tests send mouse events to a CTextFrame and read back
 * its position, cursor, label and signals. Its position is corrected only when the mouse is
 * released, and by one side at a time, so the release rows list a position after each release.
 */
#include "Timeslider/DrawWithOpenGL_p.h"
#include "Timeslider/TextFrame.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QLabel>

using DrawWithOpenGLInternal::DevicePoint;
using DrawWithOpenGLInternal::ToDevice;

using Positions = QList<QPoint>;

namespace {

// Finds the label by its object name, which the style sheet selector uses as well, so a rename has
// to change both. The result is null if there is no such child.
QLabel* TextLabel(CTextFrame& frame)
{
    return frame.findChild<QLabel*>("m_pTextLabel");
}

const char* const kLabelStyle = "QLabel#m_pTextLabel{color: rgb(255, 255, 255);}";

} // namespace

class TestVideoOverlay : public QObject
{
    Q_OBJECT

private slots:
    // Device coordinates run from -1 to 1 with y pointing up, so x = 2 * px / width - 1 and y = 1
    // - 2 * py / height. Pixel (160, 360) of 640 x 480 gives (-0.5, -0.5). Pixels outside the
    // window are not clamped.
    void deviceCoordinates_data()
    {
        QTest::addColumn<QPointF>("pixel");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QPointF>("device");
        QTest::newRow("top left") << QPointF(0, 0) << QSizeF(640, 480) << QPointF(-1, 1);
        QTest::newRow("bottom right") << QPointF(640, 480) << QSizeF(640, 480) << QPointF(1, -1);
        QTest::newRow("centre") << QPointF(320, 240) << QSizeF(640, 480) << QPointF(0, 0);
        QTest::newRow("quarter") << QPointF(160, 360) << QSizeF(640, 480) << QPointF(-0.5, -0.5);
        // Catches integer division in the integer variant: 2 * 1 / 3 cut to 0 would give -1
        // instead of -1/3.
        QTest::newRow("odd size") << QPointF(1, 2) << QSizeF(3, 3) << QPointF(-1.0 / 3, -1.0 / 3);
        QTest::newRow("outside the window") << QPointF(-320, 960) << QSizeF(640, 480) << QPointF(-2, -3);
    }

    // The integer and the fractional variants agree on whole pixels.
    void deviceCoordinates()
    {
        QFETCH(QPointF, pixel);
        QFETCH(QSizeF, window);
        QFETCH(QPointF, device);
        const DevicePoint fromInt =
            ToDevice(pixel.toPoint(), int(window.width()), int(window.height()));
        const DevicePoint fromFloat = ToDevice(pixel, float(window.width()), float(window.height()));
        // The tolerance leaves room for rounding in single precision, since the second variant
        // takes the window size as float.
        for (const DevicePoint& point : {fromInt, fromFloat}) {
            QVERIFY2(qAbs(point.x - device.x()) < 1e-6, qPrintable(QString::number(point.x)));
            QVERIFY2(qAbs(point.y - device.y()) < 1e-6, qPrintable(QString::number(point.y)));
        }
    }

    // Half pixels must survive: x 0.5 gives 1/640 - 1, whereas rounding to a whole pixel first
    // would shift the point.
    void fractionalPixels()
    {
        const DevicePoint point = ToDevice(QPointF(0.5, 479.5), 640.0f, 480.0f);
        QVERIFY(qAbs(point.x - (1.0 / 640 - 1)) < 1e-6);
        QVERIFY(qAbs(point.y - (1 - 959.0 / 480)) < 1e-6);
    }

    void textFrameLook()
    {
        CTextFrame frame;
        QCOMPARE(int(frame.windowFlags()), 0x80D);
        QCOMPARE(frame.objectName(), QString("CTextFrame"));
        QCOMPARE(frame.styleSheet(),
                 QString("QFrame#CTextFrame{border: 2px solid rgb(255, 0, 0); background-color: rgb(255, 255, 255);}"));
        QLabel* label = TextLabel(frame);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), &frame);
        QCOMPARE(label->styleSheet(), QString(kLabelStyle));
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        // The frame is never shown here, so isVisible would be false in any case. isHidden tells
        // whether the label itself was hidden.
        QVERIFY(!label->isHidden());

        // "Arial" may resolve to another installed family: ask the request.
        QCOMPARE(frame.GetTextFont().family(), QString("Arial"));
        QCOMPARE(frame.GetTextFont().pointSize(), 12);
        frame.SetMaxWidth(150);
        QCOMPARE(frame.maximumWidth(), 150);
    }

    void showText()
    {
        CTextFrame frame;
        frame.resize(120, 40);
        QLabel* label = TextLabel(frame);
        // A new text must resize neither the label nor the frame, so the size is taken beforehand.
        const QSize labelSize = label->size();
        frame.SetShowText("Area 1");
        QCOMPARE(label->text(), QString("Area 1"));
        QCOMPARE(label->font().family(), QString("Arial"));
        QCOMPARE(label->font().pointSize(), 12);
        QCOMPARE(label->size(), labelSize);
        QCOMPARE(frame.size(), QSize(120, 40));

        // The same text again leaves the label as it is.
        label->setText("changed elsewhere");
        label->setFont(QFont("DejaVu Sans", 7));
        // The label no longer says "Area 1", yet the call is skipped. The new text is thus
        // compared with the one set last through SetShowText, not with what the label shows.
        frame.SetShowText("Area 1");
        QCOMPARE(label->text(), QString("changed elsewhere"));
        QCOMPARE(label->font().pointSize(), 7);
        frame.SetShowText(QString());
        QCOMPARE(label->text(), QString());
    }

    void release_data()
    {
        QTest::addColumn<QRect>("border");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<Positions>("positions");

        // Touching the border is allowed: 300 + 100 = 400 stays. A frame beyond it is put one
        // pixel inside, at 400 - 100 - 1 = 299 on the right and 10 + 1 = 11 on the left.
        const QRect border(QPoint(10, 10), QPoint(400, 300));
        // The frame is 100 x 30.
        QTest::newRow("inside") << border << QPoint(50, 50) << Positions{{50, 50}};
        QTest::newRow("on the left and right edges") << border << QPoint(10, 50) << Positions{{10, 50}};
        QTest::newRow("right edge reached") << border << QPoint(300, 270) << Positions{{300, 270}};
        QTest::newRow("past the right") << border << QPoint(380, 50) << Positions{{299, 50}};
        QTest::newRow("past the left") << border << QPoint(5, 50) << Positions{{11, 50}};
        QTest::newRow("past the top") << border << QPoint(50, 9) << Positions{{50, 11}};
        QTest::newRow("past the bottom") << border << QPoint(50, 271) << Positions{{50, 269}};
        // One release corrects one side. The left goes first here, then the bottom with 300 - 30 -
        // 1 = 269, and the third release finds nothing left to correct.
        QTest::newRow("left and bottom: two releases")
            << border << QPoint(0, 290) << Positions{{11, 290}, {11, 269}, {11, 269}};
        QTest::newRow("right and top: top first")
            << border << QPoint(350, 0) << Positions{{350, 11}, {299, 11}};
        // No border set: the frame is thrown to the left and back.
        QTest::newRow("default border") << QRect() << QPoint(50, 50) << Positions{{-102, 50}, {1, 50}, {-102, 50}};
    }

    void release()
    {
        QFETCH(QRect, border);
        QFETCH(QPoint, start);
        QFETCH(Positions, positions);

        CTextFrame frame;
        frame.SetNumber(7);
        // The default border row must not call SetBorder at all, since it tests the frame's
        // initial border.
        if (!border.isNull())
            frame.SetBorder(border.topLeft(), border.bottomRight());
        frame.resize(100, 30);
        frame.move(start);
        QSignalSpy releaseSpy(&frame, SIGNAL(SignalMouseRelease(int, QPoint)));
        QSignalSpy pressSpy(&frame, SIGNAL(SignalMousePressed()));

        for (int i = 0; i < positions.size(); ++i) {
            // Press and release hit the same point, so there is no drag and any change of position
            // comes from the border correction.
            OstraTest::Mouse::Press(&frame, QPoint(5, 5));
            OstraTest::Mouse::Release(&frame, QPoint(5, 5));
            QCOMPARE(frame.pos(), positions.at(i));
        }
        // The signal carries the position after the correction, and comparing whole lists also
        // proves one signal for each release.
        QCOMPARE(OstraTest::SpyArguments<QPoint>(releaseSpy, 1), positions);
        for (int number : OstraTest::SpyArguments<int>(releaseSpy, 0))
            QCOMPARE(number, 7);
        QCOMPARE(pressSpy.count(), 0);
    }

    // A release signals even without a press before it, and reports -1 until SetNumber has been
    // called.
    void releaseWithoutNumber()
    {
        CTextFrame frame;
        frame.SetBorder(QPoint(0, 0), QPoint(500, 500));
        frame.resize(100, 30);
        QSignalSpy releaseSpy(&frame, SIGNAL(SignalMouseRelease(int, QPoint)));
        OstraTest::Mouse::Release(&frame, QPoint(5, 5));
        QCOMPARE(OstraTest::SpyArguments<int>(releaseSpy, 0), QList<int>{-1});
    }

    void cursorAndLabelStyle()
    {
        CTextFrame frame;
        frame.resize(100, 30);
        QLabel* label = TextLabel(frame);
        OstraTest::Mouse::Enter(&frame, QPoint(5, 5));
        QCOMPARE(frame.cursor().shape(), Qt::SizeAllCursor);
        OstraTest::Mouse::Leave(&frame);
        QCOMPARE(frame.cursor().shape(), Qt::ArrowCursor);

        // The mouse is still over the frame at the release, so the arrow cursor comes from the
        // release and not from leaving. The release also puts back the label's own style over one
        // set from outside.
        OstraTest::Mouse::Enter(&frame, QPoint(5, 5));
        label->setStyleSheet("QLabel#m_pTextLabel{color: rgb(255, 0, 0);}");
        OstraTest::Mouse::Release(&frame, QPoint(5, 5));
        QCOMPARE(frame.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(label->styleSheet(), QString(kLabelStyle));
    }
};

OSTRA_TEST_MAIN(TestVideoOverlay)
#include "tst_VideoOverlay.moc"
