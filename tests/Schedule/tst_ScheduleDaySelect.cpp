/*
 * Builds the day-selection popup on a plain host widget and drives it through its named child
 * boxes and buttons, as a user would. Each test calls SetCurCheckedDay to fix the current day,
 * clicks boxes, then reads the box states or the day ids recorded from SignalCheckedDay. Days are
 * numbered 1 for Monday to 7 for Sunday, with 8 for holidays and 0 for no current day. The tests
 * share no state: each builds its own host and popup, with rows of a _data function switching the
 * holiday box or the press position.
 */
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include "Button/PushButton.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Widget/CheckBox.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QSignalSpy>

using namespace OstraGUIToolkit;

namespace {

// Searches the whole child tree by object name and gives null when nothing matches; the callers
// dereference the result directly, so a renamed box crashes the test instead of failing a
// comparison.
CCheckBox* Box(const ScheduleDaySelect& popup, const char* name)
{
    return popup.findChild<CCheckBox*>(QString::fromLatin1(name));
}

// Keeps the order of emission, so a comparison with the result checks the sequence of days as well
// as the set.
QList<int> Emitted(const QSignalSpy& spy)
{
    QList<int> days;
    for (const QList<QVariant>& args : spy)
        days << args.at(0).toInt();
    return days;
}

} // namespace

class TestScheduleDaySelect : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        // Installed before the popup is built, because the texts are looked up during
        // construction.
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        // Declared before the popup so that it is destroyed after it; the other way round the host
        // would delete a child that lives on the stack.
        QWidget host;
        ScheduleDaySelect popup(&host, true);
        QCOMPARE(popup.objectName(), QString("ScheduleDaySelect"));
        QCOMPARE(popup.windowTitle(), QString("Form"));
        QCOMPARE(popup.windowFlags() & Qt::WindowType_Mask, Qt::Popup);
        QVERIFY(translator.Contains("ScheduleDaySelect", "Holiday"));
        QVERIFY(translator.Contains("ScheduleDaySelect", "All"));
        auto* group = popup.findChild<QButtonGroup*>("buttonGroup");
        QVERIFY(group);
        // Several days can be ticked at once, so the group must not untick one box when another is
        // clicked.
        QVERIFY(!group->exclusive());
        QStringList order;
        QList<int> ids;
        // buttons() lists boxes in the order they were added, which is neither week order nor id
        // order. The same sequence decides the order of the emitted days in allThenOk.
        for (QAbstractButton* box : group->buttons()) {
            order << box->objectName();
            ids << group->id(box);
        }
        QCOMPARE(order, QStringList({"pMonChkBox", "pFriChkBox", "pTueChkBox", "pSatChkBox", "pWedChkBox",
                                     "pSunChkBox", "pThuChkBox", "pHolidayChkBox"}));
        QCOMPARE(ids, QList<int>({1, 5, 2, 6, 3, 7, 4, 8}));
        QCOMPARE(Box(popup, "pSunChkBox")->minimumWidth(), 92);
        QCOMPARE(popup.findChild<CPushButton*>("pOkBtn")->maximumWidth(), 80);
        QCOMPARE(popup.findChild<CPushButton*>("pCancelBtn")->maximumWidth(), 80);
        QCOMPARE(popup.findChild<CPushButton*>("pCancelBtn")->text(), QString("Cancel"));
    }

    void allThenOk_data()
    {
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QList<int>>("expected");
        // This is the group's id order 1, 5, 2, 6, 3, 7, 4, 8 with the current day 3 taken out;
        // without holidays the trailing 8 goes too.
        QTest::newRow("with holidays") << true << QList<int>({1, 5, 2, 6, 7, 4, 8});
        QTest::newRow("without") << false << QList<int>({1, 5, 2, 6, 7, 4});
    }

    // Group order, never the current day.
    void allThenOk()
    {
        QFETCH(bool, holiday);
        QFETCH(QList<int>, expected);

        QWidget host;
        ScheduleDaySelect popup(&host, holiday);
        // A child reports itself visible only while its window is shown, so the holiday check
        // needs this; the final isHidden() would also hold for a popup that was never shown.
        popup.show();
        QSignalSpy days(&popup, SIGNAL(SignalCheckedDay(int)));
        popup.SetCurCheckedDay(3);
        QVERIFY(Box(popup, "pWedChkBox")->isChecked());
        QVERIFY(!Box(popup, "pWedChkBox")->isEnabled());
        QCOMPARE(Box(popup, "pHolidayChkBox")->isVisible(), holiday);
        Box(popup, "pAllChkBox")->click();
        for (const char* name : {"pMonChkBox", "pTueChkBox", "pThuChkBox", "pFriChkBox", "pSatChkBox", "pSunChkBox"})
            QVERIFY2(Box(popup, name)->isChecked(), name);
        // Without holidays the box is hidden and All leaves it unticked, so OK has no 8 to emit.
        QCOMPARE(Box(popup, "pHolidayChkBox")->isChecked(), holiday);
        popup.findChild<CPushButton*>("pOkBtn")->click();
        QCOMPARE(Emitted(days), expected);
        QVERIFY(popup.isHidden());
    }

    void oneBoxAndAll_data()
    {
        QTest::addColumn<bool>("holiday");
        QTest::newRow("with holidays") << true;
        QTest::newRow("without") << false;
    }

    // All follows the single boxes in both directions: unticking Friday clears All but leaves the
    // other days ticked, and ticking Friday again completes the set and restores All. In the row
    // without holidays this works although the hidden holiday box stays unticked, so that box does
    // not count there.
    void oneBoxAndAll()
    {
        QFETCH(bool, holiday);

        QWidget host;
        ScheduleDaySelect popup(&host, holiday);
        popup.SetCurCheckedDay(1);
        CCheckBox* all = Box(popup, "pAllChkBox");
        all->click();
        QVERIFY(all->isChecked());
        Box(popup, "pFriChkBox")->click();
        QVERIFY(!all->isChecked());
        QVERIFY(!Box(popup, "pFriChkBox")->isChecked());
        QVERIFY(Box(popup, "pTueChkBox")->isChecked());
        QVERIFY(Box(popup, "pSunChkBox")->isChecked());
        QCOMPARE(Box(popup, "pHolidayChkBox")->isChecked(), holiday);
        Box(popup, "pFriChkBox")->click();
        QVERIFY(all->isChecked());
        // Unticking All clears every box but the current day's.
        all->click();
        QVERIFY(!Box(popup, "pTueChkBox")->isChecked());
        QVERIFY(Box(popup, "pMonChkBox")->isChecked());
    }

    void currentDay()
    {
        QWidget host;
        ScheduleDaySelect popup(&host, true);
        popup.SetCurCheckedDay(2);
        Box(popup, "pFriChkBox")->click();
        // Setting the same day again must not reset the ticks made since, here Friday's.
        popup.SetCurCheckedDay(2);
        QVERIFY(Box(popup, "pFriChkBox")->isChecked());
        // Moving the current day from 2 to 5 releases the old box, unticked and enabled, and locks
        // the new one, ticked and disabled.
        popup.SetCurCheckedDay(5);
        QVERIFY(!Box(popup, "pTueChkBox")->isChecked());
        QVERIFY(Box(popup, "pTueChkBox")->isEnabled());
        QVERIFY(Box(popup, "pFriChkBox")->isChecked());
        QVERIFY(!Box(popup, "pFriChkBox")->isEnabled());
        QVERIFY(Box(popup, "pMonChkBox")->isEnabled());
        popup.SetCurCheckedDay(0);
        // The group holds the eight day boxes and not All, so the loop covers the holiday box as
        // well.
        const QList<QAbstractButton*> boxes = popup.findChild<QButtonGroup*>()->buttons();
        for (QAbstractButton* box : boxes) {
            QVERIFY(box->isEnabled());
            QVERIFY(!box->isChecked());
        }
    }

    void cancelHides()
    {
        QWidget host;
        ScheduleDaySelect popup(&host, false);
        QSignalSpy days(&popup, SIGNAL(SignalCheckedDay(int)));
        popup.SetCurCheckedDay(1);
        Box(popup, "pTueChkBox")->click();
        popup.show();
        popup.findChild<CPushButton*>("pCancelBtn")->click();
        QVERIFY(popup.isHidden());
        QVERIFY(days.isEmpty());
        // Cancel emits nothing and hides the popup, but it does not roll back: Tuesday's tick is
        // still there afterwards.
        QVERIFY(Box(popup, "pTueChkBox")->isChecked());
    }

    void press_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("outside") << true;
        QTest::newRow("inside") << false;
    }

    void press()
    {
        QFETCH(bool, outside);

        QWidget host;
        ScheduleDaySelect popup(&host, false);
        popup.move(100, 100);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        // The outside point lies 20 pixels beyond the bottom right corner in both directions. The
        // event is sent straight to the popup, so its local position must be mapped from the
        // global one.
        const QPoint global = outside ? popup.geometry().bottomRight() + QPoint(20, 20) : popup.geometry().center();
        QMouseEvent event(QEvent::MouseButtonPress, popup.mapFromGlobal(global), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&popup, &event);
        QCOMPARE(popup.isVisible(), !outside);
        // The attribute tells Qt not to replay the closing press to the widget underneath; a press
        // inside leaves it unset.
        QCOMPARE(popup.testAttribute(Qt::WA_NoMouseReplay), outside);
    }
};

OSTRA_TEST_MAIN(TestScheduleDaySelect)
#include "tst_ScheduleDaySelect.moc"
