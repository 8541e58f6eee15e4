/*
 * Drives CMultiTimeSlider and checks it through the series in its chart view, the ranges of both
 * axes, and pixels counted in grabbed images. Many tests build a Fixture with a number of rows,
 * empty the repaint count with TakeRepaints, make one call and compare the new count, so the order
 * of these steps matters. The pixel checks share one geometry: a 50-pixel header, rows 24 pixels
 * apart, and bars starting 10 pixels below their row's top. Data-driven tests take their cases
 * from the _data function of the same name.
 */
#include "ChartPanelFixture.h"
#include "TestSupport.h"
#include "Timeslider/AxisSeries.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/MultiTimeSlider.h"
#include "Timeslider/RecordFilter.h"
#include "Timeslider/SelectRectSeries.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeRectSeries.h"
#include "Widget/ScrollBar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QWindow>
#include <QPushButton>

#include <limits>

using namespace OstraGUIToolkit;
using namespace OstraTest;

using Fixture = struMultiSliderFixture;

namespace {

// Colours far enough apart to be counted separately in one image; a bar's colour tells which
// segment was drawn.
const QColor kRed(220, 0, 0);
const QColor kGreen(0, 180, 0);
const QColor kBlue(0, 0, 230);
const QColor kSelectFrame(250, 120, 30);

// Row series in the order the view holds them, so index i is row i in these tests. The list can be
// longer than the current row count, since lowering the count keeps the series.
QVector<CTimeRectSeries*> Rows(const CAxisPanel& panel)
{
    QVector<CChartSeries*> vecSeries;
    panel.GetSeries(CChartSeries::SeriesTimeRect, vecSeries);
    QVector<CTimeRectSeries*> vecRows;
    for (CChartSeries* pSeries : vecSeries)
        vecRows.append(dynamic_cast<CTimeRectSeries*>(pSeries));
    return vecRows;
}

int CountOfType(const CAxisPanel& panel, CChartSeries::SeriesType eType)
{
    QVector<CChartSeries*> vecSeries;
    panel.GetSeries(eType, vecSeries);
    return vecSeries.size();
}

// Scans the whole list without stopping, so the last match wins; -1 means the type is absent.
int LastIndexOfType(const CAxisPanel& panel, CChartSeries::SeriesType eType)
{
    int nLast = -1;
    for (int i = 0; i < panel.SeriesCount(); ++i) {
        if (panel.GetSeries(i)->GetSeries() == eType)
            nLast = i;
    }
    return nLast;
}

// Row values of a series; the vertical axis does not convert, so after a
// recomputation a pixel is its value less the axis minimum.
QVector<double> YValues(CAxisPanel& panel, const CChartSeries* pSeries)
{
    // Positions are recomputed before they are read, so the values fit the axis range of this
    // moment. With a minimum of 0 the value 74 gives 74; scrolled to a minimum of 24 it would give
    // 50.
    panel.m_axisVertical.InternalCalcPositions();
    QVector<double> vecY;
    for (int i = 0; i < pSeries->Count(); ++i)
        vecY.append(pSeries->CalcYPos(i));
    return vecY;
}

// The covered span of a row's segments in axis seconds; (-1, -1) for none.
QPair<qint64, qint64> Extent(const CTimeRectSeries* pRow)
{
    // The window from 0 to the largest quint64 takes in any segment, so the two outputs span the
    // whole row. They are turned into signed values so that -1 can stand for an empty row.
    quint64 nBegin = 0;
    quint64 nEnd = 0;
    if (!pRow->Intersects(0, std::numeric_limits<quint64>::max(), nBegin, nEnd))
        return qMakePair(qint64(-1), qint64(-1));
    return qMakePair(qint64(nBegin), qint64(nEnd));
}

QPair<double, double> VerticalRange(const CAxisPanel& panel)
{
    double dMin = 0;
    double dMax = 0;
    panel.m_axisVertical.GetMinMax(dMin, dMax);
    return qMakePair(dMin, dMax);
}

// Pixels of a colour within the bar band of a row (y 60 + 24 row, 24 high).
int RowPixels(const QImage& image, int nRow, const QColor& color)
{
    // Row 1 covers y 84 to 107. The row number is a position on screen, not a series index: once
    // the view is scrolled, position 0 holds another row. The bands do not fit the simplified
    // layout.
    return CountColor(image, color, QRect(0, 60 + 24 * nRow, image.width(), 24));
}

QCheckBox* FilterBox(CTimeSliderFilterPopup* pPopup, const QString& strText)
{
    // Finds the box by its visible label, so the text must equal the one given to AddTimeLevel.
    // The first match is returned, or null when there is none.
    for (QCheckBox* pBox : pPopup->findChildren<QCheckBox*>()) {
        if (pBox->text() == strText)
            return pBox;
    }
    return nullptr;
}

QPushButton* FilterButton(CTimeSliderFilterPopup* pPopup, const QString& strText)
{
    for (QPushButton* pButton : pPopup->findChildren<QPushButton*>()) {
        if (pButton->text() == strText)
            return pButton;
    }
    return nullptr;
}

// Play lines a host added to the view, with their times readable.
class CLineProbe : public CLineSeries
{
public:
    // The times keep the order of the AddXY calls; in playLines a cleared line reads -1.
    QVector<double> Times() const { return m_vecX; }
};

} // namespace

class TestMultiTimeSlider : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        QWidget host;
        CMultiTimeSlider slider(&host);
        auto* pView = slider.findChild<CMultiChartView*>();
        QVERIFY(pView);
        QCOMPARE(pView->parentWidget(), &slider);
        auto* pLayout = qobject_cast<QGridLayout*>(slider.layout());
        QVERIFY(pLayout);
        QCOMPARE(pLayout->contentsMargins(), QMargins());
        QCOMPARE(pLayout->spacing(), 0);
        QCOMPARE(pLayout->itemAtPosition(0, 0)->widget(), pView);
        auto* pScrollBar = qobject_cast<CScrollBar*>(pLayout->itemAtPosition(0, 1)->widget());
        QVERIFY(pScrollBar);
        QCOMPARE(pScrollBar->orientation(), Qt::Vertical);
        QCOMPARE(pScrollBar->singleStep(), 24);
        QVERIFY(pScrollBar->isHidden());
        auto* pPopup = slider.findChild<CTimeSliderFilterPopup*>();
        QVERIFY(pPopup);
        QCOMPARE(pPopup->parentWidget(), &slider);
        QVERIFY(pPopup->IsEmpty());

        // Background, one row, top band, time scale, time under the mouse,
        // then the selection series.
        QCOMPARE(pView->SeriesCount(), 6);
        auto* pBackGround = dynamic_cast<CBackGroundSeries*>(pView->GetSeries(0));
        QVERIFY(pBackGround);
        // Row values start at 50, just below the header.
        QCOMPARE(YValues(*pView, pBackGround), QVector<double>({50}));
        auto* pRow = dynamic_cast<CTimeRectSeries*>(pView->GetSeries(1));
        QVERIFY(pRow && pRow->m_bYByAxis);
        QVERIFY(dynamic_cast<CRectSeries*>(pView->GetSeries(2)));
        auto* pScale = dynamic_cast<CAxisSeries*>(pView->GetSeries(3));
        QVERIFY(pScale);
        QCOMPARE(pScale->m_nTickY, 42);
        QCOMPARE(pScale->m_nLabelY, 32);
        QCOMPARE(pScale->GetInterval(), 7200);
        QVERIFY(dynamic_cast<CMouseTextSeries*>(pView->GetSeries(4)));
        auto* pSelect = dynamic_cast<CSelectRectSeries*>(pView->GetSeries(5));
        QVERIFY(pSelect);
        // A selection series holds one boundary more than there are rows: 50 is the top of the
        // single row and 74 its bottom. The vertical range checked below ends at the same 74.
        QCOMPARE(YValues(*pView, pSelect), QVector<double>({50, 74}));
        QCOMPARE(CountOfType(*pView, CChartSeries::SeriesLine), 0);

        QVERIFY(!pView->m_axisVertical.IsInverted());
        QVERIFY(!pView->m_axisVertical.IsConversion());
        QCOMPARE(VerticalRange(*pView), qMakePair(0.0, 74.0));

        // Today with half a day on each side, a day visible.
        const qint64 nToday = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
        // The range is centred on today's midnight: 43200 seconds on either side make the 86400
        // seconds of one day.
        QCOMPARE(HorizontalRange(*pView), qMakePair(double(nToday - 43200), double(nToday + 43200)));
        // The largest unsigned int is the answer while no row is selected.
        QCOMPARE(slider.GetSelectIndex(), 4294967295u);
        QCOMPARE(slider.GetHintHeight(), 84);
        QVERIFY(!slider.IsSyncTime());
        QVERIFY(!slider.IsOpenSelectRect());
        // The flag is set on the view and read through the slider, which shows that the slider
        // keeps no separate copy.
        pView->setProperty("m_bOpenSelectRect", true);
        QVERIFY(slider.IsOpenSelectRect());
    }

    // Counts given one after the other to a new slider.
    void setTimeSliderCount_data()
    {
        // rowSeries counts the series left in the view, rows the bands that the axis and the
        // selection series use. They differ when the count drops: 6 then 2 leaves six series but
        // two bands, and 0 leaves the one series from construction with no band.
        QTest::addColumn<QList<unsigned int>>("counts");
        QTest::addColumn<int>("rowSeries");
        QTest::addColumn<int>("rows");
        QTest::newRow("4 on a new slider") << QList<unsigned int>{4} << 4 << 4;
        QTest::newRow("4 twice") << QList<unsigned int>{4, 4} << 4 << 4;
        QTest::newRow("100: at most 64") << QList<unsigned int>{100} << 64 << 64;
        QTest::newRow("100 twice") << QList<unsigned int>{100, 100} << 64 << 64;
        QTest::newRow("lowering keeps the series") << QList<unsigned int>{6, 2} << 6 << 2;
        QTest::newRow("0") << QList<unsigned int>{0} << 1 << 0;
    }

    void setTimeSliderCount()
    {
        QFETCH(QList<unsigned int>, counts);
        QFETCH(int, rowSeries);
        QFETCH(int, rows);
        CMultiTimeSlider slider;
        auto* pView = slider.findChild<CMultiChartView*>();
        for (unsigned int nCount : counts)
            slider.SetTimeSliderCount(nCount);
        QCOMPARE(Rows(*pView).size(), rowSeries);
        QCOMPARE(CountOfType(*pView, CChartSeries::SeriesSelectRect), 1);
        // The selection series has to stay behind the last row series in the list, also after a
        // higher count has added rows.
        QVERIFY(LastIndexOfType(*pView, CChartSeries::SeriesSelectRect)
                > LastIndexOfType(*pView, CChartSeries::SeriesTimeRect));
        QVector<double> vecBoundaries;
        // The loop includes rows itself because n rows have n + 1 boundaries. For 6 then 2 this
        // gives 50, 74 and 98, with a vertical range of 0 to 98; for 0 rows only 50 is left.
        for (int i = 0; i <= rows; ++i)
            vecBoundaries.append(50 + 24 * i);
        QCOMPARE(YValues(*pView, pView->GetSeries(CChartSeries::SeriesSelectRect)), vecBoundaries);
        QCOMPARE(VerticalRange(*pView), qMakePair(0.0, double(rows * 24 + 50)));
    }

    // A rebuilt selection series keeps the selected row and the ranges, and
    // frames the selected row.
    void selectionSurvivesNewCount()
    {
        Fixture fixture(1);
        fixture.pSlider->SetTimeSliderCount(4);
        fixture.pView->setProperty("m_colorSelectGridLine", kSelectFrame);
        fixture.pSlider->SetSelectIndex(2);
        QCOMPARE(fixture.pSlider->GetSelectIndex(), 2u);
        QCOMPARE(fixture.TakeRepaints(), 1);
        // Selecting the row that is already selected changes nothing and must not repaint.
        fixture.pSlider->SetSelectIndex(2);
        QCOMPARE(fixture.TakeRepaints(), 0);

        auto* pSelect = dynamic_cast<CSelectRectSeries*>(fixture.pView->GetSeries(CChartSeries::SeriesSelectRect));
        pSelect->AddSelectRect(2, 1000, 2000);
        // The count is the same as before, yet the selected row and its marquee rectangle have to
        // come through this call as well.
        fixture.pSlider->SetTimeSliderCount(4);
        QCOMPARE(Rows(*fixture.pView).size(), 4);
        QCOMPARE(fixture.pSlider->GetSelectIndex(), 2u);
        // Starts at 0, so the 2 checked below can only have been written by the call.
        unsigned int uRow = 0;
        QList<struTimeSliderData::SelectedData> lstRects;
        fixture.pSlider->GetMarqueeAreaRects(uRow, lstRects);
        QCOMPARE(uRow, 2u);
        QCOMPARE(lstRects.size(), 1);
        QCOMPARE(lstRects.at(0).begin, 1000.0);
        QCOMPARE(lstRects.at(0).end, 2000.0);

        // The frame's top edge lies on row 2's top boundary, 98.
        const QImage image = fixture.Grab();
        // Row 2's top is 50 + 2 * 24 = 98. The line at 74 is the top of row 1, which is not
        // selected and so must hold no frame colour.
        QVERIFY(CountColor(image, kSelectFrame, QRect(0, 98, image.width(), 1)) > 500);
        QCOMPARE(CountColor(image, kSelectFrame, QRect(0, 74, image.width(), 1)), 0);

        // Dropping the selection does not repaint, while clearing the marquee does. A host that
        // wants the frame gone at once has to request a repaint itself.
        fixture.pSlider->ClearSelectTimeSlider();
        QCOMPARE(fixture.pSlider->GetSelectIndex(), 4294967295u);
        QCOMPARE(fixture.TakeRepaints(), 0);
        fixture.pSlider->ClearMarqueeArea();
        fixture.pSlider->GetMarqueeAreaRects(uRow, lstRects);
        QVERIFY(lstRects.isEmpty());
        QCOMPARE(fixture.TakeRepaints(), 1);
    }

    // Range 2024-05-01 to 2024-05-01; expected bar in hours after 05-01
    // 00:00, or -1 for a dropped segment.
    void addTimeAcceptance_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("barBegin");
        QTest::addColumn<int>("barEnd");
        // Fixture::Local takes hour, minute, day and month, with 1 May as the default date:
        // Local(23, 0, 30, 4) is 23:00 on 30 April and Local(0, 0, 2) is midnight at the start of
        // 2 May.
        QTest::newRow("inside") << Fixture::Local(10) << Fixture::Local(11) << 10 << 11;
        QTest::newRow("starts the day before") << Fixture::Local(23, 0, 30, 4) << Fixture::Local(1) << 0 << 1;
        QTest::newRow("all of the day before") << Fixture::Local(10, 0, 30, 4) << Fixture::Local(11, 0, 30, 4)
                                               << -1 << -1;
        QTest::newRow("covers the whole range") << Fixture::Local(20, 0, 30, 4) << Fixture::Local(4, 0, 2)
                                                << 0 << 24;
        QTest::newRow("ends at the next midnight") << Fixture::Local(22) << Fixture::Local(0, 0, 2) << 22 << 24;
        // The end of the range still counts as inside, so this segment is kept but clipped to zero
        // length at hour 24. One hour later, in the next case, it is dropped.
        QTest::newRow("starts at the next midnight") << Fixture::Local(0, 0, 2) << Fixture::Local(1, 0, 2) << 24
                                                     << 24;
        QTest::newRow("the day after") << Fixture::Local(1, 0, 2) << Fixture::Local(2, 0, 2) << -1 << -1;
        QTest::newRow("reversed") << Fixture::Local(11) << Fixture::Local(10) << -1 << -1;
    }

    void addTimeAcceptance()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, barBegin);
        QFETCH(int, barEnd);
        CMultiTimeSlider slider;
        slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
        auto* pView = slider.findChild<CMultiChartView*>();
        QList<struTimeSliderData::TimeSegmentParam> lstSegments{Fixture::Segment(begin, end, kRed)};
        slider.AddTime(lstSegments, 0);
        // Axis seconds are time_t values here: the zone did not change.
        const qint64 nMidnight = Fixture::TimeT(Fixture::Local(0));
        const QPair<qint64, qint64> extent = Extent(Rows(*pView).at(0));
        // A negative hour in the table stands for a dropped segment, which Extent reports as (-1,
        // -1). Otherwise hours become seconds after midnight: the case that covers the whole range
        // expects nMidnight to nMidnight + 86400.
        if (barBegin < 0)
            QCOMPARE(extent, qMakePair(qint64(-1), qint64(-1)));
        else
            QCOMPARE(extent, qMakePair(nMidnight + 3600 * barBegin, nMidnight + 3600 * barEnd));
    }

    void addTimeRowsAndRepaints()
    {
        Fixture fixture(3);
        QList<struTimeSliderData::TimeSegmentParam> lstSegments{
            Fixture::Segment(Fixture::Local(10), Fixture::Local(11), kRed)};
        // With three rows the valid indexes are 0 to 2. A row outside them is ignored without a
        // repaint, and the loop after this one shows that nothing ended up in another row.
        for (int nRow : {-1, 3, 64}) {
            fixture.pSlider->AddTime(lstSegments, nRow);
            QCOMPARE(fixture.TakeRepaints(), 0);
        }
        for (CTimeRectSeries* pRow : Rows(*fixture.pView))
            QVERIFY(!pRow->IsExsitData());

        // The bulk call repaints once per row, in row order.
        QMap<unsigned int, QList<struTimeSliderData::TimeSegmentParam>> mapSegments;
        // QMap iterates by ascending key, so filling it as 2, 0, 1 still adds the rows as 0, 1, 2.
        // Row 1 has an empty list and costs a repaint all the same, hence three.
        mapSegments[2] = lstSegments;
        mapSegments[0] = lstSegments;
        mapSegments[1] = {};
        fixture.pSlider->AddTime(mapSegments);
        QCOMPARE(fixture.TakeRepaints(), 3);
        QVERIFY(Rows(*fixture.pView).at(0)->IsExsitData());
        QVERIFY(!Rows(*fixture.pView).at(1)->IsExsitData());
        QVERIFY(Rows(*fixture.pView).at(2)->IsExsitData());

        // Clearing three rows takes two repaints here, not one per row.
        fixture.pSlider->ClearAllTimeRectSeries();
        QCOMPARE(fixture.TakeRepaints(), 2);
        for (CTimeRectSeries* pRow : Rows(*fixture.pView))
            QVERIFY(!pRow->IsExsitData());
    }

    // Each row's bars sit in their own band, 10 pixels below the row top.
    void barsByRow()
    {
        Fixture fixture(3);
        fixture.Add(0, Fixture::Local(6), Fixture::Local(12), kRed);
        fixture.Add(1, Fixture::Local(6), Fixture::Local(12), kGreen);
        QVERIFY(fixture.Exposed());
        const QImage image = fixture.Grab();
        // Row 0 begins at y 50, so its bar fills y 60 to 83; the lines at 59 and 84 must be free
        // of red. The bar reaches below the row boundary at 74, and row 1's bar starts at 84,
        // right beneath it.
        QCOMPARE(ColorSpan(image, 60, kRed), qMakePair(Fixture::PixelOf(Fixture::Local(6)),
                                                       Fixture::PixelOf(Fixture::Local(12))));
        QCOMPARE(CountColor(image, kRed, QRect(0, 59, image.width(), 1)), 0);
        QVERIFY(CountColor(image, kRed, QRect(0, 83, image.width(), 1)) > 0);
        QCOMPARE(CountColor(image, kRed, QRect(0, 84, image.width(), 1)), 0);
        QVERIFY(RowPixels(image, 1, kGreen) > 0);
        QCOMPARE(RowPixels(image, 0, kGreen), 0);
    }

    void clearTime()
    {
        Fixture fixture(2);
        fixture.Add(0, Fixture::Local(6), Fixture::Local(12), kRed);
        fixture.Add(1, Fixture::Local(6), Fixture::Local(12), kGreen);
        // Discards the repaints of the two additions, so that the next count belongs to ClearTime
        // alone.
        fixture.TakeRepaints();
        fixture.pSlider->ClearTime(1);
        QCOMPARE(fixture.TakeRepaints(), 1);
        QVERIFY(Rows(*fixture.pView).at(0)->IsExsitData());
        QVERIFY(!Rows(*fixture.pView).at(1)->IsExsitData());
        // A row without a series clears nothing but still repaints.
        fixture.pSlider->ClearTime(5);
        QCOMPARE(fixture.TakeRepaints(), 1);
        QVERIFY(Rows(*fixture.pView).at(0)->IsExsitData());
    }

    // Pinned: clearing one row resets every row's level filter and empties
    // the filter pop-up.
    void clearTimeResetsEveryLevelFilter()
    {
        Fixture fixture(2);
        fixture.pSlider->AddTimeLevel(QIcon(), "B", 2);
        // AddTimeLevel adds an entry to the pop-up, while AddTimeLevels sets which levels are
        // drawn. With only level 2 let through, the green level 3 bar in row 1 is stored but not
        // drawn.
        fixture.pSlider->AddTimeLevels({2});
        fixture.Add(0, Fixture::Local(6), Fixture::Local(12), kRed, 2);
        fixture.Add(1, Fixture::Local(6), Fixture::Local(12), kGreen, 3);
        QVERIFY(fixture.Exposed());
        QCOMPARE(RowPixels(fixture.Grab(), 1, kGreen), 0);

        fixture.pSlider->ClearTime(0);
        const QImage image = fixture.Grab();
        // Green appears although only row 0 was cleared: the filter that held back level 3 is gone
        // from row 1 too.
        QVERIFY(RowPixels(image, 1, kGreen) > 0);
        QCOMPARE(RowPixels(image, 0, kRed), 0);
        QVERIFY(fixture.pSlider->findChild<CTimeSliderFilterPopup*>()->IsEmpty());
    }

    void levelFilterThroughThePopup()
    {
        Fixture fixture(2);
        fixture.pSlider->AddTimeLevel(QIcon(), "Plan", 1);
        fixture.pSlider->AddTimeLevel(QIcon(), "Alarm", 2);
        fixture.Add(0, Fixture::Local(2), Fixture::Local(4), kRed, 1);
        fixture.Add(0, Fixture::Local(6), Fixture::Local(8), kBlue, 2);
        fixture.Add(1, Fixture::Local(2), Fixture::Local(4), kGreen, 2);
        QVERIFY(fixture.Exposed());
        QImage image = fixture.Grab();
        QVERIFY(RowPixels(image, 0, kRed) > 0);
        QVERIFY(RowPixels(image, 0, kBlue) > 0);
        QVERIFY(RowPixels(image, 1, kGreen) > 0);

        auto* pPopup = fixture.pSlider->findChild<CTimeSliderFilterPopup*>();
        // The pop-up opens at the cursor, so the cursor needs a fixed place before the call.
        QCursor::setPos(400, 300);
        fixture.pSlider->OnPopupFilterMenu();
        QVERIFY(pPopup->isVisible());
        // This click unticks Alarm, level 2. The choice takes effect with OK, so repaints caused
        // by the click are discarded first and the single one counted afterwards is that of
        // applying the filter.
        QTest::mouseClick(FilterBox(pPopup, "Alarm"), Qt::LeftButton);
        fixture.TakeRepaints();
        QTest::mouseClick(FilterButton(pPopup, "OK"), Qt::LeftButton);
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(fixture.TakeRepaints(), 1);
        image = fixture.Grab();
        // Plan, level 1, stays visible in red; both level 2 bars go, blue in row 0 and green in
        // row 1, so one choice filters all the rows.
        QVERIFY(RowPixels(image, 0, kRed) > 0);
        QCOMPARE(RowPixels(image, 0, kBlue), 0);
        QCOMPARE(RowPixels(image, 1, kGreen), 0);

        // Levels given directly replace the filter without a repaint.
        fixture.pSlider->AddTimeLevels({2});
        QCOMPARE(fixture.TakeRepaints(), 0);
        fixture.pSlider->RepaintTimeSlider();
        image = fixture.Grab();
        QCOMPARE(RowPixels(image, 0, kRed), 0);
        QVERIFY(RowPixels(image, 0, kBlue) > 0);
        QVERIFY(RowPixels(image, 1, kGreen) > 0);

        fixture.TakeRepaints();
        // Removes the pop-up's entries and the filter together, so bars of both levels are drawn
        // again after the explicit repaint.
        fixture.pSlider->ClearTimeLevel();
        QVERIFY(pPopup->IsEmpty());
        QCOMPARE(fixture.TakeRepaints(), 0);
        fixture.pSlider->RepaintTimeSlider();
        image = fixture.Grab();
        QVERIFY(RowPixels(image, 0, kRed) > 0);
        QVERIFY(RowPixels(image, 0, kBlue) > 0);
    }

    void removeTimeByTimeLevel()
    {
        Fixture fixture(2);
        fixture.Add(0, Fixture::Local(2), Fixture::Local(4), kRed, 2);
        fixture.Add(0, Fixture::Local(6), Fixture::Local(8), kBlue, 1);
        fixture.Add(1, Fixture::Local(2), Fixture::Local(4), kGreen, 2);
        fixture.TakeRepaints();
        // The first argument is the level, the second the row. With two rows, -1 and 2 are out of
        // range and leave data and repaint count alone.
        fixture.pSlider->RemoveTimeByTimeLevel(2, -1);
        fixture.pSlider->RemoveTimeByTimeLevel(2, 2);
        QCOMPARE(fixture.TakeRepaints(), 0);

        fixture.pSlider->RemoveTimeByTimeLevel(2, 0);
        QCOMPARE(fixture.TakeRepaints(), 1);
        QVERIFY(fixture.Exposed());
        const QImage image = fixture.Grab();
        // Level and row must both match: the level 1 bar in row 0 and the level 2 bar in row 1
        // stay.
        QCOMPARE(RowPixels(image, 0, kRed), 0);
        QVERIFY(RowPixels(image, 0, kBlue) > 0);
        QVERIFY(RowPixels(image, 1, kGreen) > 0);
    }

    // Pinned: the background series keeps the single point of construction,
    // so only the first row's name is drawn.
    void onlyTheFirstNameShows()
    {
        Fixture fixture(3);
        fixture.pSlider->SetChartNames({"Cam 1", "Cam 2", "Cam 3"});
        // The device records the strings painted on it, so names can be checked as text instead of
        // pixels.
        CTextRecordingDevice device(fixture.pView->size());
        QPainter painter(&device);
        const QStyleOptionTimeSlider option = TimeSliderOption();
        // The qualified name calls CAxisPanel's own Draw, bypassing any override in the view's
        // class.
        fixture.pView->CAxisPanel::Draw(&painter, &option);
        painter.end();
        QStringList lstTexts;
        for (const CTextRecordingDevice::struText& text : qAsConst(device.m_vecTexts))
            lstTexts.append(text.strText);
        QVERIFY(lstTexts.contains("Cam 1"));
        QVERIFY(!lstTexts.contains("Cam 2"));
        QVERIFY(!lstTexts.contains("Cam 3"));

        // SetChartName inserts.
        fixture.pSlider->SetChartName(0, "Front");
        auto* pBackGround = dynamic_cast<CBackGroundSeries*>(fixture.pView->GetSeries(0));
        QCOMPARE(pBackGround->GetChartNames(), QStringList({"Front", "Cam 1", "Cam 2", "Cam 3"}));
    }

    void setShowIndex()
    {
        Fixture fixture(20, 100);
        auto* pScrollBar = fixture.pSlider->findChild<CScrollBar*>();
        QVERIFY(fixture.Exposed());
        fixture.pSlider->UpdateTimeSlider();
        // 20 rows of 24 plus the header of 50 make 530; less the slider's height of 100 and plus 2
        // this is 432. The bar stays hidden despite this range.
        QCOMPARE(pScrollBar->maximum(), 20 * 24 + 50 - 100 + 2);
        QVERIFY(pScrollBar->isHidden());
        fixture.TakeRepaints();

        // Row 2 is within reach without scrolling, so neither the value nor the picture changes.
        fixture.pSlider->SetShowIndex(2);
        QCOMPARE(pScrollBar->value(), 0);
        QCOMPARE(fixture.TakeRepaints(), 0);

        // Scrolls by whole rows: 7 * 24 = 168, which puts row 7 first. The vertical range moves
        // along and keeps its length of 530.
        fixture.pSlider->SetShowIndex(10);
        QCOMPARE(pScrollBar->value(), 7 * 24);
        QCOMPARE(VerticalRange(*fixture.pView), qMakePair(168.0, 168.0 + 530));
        QCOMPARE(fixture.TakeRepaints(), 1);
        // Row 8 now starts at 50 + 8 * 24 - 168 = 74, inside the slider's 100 pixels, so the
        // position is kept.
        fixture.pSlider->SetShowIndex(8);
        QCOMPARE(pScrollBar->value(), 7 * 24);

        // Row 7 is now drawn where row 0 was.
        fixture.Add(7, Fixture::Local(6), Fixture::Local(12), kGreen);
        const QImage image = fixture.Grab();
        QVERIFY(RowPixels(image, 0, kGreen) > 0);

        fixture.pSlider->SetShowIndex(1);
        QCOMPARE(pScrollBar->value(), 0);
        QCOMPARE(VerticalRange(*fixture.pView), qMakePair(0.0, 530.0));
    }

    void setSpanType()
    {
        CMultiTimeSlider slider;
        auto* pView = slider.findChild<CMultiChartView*>();
        CRepaintCounter counter(pView);
        // Delivers the updates left over from construction, so that they are not counted against
        // SetSpanType.
        QCoreApplication::sendPostedEvents();
        counter.m_nCount = 0;
        // Two hours, 7200 seconds, is the interval a new slider already has, so this call must not
        // repaint.
        slider.SetSpanType(CTimeSlider::ScaleDayByTwoHours);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(counter.m_nCount, 0);

        // One step of OnSlotZoomOut halves the interval from 7200 to 3600 seconds. Setting a span
        // type afterwards undoes the zoom: a full day is visible again, now with a tick every
        // 43200 seconds.
        slider.OnSlotZoomOut();
        QCOMPARE(pView->GetSeries(CChartSeries::SeriesAxis)->GetInterval(), 3600);
        slider.SetSpanType(CTimeSlider::ScaleDayByHalfDay);
        const QPair<double, double> range = HorizontalRange(*pView);
        QCOMPARE(range.second - range.first, 86400.0);
        QCOMPARE(pView->GetSeries(CChartSeries::SeriesAxis)->GetInterval(), 43200);

        // Reset returns to the span type.
        slider.OnSlotZoomOut();
        slider.OnSlotZoomOut();
        // Goes back to the half-day type set last, not to the two hours of a new slider.
        slider.Reset();
        QCOMPARE(pView->GetSeries(CChartSeries::SeriesAxis)->GetInterval(), 43200);
    }

    void reset()
    {
        Fixture fixture(3);
        fixture.Add(1, Fixture::Local(6), Fixture::Local(12), kGreen);
        fixture.pSlider->SetSelectIndex(1);
        fixture.TakeRepaints();
        fixture.pSlider->Reset();
        // Reset drops the selection and the bars and moves from the fixture's date to today. Only
        // a minimum of one repaint is required, as the exact number is not part of the rule.
        QCOMPARE(fixture.pSlider->GetSelectIndex(), 4294967295u);
        QVERIFY(!Rows(*fixture.pView).at(1)->IsExsitData());
        QDateTime dtBegin;
        QDateTime dtEnd;
        fixture.pSlider->GetTimeRange(dtBegin, dtEnd);
        QCOMPARE(dtBegin, QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(fixture.pView->GetCalendarTime(), dtBegin);
        QVERIFY(fixture.TakeRepaints() >= 1);
    }

    void setPlayTime_data()
    {
        QTest::addColumn<bool>("midLine");
        QTest::addColumn<uint>("time");
        QTest::addColumn<bool>("moves");
        const uint uTen = uint(Fixture::TimeT(Fixture::Local(10)));
        QTest::newRow("shown") << true << uTen << true;
        // The largest unsigned int means no time, so it must not be taken as a position.
        QTest::newRow("the sentinel") << true << 4294967295u << false;
        QTest::newRow("middle line hidden") << false << uTen << false;
    }

    void setPlayTime()
    {
        QFETCH(bool, midLine);
        QFETCH(uint, time);
        QFETCH(bool, moves);
        Fixture fixture(1);
        fixture.pView->SetShowMidLine(midLine);
        fixture.pSlider->SetPlayTime(0, time, true);
        // The play time sits at the centre of the visible range. The fixture starts centred on
        // 12:00, so a call without effect leaves 12:00 and a successful one gives 10:00.
        const double dCentre = (HorizontalRange(*fixture.pView).first + HorizontalRange(*fixture.pView).second) / 2;
        QCOMPARE(dCentre, double(Fixture::TimeT(moves ? Fixture::Local(10) : Fixture::Local(12))));
        QCOMPARE(fixture.pView->IsShowMidLine(), midLine);
    }

    void syncModeGatesSetSyncTime()
    {
        Fixture fixture(1);
        const uint uTen = uint(Fixture::TimeT(Fixture::Local(10)));
        const uint uEight = uint(Fixture::TimeT(Fixture::Local(8)));
        // Reads the axis anew on every call, so it can be compared before and after each step.
        auto centre = [&fixture] {
            const QPair<double, double> range = HorizontalRange(*fixture.pView);
            return (range.first + range.second) / 2;
        };
        // Sync mode is still off, so the time is ignored and the centre stays at 12:00.
        fixture.pSlider->SetSyncTime(uTen);
        QCOMPARE(centre(), double(Fixture::TimeT(Fixture::Local(12))));

        fixture.pView->SetShowMidLine(false);
        fixture.TakeRepaints();
        // Entering sync mode also brings the hidden middle line back, with one repaint. Entering
        // it a second time does nothing.
        fixture.pSlider->OpenSynTime();
        QVERIFY(fixture.pSlider->IsSyncTime());
        QVERIFY(fixture.pView->IsShowMidLine());
        QCOMPARE(fixture.TakeRepaints(), 1);
        fixture.pSlider->OpenSynTime();
        QCOMPARE(fixture.TakeRepaints(), 0);
        fixture.pSlider->SetSyncTime(uTen);
        QCOMPARE(centre(), double(uTen));

        // With the middle line hidden sync mode does not follow either.
        fixture.pView->SetShowMidLine(false);
        // Uses 8:00 where the centre is at 10:00, so a move that should not happen would show.
        fixture.pSlider->SetSyncTime(uEight);
        QCOMPARE(centre(), double(uTen));
        fixture.pView->SetShowMidLine(true);

        fixture.TakeRepaints();
        fixture.pSlider->CloseSynTime();
        QVERIFY(!fixture.pSlider->IsSyncTime());
        QCOMPARE(fixture.TakeRepaints(), 1);
        // With the mode closed the middle line is still visible, so it is the mode alone that
        // blocks this time.
        fixture.pSlider->SetSyncTime(uEight);
        QCOMPARE(centre(), double(uTen));
    }

    void setAsyncShowMidLine_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<bool>("shown");
        QTest::newRow("show") << true << Fixture::Local(9, 0, 3) << true;
        // Without show, the date decides: the line stays when the given date is the play date, 1
        // May, and goes for 3 May. The hour plays no part, 9:00 against a play time of 10:00.
        QTest::newRow("the play date") << false << Fixture::Local(9) << true;
        QTest::newRow("another date") << false << Fixture::Local(9, 0, 3) << false;
    }

    void setAsyncShowMidLine()
    {
        QFETCH(bool, show);
        QFETCH(QDateTime, time);
        QFETCH(bool, shown);
        Fixture fixture(1);
        fixture.pSlider->SetPlayTime(0, uint(Fixture::TimeT(Fixture::Local(10))), true);
        // Starts from the opposite of the expected state, so the check passes only if the call
        // really changes it.
        fixture.pView->SetShowMidLine(!shown);
        fixture.TakeRepaints();
        fixture.pSlider->SetAsyncShowMidLine(time, show);
        QCOMPARE(fixture.pView->IsShowMidLine(), shown);
        QCOMPARE(fixture.TakeRepaints(), 0);
    }

    void setCurrentTimeReportsTheDate()
    {
        Fixture fixture(1);
        fixture.pSlider->SetTimeRange(QDate(2024, 4, 29), QDate(2024, 5, 1));
        // Connected after SetTimeRange, so signals from setting the range are not recorded.
        QSignalSpy spy(fixture.pSlider, SIGNAL(SignalCalendarDateChanged(QDate)));
        QVERIFY(spy.isValid());
        fixture.pView->SetShowMidLine(false);

        // Through the view's date change and directly.
        fixture.pSlider->SetCurrentTime(Fixture::Local(9, 0, 1, 5).addDays(-1));
        QVERIFY(fixture.pView->IsShowMidLine());
        QCOMPARE(SpyArguments<QDate>(spy), QList<QDate>({QDate(2024, 4, 30), QDate(2024, 4, 30)}));
        spy.clear();
        fixture.pSlider->SetCurrentTime(Fixture::Local(11, 0, 30, 4));
        QCOMPARE(SpyArguments<QDate>(spy), QList<QDate>({QDate(2024, 4, 30)}));
    }

    void calendarButtonAndCalendarHide()
    {
        Fixture fixture(1);
        QSignalSpy spy(fixture.pSlider, SIGNAL(SignalPopupCalendar()));
        // Found by its object name, so renaming the button breaks this lookup.
        auto* pButton = fixture.pView->findChild<QPushButton*>("CalendarBtn");
        QVERIFY(pButton);
        pButton->click();
        QCOMPARE(spy.count(), 1);
        fixture.pSlider->SetCalendarHide(true);
        QVERIFY(pButton->isHidden());
    }

    void simplifiedLayout()
    {
        Fixture fixture(2);
        fixture.pSlider->SetShowSimplifyMode();
        QCOMPARE(fixture.pSlider->GetHintHeight(), 24);
        QCOMPARE(fixture.pView->objectName(), QString("SimplifyMultiChartView"));
        QCOMPARE(YValues(*fixture.pView, fixture.pView->GetSeries(0)), QVector<double>({10}));
        auto* pScale = dynamic_cast<CAxisSeries*>(fixture.pView->GetSeries(CChartSeries::SeriesAxis));
        QCOMPARE(pScale->m_nTickY, 2);
        QCOMPARE(pScale->m_nLabelY, 0);
        QCOMPARE(CountOfType(*fixture.pView, CChartSeries::SeriesMouseText), 1);
        // Rows and header shrink to 10 pixels each: two rows and the header give 30, where the
        // normal layout would need 98.
        QCOMPARE(VerticalRange(*fixture.pView), qMakePair(0.0, 2.0 * 10 + 10));

        // Rows are 10 pixels from y 10; bars start a pixel below the row top.
        fixture.Add(1, Fixture::Local(6), Fixture::Local(12), kGreen);
        // Gives the top band a colour of its own, so that its lower edge can be found in the
        // image.
        fixture.pView->setProperty("m_colorTopBackground", kBlue);
        QVERIFY(fixture.Exposed());
        const QImage image = fixture.Grab();
        QCOMPARE(CountColor(image, kGreen, QRect(0, 20, image.width(), 1)), 0);
        QVERIFY(CountColor(image, kGreen, QRect(0, 21, image.width(), 1)) > 0);
        QVERIFY(CountColor(image, kGreen, QRect(0, 30, image.width(), 1)) > 0);
        QCOMPARE(CountColor(image, kGreen, QRect(0, 31, image.width(), 1)), 0);
        // The top band is 10 pixels high.
        QVERIFY(CountColor(image, kBlue, QRect(0, 9, image.width(), 1)) > 0);
        QCOMPARE(CountColor(image, kBlue, QRect(0, 10, image.width(), 1)), 0);
    }

    // Pinned: the pop-up opens one height above the placed rectangle, also
    // after the placement already flipped it above the cursor.
    void filterPopupPlacement_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("heights");
        QTest::addColumn<int>("offset");
        // The expected top is cursor y + offset - heights * h: for the middle 300 + 1 - h, and
        // near the bottom 590 - 2h, one height for the flip and one for the extra shift.
        QTest::newRow("middle of the screen") << QPoint(400, 300) << 1 << 1;
        QTest::newRow("near the bottom") << QPoint(400, 590) << 2 << 0;
    }

    void filterPopupPlacement()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, heights);
        QFETCH(int, offset);
        CMultiTimeSlider slider;
        auto* pPopup = slider.findChild<CTimeSliderFilterPopup*>();
        QCursor::setPos(cursor);
        slider.OnPopupFilterMenu();
        // Without any level there is nothing to choose, so the menu does not open.
        QVERIFY(!pPopup->isVisible());

        slider.AddTimeLevel(QIcon(), "Plan", 1);
        // Sizes the pop-up before its height is read, since the expected position is computed from
        // h.
        pPopup->adjustSize();
        const int h = pPopup->height();
        slider.OnPopupFilterMenu();
        QVERIFY(pPopup->isVisible());
        // The offscreen platform draws a 2-pixel frame around the window.
        QCOMPARE(pPopup->windowHandle()->framePosition(), QPoint(cursor.x(), cursor.y() + offset - heights * h));
        pPopup->hide();
    }

    // Not sized by hand, the pop-up is placed by the size it shows with.
    void filterPopupPlacedByItsShownSize()
    {
        CMultiTimeSlider slider;
        auto* pPopup = slider.findChild<CTimeSliderFilterPopup*>();
        slider.AddTimeLevel(QIcon(), "Plan", 1);
        QCursor::setPos(400, 300);
        slider.OnPopupFilterMenu();
        QVERIFY(pPopup->isVisible());
        QCOMPARE(pPopup->size(), pPopup->sizeHint());
        // Same placement as in the middle-of-screen case, 300 + 1 less one height, but measured
        // after showing: the position must come from the final size, not from one held before the
        // layout ran.
        QCOMPARE(pPopup->windowHandle()->framePosition(), QPoint(400, 301 - pPopup->height()));
        pPopup->hide();
    }

    // The play-line operations act on a line series the host put in.
    void playLines_data()
    {
        QTest::addColumn<int>("operation");
        // Expected times after the operation, starting from 100, 200 and 300. An index beyond the
        // lines, such as 7, clears all three, and clearing a row's time takes that row's play line
        // with it.
        QTest::addColumn<QVector<double>>("times");
        QTest::newRow("ClearSinglePlayLine(1)") << 0 << QVector<double>{100, -1, 300};
        QTest::newRow("ClearSinglePlayLine(7): all") << 1 << QVector<double>{-1, -1, -1};
        QTest::newRow("ClearTime(2)") << 2 << QVector<double>{100, 200, -1};
        QTest::newRow("ClearAllTimeRectSeries") << 3 << QVector<double>{-1, -1, -1};
        QTest::newRow("OpenSynTime") << 4 << QVector<double>{-1, -1, -1};
    }

    void playLines()
    {
        QFETCH(int, operation);
        QFETCH(QVector<double>, times);
        CMultiTimeSlider slider;
        slider.SetTimeSliderCount(3);
        auto* pLines = new CLineProbe;
        for (int i = 0; i < 3; ++i)
            pLines->AddXY(100 * (i + 1), 50 + 24 * i);
        slider.findChild<CMultiChartView*>()->AddSeries(pLines);
        switch (operation) {
        case 0: slider.ClearSinglePlayLine(1); break;
        case 1: slider.ClearSinglePlayLine(7); break;
        case 2: slider.ClearTime(2); break;
        case 3: slider.ClearAllTimeRectSeries(); break;
        // Operation 4 lands here: entering sync mode drops the separate play lines of all rows.
        default: slider.OpenSynTime(); break;
        }
        QCOMPARE(pLines->Times(), times);
    }

    void scrollValueMovesTheRows()
    {
        Fixture fixture(10, 100);
        auto* pScrollBar = fixture.pSlider->findChild<CScrollBar*>();
        QVERIFY(fixture.Exposed());
        QCOMPARE(pScrollBar->maximum(), 10 * 24 + 50 - 100 + 2);
        fixture.TakeRepaints();
        // Calls the slot directly with one row's height. The range starts at 24 and keeps its
        // length of 10 * 24 + 50 = 290.
        fixture.pSlider->OnScrollBarValueChanged(24);
        QCOMPARE(VerticalRange(*fixture.pView), qMakePair(24.0, 24.0 + 290));
        QCOMPARE(fixture.TakeRepaints(), 1);

        // A slider taller than the rows keeps the old range.
        fixture.pSlider->resize(fixture.pSlider->width(), 400);
        QCOMPARE(pScrollBar->maximum(), 10 * 24 + 50 - 100 + 2);
        QVERIFY(pScrollBar->isHidden());
    }
};

OSTRA_TEST_MAIN(TestMultiTimeSlider)
#include "tst_MultiTimeSlider.moc"
