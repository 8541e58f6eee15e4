/*
 * Checks a pie chart item view by sampling painted pixels, asking for indexes at points and
 * calling its label helpers directly. PieFixture holds a model and a view: Fill adds values with
 * colours, Show sets the model and opens the window, and ReDrawChart then names the cells to
 * chart. That last call fixes the cells, their total and the legend names, whereas later model
 * changes affect the slices against the old total. The view has a known height, so angles and
 * radii translate to exact viewport points through PointAt.
 */
#include "ItemView/PieChartView.h"
#include "ItemView/PieChartView_p.h"
#include "Menu/Menu.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QRubberBand>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtMath>

#include <cmath>

using namespace OstraGUIToolkit;

namespace {

// View height 220: total size 220, pie 200 at (10, 10), centre (110, 110),
// legend squares from x = 310.
constexpr int kViewHeight = 220;
constexpr int kCentre = kViewHeight / 2;
constexpr int kPie = kViewHeight - 20;
constexpr int kSquareX = kPie + 10 + 100;

// Opens protected parts of the view to the tests. The cursor action enum is protected in Qt, so
// its values are repeated as plain ints that a data table can hold, and MoveCursor casts them
// back.
class CTestPieChartView : public CPieChartView
{
public:
    using CPieChartView::CPieChartView;
    using CPieChartView::setSelection;

    static constexpr int kMoveUp = MoveUp;
    static constexpr int kMoveLeft = MoveLeft;
    static constexpr int kMoveDown = MoveDown;
    static constexpr int kMoveRight = MoveRight;
    static constexpr int kMoveHome = MoveHome;
    static constexpr int kMovePageDown = MovePageDown;

    QModelIndex MoveCursor(int iAction) { return moveCursor(CursorAction(iAction), Qt::NoModifier); }
};

// Records the display-header reads, which only the legend names make.
class CHeaderRecordingModel : public QStandardItemModel
{
public:
    // Mutable because headerData is const and still has to record.
    mutable QList<QPair<int, int>> lstHeaderReads; // (orientation, section)

    QVariant headerData(int iSection, Qt::Orientation orientation, int iRole) const override
    {
        // Other roles pass through unrecorded. The base class answers in either case, so recording
        // does not alter what the view gets.
        if (iRole == Qt::DisplayRole)
            lstHeaderReads.append({int(orientation), iSection});
        return QStandardItemModel::headerData(iSection, orientation, iRole);
    }
};

// One column of values, each row with its colour (role 257) and a row
// header "r<row>".
struct PieFixture
{
    // Declared before the view, so the view is destroyed first and never outlives its model.
    CHeaderRecordingModel model;
    CTestPieChartView view;

    // With two columns, Fill still puts items in column 0 only. Cells of column 1 are valid
    // indexes without a value until a test sets an item there.
    explicit PieFixture(int nColumns = 1) { model.setColumnCount(nColumns); }

    // The item belongs to nobody until appendRow or setItem hands it to the model or to a parent
    // item.
    QStandardItem* NewValue(double dValue, const QString& strColour)
    {
        auto* pItem = new QStandardItem;
        pItem->setData(dValue, Qt::DisplayRole);
        pItem->setData(strColour, 257);
        return pItem;
    }

    // Expects an empty model, as rows are addressed from 0. There must be at least as many colours
    // as values; surplus colours are ignored, which lets a table reuse one list of three.
    QList<QModelIndex> Fill(const QList<double>& lstValues, const QStringList& lstColours)
    {
        QList<QModelIndex> lstIndex;
        for (int i = 0; i < lstValues.size(); ++i) {
            model.appendRow(NewValue(lstValues.at(i), lstColours.at(i)));
            // Set after the row is appended, because QStandardItemModel refuses header data for a
            // section that does not exist yet.
            model.setHeaderData(i, Qt::Vertical, QStringLiteral("r%1").arg(i));
            lstIndex.append(model.index(i, 0));
        }
        return lstIndex;
    }

    void Show()
    {
        view.setModel(&model);
        // Wide enough for the pie and for the legend squares that start at x = 310.
        view.resize(560, kViewHeight);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    void Chart(const QList<double>& lstValues, const QStringList& lstColours)
    {
        const QList<QModelIndex> lstIndex = Fill(lstValues, lstColours);
        Show();
        view.ReDrawChart(lstIndex, true);
    }

    // grab() renders the viewport anew, so a changed model or setting shows without waiting for a
    // repaint.
    QImage Grab() { return view.viewport()->grab().toImage(); }
};

// Viewport point at an angle (degrees, counter-clockwise from three
// o'clock) and a distance from the pie's centre.
QPoint PointAt(double dDegrees, double dRadius)
{
    // Widget y grows downwards, hence the minus for the sine: 90 degrees at distance 80 gives
    // (110, 30), above the centre.
    const double dRadians = qDegreesToRadians(dDegrees);
    return QPoint(qRound(kCentre + dRadius * std::cos(dRadians)), qRound(kCentre - dRadius * std::sin(dRadians)));
}

QColor Background(const QWidget* pViewport)
{
    // Taken from the palette rather than written as white, so the tests hold under other colour
    // schemes.
    return pViewport->palette().color(pViewport->backgroundRole());
}

using Samples = QList<QPair<double, QString>>; // mid angle -> colour name, "" for background

} // namespace

// Lets QVariant carry the type, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Samples)

class TestPieChartView : public QObject
{
    Q_OBJECT

private slots:
    void slicePixels_data()
    {
        QTest::addColumn<QList<double>>("lstValues");
        QTest::addColumn<QStringList>("lstColours");
        QTest::addColumn<Samples>("samples");

        const QStringList lstRgb = {"#ff0000", "#00ff00", "#0000ff"};
        // A slice sweeps value / total * 360: with a total of 4, a value of 1 gives 90 degrees and
        // 2 gives 180. Slices follow one another counter-clockwise from three o'clock.
        QTest::newRow("1, 1, 2: 90, 90 and 180 degrees")
            << QList<double>({1, 1, 2}) << lstRgb
            << Samples({{45, "#ff0000"}, {135, "#00ff00"}, {225, "#0000ff"}, {315, "#0000ff"}});
        // Sampled at 1 and 359 degrees too, to catch a gap where the circle closes.
        QTest::newRow("single value: full circle")
            << QList<double>({5}) << lstRgb
            << Samples({{1, "#ff0000"}, {90, "#ff0000"}, {180, "#ff0000"}, {270, "#ff0000"}, {359, "#ff0000"}});
        // The total is 2, so red covers [0, 180) and the third value starts right at 180, in its
        // own colour: the 0 uses up no colour of its neighbours.
        QTest::newRow("0 neither draws nor moves the start")
            << QList<double>({1, 0, 1}) << lstRgb << Samples({{90, "#ff0000"}, {270, "#0000ff"}});
        QTest::newRow("3, 0, -1: one slice")
            << QList<double>({3, 0, -1}) << lstRgb << Samples({{45, "#ff0000"}, {200, "#ff0000"}});
        // 1 of 4 ends at 90 degrees, so 200 lies in the second slice. Names and hex codes may be
        // mixed.
        QTest::newRow("named colours") << QList<double>({1, 3}) << QStringList({"red", "#3366cc"})
                                       << Samples({{45, "#ff0000"}, {200, "#3366cc"}});
    }

    void slicePixels()
    {
        QFETCH(QList<double>, lstValues);
        QFETCH(QStringList, lstColours);
        QFETCH(Samples, samples);

        PieFixture fixture;
        fixture.Chart(lstValues, lstColours);
        const QImage image = fixture.Grab();
        for (const auto& sample : samples) {
            // A quarter of the pie's width is half its radius, 50 pixels out: clear of the outline
            // and of the centre, where the slices meet.
            const QPoint pt = PointAt(sample.first, kPie / 4);
            QCOMPARE(image.pixelColor(pt), QColor(sample.second));
        }
    }

    void legend_data()
    {
        QTest::addColumn<QList<double>>("lstValues");
        QTest::addColumn<QStringList>("lstSquares"); // colour per legend position, "" for none

        const QStringList lstRgb = {"#ff0000", "#00ff00", "#0000ff"};
        QTest::newRow("all listed") << QList<double>({1, 1, 2}) << lstRgb;
        // A value of 0 has no slice and still gets a legend entry. The negative one gets none, so
        // the third place shows the background.
        QTest::newRow("0 listed, negative skipped without a gap")
            << QList<double>({3, 0, -1}) << QStringList({"#ff0000", "#00ff00", ""});
        // The remaining entries move up: row 1 takes the first place and keeps its own colour,
        // green.
        QTest::newRow("negative first") << QList<double>({-1, 2, 3}) << QStringList({"#00ff00", "#0000ff", ""});
    }

    void legend()
    {
        QFETCH(QList<double>, lstValues);
        QFETCH(QStringList, lstSquares);

        PieFixture fixture;
        fixture.Chart(lstValues, {"#ff0000", "#00ff00", "#0000ff"});
        const QImage image = fixture.Grab();
        for (int i = 0; i < lstSquares.size(); ++i) {
            // Ten pixels into a square from its left and top edges. The squares are 30 apart, so
            // the samples lie at (320, 40), (320, 70) and (320, 100).
            const QPoint ptSquare(kSquareX + 10, 10 + 20 + 30 * i + 10);
            const QColor colour = lstSquares.at(i).isEmpty() ? Background(fixture.view.viewport())
                                                             : QColor(lstSquares.at(i));
            QCOMPARE(image.pixelColor(ptSquare), colour);
        }
    }

    void labelTexts_data()
    {
        QTest::addColumn<double>("dValue");
        QTest::addColumn<QString>("strValue");
        QTest::addColumn<double>("dSweep");
        QTest::addColumn<QString>("strPercent");

        // The percentage comes from the sweep, not from the value: 90 / 360 is 25%.
        QTest::newRow("1 of 4") << 1.0 << "1" << 90.0 << "25%";
        QTest::newRow("half") << 2.0 << "2" << 180.0 << "50%";
        // The percentage has two significant digits. 100 does not fit into two, so general number
        // formatting turns to an exponent.
        QTest::newRow("full circle") << 5.0 << "5" << 360.0 << "1e+02%";
        // The double nearest to 0.1 is slightly larger, and 32 significant digits make that
        // visible. A value such as 1.5 is exact and prints short.
        QTest::newRow("0.1 in 32 digits") << 0.1 << "0.10000000000000000555111512312578" << 18.0 << "5%";
        // 120 / 360 is 33.33...%, cut to two digits.
        QTest::newRow("a third") << 1.5 << "1.5" << 120.0 << "33%";
    }

    void labelTexts()
    {
        QFETCH(double, dValue);
        QFETCH(QString, strValue);
        QFETCH(double, dSweep);
        QFETCH(QString, strPercent);

        QCOMPARE(Internal::PieValueText(dValue), strValue);
        QCOMPARE(Internal::PiePercentText(dSweep), strPercent);
    }

    void thinSliceLabels_data()
    {
        // The line runs from the arc point diagonally outwards by 10, then 5 further sideways to
        // the text. On the left side the text starts its own width, 30, before the line's end, so
        // that it finishes there. The percentage goes one font height, 12, below the value.
        QTest::addColumn<double>("dStart");
        QTest::addColumn<bool>("bShowValue");
        QTest::addColumn<QPoint>("bend");      // from the arc point
        QTest::addColumn<QPoint>("end");       // from the arc point
        QTest::addColumn<QPoint>("value");     // from the end point
        QTest::addColumn<QPoint>("percent");   // from the end point

        // Sweep 10, value text 30 wide, percent text 20 wide, font height 12.
        QTest::newRow("mid 45") << 40.0 << true << QPoint(10, -10) << QPoint(15, -10) << QPoint(0, 0)
                                << QPoint(0, 12);
        // A middle angle of exactly 90 still counts as upper right. In the same way 180 goes with
        // the upper left and 270 with the lower left, so a quadrant includes its upper limit.
        QTest::newRow("mid 90") << 85.0 << true << QPoint(10, -10) << QPoint(15, -10) << QPoint(0, 0)
                                << QPoint(0, 12);
        QTest::newRow("mid 135") << 130.0 << true << QPoint(-10, -10) << QPoint(-15, -10) << QPoint(-30, 0)
                                 << QPoint(-30, 12);
        QTest::newRow("mid 180") << 175.0 << true << QPoint(-10, -10) << QPoint(-15, -10) << QPoint(-30, 0)
                                 << QPoint(-30, 12);
        QTest::newRow("mid 225") << 220.0 << true << QPoint(-10, 10) << QPoint(-15, 10) << QPoint(-30, 0)
                                 << QPoint(-30, 12);
        QTest::newRow("mid 270") << 265.0 << true << QPoint(-10, 10) << QPoint(-15, 10) << QPoint(-30, 0)
                                 << QPoint(-30, 12);
        QTest::newRow("mid 315") << 310.0 << true << QPoint(10, 10) << QPoint(15, 10) << QPoint(0, 0)
                                 << QPoint(0, 12);
        // The percentage moves up into the value's line. Its shift to the left stays at 30, the
        // value's width, although its own text is 20 wide.
        QTest::newRow("value hidden, left: percent aligned by the value's width")
            << 130.0 << false << QPoint(-10, -10) << QPoint(-15, -10) << QPoint(-30, 0) << QPoint(-30, 0);
        QTest::newRow("value hidden, right") << 40.0 << false << QPoint(10, -10) << QPoint(15, -10) << QPoint(0, 0)
                                             << QPoint(0, 0);
    }

    void thinSliceLabels()
    {
        QFETCH(double, dStart);
        QFETCH(bool, bShowValue);
        QFETCH(QPoint, bend);
        QFETCH(QPoint, end);
        QFETCH(QPoint, value);
        QFETCH(QPoint, percent);

        // The sweep is fixed at 10, so the middle angle is dStart + 5, and dStart 40 tests 45
        // degrees.
        const Internal::PieLabelPlacement placement =
            Internal::PlacePieLabels(dStart, 10, kPie, 30, 20, 12, bShowValue);
        QVERIFY(placement.bLeaderLines);
        const double dMid = qDegreesToRadians(dStart + 5);
        // Positions are relative to the pie's own square, whose centre is (100, 100), not to the
        // viewport. The placement holds whole pixels, so it may differ by up to one from the exact
        // point.
        QVERIFY(qAbs(placement.ptArc.x() - (kPie / 2 + kPie / 2 * std::cos(dMid))) < 1.01);
        QVERIFY(qAbs(placement.ptArc.y() - (kPie / 2 - kPie / 2 * std::sin(dMid))) < 1.01);
        // Compared as offsets from the arc point, which makes them exact whatever way that point
        // was rounded.
        QCOMPARE(placement.ptBend - placement.ptArc, bend);
        QCOMPARE(placement.ptEnd - placement.ptArc, end);
        QCOMPARE(placement.ptValue - placement.ptEnd, value);
        QCOMPARE(placement.ptPercent - placement.ptEnd, percent);
    }

    void wideSliceLabels_data()
    {
        // Both texts are centred on the point halfway between the centre and the middle of the
        // arc. For the full circle the middle angle is 180, the arc point (0, 100) and the halfway
        // point (50, 100): the value starts at 50 - 30 / 2 = 35, the percentage at 50 - 20 / 2 =
        // 40 and 12 lower.
        QTest::addColumn<double>("dStart");
        QTest::addColumn<double>("dSweep");
        QTest::addColumn<bool>("bShowValue");
        QTest::addColumn<QPoint>("value");
        QTest::addColumn<QPoint>("percent");

        // Value text 30 wide, percent text 20 wide, font height 12; pie 200.
        QTest::newRow("full circle: left of the centre")
            << 0.0 << 360.0 << true << QPoint(35, 100) << QPoint(40, 112);
        QTest::newRow("full circle, value hidden") << 0.0 << 360.0 << false << QPoint(35, 100) << QPoint(40, 100);
        // The middle angle is 90, so the halfway point is (100, 50) and the texts start at 85 and
        // 90.
        QTest::newRow("upper half: above the centre") << 0.0 << 180.0 << true << QPoint(85, 50) << QPoint(90, 62);
        // Mid 9.25: arc point (198.70, 83.93), halfway point (149.35, 91.96).
        QTest::newRow("just above thin") << 0.0 << 18.5 << true << QPoint(134, 91) << QPoint(139, 103);
    }

    void wideSliceLabels()
    {
        QFETCH(double, dStart);
        QFETCH(double, dSweep);
        QFETCH(bool, bShowValue);
        QFETCH(QPoint, value);
        QFETCH(QPoint, percent);

        const Internal::PieLabelPlacement placement =
            Internal::PlacePieLabels(dStart, dSweep, kPie, 30, 20, 12, bShowValue);
        // Wide slices carry their texts inside, so no line is needed. Fractions are cut off: for
        // 18.5 degrees 149.35 - 15 = 134.35 becomes 134 and 91.96 becomes 91.
        QVERIFY(!placement.bLeaderLines);
        QCOMPARE(placement.ptValue, value);
        QCOMPARE(placement.ptPercent, percent);
    }

    // Leader lines are drawn for 18 degrees and not for 18.5.
    void leaderLines_data()
    {
        QTest::addColumn<QList<double>>("lstValues");
        QTest::addColumn<double>("dSweep");
        QTest::addColumn<bool>("bLeaderLines");

        // 1 of 20 is 18 degrees, the last sweep that counts as thin.
        QTest::newRow("18 degrees") << QList<double>({1, 19}) << 18.0 << true;
        // 37 of 720 is exactly 18.5 degrees.
        QTest::newRow("18.5 degrees") << QList<double>({37, 683}) << 18.5 << false;
    }

    void leaderLines()
    {
        QFETCH(QList<double>, lstValues);
        QFETCH(double, dSweep);
        QFETCH(bool, bLeaderLines);

        PieFixture fixture;
        fixture.Chart(lstValues, {"#ff0000", "#0000ff"});
        fixture.view.SetShowValueAndPercent(true, false);
        // The text sizes may be 0 here, since the bend depends on the angles and the pie's size
        // alone. The added (10, 10) moves the point from the pie's square to the viewport.
        const QPoint ptBend =
            Internal::PlacePieLabels(0, dSweep, kPie, 0, 0, 0, true).ptBend + QPoint(10, 10);
        const QImage image = fixture.Grab();
        // The darkest of nine pixels around the bend decides, so a line that is smoothed or lies a
        // pixel off is still found.
        int iDarkest = 255;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                iDarkest = qMin(iDarkest, qGray(image.pixel(ptBend + QPoint(dx, dy))));
        }
        QCOMPARE(iDarkest < 160, bLeaderLines);
    }

    void indexAt_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("iRow"); // -1: no index

        // Values 1, 1, 2: [0, 90), [90, 180), [180, 360).
        QTest::newRow("legend side") << QPoint(kViewHeight, 40) << -1;
        QTest::newRow("legend square") << QPoint(kSquareX + 10, 40) << -1;
        // Three pixels past the radius of 100, so that rounding the point cannot bring it back
        // inside.
        QTest::newRow("outside the circle") << PointAt(45, kPie / 2 + 3) << -1;
        // Inside the 200-pixel square, yet about 139 from the centre: the distance decides, not
        // the bounding box.
        QTest::newRow("corner of the pie square") << QPoint(12, 12) << -1;
        // The centre has no angle and so belongs to no slice.
        QTest::newRow("exact centre") << QPoint(kCentre, kCentre) << -1;
        QTest::newRow("0 exactly") << QPoint(kCentre + 80, kCentre) << 0;
        QTest::newRow("1") << PointAt(1, 80) << 0;
        QTest::newRow("89") << PointAt(89, 80) << 0;
        // Slices include their start and exclude their end, so a point on a border has exactly one
        // owner.
        QTest::newRow("90 exactly belongs to the next") << QPoint(kCentre, kCentre - 80) << 1;
        QTest::newRow("91") << PointAt(91, 80) << 1;
        QTest::newRow("179") << PointAt(179, 80) << 1;
        QTest::newRow("180 exactly belongs to the next") << QPoint(kCentre - 80, kCentre) << 2;
        QTest::newRow("181") << PointAt(181, 80) << 2;
        QTest::newRow("270 exactly") << QPoint(kCentre, kCentre + 80) << 2;
        QTest::newRow("359") << PointAt(359, 80) << 2;
        // A distance of exactly the radius still counts as inside.
        QTest::newRow("on the rim") << QPoint(kCentre + kPie / 2, kCentre) << 0;
    }

    void indexAt()
    {
        QFETCH(QPoint, point);
        QFETCH(int, iRow);

        PieFixture fixture;
        fixture.Chart({1, 1, 2}, {"#ff0000", "#00ff00", "#0000ff"});
        // The index returned is that of the charted cell, and the rows of the table are rows of
        // the model.
        const QModelIndex index = fixture.view.indexAt(point);
        if (iRow < 0)
            QVERIFY(!index.isValid());
        else
            QCOMPARE(index, fixture.model.index(iRow, 0));
    }

    void nothingCharted_data()
    {
        QTest::addColumn<bool>("bChartedBefore");

        QTest::newRow("never charted") << false;
        QTest::newRow("charted, then an empty list") << true;
    }

    void nothingCharted()
    {
        QFETCH(bool, bChartedBefore);

        PieFixture fixture;
        // The model has two positive values all along. The view must chart what ReDrawChart is
        // given and not the model's contents.
        const QList<QModelIndex> lstIndex = fixture.Fill({1, 2}, {"#ff0000", "#00ff00"});
        fixture.Show();
        if (bChartedBefore)
            fixture.view.ReDrawChart(lstIndex, true);
        // An empty list has to clear an earlier chart, for painting and for hit tests alike.
        fixture.view.ReDrawChart({}, true);

        const QImage image = fixture.Grab();
        const QColor colourBackground = Background(fixture.view.viewport());
        // A grid of every third pixel in both directions keeps the run short and still finds
        // anything larger than two pixels.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                if (image.pixelColor(x, y) != colourBackground)
                    QFAIL(qPrintable(QStringLiteral("painted at %1, %2").arg(x).arg(y)));
                if (fixture.view.indexAt(QPoint(x, y)).isValid())
                    QFAIL(qPrintable(QStringLiteral("hit at %1, %2").arg(x).arg(y)));
            }
        }
    }

    void legendNames_data()
    {
        QTest::addColumn<bool>("bRowHeader");

        QTest::newRow("row headers") << true;
        QTest::newRow("column headers") << false;
    }

    // Names come from the header of the chosen orientation, one per cell.
    void legendNames()
    {
        QFETCH(bool, bRowHeader);

        PieFixture fixture(2);
        fixture.Fill({1, 2}, {"#ff0000", "#00ff00"});
        // Cells (0, 0) and (1, 1) differ in both row and column, so the recorded section numbers
        // fit either orientation. The value 2 at (1, 0) is not charted.
        fixture.model.setItem(1, 1, fixture.NewValue(3, "#0000ff"));
        fixture.Show();
        // Dropped here so that reads made while the view was being set up and shown do not count.
        fixture.model.lstHeaderReads.clear();
        fixture.view.ReDrawChart({fixture.model.index(0, 0), fixture.model.index(1, 1)}, bRowHeader);
        const QList<QPair<int, int>> lstExpected = bRowHeader
            ? QList<QPair<int, int>>({{Qt::Vertical, 0}, {Qt::Vertical, 1}})
            : QList<QPair<int, int>>({{Qt::Horizontal, 0}, {Qt::Horizontal, 1}});
        QCOMPARE(fixture.model.lstHeaderReads, lstExpected);

        // Both cells get a slice and a legend square.
        const QImage image = fixture.Grab();
        QCOMPARE(image.pixelColor(kSquareX + 10, 40), QColor("#ff0000"));
        QCOMPARE(image.pixelColor(kSquareX + 10, 70), QColor("#0000ff"));
        // The charted values are 1 and 3, so blue covers [90, 360) and 300 lies within it. Had the
        // 2 in column 0 counted, the slices would be different.
        QCOMPARE(image.pixelColor(PointAt(300, kPie / 4)), QColor("#0000ff"));
        // Painting reads no header again.
        QCOMPARE(fixture.model.lstHeaderReads, lstExpected);
    }

    void visualRect_data()
    {
        QTest::addColumn<int>("iRow");
        QTest::addColumn<bool>("bRect");

        // A charted slice reports the whole viewport as its rectangle, not a box around the slice.
        // An update for one index therefore repaints everything, which suits a chart whose slices
        // depend on each other.
        QTest::newRow("charted, positive") << 0 << true;
        QTest::newRow("charted, 0") << 1 << false;
        QTest::newRow("not charted") << 2 << false;
        QTest::newRow("invalid index") << -1 << false;
    }

    void visualRect()
    {
        QFETCH(int, iRow);
        QFETCH(bool, bRect);

        PieFixture fixture;
        const QList<QModelIndex> lstIndex = fixture.Fill({2, 0, 5}, {"#ff0000", "#00ff00", "#0000ff"});
        fixture.Show();
        // Charts the first two rows only, so row 2 has a positive value and still no rectangle.
        fixture.view.ReDrawChart(lstIndex.mid(0, 2), true);
        const QRect rect = fixture.view.visualRect(fixture.model.index(iRow, 0));
        QCOMPARE(rect, bRect ? fixture.view.viewport()->rect() : QRect());
    }

    void moveCursor_data()
    {
        QTest::addColumn<int>("iCurrentRow");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("iRow");

        using V = CTestPieChartView;
        // Left acts like up and right like down, one row at a time. The first and last rows hold
        // the cursor, and actions outside these four return the current index.
        QTest::newRow("up at the first row") << 0 << V::kMoveUp << 0;
        QTest::newRow("up") << 2 << V::kMoveUp << 1;
        QTest::newRow("left") << 1 << V::kMoveLeft << 0;
        QTest::newRow("down at the last row") << 2 << V::kMoveDown << 2;
        QTest::newRow("down") << 0 << V::kMoveDown << 1;
        QTest::newRow("right") << 1 << V::kMoveRight << 2;
        QTest::newRow("home keeps") << 1 << V::kMoveHome << 1;
        QTest::newRow("page down keeps") << 1 << V::kMovePageDown << 1;
    }

    void moveCursor()
    {
        QFETCH(int, iCurrentRow);
        QFETCH(int, action);
        QFETCH(int, iRow);

        // The second column is there to show that a move keeps the column: the cursor starts and
        // ends in column 1.
        PieFixture fixture(2);
        fixture.Fill({1, 2, 3}, {"#ff0000", "#00ff00", "#0000ff"});
        // Neither shown nor charted: moving the cursor depends on the model's rows, not on the
        // slices.
        fixture.view.setModel(&fixture.model);
        fixture.view.setCurrentIndex(fixture.model.index(iCurrentRow, 1));
        const QModelIndex index = fixture.view.MoveCursor(action);
        QCOMPARE(index, fixture.model.index(iRow, 1));
    }

    void setSelection_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("topLeft");     // (column, row); (-1, -1): nothing selected
        QTest::addColumn<QPoint>("bottomRight");

        // Charted: (0, 1) over [0, 90), (1, 0) over [90, 180), (2, 1) over [180, 360).
        QTest::newRow("first slice") << QRect(150, 60, 10, 10) << QPoint(1, 0) << QPoint(1, 0);
        // Spans x = 70 to 149 above the centre and so crosses 90 degrees. Cells (0, 1) and (1, 0)
        // have the range (0, 0) to (1, 1) around them, which also takes in two cells outside the
        // rectangle's slices.
        QTest::newRow("first and second: bounding range") << QRect(70, 50, 80, 10) << QPoint(0, 0) << QPoint(1, 1);
        QTest::newRow("lower half") << QRect(100, 150, 20, 10) << QPoint(1, 2) << QPoint(1, 2);
        QTest::newRow("everything") << QRect(0, 0, 220, 220) << QPoint(0, 0) << QPoint(1, 2);
        // The second corner lies above and left of the first, as after a drag in that direction,
        // and the result must equal that of the first slice.
        QTest::newRow("reversed rectangle") << QRect(QPoint(160, 70), QPoint(150, 60)) << QPoint(1, 0)
                                            << QPoint(1, 0);
        QTest::newRow("legend") << QRect(300, 20, 60, 60) << QPoint(-1, -1) << QPoint(-1, -1);
    }

    void setSelection()
    {
        QFETCH(QRect, rect);
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, bottomRight);

        PieFixture fixture(2);
        fixture.Fill({1, 0, 2}, {"#ff0000", "#00ff00", "#0000ff"});
        fixture.model.setItem(0, 1, fixture.NewValue(1, "#ff0000"));
        // Replaces the 0 that Fill put there, so the charted values are 1, 1 and 2.
        fixture.model.setItem(1, 0, fixture.NewValue(1, "#00ff00"));
        fixture.model.setItem(2, 1, fixture.NewValue(2, "#0000ff"));
        fixture.Show();
        CTestPieChartView& view = fixture.view;
        view.ReDrawChart({fixture.model.index(0, 1), fixture.model.index(1, 0), fixture.model.index(2, 1)}, false);
        // Something selected before, so that an empty result shows.
        view.selectionModel()->select(fixture.model.index(0, 0), QItemSelectionModel::Select);

        view.setSelection(rect, QItemSelectionModel::ClearAndSelect);
        const QItemSelection selection = view.selectionModel()->selection();
        if (topLeft.x() < 0) {
            QVERIFY(selection.isEmpty());
            return;
        }
        // One contiguous range is expected, even where several slices were hit.
        QCOMPARE(selection.size(), 1);
        // The points hold (column, row), while index() takes the row first, hence y before x.
        QCOMPARE(selection.first().topLeft(), fixture.model.index(topLeft.y(), topLeft.x()));
        QCOMPARE(selection.first().bottomRight(), fixture.model.index(bottomRight.y(), bottomRight.x()));
    }

    void rubberBand()
    {
        PieFixture fixture;
        fixture.Chart({1, 1, 2}, {"#ff0000", "#00ff00", "#0000ff"});
        QWidget* pViewport = fixture.view.viewport();
        // The press alone creates the band and shows it with no extent; moving gives it a size.
        OstraTest::Mouse::Press(pViewport, QPoint(160, 70));
        QRubberBand* pBand = pViewport->findChild<QRubberBand*>();
        QVERIFY(pBand);
        QVERIFY(pBand->isVisible());
        QCOMPARE(pBand->geometry().topLeft(), QPoint(160, 70));
        QVERIFY(pBand->geometry().isEmpty());
        OstraTest::Mouse::Move(pViewport, QPoint(140, 60), Qt::LeftButton);
        // The drag goes up and to the left, so the corners have to be swapped. Both end points
        // belong to the rectangle, which is 21 by 11 pixels. The next line starts from the
        // opposite corner and must give the same.
        QCOMPARE(pBand->geometry(), QRect(QPoint(140, 60), QPoint(160, 70)).normalized());
        QCOMPARE(pBand->geometry(), QRect(QPoint(160, 70), QPoint(140, 60)).normalized());
        OstraTest::Mouse::Release(pViewport, QPoint(140, 60));
        QVERIFY(!pBand->isVisible());
        // One band for every press.
        OstraTest::Mouse::Click(pViewport, QPoint(10, 10));
        // Found among the viewport's children after a second press: the first band was reused and
        // not joined by another.
        QCOMPARE(pViewport->findChildren<QRubberBand*>().size(), 1);
    }

    // The menu offers what a click would switch; the choice shows in the
    // next menu. Texts are translated under the bare class name.
    void contextMenu()
    {
        OstraTest::CRecordingTranslator translator;
        // Only one of the texts gets a translation, so the menu shows which ones went through the
        // translator and which fell back to the source text.
        translator.AddTranslation("CPieChartView", "Hide Percent", "Prozent aus");
        translator.Install();
        PieFixture fixture;
        fixture.Chart({1, 1, 2}, {"#ff0000", "#00ff00", "#0000ff"});
        QWidget* pViewport = fixture.view.viewport();

        struct Step
        {
            // The keys are sent to the open menu after its texts were noted. lstOffered is thus
            // the state before this step, and what the keys chose shows in the next step.
            QList<int> lstKeys;
            QStringList lstOffered;
        };
        // Both labels start switched off. Step 1 turns the value on, step 2 leaves with Escape and
        // changes nothing, step 3 picks the second entry and turns the percentage on, step 4 turns
        // the value off again, and step 5 reads the result.
        const QList<Step> steps = {
            {{Qt::Key_Down, Qt::Key_Return}, {"Show Value", "Show Percent"}},
            {{Qt::Key_Escape}, {"Hide Value", "Show Percent"}},
            {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, {"Hide Value", "Show Percent"}},
            {{Qt::Key_Down, Qt::Key_Return}, {"Hide Value", "Prozent aus"}},
            {{Qt::Key_Escape}, {"Show Value", "Prozent aus"}},
        };
        for (const Step& step : steps) {
            QStringList lstOffered;
            QList<QVariant> lstData;
            bool bMenu = false;
            QTimer timer;
            // The checks below follow the mouse calls without any wait, so the menu has to be
            // served while those calls run. The timer is started beforehand and fires there, with
            // the menu open.
            timer.setSingleShot(true);
            connect(&timer, &QTimer::timeout, [&] {
                QWidget* pPopup = QApplication::activePopupWidget();
                if (!pPopup)
                    return;
                bMenu = qobject_cast<CMenu*>(pPopup) != nullptr;
                for (const QAction* pAction : pPopup->actions()) {
                    lstOffered.append(pAction->text());
                    lstData.append(pAction->data());
                }
                for (int iKey : step.lstKeys)
                    QTest::keyClick(pPopup, Qt::Key(iKey));
                // If the keys did not end the menu, it is closed here; otherwise the test could
                // stay inside it.
                if (QApplication::activePopupWidget() == pPopup)
                    pPopup->close();
            });
            timer.start(0);
            // A point on the legend's side, below the squares: the menu does not need a slice
            // under the mouse.
            OstraTest::Mouse::Press(pViewport, QPoint(kSquareX, 150), Qt::RightButton);
            OstraTest::Mouse::Release(pViewport, QPoint(kSquareX, 150), Qt::RightButton);
            // Set inside the timer only if a popup of the right class was open, so this also
            // proves that the texts below were really gathered.
            QVERIFY(bMenu);
            QCOMPARE(lstOffered, step.lstOffered);
            QCOMPARE(lstData, QList<QVariant>({0, 1}));
            QVERIFY(!QApplication::activePopupWidget());
        }
        for (const char* pszText : {"Show Value", "Hide Value", "Show Percent", "Hide Percent"})
            QVERIFY2(translator.Contains("CPieChartView", pszText), pszText);
        // Each menu is gone after its run.
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<CMenu*>(pWidget));
    }

    // A left press opens no menu.
    void leftPressNoMenu()
    {
        PieFixture fixture;
        fixture.Chart({1}, {"#ff0000"});
        bool bMenu = false;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [&] {
            if (QWidget* pPopup = QApplication::activePopupWidget()) {
                // Records the popup and closes it, so that an unexpected menu fails the check
                // below and does not block the run.
                bMenu = true;
                pPopup->close();
            }
        });
        timer.start(0);
        OstraTest::Mouse::Click(fixture.view.viewport(), QPoint(kSquareX, 150));
        // With no menu to run events, the timer needs this wait to fire before the flag is read.
        QTest::qWait(20);
        QVERIFY(!bMenu);
    }

    // Labels switched on paint value texts into the slices; switched off,
    // only the fills remain.
    void labelsPainted()
    {
        PieFixture fixture;
        fixture.Chart({1, 1, 2}, {"#ff0000", "#00ff00", "#0000ff"});
        const QImage imageBare = fixture.Grab();
        fixture.view.SetShowValueAndPercent(true, true);
        const QImage imageLabelled = fixture.Grab();
        QVERIFY(imageBare != imageLabelled);
        fixture.view.SetShowValueAndPercent(false, false);
        // Equality of whole images means that no trace of the texts is left after switching them
        // off.
        QCOMPARE(fixture.Grab(), imageBare);
    }

    // Removed rows leave the chart, the others keep their colours; the
    // total stays the one charted.
    void removedRowsLeaveTheChart()
    {
        PieFixture fixture;
        // The charted cells sit one level down, so the view must keep their parent as well as row
        // and column.
        auto* pParent = new QStandardItem(QStringLiteral("parent"));
        fixture.model.appendRow(pParent);
        pParent->appendRow(fixture.NewValue(1, "#ff0000"));
        pParent->appendRow(fixture.NewValue(1, "#00ff00"));
        pParent->appendRow(fixture.NewValue(2, "#0000ff"));
        const QModelIndex miParent = fixture.model.index(0, 0);
        fixture.Show();
        fixture.view.ReDrawChart({fixture.model.index(0, 0, miParent), fixture.model.index(1, 0, miParent),
                                  fixture.model.index(2, 0, miParent)},
                                 false);

        // Takes out the green row, whereupon the blue one moves from row 2 to row 1 and the chart
        // has to follow it.
        pParent->removeRow(1);
        QImage image = fixture.Grab();
        const QColor colourBackground = Background(fixture.view.viewport());
        // Red [0, 90), blue [90, 270), the rest empty.
        QCOMPARE(image.pixelColor(PointAt(45, kPie / 4)), QColor("#ff0000"));
        // Blue is 2 of the old total 4, hence 180 degrees, and starts where red ends. Before the
        // removal 135 was green.
        QCOMPARE(image.pixelColor(PointAt(135, kPie / 4)), QColor("#0000ff"));
        QCOMPARE(image.pixelColor(PointAt(225, kPie / 4)), QColor("#0000ff"));
        QCOMPARE(image.pixelColor(PointAt(315, kPie / 4)), colourBackground);
        QCOMPARE(image.pixelColor(kSquareX + 10, 40), QColor("#ff0000"));
        QCOMPARE(image.pixelColor(kSquareX + 10, 70), QColor("#0000ff"));
        // The legend closes up like the pie, so its third place is empty now.
        QCOMPARE(image.pixelColor(kSquareX + 10, 100), colourBackground);
        QCOMPARE(fixture.view.indexAt(PointAt(135, 80)), fixture.model.index(1, 0, miParent));
        QVERIFY(!fixture.view.indexAt(PointAt(315, 80)).isValid());

        // Removing the parent takes the remaining charted children with it and leaves a chart with
        // no cells.
        fixture.model.removeRow(0);
        image = fixture.Grab();
        QCOMPARE(image.pixelColor(PointAt(45, kPie / 4)), colourBackground);
        QCOMPARE(image.pixelColor(kSquareX + 10, 40), colourBackground);
        for (double dAngle = 0; dAngle < 360; dAngle += 15)
            QVERIFY(!fixture.view.indexAt(PointAt(dAngle, 60)).isValid());
        fixture.view.setSelection(QRect(0, 0, 220, 220), QItemSelectionModel::ClearAndSelect);
        QVERIFY(fixture.view.selectionModel()->selection().isEmpty());
    }

    // Values raised after a chart of zeros have no total to share.
    void zeroTotal()
    {
        PieFixture fixture;
        fixture.Chart({0, 0}, {"#ff0000", "#00ff00"});
        // setData without a role writes the edit role, which QStandardItem keeps together with the
        // display role, so the view reads 5 from now on. The charted total stays 0.
        fixture.model.setData(fixture.model.index(0, 0), 5.0);

        const QImage image = fixture.Grab();
        const QColor colourBackground = Background(fixture.view.viewport());
        for (double dAngle = 0; dAngle < 360; dAngle += 30)
            QCOMPARE(image.pixelColor(PointAt(dAngle, kPie / 4)), colourBackground);
        // The outline is there.
        QVERIFY(qGray(image.pixel(PointAt(45, kPie / 2))) < 200);
        // The legend still lists both.
        QCOMPARE(image.pixelColor(kSquareX + 10, 40), QColor("#ff0000"));
        QCOMPARE(image.pixelColor(kSquareX + 10, 70), QColor("#00ff00"));
        // Close to the centre and in different directions, since a slice with an undefined angle
        // could turn up anywhere.
        for (const QPoint& pt : {PointAt(45, 30), PointAt(200, 30), QPoint(kCentre + 1, kCentre)})
            QVERIFY(!fixture.view.indexAt(pt).isValid());
        fixture.view.setSelection(QRect(0, 0, 220, 220), QItemSelectionModel::ClearAndSelect);
        QVERIFY(fixture.view.selectionModel()->selection().isEmpty());
    }

    // A value raised far past the charted total sweeps beyond any int of
    // sixteenths: it still paints, the first slice as a full circle.
    void valueFarAboveTotal()
    {
        PieFixture fixture;
        fixture.Chart({1, 1}, {"#ff0000", "#00ff00"});
        // Against the total of 2 this is about 1.8e302 degrees, while QPainter takes pie angles as
        // ints in sixteenths of a degree. The sweep must be limited before it is converted.
        fixture.model.setData(fixture.model.index(0, 0), 1e300);
        const QImage image = fixture.Grab();
        int nRed = 0;
        for (double dAngle = 0; dAngle < 360; dAngle += 10)
            nRed += image.pixelColor(PointAt(dAngle, kPie / 4)) == QColor("#ff0000") ? 1 : 0;
        // Some red is enough: the second slice is painted later and may cover part of the circle.
        QVERIFY(nRed > 0);
    }

    void geometry()
    {
        PieFixture fixture;
        fixture.Chart({1}, {"#ff0000"});
        CTestPieChartView& view = fixture.view;
        // The contents count as two view heights wide, 440, of which the pie takes the first half
        // and the legend the second. In a viewport wider than that the range is 0.
        QCOMPARE(view.horizontalScrollBar()->maximum(), qMax(2 * kViewHeight - view.viewport()->width(), 0));
        QCOMPARE(view.verticalScrollBar()->maximum(), qMax(kViewHeight - view.viewport()->height(), 0));
        QCOMPARE(view.horizontalScrollBar()->pageStep(), view.viewport()->width());

        // A narrower view scrolls; the pie moves with it, the legend does not.
        view.resize(300, kViewHeight);
        // Retried until it holds, because the new size may reach the scroll bars after resize()
        // has returned. At most 300 of the 440 are visible, so the value 40 below is within range.
        QTRY_COMPARE(view.horizontalScrollBar()->maximum(), 2 * kViewHeight - view.viewport()->width());
        view.horizontalScrollBar()->setValue(40);
        // Scrolled by 40, the point lies 30 above the pie's centre, off the centre itself, which
        // would hit nothing.
        QCOMPARE(view.indexAt(QPoint(kCentre - 40, kCentre - 30)), fixture.model.index(0, 0));
        // Viewport x = 180 is 220 in the scrolled contents and thus outside the pie. Without the
        // scroll offset it would be inside.
        QVERIFY(!view.indexAt(QPoint(kViewHeight - 40, kCentre)).isValid());
        const QImage image = fixture.Grab();
        QCOMPARE(image.pixelColor(kCentre - 40, kCentre - 30), QColor("#ff0000"));
    }

    void getArcCenterXY_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("dStart");
        QTest::addColumn<double>("dEnd");
        QTest::addColumn<QPointF>("point");

        // The result is the point of the ellipse in the rectangle at the mean of the two angles:
        // the mean of 0 and 180 is 90, the middle of the top edge.
        QTest::newRow("mean 90") << QRectF(0, 0, 100, 100) << 0.0 << 180.0 << QPointF(50, 0);
        // Width and height differ and the origin is shifted: the centre is (60, 50), and half the
        // width to the right of it is x = 110.
        QTest::newRow("mean 0, shifted") << QRectF(10, 20, 100, 60) << 0.0 << 0.0 << QPointF(110, 50);
        QTest::newRow("mean 270") << QRectF(0, 0, 100, 100) << 180.0 << 360.0 << QPointF(50, 100);
    }

    void getArcCenterXY()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, dStart);
        QFETCH(double, dEnd);
        QFETCH(QPointF, point);

        CPieChartView view;
        // Start values that no row expects, so an output left unwritten fails the comparison.
        float fX = -1;
        float fY = -1;
        view.getArcCenterXY(rect.x(), rect.y(), rect.width(), rect.height(), dStart, dEnd, fX, fY);
        // The outputs are floats, so they are compared with a tolerance, and a failure prints the
        // values that were found.
        QVERIFY2(qAbs(fX - point.x()) < 1e-3 && qAbs(fY - point.y()) < 1e-3,
                 qPrintable(QStringLiteral("%1, %2").arg(fX).arg(fY)));
    }
};

OSTRA_TEST_MAIN(TestPieChartView)
#include "tst_PieChartView.moc"
