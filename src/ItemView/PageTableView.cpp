/*
 * Splits a host model into pages for a table view by tagging its rows and filtering on the current
 * page's tag. Paging() does the full round: it works out the rows per page, writes the tags,
 * clamps the current page and shows it through OnGotoPage(). The page buttons and the jump field
 * change m_uiCurPage and emit SignalPageChanged(), which this class itself receives to move the
 * filter. A new row order needs Paging() again, because tags are given out by row position.
 */
#include "ItemView/PageTableView.h"

#include "ItemView/PagedView_p.h"
#include "ItemView/TableView.h"
#include "LineEdit/Validator.h"
#include "ui_PageTableView.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>

namespace OstraGUIToolkit {

namespace {

constexpr int kTableTagRole = 356;

} // namespace

CMultiPageTableView::CMultiPageTableView(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui_MultiPageTableViewUi)
{
    m_pUi->setupUi(this);
    m_pUi->m_pTableView->setUniformRowHeights(true);
    CalcTreeViewItemHeight();

    // Filled before it is connected: the first item would report itself.
    CComboBox* pCombo = m_pUi->pPageCmbBox;
    pCombo->clear();
    pCombo->setEditable(false);
    // The item data is the rows per page; 0 matches the initial m_iItemPerPage, so preselecting
    // this item needs no signal.
    pCombo->addItem(tr("Adaptive"), 0);
    // Each count must also be a case in CalcTableRowsPerPage(), which takes any other value as
    // adaptive.
    for (int nCount : {50, 100, 200, 500, 1000, 2000, 5000, 10000})
        pCombo->addItem(QString::number(nCount), nCount);

    m_pUi->m_pTableView->installEventFilter(this);
    m_pPageProxy.reset(new CPageTagFilterModel);
    m_pPageProxy->setSortRole(-1);

    m_pPageValidator = new CIntValidator(1, 1, this);
    m_pUi->pPageEdit->setValidator(m_pPageValidator);

    connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMultiPageTableView::OnItemPerPageChanged);
    connect(m_pUi->pHomePageBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnLastPageBtnClicked);
    connect(m_pUi->pJumpBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnJump);
    connect(this, &CMultiPageTableView::SignalPageChanged, this, &CMultiPageTableView::OnCurrentPageChanged);

    if (QHeaderView* pHeader = m_pUi->m_pTableView->header())
        pHeader->setSortIndicator(0, Qt::AscendingOrder);
}

CMultiPageTableView::~CMultiPageTableView()
{
    // The view lets go of the proxy before the proxy goes.
    m_pUi->m_pTableView->setModel(nullptr);
}

void CMultiPageTableView::CalcTreeViewItemHeight()
{
    // A size hint needs a row, and no host model is set yet, so one sample row is measured and its
    // height stands for all rows.
    QStandardItemModel modelMeasure;
    modelMeasure.appendRow(new QStandardItem(QStringLiteral("test")));
    m_pUi->m_pTableView->setModel(&modelMeasure);
    m_iRowHeight = m_pUi->m_pTableView->sizeHintForRow(0);
    // The sample model dies with this function, so the view must drop it first.
    m_pUi->m_pTableView->setModel(nullptr);
}

void CMultiPageTableView::SetModel(QAbstractItemModel* pModel)
{
    if (!pModel)
        return;
    m_pModel = pModel;
    m_pPageProxy->setSourceModel(pModel);
    m_pPageProxy->setFilterKeyColumn(0);
    m_pPageProxy->setFilterRole(kTableTagRole);
    CTableView* pView = m_pUi->m_pTableView;
    pView->setModel(m_pPageProxy.get());
    // Sorted before Paging(), since the tags follow the row order at that moment.
    if (pView->isSortingEnabled())
        pModel->sort(0, pView->header()->sortIndicatorOrder());
    Paging();
}

void CMultiPageTableView::SetSortingEnabled(bool bEnable, int iSortRole)
{
    CTableView* pView = m_pUi->m_pTableView;
    pView->setSortingEnabled(bEnable);
    if (bEnable) {
        // The proxy also stores this role for UpdatePage() and OnSortTable(), which hand it to the
        // host's sort model.
        m_pPageProxy->setSortRole(iSortRole);
        connect(pView->header(), &QHeaderView::sectionClicked, this, &CMultiPageTableView::OnSortTable,
                Qt::UniqueConnection);
    }
}

void CMultiPageTableView::UpdatePage()
{
    // A host model of another kind keeps its own order and is only paged.
    if (auto* pSortModel = qobject_cast<QSortFilterProxyModel*>(m_pModel.data())) {
        pSortModel->setSortRole(m_pPageProxy->sortRole());
        pSortModel->sort(m_iSortColumn, m_pUi->m_pTableView->header()->sortIndicatorOrder());
    }
    Paging();
}

// Before the first paging the count is 0, so every page is refused; an accepted one is shown
// without SignalPageChanged().
void CMultiPageTableView::ShowPage(int iPage)
{
    // Page 0 would show nothing: no row carries its tag.
    if (iPage < 1 || quint32(iPage) > m_uiPageCount)
        return;
    OnGotoPage(quint32(iPage));
}

void CMultiPageTableView::HideBottom()
{
    m_pUi->m_pFramePage->hide();
}

CTableView* CMultiPageTableView::GetTableView() const
{
    return m_pUi->m_pTableView;
}

QSortFilterProxyModel* CMultiPageTableView::GetPageProxyModel() const
{
    return m_pPageProxy.get();
}

QModelIndex CMultiPageTableView::MapToSourceIndex(const QModelIndex& miIndex)
{
    if (!miIndex.isValid())
        return QModelIndex();
    // Leads back one level, to the host's model, even if that is a proxy itself.
    return m_pPageProxy->mapToSource(miIndex);
}

bool CMultiPageTableView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A style change can alter the header and scroll bar hints, which count only in adaptive mode.
    if (pWatched == m_pUi->m_pTableView && pEvent->type() == QEvent::StyleChange && m_iItemPerPage == 0)
        Paging();
    return QFrame::eventFilter(pWatched, pEvent);
}

void CMultiPageTableView::resizeEvent(QResizeEvent* pEvent)
{
    if (m_pModel && m_iItemPerPage == 0)
        Paging();
    QFrame::resizeEvent(pEvent);
}

void CMultiPageTableView::Paging()
{
    if (!m_pModel)
        return;
    CTableView* pView = m_pUi->m_pTableView;
    pView->setUpdatesEnabled(false);
    {
        // Keeps the proxy from reacting to each tag write; it ends before painting is switched on
        // again.
        CPagingScope scope(m_pPageProxy.get());
        const quint32 uiRows =
            CalcTableRowsPerPage(pView->height(), pView->header()->sizeHint().height(),
                                 pView->horizontalScrollBar()->sizeHint().height(), m_iRowHeight, m_iItemPerPage);
        const int nRows = m_pModel->rowCount();
        m_uiPageCount = WritePageTags(m_pModel, kTableTagRole, uiRows);
        // When rows went away, page 7 of a model that now has 4 pages becomes page 4; an empty
        // model shows 1/1.
        if (nRows <= 0)
            m_uiCurPage = 1;
        else if (m_uiCurPage > m_uiPageCount)
            m_uiCurPage = m_uiPageCount;
        m_pUi->pSumLabel->setText(QString::number(qMax(nRows, 0)));
        m_pPageValidator->setRange(1, int(m_uiPageCount));
        m_pUi->pPageEdit->clear();
        // Called directly, so paging emits no SignalPageChanged(). It has to follow
        // WritePageTags(), as the proxy reads the new tags when its own tag is set.
        OnCurrentPageChanged();
    }
    pView->setUpdatesEnabled(true);
}

void CMultiPageTableView::OnGotoPage(uint uiPage)
{
    m_uiCurPage = uiPage;
    // These states keep the -- and ++ of the button slots within 1 to the page count; on page 1 of
    // 1 all four are disabled.
    m_pUi->pHomePageBtn->setEnabled(uiPage >= 2);
    m_pUi->pPreviousBtn->setEnabled(uiPage >= 2);
    m_pUi->pNextBtn->setEnabled(uiPage != m_uiPageCount);
    m_pUi->pLastPageBtn->setEnabled(uiPage != m_uiPageCount);
    m_pPageProxy->SetPageTag(PageTag(uiPage));
    m_pUi->pPageLabel->setText(QStringLiteral("%1/%2").arg(uiPage).arg(m_uiPageCount));
}

void CMultiPageTableView::OnSortTable(int iColumn)
{
    auto* pHeader = qobject_cast<QHeaderView*>(sender());
    if (!pHeader)
        return;
    // Sent before the sort, so receivers still find the old order.
    emit SignalTableHeaderClicked(iColumn);
    m_iSortColumn = iColumn;
    if (auto* pSortModel = qobject_cast<QSortFilterProxyModel*>(m_pModel.data())) {
        pSortModel->setSortRole(m_pPageProxy->sortRole());
        pSortModel->sort(iColumn, pHeader->sortIndicatorOrder());
        // The old tags moved along with their rows, so they are written anew.
        Paging();
    }
}

void CMultiPageTableView::OnItemPerPageChanged(int iIndex)
{
    m_iItemPerPage = m_pUi->pPageCmbBox->itemData(iIndex).toInt();
    Paging();
}

void CMultiPageTableView::OnHomePageClicked()
{
    m_uiCurPage = 1;
    emit SignalPageChanged();
}

void CMultiPageTableView::OnPreviousBtnClicked()
{
    --m_uiCurPage;
    emit SignalPageChanged();
}

void CMultiPageTableView::OnNextBtnClicked()
{
    ++m_uiCurPage;
    emit SignalPageChanged();
}

void CMultiPageTableView::OnLastPageBtnClicked()
{
    m_uiCurPage = m_uiPageCount;
    emit SignalPageChanged();
}

void CMultiPageTableView::OnJump()
{
    const QString strText = m_pUi->pPageEdit->text().trimmed();
    if (strText.isEmpty())
        return;
    const int nPage = strText.toInt();
    if (quint32(nPage) == m_uiCurPage)
        return;
    m_uiCurPage = quint32(nPage);
    emit SignalPageChanged();
}

void CMultiPageTableView::OnCurrentPageChanged()
{
    OnGotoPage(m_uiCurPage);
}

} // namespace OstraGUIToolkit
