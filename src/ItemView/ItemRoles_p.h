#ifndef OSTRAGUITOOLKIT_ITEMROLES_P_H
#define OSTRAGUITOOLKIT_ITEMROLES_P_H

#include <QModelIndex>
#include <QPixmap>
#include <QVariant>

namespace OstraGUIToolkit {
namespace ItemRoles {

// Role numbers of the item views, by meaning.
constexpr int kFlags = 255;
constexpr int kExpectedChecked = 257;
constexpr int kNothingHit = 356;
constexpr int kComboItems = 366;
constexpr int kComboIndex = 367;
constexpr int kComboData = 368;
constexpr int kDateTimeValue = 369;
constexpr int kDateValue = 370;
constexpr int kPathCell = 371;
constexpr int kEditPattern = 376;
constexpr int kEditMaxLength = 377;
constexpr int kPlaceholder = 378;
constexpr int kHeaderCheckable = 386;
constexpr int kSectionWidth = 388;
constexpr int kBackground = 416;
constexpr int kPixmapAlignment = 426;
constexpr int kPixmapShowState = 427;
constexpr int kPixmap1 = 436;
constexpr int kPixmap2 = 437;
constexpr int kPixmap3 = 438;
constexpr int kExtraPixmap1 = 439;
constexpr int kExtraPixmap2 = 440;
constexpr int kFollowText = 441;
// The tip of a pixmap role is that role + 30.
constexpr int kTipOffset = 30;
constexpr int kHandCursor = 476;
constexpr int kProgress = 516;
constexpr int kHyperlink = 559;
constexpr int kOrdinaryCell = 595;
constexpr int kContactName = 596;
constexpr int kDate = 597;
constexpr int kCallType = 598;
constexpr int kNameColor = 599;
constexpr int kPixelSize = 600;
constexpr int kNameColorAlt = 601;
constexpr int kDateColor = 602;
constexpr int kFirstOffset = 616;

// A role read through the index's model; an index without one has none.
inline QVariant Data(const QModelIndex& miIndex, int nRole)
{
    const QAbstractItemModel* pModel = miIndex.model();
    return pModel ? pModel->data(miIndex, nRole) : QVariant();
}

inline bool Has(const QModelIndex& miIndex, int nRole)
{
    return Data(miIndex, nRole).isValid();
}

inline QPixmap Pixmap(const QModelIndex& miIndex, int nRole)
{
    return Data(miIndex, nRole).value<QPixmap>();
}

// "Converts to a string": valid and convertible.
inline bool IsText(const QVariant& value)
{
    return value.isValid() && value.canConvert<QString>();
}

} // namespace ItemRoles
} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ITEMROLES_P_H
