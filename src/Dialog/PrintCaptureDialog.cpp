/*
 * Builds a printable capture sheet as a table inside a text edit and lets the user fill in one
 * cell before printing. The setters store values, LoadPrint turns them into a fresh table, and the
 * Print button hands the edit, typed text included, to a shared print manager. Each cursor or
 * selection change decides anew whether the edit accepts typing, so the generated cells stay as
 * built.
 */
#include "Dialog/PrintCaptureDialog.h"

#include "Button/PushButton.h"
#include "Dialog/PrintManager.h"

#include "ui_PrintCaptureDialog.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace OstraGUIToolkit {

namespace {

// The only cell the user may type in.
const int kDescriptionRow = 3;
const int kDescriptionColumn = 1;

// Inserts at the start of the cell and does not remove what is there, so it is meant for the empty
// cells of a new table.
void SetCell(QTextTable* table, int row, int column, const QTextCharFormat& format, const QString& text)
{
    QTextTableCell cell = table->cellAt(row, column);
    cell.setFormat(format);
    cell.firstCursorPosition().insertText(text);
}

} // namespace

CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pUi(new Ui_PrintClassUi)
    , m_colorBackgroundTitle(217, 217, 217)
    , m_colorBackgroundName(242, 242, 242)
{
    m_pUi->setupUi(GetSetUpUiWidget());

    SetTitle(tr("Print Capture"));
    SetCloseBtnVisible(true);
    setFixedSize(650, 580);

    SetConfirmBtnText(tr("Print"));
    // Printing leaves the dialog open; cancel still rejects it.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnPreview()), Qt::AutoConnection);

    // Both signals are needed, because permission to type depends on the cursor's cell and on how
    // far the selection reaches.
    connect(m_pUi->m_pTextEdit, SIGNAL(cursorPositionChanged()), this, SLOT(OnUpdateTextEdit()));
    connect(m_pUi->m_pTextEdit, SIGNAL(selectionChanged()), this, SLOT(OnUpdateTextEdit()));
}

CPrintCaptureDialog::~CPrintCaptureDialog()
{
    delete m_pUi;
}

void CPrintCaptureDialog::SetName(const QString& strName)
{
    m_strName = strName;
}

void CPrintCaptureDialog::SetTime(const QString& strTime)
{
    m_strTime = strTime;
}

void CPrintCaptureDialog::SetPixmapPath(const QString& strPixmapPath)
{
    m_strPixmapPath = strPixmapPath;
}

void CPrintCaptureDialog::SetTitleBackgroundColor(const QColor& color)
{
    m_colorBackgroundTitle = color;
    LoadPrint();
}

QColor CPrintCaptureDialog::GetTitleBackgroundColor() const
{
    return m_colorBackgroundTitle;
}

void CPrintCaptureDialog::SetNameBackgroundColor(const QColor& color)
{
    m_colorBackgroundName = color;
    LoadPrint();
}

QColor CPrintCaptureDialog::GetNameBackgroundColor() const
{
    return m_colorBackgroundName;
}

void CPrintCaptureDialog::LoadPrint()
{
    QTextEdit* edit = m_pUi->m_pTextEdit;
    // Drops the previous page, so repeated calls do not stack tables.
    edit->clear();
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);

    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    tableFormat.setCellSpacing(0);
    tableFormat.setCellPadding(3);
    tableFormat.setAlignment(Qt::AlignHCenter);
    // The label column is fixed at 100 and the second column takes the remaining width.
    tableFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::VariableLength, 0)});

    QTextTable* table = cursor.insertTable(5, 2, tableFormat);
    edit->document()->setUndoRedoEnabled(true);
    // The title spans both columns; the merged cell is addressed as (0, 0).
    table->mergeCells(0, 0, 1, 2);

    QTextCharFormat titleFormat;
    titleFormat.setBackground(QBrush(m_colorBackgroundTitle));
    titleFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    SetCell(table, 0, 0, titleFormat, m_strName + QLatin1Char(' ') + tr("Capture"));

    // A copy, so the name cells keep the middle alignment and differ only in background.
    QTextCharFormat nameFormat = titleFormat;
    nameFormat.setBackground(QBrush(m_colorBackgroundName));
    SetCell(table, 1, 0, nameFormat, tr("Capture Time"));
    SetCell(table, 1, 1, nameFormat, m_strTime);
    SetCell(table, 2, 0, nameFormat, tr("Camera Name"));
    SetCell(table, 2, 1, nameFormat, m_strName);
    // The cell to the right, (3, 1), is left empty: it is the one OnUpdateTextEdit opens for
    // typing, so moving this row means changing kDescriptionRow too.
    SetCell(table, 3, 0, nameFormat, tr("Description Information"));
    SetCell(table, 4, 0, nameFormat, tr("Image Preview"));

    // Not checked for existence: an unloadable picture is the text engine's.
    QTextImageFormat imageFormat;
    imageFormat.setName(m_strPixmapPath);
    // Both sides are fixed, so a picture of another shape is stretched to 500 x 360. With the
    // label column that makes 600 of the dialog's 650 width.
    imageFormat.setWidth(500);
    imageFormat.setHeight(360);
    imageFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    table->cellAt(4, 1).firstCursorPosition().insertImage(imageFormat);
}

void CPrintCaptureDialog::OnUpdateTextEdit()
{
    QTextEdit* edit = m_pUi->m_pTextEdit;
    // Locked first and unlocked only at the end, so every early return leaves the edit read-only.
    edit->setReadOnly(true);
    const QTextCursor cursor = edit->textCursor();
    // selectedTableCells() answers only for a selection across cells.
    if (cursor.hasComplexSelection()) {
        int firstRow = 0;
        int rows = 0;
        int firstColumn = 0;
        int columns = 0;
        cursor.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
        // Selecting (3, 0) and (3, 1) together gives two columns and stays locked, since typing
        // would replace the label as well.
        if (rows > 1 || columns > 1)
            return;
    }
    // Null when the cursor is in the text before or after the table.
    QTextTable* table = cursor.currentTable();
    if (!table)
        return;
    const QTextTableCell cell = table->cellAt(cursor);
    if (cell.row() == kDescriptionRow && cell.column() == kDescriptionColumn)
        edit->setReadOnly(false);
}

void CPrintCaptureDialog::OnPreview()
{
    // One manager for the process, so printer settings carry over.
    static QPointer<CPrintManager> s_pPrintManager;
    // Created on first use without a parent, so it outlives this dialog and serves the next one.
    if (!s_pPrintManager)
        s_pPrintManager = new CPrintManager(nullptr);
    s_pPrintManager->Print(m_pUi->m_pTextEdit);
}

} // namespace OstraGUIToolkit
