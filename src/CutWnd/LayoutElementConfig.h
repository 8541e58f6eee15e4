#ifndef OSTRAGUITOOLKIT_LAYOUTELEMENTCONFIG_H
#define OSTRAGUITOOLKIT_LAYOUTELEMENTCONFIG_H

#include "Core/GUIToolkitGlobal.h"
#include "CutWnd/SplitTypeData.h"

#include <QMap>
#include <QString>
#include <QVector>

namespace OstraGUIToolkit {

// One cell of a split layout. "QWidget" shows the window of slot id,
// "QSpacerItem" stays empty, any other type is inert.
struct struLayoutElementData
{
    QString type;
    int id;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// One split layout: its cells with their spans and the grid's stretches.
class OSTRAGUITOOLKIT_EXPORT CLayoutElementConfig
{
public:
    QString m_strName;
    struSplitTypeData::SplitType m_eSplitType = static_cast<struSplitTypeData::SplitType>(0);
    int m_iWndCount = 0;
    // Decimal factors joined by ","; entry k belongs to row (column) k.
    QString m_strRowStretch;
    QString m_strColumnStretch;
    QVector<struLayoutElementData> m_vecElementItems;

    CLayoutElementConfig();
    ~CLayoutElementConfig();

    void SetLayoutName(const QString& strName);
    void SetLayoutSplitType(struSplitTypeData::SplitType eType);
    void SetLayoutWndCount(int iCount);
    void SetLayoutRowstretch(const QString& strStretch);
    void SetLayoutColumnstretch(const QString& strStretch);

    void AddElementItem(struLayoutElementData item);
    // Valid until the items change; null past the end.
    struLayoutElementData* GetElementItem(unsigned int uiIndex);
    void RemoveElementItem(unsigned int uiIndex);
    QVector<struLayoutElementData>* GetElementItems();
    // Grid cells covered by all items (spans multiplied), clamped to int.
    int GetLayoutVirtualWndCount() const;
    // Drops the items only.
    void Clear();
};

// Owns loaded layouts, one per split type, and remembers the order in which
// their types were last added.
class OSTRAGUITOOLKIT_EXPORT LayoutElementMgr
{
public:
    LayoutElementMgr();
    ~LayoutElementMgr();
    LayoutElementMgr(const LayoutElementMgr&) = delete;
    LayoutElementMgr& operator=(const LayoutElementMgr&) = delete;

    // Takes ownership and files the configuration under its own split type,
    // replacing (deleting) another one held for that type. A configuration
    // already held is never deleted: it is filed again under its current type.
    void AddLayoutElementConfig(CLayoutElementConfig* pConfig);
    void DelLayoutElementConfig(struSplitTypeData::SplitType eType);
    CLayoutElementConfig* GetLayoutElementConfig(struSplitTypeData::SplitType eType) const;
    // Oldest added first; ownership stays here.
    void GetLayoutElementConfigs(QVector<CLayoutElementConfig*>& vecConfigs);
    void Clear();

private:
    QMap<struSplitTypeData::SplitType, CLayoutElementConfig*> m_mapConfigs;
    QVector<struSplitTypeData::SplitType> m_vecOrder;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_LAYOUTELEMENTCONFIG_H
