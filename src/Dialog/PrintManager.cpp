/*
 * Sends a text edit's document to paper or to a preview through one printer object, created on
 * first use and kept until the manager is destroyed. Both paths run a modal dialog and watch the
 * edit through a QPointer, as it can disappear meanwhile.
 */
#include "Dialog/PrintManager.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace OstraGUIToolkit {

CPrintManager::CPrintManager(QObject* parent)
    : QObject(parent)
{
}

CPrintManager::~CPrintManager()
{
    delete m_pPrinter;
}

void CPrintManager::InitPrinter()
{
    // Keeping the existing printer preserves the settings chosen in an earlier dialog.
    if (m_pPrinter)
        return;
    m_pPrinter = new QPrinter(QPrinter::HighResolution);
    m_pPrinter->setFullPage(false);
}

void CPrintManager::Print(QTextEdit* pTextEdit)
{
    if (!pTextEdit) {
        qWarning("CPrintManager::Print: null text edit");
        return;
    }
    InitPrinter();
    const QPointer<QTextEdit> edit = pTextEdit;
    // On the heap: the edit's window may be deleted during exec(), and the
    // dialog with it.
    QPointer<QPrintDialog> dialog = new QPrintDialog(m_pPrinter, pTextEdit);
    // Already on by default; added, not replacing the set.
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    const int result = dialog->exec();
    // If the dialog went with its parent, the pointer is null and the delete does nothing.
    delete dialog.data();
    if (result == QDialog::Accepted && edit)
        edit->print(m_pPrinter);
}

void CPrintManager::PrintPreview(QTextEdit* pTextEdit)
{
    if (!pTextEdit) {
        qWarning("CPrintManager::PrintPreview: null text edit");
        return;
    }
    // Stored as a member because the document is drawn from the slot, while exec() is running.
    m_pTextEdit = pTextEdit;
    InitPrinter();
    QPrintPreviewDialog dialog(m_pPrinter);
    connect(&dialog, SIGNAL(paintRequested(QPrinter*)), this, SLOT(OnPrintPreview(QPrinter*)));
    dialog.exec();
}

void CPrintManager::OnPrintPreview(QPrinter* pPrint)
{
    if (m_pTextEdit && pPrint)
        m_pTextEdit->print(pPrint);
}

} // namespace OstraGUIToolkit
