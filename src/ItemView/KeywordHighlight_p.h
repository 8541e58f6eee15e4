#ifndef OSTRAGUITOOLKIT_KEYWORDHIGHLIGHT_P_H
#define OSTRAGUITOOLKIT_KEYWORDHIGHLIGHT_P_H

#include <QModelIndex>
#include <QVariant>

namespace OstraGUIToolkit {

// The search keywords that a search field left in header role 407 of
// section 0. Null keywords are dropped; an empty non-null one stays and is
// found in every text. Empty when none is set.
QStringList HeaderKeywords(const QAbstractItemModel* pModel);

// The highlight colour when the cell's display text contains one of the
// keywords (ignoring case), else an invalid value.
QVariant KeywordHighlight(const QModelIndex& miIndex, const QStringList& lstKeywords);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_KEYWORDHIGHLIGHT_P_H
