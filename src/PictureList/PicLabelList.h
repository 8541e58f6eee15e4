#ifndef OSTRAGUITOOLKIT_PICLABELLIST_H
#define OSTRAGUITOOLKIT_PICLABELLIST_H

#include "Core/GUIToolkitGlobal.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PictureInfo.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QGridLayout;

namespace OstraGUIToolkit {

// A paged grid of thumbnail cells. Pictures are records with serial
// numbers; paging cuts them into pages that fit the list's size, and only
// the shown page has cells. Adding and removing re-page but build no cell:
// the host shows a page (ShowPage, or a pager on SignalSetPageInfo).
//
// The list owns the data items it creates for an attached model and
// deletes each with its picture (DelPics, DelAllPics) and the rest when it
// is destroyed, whatever model is attached then. Pointers in a host's
// models, also those copied by GetSelectedPics and GetCheckedPics, are
// borrowed and dangle once their picture is removed.
//
// Cells of a cleared page leave the page at once and are deleted later, so
// a host slot may rebuild or remove from inside a cell's signal.
class OSTRAGUITOOLKIT_EXPORT CPicLabelList : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBoxSel MEMBER m_colorBoxSel)

public:
    CPicLabelList(uint uiPicWidth, uint uiPicHeight, QWidget* parent = nullptr);
    explicit CPicLabelList(QWidget* parent = nullptr);
    ~CPicLabelList() override;

    void SetModel(CPicDataModel* pModel);
    void SetPicLabelGap(int iGap);
    void SetPictureSize(uint uiWidth, uint uiHeight);
    void SetPictureMargin(int iLeft, int iTop, int iRight, int iBottom);
    // These three reach only cells built afterwards.
    void SetPictureShowType(bool bKeepAspectRatio);
    void SetPictureButtonShow(bool bShow);
    void SetVeskPictureBtnShow(bool bShow);

    uint AddPic(const QString& strPath);
    uint AddPic(const QPixmap& pixmap);
    QList<uint> AddPics(const QList<QString>& listPaths);
    QList<uint> AddPics(const QList<QPixmap>& listPixmaps);
    uint InsertPic(int iIndex, const QString& strPath);
    // Changes the record only: the shown cell keeps its picture until its
    // page is built again.
    bool UpdatePic(uint uLsh, const QString& strPath);
    bool DelPics(QList<uint> listLsh);
    bool DelPics(uint uLsh);
    // Keeps the page count and the current page; numbering restarts at 1.
    bool DelAllPics();

    // Records only; shown cells take them when their page is built again.
    void SetPicText(uint uLsh, const QString& strText);
    void SetPicLableText(uint uLsh, const QString& strName, const QString& strVirtualCard,
                         const QString& strIdentityCard);
    void SetPicEditText(uint uLsh, const QString& strName, const QString& strVirtualCard,
                        const QString& strIdentityCard);
    void SetLabelTips(const QList<QString>& listTips);

    int IsContain(const QString& strPath);
    int IsContain(uint uLsh);
    uint GetFirstPicLsh();
    uint GetNextPicLsh(uint uLsh);
    bool GetPicLabels(QList<CPicBaseLabel*>* pList);
    CPicBaseLabel* GetPicLabel(uint uLsh) const;

    void DoPaging();
    // True when the page was built, false when the number was ignored.
    bool ShowPage(uint uiPageNO);
    void RefreshCurrentPage();
    void ClearAllPics();
    void PutPicture(tagPicGroupInfo* pPage);

    void SetPicLabelbEdit(bool bEdit);

    // Selection and check boxes of the shown page.
    void SetSupportMultiSel(bool bSupport);
    void SetNoSelectedPic();
    void SelectAllPics();
    void SetPicSelect(int iIndex, bool bSelected);
    void SetPicSelected(uint uLsh, bool bSelected);
    QList<uint> GetSelectedPics(CPicDataModel* pModel) const;
    int GetSelectedPicCount() const;
    void SetCheckBoxVisible(bool bVisible);
    void SetAllCheckBoxState(bool bChecked);
    void SetPicChecked(uint uLsh, bool bChecked);
    bool IsAllChecked();
    QList<uint> GetCheckedPics(CPicDataModel* pModel) const;
    int GetCheckedPicCount() const;
    // The checked pictures, not the selected ones.
    void GetSelectPicsInfo(QList<tagPictureInfo>* pList);
    // The page index of the cell the mouse last entered.
    int GetButClickedPic();

signals:
    void SignalLabelDbClicked(uint uLsh);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint uiTotalPageNum, uint uiCurPage);
    void SignalPicSelectChanged();
    void SignalPicLabelClickedWithLsh(uint uLsh);
    void SignalPicCheckStateChanged();
    void SignalModifyPicListInfo(uint uLsh, QString strTextName, QString strTextVirtualCard,
                                 QString strTextIdentityCard);
    void SignalPicButtonPushed();
    void SignalVeskDetailClicked();
    void SignalVeskAddFDLibClicked();

public slots:
    void OnShowPage(uint uiPageNO);
    void OnModifyPicInfo(uint uLsh, QString strTextName, QString strTextVirtualCard, QString strTextIdentityCard);
    void OnShowPiclables(uint uLsh);
    void OnSignalGetCurrentPic();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Builds the cells of a page after the old ones are cleared; the frame
    // list builds frames instead.
    virtual void BuildPage(uint uiPageNO);
    // The record of a serial, or null.
    const tagPictureInfo* FindRecord(uint uLsh) const;

    QList<CPicBaseLabel*> m_listPicLabels;
    QList<tagPictureInfo> m_listPictureInfo;
    QList<tagPicGroupInfo> m_listPicGroupInfo;
    QList<CPicBaseLabel*> m_listSelectedLabels;
    int m_iGap = 5;
    int m_iLeftMargin = 0;
    int m_iTopMargin = 0;
    int m_iRightMargin = 0;
    int m_iBottomMargin = 0;
    bool m_bDefaultMargin = true;
    uint m_uiPageCount = 0;
    uint m_uiCurrentPage = 1;
    uint m_uiPicWidth = 0;
    uint m_uiPicHeight = 0;
    uint m_uiPicCount = 0;
    uint m_uiLastLsh = 0;
    bool m_bPressed = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    QGridLayout* m_pGridLayout = nullptr;
    CPicDataModel* m_pModel = nullptr;
    CPicBaseLabel* m_pPressedLabel = nullptr;
    QColor m_colorBoxSel;
    QPixmap m_pixmapBackground;
    bool m_bKeepAspectRatio = false;
    bool m_bSupportMultiSel = true;
    int m_iButClickedPic = 0;
    bool m_bPictureButtonShow = false;
    bool m_bVeskPictureBtnShow = false;

private:
    // A group pages its part lists with the group's own column count.
    friend class CPictureGroup;

    void Init();
    // A new record at the end (or at iIndex), with its model item.
    uint NewRecord(tagPictureInfo info, int iIndex = -1);
    void RemoveRecord(int iIndex);
    void RebuildIndexes();
    // Pages one appended picture onto the last page when the geometry is
    // the one of the last paging; otherwise pages everything.
    void PageAppended();
    // Columns and rows a page; false when no cell fits.
    bool PageGrid(int& iColumns, int& iRows) const;
    void ReportUnknown(uint uLsh) const;
    tagPictureInfo* Record(uint uLsh);
    // Serials of the shown cells that are checked (or selected), in page
    // order; the caller's model gets the list model's items for them.
    QList<uint> CollectPics(bool bChecked, CPicDataModel* pModel) const;

    QHash<uint, int> m_hashIndexByLsh;
    QHash<QString, int> m_hashFirstIndexByPath;
    QMap<uint, CDataItem*> m_mapOwnedItems;
    // The grid of the last successful paging, for appends.
    int m_iPagedColumns = 0;
    int m_iPagedRows = 0;
    int m_iPagedCount = -1;
    // Columns set by the owner instead of those that fit; 0: those that fit.
    int m_iFixedColumns = 0;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PICLABELLIST_H
