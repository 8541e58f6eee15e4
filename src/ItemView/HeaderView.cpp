/*
 * Draws a header with a check box and keeps that box in step with the check states in column 0 of
 * the rows below the root index. A click on the box is announced and, if enabled, written to the
 * rows; the header's own state is then derived from the rows, not from the click. Model signals
 * update a per-row record with two running counts, or mark it stale so that the next count reads
 * each row again. The counts yield one header state, which is stored in the model and signalled
 * only when it differs from the stored one.
 */
#include "ItemView/HeaderView.h"

#include "ItemView/AbstractItemView.h"
#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/ItemRoles_p.h"
#include "ItemView/ItemDataRole_p.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

namespace OstraGUIToolkit {

using namespace ItemRoles;

namespace {

// Beyond this many ignored ranges the whole record is read again instead.
constexpr int kMaxStaleRanges = 64;

} // namespace

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    RegisterItemViewMetaTypes();
    setItemDelegate(new CAbstractItemViewDelegate(this));
    setStretchLastSection(true);
    // mouseReleaseEvent ignores the check box unless sections are clickable, and a plain
    // QHeaderView starts with that off.
    setSectionsClickable(true);
}

// When off, a click on the box only emits SignalHeadClicked and leaves the rows and the header
// state as they are.
void CHeaderView::SetAutoChangeCheckbox(bool bAuto)
{
    m_bAutoChangeCheckbox = bAuto;
}

// Fills an item-style option for one section, used both to paint the box and to hit-test it, so
// the clickable area matches the drawn one. A null option is ignored; without a model only the
// base settings, position and rectangle are set.
void CHeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const
{
    if (!option)
        return;
    option->initFrom(this);
    if (QAbstractItemModel* pModel = model()) {
        const QVariant varCheck = pModel->headerData(section, orientation(), Qt::CheckStateRole);
        if (varCheck.isValid()) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            // Qt::CheckState holds only 0 to 2; anything else would be
            // undefined behaviour when read back.
            const int nCheck = varCheck.toInt();
            option->checkState = (nCheck >= Qt::Unchecked && nCheck <= Qt::Checked) ? Qt::CheckState(nCheck)
                                                                                    : Qt::Unchecked;
        }
        const QVariant varText = pModel->headerData(section, orientation(), Qt::DisplayRole);
        if (varText.isValid() && !varText.isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = varText.toString();
        }
        const QVariant varAlign = pModel->headerData(section, orientation(), Qt::TextAlignmentRole);
        option->displayAlignment = varAlign.isValid() ? Qt::Alignment(varAlign.toInt()) : defaultAlignment();
        option->textElideMode = Qt::ElideRight;
    }
    option->viewItemPosition = QStyleOptionViewItem::OnlyOne;
    // The rectangle is in viewport coordinates and so follows scrolling. QRect corners are
    // inclusive, hence the -1: a section at 100 with size 50 covers 100 to 149.
    const int nPosition = sectionViewportPosition(section);
    if (orientation() == Qt::Horizontal)
        option->rect = QRect(QPoint(nPosition, 0), QPoint(nPosition + sectionSize(section) - 1, viewport()->height() - 1));
    else
        option->rect = QRect(QPoint(0, nPosition), QPoint(viewport()->width() - 1, nPosition + sectionSize(section) - 1));
}

void CHeaderView::setModel(QAbstractItemModel* pModel)
{
    QAbstractItemModel* pOld = model();
    // Setting the same model again must stop here, otherwise ConnectModel would add a second set
    // of connections and each change would be handled twice.
    if (pModel == pOld)
        return;
    if (pOld)
        ConnectModel(pOld, false);
    QHeaderView::setModel(pModel);
    // The record describes rows of the old model; marking it stale makes the first count on the
    // new one a full read.
    OnRecordStale();
    if (!pModel)
        return;
    ConnectModel(pModel, true);

    // Widths can be applied only now, because the base class creates the sections in its setModel.
    // Columns without a kSectionWidth value keep their size.
    const int nColumns = pModel->columnCount(rootIndex());
    for (int i = 0; i < nColumns; ++i) {
        const QVariant varWidth = pModel->headerData(i, Qt::Horizontal, kSectionWidth);
        if (varWidth.isValid())
            resizeSection(i, int(varWidth.toUInt()));
    }
}

void CHeaderView::ConnectModel(QAbstractItemModel* pModel, bool bConnect)
{
    // One list serves both directions, so a signal added below is also disconnected when the model
    // is replaced.
    const auto link = [&](auto signal, auto slot) {
        if (bConnect)
            connect(pModel, signal, this, slot);
        else
            disconnect(pModel, signal, this, slot);
    };
    link(&QAbstractItemModel::dataChanged, &CHeaderView::OnRangeChanged);
    // Inserted or removed rows shift the positions of the rows after them, so the record is
    // rebuilt rather than patched.
    link(&QAbstractItemModel::rowsRemoved, &CHeaderView::OnUpdateCheckState);
    link(&QAbstractItemModel::rowsInserted, &CHeaderView::OnUpdateCheckState);
    // Nothing is recounted on these; the record of the rows only becomes
    // stale, so that the next count reads every row.
    link(&QAbstractItemModel::rowsMoved, &CHeaderView::OnRecordStale);
    link(&QAbstractItemModel::columnsInserted, &CHeaderView::OnRecordStale);
    link(&QAbstractItemModel::columnsRemoved, &CHeaderView::OnRecordStale);
    link(&QAbstractItemModel::columnsMoved, &CHeaderView::OnRecordStale);
    link(&QAbstractItemModel::layoutChanged, &CHeaderView::OnRecordStale);
    link(&QAbstractItemModel::modelReset, &CHeaderView::OnRecordStale);
}

// A release inside the box toggles the state held by column 0: checked becomes unchecked, while
// unchecked and partially checked both become checked. The box works only if column 0 has a check
// state and kHeaderCheckable is true.
void CHeaderView::mouseReleaseEvent(QMouseEvent* e)
{
    QAbstractItemModel* pModel = model();
    if (pModel && sectionsClickable() && HeaderCheckable()
        && pModel->headerData(0, Qt::Horizontal, kHeaderCheckable).toBool()) {
        const QPoint ptPos = e->localPos().toPoint();
        const int nSection = logicalIndexAt(orientation() == Qt::Horizontal ? ptPos.x() : ptPos.y());
        // Beyond the last section there is no box.
        if (nSection != -1) {
            QStyleOptionViewItem option;
            InitStyleOptionViewItemV4(&option, nSection);
            const QRect rcCheck = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
            if (rcCheck.contains(ptPos)) {
                const Qt::CheckState enumNew =
                    pModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked
                                                                                                      : Qt::Checked;
                // A slot may delete this header or replace its model, so both are looked at again
                // after the signal.
                QPointer<CHeaderView> pSelf(this);
                emit SignalHeadClicked(enumNew);
                if (!pSelf)
                    return;
                QPointer<QAbstractItemModel> pGuard(model());
                if (m_bAutoChangeCheckbox && pGuard) {
                    // With the link in place, each setData would trigger a count and could signal
                    // intermediate states such as partially checked. The rows are written without
                    // it and counted once at the end.
                    disconnect(pGuard, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnRangeChanged);
                    // A shown tree view pays per changed row for its geometry
                    // unless a full layout is pending; one layout afterwards
                    // costs as much as one pass over the rows.
                    if (auto* pView = qobject_cast<CAbstractItemView*>(parentWidget()))
                        pView->ScheduleItemsLayout();
                    const QModelIndex miRoot = rootIndex();
                    const int nRows = pGuard->rowCount(miRoot);
                    for (int r = 0; r < nRows && pGuard; ++r)
                        pGuard->setData(pGuard->index(r, 0, miRoot), enumNew, Qt::CheckStateRole);
                    if (!pSelf)
                        return;
                    // If the model was replaced during the loop, setModel has already linked the
                    // new one, and the old one must stay unlinked.
                    if (pGuard && pGuard == model())
                        connect(pGuard, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnRangeChanged);
                    // The header state comes from what the rows now hold, so a row that refused
                    // the write still counts with its old state.
                    OnUpdateCheckState();
                }
            }
        }
    }
    // The base class also needs the release to finish its own press, resize and section-click
    // handling.
    QHeaderView::mouseReleaseEvent(e);
}

bool CHeaderView::viewportEvent(QEvent* e)
{
    QAbstractItemModel* pModel = model();
    if (!pModel)
        return false;
    switch (e->type()) {
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::QueryWhatsThis: {
        // The three event types above all arrive as QHelpEvent, which makes the cast valid.
        auto* pHelp = static_cast<QHelpEvent*>(e);
        const int nSection = logicalIndexAt(orientation() == Qt::Horizontal ? pHelp->pos().x() : pHelp->pos().y());
        // Over empty header space (or with no columns) there is no section
        // to size or describe.
        if (nSection == -1)
            return false;
        QStyleOptionViewItem option = viewOptions();
        QVariant varText = pModel->headerData(nSection, orientation(), Qt::ToolTipRole);
        if (!IsText(varText))
            varText = pModel->headerData(nSection, orientation(), Qt::DisplayRole);
        option.text = IsText(varText) ? varText.toString() : QString();
        // The delegate gets the size the contents need, not the current section size, so it can
        // tell whether the text is cut off.
        option.rect = QRect(QPoint(0, 0), sectionSizeFromContents(nSection));
        QAbstractItemDelegate* pDelegate = itemDelegate();
        if (!pDelegate)
            return false;
        // The delegate is called by name; if the call fails, the result stays false and the event
        // counts as unhandled.
        bool bResult = false;
        QMetaObject::invokeMethod(pDelegate, "helpEvent", Qt::AutoConnection, Q_RETURN_ARG(bool, bResult),
                                  Q_ARG(QHelpEvent*, pHelp), Q_ARG(QAbstractItemView*, this),
                                  Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, QModelIndex()));
        return bResult;
    }
    default:
        return QHeaderView::viewportEvent(e);
    }
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionViewItem option;
    InitStyleOptionViewItemV4(&option, logicalIndex);
    // Sections without a check state are left entirely to the base class.
    if (!(option.features & QStyleOptionViewItem::HasCheckIndicator)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader optHeader;
    initStyleOption(&optHeader);
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        optHeader.sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    optHeader.rect = rect;
    optHeader.section = logicalIndex;
    // The order matters: the header background and sort arrow come first, then the item with box
    // and text on top. The header option carries no text, so the text is not drawn twice.
    style()->drawControl(QStyle::CE_Header, &optHeader, painter, this);
    style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, this);
}

QSize CHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (logicalIndex < 0)
        return QSize();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    QAbstractItemModel* pModel = model();
    // The base size is used whenever its width is not negative; the measurement below is only a
    // fallback for the width, and the height is passed on unchanged.
    if (!pModel || size.width() >= 0)
        return size;

    const QVariant varFont = pModel->headerData(logicalIndex, orientation(), Qt::FontRole);
    QFont font = (varFont.isValid() && varFont.canConvert<QFont>()) ? varFont.value<QFont>() : this->font();
    font.setWeight(75);
    const QString strText = pModel->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const int nTextWidth = QFontMetrics(font).horizontalAdvance(strText);

    QStyleOptionHeader optHeader;
    initStyleOption(&optHeader);
    optHeader.section = logicalIndex;
    // With a text 40 pixels wide and a header margin of 4 this gives 40 + 4 + 4 = 48, or 66 with a
    // check box.
    int nWidth = nTextWidth + 4 + style()->pixelMetric(QStyle::PM_HeaderMargin, &optHeader, this);
    if (pModel->headerData(logicalIndex, orientation(), Qt::CheckStateRole).isValid())
        nWidth += 18;
    return QSize(nWidth, size.height());
}

void CHeaderView::OnDataChanged(const QModelIndex& miIndex)
{
    OnRangeChanged(miIndex, miIndex);
}

// Brings the record up to date for a changed range and reapplies the counts. Only the first cell
// decides whether the change concerns check states, but the rows are then read from column 0.
void CHeaderView::OnRangeChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight)
{
    QAbstractItemModel* pModel = model();
    if (!pModel || !miTopLeft.isValid() || miTopLeft.model() != pModel)
        return;
    const bool bTopLevel = miTopLeft.parent() == rootIndex();
    const int nFirst = miTopLeft.row();
    // A missing last index, or one under another parent, reduces the range to its first row.
    const int nLast = (miBottomRight.isValid() && miBottomRight.parent() == miTopLeft.parent())
                          ? qMax(nFirst, miBottomRight.row())
                          : nFirst;
    if (!miTopLeft.data(Qt::CheckStateRole).isValid()) {
        // Ignored, as a change without a check state in its first cell; its
        // rows still count at the next count.
        if (bTopLevel && !m_bRecordStale) {
            if (m_vecStaleRows.size() >= kMaxStaleRanges)
                OnRecordStale();
            else
                m_vecStaleRows.append(qMakePair(nFirst, nLast));
        }
        return;
    }
    if (!HeaderCheckable()) {
        OnRecordStale();
        return;
    }
    // Patching is valid only while the record has one entry per current row; otherwise positions
    // would not match and everything is read again.
    if (m_bRecordStale || m_vecRowState.size() != pModel->rowCount(rootIndex())) {
        RebuildRecord();
    } else {
        // Ranges skipped earlier are caught up first. With rows 3 to 5 pending and a change in row
        // 9, four rows are read instead of the whole model.
        const QVector<QPair<int, int>> vecStale = m_vecStaleRows;
        m_vecStaleRows.clear();
        for (const QPair<int, int>& range : vecStale)
            UpdateRows(range.first, range.second);
        // A change below a child row alters no entry here, yet the pending ranges above may still
        // have changed the counts.
        if (bTopLevel)
            UpdateRows(nFirst, nLast);
    }
    ApplyCounts();
}

// Full recount, used after rows come or go and after a click has written them. Without a header
// check state the work is put off by marking the record stale.
void CHeaderView::OnUpdateCheckState()
{
    if (!HeaderCheckable()) {
        OnRecordStale();
        return;
    }
    RebuildRecord();
    ApplyCounts();
}

// The single ranges are dropped because the coming full read covers them.
void CHeaderView::OnRecordStale()
{
    m_bRecordStale = true;
    m_vecStaleRows.clear();
}

// Also guards against a null model: the counting methods below use model() unchecked and rely on
// their callers having tested it.
bool CHeaderView::HeaderCheckable() const
{
    QAbstractItemModel* pModel = model();
    return pModel && pModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid();
}

// A partially checked row counts as unchecked. Any value above 2 is RowNeither and enters neither
// count, so it cannot keep the header from becoming checked.
CHeaderView::RowState CHeaderView::ReadRowState(int row) const
{
    QAbstractItemModel* pModel = model();
    // An invalid value reads as 0, a negative one as a large unsigned value.
    const uint uValue = pModel->index(row, 0, rootIndex()).data(Qt::CheckStateRole).toUInt();
    if (uValue == Qt::Checked)
        return RowChecked;
    if (uValue == Qt::Unchecked || uValue == Qt::PartiallyChecked)
        return RowUnchecked;
    return RowNeither;
}

// Establishes the rule UpdateRows depends on: the two counts equal the number of RowChecked and
// RowUnchecked entries in the record.
void CHeaderView::RebuildRecord()
{
    const int nRows = model()->rowCount(rootIndex());
    m_vecRowState.resize(nRows);
    m_nChecked = 0;
    m_nUnchecked = 0;
    for (int r = 0; r < nRows; ++r) {
        const RowState state = ReadRowState(r);
        m_vecRowState[r] = state;
        if (state == RowChecked)
            ++m_nChecked;
        else if (state == RowUnchecked)
            ++m_nUnchecked;
    }
    m_bRecordStale = false;
    m_vecStaleRows.clear();
}

void CHeaderView::UpdateRows(int first, int last)
{
    // Pending ranges may reach past the record, so they are clamped to it. For an empty record
    // last becomes -1 and the loop does not run.
    first = qMax(first, 0);
    last = qMin(last, m_vecRowState.size() - 1);
    for (int r = first; r <= last; ++r) {
        const RowState state = ReadRowState(r);
        RowState& stored = m_vecRowState[r];
        if (state == stored)
            continue;
        // The row leaves its old count before entering the new one; going from checked to
        // RowNeither lowers m_nChecked and raises nothing.
        if (stored == RowChecked)
            --m_nChecked;
        else if (stored == RowUnchecked)
            --m_nUnchecked;
        if (state == RowChecked)
            ++m_nChecked;
        else if (state == RowUnchecked)
            ++m_nUnchecked;
        stored = state;
    }
}

// No checked row, which includes an empty model, gives unchecked; checked rows without unchecked
// ones give checked. A mixture is partial unless the checked count equals kExpectedChecked: with 3
// checked and 2 unchecked, an expected 3 gives checked and an expected 5 partial.
void CHeaderView::ApplyCounts()
{
    QAbstractItemModel* pModel = model();
    Qt::CheckState enumNew = Qt::PartiallyChecked;
    if (m_nChecked == 0) {
        enumNew = Qt::Unchecked;
    } else if (m_nUnchecked == 0) {
        enumNew = Qt::Checked;
    } else {
        const QVariant varExpected = pModel->headerData(0, Qt::Horizontal, kExpectedChecked);
        if (varExpected.isValid())
            enumNew = varExpected.toInt() == m_nChecked ? Qt::Checked : Qt::PartiallyChecked;
    }
    // Without this test every counted change would repaint the header and signal a state the
    // listeners already have.
    if (pModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == enumNew)
        return;
    {
        // Restores a block the host had set.
        const QSignalBlocker blocker(pModel);
        pModel->setHeaderData(0, Qt::Horizontal, enumNew, Qt::CheckStateRole);
    }
    // Listeners of headerDataChanged miss the write, this header included.
    viewport()->update();
    emit SignalCheckStateChanged(enumNew);
}

} // namespace OstraGUIToolkit
