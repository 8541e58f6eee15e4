/*
 * Walks a merged model and its sources side by side and returns a text naming the first
 * difference, or an empty string when there is none. CompareMerged deals with the optional root
 * row and the total of top-level rows, then gives each source a run of merged rows that starts
 * where the previous run ended. CompareRows checks one run cell by cell and calls itself for the
 * children.
 */
#ifndef OSTRA_TEST_MERGEDMODELORACLE_H
#define OSTRA_TEST_MERGEDMODELORACLE_H

// The tree a CCombination_Model must show, built from its sources and its
// root model, compared node by node with the merged model: counts, display
// data in every merged column, MapToSource and MapFromSource back. Header
// only, as each test is an executable of its own.

#include "ItemView/CombinationModelNoCopy.h"

#include <QString>
#include <QVector>

namespace OstraTest {

namespace MergedOracleDetail {

// Climbs from the index to the top and prepends each step, so column 0 of row 2 below row 1 reads
// "/1,0/2,0". The invalid index reads "/".
inline QString Where(const QModelIndex& mi)
{
    QString str;
    for (QModelIndex it = mi; it.isValid(); it = it.parent())
        str.prepend(QStringLiteral("/%1,%2").arg(it.row()).arg(it.column()));
    return str.isEmpty() ? QStringLiteral("/") : str;
}

// The rows of `sourceParent` shown below `mergedParent` from merged row `begin` on.
inline QString CompareRows(const OstraGUIToolkit::CCombination_Model& merged, const QModelIndex& mergedParent,
                           int begin, const QAbstractItemModel* pSource, const QModelIndex& sourceParent, int depth)
{
    const int width = merged.columnCount();
    const int rows = pSource->rowCount(sourceParent);
    const int sourceColumns = pSource->columnCount(sourceParent);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < width; ++c) {
            const QModelIndex mi = merged.index(begin + r, c, mergedParent);
            // The merged model can be wider than this source. A cell past the source's columns has
            // no source index and must hold no data, map to the invalid index and have no
            // children.
            const QModelIndex si = c < sourceColumns ? pSource->index(r, c, sourceParent) : QModelIndex();
            const QString where = Where(mi) + QStringLiteral(" (merged row %1 column %2)").arg(begin + r).arg(c);
            if (!mi.isValid())
                return QStringLiteral("missing cell ") + where;
            if (merged.parent(mi) != mergedParent)
                return QStringLiteral("wrong parent at ") + where;
            if (merged.data(mi) != (si.isValid() ? si.data() : QVariant()))
                return QStringLiteral("data differs at %1: %2 vs %3")
                    .arg(where, merged.data(mi).toString(), si.data().toString());
            if (merged.MapToSource(mi) != si)
                return QStringLiteral("MapToSource differs at ") + where;
            // Cells without a source are not mapped back, since the invalid source index stands
            // for the root row when there is one.
            if (si.isValid() && merged.MapFromSource(si) != mi)
                return QStringLiteral("MapFromSource differs at ") + where;
            if (c == 0 || !si.isValid()) {
                const int expected = si.isValid() && c == 0 ? pSource->rowCount(si) : 0;
                // Only column 0 carries children. The depth limit ends the recursion for a source
                // whose tree never ends.
                if (c == 0 && depth < 32) {
                    if (merged.rowCount(mi) != expected)
                        return QStringLiteral("row count %1, expected %2 at %3")
                            .arg(merged.rowCount(mi))
                            .arg(expected)
                            .arg(where);
                    if (expected > 0) {
                        // Children start at merged row 0, because below the top level all rows of
                        // a parent come from the same source.
                        const QString strError = CompareRows(merged, mi, 0, pSource, si, depth + 1);
                        if (!strError.isEmpty())
                            return strError;
                    }
                } else if (!si.isValid() && merged.rowCount(mi) != 0) {
                    return QStringLiteral("a cell without source has children at ") + where;
                }
            }
        }
    }
    return QString();
}

} // namespace MergedOracleDetail

// Empty when the merged model shows exactly what its sources and root hold.
inline QString CompareMerged(const OstraGUIToolkit::CCombination_Model& merged)
{
    QVector<QAbstractItemModel*> vecModels;
    merged.GetAllModels(vecModels);
    QAbstractItemModel* pRoot = merged.GetRootModel();
    QModelIndex mergedTop;
    // With a root row the sources hang below it. Otherwise mergedTop stays invalid and their rows
    // are the top level themselves.
    if (pRoot->rowCount() > 0) {
        if (merged.rowCount() != 1)
            return QStringLiteral("the root row is missing");
        mergedTop = merged.index(0, 0);
        for (int c = 0; c < merged.columnCount(); ++c) {
            if (merged.data(merged.index(0, c)) != pRoot->index(0, 0).data())
                return QStringLiteral("root row data differs in column %1").arg(c);
        }
        if (merged.MapFromSource(QModelIndex()) != mergedTop)
            return QStringLiteral("MapFromSource of the invalid index is not the root row");
    }
    int total = 0;
    for (const QAbstractItemModel* pModel : qAsConst(vecModels))
        total += pModel->rowCount();
    // Surplus merged rows show up only here, as the walk below goes no further than the rows the
    // sources have.
    if (merged.rowCount(mergedTop) != total)
        return QStringLiteral("top-level rows %1, expected %2").arg(merged.rowCount(mergedTop)).arg(total);
    int begin = 0;
    for (const QAbstractItemModel* pModel : qAsConst(vecModels)) {
        const QString strError = MergedOracleDetail::CompareRows(merged, mergedTop, begin, pModel, QModelIndex(), 0);
        if (!strError.isEmpty())
            return strError;
        // Two sources with 3 and 2 rows take merged rows 0 to 2 and 3 to 4.
        begin += pModel->rowCount();
    }
    return QString();
}

} // namespace OstraTest

#endif // OSTRA_TEST_MERGEDMODELORACLE_H
