/*
 * Decides row by row what a proxy shows, by searching cell text for a regular expression. The base
 * filter tests one key column or, with -1, all columns, and its mode turns a match into keep or
 * drop. Both derived filters ask the base first and then apply a second expression with its own
 * role and column, so they can only narrow its result. Cells without data are treated differently
 * by the one-column and the all-column paths, so the two are not interchangeable even for a source
 * with a single column.
 */
#include "ItemView/SortFilterModel.h"

namespace OstraGUIToolkit {

namespace {

bool Matches(const QVariant& value, const QRegExp& regExp)
{
    // The expression may match anywhere: "bc" is found in "abcd". An invalid value turns into an
    // empty text, which an expression such as "x*" still matches.
    return value.toString().indexOf(regExp) != -1;
}

// Mode 0 keeps a match, mode 1 a non-match, any other mode everything.
bool AcceptByMode(int nMode, bool bMatch)
{
    if (nMode == CSortFilterModel::KeepMatches)
        return bMatch;
    if (nMode == CSortFilterModel::KeepNonMatches)
        return !bMatch;
    return true;
}

QRegExp SecondaryRegExp(const QString& strPattern)
{
    // In this syntax characters such as '.' and '*' are operators; a caller who wants them
    // literally has to escape them.
    return QRegExp(strPattern, Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace

CSortFilterModel::CSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CSortFilterModel::SetFilterMode(CSortFilterModel::FilterMode enumMode)
{
    m_enumFilterMode = enumMode;
}

bool CSortFilterModel::RowHasData(int iSourceRow, const QModelIndex& miSourceParent, int iRole) const
{
    // The source pointer is not tested here or in AnyColumnMatches; filterAcceptsRow does so
    // before calling either.
    const QAbstractItemModel* pSource = sourceModel();
    const int nColumns = pSource->columnCount(miSourceParent);
    for (int c = 0; c < nColumns; ++c) {
        // A valid but empty string counts as data; only an invalid QVariant does not.
        if (pSource->index(iSourceRow, c, miSourceParent).data(iRole).isValid())
            return true;
    }
    return false;
}

bool CSortFilterModel::AnyColumnMatches(int iSourceRow, const QModelIndex& miSourceParent, int iRole,
                                        const QRegExp& regExp) const
{
    const QAbstractItemModel* pSource = sourceModel();
    const int nColumns = pSource->columnCount(miSourceParent);
    for (int c = 0; c < nColumns; ++c) {
        if (Matches(pSource->index(iSourceRow, c, miSourceParent).data(iRole), regExp))
            return true;
    }
    return false;
}

bool CSortFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    // A copy per call: take it once per row.
    const QRegExp regExp = filterRegExp();
    // No expression means no filter in any mode. Otherwise KeepNonMatches would drop every row,
    // since an empty expression matches all text.
    if (regExp.isEmpty() || !sourceModel())
        return true;
    const int nRole = filterRole();
    const int nKeyColumn = filterKeyColumn();
    const int nMode = m_enumFilterMode;
    if (nKeyColumn != -1) {
        const QModelIndex miKey = sourceModel()->index(source_row, nKeyColumn, source_parent);
        const QVariant value = miKey.data(nRole);
        // A key cell that does not exist or has no data passes in every mode, KeepMatches
        // included.
        if (!miKey.isValid() || !value.isValid())
            return true;
        return AcceptByMode(nMode, Matches(value, regExp));
    }
    // Here a row without data counts as a non-match, so KeepMatches drops it, unlike the key
    // column path above.
    if (sourceModel()->columnCount(source_parent) < 1 || !RowHasData(source_row, source_parent, nRole))
        return nMode != KeepMatches;
    if (nMode == KeepMatches || nMode == KeepNonMatches) {
        // One matching column settles the row: for cells "ab" and "cd" and the expression "c",
        // mode 0 keeps it and mode 1 drops it.
        if (AnyColumnMatches(source_row, source_parent, nRole, regExp))
            return nMode == KeepMatches;
    }
    // Reached when no column matched or the mode ignores matches: mode 0 gives false, mode 1 and
    // any other give true.
    return nMode != KeepMatches;
}

CSecondarySortFilterModel::CSecondarySortFilterModel(QObject* parent)
    : CSortFilterModel(parent)
{
}

void CSecondarySortFilterModel::SetSecondaryFilterRole(int iRole)
{
    m_iSecondaryFilterRole = iRole;
    // Re-tests the rows at once, which the inherited SetFilterMode does not do.
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterKeyColumn(int iColumn)
{
    m_iSecondaryKeyColumn = iColumn;
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterRegExp(const QString& strPattern)
{
    m_regExpSecondary = SecondaryRegExp(strPattern);
    invalidateFilter();
}

bool CSecondarySortFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    // A refusal by the base is final.
    if (!CSortFilterModel::filterAcceptsRow(source_row, source_parent))
        return false;
    if (m_regExpSecondary.isEmpty() || !sourceModel())
        return true;
    if (m_iSecondaryKeyColumn != -1) {
        const QModelIndex miKey = sourceModel()->index(source_row, m_iSecondaryKeyColumn, source_parent);
        const QVariant value = miKey.data(m_iSecondaryFilterRole);
        // A missing key cell or missing data means there is nothing to test, so the base's
        // acceptance stands.
        if (!miKey.isValid() || !value.isValid())
            return true;
        return Matches(value, m_regExpSecondary);
    }
    // A row without data passes the second filter, whereas the base filter in KeepMatches drops
    // such a row.
    if (sourceModel()->columnCount(source_parent) < 1
        || !RowHasData(source_row, source_parent, m_iSecondaryFilterRole))
        return true;
    return AnyColumnMatches(source_row, source_parent, m_iSecondaryFilterRole, m_regExpSecondary);
}

CSecondarySortFilterModelEx::CSecondarySortFilterModelEx(QObject* parent)
    : CSortFilterModel(parent)
{
    // Affects the order of rows only; the case rule of either expression is set apart from it.
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void CSecondarySortFilterModelEx::SetSecondaryFilterRole(int iRole)
{
    m_iSecondaryFilterRole = iRole;
    invalidateFilter();
}

void CSecondarySortFilterModelEx::SetSecondaryFilterKeyColumn(int iColumn)
{
    m_iSecondaryKeyColumn = iColumn;
    invalidateFilter();
}

void CSecondarySortFilterModelEx::SetSecondaryFilterRegExp(const QString& strPattern)
{
    m_regExpSecondary = SecondaryRegExp(strPattern);
    invalidateFilter();
}

void CSecondarySortFilterModelEx::SetSecondaryFilterMode(CSortFilterModel::FilterMode enumMode)
{
    m_enumSecondaryFilterMode = enumMode;
}

bool CSecondarySortFilterModelEx::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (!CSortFilterModel::filterAcceptsRow(source_row, source_parent))
        return false;
    // As in the base, an empty expression passes rows in every mode, before the second mode is
    // looked at.
    if (m_regExpSecondary.isEmpty() || !sourceModel())
        return true;
    const int nMode = m_enumSecondaryFilterMode;
    if (m_iSecondaryKeyColumn == -1) {
        // No data test here: cells without data count as empty text.
        if ((nMode == KeepMatches || nMode == KeepNonMatches)
            && AnyColumnMatches(source_row, source_parent, m_iSecondaryFilterRole, m_regExpSecondary))
            return nMode == KeepMatches;
        // A row without columns ends here too: dropped in KeepMatches, kept in the other modes.
        return nMode != KeepMatches;
    }
    const QModelIndex miKey = sourceModel()->index(source_row, m_iSecondaryKeyColumn, source_parent);
    const QVariant value = miKey.data(m_iSecondaryFilterRole);
    // A single key cell without data passes in every mode, while the all-column path above would
    // search it as empty text.
    if (!miKey.isValid() || !value.isValid())
        return true;
    return AcceptByMode(nMode, Matches(value, m_regExpSecondary));
}

} // namespace OstraGUIToolkit
