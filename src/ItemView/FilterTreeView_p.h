#ifndef OSTRAGUITOOLKIT_FILTERTREEVIEW_P_H
#define OSTRAGUITOOLKIT_FILTERTREEVIEW_P_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/SortFilterProxyModel.h"

#include <QString>

#include <memory>
#include <vector>

namespace OstraGUIToolkit {

// Rows of one page: one less than the rows that fit below the header and
// the horizontal bar's hint (subtracted whether or not the bar shows). A
// row height below 1 counts as 1; 0 or less means everything on page 1.
OSTRAGUITOOLKIT_EXPORT int FilterTreeRowsPerPage(int iHeight, int iHeaderHeight, int iBarHint, int iRowHeight);

// The 1-based page of a row for a number of rows per page.
inline int FilterTreePageOfRow(int iRow, int iRowsPerPage)
{
    return iRowsPerPage < 1 ? 1 : iRow / iRowsPerPage + 1;
}

// The page of a row in a view of that geometry.
inline int FilterTreePageOfRow(int iHeight, int iHeaderHeight, int iBarHint, int iRowHeight, int iRow)
{
    return FilterTreePageOfRow(iRow, FilterTreeRowsPerPage(iHeight, iHeaderHeight, iBarHint, iRowHeight));
}

// "Page" and the number, zero-padded to three digits: Page001, Page1000.
OSTRAGUITOOLKIT_EXPORT QString FilterTreePageTag(int iPage);

// For measurements: the text tests run at once in the GUI thread instead of
// behind the waiting dialog, whose poll would dominate the time.
OSTRAGUITOOLKIT_EXPORT void SetFilterTreeTestsInline(bool bInline);

// The view's proxies. While a set of accepted source rows is given (only
// inside one GUI-thread pass, after the texts were tested once), a
// top-level row outside it is rejected without testing its texts again;
// the rows inside still take the page test and the content filter.
class CFilterTreeProxyModel : public CSortFilterProxyModel
{
public:
    using AcceptedRows = std::shared_ptr<const std::vector<char>>;

    explicit CFilterTreeProxyModel(QObject* parent);

    void SetAcceptedRows(AcceptedRows pRows) { m_pAcceptedRows = std::move(pRows); }
    bool HasAcceptedRows() const { return m_pAcceptedRows != nullptr; }
    // Tests every row again in one pass: the row-by-row updates of a
    // changed filter cost a vector rebuild per removed or inserted range.
    void Refilter() { invalidate(); }

protected:
    bool filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const override;

private:
    AcceptedRows m_pAcceptedRows;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FILTERTREEVIEW_P_H
