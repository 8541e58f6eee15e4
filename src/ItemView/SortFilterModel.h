#ifndef OSTRAGUITOOLKIT_SORTFILTERMODEL_H
#define OSTRAGUITOOLKIT_SORTFILTERMODEL_H

#include "Core/GUIToolkitGlobal.h"

#include <QRegExp>
#include <QSortFilterProxyModel>

namespace OstraGUIToolkit {

// A filter proxy that keeps the rows matching its filter expression, or in
// mode 1 the rows that do not match; any other mode keeps every row. With key
// column -1 a row is tested on all its columns. A match is a substring match
// of filterRegExp(): hosts set the filter with setFilterRegExp,
// setFilterFixedString or setFilterWildcard. A pattern set with
// setFilterRegularExpression leaves filterRegExp() empty, so every row passes.
class OSTRAGUITOOLKIT_EXPORT CSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Values beyond 1 may be stored, hence the int type.
    enum FilterMode : int { KeepMatches = 0, KeepNonMatches = 1 };
    Q_ENUM(FilterMode)

    explicit CSortFilterModel(QObject* parent = nullptr);

    // Takes effect at the next re-filtering.
    void SetFilterMode(CSortFilterModel::FilterMode enumMode);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

    // Whether the row has data under the role in any column.
    bool RowHasData(int iSourceRow, const QModelIndex& miSourceParent, int iRole) const;
    // Whether the expression is found in the text of any column, walking
    // from column 0.
    bool AnyColumnMatches(int iSourceRow, const QModelIndex& miSourceParent, int iRole, const QRegExp& regExp) const;

    FilterMode m_enumFilterMode = KeepMatches;
};

// Adds a second expression with its own role and key column; a row must pass
// both, and the second filter always keeps matching rows.
class OSTRAGUITOOLKIT_EXPORT CSecondarySortFilterModel : public CSortFilterModel
{
    Q_OBJECT

public:
    explicit CSecondarySortFilterModel(QObject* parent = nullptr);

    void SetSecondaryFilterRole(int iRole);
    void SetSecondaryFilterKeyColumn(int iColumn);
    // Case-sensitive; an empty pattern switches the second filter off.
    void SetSecondaryFilterRegExp(const QString& strPattern);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

    int m_iSecondaryFilterRole = Qt::DisplayRole;
    QRegExp m_regExpSecondary;
    int m_iSecondaryKeyColumn = -1;
};

// Adds a second expression with its own role, key column and mode, and sorts
// without regard to case.
class OSTRAGUITOOLKIT_EXPORT CSecondarySortFilterModelEx : public CSortFilterModel
{
    Q_OBJECT

public:
    explicit CSecondarySortFilterModelEx(QObject* parent = nullptr);

    void SetSecondaryFilterRole(int iRole);
    void SetSecondaryFilterKeyColumn(int iColumn);
    void SetSecondaryFilterRegExp(const QString& strPattern);
    // Stored only, without re-filtering.
    void SetSecondaryFilterMode(CSortFilterModel::FilterMode enumMode);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

    int m_iSecondaryFilterRole = Qt::DisplayRole;
    QRegExp m_regExpSecondary;
    int m_iSecondaryKeyColumn = -1;
    FilterMode m_enumSecondaryFilterMode = KeepMatches;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SORTFILTERMODEL_H
