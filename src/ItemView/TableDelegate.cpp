/*
 * Paints table cells and finds out what lies under the mouse, both from the same geometry. By the
 * roles a cell carries, paint() chooses a progress bar, an ordinary cell or a record with a name
 * above a date and an icon; the first two forms then get buttons, placeholder and background. The
 * rectangle methods place the parts, and painting, hit tests and tips all call them, so a change
 * there moves picture and hot zone together. Derived delegates adapt the result by overriding the
 * virtual steps for alignment, visibility and extra pixmaps.
 */
#include "ItemView/TableDelegate.h"

#include "Dialog/ProgressDialog.h"
#include "ItemView/AbstractItemView.h"
#include "ItemView/ItemRoles_p.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QToolTip>

namespace OstraGUIToolkit {

using namespace ItemRoles;

namespace {

// Side in pixels of the square into which the call type pixmap is scaled.
constexpr int kCallTypeSize = 12;

const QAbstractItemView* ViewOfOption(const QStyleOptionViewItem& option)
{
    // A null result makes the callers lay out without a viewport: nothing is clipped to it, and
    // name and date areas are not split into halves.
    if (option.version < 4 || option.type != QStyleOption::SO_ViewItem)
        return nullptr;
    return qobject_cast<const QAbstractItemView*>(option.widget);
}

QFont FontWithPixelSize(QFont font, int nPixelSize)
{
    // Works on a copy, so the caller's font keeps its size. Qt ignores sizes of 0 or less, and the
    // date font is 2 smaller than the role's value, so that value has to be at least 3.
    font.setPixelSize(nPixelSize);
    return font;
}

} // namespace

CTableDelegate::CTableDelegate(CAbstractItemView* pView)
    : CAbstractItemViewDelegate(pView)
    , m_pView(pView)
{
    if (pView) {
        // The view passes these on as its own signals; note that SignalEditTextChanged becomes
        // SignalTextChanged there.
        connect(this, &CTableDelegate::SignalComboBoxTextChanged, pView, &CAbstractItemView::SignalComboBoxTextChanged);
        connect(this, &CTableDelegate::SignalEditingFinished, pView, &CAbstractItemView::SignalEditingFinished);
        connect(this, &CTableDelegate::SignalEditTextChanged, pView, &CAbstractItemView::SignalTextChanged);
    }
    // Stays hidden and only lends its style, palette and state to PaintProgress. The view, if
    // there is one, owns it as parent.
    m_pProgressBar = new CProgressBar(pView);
    m_pProgressBar->hide();
}

CTableDelegate::~CTableDelegate()
{
    // Without a view nobody else owns the bar.
    if (m_pProgressBar && !m_pProgressBar->parent())
        delete m_pProgressBar.data();
}

void CTableDelegate::SetHintSize(const QSize& size)
{
    m_sizeHint = size;
}

int CTableDelegate::VisibleRight(const QStyleOptionViewItem& option)
{
    // Right edges are inclusive: a cell from 200 to 349 in a viewport 300 wide gives 299. Parts
    // laid out from this edge stay in sight when the column is partly scrolled out.
    int nRight = option.rect.right();
    if (const QAbstractItemView* pView = ViewOfOption(option))
        nRight = qMin(nRight, pView->viewport()->width() - 1);
    return nRight;
}

// Centres vertically only. A cell with top 10 and height 30 puts a box 16 high at 17; a box 33
// high gives -3 / 2 = -1 and starts at 9.
QRect CTableDelegate::CentredBox(const QRect& rcCell, int left, const QSize& size)
{
    // Integer division truncates toward zero, as the layout expects.
    return QRect(left, rcCell.top() + (rcCell.height() - size.height()) / 2, size.width(), size.height());
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A progress value beats all other forms. A record needs a contact name and neither display
    // text nor the ordinary cell role; everything else is painted as an ordinary cell.
    const QVariant varProgress = Data(index, kProgress);
    if (varProgress.isValid()) {
        PaintProgress(painter, option, varProgress.toInt());
    } else if (Has(index, Qt::DisplayRole) || Has(index, kOrdinaryCell) || !Has(index, kContactName)) {
        QStyledItemDelegate::paint(painter, option, index);
    } else {
        PaintCallRecord(painter, option, index);
        // A record ends here and gets no buttons, placeholder or background fill.
        return;
    }

    const QStyle::State flag = ItemPixmapShowStateFlag(index);
    // State_None stands for no condition. Otherwise one shared bit is enough: with State_MouseOver
    // the buttons appear only while the option carries that bit.
    if (flag == QStyle::State_None || (option.state & flag)) {
        const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
        for (int nRole : {kPixmap1, kPixmap2, kPixmap3}) {
            if (Has(index, nRole))
                painter->drawPixmap(GetItemPixmapRect(CItemDataRole(nRole), option, index, alignment),
                                    Pixmap(index, nRole));
        }
        DrawMoreRightPixmap(painter, option, index, alignment);
    }

    const QString strPlaceholder = Data(index, kPlaceholder).toString();
    // The placeholder stands in for missing text only, so it disappears as soon as the cell has
    // display text.
    if (Has(index, kPlaceholder) && !strPlaceholder.isEmpty() && Data(index, Qt::DisplayRole).toString().isEmpty()) {
        const QPen penOld = painter->pen();
        painter->setPen(QColor(Qt::gray));
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, strPlaceholder);
        painter->setPen(penOld);
    }

    const QVariant varBackground = Data(index, kBackground);
    if (varBackground.isValid()) {
        // Covers whatever the cell painted before, with the text on top.
        QStyleOptionViewItem optionText(option);
        // Fills in text and alignment from the model, which the option handed to paint() need not
        // hold yet.
        initStyleOption(&optionText, index);
        painter->fillRect(optionText.rect, varBackground.value<QColor>());
        painter->drawText(optionText.rect, int(optionText.displayAlignment), optionText.text);
    }
}

void CTableDelegate::PaintProgress(QPainter* pPainter, const QStyleOptionViewItem& option, int nValue) const
{
    // The bar is destroyed together with its parent view, and then nothing can be drawn.
    if (!m_pProgressBar)
        return;
    QStyleOptionProgressBar optionBar;
    // Has to come first, because it also sets the rectangle, state and font metrics that are
    // adjusted below.
    optionBar.initFrom(m_pProgressBar);
    optionBar.state |= QStyle::State_Horizontal;
    optionBar.rect = option.rect.adjusted(2, 2, -2, -2);
    optionBar.minimum = 0;
    optionBar.maximum = 100;
    optionBar.progress = nValue;
    optionBar.text = QString::number(nValue) + QLatin1Char('%');
    optionBar.textAlignment = Qt::AlignCenter;
    optionBar.textVisible = true;
    // Metrics of the painter that draws the text, in place of those of the hidden bar.
    optionBar.fontMetrics = pPainter->fontMetrics();
    m_pProgressBar->style()->drawControl(QStyle::CE_ProgressBar, &optionBar, pPainter, m_pProgressBar);
}

void CTableDelegate::PaintCallRecord(QPainter* pPainter, const QStyleOptionViewItem& option,
                                     const QModelIndex& miIndex) const
{
    pPainter->save();
    // Draws the cell's background and selection; a record has no display text, so name and date do
    // not collide with any.
    QStyledItemDelegate::paint(pPainter, option, miIndex);
    if (Has(miIndex, kNameColor))
        pPainter->setPen(Data(miIndex, kNameColor).value<QColor>());
    else if (Has(miIndex, kNameColorAlt))
        pPainter->setPen(Data(miIndex, kNameColorAlt).value<QColor>());
    const QVariant varPixelSize = Data(miIndex, kPixelSize);
    if (varPixelSize.isValid())
        pPainter->setFont(FontWithPixelSize(pPainter->font(), varPixelSize.toInt()));

    const QString strName = Data(miIndex, kContactName).toString();
    const QRect rcName = GetContactNameRect(CItemDataRole(kContactName), option, miIndex);
    QString strShown = strName;
    if (varPixelSize.isValid()) {
        // Measured with option.font, as in GetContactNameRect, because the comparison below relies
        // on both having the same text width.
        const QFontMetrics metrics(FontWithPixelSize(option.font, varPixelSize.toInt()));
        // The name rectangle is 3 wider than a name that fits, so only a clipped one is elided: a
        // name 120 wide in an area of 80 has a rectangle of 83, less than 123, and is cut to 82.
        if (rcName.width() < metrics.boundingRect(strName).width() + 3)
            strShown = metrics.elidedText(strName, Qt::ElideRight, rcName.width() - 1);
    }
    pPainter->drawText(rcName, Qt::AlignLeft | Qt::AlignVCenter, strShown);
    // Restoring and saving again keeps the name's colour and font from reaching the date.
    pPainter->restore();

    pPainter->save();
    if (Has(miIndex, kDateColor))
        pPainter->setPen(Data(miIndex, kDateColor).value<QColor>());
    if (varPixelSize.isValid())
        pPainter->setFont(FontWithPixelSize(pPainter->font(), varPixelSize.toInt() - 2));
    if (Has(miIndex, kDate))
        pPainter->drawText(GetDateRect(CItemDataRole(kDate), option, miIndex), Qt::AlignLeft | Qt::AlignVCenter,
                           Data(miIndex, kDate).toString());
    pPainter->restore();

    if (Has(miIndex, kCallType))
        pPainter->drawPixmap(GetCallTypeRect(CItemDataRole(kCallType), option, miIndex),
                             Pixmap(miIndex, kCallType));
}

void CTableDelegate::DrawMoreRightPixmap(QPainter* pPainter, const QStyleOptionViewItem& option,
                                         const QModelIndex& miIndex, Qt::Alignment alignment) const
{
    // Does nothing here; CMoreRightPixmapDelegate overrides it for its extra pixmaps. paint()
    // calls it under the same visibility test as the three buttons.
    Q_UNUSED(pPainter)
    Q_UNUSED(option)
    Q_UNUSED(miIndex)
    Q_UNUSED(alignment)
}

Qt::Alignment CTableDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& miIndex) const
{
    Q_UNUSED(option)
    const QVariant varAlignment = Data(miIndex, kPixmapAlignment);
    // The role holds the plain bits of Qt::Alignment, and an unset role means left.
    return varAlignment.isValid() ? Qt::Alignment(int(varAlignment.toUInt())) : Qt::Alignment(Qt::AlignLeft);
}

QStyle::State CTableDelegate::ItemPixmapShowStateFlag(const QModelIndex& miIndex) const
{
    const QVariant varState = Data(miIndex, kPixmapShowState);
    // An unset role gives State_None, which paint() takes as permanently visible.
    return varState.isValid() ? QStyle::State(int(varState.toUInt())) : QStyle::State(QStyle::State_None);
}

CItemDataRole CTableDelegate::CheckMousePos(const QPoint& ptPos, const QStyleOptionViewItem& option,
                                            const QModelIndex& miIndex) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, miIndex);
    for (int nRole : {kPixmap1, kPixmap2, kPixmap3}) {
        // A missing button needs no test of its own: its rectangle is empty and contains no point.
        // Buttons come before the link, so one lying over the text wins.
        if (GetItemPixmapRect(CItemDataRole(nRole), option, miIndex, alignment).contains(ptPos))
            return CItemDataRole(nRole);
    }
    // The link zone is the box of the text. It counts only when the role's value is true; a false
    // value reports no hit.
    if (GetHyperlinkRect(CItemDataRole(kHyperlink), option, miIndex, alignment).contains(ptPos))
        return CItemDataRole(Data(miIndex, kHyperlink).toBool() ? kHyperlink : kNothingHit);
    return CItemDataRole(kNothingHit);
}

QRect CTableDelegate::GetItemPixmapRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                        const QModelIndex& miIndex, Qt::Alignment alignment) const
{
    const int nLeft = option.rect.left();
    const int nRight = VisibleRight(option);
    if (alignment & Qt::AlignLeft) {
        const bool bFollow = Data(miIndex, kFollowText).toBool();
        const QString strText = Data(miIndex, Qt::DisplayRole).toString();
        // The text pushes the buttons to the right only when the cell asks them to follow it.
        const int nTextWidth = (bFollow && !strText.isEmpty()) ? option.fontMetrics.horizontalAdvance(strText) : 0;
        // From here on x is the edge the next button follows; the spacing is added when its box is
        // made.
        int x = nLeft + nTextWidth + m_iPixmapMargin;
        if (Has(miIndex, kPixmap1)) {
            const QPixmap pixmap = Pixmap(miIndex, kPixmap1);
            const QVariant varOffset = Data(miIndex, kFirstOffset);
            // An offset replaces the margin, while the text width still counts.
            if (varOffset.isValid())
                x = nLeft + nTextWidth + varOffset.toInt();
            // "That width" is read as the width of the 436 pixmap: the
            // button moves back left of the visible right edge.
            if (bFollow && nRight - (pixmap.width() + m_iPixmapMargin) <= x) {
                // With a right edge of 199, a pixmap 16 wide and a margin of 4, the limit is 179.
                // From there on x becomes 199 - 32 - 4 = 163, but not less than the cell's left
                // edge.
                x = nRight - 2 * pixmap.width() - m_iPixmapMargin;
                if (x < nLeft)
                    x = nLeft;
            }
            const QRect rc = CentredBox(option.rect, x + m_iPixmapSpacing, pixmap.size());
            if (enumRole == kPixmap1)
                return rc;
            // The right edge is inclusive, so the next button starts the spacing after it and
            // spacing - 1 pixels stay free between them.
            x = rc.right();
        }
        for (int nRole : {kPixmap2, kPixmap3}) {
            // Missing buttons take no room; the later ones close up.
            if (!Has(miIndex, nRole))
                continue;
            const QRect rc = CentredBox(option.rect, x + m_iPixmapSpacing, Pixmap(miIndex, nRole).size());
            if (enumRole == nRole)
                return rc;
            x = rc.right();
        }
        return QRect();
    }
    if (alignment & Qt::AlignRight) {
        const QPixmap pixmaps[3] = {Pixmap(miIndex, kPixmap1), Pixmap(miIndex, kPixmap2),
                                    Pixmap(miIndex, kPixmap3)};
        // The widths are summed first to find where the group starts; it is then laid out from
        // left to right. With right edge 299, three pixmaps 16 wide, spacing 4 and margin 4, x is
        // 299 - 60 - 4 = 235 and the boxes start at 235, 254 and 273.
        int x = nRight;
        for (const QPixmap& pixmap : pixmaps) {
            if (!pixmap.isNull())
                x -= pixmap.width() + m_iPixmapSpacing;
        }
        // In a narrow cell the group starts at the left edge, so the later buttons run out on the
        // right rather than the first one on the left.
        x = qMax(x - m_iPixmapMargin, nLeft + m_iPixmapSpacing);
        for (int i = 0; i < 3; ++i) {
            if (pixmaps[i].isNull())
                continue;
            const QRect rc = CentredBox(option.rect, x, pixmaps[i].size());
            // Relies on the three pixmap roles being consecutive numbers.
            if (enumRole == kPixmap1 + i)
                return rc;
            x = rc.right() + m_iPixmapSpacing;
        }
    }
    // A missing button, or an alignment that is neither left nor right, gives an empty rectangle
    // that no mouse position can hit.
    return QRect();
}

QRect CTableDelegate::GetHyperlinkRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                       const QModelIndex& miIndex, Qt::Alignment alignment) const
{
    Q_UNUSED(enumRole)
    Q_UNUSED(alignment)
    const QVariant varFont = Data(miIndex, Qt::FontRole);
    // The link zone depends on a font stored in the model; without one, CheckMousePos finds no
    // link.
    if (!varFont.isValid())
        return QRect();
    const QRect rcText = QFontMetrics(varFont.value<QFont>()).boundingRect(Data(miIndex, Qt::DisplayRole).toString());
    return CentredBox(option.rect, option.rect.left(), rcText.size());
}

QRect CTableDelegate::GetContactNameRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                         const QModelIndex& miIndex) const
{
    Q_UNUSED(enumRole)
    QRect rcArea = option.rect;
    if (ViewOfOption(option)) {
        rcArea.setRight(VisibleRight(option));
        // The name gets the upper half: a cell with top 100 and height 40 gives rows 100 to 119.
        rcArea.setBottom(rcArea.top() + rcArea.height() / 2 - 1);
    }
    const QVariant varPixelSize = Data(miIndex, kPixelSize);
    if (!varPixelSize.isValid())
        return rcArea;
    const QRect rcText = QFontMetrics(FontWithPixelSize(option.font, varPixelSize.toInt()))
                             .boundingRect(Data(miIndex, kContactName).toString());
    const int nWidth = qMin(rcText.width(), rcArea.width());
    // The box stands on the bottom of its area, next to the date. An area ending at 119 and a text
    // 14 high give top 106. Its width is the text's plus 3, on which the eliding test in
    // PaintCallRecord relies.
    return QRect(QPoint(rcArea.left(), rcArea.bottom() - rcText.height() + 1),
                 QPoint(rcArea.left() + nWidth + 2, rcArea.bottom()));
}

QRect CTableDelegate::GetDateRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                  const QModelIndex& miIndex) const
{
    Q_UNUSED(enumRole)
    QRect rcArea = option.rect;
    if (ViewOfOption(option)) {
        rcArea.setRight(VisibleRight(option));
        // Taken before setTop, which changes the height. Top 100 and height 40 give a date area
        // from 120 to 139, right after the name's.
        const int nHalf = rcArea.height() / 2;
        rcArea.setTop(rcArea.top() + nHalf);
        rcArea.setBottom(rcArea.top() + nHalf - 1);
    }
    const QVariant varPixelSize = Data(miIndex, kPixelSize);
    if (!varPixelSize.isValid())
        return rcArea;
    const QRect rcText = QFontMetrics(FontWithPixelSize(option.font, varPixelSize.toInt() - 2))
                             .boundingRect(Data(miIndex, kDate).toString());
    // Hangs from the top of its area, so name and date meet in the middle of the cell. Unlike the
    // name, its width is not limited to the area.
    return QRect(QPoint(rcArea.left(), rcArea.top()),
                 QPoint(rcArea.left() + rcText.width() + 2, rcArea.top() + rcText.height() - 1));
}

QRect CTableDelegate::GetCallTypeRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                      const QModelIndex& miIndex) const
{
    const QRect rcDate = GetDateRect(enumRole, option, miIndex);
    // Leaves 5 free pixels after the date's inclusive right edge and centres on the date's height,
    // so the icon moves with the length of the date text.
    return QRect(rcDate.right() + 6, rcDate.top() + (rcDate.height() - kCallTypeSize) / 2, kCallTypeSize,
                 kCallTypeSize);
}

bool CTableDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                               const QModelIndex& miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() != QEvent::ToolTip)
        return CAbstractItemViewDelegate::helpEvent(pEvent, pView, option, miIndex);

    const Qt::Alignment alignment = ItemPixmapAlignment(option, miIndex);
    for (int nRole : {kPixmap1, kPixmap2, kPixmap3}) {
        if (!Has(miIndex, nRole))
            continue;
        // The tip text is found at the button's own role plus a fixed offset. A button without
        // text, or not under the mouse, leaves the turn to the next.
        if (ShowPixmapTip(pEvent, pView, option, GetItemPixmapRect(CItemDataRole(nRole), option, miIndex, alignment),
                          Data(miIndex, nRole + kTipOffset)))
            return true;
    }
    // Beyond this test the cell has a contact name, and its name and date supply the tips.
    if (Has(miIndex, kOrdinaryCell) || !Has(miIndex, kContactName))
        return CAbstractItemViewDelegate::helpEvent(pEvent, pView, option, miIndex);

    QPoint ptPos;
    // The rectangles are in viewport coordinates, so the global position is mapped into the
    // viewport of the option's view.
    if (const QAbstractItemView* pOptionView = qobject_cast<const QAbstractItemView*>(option.widget))
        ptPos = pOptionView->viewport()->mapFromGlobal(pEvent->globalPos());
    const QRect rcName = GetContactNameRect(CItemDataRole(kContactName), option, miIndex);
    if (rcName.contains(ptPos))
        QToolTip::showText(pEvent->globalPos(), Data(miIndex, kContactName).toString(), pView, rcName);
    const QRect rcDate = GetDateRect(CItemDataRole(kDate), option, miIndex);
    if (rcDate.contains(ptPos))
        QToolTip::showText(pEvent->globalPos(), Data(miIndex, kDate).toString(), pView, rcDate);
    // Also returned when neither part was hit, so the base class is not asked for a tip of its
    // own.
    return true;
}

bool CTableDelegate::ShowPixmapTip(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                                   const QRect& rcPixmap, const QVariant& varTip)
{
    // The rectangle of a missing button has its right edge before its left one, so no x passes the
    // test below.
    const int px = pEvent->pos().x();
    // Only the x is tested.
    if (px < rcPixmap.left() || px > rcPixmap.right() || !IsText(varTip))
        return false;
    // The tip stays up while the mouse is in this area, which reaches from the button's left edge
    // almost to the cell's right end over the full cell height.
    const QRect rcArea(QPoint(rcPixmap.left(), option.rect.top()), QPoint(option.rect.right() - 1, option.rect.bottom()));
    QToolTip::showText(pEvent->globalPos(), varTip.toString(), pView, rcArea);
    return true;
}

void CTableDelegate::OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView,
                                  const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    if (!pHoverEvent || !pView)
        return;
    // Starting from the arrow resets the hand when the mouse leaves a hot zone or the cell.
    Qt::CursorShape enumShape = Qt::ArrowCursor;
    if (pHoverEvent->type() == QEvent::HoverMove && miIndex.isValid()) {
        // The hand appears over a button or a live link, and anywhere in a cell whose flags role
        // has the editable bit or which carries the hand cursor role.
        const CItemDataRole enumHit = CheckMousePos(pHoverEvent->posF().toPoint(), option, miIndex);
        if (enumHit != kNothingHit || (Data(miIndex, kFlags).toUInt() & Qt::ItemIsEditable)
            || Has(miIndex, kHandCursor))
            enumShape = Qt::PointingHandCursor;
    }
    pView->setCursor(enumShape);
    // Buttons shown only on hover repaint with the row.
    pView->update(miIndex);
}

CItemDataRole CTableDelegate::OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                           const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    if (!pMouseEvent || !pView || !miIndex.isValid())
        return CItemDataRole(kNothingHit);
    // Neither the mouse button nor press or release is looked at; the caller has to tell them
    // apart.
    return CheckMousePos(pMouseEvent->localPos().toPoint(), option, miIndex);
}

void CTableDelegate::OnEditTextFinished()
{
    // sender() names the editor only while the slot runs from its signal; a direct call emits
    // nothing.
    if (auto* pLineEdit = qobject_cast<QLineEdit*>(sender()))
        emit SignalEditTextChanged(pLineEdit->text());
}

} // namespace OstraGUIToolkit
