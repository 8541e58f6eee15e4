#ifndef OSTRAGUITOOLKIT_CUSTOMTOOLBOX_H
#define OSTRAGUITOOLKIT_CUSTOMTOOLBOX_H

#include "Core/GUIToolkitGlobal.h"

#include <QAbstractButton>
#include <QIcon>
#include <QString>
#include <QToolBox>

class QStyleOptionToolBox;

namespace OstraGUIToolkit {

class CCustomToolBoxPrivate;

// A QToolBox that announces inserted pages.
class OSTRAGUITOOLKIT_EXPORT CToolBox : public QToolBox
{
    Q_OBJECT

public:
    explicit CToolBox(QWidget* parent = nullptr);
    ~CToolBox() override;

signals:
    void SingnalItemInserted(int iIndex);

protected:
    void itemInserted(int index) override;
};

// A page title, painted by the style as a tool-box tab; selected while its
// page is expanded.
class OSTRAGUITOOLKIT_EXPORT CToolBoxButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CToolBoxButton(QWidget* parent = nullptr);
    ~CToolBoxButton() override;

    void SetExpanded(bool bExpanded);
    bool IsExpanded() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Selected while expanded; the button's text and icon.
    void initStyleOption(QStyleOptionToolBox* option) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bExpanded = false;
};

// A tool box whose pages open independently: each has its own title button
// (object name "wod_CustomToolBox_toolboxbutton"), and any number can be
// expanded at once. A title click only reports it; the host expands or
// collapses with SetExpandOrCollapseIndex/-Widget.
// The page functions are AddItem, InsertItem and RemoveItem (capitalised).
// QToolBox's own page list is not used: its addItem, insertItem and
// removeItem are not reachable, and count(), currentIndex() and widget()
// answer 0, -1 and null.
class OSTRAGUITOOLKIT_EXPORT CCustomToolBox : public CToolBox
{
    Q_OBJECT

public:
    explicit CCustomToolBox(QWidget* parent = nullptr);
    ~CCustomToolBox() override;

    // An index out of range appends; each returns the page's index, or -1
    // for a null widget.
    int AddItem(QWidget* pWidget, const QString& strText);
    int AddItem(QWidget* pWidget, const QIcon& icon, const QString& strText);
    int InsertItem(int index, QWidget* pWidget, const QString& strText);
    int InsertItem(int index, QWidget* pWidget, const QIcon& icon, const QString& strText);
    // The widget stays alive, as a child of the tool box.
    void RemoveItem(int index);

    // Out of range, setters do nothing and getters return false, null or empty.
    QWidget* GetWidget(int index) const;
    int GetItemCount() const;
    int IndexOf(QWidget* pWidget) const;

    void SetExpandOrCollapseIndex(int index, bool bExpand);
    void SetExpandOrCollapseWidget(QWidget* pWidget, bool bExpand);
    bool IsExpanded(int index) const;

    void SetItemEnabled(int index, bool bEnabled);
    bool IsItemEnabled(int index) const;
    // The widget shows only while its page is expanded.
    void SetItemVisible(int index, bool bVisible);
    bool IsItemVisible(int index) const;
    void SetItemTitleVisible(int index, bool bVisible);

    void SetItemText(int index, const QString& strText);
    QString GetItemText(int index) const;
    void SetItemIcon(int index, const QIcon& icon);
    QIcon GetItemIcon(int index) const;
    void SetItemToolTip(int index, const QString& strToolTip);
    QString GetItemToolTip(int index) const;

signals:
    // A title click: the page's index, then with its expanded flag.
    void SignalClickedItem(int iIndex);
    void SignalClickedItem(int iIndex, bool bExpanded);
    void SignalExpandOrCollapse(int iIndex, bool bExpanded);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnButtonClicked();
    void OnWidgetDestroyed(QObject* pObject);

private:
    // They would work on QToolBox's page layout, which is gone.
    using QToolBox::addItem;
    using QToolBox::insertItem;
    using QToolBox::removeItem;

    CCustomToolBoxPrivate* m_pPrivate = nullptr;

    friend class CCustomToolBoxPrivate;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CUSTOMTOOLBOX_H
