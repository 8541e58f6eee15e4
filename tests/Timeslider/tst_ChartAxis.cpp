/*
 * Checks the arithmetic that maps axis values to chart pixels and back, using axes owned by a
 * panel with a chart rectangle of known size. The tests set range, inversion and conversion first,
 * call InternalCalcPositions() to turn them into a stored ratio, and then query CalcPosValue() or
 * CalcPosPoint(). The two directions do not treat the flags alike: value to pixel obeys inversion
 * and conversion, while pixel to value ignores both. Degenerate input, such as an empty range, an
 * unset chart or an axis without a panel, must still give a defined number.
 */
#include "Timeslider/AxisPanel.h"
#include "Timeslider/ChartAxis.h"
#include "TestSupport.h"

#include <cmath>

using namespace OstraGUIToolkit;

class TestChartAxis : public QObject
{
    Q_OBJECT

private slots:
    void valueToPixel_data()
    {
        // The order and types of these columns must match the values streamed in every row below,
        // and the names must match the QFETCH calls.
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("conversion");
        QTest::addColumn<bool>("chartSet");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("pixel");

        // Chart rectangle (10, 5, 200, 100): x pixels 10 ... 210, y 5 ... 105.
        QTest::newRow("middle") << true << false << true << true << 0.0 << 100.0 << 50.0 << 110;
        QTest::newRow("minimum at start") << true << false << true << true << 0.0 << 100.0 << 0.0 << 10;
        QTest::newRow("maximum one past the last pixel") << true << false << true << true << 0.0 << 100.0 << 100.0 << 210;
        // 200 pixels over a range of 3 put value 1 at 10 + 66.67 = 76.67, so truncating instead of
        // rounding would give 76.
        QTest::newRow("rounded") << true << false << true << true << 0.0 << 3.0 << 1.0 << 77;
        // Values are not clamped to the chart: 10 + (-10 * 2) = -10, left of the chart's first
        // pixel.
        QTest::newRow("outside the range") << true << false << true << true << 0.0 << 100.0 << -10.0 << -10;
        QTest::newRow("inverted maximum at start") << true << true << true << true << 0.0 << 100.0 << 100.0 << 10;
        QTest::newRow("inverted minimum") << true << true << true << true << 0.0 << 100.0 << 0.0 << 210;
        // Inversion measures from the maximum: (100 - 25) * 2 = 150 pixels after the start at 10.
        QTest::newRow("inverted quarter") << true << true << true << true << 0.0 << 100.0 << 25.0 << 160;
        // Without conversion one unit is one pixel: 35 - 20 = 15, plus the start 10. Inverted, the
        // distance is 40 - 35 = 5, which gives 15.
        QTest::newRow("no conversion") << true << false << false << true << 20.0 << 40.0 << 35.0 << 25;
        QTest::newRow("no conversion inverted") << true << true << false << true << 20.0 << 40.0 << 35.0 << 15;
        // An empty range has no ratio to divide by, so any value lands on the chart start,
        // inverted or not.
        QTest::newRow("min equals max") << true << false << true << true << 7.0 << 7.0 << 999.0 << 10;
        QTest::newRow("min equals max inverted") << true << true << true << true << 7.0 << 7.0 << -999.0 << 10;
        // With no chart rectangle both start and length are 0, so conversion collapses every value
        // to 0. Without conversion the length plays no part and 60 stays 60.
        QTest::newRow("unset chart") << true << false << true << false << 0.0 << 100.0 << 60.0 << 0;
        QTest::newRow("unset chart no conversion") << true << false << false << false << 0.0 << 100.0 << 60.0 << 60;
        QTest::newRow("vertical") << false << false << true << true << 0.0 << 50.0 << 25.0 << 55;
        // The vertical start is 5 and the scale 100 / 50 = 2 pixels a unit: 5 + (50 - 10) * 2 =
        // 85.
        QTest::newRow("vertical inverted") << false << true << true << true << 0.0 << 50.0 << 10.0 << 85;
        QTest::newRow("vertical no conversion") << false << false << false << true << 10.0 << 50.0 << 30.0 << 25;
        QTest::newRow("vertical unset chart") << false << true << true << false << 0.0 << 100.0 << 30.0 << 0;
        // The scale is about 2e302 pixels a unit, far beyond an int. The offset is limited to half
        // the int maximum, which leaves room to add the start 10 without overflow.
        QTest::newRow("tiny range stays finite") << true << false << true << true << 0.0 << 1e-300 << 1.0 << 10 + std::numeric_limits<int>::max() / 2;
    }

    void valueToPixel()
    {
        QFETCH(bool, horizontal);
        QFETCH(bool, inverted);
        QFETCH(bool, conversion);
        QFETCH(bool, chartSet);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(int, pixel);

        CAxisPanel panel;
        if (chartSet)
            panel.SetChartRect(10, 5, 200, 100);
        CChartAxis& axis = horizontal ? panel.m_axisHorizontal : panel.m_axisVertical;
        axis.SetInverted(inverted);
        axis.SetConversion(conversion);
        axis.SetMinMax(minimum, maximum);
        // Must follow the setters, because the ratio is computed here and not when a value is
        // looked up.
        axis.InternalCalcPositions();
        QCOMPARE(axis.CalcPosValue(value), pixel);
    }

    void pixelToValueRoundTrip()
    {
        CAxisPanel panel;
        panel.SetChartRect(10, 5, 200, 100);
        CChartAxis& axis = panel.m_axisHorizontal;
        axis.SetMinMax(1000, 3000);
        axis.InternalCalcPositions();
        for (int p = 10; p <= 210; ++p) {
            // 2000 units over 200 pixels make 10 units a pixel, so pixel 60 is 1500. Going back
            // must return the same pixel for the whole span, including 210, one past the last
            // pixel.
            const double v = axis.CalcPosPoint(p);
            QCOMPARE(v, 1000.0 + (p - 10) * 10.0);
            QCOMPARE(axis.CalcPosValue(v), p);
        }
    }

    void pixelToValueDirection_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("conversion");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<double>("value");

        // Range 0 ... 100 over 200 pixels (x from 10) or 100 pixels (y from 5).
        QTest::newRow("horizontal") << true << false << true << 60 << 25.0;
        QTest::newRow("horizontal ignores inverted") << true << true << true << 60 << 25.0;
        QTest::newRow("horizontal scales without conversion") << true << false << false << 60 << 25.0;
        QTest::newRow("vertical from maximum") << false << true << true << 25 << 80.0;
        // Vertical pixels count down from the maximum whatever the flag says: 100 - (25 - 5) * 1 =
        // 80.
        QTest::newRow("vertical not inverted still from maximum") << false << false << true << 25 << 80.0;
    }

    void pixelToValueDirection()
    {
        QFETCH(bool, horizontal);
        QFETCH(bool, inverted);
        QFETCH(bool, conversion);
        QFETCH(int, pixel);
        QFETCH(double, value);

        CAxisPanel panel;
        panel.SetChartRect(10, 5, 200, 100);
        CChartAxis& axis = horizontal ? panel.m_axisHorizontal : panel.m_axisVertical;
        axis.SetInverted(inverted);
        axis.SetConversion(conversion);
        // No range is set, so the default 0 to 100 applies.
        axis.InternalCalcPositions();
        QCOMPARE(axis.CalcPosPoint(pixel), value);
    }

    // A fresh panel has no chart pixels; a value must still be a number
    // (the wheel zoom writes it back into the axis range).
    void unsetChartGivesFiniteValues_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::newRow("negative") << -5;
        QTest::newRow("zero") << 0;
        QTest::newRow("positive") << 37;
    }

    void unsetChartGivesFiniteValues()
    {
        QFETCH(int, pixel);
        CAxisPanel panel;
        panel.m_axisHorizontal.SetMinMax(500, 900);
        panel.m_axisVertical.SetMinMax(20, 80);
        panel.m_axisHorizontal.InternalCalcPositions();
        panel.m_axisVertical.InternalCalcPositions();
        const double x = panel.m_axisHorizontal.CalcPosPoint(pixel);
        const double y = panel.m_axisVertical.CalcPosPoint(pixel);
        QVERIFY(std::isfinite(x));
        QVERIFY(std::isfinite(y));
        // With no pixels to scale by, the result is the value at the axis start whatever the
        // pixel: the minimum horizontally, the maximum vertically.
        QCOMPARE(x, 500.0);
        QCOMPARE(y, 80.0);
    }

    void defaults()
    {
        CChartAxis axis;
        // Start values that differ from the defaults show that GetMinMax() really writes both
        // arguments.
        double dMin = -1;
        double dMax = -1;
        axis.GetMinMax(dMin, dMax);
        QCOMPARE(dMin, 0.0);
        QCOMPARE(dMax, 100.0);
        QVERIFY(axis.IsHorizontal());
        QVERIFY(!axis.IsInverted());
        QVERIFY(axis.IsConversion());
        QCOMPARE(axis.GetAxisPanel(), nullptr);

        CAxisPanel panel;
        QVERIFY(panel.m_axisHorizontal.IsHorizontal());
        QVERIFY(!panel.m_axisHorizontal.IsInverted());
        QVERIFY(!panel.m_axisVertical.IsHorizontal());
        // The panel sets up its vertical axis inverted, so larger values lie higher on screen.
        QVERIFY(panel.m_axisVertical.IsInverted());
        QCOMPARE(panel.m_axisHorizontal.GetAxisPanel(), &panel);
        QCOMPARE(panel.m_axisVertical.GetAxisPanel(), &panel);
        QCOMPARE(panel.GetChartRect(), QRect());
    }

    // The range is read only by a recomputation; until then the old ratio holds.
    void rangeTakesEffectAtRecomputation()
    {
        CAxisPanel panel;
        panel.SetChartRect(0, 0, 100, 10);
        CChartAxis& axis = panel.m_axisHorizontal;
        axis.InternalCalcPositions();
        axis.SetMinMax(0, 200);
        // The ratio is still 100 pixels / 100 units, so 200 maps to 200 despite the new range.
        QCOMPARE(axis.CalcPosValue(200), 200);
        // Draw() recomputes the ratio even with a null painter: 100 pixels / 200 units puts 200 at
        // 100.
        axis.Draw(nullptr);
        QCOMPARE(axis.CalcPosValue(200), 100);

        // InternalCalcRange keeps the stored pixels.
        panel.SetChartRect(0, 0, 50, 10);
        axis.InternalCalcRange();
        QCOMPARE(axis.CalcPosValue(200), 100);
        // Only now is the 50 pixel width read, which moves 200 from 100 to 50.
        axis.InternalCalcPositions();
        QCOMPARE(axis.CalcPosValue(200), 50);
    }

    void axisWithoutPanelHasNoPixels()
    {
        CChartAxis axis;
        axis.InternalCalcPositions();
        // Without a panel there is no chart rectangle to read, so the axis behaves as with an
        // unset chart.
        QCOMPARE(axis.CalcPosValue(50), 0);
        QCOMPARE(axis.CalcPosPoint(20), 0.0);
    }
};

OSTRA_TEST_MAIN(TestChartAxis)
#include "tst_ChartAxis.moc"
