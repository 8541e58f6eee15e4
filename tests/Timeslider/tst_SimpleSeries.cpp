/*
 * Checks what the chart series compute and draw: backgrounds, row names, a top band, the groove,
 * play lines and mouse text, plus the style option and the data records. A drawing test scales a
 * CAxisPanel with SetUpPixelPanel, adds one series and paints the panel either into an image,
 * whose pixels are counted by colour, or onto a device that records each text with its origin and
 * pen. One unit is one pixel in that set-up, so the expected pixels follow directly from the
 * values in the series. A series given to AddSeries is allocated with new and not deleted by the
 * test.
 */
#include "ChartPanelFixture.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeSliderData.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;
using namespace OstraTest::ChartColors;
using OstraTest::CCountingSeries;

namespace {

// A panel whose vertical axis is the identity on pixels and whose
// horizontal axis maps one unit to one pixel from the chart's left.
void SetUpPixelPanel(CAxisPanel& panel, const QRect& rcPanel, int nChartLeft, int nChartWidth)
{
    // The value range is as long as the chart is wide, which gives the one-to-one scale: with a
    // chart left of 10, value 40 lies at pixel 50.
    OstraTest::SetUpPanel(panel, rcPanel, QRect(nChartLeft, 0, nChartWidth, rcPanel.height()), 0, nChartWidth);
    // Without inversion and conversion, and with the panel height as range, a Y value is a row
    // counted from the top: a point with Y 26 belongs at row 26.
    panel.m_axisVertical.SetInverted(false);
    panel.m_axisVertical.SetConversion(false);
    panel.m_axisVertical.SetMinMax(0, rcPanel.height());
}

// Pixels of an area that differ from a colour: where something was drawn.
int CountOther(const QImage& image, const QColor& color, const QRect& rcArea)
{
    // QRect::right() and bottom() name the last column and row inside the rectangle, so both loops
    // include them: (13, 0) to (116, 23) is 104 by 24 pixels.
    int nCount = 0;
    for (int y = rcArea.top(); y <= rcArea.bottom(); ++y)
        for (int x = rcArea.left(); x <= rcArea.right(); ++x)
            nCount += image.pixelColor(x, y) != color ? 1 : 0;
    return nCount;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once per row; slot and column names must be
// changed on both sides.
class TestSimpleSeries : public QObject
{
    Q_OBJECT

private slots:
    void optionDefaults()
    {
        const QStyleOptionTimeSlider option;
        // SO_CustomBase is 3840, the start of the range Qt leaves to custom style options, so the
        // first custom type is 3841.
        QCOMPARE(option.type, int(QStyleOption::SO_CustomBase) + 1);
        QCOMPARE(option.type, 3841);
        QCOMPARE(option.version, 1);
        QCOMPARE(option.m_dSelectRectOpacity, 0.5);
        QVERIFY(!option.m_bOpenSelectRect);
        QCOMPARE(option.m_nChartMargin, 0);
        QVERIFY(!option.m_colorAxisName.isValid());
        QVERIFY(!option.m_colorMidLine.isValid());
        QVERIFY(option.m_pixGroove.isNull());
        QVERIFY(option.m_pixTag.isNull());

        // qstyleoption_cast compares the type and version stored in the option, not the C++ class.
        // The cast back from the base gives the same address, while a plain QStyleOption, with
        // another type number, gives null.
        const QStyleOption& base = option;
        QCOMPARE(qstyleoption_cast<const QStyleOptionTimeSlider*>(&base), &option);
        const QStyleOption other;
        QCOMPARE(qstyleoption_cast<const QStyleOptionTimeSlider*>(&other), nullptr);
    }

    void seriesTypes()
    {
        QCOMPARE(CBackGroundSeries().GetSeries(), 0);
        QCOMPARE(CMouseTextSeries().GetSeries(), 2);
        QCOMPARE(CLineSeries().GetSeries(), 5);
        QCOMPARE(CRectSeries().GetSeries(), 7);
        QCOMPARE(CGrooveSeries().GetSeries(), -1);
    }

    // X values read back as pixels on an axis of one pixel per unit.
    void pointData()
    {
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 100, 100), 0, 100);
        // Nothing is painted in this test, so the axis positions are calculated explicitly before
        // CalcXPos is used.
        panel.m_axisHorizontal.InternalCalcPositions();
        auto* pSeries = new CCountingSeries;
        panel.AddSeries(pSeries);

        pSeries->AddXY(10, 1);
        pSeries->AddXY(20, 5);
        pSeries->AddXY(30, 3);
        // Add() takes only a Y value and the index of the new point becomes its X. With three
        // points present this one gets X 3, which is also the smallest X next to 10, 20 and 30.
        pSeries->Add(7);
        QCOMPARE(pSeries->Count(), 4);
        QCOMPARE(pSeries->CalcXPos(3), 3);
        QCOMPARE(pSeries->MaxYValue(), 7.0);
        QCOMPARE(pSeries->MinYValue(), 1.0);
        QCOMPARE(pSeries->MaxXValue(), 30.0);
        QCOMPARE(pSeries->MinXValue(), 3.0);

        // A fifth point makes 4 the last valid index. The setters must ignore 5 and -1: had one
        // been applied, the largest X or Y would now be 99.
        pSeries->Add(2);
        pSeries->SetX(5, 99);
        pSeries->SetX(-1, 99);
        pSeries->SetXY(5, 99, 99);
        QCOMPARE(pSeries->MaxXValue(), 30.0);
        QCOMPARE(pSeries->MaxYValue(), 7.0);

        pSeries->SetX(1, 44);
        QCOMPARE(pSeries->CalcXPos(1), 44);
        // SetXY replaces both values of a point: X goes from 10 to 55, and the new Y of 9 passes
        // the former largest value, 7.
        pSeries->SetXY(0, 55, 9);
        QCOMPARE(pSeries->CalcXPos(0), 55);
        QCOMPARE(pSeries->MaxYValue(), 9.0);

        // A position that holds no point is the axis start.
        QCOMPARE(pSeries->CalcXPos(5), 0);
        QCOMPARE(pSeries->CalcYPos(-1), 0);

        pSeries->Clear();
        QCOMPARE(pSeries->Count(), 0);
        QCOMPARE(pSeries->MaxXValue(), 0.0);
        QCOMPARE(pSeries->MinYValue(), 0.0);
    }

    void baseFields()
    {
        CCountingSeries series;
        QCOMPARE(series.GetInterval(), -1);
        QVERIFY(!series.GetStairs());
        series.SetInterval(600);
        series.SetStairs(true);
        QCOMPARE(series.GetInterval(), 600);
        QVERIFY(series.GetStairs());
        // Outside a panel nothing converts.
        QCOMPARE(series.CalcXPosValue(5), 0);
        QCOMPARE(series.XScreenToValue(5), 0.0);
    }

    void screenToValue()
    {
        CAxisPanel panel;
        // 400 units over 200 pixels are two units a pixel, so pixel 50 reads as 1000 + 50 * 2 =
        // 1100. The vertical axis stays as SetUpPanel leaves it, where row 25 of 100 reads as 75
        // and not as 25.
        OstraTest::SetUpPanel(panel, QRect(0, 0, 200, 100), QRect(0, 0, 200, 100), 1000, 1400);
        panel.m_axisHorizontal.InternalCalcPositions();
        panel.m_axisVertical.InternalCalcPositions();
        auto* pSeries = new CCountingSeries;
        panel.AddSeries(pSeries);
        QCOMPARE(pSeries->XScreenToValue(50), 1100.0);
        QCOMPARE(pSeries->YScreenToValue(25), 75.0);
    }

    void chartNameInserts_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("front") << QStringList{"B"} << 0 << QStringList{"A", "B"};
        QTest::newRow("middle") << QStringList{"A", "B"} << 1 << QStringList{"A", "X", "B"};
        QTest::newRow("end") << QStringList{"A"} << 1 << QStringList{"A", "X"};
        QTest::newRow("past the end appends") << QStringList{"A"} << 5 << QStringList{"A", "X"};
        QTest::newRow("empty") << QStringList{} << 3 << QStringList{"X"};
    }

    void chartNameInserts()
    {
        QFETCH(QStringList, before);
        QFETCH(int, index);
        QFETCH(QStringList, after);
        CBackGroundSeries series;
        series.SetChartNames(before);
        // The inserted name is taken from the expected list, with the index limited to its last
        // entry because two rows insert beyond the end: index 5 with the list A, X gives position
        // 1, the appended X.
        series.SetChartName(unsigned(index), after.at(qMin(index, after.size() - 1)));
        QCOMPARE(series.GetChartNames(), after);
    }

    void backgroundAreas()
    {
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 260, 80), 15, 200);
        // The chart is made 20 rows shorter than the panel, which shows that the band follows the
        // chart's height and leaves the left colour below it too.
        panel.SetChartRect(15, 0, 200, 60);
        panel.AddSeries(new CBackGroundSeries);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());

        // Right band (13, 0) - (200 - 1 + 17, 60 - 1); the rest is the left colour.
        QCOMPARE(OstraTest::CountColor(image, kRightChartBackground), 204 * 60);
        QCOMPARE(OstraTest::CountColor(image, kRightChartBackground, QRect(QPoint(13, 0), QPoint(216, 59))), 204 * 60);
        QCOMPARE(OstraTest::CountColor(image, kLeftChartBackground), 260 * 80 - 204 * 60);
    }

    // Two rows, one name: the name goes to the first row only.
    void namesNeedPointAndName()
    {
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 260, 80), 15, 200);
        auto* pSeries = new CBackGroundSeries;
        // The Y values are the top rows of two name rectangles of 24 rows, 0 to 23 and 30 to 53.
        // Names are matched to points by index, so the second point has none.
        pSeries->Add(0);
        pSeries->Add(30);
        pSeries->SetChartNames({"Camera"});
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());

        QVERIFY(CountOther(image, kRightChartBackground, QRect(QPoint(13, 0), QPoint(116, 23))) > 0);
        QCOMPARE(CountOther(image, kRightChartBackground, QRect(QPoint(13, 30), QPoint(116, 53))), 0);
        // Nothing outside the name rectangle of the first row.
        QCOMPARE(CountOther(image, kRightChartBackground, QRect(QPoint(117, 0), QPoint(216, 79))), 0);
    }

    void nameLayout()
    {
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 260, 80), 15, 200);
        auto* pSeries = new CBackGroundSeries;
        pSeries->Add(0);
        pSeries->Add(30);
        pSeries->SetChartNames({"Camera", "Door"});
        panel.AddSeries(pSeries);

        // The text is recorded instead of painted, so its origin can be compared without depending
        // on how glyphs are rendered.
        OstraTest::CTextRecordingDevice device(QSize(260, 80));
        QPainter painter(&device);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        panel.Draw(&painter, &option);
        QCOMPARE(device.m_vecTexts.size(), 2);

        const QFontMetricsF metrics(painter.font(), &device);
        for (int i = 0; i < 2; ++i) {
            const int y = i * 30;
            // Centred in the 24 pixel rows of the name rectangle.
            const qreal dTop = y + (24 - metrics.height()) / 2;
            QCOMPARE(device.m_vecTexts.at(i).ptOrigin.x(), 5.0);
            // The recorded origin is the baseline, hence the ascent. With a font 14 high and an
            // ascent of 11, the second name has its top at 30 + 5 = 35 and its baseline at 46.
            QCOMPARE(device.m_vecTexts.at(i).ptOrigin.y(), dTop + metrics.ascent());
            QCOMPARE(device.m_vecTexts.at(i).colorPen, kAxisName);
        }
        QCOMPARE(device.m_vecTexts.at(1).strText, QString("Door"));
    }

    void topBand_data()
    {
        QTest::addColumn<int>("height");
        // -1 means that SetHeight is not called, which leaves the series at its own height.
        QTest::newRow("default 28") << -1;
        QTest::newRow("set 10") << 10;
    }

    void topBand()
    {
        QFETCH(int, height);
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 120, 60), 0, 100);
        auto* pSeries = new CRectSeries;
        if (height >= 0)
            pSeries->SetHeight(height);
        else
            height = 28;
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        // The band is as wide as the panel, not the chart of 100 pixels: 120 * 28 = 3360 pixels by
        // default. The two pixels checked next are the last one inside the band and the first one
        // below it.
        QCOMPARE(OstraTest::CountColor(image, kTopBackground), 120 * height);
        QCOMPARE(image.pixelColor(119, height - 1), kTopBackground);
        QCOMPARE(image.pixelColor(0, height), kImageFill);
    }

    // The groove's borders keep their size; only the middle is stretched.
    void grooveBorders()
    {
        // Red encodes the column and green the row, so no two pixels are equal and a border pixel
        // copied from the wrong place is noticed.
        QImage source(8, 9, QImage::Format_RGB32);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 8; ++x)
                source.setPixelColor(x, y, QColor(x * 30, y * 25, 100));
        QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        option.m_pixGroove = QPixmap::fromImage(source);

        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 120, 60), 0, 100);
        auto* pSeries = new CGrooveSeries;
        pSeries->Add(26);
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, option);

        // Target (0, 26) - (100, 36).
        for (int dy = 0; dy < 3; ++dy) {
            // The borders are two columns wide and three rows high. The target includes both
            // corners and is 101 by 11 pixels, so its right border starts at column 99 and its
            // bottom border at row 34, matching column 6 and row 6 of the source.
            for (int dx = 0; dx < 2; ++dx) {
                QCOMPARE(image.pixelColor(dx, 26 + dy), source.pixelColor(dx, dy));
                QCOMPARE(image.pixelColor(99 + dx, 34 + dy), source.pixelColor(6 + dx, 6 + dy));
                QCOMPARE(image.pixelColor(99 + dx, 26 + dy), source.pixelColor(6 + dx, dy));
            }
        }
        QCOMPARE(image.pixelColor(101, 30), kImageFill);
        QCOMPARE(image.pixelColor(50, 25), kImageFill);
        QCOMPARE(image.pixelColor(50, 37), kImageFill);
        QVERIFY(image.pixelColor(50, 30) != kImageFill);
    }

    void grooveDrawsNothing_data()
    {
        QTest::addColumn<bool>("point");
        QTest::addColumn<bool>("pixmap");
        QTest::newRow("no point") << false << true;
        QTest::newRow("no pixmap") << true << false;
    }

    void grooveDrawsNothing()
    {
        QFETCH(bool, point);
        QFETCH(bool, pixmap);
        QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        if (pixmap) {
            QPixmap pix(8, 9);
            pix.fill(Qt::red);
            option.m_pixGroove = pix;
        }
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 120, 60), 0, 100);
        auto* pSeries = new CGrooveSeries;
        if (point)
            pSeries->Add(26);
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, option);
        QCOMPARE(OstraTest::CountColor(image, kImageFill), 120 * 60);
    }

    void playLineBounds_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<bool>("drawn");
        // Span 0 ... 100 over pixels 10 ... 110.
        QTest::newRow("at the minimum") << 0.0 << true;
        QTest::newRow("inside") << 40.0 << true;
        QTest::newRow("at the maximum") << 100.0 << true;
        QTest::newRow("a second after the maximum") << 101.0 << false;
        QTest::newRow("a second before the minimum") << -1.0 << false;
    }

    void playLineBounds()
    {
        QFETCH(double, time);
        QFETCH(bool, drawn);
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 130, 80), 10, 100);
        auto* pSeries = new CLineSeries;
        pSeries->AddXY(time, 5);
        panel.AddSeries(pSeries);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        const int x = 10 + int(time);
        const int nPixels = OstraTest::CountColor(image, kMidLine);
        if (!drawn) {
            QCOMPARE(nPixels, 0);
            return;
        }
        // Two pixels wide, 48 long from the line's top (plus the square caps).
        QCOMPARE(OstraTest::CountColor(image, kMidLine, QRect(QPoint(x - 1, 4), QPoint(x + 1, 54))), nPixels);
        // The square cap of a two pixel pen adds one row at each end: 48 + 2 = 50 rows, 100 pixels
        // in all.
        QCOMPARE(nPixels, 2 * 50);
    }

    void playLineClear_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QVector<bool>>("shown");
        QTest::newRow("third") << 2 << QVector<bool>{true, true, false};
        QTest::newRow("first") << 0 << QVector<bool>{false, true, true};
        QTest::newRow("-1 clears all") << -1 << QVector<bool>{false, false, false};
        // Three lines have the indices 0 to 2. An index of 3 acts like -1 and clears everything,
        // unlike the setters in pointData(), which ignore such an index.
        QTest::newRow("past the end clears all") << 3 << QVector<bool>{false, false, false};
    }

    void playLineClear()
    {
        QFETCH(int, index);
        QFETCH(QVector<bool>, shown);
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 130, 80), 10, 100);
        auto* pSeries = new CLineSeries;
        const int nTimes[3] = {20, 50, 80};
        for (int t : nTimes)
            pSeries->AddXY(t, 5);
        panel.AddSeries(pSeries);
        // Clearing by index hides lines but keeps their points, so the count stays 3 even when all
        // are cleared. Clear() in pointData() empties the series instead.
        pSeries->Clear(index);
        QCOMPARE(pSeries->Count(), 3);

        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        QImage image = OstraTest::PaintPanel(panel, option);
        for (int i = 0; i < 3; ++i) {
            // The search covers three columns around the line and the rows 5 to 53: time 20 lies
            // at pixel 30, so the columns are 29 to 31.
            const bool bDrawn = OstraTest::CountColor(image, kMidLine, QRect(10 + nTimes[i] - 1, 5, 3, 49)) > 0;
            QCOMPARE(bDrawn, shown.at(i));
        }

        // The tops stay: a line set again appears where it was.
        pSeries->SetX(0, 20);
        image = OstraTest::PaintPanel(panel, option);
        QVERIFY(OstraTest::CountColor(image, kMidLine, QRect(29, 5, 3, 49)) >= 96);
    }

    void mouseTextVisibility_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("at the minimum") << 0.0 << true;
        QTest::newRow("at the maximum") << 100.0 << true;
        // Half a unit is half a pixel here, so the limit is finer than a whole pixel.
        QTest::newRow("after the maximum") << 100.5 << false;
        QTest::newRow("before the minimum") << -0.5 << false;
    }

    void mouseTextVisibility()
    {
        QFETCH(double, time);
        QFETCH(bool, drawn);
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 200, 60), 10, 100);
        auto* pSeries = new CMouseTextSeries;
        pSeries->m_strText = "12:34:56";
        pSeries->m_dTimeValue = time;
        panel.AddSeries(pSeries);

        OstraTest::CTextRecordingDevice device(QSize(200, 60));
        QPainter painter(&device);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        panel.Draw(&painter, &option);
        QCOMPARE(device.m_vecTexts.size(), drawn ? 1 : 0);
        if (!drawn)
            return;
        const OstraTest::CTextRecordingDevice::struText& text = device.m_vecTexts.at(0);
        QCOMPARE(text.strText, QString("12:34:56"));
        QCOMPARE(text.colorPen, kMouseText);
        const int x = panel.m_axisHorizontal.CalcPosValue(time);
        // The text starts at the pixel of its time and is not centred on it. Its top is row 10 as
        // long as SetYBegin is not called.
        QCOMPARE(text.ptOrigin.x(), qreal(x));
        QCOMPARE(text.ptOrigin.y(), qreal(10 + painter.fontMetrics().ascent()));
    }

    // The cleared text is a single space, laid out at the old time.
    void mouseTextClearKeepsSpace()
    {
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 200, 60), 10, 100);
        auto* pSeries = new CMouseTextSeries;
        pSeries->SetYBegin(20);
        pSeries->m_strText = "12:34:56";
        pSeries->m_dTimeValue = 40;
        panel.AddSeries(pSeries);
        pSeries->Clear();
        QCOMPARE(pSeries->m_strText, QString(" "));
        QCOMPARE(pSeries->m_dTimeValue, 40.0);

        OstraTest::CTextRecordingDevice device(QSize(200, 60));
        QPainter painter(&device);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        panel.Draw(&painter, &option);
        QCOMPARE(device.m_vecTexts.size(), 1);
        QCOMPARE(device.m_vecTexts.at(0).strText, QString(" "));
        QCOMPARE(device.m_vecTexts.at(0).ptOrigin.x(), 50.0);
        QCOMPARE(device.m_vecTexts.at(0).ptOrigin.y(), qreal(20 + painter.fontMetrics().ascent()));
    }

    void emptyMouseTextDrawsNothing()
    {
        CAxisPanel panel;
        SetUpPixelPanel(panel, QRect(0, 0, 200, 60), 10, 100);
        auto* pSeries = new CMouseTextSeries;
        // The time lies within the span and the text stays as constructed, so only the missing
        // text can keep the series from drawing.
        pSeries->m_dTimeValue = 40;
        panel.AddSeries(pSeries);
        OstraTest::CTextRecordingDevice device(QSize(200, 60));
        QPainter painter(&device);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        panel.Draw(&painter, &option);
        QCOMPARE(device.m_vecTexts.size(), 0);
    }

    void segmentRecords()
    {
        struTimeSliderData::TimeSegmentParam segment;
        QVERIFY(segment.begin.isNull());
        QCOMPARE(segment.level, 0);
        struTimeSliderData::SelectedData selected;
        QCOMPARE(selected.begin, 0.0);
        QCOMPARE(selected.end, 0.0);
        selected.begin = 5;
        // The round trip needs SelectedData to be usable by Qt's meta-type system, and the begin
        // of 5 must survive it.
        const QVariant var = QVariant::fromValue(selected);
        QCOMPARE(var.value<struTimeSliderData::SelectedData>().begin, 5.0);
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included below; without it the
// meta-object is undefined when linking.
OSTRA_TEST_MAIN(TestSimpleSeries)
#include "tst_SimpleSeries.moc"
