/*
 * Supplies items and a model that may answer a role from another place than the one asked. The
 * model first redirects a read to a mapped column and role, lets a keyword highlight win for the
 * foreground, and otherwise ends in the item's own data(). The item in turn puts override roles
 * before its text and icon, and a disabled colour before its foreground. The two layers work
 * together because the model creates its new items from a prototype of this item class.
 */
#include "ItemView/StandardItemModel.h"

#include "ItemView/KeywordHighlight_p.h"

#include <QPalette>

namespace OstraGUIToolkit {

namespace {

constexpr int kRoleDecorationOverride = 358;
constexpr int kRoleDisplayOverride = 359;
constexpr int kRoleStateFlags = 361;
constexpr int kStateEnabled = 0x20;

} // namespace

CStandardItem::CStandardItem() = default;

CStandardItem::CStandardItem(const QString& strText)
    : QStandardItem(strText)
{
}

CStandardItem::CStandardItem(const QIcon& icon, const QString& strText)
    : QStandardItem(icon, strText)
{
}

CStandardItem::CStandardItem(const QStandardItem& other)
    : QStandardItem(other)
{
}

CStandardItem::~CStandardItem() = default;

void CStandardItem::SetEnabled(bool bEnabled)
{
    const QVariant varState = QStandardItem::data(kRoleStateFlags);
    // The other bits of the role survive: 0x21 becomes 0x01 when disabled and 0x21 again when
    // enabled. An unset role starts as enabled, so disabling it stores 0.
    int nState = varState.isValid() ? varState.toInt() : kStateEnabled;
    if (bEnabled)
        nState |= kStateEnabled;
    else
        nState &= ~kStateEnabled;
    QStandardItem::setData(nState, kRoleStateFlags);
}

bool CStandardItem::SetItemData(const QMap<int, QVariant>& mapRoles)
{
    // Merges into the item: roles that are not in the map keep their values.
    for (auto it = mapRoles.cbegin(); it != mapRoles.cend(); ++it)
        setData(it.value(), it.key());
    return true;
}

QVariant CStandardItem::data(int role) const
{
    if (role == Qt::DisplayRole) {
        const QVariant value = QStandardItem::data(kRoleDisplayOverride);
        // Any valid override counts, so an empty string in role 359 blanks the text. Qt::EditRole
        // still returns the stored text.
        if (value.isValid())
            return value;
    } else if (role == Qt::DecorationRole) {
        const QVariant value = QStandardItem::data(kRoleDecorationOverride);
        if (value.isValid())
            return value;
    } else if (role == Qt::ForegroundRole) {
        const QVariant varState = QStandardItem::data(kRoleStateFlags);
        // The disabled colour also beats a foreground stored in the item itself.
        if (varState.isValid() && !(varState.toInt() & kStateEnabled))
            return QVariant(QPalette().brush(QPalette::Disabled, QPalette::WindowText));
    }
    return QStandardItem::data(role);
}

QStandardItem* CStandardItem::clone() const
{
    // The model calls this on its prototype; without it, new items would be plain QStandardItems
    // and ignore the override roles. Children are not copied.
    return new CStandardItem(*this);
}

CStandardItemModel::CStandardItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
    // The model takes ownership and clones this for items it creates itself, for example when data
    // is set on an empty cell.
    setItemPrototype(new CStandardItem);
}

QVariant CStandardItemModel::data(const QModelIndex& index, int role) const
{
    QModelIndex miAnswer = index;
    int nRole = role;
    int nMappedColumn = 0;
    int nMappedRole = 0;
    if (GetMapping(index.column(), role, nMappedColumn, nMappedRole)) {
        // Keeping the parent of the index makes the mapping work for child rows too.
        miAnswer = this->index(index.row(), nMappedColumn, parent(index));
        nRole = nMappedRole;
    }
    if (role == Qt::ForegroundRole) {
        const QStringList lstKeywords = HeaderKeywords(this);
        if (!lstKeywords.isEmpty()) {
            // The cell asked for is examined, not the mapped one, and a hit beats both the mapping
            // and the item's own colour.
            const QVariant varHighlight = KeywordHighlight(index, lstKeywords);
            if (varHighlight.isValid())
                return varHighlight;
        }
    }
    return QStandardItemModel::data(miAnswer, nRole);
}

bool CStandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const bool bResult = QStandardItemModel::setData(index, value, role);
    // Sent after the write, so that a listener reading the model sees the new state.
    if (!value.isValid())
        emit SignalRemoveKeyRole(index, role);
    return bResult;
}

void CStandardItemModel::OnRemoveAllRows()
{
    // Only rows go; columns and header data stay, which clear() would remove as well.
    removeRows(0, rowCount(), QModelIndex());
}

} // namespace OstraGUIToolkit
