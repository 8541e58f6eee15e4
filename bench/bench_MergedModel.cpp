// What walking the merged model costs, against Qt's concatenating proxy over
// the same sources.
//
// Set-up: ten QStandardItemModel sources of 10,000 rows x 4 columns of short
// distinct texts; a CCombination_Model of width 4 and a
// QConcatenateTablesProxyModel over the same ten. The timed pass visits every
// cell with index(r, c), parent() of it and data(Qt::DisplayRole); a second
// pass, for information, maps every index to its source and back. Medians of
// 7 runs, the two models alternating. Also timed: adding the ten sources,
// AddModel of one flat source of 10,000 and of 100,000 rows, AddModel of a
// tree whose 10,000 and 100,000 top rows each have one child (which shows
// whether inserting grows linearly), and the traversal of a two-level tree,
// which times parent() of child rows.

#include "ItemView/CombinationModelNoCopy.h"

#include <QApplication>
#include <QConcatenateTablesProxyModel>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using OstraGUIToolkit::CCombination_Model;

namespace {

constexpr int kSources = 10;
constexpr int kRows = 10000;
constexpr int kColumns = 4;
constexpr int kRuns = 7;

std::unique_ptr<QStandardItemModel> MakeTable(int nTag, int nRows)
{
    auto pModel = std::make_unique<QStandardItemModel>(nRows, kColumns);
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            pModel->setItem(r, c, new QStandardItem(QStringLiteral("%1.%2.%3").arg(nTag).arg(r).arg(c)));
    return pModel;
}

std::unique_ptr<QStandardItemModel> MakeTree(int nTopRows)
{
    auto pModel = std::make_unique<QStandardItemModel>(nTopRows, 1);
    for (int r = 0; r < nTopRows; ++r) {
        auto* pItem = new QStandardItem(QStringLiteral("t%1").arg(r));
        pItem->appendRow(new QStandardItem(QStringLiteral("c%1").arg(r)));
        pModel->setItem(r, 0, pItem);
    }
    return pModel;
}

double Median(std::vector<double> vecTimes)
{
    std::sort(vecTimes.begin(), vecTimes.end());
    const size_t n = vecTimes.size();
    return n % 2 ? vecTimes[n / 2] : (vecTimes[n / 2 - 1] + vecTimes[n / 2]) / 2;
}

double TimeMs(const std::function<void()>& measured)
{
    QElapsedTimer timer;
    timer.start();
    measured();
    return double(timer.nsecsElapsed()) / 1e6;
}

volatile qint64 g_sink = 0;

void Walk(const QAbstractItemModel& model, const QModelIndex& parent, bool bChildren)
{
    const int rows = model.rowCount(parent);
    const int columns = model.columnCount(parent);
    qint64 sum = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex mi = model.index(r, c, parent);
            sum += model.parent(mi).row();
            sum += model.data(mi, Qt::DisplayRole).toString().size();
            if (bChildren && c == 0)
                Walk(model, mi, false);
        }
    }
    g_sink = g_sink + sum;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QStandardItemModel>> vecSources;
    for (int i = 0; i < kSources; ++i)
        vecSources.push_back(MakeTable(i, kRows));

    CCombination_Model merged;
    merged.SetColumnCount(kColumns);
    const double addTen = TimeMs([&] {
        for (auto& pSource : vecSources)
            merged.AddModel(pSource.get());
    });
    QConcatenateTablesProxyModel concatenate;
    for (auto& pSource : vecSources)
        concatenate.addSourceModel(pSource.get());

    std::vector<double> vecMerged;
    std::vector<double> vecConcatenate;
    std::vector<double> vecMapMerged;
    std::vector<double> vecMapConcatenate;
    for (int run = 0; run < kRuns; ++run) {
        vecMerged.push_back(TimeMs([&] { Walk(merged, QModelIndex(), false); }));
        vecConcatenate.push_back(TimeMs([&] { Walk(concatenate, QModelIndex(), false); }));
        vecMapMerged.push_back(TimeMs([&] {
            qint64 sum = 0;
            for (int r = 0; r < merged.rowCount(); ++r)
                for (int c = 0; c < kColumns; ++c)
                    sum += merged.MapFromSource(merged.MapToSource(merged.index(r, c))).row();
            g_sink = g_sink + sum;
        }));
        vecMapConcatenate.push_back(TimeMs([&] {
            qint64 sum = 0;
            for (int r = 0; r < concatenate.rowCount(); ++r)
                for (int c = 0; c < kColumns; ++c)
                    sum += concatenate.mapFromSource(concatenate.mapToSource(concatenate.index(r, c))).row();
            g_sink = g_sink + sum;
        }));
    }

    auto addOne = [](QAbstractItemModel* pSource) {
        CCombination_Model one;
        one.SetColumnCount(kColumns);
        return TimeMs([&] { one.AddModel(pSource); });
    };
    auto pFlat10k = MakeTable(20, 10000);
    auto pFlat100k = MakeTable(21, 100000);
    auto pTree10k = MakeTree(10000);
    auto pTree100k = MakeTree(100000);
    const double addFlat10k = addOne(pFlat10k.get());
    const double addFlat100k = addOne(pFlat100k.get());
    const double addTree10k = addOne(pTree10k.get());
    const double addTree100k = addOne(pTree100k.get());

    CCombination_Model treeMerged;
    treeMerged.SetColumnCount(1);
    treeMerged.AddModel(pTree100k.get());
    std::vector<double> vecTree;
    for (int run = 0; run < kRuns; ++run)
        vecTree.push_back(TimeMs([&] { Walk(treeMerged, QModelIndex(), true); }));

    const double mergedMs = Median(vecMerged);
    const double concatenateMs = Median(vecConcatenate);
    std::printf("cells: %d sources x %d rows x %d columns\n", kSources, kRows, kColumns);
    std::printf("traversal merged: %.2f ms, concatenate: %.2f ms\n", mergedMs, concatenateMs);
    std::printf("map to source and back merged: %.2f ms, concatenate: %.2f ms\n", Median(vecMapMerged),
                Median(vecMapConcatenate));
    std::printf("traversal of a two-level tree of 100,000 top rows: %.2f ms\n", Median(vecTree));
    std::printf("adding the ten sources: %.2f ms\n", addTen);
    std::printf("AddModel flat 10,000 rows: %.2f ms, 100,000 rows: %.2f ms\n", addFlat10k, addFlat100k);
    std::printf("AddModel tree 10,000 top rows: %.2f ms, 100,000 top rows: %.2f ms (x%.1f)\n", addTree10k,
                addTree100k, addTree100k / addTree10k);
    std::printf("merged/concatenate: %.3f\n", mergedMs / concatenateMs);
    return 0;
}
