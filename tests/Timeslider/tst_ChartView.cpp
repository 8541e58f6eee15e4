/*
 * Exercises the multi-row and single-row chart views through subclasses that count repaints and
 * expose the backing pixmap. Views are placed in a shown host, so a resize reaches them at once,
 * and custom events posted to them trigger further redraws. A redraw recomputes the chart
 * rectangle, fills the pixmap and hands the series an option structure built from the view's
 * properties. Most setters therefore show only after the next redraw, and the tests compare state
 * before and after one. Results are read from recorded options, repaint counts, child button
 * positions and exact pixel colours.
 */
#include "ChartPanelFixture.h"
#include "MouseSequence.h"
#include "TestSupport.h"
#include "WarningRecorder.h"
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeRectSeries.h"

#include <QLinearGradient>

using namespace OstraGUIToolkit;
using namespace OstraTest;

namespace {

const char kCalendarIcon[] = ":/OstraGUIToolkit/Timeslider/Images/Timeslider/Calendar.png";

// Which view, and whether it is in its alternative mode (simplified
// multi-row view, maximal single-row view).
enum ViewKind { Multi, MultiSimplified, SingleNormal, SingleMax };

// Without a parent the caller owns the view, until ShowIn() hands it to a host.
CChartView* MakeView(ViewKind eKind, QWidget* pParent = nullptr)
{
    switch (eKind) {
    case Multi:
        return new CCountingMultiChartView(pParent);
    case MultiSimplified: {
        auto* pView = new CCountingMultiChartView(pParent);
        // The multi-row view and its base hold separate simplify flags, and the derived method
        // hides the base one. The qualified call on the next line is needed to set the second
        // flag.
        pView->SetShowSimplifyMode();
        pView->CChartView::SetShowSimplifyMode(true);
        return pView;
    }
    case SingleNormal:
        return new CCountingSingleChartView(pParent);
    case SingleMax: {
        auto* pView = new CCountingSingleChartView(pParent);
        pView->ShowMaxsize();
        return pView;
    }
    }
    // Every enumerator returns above; this line covers only a value outside the enumeration.
    return nullptr;
}

// A hidden widget gets its resize event only when shown: the views live in
// a shown host, so that a resize reaches them at once.
void ShowIn(QWidget& host, QWidget* pView, const QSize& size)
{
    // Only the first view shown in a host sizes and shows it, so the size given here has to exceed
    // that of the views.
    if (!host.isVisible()) {
        host.resize(600, 200);
        host.show();
    }
    // Setting a parent hides a widget, so show() must come last. From here the host owns the view
    // and deletes it.
    pView->setParent(&host);
    pView->resize(size);
    pView->show();
}

int Repaints(CChartView* pView)
{
    // The static cast below relies on the view being one of the two counting classes that
    // MakeView() creates. Another CChartView subclass would make it undefined behaviour.
    if (auto* pMulti = dynamic_cast<CCountingMultiChartView*>(pView))
        return pMulti->m_nRepaints;
    return static_cast<CCountingSingleChartView*>(pView)->m_nRepaints;
}

QPixmap Pixmap(CChartView* pView)
{
    if (auto* pMulti = dynamic_cast<CCountingMultiChartView*>(pView))
        return pMulti->Pixmap();
    return static_cast<CCountingSingleChartView*>(pView)->Pixmap();
}

void PostRepaint(QObject* pView, int nCount = 1)
{
    // The event queue takes ownership of each event, so they are created on the heap. Custom
    // events are not merged, so three posts give three redraws.
    for (int i = 0; i < nCount; ++i)
        QCoreApplication::postEvent(pView, new QEvent(QEvent::User));
    // Delivers the queue before returning, so a test can check results without running an event
    // loop.
    QCoreApplication::sendPostedEvents();
}

// First and last row of a column holding a colour; (-1, -1) when none.
QPair<int, int> ColumnSpan(const QImage& image, int x, const QColor& color)
{
    // Matches the exact colour, so antialiased edge pixels do not count. Gaps are ignored: hits in
    // rows 31 to 40 and 50 to 58 give (31, 58).
    int nFirst = -1;
    int nLast = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == color) {
            if (nFirst < 0)
                nFirst = y;
            nLast = y;
        }
    }
    return qMakePair(nFirst, nLast);
}

} // namespace

// Needed to use the enum in addColumn and QFETCH. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ViewKind)

class TestChartView : public QObject
{
    Q_OBJECT

private slots:
    void construction_data()
    {
        QTest::addColumn<ViewKind>("kind");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QSize>("zoomSize");
        QTest::addColumn<bool>("zoomHidden");
        QTest::newRow("multi") << Multi << "MultiChartView" << QSize(17, 16) << false;
        QTest::newRow("multi simplified") << MultiSimplified << "SimplifyMultiChartView" << QSize(15, 15) << false;
        // An empty object name means that the single view sets none, unlike the multi-row views.
        // Its zoom buttons exist in normal size too, but hidden.
        QTest::newRow("single") << SingleNormal << QString() << QSize(32, 26) << true;
    }

    void construction()
    {
        QFETCH(ViewKind, kind);
        QFETCH(QString, objectName);
        QFETCH(QSize, zoomSize);
        QFETCH(bool, zoomHidden);
        QScopedPointer<CChartView> pView(MakeView(kind));
        QCOMPARE(pView->objectName(), objectName);
        QVERIFY(pView->testAttribute(Qt::WA_MouseTracking));
        QVERIFY(pView->autoFillBackground());

        auto* pZoomIn = pView->findChild<CToolButton*>("ZoomInBtn");
        auto* pZoomOut = pView->findChild<CToolButton*>("ZoomOutBtn");
        auto* pCalendar = pView->findChild<CPushButton*>("CalendarBtn");
        // findChild() returns null when either the name or the type does not match, so this check
        // must come before the first dereference.
        QVERIFY(pZoomIn && pZoomOut && pCalendar);
        QCOMPARE(pZoomIn->size(), zoomSize);
        QCOMPARE(pZoomOut->size(), zoomSize);
        // The view is never shown here, so isVisible() would be false for all buttons. isHidden()
        // tells a button hidden on purpose from one waiting for its parent.
        QCOMPARE(pZoomIn->isHidden(), zoomHidden);
        QCOMPARE(pZoomOut->isHidden(), zoomHidden);
        QCOMPARE(pCalendar->isHidden(), kind == MultiSimplified);
        if (kind == Multi)
            QCOMPARE(pCalendar->size(), QSize(165, 20));

        QCOMPARE(pCalendar->iconSize(), QSize(14, 14));
        QVERIFY(IsPlaceholder(pCalendar->icon().pixmap(14, 14), kCalendarIcon));
        QCOMPARE(pCalendar->cursor().shape(), Qt::PointingHandCursor);
    }

    void propertyDefaults()
    {
        CCountingMultiChartView view;
        // Each default is wrapped in the property's own type, since the comparison is between
        // QVariants. QColor() stands for an invalid colour, meaning that no background colour is
        // set.
        const QList<QPair<const char*, QVariant>> lstExpected = {
            {"m_colorAxisName", QColor(114, 114, 114)},
            {"m_colorAxisText", QColor(150, 150, 150)},
            {"m_colorAxisSmallText", QColor(81, 81, 81)},
            {"m_colorScaleLine", QColor(114, 114, 114)},
            {"m_colorMidLineTimeText", QColor(Qt::white)},
            {"m_bShowMidLine", true},
            {"m_colorMidLine", QColor(Qt::yellow)},
            {"m_colorMouseText", QColor(Qt::white)},
            {"m_colorTag", QColor(131, 131, 131)},
            {"m_colorTopBackground", QColor(Qt::black)},
            {"m_colorGridLine", QColor(Qt::black)},
            {"m_colorLeftChartBackground", QColor()},
            {"m_colorRightChartBackground", QColor()},
            {"m_colorSelectGridLine", QColor(Qt::red)},
            {"m_bOpenSelectRect", false},
            {"m_colorSelectRect", QColor(84, 90, 93)},
            {"m_dSelectRectOpacity", 0.7},
        };
        for (const auto& expected : lstExpected) {
            const QVariant value = view.property(expected.first);
            // An undeclared name yields an invalid QVariant, so a renamed property fails here with
            // its name in the message.
            QVERIFY2(value.isValid(), expected.first);
            QCOMPARE(value, expected.second);
        }

        // The multi-row view's own properties, in their declared order.
        const QMetaObject* pMeta = &CMultiChartView::staticMetaObject;
        QStringList lstOwn;
        // Starting at propertyOffset() skips everything inherited. Adding, removing or reordering
        // a property of the class fails the comparison below.
        for (int i = pMeta->propertyOffset(); i < pMeta->propertyCount(); ++i)
            lstOwn << pMeta->property(i).name();
        QCOMPARE(lstOwn, QStringList({"m_colorTopBackground", "m_colorGridLine", "m_colorLeftChartBackground",
                                      "m_colorRightChartBackground", "m_colorSelectGridLine", "m_bOpenSelectRect",
                                      "m_colorSelectRect", "m_dSelectRectOpacity"}));

        CCountingSingleChartView single;
        QVERIFY(single.property("m_pixGroove").value<QPixmap>().isNull());
        QVERIFY(single.property("m_pixTag").value<QPixmap>().isNull());
    }

    void postedEventsRedrawEachTime_data()
    {
        QTest::addColumn<ViewKind>("kind");
        QTest::newRow("multi") << Multi;
        QTest::newRow("single") << SingleNormal;
    }

    void postedEventsRedrawEachTime()
    {
        QFETCH(ViewKind, kind);
        QWidget host;
        CChartView* pView = MakeView(kind);
        ShowIn(host, pView, QSize(300, 60));
        // The resize has already caused repaints, so only the difference from this count is
        // checked.
        const int nAfterResize = Repaints(pView);
        auto* pSeries = new CCountingSeries;
        // Added after the first layout, so the series count starts at 0 and shows that adding a
        // series does not draw it.
        pView->AddSeries(pSeries);

        PostRepaint(pView, 3);
        // Three posted events must give three redraws: they are neither merged nor postponed to a
        // later paint.
        QCOMPARE(Repaints(pView) - nAfterResize, 3);
        QCOMPARE(pSeries->m_nDraw, 3);

        // Any custom event type redraws.
        QCoreApplication::postEvent(pView, new QEvent(QEvent::Type(QEvent::User + 7)));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(pSeries->m_nDraw, 4);
    }

    void zeroSizeKeepsNullPixmap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("zero width") << QSize(0, 60);
        QTest::newRow("zero height") << QSize(300, 0);
    }

    void zeroSizeKeepsNullPixmap()
    {
        QFETCH(QSize, size);
        QWidget host;
        // The host owns the view once ShowIn() has set the parent, so the test has no delete.
        auto& view = *new CCountingMultiChartView;
        ShowIn(host, &view, QSize(300, 60));
        const QRect rcChart = view.GetChartRect();
        // 300 pixels less a margin of 15 on either side leave 270, and 60 less 2 leave 58.
        QCOMPARE(rcChart, QRect(15, 0, 270, 58));
        auto* pSeries = new CCountingSeries;
        view.AddSeries(pSeries);

        view.resize(size);
        PostRepaint(&view);
        QVERIFY(view.Pixmap().isNull());
        // A view with no area drops its pixmap and stops before the layout, so the chart rectangle
        // keeps the value from the last usable size and no series is drawn.
        QCOMPARE(view.GetChartRect(), rcChart);
        QCOMPARE(pSeries->m_nDraw, 0);
    }

    void geometry_data()
    {
        QTest::addColumn<ViewKind>("kind");
        QTest::addColumn<QRect>("chart");
        QTest::addColumn<QPoint>("zoomIn");
        QTest::addColumn<QPoint>("zoomOut");
        QTest::addColumn<QPoint>("calendar");
        // At width 400, height 60.
        QTest::newRow("multi") << Multi << QRect(15, 0, 370, 58) << QPoint(358, 4) << QPoint(379, 4)
                               << QPoint(117, 2);
        // The right margin grows from 15 to 50 pixels (400 - 15 - 335), which keeps the smaller
        // zoom buttons at 362 and 381 clear of the chart.
        QTest::newRow("multi simplified") << MultiSimplified << QRect(15, 0, 335, 58) << QPoint(362, 4)
                                          << QPoint(381, 4) << QPoint(117, 2);
        // The zoom buttons are placed 2 pixels after the chart's end at 392, so zoom in at 429
        // lies outside the 400 pixel view. They are hidden in this mode.
        QTest::newRow("single normal") << SingleNormal << QRect(24, 0, 368, 58) << QPoint(429, 17)
                                       << QPoint(394, 17) << QPoint(0, 0);
        // The chart gives up another 92 pixels and ends at 300, which brings both buttons inside
        // the view: zoom out at 302 and, after its 32 pixels and a gap of 3, zoom in at 337.
        QTest::newRow("single maximal") << SingleMax << QRect(24, 0, 276, 58) << QPoint(337, 17)
                                        << QPoint(302, 17) << QPoint(0, 0);
    }

    void geometry()
    {
        QFETCH(ViewKind, kind);
        QFETCH(QRect, chart);
        QFETCH(QPoint, zoomIn);
        QFETCH(QPoint, zoomOut);
        QFETCH(QPoint, calendar);
        QWidget host;
        CChartView* pView = MakeView(kind);
        ShowIn(host, pView, QSize(400, 60));
        QCOMPARE(pView->GetChartRect(), chart);
        QCOMPARE(pView->GetPanelRect(), QRect(0, 0, 400, 60));
        // The backing pixmap covers the whole view, margins included, not just the chart.
        QCOMPARE(Pixmap(pView).size(), QSize(400, 60));
        QCOMPARE(pView->findChild<CToolButton*>("ZoomInBtn")->pos(), zoomIn);
        QCOMPARE(pView->findChild<CToolButton*>("ZoomOutBtn")->pos(), zoomOut);
        QCOMPARE(pView->findChild<CPushButton*>("CalendarBtn")->pos(), calendar);

        if (auto* pMulti = dynamic_cast<CMultiChartView*>(pView)) {
            int nLeft = 0;
            int nRight = 0;
            pMulti->GetMargins(nLeft, nRight);
            QCOMPARE(nLeft, chart.left());
            // QRect::right() is the last column inside the rectangle, hence the extra 1: for the
            // plain multi-row view 400 - 384 - 1 = 15.
            QCOMPARE(nRight, 400 - chart.right() - 1);
        }
    }

    void singleSizeSwitch()
    {
        QWidget host;
        auto& view = *new CCountingSingleChartView;
        ShowIn(host, &view, QSize(400, 60));
        auto* pZoomIn = view.findChild<CToolButton*>("ZoomInBtn");
        // Taken after the first layout, so that any repaint caused by the switch itself would
        // show.
        const int nRepaints = view.m_nRepaints;
        view.ShowMaxsize();
        QVERIFY(!pZoomIn->isHidden());
        // The button moves and appears at once, while the chart rectangle still has its old right
        // edge.
        QCOMPARE(pZoomIn->pos(), QPoint(337, 17));
        // Neither switch redraws; the chart follows at the next redraw.
        QCOMPARE(view.m_nRepaints, nRepaints);
        QCOMPARE(view.GetChartRect().right(), 391);
        PostRepaint(&view);
        // The maximal chart starts at 24 and is 276 wide, so its last column is 24 + 276 - 1 =
        // 299; the normal one ends at 24 + 368 - 1 = 391.
        QCOMPARE(view.GetChartRect().right(), 299);

        view.ShowNormalSize();
        QVERIFY(pZoomIn->isHidden());
        QCOMPARE(pZoomIn->pos(), QPoint(429, 17));
        PostRepaint(&view);
        QCOMPARE(view.GetChartRect().right(), 391);
    }

    void buttonSignals()
    {
        QWidget host;
        auto& view = *new CCountingMultiChartView;
        ShowIn(host, &view, QSize(400, 60));
        QSignalSpy spyIn(&view, SIGNAL(SignalZoomIn()));
        QSignalSpy spyOut(&view, SIGNAL(SignalZoomOut()));
        QSignalSpy spyCalendar(&view, SIGNAL(SignalCalendarBtnClicked()));
        auto* pZoomIn = view.findChild<CToolButton*>("ZoomInBtn");
        auto* pZoomOut = view.findChild<CToolButton*>("ZoomOutBtn");
        auto* pCalendar = view.findChild<CPushButton*>("CalendarBtn");

        // The zoom signals fire on the press already.
        Mouse::Press(pZoomIn, QPoint(5, 5));
        QCOMPARE(spyIn.count(), 1);
        Mouse::Release(pZoomIn, QPoint(5, 5));
        // The release must not signal again, or one click would zoom twice.
        QCOMPARE(spyIn.count(), 1);
        Mouse::Press(pZoomOut, QPoint(5, 5));
        QCOMPARE(spyOut.count(), 1);
        Mouse::Release(pZoomOut, QPoint(5, 5));

        // The calendar only on a click.
        Mouse::Press(pCalendar, QPoint(5, 5));
        QCOMPARE(spyCalendar.count(), 0);
        Mouse::Release(pCalendar, QPoint(5, 5));
        QCOMPARE(spyCalendar.count(), 1);
        // Repeated at the end to show that neither the zoom out nor the calendar button triggered
        // a signal of its neighbours.
        QCOMPARE(spyIn.count(), 1);
        QCOMPARE(spyOut.count(), 1);
    }

    void calendarTime()
    {
        CCountingMultiChartView view;
        QSignalSpy spy(&view, SIGNAL(SignalCalendarDateChanged(QDate)));
        auto* pCalendar = view.findChild<CPushButton*>("CalendarBtn");
        // Until a time is set there is no date, so the first call below counts as a date change
        // and signals.
        QVERIFY(view.GetCalendarTime().isNull());

        const QDateTime dtFirst(QDate(2024, 5, 1), QTime(8, 30, 5));
        view.SetCalendarTime(dtFirst);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDate(), QDate(2024, 5, 1));
        QCOMPARE(pCalendar->text(), QString("2024/05/01 08:30:05"));
        QCOMPARE(view.GetCalendarTime(), dtFirst);

        view.SetCalendarTime(QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59)));
        // The signal carries only the date. A new time on the same day updates the button text but
        // does not signal.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(pCalendar->text(), QString("2024/05/01 23:59:59"));

        // Midnight of the next day is just one second later, yet the date differs, so the signal
        // fires again.
        view.SetCalendarTime(QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toDate(), QDate(2024, 5, 2));
    }

    void midLine_data()
    {
        QTest::addColumn<ViewKind>("kind");
        QTest::addColumn<bool>("baseSimplified");
        QTest::addColumn<bool>("show");
        QTest::addColumn<int>("expectedTop");
        QTest::newRow("normal") << Multi << false << true << 31;
        QTest::newRow("hidden") << Multi << false << false << -1;
        QTest::newRow("simplified") << MultiSimplified << true << true << 11;
        QTest::newRow("simplified hidden") << MultiSimplified << true << false << -1;
        // The start follows the base's flag, not the multi-row view's own.
        QTest::newRow("multi flag only") << MultiSimplified << false << true << 31;
        QTest::newRow("single") << SingleNormal << false << true << 31;
    }

    void midLine()
    {
        QFETCH(ViewKind, kind);
        QFETCH(bool, baseSimplified);
        QFETCH(bool, show);
        QFETCH(int, expectedTop);
        QWidget host;
        CChartView* pView = MakeView(kind);
        // Replaces the base flag that MakeView() set, so that the row can combine it freely with
        // the multi-row view's own flag.
        pView->CChartView::SetShowSimplifyMode(baseSimplified);
        pView->SetMidLineColor(ChartColors::kMidLine);
        pView->SetShowMidLine(show);
        ShowIn(host, pView, QSize(400, 80));
        PostRepaint(pView);

        const QImage image = pView->grab().toImage();
        const QRect rcChart = pView->GetChartRect();
        // The line stands in the middle of the chart, not of the view. For the simplified view the
        // chart spans 15 to 349, so the column is 182 and not 200.
        const int x = (rcChart.left() + rcChart.right()) / 2;
        if (expectedTop < 0) {
            // Searches the whole image, so a line drawn in the wrong place would fail as well.
            QCOMPARE(CountColor(image, ChartColors::kMidLine), 0);
            return;
        }
        const QPair<int, int> span = ColumnSpan(image, x, ChartColors::kMidLine);
        // The square cap may reach one pixel beyond each end.
        QVERIFY2(span.first == expectedTop || span.first == expectedTop - 1, qPrintable(QString::number(span.first)));
        // At a view height of 80 the chart is 78 high, so the line may end in row 78 or 79, the
        // last row of the image.
        QVERIFY(span.second >= rcChart.height() && span.second <= rcChart.height() + 1);
        // Two pixels wide.
        QCOMPARE(ColorSpan(image, 50, ChartColors::kMidLine).second - ColorSpan(image, 50, ChartColors::kMidLine).first,
                 1);
    }

    void optionFilledPerView()
    {
        QWidget host;
        auto& multi = *new CCountingMultiChartView;
        // Everything is set before the view is shown, so the redraw caused by the first resize
        // already carries these values.
        multi.setProperty("m_colorTopBackground", ChartColors::kTopBackground);
        multi.setProperty("m_colorGridLine", ChartColors::kGridLine);
        multi.setProperty("m_colorLeftChartBackground", ChartColors::kLeftChartBackground);
        multi.setProperty("m_colorRightChartBackground", ChartColors::kRightChartBackground);
        multi.setProperty("m_colorSelectGridLine", ChartColors::kSelectGridLine);
        multi.setProperty("m_bOpenSelectRect", true);
        multi.setProperty("m_colorSelectRect", ChartColors::kSelectRect);
        multi.setProperty("m_dSelectRectOpacity", 0.25);
        multi.SetAxisNameColor(ChartColors::kAxisName);
        multi.SetAxisTextColor(ChartColors::kAxisText);
        multi.SetAxisSmallTextColor(ChartColors::kAxisSmallText);
        multi.SetScaleLineColor(ChartColors::kScaleLine);
        multi.SetMouseTextColor(ChartColors::kMouseText);
        multi.SetMidLineColor(ChartColors::kMidLine);
        multi.setProperty("m_colorTag", ChartColors::kTag);
        auto* pRecorder = new CRecordingSeries;
        multi.AddSeries(pRecorder);
        ShowIn(host, &multi, QSize(300, 60));

        // A reference to the recorder's copy: it shows what the series received at its latest
        // draw, not the current state of the view.
        const QStyleOptionTimeSlider& option = pRecorder->m_option;
        QCOMPARE(option.m_nChartMargin, 15);
        QCOMPARE(option.m_colorTopBackground, ChartColors::kTopBackground);
        QCOMPARE(option.m_colorGridLine, ChartColors::kGridLine);
        QCOMPARE(option.m_colorLeftChartBackground, ChartColors::kLeftChartBackground);
        QCOMPARE(option.m_colorRightChartBackground, ChartColors::kRightChartBackground);
        QCOMPARE(option.m_colorSelectGridLine, ChartColors::kSelectGridLine);
        QVERIFY(option.m_bOpenSelectRect);
        QCOMPARE(option.m_colorSelectRect, ChartColors::kSelectRect);
        QCOMPARE(option.m_dSelectRectOpacity, 0.25);
        QCOMPARE(option.m_colorAxisName, ChartColors::kAxisName);
        QCOMPARE(option.m_colorAxisText, ChartColors::kAxisText);
        QCOMPARE(option.m_colorAxisSmallText, ChartColors::kAxisSmallText);
        QCOMPARE(option.m_colorScaleLine, ChartColors::kScaleLine);
        QCOMPARE(option.m_colorMouseText, ChartColors::kMouseText);
        QCOMPARE(option.m_colorMidLine, ChartColors::kMidLine);
        QCOMPARE(option.m_colorTag, ChartColors::kTag);
        // The groove pixmap belongs to the single view, so the multi-row view leaves this field
        // empty.
        QVERIFY(option.m_pixGroove.isNull());

        QWidget host2;
        auto& single = *new CCountingSingleChartView;
        auto* pSingleRecorder = new CRecordingSeries;
        single.AddSeries(pSingleRecorder);
        // The first redraw happens here, before the pixmaps are set, so the count taken below
        // isolates the two setters.
        ShowIn(host2, &single, QSize(300, 60));
        QPixmap pixGroove(20, 11);
        pixGroove.fill(Qt::red);
        QPixmap pixTag(8, 8);
        pixTag.fill(Qt::blue);
        const int nRepaints = single.m_nRepaints;
        single.SetGroovePixmap(pixGroove);
        single.SetTagPixmap(pixTag);
        // Each pixmap change redraws at once.
        QCOMPARE(single.m_nRepaints, nRepaints + 2);
        // Copies of a QPixmap share their data and the cache key. Equal keys show that the very
        // pixmap passed in reached the series, not a scaled or converted one.
        QCOMPARE(pSingleRecorder->m_option.m_pixGroove.cacheKey(), pixGroove.cacheKey());
        QCOMPARE(pSingleRecorder->m_option.m_pixTag.cacheKey(), pixTag.cacheKey());
        // The single view passes no margin, although its chart starts at 24. The multi-row view
        // passes its 15.
        QCOMPARE(pSingleRecorder->m_option.m_nChartMargin, 0);
        QCOMPARE(pSingleRecorder->m_option.m_colorTag, QColor(131, 131, 131));
        QCOMPARE(single.GetGroovePixmap().cacheKey(), pixGroove.cacheKey());
    }

    void propertyShowsAtNextRedraw()
    {
        QWidget host;
        auto& view = *new CCountingMultiChartView;
        auto* pRecorder = new CRecordingSeries;
        view.AddSeries(pRecorder);
        ShowIn(host, &view, QSize(300, 60));
        const int nDraws = pRecorder->m_nDraw;

        view.SetAxisTextColor(ChartColors::kAxisText);
        view.setProperty("m_colorGridLine", ChartColors::kGridLine);
        // Neither a setter nor setProperty() redraws, so the series still holds the default colour
        // from the last draw.
        QCOMPARE(pRecorder->m_nDraw, nDraws);
        QCOMPARE(pRecorder->m_option.m_colorAxisText, QColor(150, 150, 150));

        PostRepaint(&view);
        // One redraw picks up both changes together, so several properties can be set at the cost
        // of a single repaint.
        QCOMPARE(pRecorder->m_option.m_colorAxisText, ChartColors::kAxisText);
        QCOMPARE(pRecorder->m_option.m_colorGridLine, ChartColors::kGridLine);
    }

    void styleSheetProperties()
    {
        QWidget host;
        auto& view = *new CCountingMultiChartView;
        // The selector matches the object name set by the constructor, so it would miss a view in
        // simplified mode, which is named differently. The qproperty- entries write through the
        // declared properties.
        view.setStyleSheet("#MultiChartView { qproperty-m_colorMidLineTimeText: rgb(1, 2, 3);"
                           " qproperty-m_colorMidLine: rgb(90, 0, 160); qproperty-m_colorTag: rgb(4, 5, 6);"
                           " qproperty-m_colorTopBackground: rgb(7, 8, 9); qproperty-m_bShowMidLine: false; }");
        // Qt applies qproperty- values when a widget is polished, normally at its first show. This
        // view is still hidden, so polishing is forced before the values are read.
        view.ensurePolished();
        QCOMPARE(view.GetMidLineTimeTextColor(), QColor(1, 2, 3));
        QCOMPARE(view.GetMidLineColor(), ChartColors::kMidLine);
        QCOMPARE(view.property("m_colorTag").value<QColor>(), QColor(4, 5, 6));
        QCOMPARE(view.property("m_colorTopBackground").value<QColor>(), QColor(7, 8, 9));
        QVERIFY(!view.IsShowMidLine());

        // The mid-line time text colour is stored but never painted.
        ShowIn(host, &view, QSize(300, 60));
        // The style sheet switched the mid line off. It is switched on again so that the
        // comparison covers a view with the line enabled.
        view.SetShowMidLine(true);
        const QImage before = view.grab().toImage();
        view.SetMidLineTimeTextColor(QColor(250, 10, 10));
        PostRepaint(&view);
        // A full image comparison after a redraw: a single pixel using the new colour would fail
        // it.
        QCOMPARE(view.grab().toImage(), before);
    }

    void backgroundFillsNewPixmap_data()
    {
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::newRow("colour") << QBrush(QColor(10, 200, 30)) << QColor(10, 200, 30) << QColor(10, 200, 30);
        QLinearGradient gradient(0, 0, 300, 0);
        gradient.setColorAt(0, QColor(255, 0, 0));
        gradient.setColorAt(1, QColor(0, 0, 255));
        // The gradient spans the 300 pixels of the view and is sampled at pixel centres. Pixel 1
        // lies at 1.5 / 300, which gives red 255 * 0.995 = 254; pixel 298 mirrors this in blue.
        QTest::newRow("gradient") << QBrush(gradient) << QColor(254, 0, 0) << QColor(1, 0, 254);
    }

    void backgroundFillsNewPixmap()
    {
        QFETCH(QBrush, brush);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        QWidget host;
        auto& view = *new CCountingSingleChartView;
        QPalette palette = view.palette();
        // The brush goes into the palette's Window role, which the view has to copy into its
        // pixmap itself, as the pixmap would otherwise hide the widget background.
        palette.setBrush(QPalette::Window, brush);
        view.setPalette(palette);
        ShowIn(host, &view, QSize(300, 60));

        QImage image;
        {
            // The recorder lives only in this block, so it covers the redraw and the pixmap read
            // but no warnings from the set-up.
            const OstraTest::CWarningRecorder recorder;
            PostRepaint(&view);
            image = view.Pixmap().toImage();
            QVERIFY2(recorder.Warnings().isEmpty(), qPrintable(recorder.Warnings().join('\n')));
        }

        // Below the groove, clear of the buttons; the gradient within a step.
        auto near = [](const QColor& a, const QColor& b) {
            // Compares channel by channel, so rounding differences in the gradient pass but a
            // wrong colour does not.
            return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
        };
        QVERIFY(near(image.pixelColor(1, 55), left));
        QVERIFY(near(image.pixelColor(298, 55), right));
        // The painted widget must show the same background as the pixmap.
        QVERIFY(near(view.grab().toImage().pixelColor(298, 55), right));
    }

    void barsFollowResize()
    {
        // Two bars of one level: the second is drawn from the cached pixels.
        QWidget host;
        auto& view = *new CCountingSingleChartView;
        // The mid line starts at about row 31 and its cap may reach row 30, the row probed below.
        // Without it that row holds only the bars.
        view.SetShowMidLine(false);
        auto* pRecord = new CTimeRectSeries;
        view.AddSeries(pRecord);
        // Set before the first layout, so the redraws below compute their ratio from this range.
        view.m_axisHorizontal.SetMinMax(0, 1000);
        const QColor kBar(220, 0, 0);
        // The x of each point is a time on the axis and the y a pixel row, so rows 29 to 36
        // contain the probed row 30.
        pRecord->AddPoint(QPoint(100, 29), QPoint(200, 36), QBrush(kBar), 1);
        pRecord->AddPoint(QPoint(600, 29), QPoint(700, 36), QBrush(kBar), 1);
        ShowIn(host, &view, QSize(232, 60)); // chart 200 pixels: 5 seconds a pixel
        PostRepaint(&view);
        // At 5 units a pixel the second bar ends at 700 / 5 = 140 pixels after the chart start at
        // 24.
        QCOMPARE(ColorSpan(view.Pixmap().toImage(), 30, kBar).second, 24 + 140);

        view.resize(432, 60); // chart 400 pixels
        PostRepaint(&view);
        const QImage image = view.Pixmap().toImage();
        // At 2.5 units a pixel the first bar starts at 100 / 2.5 = 40 and the second ends at 700 /
        // 2.5 = 280. Pixels kept from the smaller chart would still end at 140.
        QCOMPARE(ColorSpan(image, 30, kBar), qMakePair(24 + 40, 24 + 280));
        // The second bar now covers 240 to 280, so 250 lies inside it, while 150 lies in the gap
        // between 80 and 240.
        QCOMPARE(image.pixelColor(24 + 250, 30), kBar);
        QVERIFY(image.pixelColor(24 + 150, 30) != kBar);
    }
};

// The Q_OBJECT class is defined in this source file, so the generated moc code is included after
// it, where the class is complete.
OSTRA_TEST_MAIN(TestChartView)
#include "tst_ChartView.moc"
