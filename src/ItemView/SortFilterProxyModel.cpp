/*
 * Filters source rows for two proxies that share one column search. The first drops rows of other
 * pages by the tag in column 0 and then applies the content test its mode selects: lists of
 * accepted values per column, or an expression searched across a set number of columns. The second
 * has no pages or modes and searches every column the source reports. A change to the settings,
 * including the public lists, shows only once the host has the rows tested again.
 */
#include "ItemView/SortFilterProxyModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

// Whether the text of the role in one of columns 0 ... nColumns - 1 holds a
// match of the expression.
bool AnyColumnMatches(const QAbstractItemModel* pSource, int iRow, const QModelIndex& miParent, int nColumns,
                      int iRole, const QRegExp& regExp)
{
    // With no columns the result is false even for an expression that matches every text, so
    // FilterCustomStr with the initial column number 0 drops all rows.
    for (int c = 0; c < nColumns; ++c) {
        if (pSource->index(iRow, c, miParent).data(iRole).toString().indexOf(regExp) != -1)
            return true;
    }
    return false;
}

} // namespace

CSortFilterProxyModel::CSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CSortFilterProxyModel::SetPageRole(bool bPageTest, QString strPageTag)
{
    m_bPageTest = bPageTest;
    if (!strPageTag.isEmpty())
        m_strPageTag = strPageTag;
}

void CSortFilterProxyModel::SetColumnNum(int iColumnNum)
{
    m_iColumnNum = iColumnNum;
}

void CSortFilterProxyModel::SetCoustomFilter(CSortFilterProxyModel::FilterMode enumMode, QRegExp regExp)
{
    m_enumFilterMode = enumMode;
    if (enumMode == FilterCustomStr)
        m_regExpCustom = regExp;
}

bool CSortFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    const QAbstractItemModel* pSource = sourceModel();
    // Without a source this proxy accepts, while CMutilColumnFilterProxyModel refuses.
    if (!pSource)
        return true;
    // Column 0 carries the tag whatever the column count.
    if (m_bPageTest && !m_strPageTag.isEmpty()
        && pSource->index(source_row, 0, source_parent).data(Qt::WhatsThisRole).toString() != m_strPageTag)
        return false;
    switch (m_enumFilterMode) {
    case FilterTextGroup:
        return AcceptsTextGroup(source_row, source_parent);
    case FilterCustomStr:
        return AcceptsCustomStr(source_row, source_parent);
    default:
        return true;
    }
}

bool CSortFilterProxyModel::AcceptsTextGroup(int iSourceRow, const QModelIndex& miSourceParent) const
{
    // Short vectors: a column without an entry is not tested.
    const int nTested = static_cast<int>(std::min(m_lstFilterTextGroup.size(), m_bSkipColumns.size()));
    // The smallest of three counts wins: column number 5, four lists and three skip flags test
    // columns 0 to 2. With a count of 0 every row passes.
    const int nColumns = std::min(m_iColumnNum, nTested);
    QString strBlank;
    for (int c = 0; c < nColumns; ++c) {
        if (m_bSkipColumns[static_cast<size_t>(c)])
            continue;
        QString strText = sourceModel()->index(iSourceRow, c, miSourceParent).data(Qt::DisplayRole).toString();
        if (strText.isEmpty()) {
            // Looked up at the first empty cell and then reused for the rest of the row.
            if (strBlank.isNull())
                strBlank = QCoreApplication::translate("CSortFilterProxyModel", "(Blank)");
            strText = strBlank;
        }
        const QStringList& lstValues = m_lstFilterTextGroup[static_cast<size_t>(c)];
        // Column 0 searches its first entry as one long string: "Anna;Bob" accepts the cell "Bob",
        // but also "nna", and later entries are not read. The other columns need an entry equal to
        // the whole text.
        if (c == 0) {
            if (lstValues.isEmpty() || !lstValues.first().contains(strText))
                return false;
        } else if (!lstValues.contains(strText, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

bool CSortFilterProxyModel::AcceptsCustomStr(int iSourceRow, const QModelIndex& miSourceParent) const
{
    // Unlike the group test, this has no skip flags. A column for which the source gives an
    // invalid index reads as empty text.
    return AnyColumnMatches(sourceModel(), iSourceRow, miSourceParent, m_iColumnNum, Qt::DisplayRole, m_regExpCustom);
}

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CMutilColumnFilterProxyModel::SetCoustomFilter(QRegExp regExp)
{
    m_regExpCustom = regExp;
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (!pSource)
        return false;
    // The column count is asked anew for each row and its parent, so no column number has to be
    // set beforehand.
    return AnyColumnMatches(pSource, source_row, source_parent, pSource->columnCount(source_parent), filterRole(),
                            m_regExpCustom);
}

} // namespace OstraGUIToolkit
