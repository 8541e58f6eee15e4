/*
 * Checks how CAxisPanel keeps, finds and deletes its series, and when a paint makes them calculate
 * again. The tests use CCountingSeries, which records its PreCalc and Draw calls, so results are
 * read from counters and not from pixels. Series come from new and go to the panel, which then
 * deletes them. The tests about recalculation paint once to settle the panel, reset the counters,
 * change something and paint again.
 */
#include "ChartPanelFixture.h"
#include "Timeslider/AxisPanel.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;
using OstraTest::CCountingSeries;

namespace {

enum class Change { None, Pan, DirtySecond, Resize, OtherSpan, VerticalSpan, AddXY, Clear };

} // namespace

// Lets QFETCH carry Change in a QVariant. The macro specializes a template and must stand at
// global scope, after the enum and outside its namespace.
Q_DECLARE_METATYPE(Change)

class TestAxisPanel : public QObject
{
    Q_OBJECT

private slots:
    void insertSetsPanelAndAxes()
    {
        CAxisPanel panel;
        panel.SetChartRect(10, 20, 200, 100);
        panel.m_axisHorizontal.SetMinMax(0, 50);
        panel.m_axisVertical.SetMinMax(0, 10);
        // Nothing is painted here, so the axes must be told to work out their pixel positions.
        panel.m_axisHorizontal.InternalCalcPositions();
        panel.m_axisVertical.InternalCalcPositions();
        auto* pSeries = new CCountingSeries;
        panel.InsertSeries(0, pSeries);
        QCOMPARE(pSeries->CalcXPosValue(25), panel.m_axisHorizontal.CalcPosValue(25));
        QCOMPARE(pSeries->CalcYPosValue(5), panel.m_axisVertical.CalcPosValue(5));
        // x: 10 + 25 / 50 * 200 = 110. y counts up from the bottom edge at 120: 120 - 2 / 10 * 100
        // = 100. Comparing with the axes alone would miss an error that both share.
        QCOMPARE(pSeries->CalcXPosValue(25), 110);
        QCOMPARE(pSeries->CalcYPosValue(2), 100);
    }

    void insertClampsIndex()
    {
        CAxisPanel panel;
        auto* pFirst = new CCountingSeries;
        panel.InsertSeries(99, pFirst);
        QCOMPARE(panel.SeriesCount(), 1);
        QCOMPARE(panel.GetSeries(0), pFirst);

        auto* pFront = new CCountingSeries;
        // -3 becomes 0, giving front, first. Index 2 then equals the count and appends, and index
        // 1 puts the middle one between front and first.
        panel.InsertSeries(-3, pFront);
        auto* pBack = new CCountingSeries;
        panel.InsertSeries(2, pBack);
        auto* pMiddle = new CCountingSeries;
        panel.InsertSeries(1, pMiddle);
        auto* pAdded = new CCountingSeries;
        panel.AddSeries(pAdded);
        const QVector<CChartSeries*> vecExpected{pFront, pMiddle, pFirst, pBack, pAdded};
        QCOMPARE(panel.SeriesCount(), vecExpected.size());
        for (int i = 0; i < vecExpected.size(); ++i)
            QCOMPARE(panel.GetSeries(i), vecExpected.at(i));
    }

    void insertNullIsRefused()
    {
        CAxisPanel panel;
        // Must come before the call; the test also fails if this warning does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CAxisPanel::InsertSeries: "));
        panel.AddSeries(nullptr);
        QCOMPARE(panel.SeriesCount(), 0);
    }

    // The panel deletes its series: a second entry of one would be deleted
    // twice (the sanitizer build reports that when the panel goes).
    void insertTwiceIsRefused_data()
    {
        // -1 is a mark for AddSeries() and is not passed to InsertSeries().
        QTest::addColumn<int>("index");
        QTest::newRow("added again") << -1;
        QTest::newRow("inserted again at the front") << 0;
        QTest::newRow("inserted again past the end") << 99;
    }

    void insertTwiceIsRefused()
    {
        QFETCH(int, index);
        auto* pPanel = new CAxisPanel;
        auto* pFirst = new CCountingSeries;
        auto* pSeries = new CCountingSeries;
        pPanel->AddSeries(pFirst);
        pPanel->AddSeries(pSeries);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CAxisPanel::InsertSeries: "));
        if (index < 0)
            pPanel->AddSeries(pSeries);
        else
            pPanel->InsertSeries(index, pSeries);
        // Refused means not moved either: with index 0 the series still stays second.
        QCOMPARE(pPanel->SeriesCount(), 2);
        QCOMPARE(pPanel->GetSeries(0), pFirst);
        QCOMPARE(pPanel->GetSeries(1), pSeries);
        delete pPanel;
    }

    void lookUp()
    {
        CAxisPanel panel;
        // The argument is the type that the lookups below match; two series share type 3.
        auto* pBack = new CCountingSeries(0);
        auto* pRectA = new CCountingSeries(3);
        auto* pRectB = new CCountingSeries(3);
        auto* pLine = new CCountingSeries(5);
        for (CChartSeries* p : {static_cast<CChartSeries*>(pBack), static_cast<CChartSeries*>(pRectA),
                                static_cast<CChartSeries*>(pRectB), static_cast<CChartSeries*>(pLine)})
            panel.AddSeries(p);

        QCOMPARE(panel.GetSeries(1), pRectA);
        QCOMPARE(panel.GetSeries(-1), nullptr);
        QCOMPARE(panel.GetSeries(panel.SeriesCount()), nullptr);
        // The cast selects the lookup by type, which returns the first match. A plain 3 would be
        // an index and return pLine.
        QCOMPARE(panel.GetSeries(CChartSeries::SeriesType(3)), pRectA);
        QCOMPARE(panel.GetSeries(CChartSeries::SeriesType(0)), pBack);
        QCOMPARE(panel.GetSeries(CChartSeries::SeriesType(4)), nullptr);

        // Appends, in list order, to what the vector already holds.
        QVector<CChartSeries*> vecFound{pLine};
        panel.GetSeries(CChartSeries::SeriesType(3), vecFound);
        QCOMPARE(vecFound, (QVector<CChartSeries*>{pLine, pRectA, pRectB}));
        panel.GetSeries(CChartSeries::SeriesType(8), vecFound);
        QCOMPARE(vecFound.size(), 3);
    }

    void ownership()
    {
        // Each series sets its flag when destroyed, so the flags are declared outside the block
        // and outlive the panel.
        bool bDestroyed[4] = {false, false, false, false};
        {
            CAxisPanel panel;
            for (bool& b : bDestroyed)
                panel.AddSeries(new CCountingSeries(-1, &b));

            // Valid indexes are 0 to 3; both calls are ignored.
            panel.RemoveSeries(-1);
            panel.RemoveSeries(4);
            QCOMPARE(panel.SeriesCount(), 4);
            QVERIFY(!bDestroyed[0] && !bDestroyed[1] && !bDestroyed[2] && !bDestroyed[3]);

            panel.RemoveSeries(1);
            QCOMPARE(panel.SeriesCount(), 3);
            QVERIFY(bDestroyed[1]);
            QVERIFY(!bDestroyed[0] && !bDestroyed[2] && !bDestroyed[3]);

            panel.ClearSeries();
            QCOMPARE(panel.SeriesCount(), 0);
            // Checked while the panel still exists: ClearSeries() deletes at once.
            QVERIFY(bDestroyed[0] && bDestroyed[2] && bDestroyed[3]);
        }

        bool bDestroyedWithPanel = false;
        {
            CAxisPanel panel;
            panel.AddSeries(new CCountingSeries(-1, &bDestroyedWithPanel));
        }
        QVERIFY(bDestroyedWithPanel);
    }

    void preCalcPolicy_data()
    {
        QTest::addColumn<Change>("change");
        // Calculations expected in the paint after the change. The change is made to the panel or
        // to the second series, so the first one shows what the panel alone causes.
        QTest::addColumn<int>("firstPreCalcs");
        QTest::addColumn<int>("secondPreCalcs");

        QTest::newRow("unchanged") << Change::None << 0 << 0;
        QTest::newRow("pan with the same span") << Change::Pan << 0 << 0;
        QTest::newRow("own data changed") << Change::DirtySecond << 0 << 1;
        QTest::newRow("chart resized") << Change::Resize << 1 << 1;
        QTest::newRow("other span") << Change::OtherSpan << 1 << 1;
        QTest::newRow("other vertical span") << Change::VerticalSpan << 1 << 1;
        QTest::newRow("point appended") << Change::AddXY << 0 << 0;
        QTest::newRow("points cleared") << Change::Clear << 0 << 1;
    }

    void preCalcPolicy()
    {
        QFETCH(Change, change);
        QFETCH(int, firstPreCalcs);
        QFETCH(int, secondPreCalcs);

        CAxisPanel panel;
        OstraTest::SetUpPanel(panel, QRect(0, 0, 220, 60), QRect(10, 0, 200, 50), 0, 100);
        auto* pFirst = new CCountingSeries;
        auto* pSecond = new CCountingSeries;
        panel.AddSeries(pFirst);
        panel.AddSeries(pSecond);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();

        OstraTest::PaintPanel(panel, option);
        QCOMPARE(pFirst->m_nPreCalc, 1);
        QCOMPARE(pSecond->m_nPreCalc, 1);
        QCOMPARE(pFirst->m_nDraw, 1);
        // The dirty flag is still set inside PreCalc and cleared by the end of the paint.
        QVERIFY(pFirst->m_bDirtyInPreCalc);
        QVERIFY(!pFirst->IsDirty());
        pFirst->ResetCounts();
        pSecond->ResetCounts();

        switch (change) {
        case Change::None:
            break;
        case Change::Pan:
            // 137 - 37 is still 100: the scale stays, only the offset moves.
            panel.m_axisHorizontal.SetMinMax(37, 137);
            break;
        case Change::DirtySecond:
            pSecond->MarkDirty();
            break;
        case Change::Resize:
            // 200 to 150 pixels for a span of 100: 2 pixels per unit become 1.5, which concerns
            // both series.
            panel.SetChartRect(10, 0, 150, 50);
            break;
        case Change::OtherSpan:
            panel.m_axisHorizontal.SetMinMax(0, 50);
            break;
        case Change::VerticalSpan:
            panel.m_axisVertical.SetMinMax(0, 200);
            break;
        case Change::AddXY:
            // Both ways of appending; neither asks for a new calculation, as the 0 in the row
            // says.
            pSecond->AddXY(5, 5);
            pSecond->Add(6);
            break;
        case Change::Clear:
            // Unlike appending, clearing makes the series calculate again in the next paint.
            pSecond->Clear();
            break;
        }

        OstraTest::PaintPanel(panel, option);
        QCOMPARE(pFirst->m_nPreCalc, firstPreCalcs);
        QCOMPARE(pSecond->m_nPreCalc, secondPreCalcs);
        // Drawn once either way, whether calculated again or not.
        QCOMPARE(pFirst->m_nDraw, 1);
        QCOMPARE(pSecond->m_nDraw, 1);
        QVERIFY(!pSecond->IsDirty());
    }

    // A draw without option recomputes the axes: the change of scale is
    // taken up by it and the next draw sees none.
    void nullOptionRecomputesOnly()
    {
        CAxisPanel panel;
        OstraTest::SetUpPanel(panel, QRect(0, 0, 220, 60), QRect(10, 0, 200, 50), 0, 100);
        auto* pSeries = new CCountingSeries;
        panel.AddSeries(pSeries);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        OstraTest::PaintPanel(panel, option);
        pSeries->ResetCounts();

        // Halves the scale, which would otherwise cost a PreCalc in the next paint.
        panel.SetChartRect(10, 0, 100, 50);
        QImage image(220, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        panel.Draw(&painter, nullptr);
        QCOMPARE(pSeries->m_nDraw, 0);
        QCOMPARE(pSeries->m_nPreCalc, 0);
        // 10 + 100 / 100 * 100 = 110; with the old width of 200 it would be 210.
        QCOMPARE(panel.m_axisHorizontal.CalcPosValue(100), 110);

        panel.Draw(&painter, &option);
        QCOMPARE(pSeries->m_nDraw, 1);
        QCOMPARE(pSeries->m_nPreCalc, 0);
    }

    void nullPainterIsRefused()
    {
        CAxisPanel panel;
        auto* pSeries = new CCountingSeries;
        panel.AddSeries(pSeries);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CAxisPanel::Draw: "));
        // The option is valid, so the null painter alone stops the draw.
        panel.Draw(nullptr, &option);
        QCOMPARE(pSeries->m_nDraw, 0);
    }

    void drawOrderAndPainterState()
    {
        CAxisPanel panel;
        OstraTest::SetUpPanel(panel, QRect(0, 0, 100, 40), QRect(0, 0, 100, 40), 0, 100);
        auto* pFirst = new CCountingSeries;
        // The first series changes the painter's pen as it draws; the second must still get the
        // pen set by the caller.
        pFirst->m_bChangePen = true;
        auto* pSecond = new CCountingSeries;
        panel.AddSeries(pFirst);
        panel.AddSeries(pSecond);

        QImage image(100, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Unlike a default pen in colour and width, so a reset to the default would be noticed.
        const QPen penBefore(QColor(9, 8, 7), 3);
        painter.setPen(penBefore);
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        panel.Draw(&painter, &option);
        QCOMPARE(pFirst->m_penAtDraw, penBefore);
        QCOMPARE(pSecond->m_penAtDraw, penBefore);
        QCOMPARE(painter.pen(), penBefore);
    }

    void namesAndRectangles()
    {
        CAxisPanel panel;
        panel.SetName("name");
        panel.SetTitle("title");
        panel.SetPanelRect(QRect(1, 2, 30, 40));
        panel.SetChartRect(5, 6, 7, 8);
        QCOMPARE(panel.GetName(), QString("name"));
        QCOMPARE(panel.GetTitle(), QString("title"));
        QCOMPARE(panel.GetPanelRect(), QRect(1, 2, 30, 40));
        // SetChartRect() takes width and height, while QRect's corners are inclusive: 5 + 7 - 1 =
        // 11 and 6 + 8 - 1 = 13.
        QCOMPARE(panel.GetChartRect(), QRect(QPoint(5, 6), QPoint(11, 13)));
    }
};

OSTRA_TEST_MAIN(TestAxisPanel)
#include "tst_AxisPanel.moc"
