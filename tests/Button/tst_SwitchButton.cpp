/*
 * Drives a two-state button with synthetic mouse events and checks its state, signal, tool tip and
 * painted pixels. The event tests start from a small off button, while the painting tests grab the
 * widget into an image and look at single pixels or search it for a colour. Data functions supply
 * the rows, and the test of the same name fetches each column by its string name, so the two must
 * be changed together. Each test builds its own button, so no state carries over from one row to
 * the next.
 */
#include "Button/SwitchButton.h"
#include "MouseSequence.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;

namespace {

QPixmap Solid(const QColor& color)
{
    // Far smaller than the 200 by 40 button, so the pixmap can only reach the button's far corner
    // when it is stretched.
    QPixmap pixmap(8, 8);
    pixmap.fill(color);
    return pixmap;
}

// Horizontal middle of the pixels of one colour, -1 when absent.
int MiddleOf(const QImage& image, const QColor& color)
{
    // -1 marks "nothing found yet". Matches in columns 3 to 8 give (3 + 8) / 2 = 5, rounded down.
    int left = -1;
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only exact matches count, so blended pixels at the edges of smoothed text are
            // skipped.
            if (image.pixelColor(x, y).rgb() != color.rgb())
                continue;
            if (left < 0 || x < left)
                left = x;
            right = qMax(right, x);
        }
    }
    return left < 0 ? -1 : (left + right) / 2;
}

// An off switch with texts "On"/"Off" and distinct pixmaps per state.
struct Fixture
{
    // The order is on, on and disabled, on text, then the same three for off, and last the initial
    // state.
    CSwitchButton button{Solid(Qt::green), Solid(Qt::darkGreen), QStringLiteral("On"),
                         Solid(Qt::blue),  Solid(Qt::darkBlue),  QStringLiteral("Off"),
                         false};

    Fixture() { button.resize(200, 40); }
};

} // namespace

class TestSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void toggles_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("on");
        QTest::newRow("left click") << int(Qt::LeftButton) << QPoint(10, 10) << true;
        // The release point lies outside the 200 by 40 button and the row still expects a toggle.
        QTest::newRow("left, released outside") << int(Qt::LeftButton) << QPoint(500, -40) << true;
        QTest::newRow("right click") << int(Qt::RightButton) << QPoint(10, 10) << false;
    }

    void toggles()
    {
        QFETCH(int, button);
        QFETCH(QPoint, release);
        QFETCH(bool, on);
        Fixture f;
        // The spy must exist before the press, or a signal sent while pressing would be missed.
        QSignalSpy clicked(&f.button, &CSwitchButton::SignalClicked);
        OstraTest::Mouse::Press(&f.button, QPoint(10, 10), Qt::MouseButton(button));
        OstraTest::Mouse::Release(&f.button, release, Qt::MouseButton(button));
        QCOMPARE(f.button.GetOnorOff(), on);
        // Comparing the whole argument list checks the count and the value together: one true for
        // a left click, an empty list for a right click.
        QCOMPARE(OstraTest::SpyArguments<bool>(clicked), on ? QList<bool>{true} : QList<bool>());
        QCOMPARE(f.button.toolTip(), on ? QStringLiteral("On") : QStringLiteral("Off"));
    }

    void connectsWithoutArgument()
    {
        Fixture f;
        // The string form is resolved at run time, so a signature that does not exist still
        // compiles and shows up only as an invalid spy.
        QSignalSpy plain(&f.button, SIGNAL(SignalClicked()));
        QVERIFY(plain.isValid());
        OstraTest::Mouse::Click(&f.button, QPoint(5, 5));
        OstraTest::Mouse::Click(&f.button, QPoint(5, 5));
        // Two clicks take the state from off to on and back, so the signal must come for both
        // directions.
        QCOMPARE(plain.count(), 2);
        QVERIFY(!f.button.GetOnorOff());
    }

    void toolTips()
    {
        Fixture f;
        QCOMPARE(f.button.toolTip(), QStringLiteral("Off"));
        // The first text belongs to the on state, the second to the off state. The shown tip stays
        // "Off" until the state next changes.
        f.button.SetToolTips(QStringLiteral("Turn off"), QStringLiteral("Turn on"));
        QCOMPARE(f.button.toolTip(), QStringLiteral("Off"));
        f.button.SetInitOnorOff(true);
        QCOMPARE(f.button.toolTip(), QStringLiteral("Turn off"));
        // The emptied tip serves as a marker: if setting the same state again did any work, "Turn
        // off" would reappear.
        f.button.setToolTip(QString());
        // Unchanged state: nothing happens.
        f.button.SetInitOnorOff(true);
        QCOMPARE(f.button.toolTip(), QString());
        OstraTest::Mouse::Click(&f.button, QPoint(5, 5));
        QCOMPARE(f.button.toolTip(), QStringLiteral("Turn on"));
    }

    void pixmapOfState_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("color");
        QTest::newRow("on") << true << true << QColor(Qt::green);
        QTest::newRow("on, disabled") << true << false << QColor(Qt::darkGreen);
        QTest::newRow("off") << false << true << QColor(Qt::blue);
        QTest::newRow("off, disabled") << false << false << QColor(Qt::darkBlue);
    }

    void pixmapOfState()
    {
        QFETCH(bool, on);
        QFETCH(bool, enabled);
        QFETCH(QColor, color);
        Fixture f;
        f.button.SetInitOnorOff(on);
        f.button.setEnabled(enabled);
        const QImage image = f.button.grab().toImage();
        // Scaled over the whole widget.
        QCOMPARE(image.pixelColor(0, 0), color);
        // The last pixel of the 200 by 40 button. Together with the first pixel it shows that the
        // pixmap spans both directions.
        QCOMPARE(image.pixelColor(199, 39), color);
    }

    void nullPixmapDrawsNothing()
    {
        // This constructor takes no pixmaps for the disabled state. The button is on and disabled,
        // and the check rules out that the off pixmap's blue is painted instead.
        CSwitchButton button(QPixmap(), QStringLiteral("On"), Solid(Qt::blue), QStringLiteral("Off"), true);
        button.resize(50, 20);
        button.setEnabled(false);
        const QImage image = button.grab().toImage();
        QVERIFY(image.pixelColor(0, 0) != QColor(Qt::blue));
    }

    void textBox_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("middle");
        // The expected middles follow from the 400 pixel width: the right half is centred on 300,
        // the left half on 100 and the whole width on 200.
        QTest::newRow("on: right half") << true << QStringLiteral("II") << 300;
        QTest::newRow("off: left half") << false << QStringLiteral("II") << 100;
        QTest::newRow("on, wider than half: whole width") << true << QString(30, QLatin1Char('I')) << 200;
        QTest::newRow("off, wider than half: whole width") << false << QString(30, QLatin1Char('I')) << 200;
    }

    void textBox()
    {
        QFETCH(bool, on);
        QFETCH(QString, text);
        QFETCH(int, middle);
        CSwitchButton button(QPixmap(), text, QPixmap(), text, on);
        button.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
        // Wide enough for the long text only over the whole width.
        const int textWidth = QFontMetrics(button.font()).horizontalAdvance(text);
        // Text widths depend on the installed font, so this checks the premise of the rows first:
        // the short text fits into a 200 pixel half, the long one needs more than a half but less
        // than the whole.
        QVERIFY(text.size() < 5 ? textWidth < 200 : (textWidth > 200 && textWidth < 400));
        button.resize(400, 40);
        // Both colours are red so that one search works for either state.
        button.SetTextColor(Qt::red, Qt::red);
        const int found = MiddleOf(button.grab().toImage(), Qt::red);
        // Three pixels of tolerance absorb glyph bearings and rounding. Absent text gives -1,
        // which is at least 101 away from any expected middle and so fails.
        QVERIFY2(qAbs(found - middle) <= 3, qPrintable(QString::number(found)));
    }
};

OSTRA_TEST_MAIN(TestSwitchButton)
#include "tst_SwitchButton.moc"
