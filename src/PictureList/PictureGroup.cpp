/*
 * Lays out titled groups of pictures over numbered pages and builds the widgets of one page at a
 * time. PagingByGroup turns the groups into a list of parts, each with a page, a position and a
 * slice of paths; ShowGroupPage then makes title bars and picture lists for the parts of its page.
 * Changes to groups, folding or the filter redo the paging, and the widgets follow once
 * ShowGroupPage runs again. Paging uses the sizes set by Init. m_listGroupLsh and
 * m_listGroupTitles run in parallel, so both must change together.
 */
#include "PictureList/PictureGroup.h"

#include "PictureList/PageInfo.h"
#include "PictureList/PicLabelList.h"

#include <QDebug>
#include <QGuiApplication>
#include <QResizeEvent>

namespace OstraGUIToolkit {

CPictureGroup::CPictureGroup(QWidget* parent)
    : QFrame(parent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->show();
    m_pPageInfo = new CPageInfo(this);
    m_pPageInfo->show();
    // Queued, so the pager has returned from its own handler before the page changes.
    connect(m_pPageInfo, SIGNAL(SignalShowPage(unsigned int)), this, SLOT(OnShowPage(unsigned int)),
            Qt::QueuedConnection);
}

void CPictureGroup::Init(uint uiTitleHeight, uint uiPicWidth, uint uiPicHeight, uint uiGap)
{
    m_uiTitleHeight = uiTitleHeight;
    m_uiCellWidth = uiPicWidth + 2;
    m_uiCellHeight = uiPicHeight + 2;
    m_uiGap = uiGap;
}

void CPictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo>* pListBtnInfo)
{
    if (!pListBtnInfo)
        return;
    m_listTitleBtnInfo = *pListBtnInfo;
}

void CPictureGroup::ReportUnknown(uint uGroupLsh) const
{
    qDebug() << "GroupLsh " << uGroupLsh << "is not existed.";
}

// ---------------------------------------------------------------------------
// Groups

uint CPictureGroup::AddPicGroup(const QString& strTitle, const QList<QString>& listPaths)
{
    // Serials start at 1 because 0 means "no single group" in ShowCurGroup and UpdateTitleBtn. One
    // above the last keeps them unique and ascending: with 1, 2, 3, deleting 2 makes the next one
    // 4, while deleting 3 makes it 3 again.
    const uint uGroupLsh = m_listGroupLsh.isEmpty() ? 1 : m_listGroupLsh.last() + 1;
    m_listGroupTitles.append(strTitle);
    m_listGroupLsh.append(uGroupLsh);
    m_mapGroupPics.insert(uGroupLsh, listPaths);
    PagingByGroup();
    return uGroupLsh;
}

void CPictureGroup::AddPicList(uint uGroupLsh, const QList<QString>& listPaths)
{
    if (!m_listGroupLsh.contains(uGroupLsh)) {
        qDebug("The group is not existed.");
        return;
    }
    m_mapGroupPics.insert(uGroupLsh, listPaths);
    PagingByGroup();
}

bool CPictureGroup::ModifyPicGroup(uint uGroupLsh, const QString& strTitle, const QList<QString>& listPaths)
{
    const int iIndex = m_listGroupLsh.indexOf(uGroupLsh);
    if (iIndex < 0) {
        ReportUnknown(uGroupLsh);
        return false;
    }
    m_listGroupTitles[iIndex] = strTitle;
    m_mapGroupPics.insert(uGroupLsh, listPaths);
    PagingByGroup();
    return true;
}

bool CPictureGroup::DelPicGroup(uint uGroupLsh)
{
    const int iIndex = m_listGroupLsh.indexOf(uGroupLsh);
    if (iIndex < 0) {
        ReportUnknown(uGroupLsh);
        return false;
    }
    m_listGroupLsh.removeAt(iIndex);
    m_listGroupTitles.removeAt(iIndex);
    m_mapGroupPics.remove(uGroupLsh);
    // The serial may be handed out again: a new group starts fresh.
    m_listFoldedGroups.removeAll(uGroupLsh);
    m_mapDisabledRoles.remove(uGroupLsh);
    if (m_uiSingleGroup == uGroupLsh)
        m_bSingleGroupGone = true;
    PagingByGroup();
    return true;
}

bool CPictureGroup::IsFilteredOut(uint uGroupLsh) const
{
    return m_uiSingleGroup != 0 && (m_bSingleGroupGone || m_uiSingleGroup != uGroupLsh);
}

// ---------------------------------------------------------------------------
// Paging

bool CPictureGroup::PagingByGroup()
{
    // Example for the steps below: a 448 x 616 box, 100 x 100 pictures, title 24 and gap 8 give a
    // usable 440 x 600, cells of 102 and rows of 107 pixels.
    const int iWidth = m_pGroupBox->width();
    const int iHeight = m_pGroupBox->height();
    m_iUsableWidth = iWidth - 8;
    m_iUsableHeight = iHeight - 16;

    // Signed: a box narrower or lower than the margins must not wrap.
    const qint64 Wu = m_iUsableWidth;
    const qint64 Hu = m_iUsableHeight;
    const qint64 d = m_uiGap;
    const qint64 cw = m_uiCellWidth;
    const qint64 ch = m_uiCellHeight;
    const qint64 t = m_uiTitleHeight;
    const qint64 row = ch + 5;
    if (Wu < d + cw + 3 || Hu < ch)
        return false;
    // Each cell takes 3 pixels of spacing: (440 - 8) / 105 gives 4 columns.
    const qint64 C = qMax<qint64>(1, (Wu - d) / (cw + 3));
    const int iLeft = int(d - 3);

    // Built aside: a refused paging keeps the old layout.
    QList<tagGroupPicInfo> listLayout;
    uint uiPage = 1;
    // R is the height left on the current page; it carries over from one group to the next.
    qint64 R = Hu;
    for (uint uGroupLsh : qAsConst(m_listGroupLsh)) {
        tagGroupPicInfo first;
        first.bTitle = true;
        first.uiGroupLsh = uGroupLsh;
        if (IsFilteredOut(uGroupLsh)) {
            // Its page stays 0, which matches no page shown, so the group takes no room and gets
            // no widgets.
            listLayout.append(first);
            continue;
        }
        // A group starts a new page when less than a title, one cell and 5 pixels is left, here 24
        // + 102 + 5 = 131.
        if (R < ch + t + 5) {
            ++uiPage;
            R = Hu;
        }
        R -= t + 5;
        first.uiPageNO = uiPage;
        first.iLeft = iLeft;
        // This is the top of the list, with the title above it. The first group's title leaves R =
        // 571, so its list starts at 600 - 571 + 5 = 34.
        first.iTop = int(Hu - R + 5);
        // Folded: only the title takes height, and the empty path list makes ShowGroupPage build
        // no picture list.
        if (m_listFoldedGroups.contains(uGroupLsh)) {
            listLayout.append(first);
            continue;
        }
        const QList<QString> listPaths = m_mapGroupPics.value(uGroupLsh);
        const qint64 n = listPaths.size();
        // L counts the pictures still to place, C at a time. With 22 pictures, five rows take 20
        // and leave R = 36, less than a row, so bFull is set with L = 2.
        qint64 L = n;
        qint64 rows = 0;
        bool bFull = false;
        while (L > 0) {
            if (R - row < 0) {
                bFull = true;
                break;
            }
            R -= row;
            ++rows;
            L = qMax<qint64>(0, L - C);
        }
        if (!bFull) {
            first.iHeight = int(rows * row + 5);
            first.listPicPath = listPaths;
            listLayout.append(first);
            continue;
        }
        first.iHeight = int(rows * row + R);
        first.listPicPath = listPaths.mid(0, int(n - L));
        listLayout.append(first);
        // A continuation page that cannot hold a row would never end.
        if (Hu - 8 < row)
            return false;
        // Each round fills one further page from the top. The 2 pictures left make one row on page
        // 2, with height 107 + 5 = 112; R = 592 - 107 = 485 stays for the next group.
        while (L > 0) {
            ++uiPage;
            tagGroupPicInfo part;
            part.uiGroupLsh = uGroupLsh;
            part.uiPageNO = uiPage;
            part.iLeft = iLeft;
            part.iTop = 8;
            R = Hu - 8;
            const qint64 before = L;
            rows = 0;
            while (L > 0 && R - row >= 0) {
                R -= row;
                ++rows;
                L = qMax<qint64>(0, L - C);
            }
            part.iHeight = int(rows * row + 5);
            // The first n - before pictures are already placed: here it takes 2 paths from index
            // 20.
            part.listPicPath = listPaths.mid(int(n - before), int(before - L));
            listLayout.append(part);
        }
    }

    // From here the new layout takes effect as a whole: parts, columns and page count belong
    // together.
    m_listGroupPicInfo = listLayout;
    m_iColumns = int(C);
    m_uiPageCount = uiPage;
    // Fewer pages may remain: if page 5 was current and 3 are left, page 3 becomes current.
    if (m_uiCurrentPage > m_uiPageCount)
        m_uiCurrentPage = m_uiPageCount;
    m_pPageInfo->SetPageInfo(m_uiPageCount);
    m_pPageInfo->ShowSelectedPage(m_uiCurrentPage);
    if (m_listGroupLsh.isEmpty())
        m_pPageInfo->HideAllPage();
    return true;
}

bool CPictureGroup::ShowGroupPage(uint uiPageNO)
{
    // Unsigned: page 0 wraps to the largest value and is refused like a page past the end. Before
    // the first successful paging the count is 0, which refuses every page.
    if (uiPageNO - 1 >= m_uiPageCount)
        return false;
    ClearAll();
    m_uiCurrentPage = uiPageNO;
    if (m_listGroupPicInfo.isEmpty())
        return false;
    for (int i = 0; i < m_listGroupPicInfo.size(); ++i) {
        tagGroupPicInfo& info = m_listGroupPicInfo[i];
        // Parts stand in page order, apart from filtered ones on page 0, so the first higher page
        // ends the search and shows that more pages follow.
        if (info.uiPageNO > uiPageNO)
            return true;
        if (info.uiPageNO != uiPageNO)
            continue;
        // A layout kept from a refused paging may name a deleted group.
        const int iIndex = m_listGroupLsh.indexOf(info.uiGroupLsh);
        if (iIndex < 0)
            continue;
        // iLeft is the gap less 3, so the title's x comes to 5; its y is one title height above
        // the list, 34 - 24 = 10 in the example.
        if (info.bTitle)
            SetTitle(info.iLeft - int(m_uiGap) + 8, info.iTop - int(m_uiTitleHeight), m_listGroupTitles.at(iIndex),
                     info.uiGroupLsh);
        if (!info.listPicPath.isEmpty())
            PutGroupPicture(&info);
    }
    return false;
}

void CPictureGroup::OnShowPage(uint uiPageNO)
{
    ShowGroupPage(uiPageNO);
}

bool CPictureGroup::UpdateCurrentPage()
{
    return ShowGroupPage(m_uiCurrentPage);
}

uint CPictureGroup::GetPageNO() const
{
    return m_uiCurrentPage;
}

int CPictureGroup::GetPageCtrlHeiht() const
{
    return m_pPageInfo ? m_pPageInfo->height() : 0;
}

// Only the widgets go; groups, layout and page number stay, so UpdateCurrentPage can rebuild the
// page.
void CPictureGroup::ClearAll()
{
    // Off the page at once, deleted later: the caller may be inside one of
    // their handlers.
    for (CTitleBar* pBar : qAsConst(m_listTitleBars)) {
        disconnect(pBar, nullptr, this, nullptr);
        pBar->hide();
        pBar->deleteLater();
    }
    m_listTitleBars.clear();
    for (CPicLabelList* pList : qAsConst(m_mapPicLists)) {
        if (!pList)
            continue;
        disconnect(pList, nullptr, this, nullptr);
        pList->hide();
        pList->deleteLater();
    }
    m_mapPicLists.clear();
}

bool CPictureGroup::ShowCurGroup(uint uGroupLsh)
{
    if (uGroupLsh == 0) {
        m_uiSingleGroup = 0;
        m_bSingleGroupGone = false;
        return PagingByGroup();
    }
    if (!m_listGroupLsh.contains(uGroupLsh))
        return false;
    // The same filter needs no new paging, unless its group was deleted and the serial given out
    // again: then the filter must be set anew.
    if (uGroupLsh == m_uiSingleGroup && !m_bSingleGroupGone)
        return true;
    m_uiSingleGroup = uGroupLsh;
    m_bSingleGroupGone = false;
    return PagingByGroup();
}

void CPictureGroup::ExpandAllPicList()
{
    if (m_listFoldedGroups.isEmpty())
        return;
    m_listFoldedGroups.clear();
    PagingByGroup();
}

void CPictureGroup::FoldAllPicList()
{
    // Groups added later are not in this copy and start open.
    m_listFoldedGroups = m_listGroupLsh;
    PagingByGroup();
}

// Only stores the state; SetTitle applies it when it builds a bar. A group can turn off a button
// the template enables, but not turn on one the template disables.
void CPictureGroup::UpdateTitleBtn(int iRole, bool bEnabled, uint uGroupLsh)
{
    if (uGroupLsh == 0) {
        for (tagTitleBtnInfo& info : m_listTitleBtnInfo) {
            if (info.iRole == iRole) {
                info.bEnabled = bEnabled;
                return;
            }
        }
        return;
    }
    if (!m_listGroupLsh.contains(uGroupLsh))
        return;
    QList<int>& listRoles = m_mapDisabledRoles[uGroupLsh];
    if (bEnabled)
        listRoles.removeOne(iRole);
    else
        listRoles.append(iRole);
}

// ---------------------------------------------------------------------------
// Page widgets

void CPictureGroup::SetTitle(int iX, int iY, const QString& strTitle, uint uGroupLsh)
{
    auto* pBar = new CTitleBar(int(m_uiTitleHeight), strTitle, uGroupLsh, m_pGroupBox);
    for (const tagTitleBtnInfo& info : qAsConst(m_listTitleBtnInfo)) {
        pBar->AddButton(info.iRole, info.strText, info.strToolTip, info.icon);
        pBar->SetButtonEnabled(info.iRole, info.bEnabled);
    }
    // Comes after the template loop, which adds the buttons and would otherwise overwrite this
    // state.
    for (int iRole : m_mapDisabledRoles.value(uGroupLsh))
        pBar->SetButtonEnabled(iRole, false);
    pBar->UpdateExpandBtn(!m_listFoldedGroups.contains(uGroupLsh));

    connect(pBar, SIGNAL(SignalBtnClicked(int, unsigned int)), this, SIGNAL(SignalTitleBtnClicked(int, unsigned int)));
    connect(pBar, SIGNAL(SignalDbClicked(unsigned int)), this, SLOT(OnTitleBarDbClicked(unsigned int)));
    connect(pBar, SIGNAL(SignalEnter()), this, SIGNAL(SignalEnterTitleBar()));
    connect(pBar, SIGNAL(SignalLeave()), this, SIGNAL(SignalLeaveTitleBar()));
    connect(pBar, SIGNAL(SignalExpandBtnClicked()), this, SLOT(OnExpandBtnClicked()));
    connect(pBar, SIGNAL(SignalShowExInfo()), this, SLOT(OnShowTitleExInfo()));
    connect(pBar, SIGNAL(SignalHideExInfo()), this, SLOT(OnHideTitleExInfo()));

    pBar->setGeometry(iX, iY, m_iUsableWidth, int(m_uiTitleHeight));
    pBar->show();
    m_listTitleBars.append(pBar);
}

void CPictureGroup::PutGroupPicture(tagGroupPicInfo* pInfo)
{
    if (!pInfo)
        return;
    auto* pList = new CPicLabelList(m_uiCellWidth, m_uiCellHeight, m_pGroupBox);
    // One column count for the group's layout and the list's paging.
    pList->m_iFixedColumns = m_iColumns;
    connect(pList, SIGNAL(SignalLabelDbClicked(unsigned int)), this, SIGNAL(SignalPicDbClicked(unsigned int)),
            Qt::QueuedConnection);
    connect(pList, SIGNAL(SignalLabelClicked()), this, SIGNAL(SignalPicClicked()));
    // Slots run in connection order, so a directly connected host hears SignalPicClicked before
    // OnLabelClicked clears the lists.
    connect(pList, SIGNAL(SignalLabelClicked()), this, SLOT(OnLabelClicked()));
    pList->setGeometry(pInfo->iLeft, pInfo->iTop, m_pGroupBox->width() - int(m_uiGap), pInfo->iHeight);
    // The serials go back into the layout entry, which is why ShowGroupPage passes its own element
    // and not a copy.
    pInfo->listPicLsh = pList->AddPics(pInfo->listPicPath);
    pList->ShowPage(1);
    pList->show();
    // The group serial is enough as key: a group has at most one part on a page.
    m_mapPicLists.insert(pInfo->uiGroupLsh, pList);
}

void CPictureGroup::resizeEvent(QResizeEvent* event)
{
    if (!m_pPageInfo || !m_pGroupBox)
        return;
    const QSize size = event->size();
    const int iPagerHeight = m_pPageInfo->height();
    // The box gets its size before PagingByGroup, which measures it.
    m_pGroupBox->setGeometry(0, 0, size.width(), size.height() - iPagerHeight);
    m_pPageInfo->setGeometry(0, size.height() - 30, size.width(), iPagerHeight);
    PagingByGroup();
}

// ---------------------------------------------------------------------------
// Selection

void CPictureGroup::OnLabelClicked()
{
    // An exact match: Ctrl alone keeps the selection, while Ctrl with Shift clears it like a plain
    // click.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (CPicLabelList* pList : qAsConst(m_mapPicLists)) {
        if (pList)
            pList->SetNoSelectedPic();
    }
}

void CPictureGroup::OnTitleBarDbClicked(uint uGroupLsh)
{
    if (!m_listGroupLsh.contains(uGroupLsh))
        return;
    // Reaches the group's pictures on the shown page only; a folded group has no list.
    if (CPicLabelList* pList = m_mapPicLists.value(uGroupLsh, nullptr))
        pList->SelectAllPics();
}

void CPictureGroup::OnExpandBtnClicked()
{
    auto* pBar = qobject_cast<CTitleBar*>(sender());
    if (!pBar)
        return;
    const uint uIndex = pBar->GetIndex();
    if (m_listFoldedGroups.contains(uIndex))
        m_listFoldedGroups.removeAll(uIndex);
    else
        m_listFoldedGroups.append(uIndex);
    PagingByGroup();
}

void CPictureGroup::OnShowTitleExInfo()
{
    auto* pBar = qobject_cast<CTitleBar*>(sender());
    if (!pBar)
        return;
    // The bar's position is relative to the group box; mapping it from this widget works because
    // resizeEvent keeps the box at 0, 0.
    emit SignalShowTitleExInfo(pBar->GetIndex(), mapToGlobal(pBar->pos()), true);
}

void CPictureGroup::OnHideTitleExInfo()
{
    auto* pBar = qobject_cast<CTitleBar*>(sender());
    if (!pBar)
        return;
    emit SignalShowTitleExInfo(pBar->GetIndex(), pBar->pos(), false);
}

// Moves the selection one picture on within the shown page, without turning the page. Lists come
// in order of group serial, and only the first selected cell moves.
void CPictureGroup::OnMoveToNext()
{
    const QList<CPicLabelList*> listLists = m_mapPicLists.values();
    for (int iList = 0; iList < listLists.size(); ++iList) {
        CPicLabelList* pList = listLists.at(iList);
        if (!pList)
            continue;
        QList<CPicBaseLabel*> listCells;
        pList->GetPicLabels(&listCells);
        for (int i = 0; i < listCells.size(); ++i) {
            if (!listCells.at(i)->IsSelected())
                continue;
            if (i + 1 < listCells.size()) {
                listCells.at(i)->SetSelected(false);
                listCells.at(i + 1)->SetSelected(true);
                return;
            }
            // The last cell of its list hands over to the first cell of the next list that has
            // one; if there is none, the selection stays.
            for (int iNext = iList + 1; iNext < listLists.size(); ++iNext) {
                QList<CPicBaseLabel*> listNext;
                if (listLists.at(iNext) && listLists.at(iNext)->GetPicLabels(&listNext) && !listNext.isEmpty()) {
                    listCells.at(i)->SetSelected(false);
                    listNext.first()->SetSelected(true);
                    return;
                }
            }
            return;
        }
    }
}

// Adds to the caller's list without clearing it. The cells go away with their page after ClearAll,
// so the pointers must not be kept past a page change.
bool CPictureGroup::GetSelectedPics(QList<CPicBaseLabel*>* pList)
{
    if (!pList)
        return false;
    for (CPicLabelList* pPicList : qAsConst(m_mapPicLists)) {
        if (!pPicList)
            continue;
        QList<CPicBaseLabel*> listCells;
        pPicList->GetPicLabels(&listCells);
        for (CPicBaseLabel* pCell : qAsConst(listCells)) {
            if (pCell->IsSelected())
                pList->append(pCell);
        }
    }
    return true;
}

bool CPictureGroup::GetSelectedPics(QMap<uint, QList<uint>>* pMap)
{
    if (!pMap)
        return false;
    for (auto it = m_mapPicLists.constBegin(); it != m_mapPicLists.constEnd(); ++it) {
        CPicLabelList* pPicList = it.value();
        if (!pPicList)
            continue;
        // The group's pictures on earlier pages.
        uint uiOffset = 0;
        // Sums the parts before the current page. With 20 pictures on page 1, the cell with serial
        // 2 on page 2 is at position 22 of the group.
        for (const tagGroupPicInfo& info : qAsConst(m_listGroupPicInfo)) {
            if (info.uiGroupLsh != it.key())
                continue;
            if (info.uiPageNO == m_uiCurrentPage)
                break;
            uiOffset += uint(info.listPicPath.size());
        }
        QList<uint> listPositions;
        QList<CPicBaseLabel*> listCells;
        pPicList->GetPicLabels(&listCells);
        for (CPicBaseLabel* pCell : qAsConst(listCells)) {
            if (pCell->IsSelected())
                listPositions.append(pCell->GetPicLsh() + uiOffset);
        }
        pMap->insert(it.key(), listPositions);
    }
    return true;
}

// Succeeds only while the group has a list on the shown page. For an unknown, folded or off-page
// group *ppList keeps its value. A null ppList just asks whether there is a list.
bool CPictureGroup::GetPicListbyLsh(uint uGroupLsh, CPicLabelList** ppList)
{
    if (!m_listGroupLsh.contains(uGroupLsh)) {
        qDebug("The group is not existed.");
        return false;
    }
    if (!m_mapPicLists.contains(uGroupLsh))
        return false;
    CPicLabelList* pList = m_mapPicLists.value(uGroupLsh);
    if (ppList)
        *ppList = pList;
    return pList != nullptr;
}

} // namespace OstraGUIToolkit
