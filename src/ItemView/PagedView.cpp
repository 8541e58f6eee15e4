/*
 * Holds the paging work that both paged views share: rows per page, the tags, and the proxy that
 * filters by tag. A paging round opens a CPagingScope so the proxy ignores the tag writes, calls
 * WritePageTags() on the source model, then SetPageTag() to refilter, and closes the scope. Tag
 * text is made in PageTag() alone, so written and looked-for tags agree.
 */
#include "ItemView/PagedView_p.h"

namespace OstraGUIToolkit {

namespace {

// The connection QSortFilterProxyModel::setSourceModel() makes and undoes.
const char* const kSourceDataChanged = SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>));
// Must name Qt's private slot exactly; without a match disconnect() returns false and CPagingScope
// falls back to switching dynamic filtering off.
const char* const kProxyDataChanged = SLOT(_q_sourceDataChanged(QModelIndex, QModelIndex, QVector<int>));

} // namespace

QString PageTag(quint32 uiPage)
{
    // Three digits at least: 7 gives Page007, 1000 gives Page1000.
    return QStringLiteral("Page%1").arg(uiPage, 3, 10, QLatin1Char('0'));
}

quint32 CalcTableRowsPerPage(int nViewHeight, int nHeaderHint, int nScrollBarHint, int nRowHeight, int nStored)
{
    switch (nStored) {
    case 50:
    case 100:
    case 200:
    case 500:
    case 1000:
    case 2000:
    case 5000:
    case 10000:
        return quint32(nStored);
    default:
        break;
    }
    const quint32 uiAvailable = quint32(nViewHeight) - quint32(nHeaderHint) - quint32(nScrollBarHint) - 4u;
    const quint32 uiRowHeight = quint32(qMax(nRowHeight, 1));
    // With 456 pixels and rows of 24 nothing is left over and 19 becomes 18; with 457 it stays 19.
    // 10 pixels give 0, raised to 1 because WritePageTags() divides by the result.
    quint32 uiRows = uiAvailable / uiRowHeight;
    if (uiAvailable % uiRowHeight == 0)
        --uiRows;
    return uiRows == 0 ? 1u : uiRows;
}

int CalcTreeRowsPerPage(int nViewHeight, int nHeaderHeight, int nRowHint)
{
    if (nRowHint == 0)
        return 0;
    return (nViewHeight - nHeaderHeight) / nRowHint;
}

quint32 WritePageTags(QAbstractItemModel* pModel, int nRole, quint32 uiRowsPerPage)
{
    const int nRows = pModel->rowCount();
    if (nRows <= 0)
        return 1;
    quint32 uiPage = 0;
    QString strTag;
    for (int r = 0; r < nRows; ++r) {
        // With 50 rows a page, row 49 is on page 1 and row 50 on page 2; the last row's page is
        // the page count.
        const quint32 uiRowPage = quint32(r) / uiRowsPerPage + 1;
        if (uiRowPage != uiPage) {
            uiPage = uiRowPage;
            strTag = PageTag(uiPage);
        }
        const QModelIndex miCell = pModel->index(r, 0);
        const QVariant varOld = pModel->data(miCell, nRole);
        // Models that announce every write (equal ones too) make a skipped
        // write worth the read.
        if (varOld.userType() == QMetaType::QString && varOld.toString() == strTag)
            continue;
        pModel->setData(miCell, strTag, nRole);
    }
    return uiPage;
}

CPageTagFilterModel::CPageTagFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CPageTagFilterModel::SetPageTag(const QString& strTag)
{
    m_strTag = strTag;
    // Runs even for an unchanged tag, as a new paging may have given the same tag to other rows.
    invalidateFilter();
}

QString CPageTagFilterModel::GetPageTag() const
{
    return m_strTag;
}

void CPageTagFilterModel::SetAcceptChildren(bool bAccept)
{
    if (m_bAcceptChildren == bAccept)
        return;
    m_bAcceptChildren = bAccept;
    invalidateFilter();
}

bool CPageTagFilterModel::filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const
{
    if (m_strTag.isEmpty())
        return true;
    // A child is only asked for once its top-level row passed.
    if (miSourceParent.isValid())
        return m_bAcceptChildren;
    const QModelIndex miCell = sourceModel()->index(iSourceRow, filterKeyColumn(), miSourceParent);
    // A row without a tag reads as an empty string and is left out.
    return sourceModel()->data(miCell, filterRole()).toString().compare(m_strTag, Qt::CaseInsensitive) == 0;
}

CPagingScope::CPagingScope(QSortFilterProxyModel* pProxy)
    : m_pProxy(pProxy)
    , m_pSource(pProxy->sourceModel())
{
    if (m_pSource)
        m_bDetached = QObject::disconnect(m_pSource, kSourceDataChanged, m_pProxy, kProxyDataChanged);
    if (!m_bDetached && m_pProxy->dynamicSortFilter()) {
        m_pProxy->setDynamicSortFilter(false);
        m_bDynamicOff = true;
    }
}

CPagingScope::~CPagingScope()
{
    // A source replaced meanwhile is not connected again; setSourceModel() has connected the new
    // one.
    if (m_bDetached && m_pSource && m_pSource == m_pProxy->sourceModel())
        QObject::connect(m_pSource, kSourceDataChanged, m_pProxy, kProxyDataChanged);
    if (m_bDynamicOff)
        m_pProxy->setDynamicSortFilter(true);
    else if (m_bDetached && m_pProxy->dynamicSortFilter() && m_pProxy->sortColumn() >= 0)
        m_pProxy->setDynamicSortFilter(true); // sorts again
}

} // namespace OstraGUIToolkit
