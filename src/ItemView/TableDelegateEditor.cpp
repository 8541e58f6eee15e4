// The editing half of CTableDelegate: editors chosen, filled and placed by
// the cell's roles, and commits that write several roles at once.

#include "ItemView/TableDelegate.h"

#include "Calendar/DateTimeEdit.h"
#include "ComboBox/ComboBox.h"
#include "ComboBox/PathComboBox.h"
#include "Core/InitGuiModule.h"
#include "Core/PairData.h"
#include "ItemView/ItemRoles_p.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"

#include <QIcon>
#include <QRegExp>

namespace OstraGUIToolkit {

using namespace ItemRoles;

namespace {

// Both date branches of setModelData write the cell text in this form, so 5 March 2024 is shown as
// 2024-03-05. The typed value goes to its own role and is never parsed back from this text.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Keys into a CMultiPairData entry. The entry's own data sits under kComboData, the same number
// that setModelData uses as the cell role.
constexpr int kPairText = 0;
constexpr int kPairIcon = 1;

// Role 366 holds either plain texts or text/icon/data entries; the exact
// type tells them apart (a single QString would also convert to a list).
bool IsTextList(const QVariant& value)
{
    return value.userType() == QMetaType::QStringList;
}

// Fills the box from kComboItems, then selects: a valid kComboIndex wins, else the display text is
// looked up, else it is appended. With items A and B, no index and the text C, the box ends as A,
// B, C with index 2, and the model's list is offered the same third entry.
QWidget* CreateComboEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    auto* pCombo = new CComboBox(parent);
    const QVariant varItems = Data(index, kComboItems);
    QStringList lstTexts;
    QList<CMultiPairData> lstEntries;
    if (IsTextList(varItems)) {
        lstTexts = varItems.toStringList();
        pCombo->addItems(lstTexts);
    } else {
        lstEntries = qvariant_cast<QList<CMultiPairData>>(varItems);
        // The third argument of addItem lands in Qt::UserRole, which is where setModelData reads
        // it back.
        for (const CMultiPairData& entry : qAsConst(lstEntries))
            pCombo->addItem(entry.GetPairData(kPairIcon).value<QIcon>(), entry.GetPairData(kPairText).toString(),
                            entry.GetPairData(kComboData));
    }

    const QVariant varCurrent = Data(index, kComboIndex);
    if (varCurrent.isValid()) {
        pCombo->setCurrentIndex(varCurrent.toInt());
    } else {
        const QString strText = Data(index, Qt::DisplayRole).toString();
        // findText compares whole texts with case by default, so "paid" does not match "Paid" and
        // would be appended as a new entry.
        const int nFound = pCombo->findText(strText);
        if (nFound >= 0) {
            pCombo->setCurrentIndex(nFound);
        } else {
            // The cell's text joins the list, in the model too.
            pCombo->addItem(strText);
            // The longer list goes back in the type the role already held, so IsTextList gives the
            // same answer when the cell is next opened.
            QVariant varExtended;
            if (IsTextList(varItems)) {
                lstTexts.append(strText);
                varExtended = lstTexts;
            } else {
                CMultiPairData entry;
                entry.InsertPairData(kPairText, strText);
                lstEntries.append(entry);
                varExtended = QVariant::fromValue(lstEntries);
            }
            // index.model() is const, hence the cast. The write happens while the editor opens, so
            // it does not depend on the edit being committed.
            const_cast<QAbstractItemModel*>(index.model())->setData(index, varExtended, kComboItems);
            pCombo->setCurrentIndex(pCombo->count() - 1);
        }
    }
    // Holds the box at the cell's size on opening; a later setGeometry can move it but not resize
    // it.
    pCombo->setFixedSize(option.rect.size());
    return pCombo;
}

QWidget* CreatePathEditor(QWidget* parent, const QModelIndex& index)
{
    auto* pPath = new CPathComboBox(parent);
    const QVariant varPath = Data(index, kPathCell);
    if (IsTextList(varPath)) {
        // Path, title and filter; missing ones read as empty.
        const QStringList lstPath = varPath.toStringList();
        // An empty first entry falls back to GetTargetPath(). The list {"", "Save to"} thus offers
        // the target path under that title, with an empty filter.
        const QString strPath = lstPath.value(0);
        pPath->SetFileMode(QFileDialog::ExistingFile);
        pPath->addItem(strPath.isEmpty() ? GetTargetPath() : strPath);
        pPath->SetTitle(lstPath.value(1));
        pPath->SetFilter(lstPath.value(2));
    }
    return pPath;
}

QWidget* CreateLineEditor(QWidget* parent, const QModelIndex& index, const QObject* pDelegate)
{
    auto* pEdit = new CLineEdit(parent);
    const QVariant varPattern = Data(index, kEditPattern);
    const QVariant varMax = Data(index, kEditMaxLength);
    // An absent pattern becomes an empty QRegExp and an absent maximum becomes -1, which together
    // mean no validator. A maximum of 20 alone limits by length only; a pattern alone passes -1
    // along with it.
    const QRegExp regPattern = varPattern.isValid() ? varPattern.toRegExp() : QRegExp();
    const int nMax = varMax.isValid() ? varMax.toInt() : -1;
    if (!regPattern.isEmpty())
        pEdit->setValidator(new CRegExpValidator(nMax, regPattern, pEdit));
    else if (nMax != -1)
        pEdit->setValidator(new CRegExpValidator(nMax, pEdit));
    // After the validator, so a text it refuses opens cut.
    pEdit->setText(Data(index, Qt::DisplayRole).toString());
    // The delegate arrives as a plain QObject, so the slot is found by name at run time. Renaming
    // OnEditTextFinished still compiles but breaks this connection.
    QObject::connect(pEdit, SIGNAL(editingFinished()), pDelegate, SLOT(OnEditTextFinished()));
    return pEdit;
}

} // namespace

// The first matching role decides, so a cell with both date roles gets the date-time field.
// setModelData tests the roles in the same order; change both together, or a commit meets an
// editor of the wrong kind and is dropped.
QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // A null editor means the cell is not edited. The check also lets CreateComboEditor use
    // index.model() without testing it.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    if (Has(index, kComboItems))
        return CreateComboEditor(parent, option, index);
    if (Has(index, kPathCell))
        return CreatePathEditor(parent, index);
    if (Has(index, kDateTimeValue)) {
        auto* pEdit = new CDateTimeEdit(parent);
        pEdit->setDate(Data(index, kDateTimeValue).toDateTime().date());
        return pEdit;
    }
    if (Has(index, kDateValue)) {
        auto* pEdit = new CYearMonthDayEdit(parent);
        pEdit->setDate(Data(index, kDateValue).toDate());
        return pEdit;
    }
    return CreateLineEditor(parent, index, this);
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // createEditor has already made the selection. Views also call this when the cell's data
    // changes, so returning here keeps the user's choice while setModelData writes its roles one
    // by one.
    if (Has(index, kComboItems))
        return;
    if (Has(index, kDateTimeValue)) {
        if (auto* pEdit = qobject_cast<QDateTimeEdit*>(editor))
            pEdit->setDateTime(Data(index, kDateTimeValue).toDateTime());
        return;
    }
    if (Has(index, kDateValue)) {
        if (auto* pEdit = qobject_cast<QDateTimeEdit*>(editor))
            pEdit->setDate(Data(index, kDateValue).toDate());
        return;
    }
    // Line edits and path boxes end here, filled by the base class from Qt::EditRole.
    QStyledItemDelegate::setEditorData(editor, index);
}

// Combo and path commits emit SignalComboBoxTextChanged, line edits emit SignalEditingFinished,
// and the two date kinds emit neither. Signals follow the writes, so listeners read the new
// values.
void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The roles may have changed since the editor opened; an editor of
    // another kind than the roles ask for commits nothing.
    if (Has(index, kComboItems)) {
        auto* pCombo = qobject_cast<QComboBox*>(editor);
        if (!pCombo)
            return;
        const int nCurrent = pCombo->currentIndex();
        model->setData(index, pCombo->currentText(), Qt::EditRole);
        model->setData(index, pCombo->itemIcon(nCurrent), Qt::DecorationRole);
        // Once stored, this index takes precedence over the text the next time the editor opens.
        model->setData(index, nCurrent, kComboIndex);
        // Entries from a plain text list carry no data, and kComboData then keeps its previous
        // value.
        const QVariant varData = pCombo->itemData(nCurrent, Qt::UserRole);
        if (varData.isValid())
            model->setData(index, varData, kComboData);
        emit const_cast<CTableDelegate*>(this)->SignalComboBoxTextChanged(index);
        return;
    }
    if (Has(index, kPathCell)) {
        auto* pPath = qobject_cast<QComboBox*>(editor);
        if (!pPath)
            return;
        model->setData(index, pPath->currentText(), Qt::EditRole);
        emit const_cast<CTableDelegate*>(this)->SignalComboBoxTextChanged(index);
        return;
    }
    if (Has(index, kDateTimeValue)) {
        auto* pEdit = qobject_cast<QDateTimeEdit*>(editor);
        if (!pEdit)
            return;
        const QDateTime dateTime = pEdit->dateTime();
        // Keeps the time of day, which the text drops: 14:30 on 5 March 2024 stays whole here. It
        // is written before the text because a change notice can make the view reload the editor
        // from this role.
        model->setData(index, dateTime, kDateTimeValue);
        // The text shows the day only.
        model->setData(index, dateTime.date().toString(kDateFormat), Qt::EditRole);
        return;
    }
    if (Has(index, kDateValue)) {
        auto* pEdit = qobject_cast<QDateTimeEdit*>(editor);
        if (!pEdit)
            return;
        const QDate date = pEdit->date();
        model->setData(index, date, kDateValue);
        model->setData(index, date.toString(kDateFormat), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
    emit const_cast<CTableDelegate*>(this)->SignalEditingFinished(index);
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (qobject_cast<QLineEdit*>(editor) && (index.flags() & Qt::ItemIsUserCheckable)) {
        // Clear of the check box.
        QRect rcEditor = option.rect;
        // setLeft keeps the right edge, so the editor narrows: with the cell's left at 100 and a
        // decoration 16 wide, it starts at 120 and loses 20 pixels.
        rcEditor.setLeft(rcEditor.left() + option.decorationSize.width() + 4);
        editor->setGeometry(rcEditor);
        return;
    }
    // Combo boxes cover the whole cell, whereas the base class places the remaining editors by the
    // style's item layout.
    if (qobject_cast<QComboBox*>(editor)) {
        editor->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

} // namespace OstraGUIToolkit
