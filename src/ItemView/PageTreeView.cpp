/*
 * Pages the top-level rows of a tree by tagging them and filtering on the current page's tag.
 * Paging() runs after a resize, a style change or a header click: it counts the rows that fit,
 * writes the tags, clamps the current page, refilters and then updates the pager. A page picked in
 * the pager takes the short way through OnGotoPage(), which moves the filter over tags already
 * written.
 */
#include "ItemView/PageTreeView.h"

#include "ItemView/PagedView_p.h"
#include "ui_PageTreeView.h"

#include <QHeaderView>
#include <QResizeEvent>

namespace OstraGUIToolkit {

namespace {

constexpr int kTreeTagRole = 257;

} // namespace

CMultiPageTreeView::CMultiPageTreeView(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui_CMultiPageTreeView)
{
    m_pUi->setupUi(this);
    m_pUi->m_pTreeView->installEventFilter(this);
    m_pPageProxy.reset(new CPageTagFilterModel);
    m_pPageProxy->setSortRole(-1);
    // Children get no tag, so without this an expanded row would come up empty.
    m_pPageProxy->SetAcceptChildren(true);
    connect(m_pUi->m_pPageCtrl, &CPagerCtrl::SignalShowPage, this, &CMultiPageTreeView::OnGotoPage);
}

CMultiPageTreeView::~CMultiPageTreeView()
{
    // The proxy is destroyed before the view, which must not keep pointing to it.
    m_pUi->m_pTreeView->setModel(nullptr);
}

void CMultiPageTreeView::SetModel(QAbstractItemModel* pModel)
{
    if (!pModel)
        return;
    // The former model is cut off first; otherwise its row signals would still arrive here.
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    m_pModel = pModel;
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &CMultiPageTreeView::OnModelChanged);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CMultiPageTreeView::OnModelChanged);
    m_pPageProxy->setSourceModel(pModel);
    m_pPageProxy->setFilterKeyColumn(0);
    m_pPageProxy->setFilterRole(kTreeTagRole);
    QTreeView* pView = m_pUi->m_pTreeView;
    pView->setModel(m_pPageProxy.get());
    if (pView->isSortingEnabled()) {
        pModel->sort(0, pView->header()->sortIndicatorOrder());
        Paging();
    }
    m_pUi->m_pLabelTotalItem->setText(QString::number(pModel->rowCount()));
}

void CMultiPageTreeView::SetSortingEnabled(bool bEnable, int iSortRole)
{
    QTreeView* pView = m_pUi->m_pTreeView;
    pView->setSortingEnabled(bEnable);
    if (bEnable) {
        m_pPageProxy->setSortRole(iSortRole);
        // Enabling twice must not make one click run OnSortTable() twice.
        connect(pView->header(), &QHeaderView::sectionClicked, this, &CMultiPageTreeView::OnSortTable,
                Qt::UniqueConnection);
    }
}

bool CMultiPageTreeView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pUi->m_pTreeView && pEvent->type() == QEvent::StyleChange)
        Paging();
    return QFrame::eventFilter(pWatched, pEvent);
}

void CMultiPageTreeView::resizeEvent(QResizeEvent* pEvent)
{
    if (m_pModel)
        Paging();
    QFrame::resizeEvent(pEvent);
}

void CMultiPageTreeView::Paging()
{
    QTreeView* pView = m_pUi->m_pTreeView;
    // Height 400, header 25 and row hint 20 give 375 / 20 = 18 rows. With no row to measure the
    // hint is -1, and the count -375.
    const int nRows = CalcTreeRowsPerPage(pView->height(), pView->header()->height(), pView->sizeHintForRow(0));
    // 0 means that not even one row fits or that the hint is 0; WritePageTags() would divide by
    // it, so the former paging stays.
    if (nRows == 0 || !m_pModel)
        return;
    {
        CPagingScope scope(m_pPageProxy.get());
        // Should the proxy pass the tags on (see CPagingScope), the view
        // skips its per-row work for each while a layout is pending; without
        // uniform row heights that work grows with the rows shown, all of
        // them before the first paging.
        pView->setRootIndex(pView->rootIndex());
        // A negative count (no row shown) puts every row on page 1.
        m_uiPageCount = WritePageTags(m_pModel, kTreeTagRole, quint32(nRows));
        if (m_pModel->rowCount() <= 0)
            m_uiCurPage = 1;
        else if (m_uiCurPage > m_uiPageCount)
            m_uiCurPage = m_uiPageCount;
        // Set after the tags are written and the page is clamped, since this call makes the proxy
        // read them.
        m_pPageProxy->SetPageTag(PageTag(m_uiCurPage));
        m_pUi->m_pLabelCurPage->setText(QStringLiteral("%1/%2").arg(m_uiCurPage).arg(m_uiPageCount));
    }
    m_pUi->m_pPageCtrl->SetPageCount(m_uiPageCount);
    m_pUi->m_pPageCtrl->ShowSelectedPage(m_uiCurPage);
}

void CMultiPageTreeView::OnGotoPage(uint uiPage)
{
    // Also drops the current page, should the pager report it back when Paging() selects it.
    if (uiPage == m_uiCurPage)
        return;
    m_uiCurPage = uiPage;
    m_pPageProxy->SetPageTag(PageTag(uiPage));
    m_pUi->m_pLabelCurPage->setText(QStringLiteral("%1/%2").arg(uiPage).arg(m_uiPageCount));
}

void CMultiPageTreeView::OnModelChanged()
{
}

void CMultiPageTreeView::OnSortTable(int iColumn)
{
    auto* pHeader = qobject_cast<QHeaderView*>(sender());
    if (!pHeader)
        return;
    emit SignalTableHeaderClicked(iColumn);
    if (m_pModel)
        m_pModel->sort(iColumn, pHeader->sortIndicatorOrder());
    Paging();
}

} // namespace OstraGUIToolkit
