#ifndef OSTRAGUITOOLKIT_COMBOBOX_H
#define OSTRAGUITOOLKIT_COMBOBOX_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/CombinationModelNoCopy.h"

#include <QComboBox>

namespace OstraGUIToolkit {

// The toolkit's combo box: its list is a CListView painted by the toolkit's
// delegate. An editable box opens its list only from the arrow; a press on
// its text field travels on to the parent.
class OSTRAGUITOOLKIT_EXPORT CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);

    // The user data goes to Qt::UserRole, the tool tip to Qt::ToolTipRole.
    void AddItem(const QString& strText, const QString& strToolTip = QString(),
                 const QVariant& varUserData = QVariant());

protected:
    virtual void mousePressEvent(QMouseEvent* event) override;
};

// A combo model that always starts with an "All" row (role 360 = 0), followed
// by the rows of the models added, which are shown without copying.
class OSTRAGUITOOLKIT_EXPORT CComboBoxModel : public CCombination_Model
{
    Q_OBJECT

public:
    explicit CComboBoxModel(QObject* parent = nullptr);

    bool AddComboBoxModel(QAbstractItemModel* pModel);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_COMBOBOX_H
