/*
 * Checks how CSelectRectSeries maps a y position to a row, keeps the marquee ranges of one row,
 * and paints both the frame of the selected row and the fill of the ranges. AddSelectPanel makes
 * axis values equal to pixels, so expected positions can be read straight from the numbers passed
 * in. The painting tests render the panel into an image and compare single pixels and colour
 * counts. The frame follows the select index, while the fill also needs m_bOpenSelectRect in the
 * style option.
 */
#include "ChartPanelFixture.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/SelectRectSeries.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;
using namespace OstraTest::ChartColors;

namespace {

// Rows between the boundaries 50, 74 and 98 on a vertical axis that is the
// identity on pixels; one horizontal unit per pixel from 0.
CSelectRectSeries* AddSelectPanel(CAxisPanel& panel)
{
    OstraTest::SetUpPanel(panel, QRect(0, 0, 200, 130), QRect(0, 0, 200, 130), 0, 200);
    panel.m_axisVertical.SetInverted(false);
    panel.m_axisVertical.SetConversion(false);
    // The range equals the panel height of 130, which gives one unit per pixel.
    panel.m_axisVertical.SetMinMax(0, 130);
    // Handed to the panel below; the tests use the returned pointer but do not delete it.
    auto* pSeries = new CSelectRectSeries;
    // Three boundaries give two rows: row 0 from 50 to 74 and row 1 from 74 to 98.
    for (int y : {50, 74, 98})
        pSeries->Add(y);
    panel.AddSeries(pSeries);
    return pSeries;
}

// Half of 255 is 127.5, so red and green may be rounded either way; the tolerance of 1 allows for
// that. Blue stays at 255, being full in both colours.
bool IsHalfSelectColour(const QColor& color)
{
    // The select colour (0, 0, 255) at opacity 0.5 over white.
    return color.blue() == 255 && qAbs(color.red() - 128) <= 1 && qAbs(color.green() - 128) <= 1;
}

} // namespace

class TestSelectRectSeries : public QObject
{
    Q_OBJECT

private slots:
    // Row 0 covers 50 to 74 with both ends and row 1 covers 75 to 98. Any y outside gives -1.
    void indexAt_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::newRow("above") << 49 << -1;
        QTest::newRow("first top") << 50 << 0;
        QTest::newRow("boundary belongs to the upper row") << 74 << 0;
        QTest::newRow("second") << 75 << 1;
        QTest::newRow("last bottom") << 98 << 1;
        QTest::newRow("below") << 99 << -1;
        QTest::newRow("far below") << 120 << -1;
    }

    void indexAt()
    {
        QFETCH(int, y);
        QFETCH(int, row);
        CAxisPanel panel;
        CSelectRectSeries* pSeries = AddSelectPanel(panel);
        // Called directly because this test paints nothing; the painting tests do without it.
        panel.m_axisVertical.InternalCalcPositions();
        QCOMPARE(pSeries->IndexAt(QPoint(30, y)), row);

        // 5 is not one of the two rows, so finding it unchanged proves that SetSelectAt keeps the
        // old selection when the point hits no row.
        pSeries->SetSelectIndex(5);
        pSeries->SetSelectAt(QPoint(30, y));
        QCOMPARE(pSeries->GetSelectIndex(), row == -1 ? 5 : row);
    }

    void ranges()
    {
        CSelectRectSeries series;
        QCOMPARE(series.GetSeries(), 6);
        QCOMPARE(series.GetSelectIndex(), -1);
        // Both outputs start with other values than expected, to show that GetSelectRects
        // overwrites them even when there is nothing to return.
        unsigned int nRow = 0;
        QVector<struTimeSliderData::SelectedData> vecRects(3);
        series.GetSelectRects(nRow, vecRects);
        // This is -1 as a 32-bit unsigned value and stands for "no row".
        QCOMPARE(nRow, 4294967295u);
        QVERIFY(vecRects.isEmpty());

        // The ends are given in reverse and come back sorted as 300 and 500. The next call for the
        // same row adds a second range and keeps this one.
        series.AddSelectRect(2, 500, 300);
        series.AddSelectRect(2, 10, 20);
        series.GetSelectRects(nRow, vecRects);
        QCOMPARE(nRow, 2u);
        QCOMPARE(vecRects.size(), 2);
        QCOMPARE(vecRects.at(0).begin, 300.0);
        QCOMPARE(vecRects.at(0).end, 500.0);
        QCOMPARE(vecRects.at(1).begin, 10.0);

        // Row 1 does not hold the ranges, so clearing it changes nothing.
        series.ClearSelectRect(1);
        series.GetSelectRects(nRow, vecRects);
        QCOMPARE(nRow, 2u);
        QCOMPARE(vecRects.size(), 2);

        // The selection and a point are set before the clear to show that it removes the ranges
        // alone.
        series.SetSelectIndex(1);
        series.Add(50);
        series.ClearSelectRect(2);
        series.GetSelectRects(nRow, vecRects);
        QCOMPARE(nRow, 4294967295u);
        QVERIFY(vecRects.isEmpty());
        // Points and the selected row stay.
        QCOMPARE(series.Count(), 1);
        QCOMPARE(series.GetSelectIndex(), 1);
    }

    void selectedRowFrame()
    {
        CAxisPanel panel;
        CSelectRectSeries* pSeries = AddSelectPanel(panel);
        pSeries->SetSelectIndex(1);
        const QImage image = OstraTest::PaintPanel(panel, OstraTest::TimeSliderOption());
        // Outline of (0, 74) - (198, 97): pixels 0 ... 199, rows 74 ... 98.
        for (const QPoint& pt : {QPoint(0, 74), QPoint(199, 74), QPoint(0, 98), QPoint(199, 98), QPoint(100, 74),
                                 QPoint(100, 98), QPoint(0, 86), QPoint(199, 86)})
            QCOMPARE(image.pixelColor(pt), kSelectGridLine);
        // Neighbours on both sides of the outline: the line is one pixel thick and the row inside
        // it is not filled.
        for (const QPoint& pt : {QPoint(100, 75), QPoint(100, 97), QPoint(1, 86), QPoint(198, 86), QPoint(0, 73),
                                 QPoint(0, 99), QPoint(100, 50)})
            QCOMPARE(image.pixelColor(pt), kImageFill);
        // Two horizontal lines of 200 pixels and two vertical ones of 23, for rows 75 to 97, so
        // the corners are not counted twice.
        QCOMPARE(OstraTest::CountColor(image, kSelectGridLine), 2 * 200 + 2 * 23);
    }

    // The end is exclusive: 20 to 60 fills pixels 20 to 59. Parts outside the panel are cut off,
    // so -50 to 30 fills 0 to 29. A range wholly outside gives -1 for both columns.
    void rangeFill_data()
    {
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("inside") << 20.0 << 60.0 << 20 << 59;
        QTest::newRow("clipped left") << -50.0 << 30.0 << 0 << 29;
        QTest::newRow("across") << -10.0 << 500.0 << 0 << 199;
        QTest::newRow("after") << 300.0 << 400.0 << -1 << -1;
    }

    void rangeFill()
    {
        QFETCH(double, begin);
        QFETCH(double, end);
        QFETCH(int, left);
        QFETCH(int, right);
        CAxisPanel panel;
        CSelectRectSeries* pSeries = AddSelectPanel(panel);
        pSeries->AddSelectRect(0, begin, end);
        QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        option.m_bOpenSelectRect = true;
        const QImage image = OstraTest::PaintPanel(panel, option);

        // Rows y + 1 ... y + 22 of the marquee row (y = 50).
        int nFirst = -1;
        // Both stay at -1 if no pixel is coloured, which is what the "after" case expects.
        int nLast = -1;
        for (int x = 0; x < image.width(); ++x) {
            // The search runs along the first filled line, 50 + 1 = 51; the last one, 50 + 22 =
            // 72, must be coloured at the same x.
            if (image.pixelColor(x, 51) != kImageFill) {
                QVERIFY(IsHalfSelectColour(image.pixelColor(x, 51)));
                QVERIFY(IsHalfSelectColour(image.pixelColor(x, 72)));
                nLast = x;
                if (nFirst < 0)
                    nFirst = x;
            }
        }
        QCOMPARE(qMakePair(nFirst, nLast), qMakePair(left, right));
        // The lines next to the boundaries, 50 and 73, stay free of fill, and so do the 130 - 74 =
        // 56 lines below the row.
        QCOMPARE(OstraTest::CountColor(image, kImageFill, QRect(0, 50, 200, 1)), 200);
        QCOMPARE(OstraTest::CountColor(image, kImageFill, QRect(0, 73, 200, 1)), 200);
        QCOMPARE(OstraTest::CountColor(image, kImageFill, QRect(0, 74, 200, 56)), 200 * 56);
    }

    void rangeOpacity()
    {
        CAxisPanel panel;
        CSelectRectSeries* pSeries = AddSelectPanel(panel);
        pSeries->AddSelectRect(1, 20, 60);
        QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        option.m_bOpenSelectRect = true;
        // At full opacity the background does not show through, so the exact colour can be
        // compared and counted.
        option.m_dSelectRectOpacity = 1.0;
        const QImage image = OstraTest::PaintPanel(panel, option);
        QCOMPARE(image.pixelColor(20, 75), kSelectRect);
        QCOMPARE(image.pixelColor(59, 96), kSelectRect);
        QCOMPARE(OstraTest::CountColor(image, kSelectRect), 40 * 22);
    }

    void closedSelectPaintsFrameOnly()
    {
        CAxisPanel panel;
        CSelectRectSeries* pSeries = AddSelectPanel(panel);
        pSeries->AddSelectRect(0, 20, 60);
        pSeries->SetSelectIndex(0);
        QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        // With full opacity a painted range would have exactly kSelectRect, so a count of 0 shows
        // that none was painted.
        option.m_dSelectRectOpacity = 1.0;
        const QImage image = OstraTest::PaintPanel(panel, option);
        QCOMPARE(OstraTest::CountColor(image, kSelectRect), 0);
        // The frame of row 0 is still drawn, starting at its upper boundary, 50.
        QCOMPARE(image.pixelColor(0, 50), kSelectGridLine);
    }
};

OSTRA_TEST_MAIN(TestSelectRectSeries)
#include "tst_SelectRectSeries.moc"
