/*
 * Tests a time field whose sections can be set from a number, and the hour and minute grids that
 * offer such numbers. The field and the grids are tested apart: the field gets its numbers by
 * direct calls, and the grids are checked for their layout, for the cell selected by a given text
 * and for the value sent when a cell is pressed. Both grids are handled as plain widgets through
 * small helpers, so one set of rows can cover the two types.
 */
#include "MouseSequence.h"
#include "TestSupport.h"
#include "Calendar/TimeEdit.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

using OstraGUIToolkit::CHourTimeEditPopup;
using OstraGUIToolkit::CMinuteTimeEditPopup;
using OstraGUIToolkit::CTimeEdit;

namespace {

// Reaches the table inside a grid by its object name, which must therefore stay tableWidget in
// both grids.
QTableWidget* Table(QWidget* pGrid)
{
    return pGrid->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// With a parent the grid belongs to it; without one the caller owns the result.
QWidget* MakeGrid(bool bMinute, QWidget* parent = nullptr)
{
    if (bMinute)
        return new CMinuteTimeEditPopup(parent);
    return new CHourTimeEditPopup(parent);
}

// QWidget has no SetCurrentText, so the grid is cast back to its own type. It must be one of the
// two kinds that MakeGrid returns.
void SetCurrentText(QWidget* pGrid, const QString& text)
{
    if (auto* pMinute = qobject_cast<CMinuteTimeEditPopup*>(pGrid))
        pMinute->SetCurrentText(text);
    else
        qobject_cast<CHourTimeEditPopup*>(pGrid)->SetCurrentText(text);
}

} // namespace

class TestTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void timeEdit()
    {
        CTimeEdit edit(QTime(10, 42, 17));
        QCOMPARE(edit.displayFormat(), QStringLiteral("hh:mm:ss"));
        QCOMPARE(edit.text(), QStringLiteral("10:42:17"));
        // Input methods are switched off for the field, but other input method queries must still
        // be answered, as the next check shows.
        QCOMPARE(edit.inputMethodQuery(Qt::ImEnabled).toBool(), false);
        QVERIFY(edit.inputMethodQuery(Qt::ImCursorRectangle).isValid());
    }

    void changeTime_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("value");
        QTest::addColumn<QTime>("time");

        // The 250 milliseconds are not part of the display format. They show whether changing one
        // section keeps the parts that are not on display.
        const QTime start(10, 42, 17, 250);
        QTest::newRow("minute") << int(QDateTimeEdit::MinuteSection) << 5 << QTime(10, 5, 17, 250);
        QTest::newRow("second") << int(QDateTimeEdit::SecondSection) << 5 << QTime(10, 42, 5, 250);
        QTest::newRow("hour") << int(QDateTimeEdit::HourSection) << 5 << QTime(5, 42, 17, 250);
        // Hour 24 and minute 60 are each one past the last valid value, and the time must stay as
        // it was.
        QTest::newRow("hour 24") << int(QDateTimeEdit::HourSection) << 24 << start;
        QTest::newRow("minute 60") << int(QDateTimeEdit::MinuteSection) << 60 << start;
    }

    // Replaces only the current section's number: with the minute section current, 5 turns
    // 10:42:17.250 into 10:05:17.250. The section travels as an int in the test data and is cast
    // back here.
    void changeTime()
    {
        QFETCH(int, section);
        QFETCH(int, value);
        QFETCH(QTime, time);
        CTimeEdit edit;
        edit.setTime(QTime(10, 42, 17, 250));
        edit.setCurrentSection(QDateTimeEdit::Section(section));
        edit.OnChangeTime(value);
        QCOMPARE(edit.time(), time);
    }

    void changeTimeInOtherSection()
    {
        CTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
        edit.setTime(QTime(10, 42, 17));
        // The AM/PM section has no number to replace, so the value 5 must be ignored and not end
        // up in the hour, minute or second.
        edit.setCurrentSection(QDateTimeEdit::AmPmSection);
        edit.OnChangeTime(5);
        QCOMPARE(edit.time(), QTime(10, 42, 17));
    }

    void clickOnText()
    {
        QWidget window;
        auto* pEdit = new CTimeEdit(QTime(10, 42, 17), &window);
        pEdit->resize(120, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(pEdit, &CTimeEdit::SignalClicked);
        QLineEdit* pLine = pEdit->findChild<QLineEdit*>();
        // The cursor starts at 0 so that the last check can tell that the click moved it.
        pLine->setCursorPosition(0);
        // Past the text's end: the cursor goes to the last position.
        const QPoint end(pLine->width() - 4, pLine->height() / 2);
        QTest::mousePress(pLine, Qt::LeftButton, Qt::NoModifier, end);
        // The click is reported on release, so a press alone must not send the signal.
        QCOMPARE(spy.count(), 0);
        QTest::mouseRelease(pLine, Qt::LeftButton, Qt::NoModifier, end);
        QCOMPARE(spy.count(), 1);
        QVERIFY(pLine->cursorPosition() > 0);
    }

    // The hour grid counts 0 to 23 in 4 rows of 6 with step 1, the minute grid 0 to 55 in 2 rows
    // of 6 with step 5.
    void gridForms_data()
    {
        QTest::addColumn<bool>("minute");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QSize>("tableSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("step");
        QTest::newRow("hour") << false << "HourTimeEditPopupClass" << QSize(152, 88) << QSize(150, 88) << 4 << 1;
        QTest::newRow("minute") << true << "MinuteTimeEditPopupClass" << QSize(152, 49) << QSize(150, 49) << 2 << 5;
    }

    void gridForms()
    {
        QFETCH(bool, minute);
        QFETCH(QString, name);
        QFETCH(QSize, frameSize);
        QFETCH(QSize, tableSize);
        QFETCH(int, rows);
        QFETCH(int, step);
        QWidget owner;
        QWidget* pGrid = MakeGrid(minute, &owner);
        QCOMPARE(pGrid->objectName(), name);
        QCOMPARE(pGrid->windowTitle(), QStringLiteral("Frame"));
        QCOMPARE(pGrid->size(), frameSize);
        // Given a parent, the grid is an ordinary child widget and not a top-level window.
        QVERIFY(!pGrid->isWindow());
        QTableWidget* pTable = Table(pGrid);
        // Equal minimum and maximum sizes fix the table's size, so a layout cannot stretch it.
        QCOMPARE(pTable->minimumSize(), tableSize);
        QCOMPARE(pTable->maximumSize(), tableSize);
        QCOMPARE(pTable->rowCount(), rows);
        QCOMPARE(pTable->columnCount(), 6);
        QCOMPARE(pTable->focusPolicy(), Qt::NoFocus);
        QVERIFY(!pTable->showGrid());
        QVERIFY(pTable->horizontalHeader()->isHidden());
        QVERIFY(pTable->verticalHeader()->isHidden());
        QCOMPARE(pTable->horizontalHeaderItem(0)->text(), QStringLiteral("New Column"));
        QCOMPARE(pTable->verticalHeaderItem(0)->text(), QStringLiteral("New Row"));
        for (int column = 0; column < 6; ++column)
            QCOMPARE(pTable->horizontalHeader()->sectionSize(column), 23);
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(pTable->verticalHeader()->sectionSize(row), 19);
            for (int column = 0; column < 6; ++column) {
                const QTableWidgetItem* pItem = pTable->item(row, column);
                // Cells are numbered row by row. In the minute grid row 1, column 1 gives 5 * (6 *
                // 1 + 1) = 35.
                const QString text = QString::number(step * (6 * row + column));
                QCOMPARE(pItem->text(), text);
                QCOMPARE(pItem->toolTip(), text);
                QCOMPARE(pItem->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
            }
        }
    }

    // A row of -1 means that no cell may be selected afterwards.
    void setCurrentText_data()
    {
        QTest::addColumn<bool>("minute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // The minute grid holds only multiples of 5, so 7 has no cell.
        QTest::newRow("minute 7") << true << "7" << -1 << -1;
        QTest::newRow("minute 35") << true << "35" << 1 << 1;
        QTest::newRow("hour 0") << false << "0" << 0 << 0;
        QTest::newRow("hour 23") << false << "23" << 3 << 5;
        // The cells hold unpadded numbers and the text must match as written, so 07 does not find
        // the cell 7.
        QTest::newRow("hour 07") << false << "07" << -1 << -1;
    }

    void setCurrentText()
    {
        QFETCH(bool, minute);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, column);
        std::unique_ptr<QWidget> pGrid(MakeGrid(minute));
        QTableWidget* pTable = Table(pGrid.get());
        // Selects a cell beforehand, so a text without a match has to clear the old selection and
        // not merely leave the table alone.
        pTable->setCurrentCell(0, 3);
        SetCurrentText(pGrid.get(), text);
        const QList<QTableWidgetItem*> selected = pTable->selectedItems();
        if (row < 0) {
            QVERIFY(selected.isEmpty());
        } else {
            QCOMPARE(selected.size(), 1);
            QCOMPARE(pTable->currentRow(), row);
            QCOMPARE(pTable->currentColumn(), column);
        }
    }

    void pressCell()
    {
        QWidget window;
        window.resize(200, 120);
        auto* pGrid = new CMinuteTimeEditPopup(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget* pTable = Table(pGrid);
        QList<int> values;
        // Starts as false, so the final check also fails if the signal never arrives.
        bool bHiddenFirst = false;
        connect(pGrid, &CMinuteTimeEditPopup::SignalTimeChanged, this, [&](int value) {
            // Read inside the handler to learn the order: the grid must already be hidden when the
            // value is sent.
            bHiddenFirst = pGrid->isHidden();
            values << value;
        });
        QTableWidgetItem* pItem = pTable->item(0, 3);
        QCOMPARE(pItem->text(), QStringLiteral("15"));
        // An item view receives mouse events on its viewport, and visualItemRect uses viewport
        // coordinates, so the two belong together. Only a press is sent, which must be enough to
        // choose the value.
        OstraTest::Mouse::Press(pTable->viewport(), pTable->visualItemRect(pItem).center());
        QCOMPARE(values, QList<int>{15});
        QVERIFY(bHiddenFirst);
    }
};

OSTRA_TEST_MAIN(TestTimeEdit)
#include "tst_TimeEdit.moc"
