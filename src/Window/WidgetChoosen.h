#ifndef OSTRAGUITOOLKIT_WIDGETCHOOSEN_H
#define OSTRAGUITOOLKIT_WIDGETCHOOSEN_H

#include "Core/GUIToolkitGlobal.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace OstraGUIToolkit {

class CPushButton;

// A horizontal strip of host widgets that shows five at a time, from the
// widget at the group index (1-based position) on. The group keeps two
// dynamic properties on each widget: "__tarvel_widgetIndex__" (its position)
// and "__control_by_outside__" (the caller's own visibility choice; a widget
// the caller hid neither shows nor takes one of the five places). The
// widgets are not owned, but the layout makes them children of the group.
class OSTRAGUITOOLKIT_EXPORT CWidgetGroup : public QWidget
{
    Q_OBJECT

public:
    explicit CWidgetGroup(QWidget* parent = nullptr);
    ~CWidgetGroup() override;

    // Ignored for null or for a widget already in the group.
    void AddWidget(QWidget* pWidget);
    // Ignored for a widget not in the group.
    void SetWidgetVisible(QWidget* pWidget, bool bVisible);
    void GroupControl(int index);
    void PreviousGroup();
    void NextGroup();
    // Takes the widgets out of the layout; they stay as they are, and the
    // group index is kept.
    void Clear();

signals:
    // iGroupCnt: the lowest index that shows the last five taking-part
    // widgets (with fewer than five, their count - 4); iGroupIndex: the
    // index just applied.
    void SignalUpdateGroupIndex(int iGroupCnt, int iGroupIndex);

private:
    int HighestUsefulIndex() const;

    // A deleted widget keeps its place, so later positions stay.
    QList<QPointer<QWidget>> m_listWidget;
    QHBoxLayout* m_pLayout = nullptr;
    int m_iGroupIndex = 1;
};

// A widget group between a left and a right arrow that page through it.
class OSTRAGUITOOLKIT_EXPORT CWidgetChoosen : public QWidget
{
    Q_OBJECT

public:
    explicit CWidgetChoosen(QWidget* parent = nullptr);
    ~CWidgetChoosen() override;

    void AddWidget(QWidget* pWidget);
    void SetWidgetVisible(QWidget* pWidget, bool bVisible);

private slots:
    void OnUpdateGroupIndex(int iGroupCnt, int iGroupIndex);
    void OnNextGroup();
    void OnPreviousGroup();

private:
    QHBoxLayout* m_pLayout = nullptr;
    CPushButton* m_pLeftButton = nullptr;
    CPushButton* m_pRightButton = nullptr;
    CWidgetGroup* m_pWidgetGroup = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_WIDGETCHOOSEN_H
