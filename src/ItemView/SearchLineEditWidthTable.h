#ifndef OSTRAGUITOOLKIT_SEARCHLINEEDITWIDTHTABLE_H
#define OSTRAGUITOOLKIT_SEARCHLINEEDITWIDTHTABLE_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace OstraGUIToolkit {

class CLineEdit;
class CTableWidget;

// A search field with a one-column table of suggestions below it. Every
// focus-in and text change reports the text; the host answers with
// SetTextList. Up and Down, sent to the line edit, walk the suggestions and
// show the current one in the field; walking past either end brings back the
// typed text. Return, Enter or Select closes the table.
//
// The table is a child of the frame's parent, so that it can lie over the
// parent's other widgets; the frame still deletes it with itself.
class OSTRAGUITOOLKIT_EXPORT CSearchLineEditWidthTable : public QFrame
{
    Q_OBJECT

public:
    explicit CSearchLineEditWidthTable(QWidget* parent = nullptr);
    ~CSearchLineEditWidthTable() override;

    QString GetText() const;
    // An empty list hides the table; otherwise one row per string, in order.
    void SetTextList(QList<QString> lstText);

signals:
    void SignalFocusInOrDataChanged(QString strText);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnLineEditFocusInOrDataChanged();
    void OnTableIndexChanged();
    void OnSignalFocusOut();

private:
    void ConnectLineEdit();
    // Shows a text in the field without it counting as typed or reported.
    void SetLineEditTextQuietly(const QString& strText);
    void ResetToTypedText();
    void SetCurrentRow(int iRow);
    void HideTable();

    CLineEdit* m_pLineEdit = nullptr;
    // Not our child: the parent may delete it first.
    QPointer<CTableWidget> m_pTableWidget;
    QString m_strTypedText;
    QMetaObject::Connection m_connFocusIn;
    QMetaObject::Connection m_connTextChanged;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SEARCHLINEEDITWIDTHTABLE_H
