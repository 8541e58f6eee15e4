#ifndef OSTRAGUITOOLKIT_FILTERCOMBOBOX_H
#define OSTRAGUITOOLKIT_FILTERCOMBOBOX_H

#include "ComboBox/ComboBox.h"
#include "Core/GUIToolkitGlobal.h"

#include <QModelIndex>

class QSortFilterProxyModel;

namespace OstraGUIToolkit {

class CListView;

// An editable combo box for long lists: while the user types, a floating list
// under the field shows the items whose text matches the typed text as a
// wildcard pattern, anywhere in the text and ignoring case. Choosing one
// (click, Return, Enter, Tab) makes it the current item and reports its index
// in the combo box's own model. Text set from code filters nothing.
class OSTRAGUITOOLKIT_EXPORT CFilterComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CFilterComboBox(QWidget* parent = nullptr);
    ~CFilterComboBox() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Places and shows the completion list under rect (combo box coordinates);
    // an invalid rect stands for the whole combo box. Without matching rows
    // nothing changes.
    void ShowGeometry(const QRect& rect);

signals:
    // The index belongs to the combo box's model, not to the filtered list.
    void SignalActivated(QModelIndex miIndex);

private slots:
    void OnShowFilterCompletion();
    void OnComplete(QModelIndex miIndex);
    void OnModelChanged();

private:
    void Activate(const QModelIndex& miProxyIndex);
    // Hands a key the list does not use to the combo box, so typing reaches
    // the field, then places the list again.
    void ForwardKey(QKeyEvent* event);

    CListView* m_pCompletionList;
    QSortFilterProxyModel* m_pFilterProxy;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FILTERCOMBOBOX_H
