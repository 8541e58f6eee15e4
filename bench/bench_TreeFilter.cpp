// What a typed-text filter of the filter tree view costs on 100,000 rows,
// against one recursive QSortFilterProxyModel pass with the same pattern.
//
// Set-up: a CTreeViewModel of 100,000 rows x 3 text columns; the two-word
// text "front cam" (pattern front*cam) matches every tenth row. The toolkit
// case is a shown 800 x 600 CFilterTreeView with the model set and EndSearch
// done, timed from StartFilterByCustomStr until both proxies' rowCount() have
// been read; the text tests run in the GUI thread (the waiting dialog's
// 500 ms poll left out), everything else takes the same path. The baseline
// is a QSortFilterProxyModel with recursive filtering, filter key column -1
// and the same wildcard pattern ignoring case, its mapping built beforehand,
// timed over setFilterRegExp and rowCount(). Medians of 5 runs, alternating;
// between runs the view is reset and the baseline gets a fresh proxy (not
// timed).

#include "BenchTiming.h"
#include "ItemView/FilterTreeView.h"
#include "ItemView/FilterTreeView_p.h"
#include "ItemView/SortFilterProxyModel.h"
#include "ItemView/TreeViewModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace OstraGUIToolkit;

using OstraBench::Median;
using OstraBench::TimeMs;

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 5;
const QString kText = QStringLiteral("front cam");
const QString kPattern = QStringLiteral("front*cam");

void Fill(CTreeViewModel& model)
{
    model.insertColumns(0, 3);
    QList<CTreeViewItem*> lstItems;
    lstItems.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        auto* pItem = new CTreeViewItem;
        pItem->SetData(0, Qt::DisplayRole, QStringLiteral("Device %1").arg(r));
        pItem->SetData(1, Qt::DisplayRole,
                       r % 10 == 0 ? QStringLiteral("Front lobby camera %1").arg(r)
                                   : QStringLiteral("Back yard sensor %1").arg(r));
        pItem->SetData(2, Qt::DisplayRole, QStringLiteral("Zone %1").arg(r % 37));
        lstItems.append(pItem);
    }
    model.insertRows(0, lstItems);
}

QAbstractItemModel* PageProxyOf(const CFilterTreeView& view)
{
    for (CSortFilterProxyModel* pProxy : view.findChildren<CSortFilterProxyModel*>()) {
        if (pProxy != view.GetModelNoPageInfo())
            return pProxy;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetFilterTreeTestsInline(true);

    CTreeViewModel model;
    Fill(model);
    CFilterTreeView view;
    view.move(40, 40);
    view.resize(800, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the view was not exposed\n");
        return 1;
    }
    view.SetSourceModel(&model);
    QCoreApplication::processEvents();
    const double dEndSearch = TimeMs([&] { view.EndSearch(); });
    QCoreApplication::processEvents();
    QAbstractItemModel* pPageProxy = PageProxyOf(view);
    QAbstractItemModel* pNoPageProxy = view.GetModelNoPageInfo();

    QVector<double> vecToolkit;
    QVector<double> vecBaseline;
    int iExpected = -1;
    for (int i = 0; i < kRuns; ++i) {
        int iPage = 0;
        int iNoPage = 0;
        vecToolkit.append(TimeMs([&] {
            view.StartFilterByCustomStr(kText);
            iPage = pPageProxy->rowCount();
            iNoPage = pNoPageProxy->rowCount();
        }));
        view.ResetFilterModel();
        QCoreApplication::processEvents();

        QSortFilterProxyModel baseline;
        baseline.setRecursiveFilteringEnabled(true);
        baseline.setFilterKeyColumn(-1);
        baseline.setSourceModel(&model);
        baseline.rowCount();
        int iBaseline = 0;
        vecBaseline.append(TimeMs([&] {
            baseline.setFilterRegExp(QRegExp(kPattern, Qt::CaseInsensitive, QRegExp::Wildcard));
            iBaseline = baseline.rowCount();
        }));
        if (iExpected < 0)
            iExpected = iBaseline;
        if (iPage != iBaseline || iNoPage != iBaseline || iBaseline != iExpected || iBaseline != kRows / 10) {
            std::fprintf(stderr, "rows differ: page proxy %d, unpaged proxy %d, baseline %d\n", iPage, iNoPage,
                         iBaseline);
            return 1;
        }
    }
    const double dAscending = TimeMs([&] { view.SetAscendingOrder(0); });

    const double dToolkit = Median(vecToolkit);
    const double dBaseline = Median(vecBaseline);
    std::printf("rows %d, view 800 x 600, \"%s\" matches %d rows, medians of %d runs\n", kRows,
                qPrintable(kText), iExpected, kRuns);
    std::printf("EndSearch:                  %9.2f ms\n", dEndSearch);
    std::printf("StartFilterByCustomStr:     %9.2f ms\n", dToolkit);
    std::printf("QSortFilterProxyModel pass: %9.2f ms\n", dBaseline);
    std::printf("SetAscendingOrder(0):       %9.2f ms\n", dAscending);
    std::printf("treefilter/qsfpm: %.3f\n", dBaseline > 0 ? dToolkit / dBaseline : 0);
    return 0;
}
