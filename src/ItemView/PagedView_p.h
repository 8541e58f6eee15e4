#ifndef OSTRAGUITOOLKIT_PAGEDVIEW_P_H
#define OSTRAGUITOOLKIT_PAGEDVIEW_P_H

#include "Core/GUIToolkitGlobal.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

namespace OstraGUIToolkit {

// "Page" and the page number, at least three digits: "Page007", "Page1000".
OSTRAGUITOOLKIT_EXPORT QString PageTag(quint32 uiPage);

// Rows per page of the paged table. A stored count of 50, 100, 200, 500,
// 1000, 2000, 5000 or 10000 is taken as it is; otherwise as many rows as the
// view's height leaves room for, in unsigned arithmetic (a height that
// leaves no room puts everything on one page), one row fewer when they fit
// exactly, and at least 1. A row height below 1 counts as 1.
OSTRAGUITOOLKIT_EXPORT quint32 CalcTableRowsPerPage(int nViewHeight, int nHeaderHint, int nScrollBarHint,
                                                    int nRowHeight, int nStored);

// Rows per page of the paged tree: (view height - header height) / row
// hint, truncated. 0 means "do not page": a hint of 0 or no room for a row.
// A negative hint (no row shown) gives a negative count, which the unsigned
// tag division turns into a single page.
OSTRAGUITOOLKIT_EXPORT int CalcTreeRowsPerPage(int nViewHeight, int nHeaderHeight, int nRowHint);

// Writes the page tag of each top-level row into its column-0 cell under
// the role, skipping rows that already carry it, and returns the page
// count (1 for an empty model).
OSTRAGUITOOLKIT_EXPORT quint32 WritePageTags(QAbstractItemModel* pModel, int nRole, quint32 uiRowsPerPage);

// The page filter of the paged views: a top-level row passes when the text
// under the filter role in the key column equals the page tag, letter case
// ignored (a whole-text test, so "Page1000" is not on page 100). Before a
// tag is set every row passes, as with an unset filter. Rows below the top
// level carry no tag: they pass when child rows are accepted, else not.
class OSTRAGUITOOLKIT_EXPORT CPageTagFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CPageTagFilterModel(QObject* parent = nullptr);

    void SetPageTag(const QString& strTag);
    QString GetPageTag() const;
    void SetAcceptChildren(bool bAccept);

protected:
    bool filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const override;

private:
    QString m_strTag;
    bool m_bAcceptChildren = false;
};

// Paging writes a tag into every top-level row and then re-filters once.
// For the scope the proxy stops following the source's data changes, as its
// own setSourceModel() does when it lets a model go, so it doesn't handle
// (and, filtering dynamically, re-filter) each tag on its own; the caller's
// model still announces every write to its other listeners. Should that
// fail, dynamic filtering is switched off for the scope instead. A sorted
// proxy is sorted again at the end, for changes the host made meanwhile.
class OSTRAGUITOOLKIT_EXPORT CPagingScope
{
public:
    explicit CPagingScope(QSortFilterProxyModel* pProxy);
    ~CPagingScope();
    CPagingScope(const CPagingScope&) = delete;
    CPagingScope& operator=(const CPagingScope&) = delete;

private:
    QSortFilterProxyModel* m_pProxy;
    QPointer<QAbstractItemModel> m_pSource;
    bool m_bDetached = false;
    bool m_bDynamicOff = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PAGEDVIEW_P_H
