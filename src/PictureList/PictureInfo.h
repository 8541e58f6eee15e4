#ifndef OSTRAGUITOOLKIT_PICTUREINFO_H
#define OSTRAGUITOOLKIT_PICTUREINFO_H

#include "Core/GUIToolkitGlobal.h"
#include "Core/PairData.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace OstraGUIToolkit {

// One picture of a picture list. Pictures are known by a serial number
// (Lsh) that the list hands out from 1 upwards; 0 is never a serial and
// 0xFFFFFFFF answers "no such picture".
struct OSTRAGUITOOLKIT_EXPORT tagPictureInfo
{
    uint uiPicLsh = 0;
    QString strPicPath;
    QString strTips;
    QString strText;
    QPixmap pixmap;
    bool bPixmap = false;
    // Each person row has the text its editor opens with and the text its
    // label shows.
    QString strEditName;
    QString strName;
    QString strEditVirtualCard;
    QString strVirtualCard;
    QString strEditIdentityCard;
    QString strIdentityCard;
};

// One page of a picture list.
struct OSTRAGUITOOLKIT_EXPORT tagPicGroupInfo
{
    uint uiPageNO = 0;
    int iGapHor = 0;
    int iGapVer = 0;
    int iPicCount = 0;
    int iColumns = 0;
    int iRows = 0;
    QList<uint> listPicLsh;
};

// The host's data per picture.
using CDataItem = CMultiPairData;

// Serial number to the host's data item. The model never owns its items:
// no operation deletes one, and one pointer may stand in several models.
// The picture list owns the items it creates and deletes them with their
// pictures; pointers copied into a host's model are borrowed from it.
class OSTRAGUITOOLKIT_EXPORT CPicDataModel
{
public:
    // Inserts or replaces; a replaced item is not deleted.
    void AddItem(uint uLsh, CDataItem* pItem);
    void ModifyItem(uint uLsh, CDataItem* pItem);
    CDataItem* GetItem(uint uLsh);
    void DelItem(uint uLsh);
    int GetItemNum();
    void ClearAll();

private:
    QMap<uint, CDataItem*> m_mapItems;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PICTUREINFO_H
