#ifndef OSTRAGUITOOLKIT_PICTUREGROUP_H
#define OSTRAGUITOOLKIT_PICTUREGROUP_H

#include "Core/GUIToolkitGlobal.h"
#include "PictureList/TitleBar.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

namespace OstraGUIToolkit {

class CPageInfo;
class CPicBaseLabel;
class CPicLabelList;

// One part of one group on one page.
struct OSTRAGUITOOLKIT_EXPORT tagGroupPicInfo
{
    // The part that carries the group's title bar.
    bool bTitle = false;
    uint uiGroupLsh = 0;
    // From 1; 0 for a group outside the single-group filter.
    uint uiPageNO = 0;
    // The part's list in the group box; its title bar stands above it.
    int iLeft = 0;
    int iTop = 0;
    int iHeight = 0;
    // The serials the part's own list gave its pictures, once shown.
    QList<uint> listPicLsh;
    QList<QString> listPicPath;
};

// Pictures in titled groups, paged as one document under a page-number
// pager: a group that does not fit continues on the next page without its
// title. Groups can be folded or filtered down to one.
//
// Results kept as they are: ShowGroupPage returns false once it has shown
// the last page (and UpdateCurrentPage passes that on), and
// SignalPicDbClicked carries the picture's serial inside its part's own
// list, while GetSelectedPics(QMap...) gives positions in the group.
//
// The widgets of a page leave it at once and are deleted later, so a host
// slot may show a page from inside a title bar's or list's signal.
class OSTRAGUITOOLKIT_EXPORT CPictureGroup : public QFrame
{
    Q_OBJECT

public:
    explicit CPictureGroup(QWidget* parent = nullptr);

    // Title height, picture width and height, gap; used by the next paging.
    void Init(uint uiTitleHeight, uint uiPicWidth, uint uiPicHeight, uint uiGap);
    void AddButtoninTitle(QList<tagTitleBtnInfo>* pListBtnInfo);

    uint AddPicGroup(const QString& strTitle, const QList<QString>& listPaths);
    void AddPicList(uint uGroupLsh, const QList<QString>& listPaths);
    bool ModifyPicGroup(uint uGroupLsh, const QString& strTitle, const QList<QString>& listPaths);
    bool DelPicGroup(uint uGroupLsh);

    // False when the area is too small; nothing changes then.
    bool PagingByGroup();
    bool ShowGroupPage(uint uiPageNO);
    bool UpdateCurrentPage();
    uint GetPageNO() const;
    int GetPageCtrlHeiht() const;
    void ClearAll();
    bool ShowCurGroup(uint uGroupLsh);
    void ExpandAllPicList();
    void FoldAllPicList();

    // Group serial 0 changes the template.
    void UpdateTitleBtn(int iRole, bool bEnabled, uint uGroupLsh);

    bool GetSelectedPics(QList<CPicBaseLabel*>* pList);
    bool GetSelectedPics(QMap<uint, QList<uint>>* pMap);
    bool GetPicListbyLsh(uint uGroupLsh, CPicLabelList** ppList);

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(uint uPicLsh);
    void SignalTitleBtnClicked(int iRole, uint uLsh);
    // Declared only: a title double click selects the group instead.
    void SignalTitleBarDbClicked(uint uGroupLsh);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(uint uLsh, QPoint ptTitlePos, bool bShow);

public slots:
    void OnShowPage(uint uiPageNO);
    void OnMoveToNext();

private slots:
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint uGroupLsh);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetTitle(int iX, int iY, const QString& strTitle, uint uGroupLsh);
    void PutGroupPicture(tagGroupPicInfo* pInfo);
    bool IsFilteredOut(uint uGroupLsh) const;
    void ReportUnknown(uint uGroupLsh) const;

    QMap<uint, CPicLabelList*> m_mapPicLists;
    QMap<uint, QList<QString>> m_mapGroupPics;
    QMap<uint, QList<int>> m_mapDisabledRoles;
    QList<CTitleBar*> m_listTitleBars;
    QList<tagTitleBtnInfo> m_listTitleBtnInfo;
    QList<tagGroupPicInfo> m_listGroupPicInfo;
    QList<uint> m_listGroupLsh;
    QList<QString> m_listGroupTitles;
    QList<uint> m_listFoldedGroups;
    QFrame* m_pGroupBox = nullptr;
    CPageInfo* m_pPageInfo = nullptr;
    uint m_uiPageCount = 0;
    int m_iUsableWidth = 0;
    int m_iUsableHeight = 0;
    uint m_uiCellWidth = 0;
    uint m_uiCellHeight = 0;
    uint m_uiTitleHeight = 0;
    uint m_uiGap = 8;
    uint m_uiCurrentPage = 1;
    uint m_uiSingleGroup = 0;
    // The filtered group was deleted: the filter stays on and matches no
    // group added later under the same serial.
    bool m_bSingleGroupGone = false;
    // Columns of the last successful paging, handed to the part lists.
    int m_iColumns = 1;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PICTUREGROUP_H
