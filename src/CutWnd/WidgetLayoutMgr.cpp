/*
 * Lays out a set of windows in one container's grid according to layout configurations read from
 * files. Init loads the files and hands over to ResetWidgets, which numbers the windows as slots
 * 0, 1, 2 and so on and runs ReLayout for the wanted type. The slot map says which window is shown
 * where and changes on a swap, while the window list keeps the order given, so ResetSwitch can
 * rebuild the map from it. Current type, container and maximised flag are shared by the display
 * methods, and a container must be set through Init before anything can be laid out.
 */
#include "CutWnd/WidgetLayoutMgr.h"

#include "Core/InitGuiModule.h"
#include "CutWnd/GenericDS.h"
#include "CutWnd/LayoutFile_p.h"

#include <QGridLayout>
#include <QLayout>
#include <QSizePolicy>
#include <QSpacerItem>

#include <limits>

namespace OstraGUIToolkit {

namespace {

// QGridLayout crashes on negative places and on huge places or spans.
constexpr int kMaxGridPlace = 1000;

// Keeps cells that came from a file within what the grid can take: row 1000 passes, while row 1001
// or row -1 makes ReLayout skip the cell. Spans have just an upper limit here, since QGridLayout
// reads a span of -1 as reaching to the edge.
bool IsPlaceable(const struLayoutElementData& item)
{
    return item.row >= 0 && item.column >= 0 && item.row <= kMaxGridPlace && item.column <= kMaxGridPlace
           && item.rowSpan <= kMaxGridPlace && item.columnSpan <= kMaxGridPlace;
}

// The old layout must be gone: a second one would not be installed.
QGridLayout* NewGrid(QWidget* pContainer)
{
    auto* pGrid = new QGridLayout(pContainer);
    // Without these two calls the style's default margins and spacing would leave gaps between the
    // windows and around them.
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(0);
    return pGrid;
}

// Cells come from files: sums of places and spans can overflow an int.
bool Covers(const struLayoutElementData& cell, int iColumn)
{
    // A cell at column 1 with span 2 covers columns 1 and 2; for column 3 the test 1 + 2 > 3
    // fails.
    return cell.column <= iColumn && static_cast<qint64>(cell.column) + cell.columnSpan > iColumn;
}

} // namespace

CWidgetLayoutMgr::CWidgetLayoutMgr()
    : m_pLayoutElementMgr(new LayoutElementMgr)
{
    // Types 201 to 205, which GetCustomLayoutType and ReLoadCustomLayout work on. Clear leaves
    // this list alone, so it is filled once here.
    for (int i = struSplitTypeData::SplitType_ConfigurableCustomFirst;
         i <= struSplitTypeData::SplitType_ConfigurableCustomLast; ++i)
        m_listCustomTypes.append(static_cast<struSplitTypeData::SplitType>(i));
}

CWidgetLayoutMgr::~CWidgetLayoutMgr()
{
    // Must come before the delete, because Clear still calls into the layout manager. Windows and
    // container belong to the host and stay alive.
    Clear();
    delete m_pLayoutElementMgr;
}

// Forgets layouts, windows, type and container, but touches nothing on screen: the grid stays
// installed in the container and the windows keep their visibility. Until the next Init,
// ResetWidgets and the relayout methods return false for lack of a container.
void CWidgetLayoutMgr::Clear()
{
    m_pLayoutElementMgr->Clear();
    m_mapWidgets.clear();
    m_listWidgets.clear();
    m_eSplitType = static_cast<struSplitTypeData::SplitType>(0);
    m_pContainer = nullptr;
}

// A null container is refused before anything is cleared, so the earlier state survives that call.
// After that it is all or nothing for the files: one that fails to load drops the layouts read
// before it too. If just the final layout step fails, for instance because the type is not loaded,
// container and windows stay registered and a later ReDisplay can still succeed.
bool CWidgetLayoutMgr::Init(const QStringList& listFiles, QWidget* pContainer, QList<QWidget*> listWidgets,
                            struSplitTypeData::SplitType eType)
{
    if (!pContainer)
        return false;
    Clear();
    m_pContainer = pContainer;
    for (const QString& strFile : listFiles) {
        if (!Load(strFile)) {
            Clear();
            return false;
        }
    }
    return ResetWidgets(listWidgets, eType);
}

bool CWidgetLayoutMgr::Init(const QString& strFile, QWidget* pContainer, QList<QWidget*> listWidgets,
                            struSplitTypeData::SplitType eType)
{
    return Init(QStringList{strFile}, pContainer, listWidgets, eType);
}

// Adds to what is already loaded and lays nothing out. A file that opens but holds no
// configuration still gives true.
bool CWidgetLayoutMgr::Load(const QString& strFile)
{
    CGenericDS root;
    if (!root.LoadXML(strFile))
        return false;
    for (const CGenericDS& config : CLayoutFile::ElementConfigs(root))
        m_pLayoutElementMgr->AddLayoutElementConfig(CLayoutFile::ReadConfig(config));
    return true;
}

bool CWidgetLayoutMgr::ResetWidgets(QList<QWidget*> listWidgets, struSplitTypeData::SplitType eType)
{
    // The old type and windows are dropped even when there is no container and the call fails.
    m_eSplitType = static_cast<struSplitTypeData::SplitType>(0);
    m_mapWidgets.clear();
    m_listWidgets.clear();
    if (!m_pContainer)
        return false;
    for (QWidget* pWidget : qAsConst(listWidgets))
        AddWidget(pWidget);
    // Stored before the lookup, so the type is remembered even when no such layout is loaded and
    // the result is false.
    m_eSplitType = eType;
    CLayoutElementConfig* pConfig = m_pLayoutElementMgr->GetLayoutElementConfig(eType);
    if (!pConfig)
        return false;
    return ReLayout(pConfig);
}

void CWidgetLayoutMgr::AddWidget(QWidget* pWidget)
{
    // The map's size is the next free slot, because keys run from 0 without gaps and a swap
    // exchanges values, not keys. A null window is taken as well and uses up a slot. Nothing is
    // laid out until the next relayout.
    m_mapWidgets.insert(m_mapWidgets.size(), pWidget);
    m_listWidgets.append(pWidget);
}

// Rebuilds the container's grid from a configuration, without changing the current type; callers
// set that themselves. The result is true once the grid is rebuilt, even if cells were skipped or
// had no window.
bool CWidgetLayoutMgr::ReLayout(CLayoutElementConfig* pConfig)
{
    if (!pConfig || !m_pContainer)
        return false;
    QWidget* pContainer = m_pContainer;
    // Deleting a layout frees its items and spacers but not the windows, which remain children of
    // the container. It has to happen before NewGrid, as a widget holds one layout at a time.
    delete pContainer->layout();
    // Hides the windows of slots beyond the layout's count, which would otherwise stay visible in
    // the container without a place in the grid.
    SetHideByWndCount(pConfig->m_iWndCount);
    QGridLayout* pGrid = NewGrid(pContainer);

    for (const struLayoutElementData& item : qAsConst(pConfig->m_vecElementItems)) {
        const bool bSpacer = item.type == QLatin1String("QSpacerItem");
        if ((!bSpacer && item.type != QLatin1String("QWidget")) || !IsPlaceable(item))
            continue;
        if (bSpacer) {
            // A spacer has no window, so its id is not looked up. It asks for no size of its own
            // but takes up spare height.
            pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), item.row,
                           item.column, item.rowSpan, item.columnSpan);
            continue;
        }
        // An id without a slot, and a slot whose window the host has deleted, both give null here.
        QWidget* pWidget = m_mapWidgets.value(item.id);
        if (!pWidget)
            break; // a slot without a window ends the placement
        // Adding the window to the grid also makes it a child of the container. It needs the show
        // call afterwards, because SetHideByWndCount hides windows that have no parent yet.
        pGrid->addWidget(pWidget, item.row, item.column, item.rowSpan, item.columnSpan);
        pWidget->show();
    }

    // The text "1,2,1" gives rows 0, 1 and 2 the stretches 1, 2 and 1. An entry that is not a
    // number counts as 0.
    const QStringList listRows = pConfig->m_strRowStretch.split(QLatin1Char(','));
    for (int k = 0; k < listRows.size(); ++k)
        pGrid->setRowStretch(k, listRows.at(k).toInt());
    const QStringList listColumns = pConfig->m_strColumnStretch.split(QLatin1Char(','));
    for (int k = 0; k < listColumns.size(); ++k)
        pGrid->setColumnStretch(k, listColumns.at(k).toInt());

    // Any successful relayout ends the maximised state, including one caused by a swap.
    m_bMaximized = false;
    return true;
}

// The type becomes the current one even if it is not loaded; the call then returns false and the
// old grid stays in place.
bool CWidgetLayoutMgr::ReLayout(struSplitTypeData::SplitType eType)
{
    m_eSplitType = eType;
    return ReLayoutCurrent();
}

// The common last step of swaps, ResetSwitch and ShowNormal: it looks the current type up afresh
// and leaves the container untouched when it is not loaded.
bool CWidgetLayoutMgr::ReLayoutCurrent()
{
    CLayoutElementConfig* pConfig = m_pLayoutElementMgr->GetLayoutElementConfig(m_eSplitType);
    return pConfig && ReLayout(pConfig);
}

bool CWidgetLayoutMgr::ReDisplay(struSplitTypeData::SplitType eType)
{
    if (!m_pContainer)
        return false;
    if (!IsCustomSplitType(eType) && eType == m_eSplitType && !m_bMaximized)
        return true;
    return ReLayout(eType);
}

// False is returned for a null configuration only. With no container set the configuration is
// still handed over and the result is true.
bool CWidgetLayoutMgr::ReDisplay(CLayoutElementConfig* pConfig)
{
    if (!pConfig)
        return false;
    m_eSplitType = struSplitTypeData::SplitType_Direct;
    pConfig->SetLayoutSplitType(struSplitTypeData::SplitType_Direct);
    pConfig->SetLayoutName(QStringLiteral("400"));
    m_pLayoutElementMgr->AddLayoutElementConfig(pConfig);
    // Ownership was taken either way, so the host must not see a failure.
    ReLayout(pConfig);
    return true;
}

// With a count of 4 and six windows, slots 0 to 3 are shown and 4 and 5 hidden; a count of 0 or
// less hides them all.
void CWidgetLayoutMgr::SetHideByWndCount(int iCount)
{
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        QWidget* pWidget = it.value();
        if (!pWidget)
            continue;
        // Showing a window without a parent would open it as a separate top-level window, so it
        // stays hidden until the grid adopts it.
        if (it.key() < iCount && pWidget->parentWidget())
            pWidget->show();
        else
            pWidget->hide();
    }
}

void CWidgetLayoutMgr::SetHideByName(const QString& strName)
{
    // A name ending in "-16" gives 16. Without a dash lastIndexOf returns -1, so the whole name is
    // parsed; text that is no number gives 0 and hides every window.
    SetHideByWndCount(strName.mid(strName.lastIndexOf(QLatin1Char('-')) + 1).toInt());
}

// Puts one registered window alone into a fresh grid and hides the others. The current type is
// kept, so that ShowNormal can lay it out again. Nothing happens under type 1 or for a window that
// is not in the list.
void CWidgetLayoutMgr::ShowMaximized(QWidget* pWidget)
{
    if (!CheckWidgetValid(pWidget) || m_eSplitType == struSplitTypeData::SplitType_1 || !m_pContainer)
        return;
    QWidget* pContainer = m_pContainer;
    delete pContainer->layout();
    SetHideExWidget(pWidget);
    QGridLayout* pGrid = NewGrid(pContainer);
    pGrid->addWidget(pWidget, 0, 0, 1, 1);
    pWidget->show();
    m_bMaximized = true;
}

void CWidgetLayoutMgr::ShowMaximized(int iIndex)
{
    if (QWidget* pWidget = GetWidget(iIndex))
        ShowMaximized(pWidget);
}

// A null argument hides the windows of all slots. The given window is shown even if no slot holds
// it.
void CWidgetLayoutMgr::SetHideExWidget(QWidget* pWidget)
{
    for (const QPointer<QWidget>& pSlot : qAsConst(m_mapWidgets)) {
        if (pSlot && pSlot != pWidget)
            pSlot->hide();
    }
    if (pWidget)
        pWidget->show();
}

// A standard type is laid out again only if a window was maximised, a custom type on every call.
void CWidgetLayoutMgr::ShowNormal()
{
    if (m_eSplitType == struSplitTypeData::SplitType_1)
        return;
    if (IsCustomSplitType(m_eSplitType) || m_bMaximized)
        ReLayoutCurrent();
    m_bMaximized = false;
}

// The flag does not say which window is maximised; visibility does, as the others were hidden. A
// window inside a hidden container therefore reports false.
bool CWidgetLayoutMgr::Maximized(QWidget* pWidget) const
{
    return m_bMaximized && pWidget && pWidget->isVisible();
}

// With A in slot 0 and B in slot 1, the call leaves B in 0 and A in 1. The exchange stands even
// when the result is false because the current type is not loaded.
bool CWidgetLayoutMgr::SwitchDisplay(int iFirst, int iSecond)
{
    // Both keys must exist, since the map's index operator below would otherwise create new slots.
    if (!m_pContainer || !m_mapWidgets.contains(iFirst) || !m_mapWidgets.contains(iSecond))
        return false;
    if (iFirst == iSecond)
        return true;
    const QPointer<QWidget> pFirst = m_mapWidgets.value(iFirst);
    m_mapWidgets[iFirst] = m_mapWidgets.value(iSecond);
    m_mapWidgets[iSecond] = pFirst;
    return ReLayoutCurrent();
}

bool CWidgetLayoutMgr::SwitchDisplay(QWidget* pFirst, QWidget* pSecond)
{
    // FindSlot is used rather than IndexOf, whose 0 for an unknown window would swap slot 0 by
    // mistake.
    const int iFirst = FindSlot(pFirst);
    const int iSecond = FindSlot(pSecond);
    if (iFirst < 0 || iSecond < 0)
        return false;
    return SwitchDisplay(iFirst, iSecond);
}

bool CWidgetLayoutMgr::ResetSwitch()
{
    if (!m_pContainer)
        return false;
    m_mapWidgets.clear();
    for (int i = 0; i < m_listWidgets.size(); ++i)
        m_mapWidgets.insert(i, m_listWidgets.at(i));
    return ReLayoutCurrent();
}

struSplitTypeData::SplitType CWidgetLayoutMgr::GetSplitType() const
{
    return m_eSplitType;
}

QWidget* CWidgetLayoutMgr::GetWidget(int iIndex) const
{
    return m_mapWidgets.value(iIndex);
}

int CWidgetLayoutMgr::IndexOf(QWidget* pWidget) const
{
    return qMax(FindSlot(pWidget), 0);
}

int CWidgetLayoutMgr::FindSlot(QWidget* pWidget) const
{
    // A slot whose window was deleted compares equal to null, so a null argument would otherwise
    // find that slot.
    if (!pWidget)
        return -1;
    // The map is walked in ascending key order, which makes the first match the lowest slot.
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        if (it.value() == pWidget)
            return it.key();
    }
    return -1;
}

bool CWidgetLayoutMgr::CheckWidgetValid(QWidget* pWidget) const
{
    if (!pWidget)
        return false;
    for (const QPointer<QWidget>& p : m_listWidgets) {
        if (p == pWidget)
            return true;
    }
    return false;
}

CLayoutElementConfig* CWidgetLayoutMgr::GetLayoutElementConfig(struSplitTypeData::SplitType eType) const
{
    return m_pLayoutElementMgr->GetLayoutElementConfig(eType);
}

// The result points into the configuration's own cell vector, so it must not be kept once that
// configuration changes or goes. Null is refused first, because a cell id without a slot also
// yields null and would match.
const struLayoutElementData* CWidgetLayoutMgr::FindCell(const CLayoutElementConfig* pConfig,
                                                        QWidget* pWidget) const
{
    if (!pConfig || !pWidget)
        return nullptr;
    for (const struLayoutElementData& cell : pConfig->m_vecElementItems) {
        if (m_mapWidgets.value(cell.id) == pWidget)
            return &cell;
    }
    return nullptr;
}

// Works on cell ids and translates the id found back into a window at the end. With four cells,
// next after id 3 is 0 and previous before 0 is 3. Null is returned when the window is in no cell
// of the current layout, or when the id reached has no window.
QWidget* CWidgetLayoutMgr::GetWidget(QWidget* pWidget, CWidgetLayoutMgr::Direction eDirection) const
{
    const CLayoutElementConfig* pConfig = GetLayoutElementConfig(m_eSplitType);
    const struLayoutElementData* pCell = FindCell(pConfig, pWidget);
    if (!pCell || pCell->row == -1 || pCell->column == -1)
        return nullptr;
    const QVector<struLayoutElementData>& cells = pConfig->m_vecElementItems;
    const int n = cells.size();
    qint64 s = pCell->id; // ids from files may sit at the ends of the int range
    const int r = pCell->row;
    const int c = pCell->column;
    switch (eDirection) {
    case Direction_Previous:
        s = s == 0 ? n - 1 : s - 1;
        break;
    case Direction_Next:
        s = s == n - 1 ? 0 : s + 1;
        break;
    case Direction_Up:
        for (const struLayoutElementData& cell : cells) {
            // The cell above must end where this one starts: for a window at row 2, column 1, a
            // cell at row 0 with row span 2, column 0 and column span 2 fits. The first match in
            // cell order wins; without one, s keeps the window's own id.
            if (static_cast<qint64>(cell.row) + cell.rowSpan == r && Covers(cell, c)) {
                s = cell.id;
                break;
            }
        }
        break;
    case Direction_Down:
        for (const struLayoutElementData& cell : cells) {
            // Here the window's own row span counts: from row 0 with span 2, the cell below must
            // start at row 2.
            if (cell.row == static_cast<qint64>(r) + pCell->rowSpan && Covers(cell, c)) {
                s = cell.id;
                break;
            }
        }
        break;
    }
    // Stepping past either end of the int range leaves no valid slot number, and the cast below
    // would turn it into a wrong one.
    if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max())
        return nullptr;
    return m_mapWidgets.value(static_cast<int>(s));
}

void CWidgetLayoutMgr::GetAllWidgets(QList<QWidget*>& listWidgets)
{
    listWidgets.clear();
    for (const QPointer<QWidget>& pWidget : qAsConst(m_mapWidgets)) {
        if (pWidget)
            listWidgets.append(pWidget);
    }
}

void CWidgetLayoutMgr::GetLayoutWidgets(QList<QWidget*>& listWidgets)
{
    listWidgets.clear();
    const CLayoutElementConfig* pConfig = GetLayoutElementConfig(m_eSplitType);
    if (!pConfig) {
        qWarning("CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
        return;
    }
    // The count is taken before deleted windows are skipped: if one of the first four is gone, a
    // layout of four yields three windows and the fifth does not move up.
    const int iCount = qMin(pConfig->m_iWndCount, m_listWidgets.size());
    for (int i = 0; i < iCount; ++i) {
        if (QWidget* pWidget = m_listWidgets.at(i))
            listWidgets.append(pWidget);
    }
}

void CWidgetLayoutMgr::GetWidgetSpan(QWidget* pWidget, int& iRowSpan, int& iColumnSpan)
{
    // Both spans stay -1 when the window is in no cell or the current type is not loaded.
    iRowSpan = -1;
    iColumnSpan = -1;
    if (const struLayoutElementData* pCell = FindCell(GetLayoutElementConfig(m_eSplitType), pWidget)) {
        iRowSpan = pCell->rowSpan;
        iColumnSpan = pCell->columnSpan;
    }
}

void CWidgetLayoutMgr::GetWidgetSpanByIndex(struSplitTypeData::SplitType eType, int iIndex, int& iRowSpan,
                                            int& iColumnSpan)
{
    iRowSpan = -1;
    iColumnSpan = -1;
    const CLayoutElementConfig* pConfig = GetLayoutElementConfig(eType);
    if (!pConfig)
        return;
    // Compares cell ids directly, so it answers for any loaded type even when no windows are
    // registered.
    for (const struLayoutElementData& cell : pConfig->m_vecElementItems) {
        if (cell.id == iIndex) {
            iRowSpan = cell.rowSpan;
            iColumnSpan = cell.columnSpan;
            return;
        }
    }
}

int CWidgetLayoutMgr::GetWndCountByType(struSplitTypeData::SplitType eType)
{
    const CLayoutElementConfig* pConfig = GetLayoutElementConfig(eType);
    return pConfig ? pConfig->m_iWndCount : 0;
}

QString CWidgetLayoutMgr::GetLayoutNameByType(struSplitTypeData::SplitType eType)
{
    const CLayoutElementConfig* pConfig = GetLayoutElementConfig(eType);
    return pConfig ? pConfig->m_strName : QString();
}

int CWidgetLayoutMgr::GetVirtualWndCountByType(struSplitTypeData::SplitType eType)
{
    const CLayoutElementConfig* pConfig = GetLayoutElementConfig(eType);
    return pConfig ? pConfig->GetLayoutVirtualWndCount() : 0;
}

struSplitTypeData::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int iLow, int iHigh,
                                                                     QVector<struSplitTypeData::SplitType> vecTypes)
{
    auto eResult = static_cast<struSplitTypeData::SplitType>(0);
    if (iHigh < iLow || vecTypes.isEmpty())
        return eResult;
    // One more than the largest distance possible in the range, so the first candidate that fits
    // is accepted. For 4 to 9 it starts at 6; counts 9, 6 and 6 have distances 5, 2 and 2, and the
    // strict comparison keeps the earlier 6. The 64-bit type keeps the subtraction from
    // overflowing.
    qint64 llBest = static_cast<qint64>(iHigh) - iLow + 1;
    for (struSplitTypeData::SplitType eType : qAsConst(vecTypes)) {
        const int iCount = GetWndCountByType(eType);
        const qint64 llDistance = static_cast<qint64>(iCount) - iLow;
        if (iLow <= iCount && iCount <= iHigh && llDistance < llBest) {
            eResult = eType;
            llBest = llDistance;
        }
    }
    return eResult;
}

struSplitTypeData::SplitType CWidgetLayoutMgr::GetSuitableLayoutType(int iLow, int iHigh)
{
    QVector<CLayoutElementConfig*> vecConfigs;
    m_pLayoutElementMgr->GetLayoutElementConfigs(vecConfigs);
    QVector<struSplitTypeData::SplitType> vecTypes;
    for (const CLayoutElementConfig* pConfig : qAsConst(vecConfigs))
        vecTypes.append(pConfig->m_eSplitType);
    return GetSuitableLayoutType(iLow, iHigh, vecTypes);
}

void CWidgetLayoutMgr::GetCustomLayoutType(QVector<struSplitTypeData::SplitType>& vecTypes) const
{
    vecTypes.clear();
    QVector<CLayoutElementConfig*> vecConfigs;
    m_pLayoutElementMgr->GetLayoutElementConfigs(vecConfigs);
    for (const CLayoutElementConfig* pConfig : qAsConst(vecConfigs)) {
        if (m_listCustomTypes.contains(pConfig->m_eSplitType))
            vecTypes.append(pConfig->m_eSplitType);
    }
}

bool CWidgetLayoutMgr::ReLoadCustomLayout(const QString& strFile)
{
    // The old layouts go before the file is opened, so a file that does not open leaves none of
    // the types 201 to 205 loaded.
    for (struSplitTypeData::SplitType eType : qAsConst(m_listCustomTypes))
        m_pLayoutElementMgr->DelLayoutElementConfig(eType);
    return Load(strFile);
}

bool CWidgetLayoutMgr::CustomLayoutConfigSaveAs(struSplitTypeData::SplitType eSource,
                                                struSplitTypeData::SplitType eTarget, const QString& strFile)
{
    const CLayoutElementConfig* pSource = GetLayoutElementConfig(eSource);
    if (!pSource)
        return false;
    CGenericDS root;
    if (!root.LoadXML(strFile))
        return false;
    // Removal comes before the append, or the new copy would be removed along with the old ones.
    CLayoutFile::RemoveConfigs(root, static_cast<unsigned int>(eTarget), false);
    CGenericDS items = CLayoutFile::AppendConfig(root, QString::number(eTarget), eTarget, pSource->m_iWndCount,
                                                 pSource->m_strRowStretch, pSource->m_strColumnStretch);
    for (const struLayoutElementData& cell : pSource->m_vecElementItems)
        CLayoutFile::AppendElement(items, cell);
    // A file that did not parse has no root and is not written.
    return root.SaveXML(strFile);
}

} // namespace OstraGUIToolkit
