/*
 * Checks a chart series that draws time tags as bars with a pixmap above them and answers which
 * tag a point hits. Each drawing test puts the series on a panel scaled to one pixel per second,
 * paints the panel into an image and counts or locates colours in it. Painting also sets up the
 * hit rectangles, so hit tests give results for the last paint and miss before the first one.
 * Names and deletion work on the stored records and need no paint.
 */
#include "ChartPanelFixture.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/TagSeries.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;
using namespace OstraTest::ChartColors;

namespace {

const QColor kPixmap(0, 160, 80);

// Chart pixels 10 ... 210 over [1000, 1200]: one pixel per second.
CTagSeries* AddTagPanel(CAxisPanel& panel)
{
    OstraTest::SetUpPanel(panel, QRect(0, 0, 230, 80), QRect(10, 0, 200, 80), 1000, 1200);
    auto* pSeries = new CTagSeries;
    panel.AddSeries(pSeries);
    return pSeries;
}

// The pixmap is one solid colour, different from the bar colour, so that the two can be counted
// apart in the image.
QStyleOptionTimeSlider TagOption()
{
    QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
    QPixmap pix(16, 16);
    pix.fill(kPixmap);
    option.m_pixTag = pix;
    return option;
}

} // namespace

class TestTagSeries : public QObject
{
    Q_OBJECT

private slots:
    void barWidth_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Time t lies at pixel 10 + (t - 1000), and the end pixel is left out: 1020 gives 30, 1025
        // gives 35, so the bar fills 30 ... 34.
        QTest::newRow("five seconds") << 1020 << 1025 << 30 << 34;
        // Leaving out the end pixel would make this bar vanish; a visible tag keeps a width of at
        // least one pixel.
        QTest::newRow("end on the begin pixel") << 1020 << 1020 << 30 << 30;
        QTest::newRow("one second") << 1020 << 1021 << 30 << 30;
        // The begin is clamped to the span minimum, pixel 10, and the end 1005 lies at 15, so the
        // last painted pixel is 14.
        QTest::newRow("from before the span") << 950 << 1005 << 10 << 14;
        QTest::newRow("invisible") << 1201 << 1300 << -1 << -1;
    }

    void barWidth()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, left);
        QFETCH(int, right);
        CAxisPanel panel;
        CTagSeries* pSeries = AddTagPanel(panel);
        // The points carry (begin, top) and (end, bottom). The bottom is left out too, so rows 30
        // ... 49 are painted and rows 29 and 50 stay free.
        pSeries->AddPoint(QPoint(begin, 30), QPoint(end, 50), "tag");
        const QImage image = OstraTest::PaintPanel(panel, TagOption());
        QCOMPARE(OstraTest::ColorSpan(image, 30, kTag), qMakePair(left, right));
        QCOMPARE(OstraTest::ColorSpan(image, 49, kTag), qMakePair(left, right));
        QCOMPARE(OstraTest::ColorSpan(image, 50, kTag), qMakePair(-1, -1));
        QCOMPARE(OstraTest::ColorSpan(image, 29, kTag), qMakePair(-1, -1));
    }

    // The second tag starts within 16 pixels of the first pixmap: a bar,
    // no pixmap, no hit rectangle.
    void closeTagsShareOnePixmap()
    {
        CAxisPanel panel;
        CTagSeries* pSeries = AddTagPanel(panel);
        pSeries->AddPoint(QPoint(1020, 30), QPoint(1022, 50), "first");
        // The first pixmap covers pixels 30 ... 45. This tag begins at 40, inside it, while the
        // third begins at 57, clear of it.
        pSeries->AddPoint(QPoint(1030, 30), QPoint(1032, 50), "second");
        pSeries->AddPoint(QPoint(1047, 30), QPoint(1049, 50), "third");
        // A marker no tag uses, to show that a miss leaves the argument alone.
        int nTime = -5;
        QVERIFY(!pSeries->IsClickTag(QPoint(31, 15), nTime));

        const QImage image = OstraTest::PaintPanel(panel, TagOption());
        QCOMPARE(image.pixelColor(30, 30), kTag);
        QCOMPARE(image.pixelColor(40, 30), kTag);
        QCOMPARE(image.pixelColor(57, 30), kTag);
        // Pixmaps at (30, 10) and (57, 10) only.
        QCOMPARE(OstraTest::ColorSpan(image, 10, kPixmap), qMakePair(30, 72));
        // Columns 46 ... 56 are the gap between the two pixmaps; ColorSpan above sees just the
        // outer ends and would not notice paint in between.
        QCOMPARE(OstraTest::CountColor(image, kPixmap, QRect(46, 0, 11, 80)), 0);
        QCOMPARE(OstraTest::CountColor(image, kPixmap), 2 * 16 * 16);

        // Hit rectangles (left, 10) - (left + 17, 27).
        QVERIFY(!pSeries->IsClickTag(QPoint(50, 15), nTime));
        QCOMPARE(nTime, -5);
        // The right and bottom edges belong to the rectangle: 30 + 17 = 47 and 10 + 17 = 27.
        QVERIFY(pSeries->IsClickTag(QPoint(47, 27), nTime));
        QCOMPARE(nTime, 1020);
        QVERIFY(!pSeries->IsClickTag(QPoint(30, 28), nTime));
        QVERIFY(!pSeries->IsClickTag(QPoint(30, 9), nTime));
        QVERIFY(pSeries->IsClickTag(QPoint(57, 10), nTime));
        QCOMPARE(nTime, 1047);
    }

    // A tag from before the span is hit under the span minimum, while its
    // name and deletion go by its own begin.
    void keyOfTagBeforeSpan()
    {
        CAxisPanel panel;
        CTagSeries* pSeries = AddTagPanel(panel);
        pSeries->AddPoint(QPoint(900, 30), QPoint(1050, 50), "early");
        OstraTest::PaintPanel(panel, TagOption());
        int nTime = 0;
        QVERIFY(pSeries->IsClickTag(QPoint(12, 15), nTime));
        QCOMPARE(nTime, 1000);
        QCOMPARE(pSeries->GetTagName(nTime), QString());
        QCOMPARE(pSeries->GetTagName(900), QString("early"));

        // The time got from the hit, 1000, matches no record's begin, so this deletes nothing.
        pSeries->DelTag(nTime);
        QCOMPARE(pSeries->GetTagName(900), QString("early"));
        pSeries->DelTag(900);
        QCOMPARE(pSeries->GetTagName(900), QString());
    }

    void firstMatchOnly()
    {
        CTagSeries series;
        QCOMPARE(series.GetSeries(), 8);
        series.AddPoint(QPoint(1100, 30), QPoint(1101, 50), "a");
        series.AddPoint(QPoint(1100, 30), QPoint(1102, 50), "b");
        QCOMPARE(series.GetTagName(1100), QString("a"));
        // One call removes one record, the earliest added with that begin, and the next one with
        // the same begin takes its place.
        series.DelTag(1100);
        QCOMPARE(series.GetTagName(1100), QString("b"));
        series.DelTag(1234);
        QCOMPARE(series.GetTagName(1100), QString("b"));
    }

    void hitRectanglesFollowTheDraw()
    {
        CAxisPanel panel;
        CTagSeries* pSeries = AddTagPanel(panel);
        pSeries->AddPoint(QPoint(1100, 30), QPoint(1110, 50), "tag");
        const QStyleOptionTimeSlider option = TagOption();
        OstraTest::PaintPanel(panel, option);
        int nTime = 0;
        QVERIFY(pSeries->IsClickTag(QPoint(115, 15), nTime));

        // The tag lies outside this span, so the paint has to drop the rectangle left by the
        // previous one.
        panel.m_axisHorizontal.SetMinMax(2000, 2200);
        OstraTest::PaintPanel(panel, option);
        QVERIFY(!pSeries->IsClickTag(QPoint(115, 15), nTime));

        panel.m_axisHorizontal.SetMinMax(1000, 1200);
        OstraTest::PaintPanel(panel, option);
        QVERIFY(pSeries->IsClickTag(QPoint(115, 15), nTime));
        // Clear drops the hit rectangles at once, without waiting for a paint.
        pSeries->Clear();
        QVERIFY(!pSeries->IsClickTag(QPoint(115, 15), nTime));
        QCOMPARE(pSeries->GetTagName(1100), QString());
        QCOMPARE(OstraTest::CountColor(OstraTest::PaintPanel(panel, option), kTag), 0);
    }
};

OSTRA_TEST_MAIN(TestTagSeries)
#include "tst_TagSeries.moc"
