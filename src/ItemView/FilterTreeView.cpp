/*
 * Shows a source model page by page, with content filters and sorting on top. Two proxies sit over
 * the same source: the page proxy feeds the view and can be limited to one page tag, the other
 * gives the host the filtered rows without paging. A page is a tag written into WhatsThisRole of
 * column 0. For a filter the view is detached, a copy of the texts is tested during a wait, and
 * filter and tags are then applied in the GUI thread before the page proxy is attached again. Host
 * slots may destroy the view meanwhile, hence the QPointer checks.
 */
#include "ItemView/FilterTreeView.h"

#include "Dialog/WaitDialog.h"
#include "ItemView/FilterTreeView_p.h"
#include "ItemView/ItemRoles_p.h"
#include "ItemView/SortFilterProxyModel.h"
#include "ItemView/TableDelegate.h"
#include "ItemView/TreeViewModel.h"

#include <QAbstractTableModel>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace OstraGUIToolkit {

namespace {

// With 1, TestInPool runs its job in the calling thread, without the wait dialog.
QAtomicInt s_iTestsInline;

// The copied texts as a flat table, made and read in the pool thread only.
class CTextCopyModel : public QAbstractTableModel
{
public:
    // Keeps a reference, so the texts have to outlive the model unchanged; Run builds it on the
    // stack over the job's own vector.
    CTextCopyModel(const std::vector<QString>& vecTexts, int iColumns)
        : m_vecTexts(vecTexts)
        , m_iColumns(iColumns)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // Six texts in 3 columns make 2 rows. Zero columns give no rows, which also avoids a
        // division by zero.
        return parent.isValid() || m_iColumns <= 0 ? 0 : int(m_vecTexts.size() / size_t(m_iColumns));
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_iColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        // Row 1, column 2 of 3 columns reads element 5, matching the order in which TestInPool
        // fills the vector.
        return m_vecTexts[size_t(index.row()) * size_t(m_iColumns) + size_t(index.column())];
    }

private:
    const std::vector<QString>& m_vecTexts;
    int m_iColumns;
};

// What the pool thread may read: copies made in the GUI thread before the
// wait, and its own result; nothing of the view or of the host's model. It
// runs the proxy's own test over a private model and proxy, so the answer
// is the one the view's proxies would give.
struct struFilterTreeJob
{
    CSortFilterProxyModel::FilterMode enumMode = CSortFilterProxyModel::FilterNone;
    int iColumns = 0;
    // Row r, column c at r * iColumns + c.
    std::vector<QString> vecTexts;
    std::vector<QStringList> vecTextGroup;
    std::vector<bool> vecSkip;
    QString strPattern;

    // One entry per copied row, 1 for accepted. It stays empty for FilterNone, where Run returns
    // at once.
    std::vector<char> vecAccepted;

    void Run()
    {
        if (enumMode == CSortFilterProxyModel::FilterNone)
            return;
        // Declared before the proxy, so that the proxy is destroyed first and does not outlive its
        // source.
        CTextCopyModel model(vecTexts, iColumns);
        CSortFilterProxyModel proxy;
        proxy.m_lstFilterTextGroup = vecTextGroup;
        proxy.m_bSkipColumns = vecSkip;
        proxy.SetColumnNum(iColumns);
        // Our own expression: a QRegExp is not to be shared between
        // threads while it matches.
        proxy.SetCoustomFilter(enumMode, QRegExp(strPattern, Qt::CaseInsensitive, QRegExp::Wildcard));
        // Set after the filter settings, so that the rows meet the final filter and not an
        // intermediate one.
        proxy.setSourceModel(&model);
        vecAccepted.assign(size_t(model.rowCount()), 0);
        const int iAccepted = proxy.rowCount();
        // Turns the proxy's remaining rows into marks: with rows 1 and 3 of 4 accepted,
        // vecAccepted becomes 0, 1, 0, 1.
        for (int r = 0; r < iAccepted; ++r)
            vecAccepted[size_t(proxy.mapToSource(proxy.index(r, 0)).row())] = 1;
    }
};

} // namespace

int FilterTreeRowsPerPage(int iHeight, int iHeaderHeight, int iBarHint, int iRowHeight)
{
    const int iAvailable = iHeight - iBarHint - iHeaderHeight;
    // At height 500 with a bar of 15, a header of 25 and rows of 20, 460 / 20 gives 23 and the
    // result is 22. Room for less than two rows gives 0 or less. A row height below 1 counts as 1.
    return iAvailable / qMax(iRowHeight, 1) - 1;
}

QString FilterTreePageTag(int iPage)
{
    // Page 7 becomes Page007. The padding makes the tags up to 999 equally long, so that none is
    // contained in another, as Page1 would be in Page10.
    return QStringLiteral("Page%1").arg(iPage, 3, 10, QLatin1Char('0'));
}

void SetFilterTreeTestsInline(bool bInline)
{
    s_iTestsInline.storeRelaxed(bInline ? 1 : 0);
}

CFilterTreeProxyModel::CFilterTreeProxyModel(QObject* parent)
    : CSortFilterProxyModel(parent)
{
}

bool CFilterTreeProxyModel::filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const
{
    // The set can reject a row but not admit one: a row marked 1 still goes through the base test.
    // Child rows and rows beyond the set's size are left to the base alone.
    if (m_pAcceptedRows && !miSourceParent.isValid() && iSourceRow >= 0
        && size_t(iSourceRow) < m_pAcceptedRows->size() && !(*m_pAcceptedRows)[size_t(iSourceRow)])
        return false;
    return CSortFilterProxyModel::filterAcceptsRow(iSourceRow, miSourceParent);
}

// Gives both proxies a set of accepted rows for one pass.
class CAcceptedRowsScope
{
public:
    CAcceptedRowsScope(CFilterTreeProxyModel* pFirst, CFilterTreeProxyModel* pSecond,
                       CFilterTreeProxyModel::AcceptedRows pRows)
        : m_pFirst(pFirst)
        , m_pSecond(pSecond)
    {
        m_pFirst->SetAcceptedRows(pRows);
        if (m_pSecond)
            m_pSecond->SetAcceptedRows(pRows);
    }
    ~CAcceptedRowsScope()
    {
        // Resets to null and not to a former set, so a nested scope would take the outer one's set
        // away; FinalDoPage asks HasAcceptedRows before it opens its own.
        m_pFirst->SetAcceptedRows(nullptr);
        if (m_pSecond)
            m_pSecond->SetAcceptedRows(nullptr);
    }
    CAcceptedRowsScope(const CAcceptedRowsScope&) = delete;
    CAcceptedRowsScope& operator=(const CAcceptedRowsScope&) = delete;

private:
    CFilterTreeProxyModel* m_pFirst;
    CFilterTreeProxyModel* m_pSecond;
};

CFilterTreeView::CFilterTreeView(QWidget* parent)
    : CTreeView(parent)
{
    testTreeItemHeight();
    setItemDelegate(new CTableDelegate(this));

    m_pPageProxy = new CFilterTreeProxyModel(this);
    // The page tags live in this role of column 0, where the expression set by ChangePage is
    // matched against them.
    m_pPageProxy->setFilterRole(Qt::WhatsThisRole);
    m_pPageProxy->setFilterKeyColumn(0);
    m_pNoPageProxy = new CFilterTreeProxyModel(this);
    m_pNoPageProxy->setFilterKeyColumn(0);

    // Queued, so that the new paging starts from the event loop and not in the middle of
    // resizeEvent, which emits the signal.
    connect(this, &CFilterTreeView::SignalResizeChanged, this, &CFilterTreeView::OnSignalResizeChanged,
            Qt::QueuedConnection);
}

CFilterTreeView::~CFilterTreeView() = default;

void CFilterTreeView::testTreeItemHeight()
{
    // A row height needs a row to measure, hence the throwaway model. The view lets go of it
    // before it dies at the end of the method.
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("test")));
    setModel(&model);
    m_iHeaderHeight = header()->sizeHint().height();
    m_iRowHeight = sizeHintForRow(0);
    setModel(nullptr);
}

void CFilterTreeView::SetSourceModel(CTreeViewModel* pModel)
{
    if (m_pSourceModel)
        disconnect(m_pSourceModel, nullptr, this, nullptr);
    m_pSourceModel = pModel;
    const int iColumns = pModel ? pModel->columnCount() : 0;
    m_iColumnNum = iColumns;
    m_pPageProxy->setSourceModel(pModel);
    setModel(m_pPageProxy);
    m_pPageProxy->SetColumnNum(iColumns);
    m_pNoPageProxy->setSourceModel(pModel);
    m_pNoPageProxy->SetColumnNum(iColumns);
    if (!pModel)
        return;

    // Any change during a wait makes the tested copy stale.
    const auto changed = [this] { ++m_nSourceChanges; };
    // TestInPool compares the counter before and after its wait. The view is the context of the
    // lambda, so the connections end with it.
    connect(pModel, &QAbstractItemModel::dataChanged, this, changed);
    connect(pModel, &QAbstractItemModel::rowsInserted, this, changed);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(pModel, &QAbstractItemModel::rowsMoved, this, changed);
    connect(pModel, &QAbstractItemModel::columnsInserted, this, changed);
    connect(pModel, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(pModel, &QAbstractItemModel::columnsMoved, this, changed);
    connect(pModel, &QAbstractItemModel::layoutChanged, this, changed);
    connect(pModel, &QAbstractItemModel::modelReset, this, changed);
}

void CFilterTreeView::AddTopLevelItems(const QList<CTreeViewItem*>& lstItems)
{
    if (lstItems.isEmpty() || !m_pSourceModel)
        return;
    m_pSourceModel->insertRows(m_pSourceModel->rowCount(), lstItems);
}

int CFilterTreeView::TopLevelItemCount() const
{
    return m_pSourceModel ? m_pSourceModel->rowCount() : 0;
}

CSortFilterProxyModel* CFilterTreeView::GetModelNoPageInfo() const
{
    return m_pNoPageProxy;
}

void CFilterTreeView::Clear()
{
    if (m_pSourceModel && m_pSourceModel->rowCount() > 0)
        m_pSourceModel->removeRows(0, m_pSourceModel->rowCount());
}

void CFilterTreeView::StartSearch()
{
    // First half of a pair with EndSearch: the view is detached while rows are added, and
    // m_bFiltered is dropped so that FinalDoPage counts the source rows themselves.
    setModel(nullptr);
    Clear();
    m_bFiltered = false;
}

void CFilterTreeView::EndSearch()
{
    FinishingSequence();
}

int CFilterTreeView::CurrentRowsPerPage() const
{
    return FilterTreeRowsPerPage(height(), m_iHeaderHeight, horizontalScrollBar()->sizeHint().height(), m_iRowHeight);
}

void CFilterTreeView::SetPageTest(bool bOn, const QString& strTag)
{
    // WriteTags and FinalDoPage rely on this flag, so the page proxy's page role is switched
    // through here and not by SetPageRole directly.
    m_bPageTestOn = bOn;
    m_pPageProxy->SetPageRole(bOn, strTag);
}

std::vector<int> CFilterTreeView::PageProxyRows() const
{
    const int iRows = m_pPageProxy->rowCount();
    std::vector<int> vecRows;
    vecRows.reserve(size_t(iRows));
    // Lists source rows in the proxy's order, sorting included: a proxy showing source rows 4, 1
    // and 7 gives that sequence.
    for (int r = 0; r < iRows; ++r)
        vecRows.push_back(m_pPageProxy->mapToSource(m_pPageProxy->index(r, 0)).row());
    return vecRows;
}

int CFilterTreeView::WriteTags(const std::vector<int>& vecBasis, int iRowsPerPage)
{
    if (vecBasis.empty())
        return 0;
    int iMin = vecBasis.front();
    int iMax = vecBasis.front();
    int iPage = 0;
    {
        // One announcement for the whole pass, not one re-test of each row
        // by both proxies per tag.
        const QSignalBlocker blocker(m_pSourceModel.data());
        QString strTag;
        for (size_t i = 0; i < vecBasis.size(); ++i) {
            // The page depends on the position in the basis, not on the source row, so the tags
            // follow the filtered or sorted order.
            const int iRowPage = FilterTreePageOfRow(int(i), iRowsPerPage);
            if (iRowPage != iPage) {
                iPage = iRowPage;
                strTag = FilterTreePageTag(iPage);
            }
            const int iRow = vecBasis[i];
            m_pSourceModel->setData(m_pSourceModel->index(iRow, 0), strTag, Qt::WhatsThisRole);
            iMin = qMin(iMin, iRow);
            iMax = qMax(iMax, iRow);
        }
    }
    // A page test in force sees other rows now.
    if (m_bPageTestOn)
        m_pPageProxy->Refilter();
    // While a full layout is pending, the view skips its per-row height
    // work on the range below.
    if (model())
        scheduleDelayedItemsLayout();
    // Signals were blocked, so listeners learn of the tags here, in one range. For a basis of 4,
    // 1, 7 it spans rows 1 to 7 and thus also rows that got no tag.
    emit m_pSourceModel->dataChanged(m_pSourceModel->index(iMin, 0), m_pSourceModel->index(iMax, 0),
                                     QVector<int>{Qt::WhatsThisRole});
    return iPage;
}

std::unique_ptr<CAcceptedRowsScope> CFilterTreeView::BasisScope(const std::vector<int>& vecBasis) const
{
    // The rows of a filtered basis are the content filter's answer: the
    // re-tests that follow the tags need not match the texts again.
    auto pRows = std::make_shared<std::vector<char>>(size_t(m_pSourceModel->rowCount()), 0);
    // Needs a basis taken with the page test off: taken from a single page, the set would shut out
    // the filtered rows of the other pages.
    for (int iRow : vecBasis)
        (*pRows)[size_t(iRow)] = 1;
    // The caller has to hold the result while the tags are written, as its destruction clears the
    // set.
    return std::unique_ptr<CAcceptedRowsScope>(new CAcceptedRowsScope(m_pPageProxy, nullptr, pRows));
}

void CFilterTreeView::FinalDoPage()
{
    if (!m_pSourceModel)
        return;
    m_iRowsPerPage = CurrentRowsPerPage();
    m_iTotalPage = 0;

    std::vector<int> vecBasis;
    std::unique_ptr<CAcceptedRowsScope> pScope;
    const bool bPageTest = m_bPageTestOn;
    if (m_bFiltered) {
        // Counted over the whole filtered set, never over a page proxy
        // that shrinks while its rows are tagged.
        if (bPageTest) {
            SetPageTest(false);
            m_pPageProxy->Refilter();
        }
        vecBasis = PageProxyRows();
        // After a wait the scope in FinishAfterWait may already hold the tested rows; a second
        // scope here would clear them when it ends.
        if (!m_pPageProxy->HasAcceptedRows())
            pScope = BasisScope(vecBasis);
        // Not re-filtered yet: WriteTags does that once the tags are written, or the branch below
        // if the basis is empty.
        SetPageTest(bPageTest);
    } else {
        const int iRows = m_pSourceModel->rowCount();
        vecBasis.resize(size_t(iRows));
        for (int r = 0; r < iRows; ++r)
            vecBasis[size_t(r)] = r;
    }
    m_iTotalNum = int(vecBasis.size());
    if (vecBasis.empty()) {
        if (bPageTest && m_bFiltered)
            m_pPageProxy->Refilter();
        return;
    }
    m_iTotalPage = WriteTags(vecBasis, m_iRowsPerPage);
}

void CFilterTreeView::EmitPaged()
{
    emit SignalModelChanged(m_iTotalPage, m_iTotalNum, true);
}

void CFilterTreeView::FinishingSequence()
{
    FinishAfterWait(nullptr, nullptr, true);
}

void CFilterTreeView::FinishAfterWait(const AcceptedRows& pRows, void (CFilterTreeView::*pBody)(), bool bAttach)
{
    {
        // With a null set the proxies test the texts themselves when they re-filter. The scope
        // spans FinalDoPage too, so the re-tests caused by the tagging use the same answer.
        const CAcceptedRowsScope scope(m_pPageProxy, m_pNoPageProxy, pRows);
        if (pBody)
            (this->*pBody)();
        FinalDoPage();
    }
    // The tested set is gone before any host slot runs.
    QPointer<CFilterTreeView> pSelf(this);
    EmitPaged();
    // Without bAttach the view stays detached, as OnSignalOkBtnClick found it.
    if (!pSelf || !bAttach)
        return;
    setModel(m_pPageProxy);
    emit SignalReSetColumnWidth();
}

void CFilterTreeView::ChangePage()
{
    const QString strTag = FilterTreePageTag(m_iCurrentPage);
    // Set before the expression, because setFilterRegExp makes the proxy re-filter and both must
    // apply then.
    SetPageTest(true, strTag);
    m_pPageProxy->setFilterRegExp(QRegExp(strTag, Qt::CaseInsensitive, QRegExp::FixedString));
}

void CFilterTreeView::OnCurrentPageChanged(int iCurrentPage)
{
    if (!m_pSourceModel || m_pSourceModel->rowCount() == 0)
        return;
    m_iCurrentPage = iCurrentPage;
    ChangePage();
    scrollTo(m_pPageProxy->index(0, 0), QAbstractItemView::EnsureVisible);
}

void CFilterTreeView::DoPaging(bool bResized)
{
    Q_UNUSED(bResized)
    OnDoPaging();
}

void CFilterTreeView::OnDoPaging()
{
    FinalDoPage();
    EmitPaged();
}

void CFilterTreeView::OnSignalOkBtnClick()
{
    if (!m_pSourceModel)
        return;
    // Detached like the other waits: nothing paints from the model meanwhile.
    const bool bAttached = model() != nullptr;
    setModel(nullptr);
    WaitAndFinish(m_bFiltered ? m_enumFilterKind : FilterKind::None, nullptr, bAttached);
}

void CFilterTreeView::OnSignalStartFiltering(bool bStart)
{
    if (bStart) {
        setModel(nullptr);
        return;
    }
    setModel(m_pPageProxy);
    emit SignalReSetColumnWidth();
}

void CFilterTreeView::SetAscendingOrder(int iColumn)
{
    DoSort(iColumn, Qt::AscendingOrder);
}

void CFilterTreeView::SetDescendingOrder(int iColumn)
{
    DoSort(iColumn, Qt::DescendingOrder);
}

void CFilterTreeView::DoSort(int iColumn, Qt::SortOrder enumOrder)
{
    if (!m_pSourceModel)
        return;
    m_pPageProxy->setSortRole(Qt::DisplayRole);
    // The sort has to cover the whole filtered set, so the page test and the page expression go
    // first; otherwise a single page would be sorted within itself.
    SetPageTest(false);
    m_pPageProxy->setFilterRegExp(QRegExp());
    m_pPageProxy->sort(iColumn, enumOrder);

    // Rows with equal keys may move while tagged: the order is taken first.
    const std::vector<int> vecBasis = PageProxyRows();
    int iLastPage = 0;
    {
        std::unique_ptr<CAcceptedRowsScope> pScope;
        if (m_bFiltered)
            pScope = BasisScope(vecBasis);
        iLastPage = WriteTags(vecBasis, CurrentRowsPerPage());
    }
    QPointer<CFilterTreeView> pSelf(this);
    emit SignalModelChanged(iLastPage, int(vecBasis.size()), true);
    if (!pSelf || !m_pSourceModel || m_pSourceModel->rowCount() == 0)
        return;
    // Set after the signal, so page 1 is shown even if a host slot has chosen another one.
    m_iCurrentPage = 1;
    ChangePage();
    scrollTo(m_pPageProxy->index(0, 0), QAbstractItemView::EnsureVisible);
}

void CFilterTreeView::SetNotSort()
{
    m_pNoPageProxy->setSortRole(-1);
}

void CFilterTreeView::ResetFilterModel()
{
    if (!m_pSourceModel)
        return;
    setModel(nullptr);
    m_pPageProxy->SetCoustomFilter(CSortFilterProxyModel::FilterNone, QRegExp());
    SetPageTest(false);
    // Dropped before FinishingSequence, whose FinalDoPage would otherwise count through the page
    // proxy instead of the source.
    m_bFiltered = false;
    m_enumFilterKind = FilterKind::None;
    // The host's proxy too, before the host hears of the reset, and both
    // re-filtered at once rather than row by row as the tags come.
    m_pNoPageProxy->SetCoustomFilter(CSortFilterProxyModel::FilterNone, QRegExp());
    m_pNoPageProxy->SetPageRole(false, QString());
    m_pPageProxy->Refilter();
    m_pNoPageProxy->Refilter();
    FinishingSequence();
}

CFilterTreeView::AcceptedRows CFilterTreeView::TestInPool(FilterKind enumKind, bool& bAlive)
{
    auto pJob = std::make_shared<struFilterTreeJob>();
    if (enumKind != FilterKind::None) {
        pJob->enumMode = enumKind == FilterKind::TextGroup ? CSortFilterProxyModel::FilterTextGroup
                                                           : CSortFilterProxyModel::FilterCustomStr;
        pJob->iColumns = qMax(m_iColumnNum, 0);
        // The value lists match an empty cell as the translated "(Blank)":
        // put it in here, so that nothing is translated in the pool thread.
        const QString strBlank = enumKind == FilterKind::TextGroup
                                     ? QCoreApplication::translate("CSortFilterProxyModel", "(Blank)")
                                     : QString();
        const int iRows = m_pSourceModel->rowCount();
        pJob->vecTexts.reserve(size_t(iRows) * size_t(pJob->iColumns));
        for (int r = 0; r < iRows; ++r) {
            for (int c = 0; c < pJob->iColumns; ++c) {
                const QString strText = m_pSourceModel->index(r, c).data(Qt::DisplayRole).toString();
                pJob->vecTexts.push_back(strText.isEmpty() ? strBlank : strText);
            }
        }
        // Read from the page proxy, hence StartFilterByTextgroup stores the lists there before the
        // wait.
        pJob->vecTextGroup = m_pPageProxy->m_lstFilterTextGroup;
        pJob->vecSkip = m_pPageProxy->m_bSkipColumns;
        pJob->strPattern = m_strCustomFilterText;
    }

    const quint64 nChangesBefore = m_nSourceChanges;
    QPointer<CFilterTreeView> pSelf(this);
    if (s_iTestsInline.loadRelaxed())
        pJob->Run();
    else
        CUiSingleton<CWaitWatcher>::Instance()->WaitFunction(
            pJob.get(), &struFilterTreeJob::Run, this, kstrGifName,
            QCoreApplication::translate("CFilterTreeView", "Processing..."));
    // A host slot run by the dialog's loop may have destroyed the view.
    bAlive = !pSelf.isNull();
    // bAlive is tested first, since members may not be read once the view is gone. A null result
    // is no error: the proxies then test the rows themselves, while a set made from a changed
    // source could mark the wrong rows.
    if (!bAlive || enumKind == FilterKind::None || !m_pSourceModel || m_nSourceChanges != nChangesBefore)
        return nullptr;
    // This shared_ptr points at vecAccepted but owns the whole job, which therefore lives as long
    // as the set.
    return AcceptedRows(pJob, &pJob->vecAccepted);
}

bool CFilterTreeView::ResetAndDetach()
{
    if (!m_pSourceModel)
        return false;
    QPointer<CFilterTreeView> pSelf(this);
    ResetFilterModel();
    // A host slot of the reset's signal may have destroyed the view.
    if (!pSelf)
        return false;
    // The reset ended with the page proxy attached, so the view is detached again for the wait.
    setModel(nullptr);
    return true;
}

void CFilterTreeView::WaitAndFinish(FilterKind enumKind, void (CFilterTreeView::*pBody)(), bool bAttach)
{
    bool bAlive = true;
    const AcceptedRows pRows = TestInPool(enumKind, bAlive);
    if (bAlive)
        FinishAfterWait(pRows, pBody, bAttach);
}

void CFilterTreeView::StartFilterByTextgroup(const std::vector<QStringList>& vecTextGroup,
                                             const std::vector<bool>& vecSkip)
{
    if (!ResetAndDetach())
        return;
    // The mode is still FilterNone after the reset, so the lists take effect when
    // WaitForFilterFinished sets the mode.
    for (CFilterTreeProxyModel* pProxy : {m_pPageProxy, m_pNoPageProxy}) {
        pProxy->m_lstFilterTextGroup = vecTextGroup;
        pProxy->m_bSkipColumns = vecSkip;
    }
    WaitAndFinish(FilterKind::TextGroup, &CFilterTreeView::WaitForFilterFinished, true);
}

void CFilterTreeView::StartFilterByCustomStr(QString strText)
{
    if (!ResetAndDetach())
        return;
    // Spaces stand for anything; the stored text keeps the stars.
    m_strCustomFilterText = strText.replace(QLatin1Char(' '), QLatin1Char('*'));
    // A text of ab cd is now stored as ab*cd. TestInPool reads the member, so it must be set
    // before this call.
    WaitAndFinish(FilterKind::CustomStr, &CFilterTreeView::WaitForFilterByCustomStrFinished, true);
}

void CFilterTreeView::OnSignalResizeChanged()
{
    if (!m_pSourceModel || m_pSourceModel->rowCount() == 0)
        return;
    setModel(nullptr);
    // A new height changes the rows per page, so the tags must be written again. The filter is
    // tested during the wait as well, which spares the GUI thread the matching when WaitForResize
    // re-filters.
    WaitAndFinish(m_bFiltered ? m_enumFilterKind : FilterKind::None, &CFilterTreeView::WaitForResize, true);
}

void CFilterTreeView::WaitForFilterFinished()
{
    // Called by FinishAfterWait with the tested set in place, if there is one, so that Refilter
    // drops rejected rows without matching their texts.
    for (CFilterTreeProxyModel* pProxy : {m_pPageProxy, m_pNoPageProxy}) {
        if (pProxy == m_pPageProxy)
            SetPageTest(false);
        else
            pProxy->SetPageRole(false, QString());
        pProxy->SetCoustomFilter(CSortFilterProxyModel::FilterTextGroup, QRegExp());
        pProxy->Refilter();
        if (pProxy == m_pPageProxy) {
            // From here on FinalDoPage counts the proxy's rows, and the kind tells a later resize
            // which test to repeat.
            m_bFiltered = true;
            m_enumFilterKind = FilterKind::TextGroup;
        }
    }
}

void CFilterTreeView::WaitForFilterByCustomStrFinished()
{
    m_strCustomFilterText.replace(QLatin1Char(' '), QLatin1Char('*'));
    // Case and wildcard settings must equal those in struFilterTreeJob::Run, or the tested set and
    // the proxies would disagree about a row.
    const QRegExp regExp(m_strCustomFilterText, Qt::CaseInsensitive, QRegExp::Wildcard);
    for (CFilterTreeProxyModel* pProxy : {m_pPageProxy, m_pNoPageProxy}) {
        if (pProxy == m_pPageProxy)
            SetPageTest(false);
        else
            pProxy->SetPageRole(false, QString());
        pProxy->SetCoustomFilter(CSortFilterProxyModel::FilterCustomStr, regExp);
        pProxy->Refilter();
        if (pProxy == m_pPageProxy) {
            m_bFiltered = true;
            m_enumFilterKind = FilterKind::CustomStr;
        }
    }
}

void CFilterTreeView::WaitForResize()
{
    // Brings the page proxy back to the full filtered set before FinalDoPage counts it; ChangePage
    // switches the page test on again.
    SetPageTest(false);
    m_pPageProxy->Refilter();
}

void CFilterTreeView::SetOpenMouseState(bool bOpen)
{
    m_bOpenMouseState = bOpen;
}

void CFilterTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken before the base handler, whose clicked signal may let a slot change or destroy the
    // view.
    const QModelIndex miIndex = indexAt(event->localPos().toPoint());
    QPointer<CFilterTreeView> pSelf(this);
    QTreeView::mouseReleaseEvent(event);
    if (pSelf)
        emit SignalClickRelease(miIndex);
}

void CFilterTreeView::resizeEvent(QResizeEvent* event)
{
    if (!m_pSourceModel)
        return;
    CAbstractItemView::resizeEvent(event);
    const QRect rectNow = geometry();
    // The first resize with a model just records the geometry, because a default QRect is invalid.
    // Later a changed rectangle emits the signal, which is handled after this event.
    if (m_rectLast.isValid() && m_rectLast != rectNow)
        emit SignalResizeChanged();
    m_rectLast = rectNow;
}

bool CFilterTreeView::CheckMouseValid(const QModelIndex& miIndex)
{
    if (!miIndex.model())
        return false;
    // Reads the flags stored under kFlags, not the model's flags(). A value that is no number
    // converts to 0 and leaves the decision to the pixmap.
    if (ItemRoles::Data(miIndex, ItemRoles::kFlags).toInt() & Qt::ItemIsEditable)
        return true;
    return ItemRoles::Has(miIndex, ItemRoles::kPixmap1);
}

} // namespace OstraGUIToolkit
