// What a relayout of 64 video windows by the layout manager costs against
// rebuilding a plain QGridLayout with the same places, spans and stretches.
//
// Set-up: a shown 1280 x 720 container with 64 plain windows and a layout file
// of two 64-window layouts, all stretches 1: an 8 x 8 grid of single cells
// (type 8) and a 9 x 8 grid with one 3 x 3 cell at the top left and 63 single
// cells (type 17). A round lays out the first and then the second, each
// followed by activating the container's layout and the posted events. Every
// time is the median of the rounds, in milliseconds.

#include "CutWnd/WidgetLayoutMgr.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using OstraGUIToolkit::CLayoutElementConfig;
using OstraGUIToolkit::CWidgetLayoutMgr;
using OstraGUIToolkit::struLayoutElementData;
using OstraGUIToolkit::struSplitTypeData;

namespace {

// Both layouts must use exactly this many cells, since the cell ids 0 to 63 index the window list.
constexpr int kWindows = 64;
constexpr int kWarmUp = 20;
// Odd, so the median is one measured round: index 100 of the 201 sorted times.
constexpr int kRounds = 201;

struct Cell
{
    int id, row, column, rowSpan, columnSpan;
};

QVector<Cell> EightByEight()
{
    QVector<Cell> cells;
    // Fills row by row: window 10 gets row 1, column 2.
    for (int i = 0; i < kWindows; ++i)
        cells.append({i, i / 8, i % 8, 1, 1});
    return cells;
}

QVector<Cell> BigPlusSixtyThree()
{
    // Window 0 covers 9 of the 72 places, which leaves 63 single cells for ids 1 to 63.
    QVector<Cell> cells{{0, 0, 0, 3, 3}};
    int id = 1;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Skips the places under the big cell. Rows 0 to 2 keep five columns each and use ids
            // 1 to 15, so row 3, column 0 gets id 16.
            if (r < 3 && c < 3)
                continue;
            cells.append({id++, r, c, 1, 1});
        }
    }
    return cells;
}

// Builds a comma-separated stretch list, one entry per row or column: 3 gives "1,1,1".
QString Ones(int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << "1";
    return parts.join(',');
}

QByteArray ConfigXml(int iType, const QVector<Cell>& cells, int iRows, int iColumns)
{
    // arg() replaces every occurrence of the lowest marker, so the type number fills both Name and
    // Type.
    QString xml = QString("<ElementConfig><Name>%1</Name><Type>%1</Type><WndSize>%2</WndSize>"
                          "<RowStretch>%3</RowStretch><ColumnStretch>%4</ColumnStretch><ElementItems>")
                      .arg(iType)
                      .arg(cells.size())
                      .arg(Ones(iRows), Ones(iColumns));
    for (const Cell& c : cells)
        xml += QString("<Element row=\"%1\" column=\"%2\" type=\"QWidget\" id=\"%3\" columnSpan=\"%4\" "
                       "rowSpan=\"%5\"/>")
                   .arg(c.row)
                   .arg(c.column)
                   .arg(c.id)
                   .arg(c.columnSpan)
                   .arg(c.rowSpan);
    return (xml + "</ElementItems></ElementConfig>").toUtf8();
}

// Needs an installed layout. Activating it computes the geometry now, and sending the posted
// events keeps the work they carry inside the round that caused it.
void Settle(QWidget* pContainer)
{
    pContainer->layout()->activate();
    QCoreApplication::sendPostedEvents();
}

// The same grid built by hand.
void Baseline(QWidget* pContainer, const QList<QWidget*>& windows, const QVector<Cell>& cells, int iRows,
              int iColumns)
{
    // A widget accepts no second layout while it has one, so the current one goes first, whoever
    // built it. The windows survive because the container is their parent, not the layout.
    delete pContainer->layout();
    auto* pGrid = new QGridLayout(pContainer);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(0);
    for (const Cell& c : cells)
        pGrid->addWidget(windows.at(c.id), c.row, c.column, c.rowSpan, c.columnSpan);
    for (int r = 0; r < iRows; ++r)
        pGrid->setRowStretch(r, 1);
    for (int c = 0; c < iColumns; ++c)
        pGrid->setColumnStretch(c, 1);
    Settle(pContainer);
}

double Median(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("layouts.xml");
    const QVector<Cell> grid = EightByEight();
    const QVector<Cell> big = BigPlusSixtyThree();
    {
        // The block closes the file, which flushes it to disk before Init gets the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.write("<Root>" + ConfigXml(8, grid, 8, 8) + ConfigXml(17, big, 9, 8) + "</Root>\n");
    }

    QWidget container;
    container.resize(1280, 720);
    QList<QWidget*> windows;
    // Created before show(), so the children become visible with the container; a grid layout
    // gives hidden widgets no space. The container owns them.
    for (int i = 0; i < kWindows; ++i)
        windows.append(new QWidget(&container));
    container.show();
    if (!QTest::qWaitForWindowExposed(&container)) {
        std::fprintf(stderr, "the container was not exposed\n");
        return 1;
    }

    CWidgetLayoutMgr mgr;
    if (!mgr.Init(path, &container, windows, struSplitTypeData::SplitType_8)) {
        std::fprintf(stderr, "the layouts did not load\n");
        return 1;
    }

    // Ending on type 17 means the next round's type 8 is a real change of layout again.
    auto managerRound = [&] {
        mgr.ReLayout(struSplitTypeData::SplitType_8);
        Settle(&container);
        mgr.ReLayout(struSplitTypeData::SplitType_17);
        Settle(&container);
    };
    auto baselineRound = [&] {
        Baseline(&container, windows, grid, 8, 8);
        Baseline(&container, windows, big, 9, 8);
    };

    // Untimed rounds of both kinds keep first-use costs out of the medians.
    for (int i = 0; i < kWarmUp; ++i) {
        managerRound();
        baselineRound();
    }
    QVector<double> manager;
    QVector<double> baseline;
    QElapsedTimer timer;
    // Alternating the two spreads any drift in machine speed over both. Each side also starts from
    // the 9 x 8 arrangement the other has just left.
    for (int i = 0; i < kRounds; ++i) {
        timer.start();
        managerRound();
        manager.append(timer.nsecsElapsed() / 1e6);
        timer.start();
        baselineRound();
        baseline.append(timer.nsecsElapsed() / 1e6);
    }

    const double dManager = Median(manager);
    const double dBaseline = Median(baseline);
    std::printf("windows %d, container 1280 x 720, medians of %d rounds (two layouts each)\n", kWindows,
                kRounds);
    std::printf("manager round (ReLayout):   %8.3f ms\n", dManager);
    std::printf("baseline round (QGridLayout): %8.3f ms\n", dBaseline);
    // Below 1 the manager is the cheaper one: 3 ms against 2 ms prints 1.500. A zero baseline
    // prints 0 instead of dividing.
    std::printf("relayout/qgridlayout: %.3f\n", dBaseline > 0 ? dManager / dBaseline : 0.0);
    return 0;
}
