/*
 * Tests the editor as a widget: how a grid is divided into pixels, how mouse drags select cells,
 * what merge and undo make of a selection, and what is painted. Grids come from SetRowColParam
 * alone and no layout file is opened. A mouse action sets the selection, ExecOpeartion acts on it,
 * and the result is read back as a list of cells or as pixels of a grabbed image. Much of the
 * expected geometry is written as plain pixel numbers that hold for the size given in init().
 */
#include "CutWnd/ConfigurableLayoutWidget.h"

#include "EditorProbe.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <memory>

using namespace OstraGUIToolkit;
using EditorProbe::Cells;
using EditorProbe::Centre;
using EditorProbe::Units;

namespace {

const QColor kBackground(49, 49, 49);
const QColor kSelection(213, 65, 65);

// Counts exact matches only, so a blended pixel at the edge of a line would not count.
int CountColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

// Keeps nothing between tests but the directory; the editor is built and destroyed around each
// test and data row.
class TestConfigurableLayoutWidget : public QObject
{
    Q_OBJECT

private:
    // Holds just the probe file through which the cells are read back.
    QTemporaryDir m_dir;
    std::unique_ptr<CConfigurableLayoutWidget> m_pEditor;

    QString Probe() const { return m_dir.filePath("probe.xml"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        m_pEditor = std::make_unique<CConfigurableLayoutWidget>();
        // The pixel numbers below depend on this size: 4 x 4 cells fill 672 x 448 of it, from (1,
        // 1) on.
        m_pEditor->resize(676, 450);
    }

    void cleanup()
    {
        m_pEditor.reset();
    }

    void refusedSizes_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("no rows") << 0 << 3;
        QTest::newRow("negative columns") << 3 << -1;
    }

    void refusedSizes()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        // A valid grid first, so that a refused size has something it could damage. The spy comes
        // after it and sees just the second call.
        m_pEditor->SetRowColParam(2, 2);
        QSignalSpy changed(m_pEditor.get(), SIGNAL(SignalRowColChanged(int, int)));
        m_pEditor->SetRowColParam(rows, columns);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Cells(*m_pEditor, Probe()), Units(2, 2));
    }

    void unitGeometry()
    {
        m_pEditor->SetRowColParam(4, 4);
        const RectData last = m_pEditor->OrgRectContainPoint(QPoint(600, 400));
        // A cell is 672 / 4 = 168 wide and 448 / 4 = 112 high. Column 3 therefore runs from 3 *
        // 168 + 1 = 505 to 672, and row 3 from 3 * 112 + 1 = 337 to 448.
        QCOMPARE(last.rect, QRect(QPoint(505, 337), QPoint(672, 448)));
        QCOMPARE(last.iRow, 3);
        QCOMPARE(last.iColumn, 3);
        QCOMPARE(m_pEditor->OrgRectContainPoint(QPoint(1, 1)).rect, QRect(QPoint(1, 1), QPoint(168, 112)));
        // One point past the right edge, one before the left edge and one below the bottom edge,
        // each a single pixel off the grid.
        for (const QPoint& outside : {QPoint(673, 400), QPoint(0, 50), QPoint(50, 449)}) {
            const RectData none = m_pEditor->OrgRectContainPoint(outside);
            QVERIFY(none.rect.isNull());
            // A miss is reported by a null rectangle and a span of 0, so callers have to check
            // before they use the row and column.
            QCOMPARE(none.iRowSpan, 0);
        }

        // A press beyond the grid selects nothing.
        OstraTest::Mouse::Click(m_pEditor.get(), QPoint(673, 400));
        QCOMPARE(CountColour(m_pEditor->grab().toImage(), kSelection), 0);
        OstraTest::Mouse::Click(m_pEditor.get(), QPoint(600, 400));
        const QImage image = m_pEditor->grab().toImage();
        // The selection is drawn as a frame: the left edge of the cell has the colour, a point
        // inside it does not.
        QCOMPARE(image.pixelColor(505, 390), kSelection);
        QCOMPARE(image.pixelColor(590, 390), kBackground);
    }

    void sizeSignal()
    {
        // Filled from within the signal. A null rectangle at a point that lies in the first cell
        // means that the cells are not built yet when slots run, so a slot cannot look them up.
        QList<bool> cellsEmptied;
        connect(m_pEditor.get(), &CConfigurableLayoutWidget::SignalRowColChanged, this,
                [&] { cellsEmptied << m_pEditor->OrgRectContainPoint(QPoint(20, 20)).rect.isNull(); });
        QSignalSpy changed(m_pEditor.get(), SIGNAL(SignalRowColChanged(int, int)));
        m_pEditor->SetRowColParam(3, 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant>{3, 3}));
        QCOMPARE(cellsEmptied, QList<bool>{true});

        OstraTest::Mouse::Drag(m_pEditor.get(), Centre(3, 3, 0, 0), Centre(3, 3, 1, 1));
        m_pEditor->ExecOpeartion(CConfigurableLayoutWidget::OpeartionType_Merge);
        m_pEditor->SetRowColParam(3, 3); // the same size: no signal, merges dropped
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Cells(*m_pEditor, Probe()), Units(3, 3));
        m_pEditor->SetRowColParam(2, 3);
        // A change of the row count alone is enough for the signal.
        QCOMPARE(changed.count(), 2);
    }

    void mergeAndSplit_data()
    {
        // Steps: "d r,c r,c" drags between unit cells (right button: "D"),
        // "c r,c" clicks, "m" merges, "u" undoes merges. 3 x 3 grid.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        // The cells as row, column, row span and column span: one 2 x 2 block and the five single
        // cells around it.
        const QStringList big5{"0,0,2,2", "0,2,1,1", "1,2,1,1", "2,0,1,1", "2,1,1,1", "2,2,1,1"};
        QTest::newRow("merge 2x2") << QStringList{"d 0,0 1,1", "m"} << big5;
        QTest::newRow("dragged backwards") << QStringList{"d 1,1 0,0", "m"} << big5;
        QTest::newRow("any button") << QStringList{"D 0,0 1,1", "m"} << big5;
        // The first merge clears the selection, so the second has nothing to work on.
        QTest::newRow("merge twice after one drag") << QStringList{"d 0,0 1,1", "m", "m"} << big5;
        // The last drag stays inside the big block, which falls back into four single cells. The
        // other merged cell, 2,1,1,2, is not touched.
        QTest::newRow("undo inside a merged cell")
            << QStringList{"d 2,1 2,2", "m", "d 0,0 1,1", "m", "d 0,1 1,0", "u"}
            << QStringList{"0,0,1,1", "0,1,1,1", "0,2,1,1", "1,0,1,1", "1,1,1,1", "1,2,1,1", "2,0,1,1", "2,1,1,2"};
        // The second drag covers just one corner of the merged block. The whole block is split
        // first and then the new one is formed, so no cell is left in an L shape.
        QTest::newRow("partial overlap splits whole")
            << QStringList{"d 0,0 1,1", "m", "d 1,1 2,2", "m"}
            << QStringList{"0,0,1,1", "0,1,1,1", "0,2,1,1", "1,0,1,1", "1,1,2,2", "2,0,1,1"};
        // The selected column touches the merged cell without overlapping it, so that cell is
        // kept.
        QTest::newRow("a merged cell beside the block stays")
            << QStringList{"d 0,1 0,2", "m", "d 0,0 1,0", "m"}
            << QStringList{"0,0,2,1", "0,1,1,2", "1,1,1,1", "1,2,1,1", "2,0,1,1", "2,1,1,1", "2,2,1,1"};
        // A single selected cell leaves nothing to merge.
        QTest::newRow("click, then merge") << QStringList{"c 1,1", "m"} << Units(3, 3);
        // A click inside a merged cell is not enough to split it; the undo leaves the grid as it
        // was.
        QTest::newRow("click, then undo") << QStringList{"d 0,0 1,1", "m", "c 0,0", "u"} << big5;
        QTest::newRow("undo over units only") << QStringList{"d 0,0 2,2", "u"} << Units(3, 3);
        QTest::newRow("whole grid") << QStringList{"d 2,2 0,0", "m"} << QStringList{"0,0,3,3"};
    }

    void mergeAndSplit()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        m_pEditor->SetRowColParam(3, 3);
        // Turns "r,c" into the pixel centre of that unit cell, so the steps can be written without
        // coordinates.
        auto cell = [&](const QString& text) {
            const QStringList rc = text.split(',');
            return Centre(3, 3, rc[0].toInt(), rc[1].toInt());
        };
        for (const QString& step : steps) {
            const QStringList parts = step.split(' ');
            // Any step that is not a drag, a click or "m" runs as an undo, so a mistyped step
            // would not be reported.
            if (parts[0] == "d" || parts[0] == "D")
                OstraTest::Mouse::Drag(m_pEditor.get(), cell(parts[1]), cell(parts[2]), 4,
                                       parts[0] == "D" ? Qt::RightButton : Qt::LeftButton);
            else if (parts[0] == "c")
                OstraTest::Mouse::Click(m_pEditor.get(), cell(parts[1]));
            else
                m_pEditor->ExecOpeartion(parts[0] == "m" ? CConfigurableLayoutWidget::OpeartionType_Merge
                                                         : CConfigurableLayoutWidget::OpeartionType_UnMerge);
        }
        QCOMPARE(Cells(*m_pEditor, Probe()), expected);
    }

    void dragStopsAtTheArea()
    {
        m_pEditor->SetRowColParam(3, 3);
        OstraTest::Mouse::Press(m_pEditor.get(), Centre(3, 3, 0, 0));
        OstraTest::Mouse::Move(m_pEditor.get(), Centre(3, 3, 1, 1), Qt::LeftButton);
        // Beyond the drag area (x > 655, y > 429), and in no cell.
        OstraTest::Mouse::Move(m_pEditor.get(), QPoint(674, 449), Qt::LeftButton);
        // Without a name findChild returns the first child widget it meets, so this relies on the
        // rubber band being the editor's first child.
        auto* pBand = m_pEditor->findChild<QWidget*>();
        QVERIFY(pBand);
        // The band keeps the shape of the last accepted move; the one beyond the area did not
        // stretch it.
        QCOMPARE(pBand->geometry(), QRect(Centre(3, 3, 0, 0), Centre(3, 3, 1, 1)));
        OstraTest::Mouse::Release(m_pEditor.get(), QPoint(674, 449));
        QVERIFY(pBand->isHidden());
        // Releasing outside keeps the selection made before, so the merge still gives the 2 x 2
        // block.
        m_pEditor->ExecOpeartion(CConfigurableLayoutWidget::OpeartionType_Merge);
        QCOMPARE(Cells(*m_pEditor, Probe()).first(), QString("0,0,2,2"));
    }

    void mergedCellLookups()
    {
        m_pEditor->SetRowColParam(3, 3);
        OstraTest::Mouse::Drag(m_pEditor.get(), Centre(3, 3, 0, 0), Centre(3, 3, 1, 1));
        m_pEditor->ExecOpeartion(CConfigurableLayoutWidget::OpeartionType_Merge);
        // In a 3 x 3 grid a cell is 224 wide and 149 high, as 448 / 3 is rounded down. Two by two
        // cells end at x 448 and y 298.
        const QRect merged(QPoint(1, 1), QPoint(448, 298));
        QCOMPARE(m_pEditor->ConfigedRectContainPoint(Centre(3, 3, 1, 0)), merged);
        // Only merged cells are found by this lookup; a single cell gives a null rectangle.
        QVERIFY(m_pEditor->ConfigedRectContainPoint(Centre(3, 3, 2, 2)).isNull());
        // Inside a merged cell, the unit cell of the grid under the point.
        const RectData unit = m_pEditor->OrgRectContainPoint(Centre(3, 3, 1, 0));
        // Row 1 starts at 149 + 1 = 150. The unit grid stays available under a merged cell, which
        // lets a drag begin inside one.
        QCOMPARE(unit.rect, QRect(QPoint(1, 150), QPoint(224, 298)));
        QVERIFY(!unit.bMerged);
        QCOMPARE(unit.iRow, 1);
        QCOMPARE(unit.iColumnSpan, 1);

        // The selection is drawn; merging clears it.
        OstraTest::Mouse::Click(m_pEditor.get(), Centre(3, 3, 2, 2));
        QVERIFY(CountColour(m_pEditor->grab().toImage(), kSelection) > 0);
        QCOMPARE(m_pEditor->grab().toImage().pixelColor(Centre(3, 3, 1, 1)), kBackground);
    }

    void emptyWidgetPaintsBackground()
    {
        const QImage image = m_pEditor->grab().toImage();
        QCOMPARE(image.pixelColor(300, 200), kBackground);
        // Columns 0 and 675 are the outermost of the 676 pixels: a black frame surrounds the area
        // even without a grid.
        QCOMPARE(image.pixelColor(0, 100), QColor(Qt::black));
        QCOMPARE(image.pixelColor(675, 100), QColor(Qt::black));
    }
};

OSTRA_TEST_MAIN(TestConfigurableLayoutWidget)
#include "tst_ConfigurableLayoutWidget.moc"
