/*
 * Provides a time field and two pick grids, one for hours and one for minutes. The field reports a
 * click on its text, a grid reports the pressed cell as a number, and OnChangeTime puts such a
 * number into the section under the cursor. Field and grids do not refer to each other; the
 * matching int signal and slot are what lets a host join them.
 */
#include "Calendar/TimeEdit.h"

#include "ui_HourTimeEditPopup.h"
#include "ui_MinuteTimeEditPopup.h"

#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace OstraGUIToolkit {

namespace {

// The first cell of each row with that text becomes current.
void MarkCells(QTableWidget* pTable, const QString& text)
{
    // Without a match nothing stays selected. The text must match exactly, so "5" does not find
    // "05".
    pTable->clearSelection();
    for (int row = 0; row < pTable->rowCount(); ++row) {
        for (int column = 0; column < pTable->columnCount(); ++column) {
            const QTableWidgetItem* pItem = pTable->item(row, column);
            if (pItem && pItem->text() == text) {
                pTable->setCurrentCell(row, column);
                // Ends the search in this row only. If several rows hold the text, the last of
                // them ends up current.
                break;
            }
        }
    }
}

// The grid hides before its value is reported.
void ConnectPress(QTableWidget* pTable, QFrame* pGrid)
{
    QObject::connect(pTable, SIGNAL(itemPressed(QTableWidgetItem*)), pGrid, SLOT(hide()));
    // The slot is found by name at run time, as pGrid is just a QFrame here; both grid classes
    // must keep it.
    QObject::connect(pTable, SIGNAL(itemPressed(QTableWidgetItem*)), pGrid, SLOT(OnItemPressed(QTableWidgetItem*)));
}

} // namespace

CTimeEdit::CTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    Init();
}

CTimeEdit::CTimeEdit(const QTime& time, QWidget* parent)
    : QTimeEdit(time, parent)
{
    Init();
}

void CTimeEdit::Init()
{
    setDisplayFormat(QStringLiteral("hh:mm:ss"));
    // Clicks on the text go to the inner line edit and not to this widget, so a filter is needed
    // to see them.
    lineEdit()->installEventFilter(this);
}

bool CTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        emit SignalClicked();
    // The line edit still handles every event itself.
    return false;
}

QVariant CTimeEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Tells the platform that the field takes no input method, which keeps a virtual keyboard that
    // honours this query closed.
    if (query == Qt::ImEnabled)
        return false;
    return QAbstractSpinBox::inputMethodQuery(query);
}

// Replaces one part of the time and keeps the rest: at 14:30:15 with the cursor in the minutes, 45
// gives 14:45:15.
void CTimeEdit::OnChangeTime(int iTime)
{
    const QTime old = time();
    QTime changed;
    switch (sectionAt(currentSectionIndex())) {
    case QDateTimeEdit::HourSection:
        changed = QTime(iTime, old.minute(), old.second(), old.msec());
        break;
    case QDateTimeEdit::MinuteSection:
        changed = QTime(old.hour(), iTime, old.second(), old.msec());
        break;
    case QDateTimeEdit::SecondSection:
        changed = QTime(old.hour(), old.minute(), iTime, old.msec());
        break;
    default:
        return;
    }
    // A value outside the section's range, such as hour 24, makes an invalid time and is dropped.
    if (changed.isValid())
        setTime(changed);
}

CHourTimeEditPopup::CHourTimeEditPopup(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui_HourTimeEditPopupClass)
{
    m_pUi->setupUi(this);
    ConnectPress(m_pUi->tableWidget, this);
}

CHourTimeEditPopup::~CHourTimeEditPopup()
{
    // The form object is not a QObject, so no parent frees it. The widgets it created belong to
    // this frame and go with it.
    delete m_pUi;
}

void CHourTimeEditPopup::SetCurrentText(const QString& text)
{
    MarkCells(m_pUi->tableWidget, text);
}

void CHourTimeEditPopup::OnItemPressed(QTableWidgetItem* pItem)
{
    // "05" is reported as 5, and text that is not a number as 0.
    if (pItem)
        emit SignalTimeChanged(pItem->text().toInt());
}

CMinuteTimeEditPopup::CMinuteTimeEditPopup(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui_MinuteTimeEditPopupClass)
{
    m_pUi->setupUi(this);
    ConnectPress(m_pUi->tableWidget, this);
}

CMinuteTimeEditPopup::~CMinuteTimeEditPopup()
{
    delete m_pUi;
}

void CMinuteTimeEditPopup::SetCurrentText(const QString& text)
{
    MarkCells(m_pUi->tableWidget, text);
}

void CMinuteTimeEditPopup::OnItemPressed(QTableWidgetItem* pItem)
{
    if (pItem)
        emit SignalTimeChanged(pItem->text().toInt());
}

} // namespace OstraGUIToolkit
