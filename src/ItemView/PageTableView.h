#ifndef OSTRAGUITOOLKIT_PAGETABLEVIEW_H
#define OSTRAGUITOOLKIT_PAGETABLEVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QModelIndex>
#include <QPointer>

#include <memory>

class Ui_MultiPageTableViewUi;
class QSortFilterProxyModel;

namespace OstraGUIToolkit {

class CIntValidator;
class CPageTagFilterModel;
class CTableView;

// A long flat model shown page by page, without copying it: every paging
// writes the page tag ("Page001", ...) into role 356 of column 0 of each
// top-level row of the caller's model, and a proxy lets through the rows of
// the shown page. Rows per page is a fixed choice or "Adaptive" (as many as
// the view's height holds). Sorting sorts the caller's model, so pages
// follow the sorted order. The caller's model is not owned.
class OSTRAGUITOOLKIT_EXPORT CMultiPageTableView : public QFrame
{
    Q_OBJECT

public:
    explicit CMultiPageTableView(QWidget* parent = nullptr);
    ~CMultiPageTableView() override;

    // Null is ignored.
    void SetModel(QAbstractItemModel* pModel);
    void SetSortingEnabled(bool bEnable, int iSortRole);
    // Pages again, after the host changed its rows; a QSortFilterProxyModel
    // of the host's is sorted first.
    void UpdatePage();
    // Pages 1 to the page count; anything else changes nothing.
    void ShowPage(int iPage);
    void HideBottom();

    CTableView* GetTableView() const;
    QSortFilterProxyModel* GetPageProxyModel() const;
    QModelIndex MapToSourceIndex(const QModelIndex& miIndex);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void SignalTableHeaderClicked(int iColumn);
    void SignalPageChanged();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void OnGotoPage(uint uiPage);
    void OnSortTable(int iColumn);
    void OnItemPerPageChanged(int iIndex);
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnJump();
    void OnCurrentPageChanged();

private:
    void CalcTreeViewItemHeight();
    void Paging();

    std::unique_ptr<Ui_MultiPageTableViewUi> m_pUi;
    QPointer<QAbstractItemModel> m_pModel;
    std::unique_ptr<CPageTagFilterModel> m_pPageProxy;
    quint32 m_uiCurPage = 1;
    quint32 m_uiPageCount = 0;
    // 0: adaptive.
    int m_iItemPerPage = 0;
    int m_iRowHeight = 1;
    int m_iSortColumn = 0;
    // One for the page field, its range following the page count.
    CIntValidator* m_pPageValidator = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PAGETABLEVIEW_H
