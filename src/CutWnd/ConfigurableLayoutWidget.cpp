/*
 * Shows a grid of cells, lets the user drag over a block to merge or split it, and loads and saves
 * such grids in an XML layout file. m_vecRects is the working list of cells, and m_vecSavedRects
 * is the copy that IsChanged compares it with. The mouse handlers record the two ends of a drag; a
 * later ExecOpeartion turns them into a change of the cells. LoadConfig fills the layout manager
 * from the file, and m_pCurrentConfig points at one of its entries, so it has to be reset when
 * that entry goes away.
 */
#include "CutWnd/ConfigurableLayoutWidget.h"

#include "Core/InitGuiModule.h"
#include "CutWnd/GenericDS.h"
#include "CutWnd/LayoutElementConfig.h"
#include "CutWnd/LayoutFile_p.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRubberBand>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace OstraGUIToolkit {

namespace {

// Sort keys row * 100 + column stay unique only below 100 columns.
constexpr int kMaxGridParts = 99;

// Cell places and spans may come from a file: pixel sums in 64 bits.
int Clamped(qint64 llValue)
{
    return static_cast<int>(
        qBound<qint64>(std::numeric_limits<int>::min(), llValue, std::numeric_limits<int>::max()));
}

qint64 SortKey(const RectData& data)
{
    // Row 2, column 5 gives 205. With a column 100, row 1 would give 200, the same as row 2,
    // column 0.
    return static_cast<qint64>(data.iRow) * 100 + data.iColumn;
}

QString Ones(int iCount)
{
    // Ones(3) gives "1,1,1". A saved grid therefore has equal stretch throughout, and the number
    // of entries is what LoadLayoutElementConfig reads back as the grid size.
    QStringList parts;
    for (int i = 0; i < iCount; ++i)
        parts << QStringLiteral("1");
    return parts.join(QLatin1Char(','));
}

} // namespace

bool operator==(const RectData& a, const RectData& b)
{
    // Pixel rectangles take part, so the same cell laid out with another cell size compares
    // unequal.
    return a.rect == b.rect && a.bMerged == b.bMerged && a.iRow == b.iRow && a.iColumn == b.iColumn
           && a.iRowSpan == b.iRowSpan && a.iColumnSpan == b.iColumnSpan;
}

bool operator!=(const RectData& a, const RectData& b)
{
    return !(a == b);
}

bool SortByRowColumn(const RectData& a, const RectData& b)
{
    return SortKey(a) < SortKey(b);
}

CConfigurableLayoutWidget::CConfigurableLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this))
    , m_pLayoutMgr(new LayoutElementMgr)
{
    m_pRubberBand->hide();
}

CConfigurableLayoutWidget::~CConfigurableLayoutWidget()
{
    // The layout manager has no Qt parent and is deleted here; the rubber band is a child widget
    // and goes with this one.
    delete m_pLayoutMgr;
}

QRect CConfigurableLayoutWidget::UnitRect(int iRow, int iColumn) const
{
    return SpanRect(iRow, iColumn, 1, 1);
}

QRect CConfigurableLayoutWidget::SpanRect(int iRow, int iColumn, int iRowSpan, int iColumnSpan) const
{
    const qint64 w = m_iCellWidth;
    const qint64 h = m_iCellHeight;
    // Both corners are inclusive, so neighbours touch without overlapping and an intersection test
    // does not catch the cell next door. With cells of 50 by 30, row 1 and column 2 cover x 101 to
    // 150 and y 31 to 60. The row sum is widened before adding because both numbers may come from
    // a file.
    return QRect(QPoint(Clamped(w * iColumn + 1), Clamped(h * iRow + 1)),
                 QPoint(Clamped(w * iColumn + w * iColumnSpan), Clamped(h * (static_cast<qint64>(iRow) + iRowSpan))));
}

void CConfigurableLayoutWidget::AppendUnitCells(const RectData& merged, QVector<RectData>& vecCells) const
{
    // Spans from a file can be huge: only unit cells of the grid exist.
    const qint64 llLastRow = qMin<qint64>(static_cast<qint64>(merged.iRow) + merged.iRowSpan, m_iRows);
    const qint64 llLastColumn = qMin<qint64>(static_cast<qint64>(merged.iColumn) + merged.iColumnSpan, m_iColumns);
    // The ends are exclusive: a cell at row 1 with a span of 3 in a grid of three rows yields rows
    // 1 and 2. Negative starts are raised to 0, so the casts to int lose nothing.
    for (qint64 r = qMax(merged.iRow, 0); r < llLastRow; ++r) {
        for (qint64 c = qMax(merged.iColumn, 0); c < llLastColumn; ++c)
            vecCells.append({UnitRect(int(r), int(c)), false, int(r), int(c), 1, 1});
    }
}

void CConfigurableLayoutWidget::SplitMergedCells(QVector<RectData>& vecCells,
                                                 const std::function<bool(const QRect&)>& hit) const
{
    // The new unit cells are collected apart and added after the loop, since appending to the list
    // being walked could invalidate the iterator. They end up last, so a caller that needs row
    // order must sort.
    QVector<RectData> vecUnits;
    for (auto it = vecCells.begin(); it != vecCells.end();) {
        if (it->bMerged && hit(it->rect)) {
            AppendUnitCells(*it, vecUnits);
            it = vecCells.erase(it);
        } else {
            ++it;
        }
    }
    vecCells += vecUnits;
}

// Both counts must be at least 1, as they are divisors below. SetRowColParam checks this, and
// splitting a stretch text gives at least one part.
void CConfigurableLayoutWidget::SetGridSize(int iRows, int iColumns)
{
    // The signal goes out before the members change: a directly connected slot that queries this
    // widget still sees the old grid and should use the arguments.
    if (iRows != m_iRows || iColumns != m_iColumns)
        emit SignalRowColChanged(iRows, iColumns);
    m_iRows = iRows;
    m_iColumns = iColumns;
    // Cells start at pixel 1, and the division drops the remainder: a width of 303 with four
    // columns gives 301 / 4 = 75, leaving one pixel over at the right. The size is taken at the
    // time of this call.
    m_iCellWidth = (width() - 2) / m_iColumns;
    m_iCellHeight = (height() - 2) / m_iRows;
}

void CConfigurableLayoutWidget::SetRowColParam(int iRow, int iCol)
{
    if (iRow < 1 || iCol < 1)
        return;
    // The old cells and any merges are dropped, and the new grid becomes the saved state too, so
    // IsChanged reports false right afterwards.
    m_vecRects.clear();
    m_rectSelection = QRect();
    SetGridSize(iRow, iCol);
    for (int r = 0; r < m_iRows; ++r) {
        for (int c = 0; c < m_iColumns; ++c)
            m_vecRects.append({UnitRect(r, c), false, r, c, 1, 1});
    }
    m_vecSavedRects = m_vecRects;
    update();
}

void CConfigurableLayoutWidget::ExecOpeartion(OpeartionType eType)
{
    // The operation applies to the points left by the last drag.
    m_eOperation = eType;
    ProcessDrawLogic();
}

void CConfigurableLayoutWidget::ProcessDrawLogic()
{
    // Both ends are resolved to unit cells, even inside a merged cell. Dragging within a merged
    // cell can thus split it, whereas a plain click gives the same cell twice and changes nothing.
    const RectData a = OrgRectContainPoint(m_ptPress);
    const RectData b = OrgRectContainPoint(m_ptCurrent);
    if (!a.rect.isValid() || !b.rect.isValid() || a.rect == b.rect) {
        update();
        return;
    }
    // The block is the bounding rectangle of the two end cells, so the direction of the drag does
    // not matter.
    const QRect selection = a.rect.united(b.rect);
    if (!selection.isValid()) {
        m_ptPress = QPoint(0, 0);
        m_ptCurrent = QPoint(0, 0);
        return;
    }

    // Merged cells touching the block are split whole.
    SplitMergedCells(m_vecRects, [&](const QRect& rect) { return rect.intersects(selection); });

    // For any other operation the split above is already the whole job.
    if (m_eOperation == OpeartionType_Merge) {
        // The minimums start past the last index and the maximums at 0, so the first cell found
        // sets them.
        int iMinRow = m_iRows;
        int iMinColumn = m_iColumns;
        int iMaxRow = 0;
        int iMaxColumn = 0;
        for (auto it = m_vecRects.begin(); it != m_vecRects.end();) {
            if (it->rect.intersects(selection)) {
                iMinRow = qMin(iMinRow, it->iRow);
                iMinColumn = qMin(iMinColumn, it->iColumn);
                iMaxRow = qMax(iMaxRow, it->iRow);
                iMaxColumn = qMax(iMaxColumn, it->iColumn);
                it = m_vecRects.erase(it);
            } else {
                ++it;
            }
        }
        // Dragging from (0, 0) to (1, 1) removes four unit cells and adds one at row 0, column 0
        // with spans of 2 and 2. The block is not widened by the split: parts of an older merged
        // cell outside it stay unit cells.
        m_vecRects.append(
            {selection, true, iMinRow, iMinColumn, iMaxRow - iMinRow + 1, iMaxColumn - iMinColumn + 1});
    }

    // Split and merged cells were appended at the end; sorting brings back row order, which
    // SaveConfig uses to number the elements.
    std::sort(m_vecRects.begin(), m_vecRects.end(), SortByRowColumn);
    m_rectSelection = QRect();
    update();
    // (0, 0) lies in no cell: a second request without a new drag does nothing.
    m_ptPress = QPoint(0, 0);
    m_ptCurrent = QPoint(0, 0);
}

RectData CConfigurableLayoutWidget::OrgRectContainPoint(const QPoint& point)
{
    // Splitting happens on a copy, so asking for a cell leaves the real merges alone. A point
    // outside all cells returns an invalid rectangle, which callers test for.
    QVector<RectData> vecCells = m_vecRects;
    SplitMergedCells(vecCells, [&](const QRect& rect) { return rect.contains(point); });
    for (const RectData& cell : qAsConst(vecCells)) {
        if (cell.rect.contains(point))
            return cell;
    }
    return {QRect(), false, 0, 0, 0, 0};
}

QRect CConfigurableLayoutWidget::ConfigedRectContainPoint(const QPoint& point)
{
    for (const RectData& cell : qAsConst(m_vecRects)) {
        // Unit cells are passed over; a point on one of them gives a null rectangle.
        if (cell.bMerged && cell.rect.contains(point))
            return cell.rect;
    }
    return QRect();
}

bool CConfigurableLayoutWidget::Init(const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    // The path is kept even if loading fails, and later loads and saves use it.
    m_strLayoutPath = strPath;
    return LoadConfig();
}

bool CConfigurableLayoutWidget::LoadConfig()
{
    if (!m_pLayoutMgr)
        return false;
    // The list is emptied before the file is read, so a failed load leaves no layouts, and an
    // entry added but not yet saved is lost.
    m_pLayoutMgr->Clear();
    // The pointer referred to an entry of the list just cleared.
    m_pCurrentConfig = nullptr;
    CGenericDS root;
    if (!root.LoadXML(m_strLayoutPath))
        return false;
    for (const CGenericDS& config : CLayoutFile::ElementConfigs(root)) {
        if (!IsConfigurableCustomSplitType(CLayoutFile::ReadType(config)))
            continue;
        CLayoutElementConfig* pConfig = CLayoutFile::ReadConfig(config);
        // Larger grids would break the row-major sort keys.
        if (pConfig->m_strRowStretch.split(QLatin1Char(',')).size() > kMaxGridParts
            || pConfig->m_strColumnStretch.split(QLatin1Char(',')).size() > kMaxGridParts) {
            // This entry was not handed to the manager, so it has to be deleted here.
            delete pConfig;
            continue;
        }
        m_pLayoutMgr->AddLayoutElementConfig(pConfig);
    }
    return true;
}

void CConfigurableLayoutWidget::LoadLayoutElementConfig(struSplitTypeData::SplitType eType)
{
    // The file is read again first, so the layout shown is the one on disk rather than an edited
    // one.
    if (!LoadConfig() || !m_pLayoutMgr)
        return;
    m_pCurrentConfig = m_pLayoutMgr->GetLayoutElementConfig(eType);
    // For an unknown type the cells on screen stay as they are, but there is no current layout and
    // Save returns false.
    if (!m_pCurrentConfig)
        return;
    m_vecRects.clear();
    m_rectSelection = QRect();
    // The grid size must be set before the cells are built, because SpanRect uses the cell width
    // and height computed there.
    SetGridSize(m_pCurrentConfig->m_strRowStretch.split(QLatin1Char(',')).size(),
                m_pCurrentConfig->m_strColumnStretch.split(QLatin1Char(',')).size());
    for (const struLayoutElementData& item : qAsConst(m_pCurrentConfig->m_vecElementItems)) {
        m_vecRects.append({SpanRect(item.row, item.column, item.rowSpan, item.columnSpan),
                           item.rowSpan >= 2 || item.columnSpan >= 2, item.row, item.column, item.rowSpan,
                           item.columnSpan});
    }
    m_vecSavedRects = m_vecRects;
    update();
}

void CConfigurableLayoutWidget::GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& vecConfigs)
{
    if (!m_pLayoutMgr)
        return;
    QVector<CLayoutElementConfig*> vecHeld;
    m_pLayoutMgr->GetLayoutElementConfigs(vecHeld);
    // Entries are added to whatever the caller's vector already holds.
    for (const CLayoutElementConfig* pConfig : qAsConst(vecHeld))
        vecConfigs.append({pConfig->m_strName, pConfig->m_eSplitType});
}

struSplitTypeData::SplitType CConfigurableLayoutWidget::GetNewCustomLayoutType()
{
    const auto eNone = static_cast<struSplitTypeData::SplitType>(0);
    if (!m_pLayoutMgr)
        return eNone;
    QVector<CLayoutElementConfig*> vecHeld;
    m_pLayoutMgr->GetLayoutElementConfigs(vecHeld);
    // Five layouts are the limit; beyond it, or with no free type, the result is 0.
    if (vecHeld.size() >= 5)
        return eNone;
    // The lowest free type is taken, so the number of a removed layout is used again.
    for (int i = struSplitTypeData::SplitType_ConfigurableCustomFirst;
         i <= struSplitTypeData::SplitType_ConfigurableCustomLast; ++i) {
        const auto eType = static_cast<struSplitTypeData::SplitType>(i);
        if (!m_pLayoutMgr->GetLayoutElementConfig(eType))
            return eType;
    }
    return eNone;
}

int CConfigurableLayoutWidget::AddLayoutElementConfig(int iRow, int iCol)
{
    // A zero type also covers a missing layout manager, so the pointer can be used below.
    const struSplitTypeData::SplitType eType = GetNewCustomLayoutType();
    if (eType == 0)
        return 0;
    SetRowColParam(iRow, iCol);
    auto* pConfig = new CLayoutElementConfig;
    pConfig->SetLayoutSplitType(eType);
    m_pLayoutMgr->AddLayoutElementConfig(pConfig);
    // The new entry exists in memory until Save writes it; making it current is what lets Save
    // find its type.
    m_pCurrentConfig = pConfig;
    return eType;
}

bool CConfigurableLayoutWidget::Save(const QString& strName)
{
    if (!m_pCurrentConfig)
        return false;
    return SaveConfig(strName, m_pCurrentConfig->m_eSplitType);
}

bool CConfigurableLayoutWidget::SaveConfig(const QString& strName, struSplitTypeData::SplitType eType)
{
    CGenericDS root;
    // The whole file is read and written back, so the other layouts in it are kept.
    if (!root.LoadXML(m_strLayoutPath))
        return false; // never creates the file
    const QString strRows = Ones(m_iRows);
    const QString strColumns = Ones(m_iColumns);
    CGenericDS items;
    bool bFound = false;
    for (CGenericDS config : CLayoutFile::ElementConfigs(root)) {
        if (CLayoutFile::ReadUnsignedType(config) != static_cast<unsigned int>(eType))
            continue;
        // In place; a missing child is not created.
        config.GetChildByName(QStringLiteral("Name")).SetValue(strName);
        // A merged cell counts once: a grid of 3 by 3 with one block of 2 by 2 has 9 - 4 + 1 = 6
        // cells.
        config.GetChildByName(QStringLiteral("WndSize")).SetValue(QString::number(m_vecRects.size()));
        config.GetChildByName(QStringLiteral("RowStretch")).SetValue(strRows);
        config.GetChildByName(QStringLiteral("ColumnStretch")).SetValue(strColumns);
        // The old element list is removed as a whole, so cells of the previous grid cannot mix
        // with the new ones.
        config.RemoveChild(QStringLiteral("ElementItems"));
        items = config.CreateChild(QStringLiteral("ElementItems"));
        bFound = true;
        break;
    }
    if (!bFound)
        items = CLayoutFile::AppendConfig(root, strName, eType, m_vecRects.size(), strRows, strColumns);
    for (int i = 0; i < m_vecRects.size(); ++i) {
        const RectData& cell = m_vecRects.at(i);
        CLayoutFile::AppendElement(items, {QStringLiteral("QWidget"), i, cell.iRow, cell.iColumn, cell.iRowSpan,
                                           cell.iColumnSpan});
    }
    // A file that did not parse has no root and is not written.
    if (!root.SaveXML(m_strLayoutPath))
        return false;
    // The copy is renewed after the file has been written; after a failed save IsChanged still
    // compares with the earlier state.
    m_vecSavedRects = m_vecRects;
    return true;
}

bool CConfigurableLayoutWidget::RemoveLayoutElementConfig(struSplitTypeData::SplitType eType)
{
    CGenericDS root;
    if (!root.LoadXML(m_strLayoutPath))
        return false;
    // The file is changed first and memory afterwards, so a failure up to the write leaves the
    // loaded list and the current layout untouched.
    if (CLayoutFile::RemoveConfigs(root, static_cast<unsigned int>(eType), true) == 0)
        return false;
    if (!root.SaveXML(m_strLayoutPath))
        return false;
    // This comparison has to come before the deletion, while the manager can still look the entry
    // up.
    if (m_pCurrentConfig && m_pCurrentConfig == m_pLayoutMgr->GetLayoutElementConfig(eType))
        m_pCurrentConfig = nullptr;
    m_pLayoutMgr->DelLayoutElementConfig(eType);
    return true;
}

bool CConfigurableLayoutWidget::IsChanged()
{
    if (m_vecRects.size() != m_vecSavedRects.size())
        return true;
    // Both lists are put in the same order, since elements in a file may come in any order.
    // Merging a block and splitting it again therefore counts as unchanged.
    std::sort(m_vecRects.begin(), m_vecRects.end(), SortByRowColumn);
    std::sort(m_vecSavedRects.begin(), m_vecSavedRects.end(), SortByRowColumn);
    return m_vecRects != m_vecSavedRects;
}

void CConfigurableLayoutWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    m_ptPress = event->pos();
    // Starting both ends at the press makes a click without movement select one cell.
    m_ptCurrent = m_ptPress;
    // An invalid size: nothing of the band shows before the first move.
    m_pRubberBand->setGeometry(QRect(m_ptPress, QSize()));
    m_pRubberBand->show();
    m_bDragging = true;
}

void CConfigurableLayoutWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (!m_bDragging)
        return;
    m_pRubberBand->hide();
    m_bDragging = false;
    // The end of the drag is the last point mouseMoveEvent accepted, not the place of release.
    // Both points are kept for a following ExecOpeartion.
    const RectData a = OrgRectContainPoint(m_ptPress);
    const RectData b = OrgRectContainPoint(m_ptCurrent);
    if (!a.rect.isValid() || !b.rect.isValid())
        return;
    const QRect united = a.rect.united(b.rect);
    if (united != m_rectSelection) {
        m_rectSelection = united;
        update();
    }
}

void CConfigurableLayoutWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_bDragging)
        return;
    const QRect area(QPoint(10, 10), QPoint(width() - 21, height() - 21));
    // Positions near or beyond the edge are ignored, and the band stays at its last accepted
    // point. In a widget 300 pixels wide, x runs from 10 to 279.
    if (!area.contains(event->pos()))
        return;
    m_ptCurrent = event->pos();
    // Dragging up or to the left would otherwise give a rectangle with negative size.
    m_pRubberBand->setGeometry(QRect(m_ptPress, m_ptCurrent).normalized());
}

void CConfigurableLayoutWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QColor(49, 49, 49));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);

    QPen innerPen(QColor(35, 35, 35));
    innerPen.setStyle(Qt::DashDotDotLine);
    const QPen cellPen(QColor(35, 35, 35), 2, Qt::SolidLine);
    const QPen selectionPen(QColor(213, 65, 65), 2, Qt::SolidLine);
    for (const RectData& cell : qAsConst(m_vecRects)) {
        // A span of 0 puts the bottom or right edge one pixel before its start, which makes the
        // rectangle invalid.
        if (!cell.rect.isValid())
            continue;
        if (cell.bMerged) {
            QVector<RectData> vecUnits;
            // The dashed unit cells inside a merged one are drawn first, so its solid frame lies
            // over them.
            AppendUnitCells(cell, vecUnits);
            painter.setPen(innerPen);
            for (const RectData& unit : qAsConst(vecUnits))
                painter.drawRect(unit.rect);
        }
        painter.setPen(cellPen);
        painter.drawRect(cell.rect);
    }
    // The selection frame comes last to lie above the cells, and is left out while the rubber band
    // shows the drag.
    if (!m_bDragging) {
        painter.setPen(selectionPen);
        painter.drawRect(m_rectSelection);
    }
}

} // namespace OstraGUIToolkit
