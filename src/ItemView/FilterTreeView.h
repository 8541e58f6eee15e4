#ifndef OSTRAGUITOOLKIT_FILTERTREEVIEW_H
#define OSTRAGUITOOLKIT_FILTERTREEVIEW_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/TreeView.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QRegExp>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace OstraGUIToolkit {

class CAcceptedRowsScope;
class CFilterTreeProxyModel;
class CSortFilterProxyModel;
class CTreeViewItem;
class CTreeViewModel;

// A view for long result lists: it splits the host's CTreeViewModel into
// pages that fit its height, sorts it by a column and filters it by lists
// of accepted values per column or by a typed search string. The host
// follows SignalModelChanged with its pager and reports the chosen page to
// OnCurrentPageChanged; GetModelNoPageInfo is the same filter without paging.
//
// The page tags ("Page001", ...) are written into Qt::WhatsThisRole of
// column 0 of every top-level row: the host's own role 5 is overwritten.
//
// OnCurrentPageChanged, DoPaging, OnSignalOkBtnClick and
// OnSignalStartFiltering are private slots: reach them by a string-based
// connection or QMetaObject::invokeMethod.
//
// Filtering and re-paging after a resize show the waiting dialog while a
// pool thread tests a copy of the cell texts; every model and proxy is read
// and changed in the GUI thread only. Source changes during the wait are
// allowed: the copy is then dropped and the GUI thread filters directly.
class OSTRAGUITOOLKIT_EXPORT CFilterTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CFilterTreeView(QWidget* parent = nullptr);
    ~CFilterTreeView() override;

    void SetSourceModel(CTreeViewModel* pModel);
    void AddTopLevelItems(const QList<CTreeViewItem*>& lstItems);
    int TopLevelItemCount() const;
    CSortFilterProxyModel* GetModelNoPageInfo() const;
    void Clear();

    void FinalDoPage();
    void ChangePage();
    void OnDoPaging();

    void SetAscendingOrder(int iColumn);
    void SetDescendingOrder(int iColumn);
    // Only the unpaged proxy stops ordering.
    void SetNotSort();

    // One list of accepted values and one skip flag (true: not tested) per
    // source column.
    void StartFilterByTextgroup(const std::vector<QStringList>& vecTextGroup, const std::vector<bool>& vecSkip);
    // Spaces stand for anything: "cam 01" finds "Camera 201" but not "01 cam".
    void StartFilterByCustomStr(QString strText);
    void ResetFilterModel();

    // The proxy settings and re-filtering that follow each wait. They run
    // in the GUI thread after the pool thread has tested its copy.
    void WaitForFilterFinished();
    void WaitForFilterByCustomStrFinished();
    void WaitForResize();

    // Stored only.
    void SetOpenMouseState(bool bOpen);

signals:
    void SignalClickRelease(QModelIndex miIndex);
    // bResized is always true.
    void SignalModelChanged(int iTotalPage, int iTotalNum, bool bResized);
    void SignalResizeChanged();
    // Declared for the host; never emitted.
    void SignalSetPageFirstNum(int iTotalPage, int iTotalNum);
    void SignalReSetColumnWidth();

public slots:
    void StartSearch();
    void EndSearch();

private slots:
    void OnCurrentPageChanged(int iCurrentPage);
    void OnSignalResizeChanged();
    // The argument is ignored.
    void DoPaging(bool bResized = true);
    void OnSignalOkBtnClick();
    void OnSignalStartFiltering(bool bStart);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Editable (bit 2 of role 255) or carrying a role-436 button.
    virtual bool CheckMouseValid(const QModelIndex& miIndex);

private:
    using AcceptedRows = std::shared_ptr<const std::vector<char>>;
    enum class FilterKind { None, TextGroup, CustomStr };

    void testTreeItemHeight();
    int CurrentRowsPerPage() const;
    void SetPageTest(bool bOn, const QString& strTag = QString());
    // The rows of the page proxy, as source rows in its order.
    std::vector<int> PageProxyRows() const;
    // Writes the tags of a basis in one pass and announces them once.
    int WriteTags(const std::vector<int>& vecBasis, int iRowsPerPage);
    // Tests a copy of the texts behind the waiting dialog; null when the
    // view went or the source changed meanwhile (then filter directly).
    // bAlive is false when the view was destroyed during the wait.
    AcceptedRows TestInPool(FilterKind enumKind, bool& bAlive);
    // ResetFilterModel, then detached; false without a model or when the
    // view went meanwhile.
    bool ResetAndDetach();
    void WaitAndFinish(FilterKind enumKind, void (CFilterTreeView::*pBody)(), bool bAttach);
    void FinishingSequence();
    // The rest of the finishing sequence after a wait: with the tested set
    // given to both proxies, the body's settings, the tags, and the set
    // dropped before the host hears of the result.
    void FinishAfterWait(const AcceptedRows& pRows, void (CFilterTreeView::*pBody)(), bool bAttach);
    std::unique_ptr<CAcceptedRowsScope> BasisScope(const std::vector<int>& vecBasis) const;
    void EmitPaged();
    void DoSort(int iColumn, Qt::SortOrder enumOrder);

    QString m_strCustomFilterText;
    bool m_bFiltered = false;
    QPointer<CTreeViewModel> m_pSourceModel;
    CFilterTreeProxyModel* m_pPageProxy = nullptr;
    CFilterTreeProxyModel* m_pNoPageProxy = nullptr;
    QRect m_rectLast;
    int m_iTotalPage = 0;
    int m_iRowsPerPage = 0;
    int m_iCurrentPage = 1;
    int m_iRowHeight = 1;
    int m_iHeaderHeight = 1;
    bool m_bOpenMouseState = false;

    // Rows counted by the last paging: the whole basis, not one page.
    int m_iTotalNum = 0;
    bool m_bPageTestOn = false;
    FilterKind m_enumFilterKind = FilterKind::None;
    int m_iColumnNum = 0;
    // Bumped by every change signal of the source.
    quint64 m_nSourceChanges = 0;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FILTERTREEVIEW_H
