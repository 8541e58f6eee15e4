#ifndef OSTRAGUITOOLKIT_TREECOMBOBOX_H
#define OSTRAGUITOOLKIT_TREECOMBOBOX_H

#include "ComboBox/ComboBox.h"
#include "Core/GUIToolkitGlobal.h"
#include "ItemView/TreeView.h"

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
class QAbstractItemView;
class QBoxLayout;

namespace OstraGUIToolkit {

// The bare tree used as a combo box's drop-down.
class OSTRAGUITOOLKIT_EXPORT CComboBoxTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CComboBoxTreeView(QWidget* parent = nullptr);
};

// The pop-up of the tree combo boxes: an optional keyword search line above an
// item view, which it owns. Made with a combo box as parent, a press on it
// (Qt sends it the presses outside while it is the active pop-up) closes it.
class OSTRAGUITOOLKIT_EXPORT CFilterViewContainer : public QWidget
{
    Q_OBJECT

public:
    CFilterViewContainer(QAbstractItemView* pView, bool bShowSearchLine, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    // Takes the view over and deletes the one held before; null does nothing.
    void SetView(QAbstractItemView* pView);
    QAbstractItemView* View() const;
    void ClearFilterText();

signals:
    void SignalPressed(QModelIndex miIndex);
    void SignalClicked(QModelIndex miIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QAbstractItemView> m_pView;
    bool m_bShowSearchLine;
    QBoxLayout* m_pLayout;
};

// An editable combo box whose drop-down is an item view (a tree by default)
// in a CFilterViewContainer. With the share-model flag the view's model is
// also the combo box's, and a clicked row becomes its current item. The
// container belongs to the combo box and goes with it.
class OSTRAGUITOOLKIT_EXPORT CLocationComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CLocationComboBox(QWidget* parent = nullptr, bool bShareModel = true);
    ~CLocationComboBox() override;

    // Deletes the container held before, with its view; null does nothing.
    void SetViewContainer(OstraGUIToolkit::CFilterViewContainer* pContainer);
    void SetLocationModel(QAbstractItemModel* pModel);
    QAbstractItemView* LocationView() const;
    QAbstractItemModel* LocationModel() const;
    void SetLocationView(QAbstractItemView* pView);
    // A height of -1 follows the rows; the width is kept but not used.
    void SetViewSize(int iWidth, int iHeight);

    void showPopup() override;
    void hidePopup() override;
    void ShowCompletionList();

    // The first index in pre-order, column 0 only, whose display text holds
    // the text (case-sensitive); invalid when none does.
    static QModelIndex ParseModel(QAbstractItemModel* pModel, const QModelIndex& miParent, QString strText);
    // Whether the cursor is over the combo box or the shown pop-up.
    bool IsAtValidRect() const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    // Makes the first item holding the current text the view's current one.
    void OnLocationViewItem();
    void OnSetCurrentIndex(QModelIndex miIndex);

private:
    bool m_bShareModel;
    QPointer<CFilterViewContainer> m_pViewContainer;
    int m_iViewWidth = -1;
    int m_iViewHeight = -1;
};

// Picks one item anywhere in a tree, with a search line above it: the combo
// box shows the chosen item's text as its only item and reports the choice.
class OSTRAGUITOOLKIT_EXPORT CMultilevelComboBox : public CLocationComboBox
{
    Q_OBJECT

public:
    explicit CMultilevelComboBox(QWidget* parent = nullptr);

    void SetModel(QAbstractItemModel* pModel);
    QModelIndex GetCurrentIndex() const;
    // An invalid index empties the combo box and leaves the tree alone.
    void SetCurrentIndex(const QModelIndex& miIndex);

signals:
    void SignalPressed(QModelIndex miIndex);
    void SignalCurrentIndexChanged(QModelIndex miIndex);
    void SignalCurrentChanged(QModelIndex miCurrent, QModelIndex miPrevious);

protected slots:
    void OnPressed(QModelIndex miIndex);
    // For the host to connect to its model's dataChanged.
    void OnDataChanged(QModelIndex miTopLeft, QModelIndex miRightBottom);
    void OnCurrentSelChanged(QModelIndex miCurrent, QModelIndex miPrevious);

private:
    void ShowItem(const QModelIndex& miIndex);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TREECOMBOBOX_H
