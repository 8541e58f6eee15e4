/*
 * Checks the time axis in three ways: the tick list from CalcAxisTicks() as plain data, the tick
 * marks of CAxisSeries as pixels, and its labels through a device that records text, place, font
 * and pen. The painting tests set the span through the panel and the interval and zone on the
 * series, then paint once. Times built on kMidnight hold for UTC+8, which initTestCase() confirms
 * before the rest runs.
 */
#include "ChartPanelFixture.h"
#include "Core/InitGuiModule.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/AxisSeries.h"
#include "Timeslider/AxisSeries_p.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;
using namespace OstraTest::ChartColors;

namespace {

// 2024-01-01 00:00 in UTC+8, the zone the tests run in.
constexpr qint64 kMidnight = 1704038400;
// Seconds east of UTC. kMidnight + kZone is 1704067200, a whole multiple of 86400, so it is
// midnight on the local clock.
constexpr int kZone = 28800;

} // namespace

class TestAxisSeries : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and skips the others if it fails.
    void initTestCase()
    {
        // The label tests need the harness zone.
        QCOMPARE(SystemTimeZoneToSecond(), kZone);
    }

    void ticks_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("chartWidth");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("textShowInterval");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QVector<qint64>>("times");
        QTest::addColumn<QVector<bool>>("longTicks");
        // Pixels by which a tick is moved: 1 on the minimum, -1 on the maximum, else 0.
        QTest::addColumn<QVector<int>>("shifts");

        const double dHour = 3600;
        const double dDay = kMidnight;
        // An interval of zero or less gives no ticks.
        QTest::newRow("interval -1") << dDay << dDay + 3 * dHour << 300 << -1 << 1 << kZone << QVector<qint64>{}
                                     << QVector<bool>{} << QVector<int>{};
        QTest::newRow("interval 0") << dDay << dDay + 3 * dHour << 300 << 0 << 1 << kZone << QVector<qint64>{}
                                    << QVector<bool>{} << QVector<int>{};
        QTest::newRow("interval -5") << dDay << dDay + 3 * dHour << 300 << -5 << 1 << kZone << QVector<qint64>{}
                                     << QVector<bool>{} << QVector<int>{};
        // The chart needs at least 70 pixels. The same span one pixel wider, in the next row, has
        // two ticks.
        QTest::newRow("69 pixels") << dDay + 0.5 * dHour << dDay + 2.5 * dHour << 69 << 3600 << 1 << kZone
                                   << QVector<qint64>{} << QVector<bool>{} << QVector<int>{};
        QTest::newRow("70 pixels") << dDay + 0.5 * dHour << dDay + 2.5 * dHour << 70 << 3600 << 1 << kZone
                                   << QVector<qint64>{kMidnight + 3600, kMidnight + 7200}
                                   << QVector<bool>{true, true} << QVector<int>{0, 0};
        // Ticks fall on multiples of the interval counted from local midnight, not from the
        // minimum: 10:30 leads to 11:00.
        QTest::newRow("hours over 10:30 - 13:30") << dDay + 10.5 * dHour << dDay + 13.5 * dHour << 300 << 3600 << 1
                                                  << kZone
                                                  << QVector<qint64>{kMidnight + 11 * 3600, kMidnight + 12 * 3600,
                                                                     kMidnight + 13 * 3600}
                                                  << QVector<bool>{true, true, true} << QVector<int>{0, 0, 0};
        QTest::newRow("ticks on minimum and maximum")
            << dDay + 11 * dHour << dDay + 13 * dHour << 300 << 3600 << 1 << kZone
            << QVector<qint64>{kMidnight + 11 * 3600, kMidnight + 12 * 3600, kMidnight + 13 * 3600}
            << QVector<bool>{true, true, true} << QVector<int>{1, 0, -1};
        // 0 makes every tick long, as 1 does. The first multiple of 4 after + 2 is + 4.
        QTest::newRow("text show interval 0") << dDay + 2 << dDay + 17 << 300 << 4 << 0 << kZone
                                              << QVector<qint64>{kMidnight + 4, kMidnight + 8, kMidnight + 12,
                                                                 kMidnight + 16}
                                              << QVector<bool>{true, true, true, true} << QVector<int>{0, 0, 0, 0};
        // Counting starts at the first visible tick, so + 4 and + 20 are long. Counted from
        // midnight it would be + 16.
        QTest::newRow("every fourth from the first visible")
            << dDay + 2 << dDay + 30 << 300 << 4 << 4 << kZone
            << QVector<qint64>{kMidnight + 4, kMidnight + 8, kMidnight + 12, kMidnight + 16, kMidnight + 20,
                               kMidnight + 24, kMidnight + 28}
            << QVector<bool>{true, false, false, false, true, false, false} << QVector<int>(7, 0);
        // The first visible tick is now + 8, so + 8 and + 24 are long, both short in the row
        // before.
        QTest::newRow("labels move with the span")
            << dDay + 6 << dDay + 26 << 300 << 4 << 4 << kZone
            << QVector<qint64>{kMidnight + 8, kMidnight + 12, kMidnight + 16, kMidnight + 20, kMidnight + 24}
            << QVector<bool>{true, false, false, false, true} << QVector<int>(5, 0);
        QTest::newRow("fractional minimum") << dDay + 100.5 << dDay + 130 << 300 << 10 << 1 << kZone
                                            << QVector<qint64>{kMidnight + 110, kMidnight + 120, kMidnight + 130}
                                            << QVector<bool>{true, true, true} << QVector<int>{0, 0, -1};
        QTest::newRow("maximum before minimum") << dDay + 1000 << dDay + 10 << 300 << 10 << 1 << kZone
                                                << QVector<qint64>{} << QVector<bool>{} << QVector<int>{};
        // Near the epoch the midnight before the minimum lies before 0.
        QTest::newRow("epoch, zone east") << 0.0 << 2 * dHour << 300 << 3600 << 1 << kZone
                                          << QVector<qint64>{0, 3600, 7200} << QVector<bool>{true, true, true}
                                          << QVector<int>{1, 0, -1};
        // Time 0 is 20:30 in a zone of -3.5 hours, so the first full hour is 1800 seconds later.
        QTest::newRow("epoch, zone west") << 0.0 << 3 * dHour << 300 << 3600 << 1 << -12600
                                          << QVector<qint64>{1800, 5400, 9000} << QVector<bool>{true, true, true}
                                          << QVector<int>{0, 0, 0};
        // The minimum is 100 seconds after the midnight at -172800. A division that rounds towards
        // zero would pick -86400, beyond the maximum; it must round down.
        QTest::newRow("before the epoch") << -172700.0 << -165000.0 << 300 << 3600 << 1 << 0
                                          << QVector<qint64>{-169200, -165600} << QVector<bool>{true, true}
                                          << QVector<int>{0, 0};
    }

    void ticks()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, chartWidth);
        QFETCH(int, interval);
        QFETCH(int, textShowInterval);
        QFETCH(int, zone);
        QFETCH(QVector<qint64>, times);
        QFETCH(QVector<bool>, longTicks);
        QFETCH(QVector<int>, shifts);

        // The edges are inclusive pixels: a width of 300 runs from 9 to 308.
        const QVector<struAxisTick> vecTicks =
            CalcAxisTicks(minimum, maximum, 9, 9 + chartWidth - 1, interval, textShowInterval, zone);
        QVector<qint64> vecTimes;
        QVector<bool> vecLong;
        QVector<int> vecShifts;
        for (const struAxisTick& tick : vecTicks) {
            vecTimes.append(tick.nTime);
            vecLong.append(tick.bLong);
            vecShifts.append(tick.nShift);
        }
        QCOMPARE(vecTimes, times);
        QCOMPARE(vecLong, longTicks);
        QCOMPARE(vecShifts, shifts);
    }

    void noScale_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("chartWidth");
        QTest::newRow("interval -1") << -1 << 300;
        QTest::newRow("interval 0") << 0 << 300;
        QTest::newRow("interval -5") << -5 << 300;
        QTest::newRow("69 pixels") << 3600 << 69;
    }

    void noScale()
    {
        QFETCH(int, interval);
        QFETCH(int, chartWidth);
        CAxisPanel panel;
        OstraTest::SetUpPanel(panel, QRect(0, 0, 320, 60), QRect(0, 0, chartWidth, 60), kMidnight,
                              kMidnight + 3 * 3600);
        auto* pSeries = new CAxisSeries(kZone);
        pSeries->SetInterval(interval);
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        // Every pixel kept the fill colour: neither ticks nor labels were painted.
        QCOMPARE(OstraTest::CountColor(image, kImageFill), 320 * 60);
    }

    // Long ticks are 2 x 7 pixels, short ones 1 x 5, both left of the tick pixel.
    void tickPixels()
    {
        CAxisPanel panel;
        // 300 pixels for 300 seconds from + 2: a tick's pixel is its seconds after midnight less
        // 2.
        OstraTest::SetUpPanel(panel, QRect(0, 0, 320, 60), QRect(0, 0, 300, 60), kMidnight + 2, kMidnight + 302);
        auto* pSeries = new CAxisSeries(kZone);
        pSeries->SetInterval(10);
        // Long ticks are the first visible one and each fifth after it: + 10, + 60 and so on.
        pSeries->SetTextShowInterval(5);
        // Keeps the labels near the top, clear of the rows read below.
        pSeries->m_nLabelY = 5;
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        // First row of the ticks; long ones end in row 48, short ones in row 46.
        const int ty = 42;

        // Long tick at midnight + 10 (pixel 8), short at + 20 (pixel 18).
        for (int y = ty; y <= ty + 6; ++y) {
            QCOMPARE(image.pixelColor(7, y), kScaleLine);
            QCOMPARE(image.pixelColor(8, y), kScaleLine);
        }
        QCOMPARE(image.pixelColor(9, ty), kImageFill);
        QCOMPARE(image.pixelColor(6, ty), kImageFill);
        QCOMPARE(image.pixelColor(7, ty + 7), kImageFill);
        QCOMPARE(image.pixelColor(7, ty - 1), kImageFill);
        for (int y = ty; y <= ty + 4; ++y)
            QCOMPARE(image.pixelColor(17, y), kScaleLine);
        QCOMPARE(image.pixelColor(17, ty + 5), kImageFill);
        QCOMPARE(image.pixelColor(17, ty + 6), kImageFill);
        // A short tick lies in column 17 alone: the tick's own pixel 18 stays empty, unlike with a
        // long one.
        QCOMPARE(image.pixelColor(18, ty), kImageFill);
        QCOMPARE(image.pixelColor(16, ty), kImageFill);
        // The next long tick: + 60 at pixel 58.
        QCOMPARE(image.pixelColor(58, ty + 6), kScaleLine);
        // + 50 is the fourth tick after the long one, so it is still short and row 47 is empty.
        QCOMPARE(image.pixelColor(48, ty + 5), kImageFill);
    }

    // A tick exactly at the minimum is one pixel right, at the maximum one left.
    void tickAtSpanEnds()
    {
        CAxisPanel panel;
        OstraTest::SetUpPanel(panel, QRect(0, 0, 320, 60), QRect(10, 0, 200, 60), kMidnight, kMidnight + 200);
        auto* pSeries = new CAxisSeries(kZone);
        pSeries->SetInterval(100);
        // Makes all three ticks long, so each is two pixels wide.
        pSeries->SetTextShowInterval(0);
        pSeries->m_nLabelY = 5;
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        // Pixels 10, 110, 210 become 11, 110, 209; each long tick covers x - 1 and x.
        QCOMPARE(OstraTest::ColorSpan(image, 47, kScaleLine), qMakePair(10, 209));
        // Three ticks of two pixels. The outermost columns alone would not show a missing middle
        // tick.
        QCOMPARE(OstraTest::CountColor(image, kScaleLine, QRect(0, 47, 320, 1)), 6);
        QCOMPARE(image.pixelColor(11, 47), kScaleLine);
        QCOMPARE(image.pixelColor(109, 47), kScaleLine);
        QCOMPARE(image.pixelColor(110, 47), kScaleLine);
        QCOMPARE(image.pixelColor(208, 47), kScaleLine);
    }

    void labelTexts_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // In drawing order. The second row's span, 10:30 to 12:30 in UTC+8, reads 11:30 to 13:30
        // in UTC+9 and so holds 12:00 and 13:00.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("built in this zone") << kZone << kMidnight + 10.5 * 3600 << kMidnight + 13.5 * 3600
                                            << QStringList{"11:00", "12:00", "13:00"};
        // Built in UTC+9: the ticks fall on that zone's hours (11:00 and
        // 12:00 here) and show its clock.
        QTest::newRow("built an hour further east") << kZone + 3600 << kMidnight + 10.5 * 3600
                                                    << kMidnight + 12.5 * 3600 << QStringList{"12:00", "13:00"};
    }

    void labelTexts()
    {
        QFETCH(int, zone);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QStringList, texts);
        CAxisPanel panel;
        OstraTest::SetUpPanel(panel, QRect(0, 0, 320, 60), QRect(0, 0, 300, 60), minimum, maximum);
        auto* pSeries = new CAxisSeries(zone);
        pSeries->SetInterval(3600);
        panel.AddSeries(pSeries);
        OstraTest::CTextRecordingDevice device(QSize(320, 60));
        QPainter painter(&device);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        panel.Draw(&painter, &option);
        QStringList lstTexts;
        for (const auto& text : device.m_vecTexts)
            lstTexts.append(text.strText);
        QCOMPARE(lstTexts, texts);
    }

    void labelPlacement_data()
    {
        // Cast to AxisStyle in the test; 2 stands for a style that is neither centred nor
        // simplified.
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("stairs");
        QTest::newRow("centred") << 0 << false;
        QTest::newRow("simplified") << 1 << false;
        QTest::newRow("other style") << 2 << false;
        QTest::newRow("centred, stairs") << 0 << true;
        QTest::newRow("simplified, stairs") << 1 << true;
    }

    void labelPlacement()
    {
        QFETCH(int, style);
        QFETCH(bool, stairs);
        // One tick, at local midnight, on pixel 50.
        CAxisPanel panel;
        OstraTest::SetUpPanel(panel, QRect(0, 0, 320, 60), QRect(0, 0, 100, 60), kMidnight - 50, kMidnight + 50);
        auto* pSeries = new CAxisSeries(kZone);
        // An hour is far longer than the 100 second span, so midnight is the one tick in it.
        pSeries->SetInterval(3600);
        pSeries->SetAxisStyle(CAxisSeries::AxisStyle(style));
        pSeries->SetStairs(stairs);
        pSeries->m_nLabelY = 20;
        panel.AddSeries(pSeries);

        OstraTest::CTextRecordingDevice device(QSize(320, 60));
        QPainter painter(&device);
        QFont fontPainter;
        // Differs from the 9 points expected without stairs, so the recorded size tells which font
        // was used.
        fontPainter.setPointSize(14);
        painter.setFont(fontPainter);
        // Taken with the 14 point font before drawing. The expected offsets use this width even
        // where the text itself is drawn at 9 points. The text may exceed the 15 x 8 rectangle
        // passed in, which only fixes the top left corner.
        const QRect rcMeasured = painter.boundingRect(QRect(QPoint(50, 20), QPoint(64, 27)), Qt::AlignLeft, "00:00");
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        panel.Draw(&painter, &option);
        QCOMPARE(device.m_vecTexts.size(), 1);
        const OstraTest::CTextRecordingDevice::struText& text = device.m_vecTexts.at(0);
        QCOMPARE(text.strText, QString("00:00"));

        const int w = rcMeasured.width();
        // Where the label starts: at the tick pixel, moved left by half its width when centred or
        // right by 2 when simplified. A width of 41 gives 50 - 20 = 30 for centred.
        int nLeft = 50;
        if (style == 0)
            nLeft = 50 - (w - 1) / 2;
        else if (style == 1)
            nLeft = 52;
        int nTop = rcMeasured.top();
        // Stairs move the label further from where its style puts it: with width 41, centred goes
        // from 30 to 10, and a top of 20 becomes 14.
        if (stairs) {
            nLeft -= w / 2;
            nTop -= 6;
        }
        QCOMPARE(text.ptOrigin.x(), qreal(nLeft));
        // Stairs also change the colour, and keep the painter's own font where the other labels
        // get 9 points.
        QCOMPARE(text.colorPen, stairs ? kAxisText : kAxisSmallText);
        QFont fontExpected;
        fontExpected.setPointSize(9);
        const QFont fontUsed = stairs ? fontPainter : fontExpected;
        // Text is placed by its baseline, so the top is compared after adding the ascent of the
        // font in use.
        QCOMPARE(text.font.pointSize(), fontUsed.pointSize());
        // Measured on the device drawn on: its resolution need not be the screen's.
        QCOMPARE(text.ptOrigin.y(), qreal(nTop + QFontMetrics(fontUsed, &device).ascent()));
    }
};

OSTRA_TEST_MAIN(TestAxisSeries)
#include "tst_AxisSeries.moc"
