/*
 * Fetches the search keywords from a model's header and tests one cell's display text against
 * them; being separate steps, one fetch can serve many cells.
 */
#include "ItemView/KeywordHighlight_p.h"

#include <QColor>
#include <QStringList>

namespace OstraGUIToolkit {

namespace {

constexpr int kRoleKeywords = 407;

} // namespace

QStringList HeaderKeywords(const QAbstractItemModel* pModel)
{
    QStringList lstKeywords;
    if (!pModel)
        return lstKeywords;
    const QVariant value = pModel->headerData(0, Qt::Horizontal, kRoleKeywords);
    if (!value.isValid())
        return lstKeywords;
    // A single string counts as a list of one.
    const QStringList lstAll = value.toStringList();
    for (const QString& strKeyword : lstAll) {
        // Null entries would match every text as well.
        if (!strKeyword.isNull())
            lstKeywords.append(strKeyword);
    }
    return lstKeywords;
}

QVariant KeywordHighlight(const QModelIndex& miIndex, const QStringList& lstKeywords)
{
    const QString strText = miIndex.model() ? miIndex.model()->data(miIndex, Qt::DisplayRole).toString() : QString();
    for (const QString& strKeyword : lstKeywords) {
        // The first hit decides, so "ab" in "CABLE" (index 1) returns the colour and later
        // keywords are not tried.
        if (strText.indexOf(strKeyword, 0, Qt::CaseInsensitive) != -1)
            return QColor(220, 82, 82, 255);
    }
    return QVariant();
}

} // namespace OstraGUIToolkit
