#ifndef OSTRAGUITOOLKIT_PAGETREEVIEW_H
#define OSTRAGUITOOLKIT_PAGETREEVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QPointer>

#include <memory>

class Ui_CMultiPageTreeView;
class QSortFilterProxyModel;
class QTreeView;

namespace OstraGUIToolkit {

class CPageTagFilterModel;

// The top-level rows of a tree model shown page by page under the
// page-number pager, as many a page as the view's height holds. Paging
// writes the page tag into role 257 of column 0 of each top-level row of
// the caller's model; a shown row brings its children along. The caller's
// model is not owned.
class OSTRAGUITOOLKIT_EXPORT CMultiPageTreeView : public QFrame
{
    Q_OBJECT

public:
    explicit CMultiPageTreeView(QWidget* parent = nullptr);
    ~CMultiPageTreeView() override;

    // Null is ignored. Without sorting, the first paging comes with the
    // next resize or style change.
    void SetModel(QAbstractItemModel* pModel);
    void SetSortingEnabled(bool bEnable, int iSortRole);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void SignalTableHeaderClicked(int iColumn);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void OnGotoPage(uint uiPage);
    // Inserts and removals wait for the next paging.
    void OnModelChanged();
    void OnSortTable(int iColumn);

private:
    void Paging();

    std::unique_ptr<Ui_CMultiPageTreeView> m_pUi;
    QPointer<QAbstractItemModel> m_pModel;
    std::unique_ptr<CPageTagFilterModel> m_pPageProxy;
    quint32 m_uiCurPage = 1;
    quint32 m_uiPageCount = 0;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PAGETREEVIEW_H
