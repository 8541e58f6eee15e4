#ifndef OSTRAGUITOOLKIT_WIDGETLAYOUTMGR_H
#define OSTRAGUITOOLKIT_WIDGETLAYOUTMGR_H

#include "Core/GUIToolkitGlobal.h"
#include "CutWnd/LayoutElementConfig.h"
#include "CutWnd/SplitTypeData.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace OstraGUIToolkit {

// Arranges the host's video windows inside a container for any loaded split
// type. Windows are numbered by slot in the order given; a layout's cells name
// the slots they show, so a swap exchanges the windows of two slots. The
// container's layout is replaced on every relayout; windows are never deleted.
// Windows and container are watched: one the host deleted holds nothing.
class OSTRAGUITOOLKIT_EXPORT CWidgetLayoutMgr
{
public:
    enum Direction
    {
        Direction_Previous = 0,
        Direction_Up = 1,
        Direction_Next = 2,
        Direction_Down = 3
    };

    CWidgetLayoutMgr();
    ~CWidgetLayoutMgr();
    CWidgetLayoutMgr(const CWidgetLayoutMgr&) = delete;
    CWidgetLayoutMgr& operator=(const CWidgetLayoutMgr&) = delete;

    void Clear();
    bool Init(const QStringList& listFiles, QWidget* pContainer, QList<QWidget*> listWidgets,
              struSplitTypeData::SplitType eType);
    bool Init(const QString& strFile, QWidget* pContainer, QList<QWidget*> listWidgets,
              struSplitTypeData::SplitType eType);
    // Adds every layout of the file; false only when it does not open.
    bool Load(const QString& strFile);
    bool ResetWidgets(QList<QWidget*> listWidgets, struSplitTypeData::SplitType eType);
    void AddWidget(QWidget* pWidget);

    bool ReLayout(CLayoutElementConfig* pConfig);
    bool ReLayout(struSplitTypeData::SplitType eType);
    // The current standard type, not maximised, is left as it stands; a custom
    // type is laid out again on every call.
    bool ReDisplay(struSplitTypeData::SplitType eType);
    // Takes ownership and shows the configuration as type 400.
    bool ReDisplay(CLayoutElementConfig* pConfig);
    void SetHideByWndCount(int iCount);
    // The count is the number after the name's last "-".
    void SetHideByName(const QString& strName);

    void ShowMaximized(QWidget* pWidget);
    void ShowMaximized(int iIndex);
    void SetHideExWidget(QWidget* pWidget);
    void ShowNormal();
    bool Maximized(QWidget* pWidget) const;

    bool SwitchDisplay(int iFirst, int iSecond);
    // False when either window is in no slot.
    bool SwitchDisplay(QWidget* pFirst, QWidget* pSecond);
    bool ResetSwitch();

    struSplitTypeData::SplitType GetSplitType() const;
    QWidget* GetWidget(int iIndex) const;
    // The lowest slot holding the window, 0 when none does.
    int IndexOf(QWidget* pWidget) const;
    bool CheckWidgetValid(QWidget* pWidget) const;

    // The neighbour in the current layout: the previous or next slot (cells
    // counted, spacers included), or the cell above or below the found
    // cell's left column; the window itself when there is none above/below.
    QWidget* GetWidget(QWidget* pWidget, CWidgetLayoutMgr::Direction eDirection) const;
    // Slot order, swaps included; windows the host deleted are left out.
    void GetAllWidgets(QList<QWidget*>& listWidgets);
    // The first window-count windows in the order given, swaps ignored;
    // windows the host deleted are left out.
    void GetLayoutWidgets(QList<QWidget*>& listWidgets);
    void GetWidgetSpan(QWidget* pWidget, int& iRowSpan, int& iColumnSpan);
    void GetWidgetSpanByIndex(struSplitTypeData::SplitType eType, int iIndex, int& iRowSpan,
                              int& iColumnSpan);

    // Null when none is loaded; the manager keeps ownership.
    CLayoutElementConfig* GetLayoutElementConfig(struSplitTypeData::SplitType eType) const;
    int GetWndCountByType(struSplitTypeData::SplitType eType);
    QString GetLayoutNameByType(struSplitTypeData::SplitType eType);
    int GetVirtualWndCountByType(struSplitTypeData::SplitType eType);

    // The candidate with the smallest window count within [iLow, iHigh], the
    // earlier one on a tie; 0 when none fits. Unloaded candidates count 0.
    struSplitTypeData::SplitType GetSuitableLayoutType(int iLow, int iHigh,
                                                       QVector<struSplitTypeData::SplitType> vecTypes);
    // Over all loaded types, oldest added first.
    struSplitTypeData::SplitType GetSuitableLayoutType(int iLow, int iHigh);

    // The loaded types 201-205 in the order they were last loaded.
    void GetCustomLayoutType(QVector<struSplitTypeData::SplitType>& vecTypes) const;
    // Drops the layouts 201-205, then loads the file; lays nothing out.
    bool ReLoadCustomLayout(const QString& strFile);
    // Replaces every layout of the target type in the file by a copy of the
    // loaded source layout, named after the target type.
    bool CustomLayoutConfigSaveAs(struSplitTypeData::SplitType eSource, struSplitTypeData::SplitType eTarget,
                                  const QString& strFile);

private:
    // The lowest slot holding the window, -1 when none does.
    int FindSlot(QWidget* pWidget) const;
    // The first cell of the configuration whose slot holds the window.
    const struLayoutElementData* FindCell(const CLayoutElementConfig* pConfig, QWidget* pWidget) const;
    bool ReLayoutCurrent();

    QMap<int, QPointer<QWidget>> m_mapWidgets;
    QList<QPointer<QWidget>> m_listWidgets;
    struSplitTypeData::SplitType m_eSplitType = static_cast<struSplitTypeData::SplitType>(0);
    QPointer<QWidget> m_pContainer;
    LayoutElementMgr* m_pLayoutElementMgr = nullptr;
    bool m_bMaximized = false;
    QList<struSplitTypeData::SplitType> m_listCustomTypes;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_WIDGETLAYOUTMGR_H
