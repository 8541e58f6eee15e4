#ifndef OSTRAGUITOOLKIT_PRINTMANAGER_H
#define OSTRAGUITOOLKIT_PRINTMANAGER_H

#include "Core/GUIToolkitGlobal.h"

#include <QObject>
#include <QPointer>
#include <QTextEdit>

class QPrinter;

namespace OstraGUIToolkit {

// Runs Qt's print and print-preview dialogs for a text edit on one
// high-resolution printer, whose settings carry over from run to run. The
// edit may be deleted while a dialog runs: nothing is printed from it then.
class OSTRAGUITOOLKIT_EXPORT CPrintManager : public QObject
{
    Q_OBJECT

public:
    explicit CPrintManager(QObject* parent = nullptr);
    ~CPrintManager() override;

    void InitPrinter();
    // Prints the edit's document once the user accepts the print dialog.
    void Print(QTextEdit* pTextEdit);
    void PrintPreview(QTextEdit* pTextEdit);

private slots:
    void OnPrintPreview(QPrinter* pPrint);

private:
    QPrinter* m_pPrinter = nullptr;
    QPointer<QTextEdit> m_pTextEdit;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PRINTMANAGER_H
