#ifndef OSTRAGUITOOLKIT_SORTFILTERPROXYMODEL_H
#define OSTRAGUITOOLKIT_SORTFILTERPROXYMODEL_H

#include "Core/GUIToolkitGlobal.h"

#include <QRegExp>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <vector>

namespace OstraGUIToolkit {

// A proxy that shows one page of tagged rows and filters them by content.
// Page test (when on and a tag is stored): a row passes only when the text of
// Qt::WhatsThisRole of its column 0 equals the tag exactly, case counting.
// Content filter over columns 0 ... column count - 1:
// - FilterTextGroup: every tested column must pass. Column 0 passes when the
//   first string of m_lstFilterTextGroup[0] contains the cell's display text
//   (case-sensitive); another column when its list holds the text, ignoring
//   case. An empty text is matched as the translated "(Blank)".
// - FilterCustomStr: some column's display text holds a match of the
//   expression.
// - Any other value: no content filter.
// None of the setters re-filters; the caller does (setFilterRegExp or
// invalidate). Tests run for child rows too.
class OSTRAGUITOOLKIT_EXPORT CSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Plain int values: any int casts to a valid mode.
    enum FilterMode : int { FilterTextGroup = 1, FilterCustomStr = 2, FilterNone = 6 };

    explicit CSortFilterProxyModel(QObject* parent = nullptr);

    // An empty tag keeps the stored one, so (false, QString()) only switches
    // the test off.
    void SetPageRole(bool bPageTest, QString strPageTag);
    void SetColumnNum(int iColumnNum);
    // The expression is stored only for FilterCustomStr.
    void SetCoustomFilter(CSortFilterProxyModel::FilterMode enumMode, QRegExp regExp);

    // Accepted values, one list per source column (FilterTextGroup).
    std::vector<QStringList> m_lstFilterTextGroup;
    // Per source column, true = the column is not tested (FilterTextGroup).
    // A column without an entry here or in m_lstFilterTextGroup is not tested.
    std::vector<bool> m_bSkipColumns;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    bool AcceptsTextGroup(int iSourceRow, const QModelIndex& miSourceParent) const;
    bool AcceptsCustomStr(int iSourceRow, const QModelIndex& miSourceParent) const;

    QRegExp m_regExpCustom;
    bool m_bPageTest = false;
    int m_iColumnNum = 0;
    FilterMode m_enumFilterMode = FilterNone;
    QString m_strPageTag;
};

// Keeps the rows in which any column's filterRole() text holds a match of
// the expression; the empty default expression matches every text.
class OSTRAGUITOOLKIT_EXPORT CMutilColumnFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CMutilColumnFilterProxyModel(QObject* parent = nullptr);

    // Stored only, without re-filtering.
    void SetCoustomFilter(QRegExp regExp);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    QRegExp m_regExpCustom;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SORTFILTERPROXYMODEL_H
