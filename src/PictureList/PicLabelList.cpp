/*
 * Keeps picture records in order, cuts them into pages that fit the widget and shows one page at a
 * time as a grid of cells. Records are found through two hashes, by number and by path, which must
 * match the record order after each change. Adding or deleting updates the records and the page
 * table and reports the page numbers, but builds no cells: that takes a ShowPage call. Building
 * copies record data into new cells, and edited row texts flow back into the records. Selection
 * and ticks live in the cells alone, so they are lost when the page is rebuilt.
 */
#include "PictureList/PicLabelList.h"

#include "Core/InitGuiModule.h"

#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QSpacerItem>

namespace OstraGUIToolkit {

namespace {

// Stands for "no picture" in the lookups and for a refused insert. Real numbers count up from 1.
const uint kuiNoPicture = 0xFFFFFFFF;
const char kstrBackground[] = ":/Pellor/TvwallSence/Images/TvwallSence/MonitorArea.png";

} // namespace

CPicLabelList::CPicLabelList(uint uiPicWidth, uint uiPicHeight, QWidget* parent)
    : QFrame(parent)
    , m_uiPicWidth(uiPicWidth)
    , m_uiPicHeight(uiPicHeight)
{
    Init();
}

CPicLabelList::CPicLabelList(QWidget* parent)
    : QFrame(parent)
{
    Init();
}

void CPicLabelList::Init()
{
    // Used for the rubber band and also copied into each cell as the colour of its selection
    // frame.
    m_colorBoxSel = QColor(Qt::yellow);
    m_pixmapBackground = QStringCovertPixmap(QLatin1String(kstrBackground));
    setObjectName(QStringLiteral("CPicLabelList"));
}

CPicLabelList::~CPicLabelList()
{
    // The cells go with the list's children; they report nothing more.
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels))
        disconnect(pCell, nullptr, this, nullptr);
    // The items made in NewRecord belong to this map. The model itself is not deleted here.
    qDeleteAll(m_mapOwnedItems);
}

// ---------------------------------------------------------------------------
// Settings

void CPicLabelList::SetModel(CPicDataModel* pModel)
{
    // Set the model before adding pictures: NewRecord creates items only while a model is present,
    // and records added earlier get none afterwards.
    m_pModel = pModel;
}

void CPicLabelList::SetPicLabelGap(int iGap)
{
    m_iGap = iGap;
    // The gap changes how many cells fit, so paging has to come before showing. Before the first
    // page is shown the current page is 0, which ShowPage refuses, so no cells appear early.
    // SetPictureSize and SetPictureMargin follow the same order.
    DoPaging();
    ShowPage(m_uiCurrentPage);
}

void CPicLabelList::SetPictureSize(uint uiWidth, uint uiHeight)
{
    m_uiPicWidth = uiWidth;
    m_uiPicHeight = uiHeight;
    DoPaging();
    ShowPage(m_uiCurrentPage);
}

void CPicLabelList::SetPictureMargin(int iLeft, int iTop, int iRight, int iBottom)
{
    m_iLeftMargin = iLeft;
    m_iTopMargin = iTop;
    m_iRightMargin = iRight;
    m_iBottomMargin = iBottom;
    // From now on cells are built through the constructor with margins, whose row editors are the
    // plain ones without character checks.
    m_bDefaultMargin = false;
    DoPaging();
    ShowPage(m_uiCurrentPage);
}

void CPicLabelList::SetPictureShowType(bool bKeepAspectRatio)
{
    // Copied into cells as they are built, like the two button settings below. Cells already on
    // the page keep the old value until the page is shown again.
    m_bKeepAspectRatio = bKeepAspectRatio;
}

void CPicLabelList::SetPictureButtonShow(bool bShow)
{
    m_bPictureButtonShow = bShow;
}

void CPicLabelList::SetVeskPictureBtnShow(bool bShow)
{
    m_bVeskPictureBtnShow = bShow;
}

// ---------------------------------------------------------------------------
// Records

void CPicLabelList::ReportUnknown(uint uLsh) const
{
    qDebug() << "PicLsh " << uLsh << "is not existed.";
}

const tagPictureInfo* CPicLabelList::FindRecord(uint uLsh) const
{
    // The pointer leads into the record list, so it must not be kept across an insert or a
    // removal. Unknown numbers give -1 from the hash and null here.
    const int iIndex = m_hashIndexByLsh.value(uLsh, -1);
    return iIndex < 0 ? nullptr : &m_listPictureInfo.at(iIndex);
}

tagPictureInfo* CPicLabelList::Record(uint uLsh)
{
    const int iIndex = m_hashIndexByLsh.value(uLsh, -1);
    return iIndex < 0 ? nullptr : &m_listPictureInfo[iIndex];
}

void CPicLabelList::RebuildIndexes()
{
    // Needed after each insert in the middle, removal or path change, since later positions shift.
    // Duplicate paths keep the lowest position: paths a, b, a give a = 0 and b = 1.
    m_hashIndexByLsh.clear();
    m_hashFirstIndexByPath.clear();
    m_hashIndexByLsh.reserve(m_listPictureInfo.size());
    for (int i = 0; i < m_listPictureInfo.size(); ++i) {
        const tagPictureInfo& info = m_listPictureInfo.at(i);
        m_hashIndexByLsh.insert(info.uiPicLsh, i);
        if (!m_hashFirstIndexByPath.contains(info.strPicPath))
            m_hashFirstIndexByPath.insert(info.strPicPath, i);
    }
}

uint CPicLabelList::NewRecord(tagPictureInfo info, int iIndex)
{
    // Numbers are not reused after a deletion; only DelAllPics starts them again. The picture
    // count and the pages are left to the caller, so a batch can add many records and page once.
    const uint uLsh = m_uiLastLsh + 1;
    info.uiPicLsh = uLsh;
    // A negative or too large position means append. That adds just one entry to each hash, while
    // an insert in between moves later records and needs the full rebuild.
    if (iIndex < 0 || iIndex >= m_listPictureInfo.size()) {
        const int iAt = m_listPictureInfo.size();
        m_listPictureInfo.append(info);
        m_hashIndexByLsh.insert(uLsh, iAt);
        if (!m_hashFirstIndexByPath.contains(info.strPicPath))
            m_hashFirstIndexByPath.insert(info.strPicPath, iAt);
    } else {
        m_listPictureInfo.insert(iIndex, info);
        RebuildIndexes();
    }
    if (m_pModel) {
        // Each record gets an empty item in the model under its number, remembered in the map for
        // deletion.
        auto* pItem = new CDataItem;
        m_pModel->AddItem(uLsh, pItem);
        m_mapOwnedItems.insert(uLsh, pItem);
    }
    m_uiLastLsh = uLsh;
    return uLsh;
}

void CPicLabelList::RemoveRecord(int iIndex)
{
    // Leaves both hashes out of date, so callers must rebuild them afterwards. The model drops the
    // item before it is deleted, and a record without an item takes null from the map, which
    // delete accepts.
    const uint uLsh = m_listPictureInfo.at(iIndex).uiPicLsh;
    m_listPictureInfo.removeAt(iIndex);
    if (m_pModel)
        m_pModel->DelItem(uLsh);
    delete m_mapOwnedItems.take(uLsh);
}

uint CPicLabelList::AddPic(const QString& strPath)
{
    if (!strPath.isEmpty()) {
        // Adding a known path returns the number of its first record and changes nothing. Empty
        // paths skip this check and get a new record each time.
        const int iIndex = m_hashFirstIndexByPath.value(strPath, -1);
        if (iIndex >= 0)
            return m_listPictureInfo.at(iIndex).uiPicLsh;
    }
    tagPictureInfo info;
    info.strPicPath = strPath;
    const uint uLsh = NewRecord(info);
    m_uiPicCount = uint(m_listPictureInfo.size());
    PageAppended();
    return uLsh;
}

uint CPicLabelList::AddPic(const QPixmap& pixmap)
{
    tagPictureInfo info;
    info.pixmap = pixmap;
    // Tells PutPicture to use the stored pixmap instead of the path. Pixmaps are not compared, so
    // adding the same one twice gives two records.
    info.bPixmap = true;
    const uint uLsh = NewRecord(info);
    m_uiPicCount = uint(m_listPictureInfo.size());
    PageAppended();
    return uLsh;
}

QList<uint> CPicLabelList::AddPics(const QList<QString>& listPaths)
{
    QList<uint> listLsh;
    listLsh.reserve(listPaths.size());
    // Unlike AddPic, the batch does not look for known paths, so each entry gets its own record
    // and the returned numbers line up with the input. Paging follows once, after the loop.
    for (const QString& strPath : listPaths) {
        tagPictureInfo info;
        info.strPicPath = strPath;
        listLsh.append(NewRecord(info));
    }
    m_uiPicCount = uint(m_listPictureInfo.size());
    DoPaging();
    return listLsh;
}

QList<uint> CPicLabelList::AddPics(const QList<QPixmap>& listPixmaps)
{
    QList<uint> listLsh;
    listLsh.reserve(listPixmaps.size());
    for (const QPixmap& pixmap : listPixmaps) {
        tagPictureInfo info;
        info.pixmap = pixmap;
        info.bPixmap = true;
        listLsh.append(NewRecord(info));
    }
    m_uiPicCount = uint(m_listPictureInfo.size());
    DoPaging();
    return listLsh;
}

uint CPicLabelList::InsertPic(int iIndex, const QString& strPath)
{
    if (iIndex < 0)
        return kuiNoPicture;
    // Returns the existing number only if the path's first record is already at that position.
    // With the path at 2, inserting at 2 adds nothing, while inserting at 0 creates a second
    // record. The match also guarantees that iIndex is a valid position.
    if (!strPath.isEmpty() && m_hashFirstIndexByPath.value(strPath, -1) == iIndex)
        return m_listPictureInfo.at(iIndex).uiPicLsh;
    tagPictureInfo info;
    info.strPicPath = strPath;
    const uint uLsh = NewRecord(info, iIndex);
    m_uiPicCount = uint(m_listPictureInfo.size());
    DoPaging();
    return uLsh;
}

bool CPicLabelList::UpdatePic(uint uLsh, const QString& strPath)
{
    tagPictureInfo* pInfo = Record(uLsh);
    if (!pInfo) {
        ReportUnknown(uLsh);
        return false;
    }
    pInfo->strPicPath = strPath;
    // Makes the new path take effect for a record that was added as a pixmap. The path hash is
    // then rebuilt, and a cell on screen keeps its old picture until the page is shown again.
    pInfo->bPixmap = false;
    RebuildIndexes();
    return true;
}

bool CPicLabelList::DelPics(QList<uint> listLsh)
{
    if (listLsh.isEmpty())
        return true;
    // One pass over the records for the whole batch.
    QSet<uint> setRemoved;
    // Unknown and repeated numbers are logged and skipped. They do not stop the batch or change
    // the result, which is true.
    for (uint uLsh : qAsConst(listLsh)) {
        if (!m_hashIndexByLsh.contains(uLsh) || setRemoved.contains(uLsh))
            ReportUnknown(uLsh);
        else
            setRemoved.insert(uLsh);
    }
    // Runs from the end, so a removal does not shift the positions still to be visited.
    for (int i = m_listPictureInfo.size() - 1; i >= 0; --i) {
        if (setRemoved.contains(m_listPictureInfo.at(i).uiPicLsh))
            RemoveRecord(i);
    }
    RebuildIndexes();
    // The page goes blank here and stays so until a page is shown. DoPaging below needs the new
    // count and reports the page numbers to show from.
    ClearAllPics();
    m_uiPicCount = uint(m_listPictureInfo.size());
    DoPaging();
    return true;
}

bool CPicLabelList::DelPics(uint uLsh)
{
    const int iIndex = m_hashIndexByLsh.value(uLsh, -1);
    if (iIndex < 0) {
        ReportUnknown(uLsh);
        return false;
    }
    RemoveRecord(iIndex);
    RebuildIndexes();
    ClearAllPics();
    m_uiPicCount = uint(m_listPictureInfo.size());
    DoPaging();
    return true;
}

bool CPicLabelList::DelAllPics()
{
    m_listPictureInfo.clear();
    RebuildIndexes();
    // The model is emptied before the items are deleted, so it is not left holding deleted items
    // in between.
    if (m_pModel)
        m_pModel->ClearAll();
    qDeleteAll(m_mapOwnedItems);
    m_mapOwnedItems.clear();
    ClearAllPics();
    m_uiPicCount = 0;
    // Numbering restarts at 1, so a number kept from before this call may later name a different
    // picture.
    m_uiLastLsh = 0;
    DoPaging();
    return true;
}

void CPicLabelList::SetPicText(uint uLsh, const QString& strText)
{
    tagPictureInfo* pInfo = Record(uLsh);
    if (!pInfo) {
        ReportUnknown(uLsh);
        return;
    }
    // Only the record changes. The cell takes the text when its page is next built, for instance
    // by RefreshCurrentPage; the label and edit texts below work the same way.
    pInfo->strText = strText;
}

void CPicLabelList::SetPicLableText(uint uLsh, const QString& strName, const QString& strVirtualCard,
                                    const QString& strIdentityCard)
{
    tagPictureInfo* pInfo = Record(uLsh);
    if (!pInfo) {
        ReportUnknown(uLsh);
        return;
    }
    pInfo->strName = strName;
    pInfo->strVirtualCard = strVirtualCard;
    pInfo->strIdentityCard = strIdentityCard;
}

void CPicLabelList::SetPicEditText(uint uLsh, const QString& strName, const QString& strVirtualCard,
                                   const QString& strIdentityCard)
{
    tagPictureInfo* pInfo = Record(uLsh);
    if (!pInfo) {
        ReportUnknown(uLsh);
        return;
    }
    pInfo->strEditName = strName;
    pInfo->strEditVirtualCard = strVirtualCard;
    pInfo->strEditIdentityCard = strIdentityCard;
}

void CPicLabelList::SetLabelTips(const QList<QString>& listTips)
{
    // Tips go by position, not by number: three tips for five records change the first three and
    // leave the others. Cells on screen are updated too, so no page rebuild is needed.
    const int iCount = qMin(listTips.size(), m_listPictureInfo.size());
    for (int i = 0; i < iCount; ++i)
        m_listPictureInfo[i].strTips = listTips.at(i);
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
        if (const tagPictureInfo* pInfo = FindRecord(pCell->GetPicLsh()))
            pCell->SetTips(pInfo->strTips);
    }
}

// ---------------------------------------------------------------------------
// Lookups

int CPicLabelList::IsContain(const QString& strPath)
{
    // Gives the position of the first record with this path, counted from 0, or -1. The overload
    // for numbers answers in the same way.
    return m_hashFirstIndexByPath.value(strPath, -1);
}

int CPicLabelList::IsContain(uint uLsh)
{
    return m_hashIndexByLsh.value(uLsh, -1);
}

uint CPicLabelList::GetFirstPicLsh()
{
    return m_listPictureInfo.isEmpty() ? kuiNoPicture : m_listPictureInfo.first().uiPicLsh;
}

uint CPicLabelList::GetNextPicLsh(uint uLsh)
{
    const int iIndex = m_hashIndexByLsh.value(uLsh, -1);
    // Next means the following position in the list, which after an InsertPic need not be the next
    // higher number.
    if (iIndex < 0 || iIndex + 1 >= m_listPictureInfo.size())
        return kuiNoPicture;
    return m_listPictureInfo.at(iIndex + 1).uiPicLsh;
}

bool CPicLabelList::GetPicLabels(QList<CPicBaseLabel*>* pList)
{
    // The list handed out holds the live cells of the current page. The pointers go stale once the
    // page is cleared.
    if (!pList)
        return false;
    *pList = m_listPicLabels;
    return true;
}

CPicBaseLabel* CPicLabelList::GetPicLabel(uint uLsh) const
{
    // Searches the shown page, so a known picture on another page gives null.
    for (CPicBaseLabel* pCell : m_listPicLabels) {
        if (pCell->GetPicLsh() == uLsh)
            return pCell;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Pages

bool CPicLabelList::PageGrid(int& iColumns, int& iRows) const
{
    // Signed throughout: a negative gap must not wrap the tests around.
    const qint64 llWidth = width();
    const qint64 llHeight = height();
    const qint64 llCellWidth = qint64(m_uiPicWidth) + m_iGap;
    const qint64 llCellHeight = qint64(m_uiPicHeight) + m_iGap;
    // Even one column needs a gap on both sides. With pictures of 100 by 120, a gap of 10 and a
    // widget of 500 by 350, this gives 500 / 110 = 4 columns and 350 / 130 = 2 rows. On failure
    // the outputs are left untouched.
    if (llWidth < qint64(m_uiPicWidth) + 2 * qint64(m_iGap) || llCellWidth <= 0)
        return false;
    if (llHeight < llCellHeight || llCellHeight <= 0)
        return false;
    const qint64 llColumns = llWidth / llCellWidth;
    const qint64 llRows = llHeight / llCellHeight;
    if (llColumns <= 0 || llRows <= 0)
        return false;
    // A fixed column count replaces the computed one, but the room checks above still have to pass
    // first.
    iColumns = m_iFixedColumns > 0 ? m_iFixedColumns : int(qMin<qint64>(llColumns, INT_MAX));
    iRows = int(qMin<qint64>(llRows, INT_MAX));
    return true;
}

void CPicLabelList::DoPaging()
{
    m_listPicGroupInfo.clear();
    // Marks the page table as not usable for PageAppended. It stays -1 if there is nothing to page
    // or no room for a cell, so the next AddPic pages from the start.
    m_iPagedCount = -1;
    const int iCount = int(m_uiPicCount);
    if (iCount == 0) {
        emit SignalSetPageInfo(0, 0);
        return;
    }
    int iColumns = 0;
    int iRows = 0;
    if (!PageGrid(iColumns, iRows))
        return;
    const qint64 llPerPage = qint64(iColumns) * iRows;
    int iIndex = 0;
    uint uiPage = 0;
    // 20 pictures on a grid of 4 by 2 give pages of 8, 8 and 4. The row count rounds up: 5
    // pictures in 4 columns need (5 + 3) / 4 = 2 rows.
    while (iIndex < iCount) {
        tagPicGroupInfo page;
        page.uiPageNO = ++uiPage;
        page.iGapHor = m_iGap;
        page.iGapVer = m_iGap;
        page.iColumns = iColumns;
        page.iPicCount = int(qMin<qint64>(llPerPage, iCount - iIndex));
        page.iRows = int((qint64(page.iPicCount) + iColumns - 1) / iColumns);
        page.listPicLsh.reserve(page.iPicCount);
        for (int i = 0; i < page.iPicCount; ++i)
            page.listPicLsh.append(m_listPictureInfo.at(iIndex + i).uiPicLsh);
        iIndex += page.iPicCount;
        m_listPicGroupInfo.append(page);
    }
    m_uiPageCount = uiPage;
    // Fewer pages can leave the current one past the end: page 3 becomes 2 when two remain. A
    // current page of 0, meaning none shown yet, stays 0.
    if (m_uiCurrentPage > m_uiPageCount)
        m_uiCurrentPage = m_uiPageCount;
    // Grid and count are kept so PageAppended can tell whether this page table still fits.
    m_iPagedColumns = iColumns;
    m_iPagedRows = iRows;
    m_iPagedCount = iCount;
    emit SignalSetPageInfo(m_uiPageCount, m_uiCurrentPage);
}

void CPicLabelList::PageAppended()
{
    int iColumns = 0;
    int iRows = 0;
    const int iCount = int(m_uiPicCount);
    // The short way holds only if the table covers exactly the records before the new one and the
    // grid is unchanged. Otherwise everything is paged again. It spares AddPic from rebuilding the
    // whole table for each picture.
    if (m_iPagedCount <= 0 || m_iPagedCount != iCount - 1 || m_listPicGroupInfo.isEmpty()
        || !PageGrid(iColumns, iRows) || iColumns != m_iPagedColumns || iRows != m_iPagedRows) {
        DoPaging();
        return;
    }
    // The same pages as a full paging: only the last one grows, or a new
    // one starts.
    const uint uLsh = m_listPictureInfo.last().uiPicLsh;
    // A full last page starts a new one: with 8 per page, the ninth picture opens page 2 with a
    // count of 1 after the increment below.
    if (qint64(m_listPicGroupInfo.last().iPicCount) >= qint64(iColumns) * iRows) {
        tagPicGroupInfo page;
        page.uiPageNO = m_listPicGroupInfo.last().uiPageNO + 1;
        page.iGapHor = m_iGap;
        page.iGapVer = m_iGap;
        page.iColumns = iColumns;
        m_listPicGroupInfo.append(page);
    }
    tagPicGroupInfo& last = m_listPicGroupInfo.last();
    last.listPicLsh.append(uLsh);
    ++last.iPicCount;
    last.iRows = (last.iPicCount + iColumns - 1) / iColumns;
    m_uiPageCount = last.uiPageNO;
    if (m_uiCurrentPage > m_uiPageCount)
        m_uiCurrentPage = m_uiPageCount;
    m_iPagedCount = iCount;
    emit SignalSetPageInfo(m_uiPageCount, m_uiCurrentPage);
}

bool CPicLabelList::ShowPage(uint uiPageNO)
{
    // Page 0 wraps to the largest unsigned value and is refused along with pages past the end.
    // Asking for the current page is allowed and rebuilds it.
    if (uiPageNO - 1 >= m_uiPageCount)
        return false;
    ClearAllPics();
    m_uiCurrentPage = uiPageNO;
    BuildPage(uiPageNO);
    return true;
}

void CPicLabelList::BuildPage(uint uiPageNO)
{
    // Pages stand in order, so the page's record is usually at its index.
    const int iAt = int(uiPageNO) - 1;
    if (iAt >= 0 && iAt < m_listPicGroupInfo.size() && m_listPicGroupInfo.at(iAt).uiPageNO == uiPageNO) {
        PutPicture(&m_listPicGroupInfo[iAt]);
    } else {
        for (tagPicGroupInfo& page : m_listPicGroupInfo) {
            if (page.uiPageNO == uiPageNO)
                PutPicture(&page);
        }
    }
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels))
        connect(pCell, SIGNAL(SignalPicButtonPushed()), this, SIGNAL(SignalPicButtonPushed()));
}

void CPicLabelList::OnShowPage(uint uiPageNO)
{
    ShowPage(uiPageNO);
}

void CPicLabelList::RefreshCurrentPage()
{
    // Brings changed record texts and pictures onto the screen. Paging comes first because it may
    // lower the current page.
    DoPaging();
    ShowPage(m_uiCurrentPage);
}

void CPicLabelList::ClearAllPics()
{
    // Off the page at once, deleted later: the cell may be inside one of
    // its own handlers when a host slot rebuilds the page.
    const QList<CPicBaseLabel*> listCells = m_listPicLabels;
    m_listPicLabels.clear();
    // Both point at the cells being dropped, so they must be emptied with them.
    m_listSelectedLabels.clear();
    m_pPressedLabel = nullptr;
    for (CPicBaseLabel* pCell : listCells) {
        // Disconnected before the hide: hiding an editor that has the focus can commit its text,
        // and that report must not reach the list while its page is being taken down.
        disconnect(pCell, nullptr, this, nullptr);
        pCell->hide();
        pCell->deleteLater();
    }
    // Deleting a layout leaves the widgets in it alive. Resetting the pointer lets PutPicture
    // create a new grid, as a widget holds one layout at a time.
    delete m_pGridLayout;
    m_pGridLayout = nullptr;
}

void CPicLabelList::PutPicture(tagPicGroupInfo* pPage)
{
    if (!pPage)
        return;
    if (!m_pGridLayout)
        m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(m_iGap);
    // Keeps the division and remainder below from hitting zero. The count beneath is limited to
    // the numbers really stored in the page.
    const int iColumns = qMax(1, pPage->iColumns);
    const int iCount = qMin(pPage->iPicCount, pPage->listPicLsh.size());
    for (int i = 0; i < iCount; ++i) {
        CPicLabel* pCell = m_bDefaultMargin
            ? new CPicLabel(this)
            : new CPicLabel(m_iLeftMargin, m_iTopMargin, m_iRightMargin, m_iBottomMargin, this);
        if (m_bKeepAspectRatio)
            pCell->m_bKeepAspectRatio = true;
        pCell->m_bShowSearchButton = m_bPictureButtonShow;
        pCell->m_bShowPicLabelWidget = m_bVeskPictureBtnShow;
        if (pCell->m_colorSel != m_colorBoxSel)
            pCell->m_colorSel = m_colorBoxSel;
        if (!m_pixmapBackground.isNull())
            pCell->m_pixmapBackground = m_pixmapBackground;

        // Cells are kept in page order, so a position in this list is also the position on the
        // page. SetPicSelect and GetButClickedPic rely on that.
        m_listPicLabels.append(pCell);
        connect(pCell, SIGNAL(SignalPicCheckStateChanged()), this, SIGNAL(SignalPicCheckStateChanged()));
        // Qt reduces "unsigned int" to "uint" in these strings, so they match signals declared
        // with uint.
        connect(pCell, SIGNAL(SignalDoubleClicked(unsigned int)), this, SIGNAL(SignalLabelDbClicked(unsigned int)));
        connect(pCell, SIGNAL(SignalPicLabelClicked()), this, SIGNAL(SignalLabelClicked()));
        connect(pCell, SIGNAL(SignalModifyPicInfo(unsigned int, QString, QString, QString)), this,
                SLOT(OnModifyPicInfo(unsigned int, QString, QString, QString)));
        connect(pCell, SIGNAL(SignalShowPiclables(unsigned int)), this, SLOT(OnShowPiclables(unsigned int)));
        connect(pCell, SIGNAL(SignalEnterEvent()), this, SLOT(OnSignalGetCurrentPic()));
        connect(pCell, SIGNAL(SignalVeskDetailClicked()), this, SIGNAL(SignalVeskDetailClicked()));
        connect(pCell, SIGNAL(SignalVeskAddFDLibClicked()), this, SIGNAL(SignalVeskAddFDLibClicked()));

        const uint uLsh = pPage->listPicLsh.at(i);
        const tagPictureInfo* pInfo = FindRecord(uLsh);
        // Stands in when the number has no record. Its empty path loads no file, so the cell shows
        // the placeholder but still carries the number.
        const tagPictureInfo empty;
        const tagPictureInfo& info = pInfo ? *pInfo : empty;
        if (info.bPixmap)
            pCell->PutPicture(uLsh, info.pixmap);
        else
            pCell->PutPicture(uLsh, info.strPicPath);

        // Has to follow PutPicture, which resizes the cell to the pixmap's own size.
        pCell->setFixedSize(int(m_uiPicWidth), int(m_uiPicHeight));
        // Fills row by row: with 4 columns, i = 5 lands in row 1, column 1.
        const int iRow = i / iColumns;
        const int iColumn = i % iColumns;
        m_pGridLayout->addWidget(pCell, iRow, iColumn, Qt::AlignLeft | Qt::AlignTop);
        qDebug("column:%d, row:%d", iColumn, iRow);

        // Before SetText on purpose: a caption replaces the tip, while an empty caption leaves it
        // standing.
        pCell->SetTips(info.strTips);
        pCell->SetText(info.strText);
        pCell->SetPicLableText(info.strName, info.strVirtualCard, info.strIdentityCard);
        pCell->SetPicEditText(info.strEditName, info.strEditVirtualCard, info.strEditIdentityCard);

        // A stretching spacer in the column after the last takes the spare width and keeps the
        // cells to the left. With 8 cells in 4 columns it is added after i = 3 but not after i =
        // 7, the last cell.
        if ((i + 1) % iColumns == 0 && i + 1 != iCount)
            m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), iRow,
                                   iColumns);
    }
    // Takes the spare height below the cells: 6 cells in 4 columns fill rows 0 and 1, and the
    // spacer goes to 6 / 4 + 1 = 2.
    m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                           iCount / iColumns + 1, 0);
    if (layout() != m_pGridLayout)
        setLayout(m_pGridLayout);
}

void CPicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Only the page table follows the new size. The cells on screen stay as they are until a page
    // is shown in response to SignalSetPageInfo.
    DoPaging();
}

// ---------------------------------------------------------------------------
// Editable rows

void CPicLabelList::SetPicLabelbEdit(bool bEdit)
{
    // Reaches the cells of the current page and is not remembered, so it must be called again
    // after a page is built. SetCheckBoxVisible behaves the same way.
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels))
        pCell->SetPicLabelbEdit(bEdit);
}

void CPicLabelList::OnShowPiclables(uint uLsh)
{
    // Keeps editing to one cell. The opened editor took the focus before this report, so in an
    // active window changed text elsewhere has already been committed, and ShowLables just closes
    // what is still open.
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
        if (pCell->GetPicLsh() != uLsh)
            pCell->ShowLables();
    }
}

void CPicLabelList::OnModifyPicInfo(uint uLsh, QString strTextName, QString strTextVirtualCard,
                                    QString strTextIdentityCard)
{
    tagPictureInfo* pInfo = Record(uLsh);
    if (!pInfo)
        return;
    // Written back so the edit survives a page change; the host is told afterwards and finds the
    // record already up to date.
    pInfo->strName = strTextName;
    pInfo->strVirtualCard = strTextVirtualCard;
    pInfo->strIdentityCard = strTextIdentityCard;
    emit SignalModifyPicListInfo(uLsh, strTextName, strTextVirtualCard, strTextIdentityCard);
}

// ---------------------------------------------------------------------------
// Selection and check boxes

void CPicLabelList::SetSupportMultiSel(bool bSupport)
{
    // Consulted on a mouse press to decide whether Ctrl toggles a cell. Rubber band selection does
    // not depend on it.
    m_bSupportMultiSel = bSupport;
}

void CPicLabelList::SetNoSelectedPic()
{
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels))
        pCell->SetSelected(false);
    m_listSelectedLabels.clear();
}

void CPicLabelList::SelectAllPics()
{
    m_listSelectedLabels.clear();
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
        pCell->SetSelected(true);
        m_listSelectedLabels.append(pCell);
    }
}

void CPicLabelList::SetPicSelect(int iIndex, bool bSelected)
{
    if (iIndex < 0 || iIndex >= m_listPicLabels.size())
        return;
    CPicBaseLabel* pCell = m_listPicLabels.at(iIndex);
    pCell->SetSelected(bSelected);
    if (bSelected) {
        // Keeps the cell's own flag and the selection list in step without listing a cell twice.
        // Selecting from code sends no signal, unlike a mouse release.
        if (!m_listSelectedLabels.contains(pCell))
            m_listSelectedLabels.append(pCell);
    } else {
        m_listSelectedLabels.removeAll(pCell);
    }
}

void CPicLabelList::SetPicSelected(uint uLsh, bool bSelected)
{
    if (!m_hashIndexByLsh.contains(uLsh))
        return;
    // A picture that is known but on another page has no cell, so the call changes nothing.
    for (int i = 0; i < m_listPicLabels.size(); ++i) {
        if (m_listPicLabels.at(i)->GetPicLsh() == uLsh) {
            SetPicSelect(i, bSelected);
            return;
        }
    }
}

QList<uint> CPicLabelList::CollectPics(bool bChecked, CPicDataModel* pModel) const
{
    QList<uint> listLsh;
    for (CPicBaseLabel* pCell : m_listPicLabels) {
        // Asks the cells themselves, so the answer covers the current page in page order and also
        // counts cells selected during a drag that has not ended.
        if (bChecked ? pCell->GetChckBoxState() : pCell->IsSelected())
            listLsh.append(pCell->GetPicLsh());
    }
    if (pModel) {
        // The target is emptied even when nothing is picked. It then gets this list's item
        // pointers, so those items must outlive its use of them.
        pModel->ClearAll();
        if (m_pModel) {
            for (uint uLsh : qAsConst(listLsh))
                pModel->AddItem(uLsh, m_pModel->GetItem(uLsh));
        }
    }
    return listLsh;
}

QList<uint> CPicLabelList::GetSelectedPics(CPicDataModel* pModel) const
{
    return CollectPics(false, pModel);
}

int CPicLabelList::GetSelectedPicCount() const
{
    return CollectPics(false, nullptr).size();
}

void CPicLabelList::SetCheckBoxVisible(bool bVisible)
{
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels))
        pCell->SetCheckBoxVisible(bVisible);
}

void CPicLabelList::SetAllCheckBoxState(bool bChecked)
{
    // Each cell whose state really changes reports it, so one call can send
    // SignalPicCheckStateChanged many times.
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels))
        pCell->SetChckBoxState(bChecked);
}

void CPicLabelList::SetPicChecked(uint uLsh, bool bChecked)
{
    if (!m_hashIndexByLsh.contains(uLsh))
        return;
    if (CPicBaseLabel* pCell = GetPicLabel(uLsh))
        pCell->SetChckBoxState(bChecked);
}

bool CPicLabelList::IsAllChecked()
{
    // An empty page counts as fully checked.
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
        if (!pCell->GetChckBoxState())
            return false;
    }
    return true;
}

QList<uint> CPicLabelList::GetCheckedPics(CPicDataModel* pModel) const
{
    return CollectPics(true, pModel);
}

int CPicLabelList::GetCheckedPicCount() const
{
    return CollectPics(true, nullptr).size();
}

void CPicLabelList::GetSelectPicsInfo(QList<tagPictureInfo>* pList)
{
    if (!pList)
        return;
    pList->clear();
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
        // Goes by the ticks, not by the selection frames.
        if (!pCell->GetChckBoxState())
            continue;
        if (const tagPictureInfo* pInfo = FindRecord(pCell->GetPicLsh()))
            pList->append(*pInfo);
    }
}

int CPicLabelList::GetButClickedPic()
{
    // Position on the page of the cell the pointer entered last, counted from 0.
    // SignalPicButtonPushed has no argument, so this tells the host which cell it came from.
    return m_iButClickedPic;
}

void CPicLabelList::OnSignalGetCurrentPic()
{
    // The cursor position is mapped because cell geometry is relative to the list. Without a match
    // the earlier position stays.
    const QPoint point = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < m_listPicLabels.size(); ++i) {
        if (m_listPicLabels.at(i)->geometry().contains(point)) {
            m_iButClickedPic = i;
            return;
        }
    }
}

void CPicLabelList::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    // Cells ignore their presses, so Qt passes them on with the position already converted to the
    // list's coordinates.
    m_ptPress = event->localPos().toPoint();
    m_ptCurrent = m_ptPress;
    // The comparison is exact: Ctrl together with Shift does not count as Ctrl.
    const bool bCtrl = m_bSupportMultiSel && QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
    m_pPressedLabel = nullptr;
    CPicBaseLabel* pPressed = nullptr;
    for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
        if (pCell->geometry().contains(m_ptPress)) {
            pPressed = pCell;
            break;
        }
    }
    if (pPressed) {
        if (bCtrl) {
            pPressed->SetSelected(!pPressed->IsSelected());
        } else {
            // This also empties m_listSelectedLabels, so the release finds a difference and
            // reports even a click on the cell that was already selected.
            SetNoSelectedPic();
            pPressed->SetSelected(true);
        }
    }
    // The drag skips this cell, so the state set by the press is kept while the band moves.
    m_pPressedLabel = pPressed;
    QFrame::mousePressEvent(event);
}

void CPicLabelList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed) {
        const bool bCtrl = QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
        QPoint point = event->localPos().toPoint();
        // Normalised so that a drag up or to the left gives a proper rectangle as well.
        const QRect rectBand = QRect(m_ptPress, point).normalized();
        for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
            if (pCell == m_pPressedLabel)
                continue;
            const bool bHit = rectBand.intersects(pCell->geometry());
            // m_listSelectedLabels still holds the state from before the drag. With Ctrl, a cell
            // from that list is deselected while the band touches it and selected again when the
            // band moves away.
            if (bCtrl && m_listSelectedLabels.contains(pCell))
                pCell->SetSelected(!bHit);
            else
                pCell->SetSelected(bHit);
        }
        // Keeps the drawn corner inside the widget: at a width of 300, a pointer at 350 is drawn
        // at 298. The hit test above has already used the real position.
        if (point.x() < 0)
            point.setX(0);
        else if (point.x() > width())
            point.setX(width() - 2);
        if (point.y() < 0)
            point.setY(0);
        else if (point.y() > height())
            point.setY(height() - 2);
        m_ptCurrent = point;
        update();
    }
    QFrame::mouseMoveEvent(event);
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPressed) {
        QList<CPicBaseLabel*> listSelected;
        for (CPicBaseLabel* pCell : qAsConst(m_listPicLabels)) {
            if (pCell->IsSelected())
                listSelected.append(pCell);
        }
        // The new list is in page order and replaces the old one before the signals go out, so
        // slots see the current selection. An unchanged selection sends nothing.
        if (listSelected != m_listSelectedLabels) {
            m_listSelectedLabels = listSelected;
            emit SignalPicSelectChanged();
            // Tested again after the first signal, because a slot may have rebuilt the page and
            // emptied the list.
            if (!m_listSelectedLabels.isEmpty())
                emit SignalPicLabelClickedWithLsh(m_listSelectedLabels.first()->GetPicLsh());
        }
    }
    m_bPressed = false;
    update();
    QFrame::mouseReleaseEvent(event);
}

void CPicLabelList::paintEvent(QPaintEvent* event)
{
    // The band is painted on the list itself, so it shows in the gaps while the cells, being
    // children, cover the rest. The painter ends with the block, before QFrame paints.
    if (m_bPressed) {
        QPainter painter(this);
        painter.setPen(QPen(QBrush(m_colorBoxSel), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_ptPress, m_ptCurrent));
    }
    QFrame::paintEvent(event);
}

} // namespace OstraGUIToolkit
