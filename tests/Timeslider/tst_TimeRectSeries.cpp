/*
 * Checks a chart series that draws timed segments, each with a level and a brush, as bars in one
 * row. Most tests add segments, paint the panel at one pixel per second and look for the bar
 * colours in the image. The paint also fixes the row that click tests use, and it reuses cached
 * bar pixels when the span merely moves, so several tests paint, change the span or the data, and
 * paint again. Time queries read the stored segments alone and need neither a panel nor a paint.
 */
#include "ChartPanelFixture.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/TimeRectSeries.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;
using namespace OstraTest::ChartColors;

namespace {

const QColor kRed(220, 0, 0);
const QColor kGreen(0, 220, 0);
const QColor kBlue(0, 0, 220);

// Chart pixels 10 ... 210 over [dMin, dMin + 200]: one pixel per second.
CTimeRectSeries* AddRowPanel(CAxisPanel& panel, double dMin = 1000)
{
    OstraTest::SetUpPanel(panel, QRect(0, 0, 230, 80), QRect(10, 0, 200, 80), dMin, dMin + 200);
    auto* pSeries = new CTimeRectSeries;
    panel.AddSeries(pSeries);
    return pSeries;
}

// "level:begin-end" items separated by commas, all in one row.
void AddSegments(CTimeRectSeries& series, const QString& strSegments)
{
    for (const QString& strItem : strSegments.split(',', Qt::SkipEmptyParts)) {
        const QStringList lstLevel = strItem.split(':');
        const QStringList lstTimes = lstLevel.at(1).split('-');
        series.AddPoint(QPoint(lstTimes.at(0).toInt(), 10), QPoint(lstTimes.at(1).toInt(), 20), QBrush(kRed),
                        lstLevel.at(0).toInt());
    }
}

} // namespace

class TestTimeRectSeries : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        // A series without records has to answer queries too, before it is given to a panel.
        CTimeRectSeries series;
        QCOMPARE(series.GetSeries(), 3);
        QVERIFY(!series.m_bYByAxis);
        QVERIFY(!series.IsExsitData());
        QVERIFY(!series.Intersects(0, 100));
    }

    void levelFilter_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<bool>("level1");
        QTest::addColumn<bool>("level2");
        QTest::addColumn<bool>("level5");
        // -2 is a marker of this test, not a level: it skips SetShowLevel, so that the state of a
        // new series is what gets checked.
        QTest::newRow("default") << QList<int>{-2} << true << true << true;
        // An empty list hides all three levels; showing them all takes the list with -1.
        QTest::newRow("none") << QList<int>{} << false << false << false;
        QTest::newRow("every level") << QList<int>{-1} << true << true << true;
        QTest::newRow("2 and 5") << QList<int>{2, 5} << false << true << true;
        QTest::newRow("absent level") << QList<int>{7} << false << false << false;
    }

    void levelFilter()
    {
        QFETCH(QList<int>, levels);
        QFETCH(bool, level1);
        QFETCH(bool, level2);
        QFETCH(bool, level5);
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel);
        pSeries->AddPoint(QPoint(1010, 10), QPoint(1030, 20), QBrush(kRed), 1);
        pSeries->AddPoint(QPoint(1050, 10), QPoint(1070, 20), QBrush(kGreen), 2);
        pSeries->AddPoint(QPoint(1100, 10), QPoint(1120, 20), QBrush(kBlue), 5);
        if (levels != QList<int>{-2})
            pSeries->SetShowLevel(levels);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        // The bars lie at 20 ... 40, 60 ... 80 and 110 ... 130, so none can cover another and a
        // missing colour means a hidden level.
        QCOMPARE(OstraTest::CountColor(image, kRed) > 0, level1);
        QCOMPARE(OstraTest::CountColor(image, kGreen) > 0, level2);
        QCOMPARE(OstraTest::CountColor(image, kBlue) > 0, level5);
    }

    void barGeometry_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Time t lies at pixel 10 + (t - 1000), and here the end pixel is painted as well: 1010
        // ... 1030 fills 20 ... 40.
        QTest::newRow("inside") << 1010 << 1030 << 20 << 40;
        // Both ends are clamped to the span, 1000 at pixel 10 and 1200 at pixel 210, which is
        // painted too.
        QTest::newRow("across the whole span") << 900 << 1300 << 10 << 210;
        // A bar that merely touches a bound of the span counts as visible and keeps one pixel.
        QTest::newRow("ending at the minimum") << 900 << 1000 << 10 << 10;
        QTest::newRow("starting at the maximum") << 1200 << 1300 << 210 << 210;
        QTest::newRow("clipped left") << 950 << 1020 << 10 << 30;
        // One second past the maximum is out of sight, and ColorSpan reports an absent colour as
        // -1, -1.
        QTest::newRow("invisible") << 1201 << 1300 << -1 << -1;
    }

    void barGeometry()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, left);
        QFETCH(int, right);
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel);
        pSeries->AddPoint(QPoint(begin, 10), QPoint(end, 20), QBrush(kRed), 1);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        QCOMPARE(OstraTest::ColorSpan(image, 10, kRed), qMakePair(left, right));
        // Rows top ... top + height - 1.
        QCOMPARE(OstraTest::ColorSpan(image, 19, kRed), qMakePair(left, right));
        QCOMPARE(OstraTest::ColorSpan(image, 9, kRed), qMakePair(-1, -1));
        QCOMPARE(OstraTest::ColorSpan(image, 20, kRed), qMakePair(-1, -1));
    }

    // The row and the shift of later bars come from the first visible record.
    void anchorOnFirstVisible()
    {
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel);
        // This record comes first but lies left of the span, so its top of 0 must not become the
        // row. The record at 1050 is the first visible one and puts the row at 30.
        pSeries->AddPoint(QPoint(100, 0), QPoint(200, 5), QBrush(kGreen), 1);
        pSeries->AddPoint(QPoint(1050, 30), QPoint(1080, 40), QBrush(kRed), 1);
        pSeries->AddPoint(QPoint(1100, 60), QPoint(1150, 65), QBrush(kBlue), 1);
        pSeries->AddPoint(QPoint(1300, 30), QPoint(1400, 40), QBrush(kGreen), 1);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());

        QCOMPARE(OstraTest::CountColor(image, kGreen), 0);
        QCOMPARE(OstraTest::ColorSpan(image, 30, kRed), qMakePair(60, 90));
        QCOMPARE(OstraTest::ColorSpan(image, 39, kRed), qMakePair(60, 90));
        // The third bar keeps its own height (5) but takes the row top of the second.
        QCOMPARE(OstraTest::ColorSpan(image, 30, kBlue), qMakePair(110, 160));
        QCOMPARE(OstraTest::ColorSpan(image, 34, kBlue), qMakePair(110, 160));
        // Columns 110 ... 160 are 51 pixels, times the bar's own 5 rows. The full count shows that
        // no part of the bar was also drawn at its own top, 60.
        QCOMPARE(OstraTest::CountColor(image, kBlue), 51 * 5);
    }

    // A pan without PreCalc shifts the cached bars by whole pixels: the
    // image equals that of a freshly pre-calculated panel.
    void panMatchesFreshPanel()
    {
        // For both spans, the three levels hold bars that are inside, cut by a bound or out of
        // sight, so the shift has to bring bars in, push others out and clip them anew.
        const QString strData = "1:990-1010,1:1020-1060,1:1100-1101,1:1180-1230,1:1300-1320,"
                                "3:1000-1036,3:1040-1041,3:1250-1300,4:850-900,4:1210-1260";
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel, 1000);
        AddSegments(*pSeries, strData);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        OstraTest::PaintPanel(panel, option);
        // The width stays 200, so the scale is unchanged, and 37 seconds are exactly 37 pixels.
        // With a fraction of a pixel, shifted and freshly rounded bars could differ.
        panel.m_axisHorizontal.SetMinMax(1037, 1237);
        const QImage imagePanned = OstraTest::PaintPanel(panel, option);

        CAxisPanel panelFresh;
        // This panel starts at the panned span, so its first paint computes the pixels from the
        // times with no shift.
        CTimeRectSeries* pFresh = AddRowPanel(panelFresh, 1037);
        AddSegments(*pFresh, strData);
        const QImage imageFresh = OstraTest::PaintPanel(panelFresh, option);

        // Two blank images would be equal as well, so the comparison below means something only if
        // bars were painted.
        QVERIFY(OstraTest::CountColor(imageFresh, kRed) > 0);
        QCOMPARE(imagePanned, imageFresh);

        // And back: the earlier pixels again.
        CAxisPanel panelStart;
        CTimeRectSeries* pStart = AddRowPanel(panelStart, 1000);
        AddSegments(*pStart, strData);
        panel.m_axisHorizontal.SetMinMax(1000, 1200);
        QCOMPARE(OstraTest::PaintPanel(panel, option), OstraTest::PaintPanel(panelStart, option));
    }

    // New data brings a PreCalc without a change of scale.
    void addedRecordIsPreCalculated()
    {
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel);
        pSeries->AddPoint(QPoint(1010, 10), QPoint(1020, 20), QBrush(kRed), 1);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        OstraTest::PaintPanel(panel, option);
        // Added after a paint and with the span left alone. The new bar has no cached pixels yet,
        // so a paint that relied on the cache alone would not show it.
        pSeries->AddPoint(QPoint(1100, 10), QPoint(1120, 20), QBrush(kBlue), 1);
        const QImage image = OstraTest::PaintPanel(panel, option);
        QCOMPARE(OstraTest::ColorSpan(image, 10, kBlue), qMakePair(110, 130));
    }

    void clickInRow()
    {
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel);
        pSeries->AddPoint(QPoint(1010, 30), QPoint(1020, 40), QBrush(kRed), 1);
        // The row is known only after a paint, so a point inside the future bar still misses.
        QVERIFY(!pSeries->IsClickSeries(QPoint(15, 35)));

        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        OstraTest::PaintPanel(panel, option);
        // Only y counts: the bar covers pixels 20 ... 30, yet x 15 and x 150 both hit. The row 30
        // ... 40 includes both of its ends.
        QVERIFY(pSeries->IsClickSeries(QPoint(15, 30)));
        QVERIFY(pSeries->IsClickSeries(QPoint(150, 40)));
        QVERIFY(!pSeries->IsClickSeries(QPoint(15, 29)));
        QVERIFY(!pSeries->IsClickSeries(QPoint(15, 41)));

        // Nothing visible: the row is forgotten.
        panel.m_axisHorizontal.SetMinMax(2000, 2200);
        OstraTest::PaintPanel(panel, option);
        // A miss is required for y from 0 to 80; at y -1 either answer passes.
        for (int y = -1; y <= 80; ++y)
            QVERIFY(!pSeries->IsClickSeries(QPoint(15, y)) || y == -1);
    }

    // With y by axis the row is converted, the bar height is not.
    void rowByAxis()
    {
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel);
        pSeries->m_bYByAxis = true;
        // Not inverted, so that larger values lie lower in the image, as pixel rows do.
        panel.m_axisVertical.SetInverted(false);
        panel.m_axisVertical.SetMinMax(10, 170);
        // 80 pixels for 160 units: v -> round((v - 10) / 2).
        pSeries->AddPoint(QPoint(1010, 40), QPoint(1020, 64), QBrush(kRed), 1);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        QCOMPARE(OstraTest::ColorSpan(image, 15, kRed), qMakePair(20, 30));
        QCOMPARE(OstraTest::ColorSpan(image, 38, kRed), qMakePair(20, 30));
        QCOMPARE(OstraTest::ColorSpan(image, 39, kRed), qMakePair(-1, -1));
        QCOMPARE(OstraTest::ColorSpan(image, 14, kRed), qMakePair(-1, -1));

        // Rows 15 ... 27; a point's y is taken from the axis minimum.
        QVERIFY(!pSeries->IsClickSeries(QPoint(25, 28)));
        QVERIFY(pSeries->IsClickSeries(QPoint(25, 30)));
        QVERIFY(pSeries->IsClickSeries(QPoint(25, 54)));
        QVERIFY(!pSeries->IsClickSeries(QPoint(25, 56)));
    }

    void removeAndClear()
    {
        CAxisPanel panel;
        CTimeRectSeries* pSeries = AddRowPanel(panel);
        pSeries->AddPoint(QPoint(1010, 10), QPoint(1030, 20), QBrush(kRed), 2);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();

        // No record has this level, so the call must leave the others alone.
        pSeries->RemoveByTimeLevel(7);
        QVERIFY(OstraTest::CountColor(OstraTest::PaintPanel(panel, option), kRed) > 0);

        pSeries->RemoveByTimeLevel(2);
        // Removing a level's last record does not make the series count as empty: data is still
        // reported, though nothing is painted or intersected. Clear is what resets this.
        QVERIFY(pSeries->IsExsitData());
        QCOMPARE(OstraTest::CountColor(OstraTest::PaintPanel(panel, option), kRed), 0);
        QVERIFY(!pSeries->Intersects(0, 5000));

        pSeries->Clear();
        QVERIFY(!pSeries->IsExsitData());

        // The shown levels survive Clear.
        pSeries->SetShowLevel({2});
        // Called between setting the levels and adding records, so if Clear reset the filter, the
        // bar of level 3 would show below.
        pSeries->Clear();
        pSeries->AddPoint(QPoint(1010, 10), QPoint(1030, 20), QBrush(kRed), 2);
        pSeries->AddPoint(QPoint(1050, 10), QPoint(1070, 20), QBrush(kBlue), 3);
        const QImage image = OstraTest::PaintPanel(panel, option);
        QVERIFY(OstraTest::CountColor(image, kRed) > 0);
        QCOMPARE(OstraTest::CountColor(image, kBlue), 0);
    }

    // hit is the answer of the two-argument query, covered that of the one with output arguments.
    // Where nothing is covered, the expected outputs are 7, the value they had before the call.
    void intersects_data()
    {
        QTest::addColumn<QString>("segments");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<quint64>("coveredBegin");
        QTest::addColumn<quint64>("coveredEnd");

        // Requests are (100, 200).
        QTest::newRow("empty") << "" << false << false << quint64(7) << quint64(7);
        // The covered range is cut to the request: 150 ... 300 against 100 ... 200 leaves 150 ...
        // 200.
        QTest::newRow("later part") << "1:150-300" << true << true << quint64(150) << quint64(200);
        // One range is reported, from the earliest covered time to the latest. The gap from 120 to
        // 180 is not told, so the result is the whole request.
        QTest::newRow("both ends") << "1:50-120,1:180-250" << true << true << quint64(100) << quint64(200);
        QTest::newRow("inside") << "1:120-150" << true << true << quint64(120) << quint64(150);
        QTest::newRow("around") << "1:50-250" << true << true << quint64(100) << quint64(200);
        // The bounds belong to both ranges, so a shared end point is a hit with a covered range of
        // no length. The row "before" ends at 99 and misses by one.
        QTest::newRow("touching the begin") << "1:50-100" << true << true << quint64(100) << quint64(100);
        QTest::newRow("after") << "1:300-400" << false << false << quint64(7) << quint64(7);
        QTest::newRow("before") << "1:10-99" << false << false << quint64(7) << quint64(7);
        // A level with no segment in the request must add nothing to the range, whether it comes
        // before or after the level that has one.
        QTest::newRow("unrecorded lower level")
            << "1:10-20,2:150-300" << true << true << quint64(150) << quint64(200);
        QTest::newRow("unrecorded higher level")
            << "1:150-300,2:10-20" << true << true << quint64(150) << quint64(200);
        // Level 1 lies wholly after the request and must not pull the end up to 200; level 2 alone
        // gives 120 ... 150.
        QTest::newRow("end not widened") << "1:300-400,2:120-150" << true << true << quint64(120) << quint64(150);
        // The range spans the levels: level 3 gives the begin, 90 cut to 100, and level 2 gives
        // the end, 170.
        QTest::newRow("levels together") << "1:110-130,2:160-170,3:90-105" << true << true << quint64(100)
                                         << quint64(170);
    }

    void intersects()
    {
        QFETCH(QString, segments);
        QFETCH(bool, hit);
        QFETCH(bool, covered);
        QFETCH(quint64, coveredBegin);
        QFETCH(quint64, coveredEnd);
        CTimeRectSeries series;
        AddSegments(series, segments);
        // Hidden levels count as well.
        series.SetShowLevel({});
        QCOMPARE(series.Intersects(100, 200), hit);
        // 7 lies outside the request, so it cannot be mistaken for a covered bound, and finding it
        // again proves that a miss does not write the outputs.
        quint64 nBegin = 7;
        quint64 nEnd = 7;
        QCOMPARE(series.Intersects(100, 200, nBegin, nEnd), covered);
        QCOMPARE(nBegin, coveredBegin);
        QCOMPARE(nEnd, coveredEnd);
    }
};

OSTRA_TEST_MAIN(TestTimeRectSeries)
#include "tst_TimeRectSeries.moc"
