/*
 * Drives a ScheduleWidget the way a host program and a user would, then compares what it shows,
 * stores and signals with expected values. Tests feed data in through AddScheduleTemplate,
 * SetRecordParameters or SetTemplateName, act on the day lines and buttons, and read the result
 * back through helpers such as Templates, Flags and SlotTexts. Days are map keys, with 0 for
 * Monday, and templates are list positions 0 to 11, where position 11 is the custom schedule that
 * the dialog addresses as id 1000. A modal question would block the click that raises it, so its
 * answer is armed beforehand, with a fail-safe timer behind it. The notification and the tooltip
 * outlive a dialog, so cleanup resets them between tests.
 */
#include "ModalDriver.h"
#include "RecordingTranslator.h"
#include "SceneMouse.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "WarningRecorder.h"

#include "Button/PushButton.h"
#include "Dialog/InformationDlg.h"
#include "Dialog/WarningDlg.h"
#include "LineEdit/RadioEditComb.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleFrame.h"
#include "Schedule/ScheduleWidget.h"
#include "ToolTip/ToolTip.h"
#include "Widget/CheckBox.h"
#include "Widget/TextEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using namespace OstraGUIToolkit;
using namespace OstraTest::Schedule;
namespace Mouse = OstraTest::SceneMouse;

namespace {

using Template = QMap<int, std::vector<ScheduleData>>;
using TemplateList = QList<Template>;

// SIGNAL turns the signature into text that QSignalSpy resolves at run time. A mistyped name still
// compiles and gives a spy that records nothing, which would satisfy an isEmpty() check, so keep
// these in step with the dialog's signals.
const char* const kSaved = SIGNAL(SignalSaveTemplateModified());
const char* const kNamed = SIGNAL(SignalSaveTempNameModified());

// Each day gets a key with an empty vector, because QMap equality compares keys as well as values:
// a map without keys is not equal to a week without periods. Pass 8 days for a dialog with a
// holiday row.
Template Empty(int days = 7)
{
    Template empty;
    for (int day = 0; day < days; ++day)
        empty.insert(day, {});
    return empty;
}

// A week with one period on the day.
Template With(int day, const QString& period)
{
    Template schedule = Empty();
    schedule[day] = Day({period});
    return schedule;
}

// Twelve templates, each with its own Monday period, except those listed.
TemplateList Filled(const QList<int>& emptySlots = {})
{
    // The differing hours show which slot a result came from: slot 3 holds 03:00-03:30 and slot 10
    // holds 10:00-10:30. One arg() call fills both %1 places, and the zero padding keeps the hour
    // at two digits.
    TemplateList list;
    for (int i = 0; i < 12; ++i)
        list << (emptySlots.contains(i) ? Empty() : With(0, QString("%1:00-%1:30").arg(i, 2, 10, QChar('0'))));
    return list;
}

// The position in this list serves as the template index throughout the tests, so it relies on the
// order in which the dialog creates its combs. The custom comb comes last, at 11, although it
// reports id 1000.
QList<CRadioEditComb*> Slots(const ScheduleWidget* dialog)
{
    return dialog->findChildren<CRadioEditComb*>();
}

// The frame belongs to the dialog, so the pointer is valid only until the dialog is reset or
// deleted.
ScheduleFrame* Frame(const ScheduleWidget* dialog)
{
    return dialog->findChild<ScheduleFrame*>();
}

// Matches on the object name and the CPushButton type together. It suits buttons with a fixed
// name; the type buttons need TypeButtons instead.
CPushButton* Button(const ScheduleWidget* dialog, const char* name)
{
    return dialog->findChild<CPushButton*>(QString::fromLatin1(name));
}

// The four type buttons, in their layout's order: their names change.
QList<QPushButton*> TypeButtons(const ScheduleWidget* dialog)
{
    QList<QPushButton*> buttons;
    // Finding the buttons by position keeps them reachable while the selected one is renamed to
    // CurSelectedBtn. If the layout is missing, the loop condition ends at once and the list is
    // empty.
    auto* layout = dialog->findChild<QHBoxLayout*>("horizontalLayout_2");
    for (int i = 0; layout && i < 4; ++i)
        buttons << qobject_cast<QPushButton*>(layout->itemAt(i)->widget());
    return buttons;
}

// isVisibleTo tells whether a button would show once the dialog does, so the result depends on the
// button's own state and not on the window being on screen. When all type buttons are hidden, as
// with option 2, the list is empty.
QStringList VisibleTypeTexts(const ScheduleWidget* dialog)
{
    QStringList texts;
    for (QPushButton* button : TypeButtons(dialog)) {
        if (button->isVisibleTo(const_cast<ScheduleWidget*>(dialog)))
            texts << button->text();
    }
    return texts;
}

// Reads the text the combs display, which can differ from the stored names: a typed name is stored
// only when the dialog is confirmed.
QStringList SlotTexts(const ScheduleWidget* dialog)
{
    QStringList texts;
    for (const CRadioEditComb* slot : Slots(dialog))
        texts << slot->GetText();
    return texts;
}

// Both outputs are passed on each call, even when the caller wants only the list, because the
// dialog writes neither of them if one is null; nullOutputs checks that rule.
TemplateList Templates(ScheduleWidget* dialog, QList<bool>* flags = nullptr)
{
    TemplateList list;
    QList<bool> modified;
    dialog->GetModifiedTempData(&list, &modified);
    if (flags)
        *flags = modified;
    return list;
}

// Gives the modified flag of each of the twelve slots, for comparison with OnlyFlags.
QList<bool> Flags(ScheduleWidget* dialog)
{
    QList<bool> flags;
    Templates(dialog, &flags);
    return flags;
}

// Builds the full list of twelve, so a comparison also proves that no other slot was flagged: {3}
// gives true at position 3 and false at the other eleven, and {} gives twelve times false.
QList<bool> OnlyFlags(const QList<int>& set)
{
    QList<bool> flags;
    for (int i = 0; i < 12; ++i)
        flags << set.contains(i);
    return flags;
}

// True only if each day view has the given state, so AllLocked(dialog, false) means that all are
// open and is not the opposite of AllLocked(dialog, true). With a mix of states both calls return
// false.
bool AllLocked(const ScheduleWidget* dialog, bool locked)
{
    for (const CGraphicsView* view : Frame(dialog)->m_vecDayViews) {
        if (view->m_bLocked != locked)
            return false;
    }
    return true;
}

// Draws a period on a day line of the frame.
void Draw(ScheduleWidget* dialog, int row, double from, double to)
{
    // The x values set the times at 2.5 minutes a unit: 100 to 140 becomes 04:10 to 05:50, as
    // templateSwitch checks. The constant y of 7 keeps the drag on the line.
    Mouse::Drag(Frame(dialog)->m_vecDayScenes.at(row), QPointF(from, 7), QPointF(to, 7));
}

// The shared notification: a window of its own beside a dialog that is not
// run modally.
CInformationDlg* Notification()
{
    // The search covers the whole application, since the popup is not reached through the dialog.
    // It returns null as long as no notification was created, and callers rely on that.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* popup = qobject_cast<CInformationDlg*>(widget))
            return popup;
    }
    return nullptr;
}

// A popup that exists but is hidden counts as no notification and gives an empty string. That lets
// saveAs compare this text directly with the empty expectation of its cancelled rows.
QString NotificationText()
{
    CInformationDlg* popup = Notification();
    return popup && popup->isVisible() ? popup->findChild<CTextBrowser*>("m_pLabelPath")->toPlainText() : QString();
}

// Accepts null and dialogs without the label, and gives an empty string for both, so a wrong
// dialog shows up as a failed text comparison and not as a crash.
QString QuestionText(QWidget* modal)
{
    auto* label = modal ? modal->findChild<QLabel*>("m_pInfoLabel") : nullptr;
    return label ? label->text() : QString();
}

// Answers the next question with the button and records its text.
std::shared_ptr<bool> Answer(const QString& button, QString* text)
{
    // The button name is copied into the callback but text is kept as a pointer, so the caller's
    // string must live until the question was answered. The returned flag lets the caller wait for
    // the question with QTRY_VERIFY, or verify that none came.
    return OstraTest::OnNextModal([button, text](QWidget* modal) {
        // The text is read before the click, because the click closes the question and its label
        // may be gone afterwards.
        if (text)
            *text = QuestionText(modal);
        if (auto* pButton = modal->findChild<QPushButton*>(button))
            pButton->click();
    });
}

} // namespace

// QTest calls the private slots by name: a slot with a matching _data function runs once for each
// row, and init and cleanup surround each of those runs. Tests must therefore not depend on what
// an earlier test or row left behind.
class TestScheduleWidget : public QObject
{
    Q_OBJECT

private:
    // Shows the dialog and waits for it, since visibility checks and drags need a window on
    // screen. The option is a plain int so that data rows can pass values such as 5 and -1 through
    // the cast. The fixture keeps ownership, so tests must not delete the returned pointer.
    ScheduleWidget* Make(int option = ScheduleWidget::NormalOption, bool holiday = false)
    {
        m_pDialog.reset(new ScheduleWidget(static_cast<ScheduleWidget::Options>(option), holiday, nullptr));
        m_pDialog->show();
        if (!QTest::qWaitForWindowExposed(m_pDialog.data()))
            qWarning("dialog not exposed");
        return m_pDialog.data();
    }

    // Holds the dialog of the running test until cleanup, or until Make is called again.
    QScopedPointer<ScheduleWidget> m_pDialog;
    // Shared by all tests, started by init and stopped by cleanup, so the 4 seconds apply to one
    // test row and not to the whole run.
    QTimer m_failSafe;

private slots:
    void initTestCase()
    {
        // A missed question fails the test instead of blocking it.
        m_failSafe.setSingleShot(true);
        // The limit has to stay well above the waits used inside the tests, such as the 400 ms in
        // saveAs, or it could reject a question that is still about to be answered.
        m_failSafe.setInterval(4000);
        connect(&m_failSafe, &QTimer::timeout, [] {
            // Rejecting the question ends its nested event loop, so the blocked click returns and
            // the checks after it can fail in the normal way. Without an open modal dialog the
            // timeout does nothing.
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                qWarning("fail-safe: a question was left open");
                modal->reject();
            }
        });
    }

    void init() { m_failSafe.start(); }

    void cleanup()
    {
        // The timer stops first so that it cannot fire during teardown. The dialog goes next, then
        // the shared popup; deleting a null Notification() has no effect, so tests that raised
        // none need no special case.
        m_failSafe.stop();
        m_pDialog.reset();
        // Its pages would otherwise carry over into the next test.
        delete Notification();
        // This flag is static and the tooltip is shared too, so neither is reset by destroying the
        // dialog. A tooltip left from a refused name could otherwise be seen by the next test.
        CInformationDlg::m_bInfoDlgShow = false;
        CToolTip::HideTipImmediately();
    }

    void options_data()
    {
        // The editable column lists the template ids whose day lines open for drawing, and
        // drawnType is the type number a fresh period receives.
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("typeTexts");
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<QList<int>>("editable");
        QTest::addColumn<int>("drawnType");

        QStringList normal{"Day Template", "Business Day", "Event Template"};
        for (int i = 1; i <= 8; ++i)
            normal << QString("Template%1").arg(i, 2, 10, QChar('0'));
        normal << "Custom";
        // With option 2 there is no Event Template slot, so the numbered names start one position
        // earlier and run to Template09: position 3 is Template02 here but Template01 in the
        // normal list.
        QStringList eventOnly{"Day Template", "Business Day"};
        for (int i = 1; i <= 9; ++i)
            eventOnly << QString("Template%1").arg(i, 2, 10, QChar('0'));
        eventOnly << "Custom";
        const QStringList recording{"Continuous", "Event Recording", "Command"};
        const QList<int> from3{3, 4, 5, 6, 7, 8, 9, 10};

        QTest::newRow("0 normal") << 0 << recording << normal << from3 << 1;
        QTest::newRow("1 capture") << 1 << QStringList{"Schedule Capture", "Event Capture"} << normal << from3 << 1;
        QTest::newRow("2 event only") << 2 << QStringList() << eventOnly << (QList<int>{2} + from3) << 2;
        // For 5 and -1 the labels match the normal option but no template opens. Their drawnType
        // of 0 is not compared, because the test returns before drawing when editable is empty.
        QTest::newRow("5") << 5 << recording << normal << QList<int>() << 0;
        QTest::newRow("-1") << -1 << recording << normal << QList<int>() << 0;
    }

    void options()
    {
        QFETCH(int, option);
        QFETCH(QStringList, typeTexts);
        QFETCH(QStringList, slotTexts);
        QFETCH(QList<int>, editable);
        QFETCH(int, drawnType);

        ScheduleWidget* dialog = Make(option);
        QCOMPARE(VisibleTypeTexts(dialog), typeTexts);
        QCOMPARE(SlotTexts(dialog), slotTexts);
        // The first three combs are checked by object name, which proves the creation order that
        // the indexes in Slots depend on. Under option 2 position 2 is a numbered template, so its
        // name is left out.
        const QList<CRadioEditComb*> combs = Slots(dialog);
        QCOMPARE(combs.count(), 12);
        QCOMPARE(combs.at(0)->objectName(), QString("pDayFrame"));
        QCOMPARE(combs.at(1)->objectName(), QString("pWorkDayFrame"));
        if (option != 2)
            QCOMPARE(combs.at(2)->objectName(), QString("pAlarmFrame"));
        QVERIFY(combs.at(11)->isHidden());
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(dialog->GetTempTextByIndex(i), slotTexts.at(i));
            // Fixed combs show their radio button, renamable ones their name field.
            QCOMPARE(combs.at(i)->findChild<QLineEdit*>()->isVisibleTo(combs.at(i)), editable.isEmpty() ? i >= 3 : i >= editable.first());
        }
        // Both 1000, the custom id, and 57, which matches no slot, give the custom text: an
        // unknown id falls back to Custom and not to an empty string.
        QCOMPARE(dialog->GetTempTextByIndex(1000), QString("Custom"));
        QCOMPARE(dialog->GetTempTextByIndex(57), QString("Custom"));

        QList<int> found;
        // Walks the ids and collects those that open. Comparing the lock state with the Delete All
        // button for each id shows that the two change together, so a template cannot be half
        // open.
        for (int id = 0; id <= 10; ++id) {
            dialog->SetCurrentTemplate(id);
            const bool open = Button(dialog, "m_pBtnEmpty")->isEnabled();
            QCOMPARE(AllLocked(dialog, !open), true);
            if (open)
                found << id;
        }
        QCOMPARE(found, editable);

        // Each slot reports its id; the custom slot, last, switches for good.
        for (int i = 0; i < 12; ++i) {
            // The slot is invoked by name and its return value checked, so a renamed slot fails
            // here and does not pass unnoticed. The last pass selects position 11, which reports
            // 1000 and switches the title.
            QSignalSpy selected(combs.at(i), SIGNAL(SignalSelected(int)));
            QVERIFY(QMetaObject::invokeMethod(combs.at(i), "OnSetSelected"));
            QCOMPARE(selected.count(), 1);
            QCOMPARE(selected.at(0).at(0).toInt(), i == 11 ? 1000 : i);
        }
        QCOMPARE(dialog->GetTitle(), QString("Customized Schedule"));
        if (editable.isEmpty())
            return;
        // Selecting an editable template opens the lines again after the custom schedule was
        // chosen. The drawn period then has to carry the option's own type: 1 for options 0 and 1,
        // and 2 for option 2.
        dialog->SetCurrentTemplate(editable.first());
        Draw(dialog, 0, 100, 140);
        const std::vector<ScheduleData> monday = dialog->GetRecordParameters().value(0);
        QCOMPARE(int(monday.size()), 1);
        QCOMPARE(int(monday.front().type), drawnType);
    }

    void texts()
    {
        // The translator has to be installed before the dialog exists, because it records the
        // texts requested while the dialog is being built.
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        ScheduleWidget* dialog = nullptr;
        {
            // Every string connection resolves, and every icon makes a cursor.
            OstraTest::CWarningRecorder warnings;
            // The recorder lives only in this block, so it covers construction and one template
            // change. The dialog pointer is declared outside because the checks below still need
            // it.
            dialog = Make(ScheduleWidget::CaptureOption);
            dialog->SetCurrentTemplate(3);
            QCOMPARE(warnings.Containing("QObject::"), QStringList());
            QCOMPARE(warnings.Containing("QCursor"), QStringList());
        }
        for (const char* text : {"Templates Management", "OK", "Remove", "Delete All", "Copy to", "Day Template",
                                 "Business Day", "Event Template", "Template01", "Custom", "Schedule Capture",
                                 "Event Capture"})
            QVERIFY2(translator.Contains("ScheduleWidget", text), text);
        // These come from the form's own context, ScheduleWidgetClass, and are requested even
        // under the capture option, which then replaces the first two with its own labels.
        for (const char* text : {"Continuous", "Event Recording", "Command", "Save to Schedule Template", "Edit"})
            QVERIFY2(translator.Contains("ScheduleWidgetClass", text), text);
        QCOMPARE(dialog->GetTitle(), QString("Templates Management"));
        QCOMPARE(dialog->windowTitle(), QString("Form"));
        QCOMPARE(dialog->GetConfirmBtn()->text(), QString("OK"));
        QCOMPARE(Button(dialog, "m_pBtnRemove")->toolTip(), QString("Remove"));
        QCOMPARE(Button(dialog, "m_pBtnEmpty")->toolTip(), QString("Delete All"));
        QCOMPARE(Button(dialog, "m_pBtnCopy")->toolTip(), QString("Copy to"));
        // Outside the custom schedule Save As stays hidden; customSchedule checks that it appears
        // there.
        QVERIFY(Button(dialog, "m_pBtnSaveAs")->isHidden());
        QVERIFY(Button(dialog, "m_pBtnEditTemp")->isHidden());
        QVERIFY(TypeButtons(dialog).at(3)->isHidden());
    }

    void sizes_data()
    {
        QTest::addColumn<int>("arguments");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("frameFixed");
        QTest::addColumn<int>("rows");

        // Passing false for the holidays is not the same as leaving the argument out: the size
        // stays 925 by 555 but the frame becomes fixed at a height of 400. With holidays the
        // dialog is 15 higher and gets an eighth row.
        QTest::newRow("two arguments") << 2 << false << QSize(925, 555) << false << 7;
        QTest::newRow("three, no holidays") << 3 << false << QSize(925, 555) << true << 7;
        QTest::newRow("three, holidays") << 3 << true << QSize(925, 570) << false << 8;
    }

    void sizes()
    {
        QFETCH(int, arguments);
        QFETCH(bool, holiday);
        QFETCH(QSize, size);
        QFETCH(bool, frameFixed);
        QFETCH(int, rows);

        // Built here and not through Make, because the test needs the constructor with two
        // different argument lists and reads the sizes before the dialog is shown.
        QScopedPointer<ScheduleWidget> dialog(arguments == 2 ? new ScheduleWidget(ScheduleWidget::NormalOption)
                                                             : new ScheduleWidget(ScheduleWidget::NormalOption,
                                                                                  holiday));
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->minimumSize(), size);
        ScheduleFrame* frame = Frame(dialog.data());
        QCOMPARE(frame->minimumHeight() == 400 && frame->maximumHeight() == 400, frameFixed);
        QCOMPARE(frame->m_vecDayScenes.count(), rows);
        // The stored templates follow the number of rows, so with holidays each map starts with
        // keys 0 to 7.
        QCOMPARE(Templates(dialog.data()).first(), Empty(rows));
    }

    void templateSwitch()
    {
        ScheduleWidget* dialog = Make();
        // Slots 3 and 4 are empty, so the period drawn on template 3 is the only one in either and
        // cannot be confused with loaded data.
        dialog->AddScheduleTemplate(Filled({3, 4}));
        dialog->SetCurrentTemplate(3);
        QVERIFY(AllLocked(dialog, false));
        QVERIFY(Button(dialog, "m_pBtnEmpty")->isEnabled());
        QVERIFY(!Button(dialog, "m_pBtnRemove")->isEnabled());
        QVERIFY(!Button(dialog, "m_pBtnCopy")->isEnabled());
        Draw(dialog, 1, 100, 140);
        // A selected line enables remove and copy.
        Frame(dialog)->m_vecDayBtns.at(1)->click();
        QVERIFY(Button(dialog, "m_pBtnRemove")->isEnabled());
        QVERIFY(Button(dialog, "m_pBtnCopy")->isEnabled());

        // Changing the template first stores the frame into the slot being left, then loads the
        // new one. The drawn period therefore lands in slot 3, only that slot is flagged, and the
        // frame shows the empty week of slot 4.
        QVERIFY(QMetaObject::invokeMethod(dialog, "OnTempChanged", Q_ARG(int, 4)));
        QList<bool> flags;
        const TemplateList stored = Templates(dialog, &flags);
        QCOMPARE(flags, OnlyFlags({3}));
        QCOMPARE(Describe(stored.at(3)).at(1), QString("1:04:10:00-05:50:00/1/0"));
        QCOMPARE(dialog->GetRecordParameters(), Empty());

        // Template 0 is fixed, so its lines lock and the buttons go grey. Clicking a day button
        // there must not enable Remove, although the same click did so on template 3.
        dialog->SetCurrentTemplate(0);
        QVERIFY(AllLocked(dialog, true));
        for (const char* name : {"m_pBtnEmpty", "m_pBtnRemove", "m_pBtnCopy"})
            QVERIFY2(!Button(dialog, name)->isEnabled(), name);
        for (QPushButton* button : TypeButtons(dialog))
            QVERIFY(!button->isEnabled());
        Frame(dialog)->m_vecDayBtns.at(0)->click();
        QVERIFY(!Button(dialog, "m_pBtnRemove")->isEnabled());
        QCOMPARE(dialog->GetTempText(), QString("Day Template"));
    }

    void recordParameters_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("frame");

        const QStringList three = Describe(With(0, "03:00-03:30"));
        // Of these ids only 5 names a template to switch to, and its stored periods win over the
        // map. The others leave the frame on template 3: 11 is the list position of the custom
        // schedule but not its id, which is 1000.
        QTest::newRow("11") << 11 << three;
        QTest::newRow("999") << 999 << three;
        QTest::newRow("-1") << -1 << three;
        QTest::newRow("5 ignores the map") << 5 << Describe(With(0, "05:00-05:30"));
    }

    void recordParameters()
    {
        QFETCH(int, index);
        QFETCH(QStringList, frame);

        ScheduleWidget* dialog = Make();
        dialog->AddScheduleTemplate(Filled());
        dialog->SetCurrentTemplate(3);
        dialog->SetRecordParameters(index, With(2, "12:00-13:00"));
        QCOMPARE(Describe(dialog->GetRecordParameters()), frame);
        // The unchanged title shows that none of these ids led into the custom schedule.
        QCOMPARE(dialog->GetTitle(), QString("Templates Management"));
    }

    // Every day by its key, and nothing of the previous custom schedule.
    void customSchedule()
    {
        ScheduleWidget* dialog = Make();
        Template schedule = Empty();
        schedule.remove(3);
        schedule[0] = Day({"01:00-02:00"});
        schedule[5] = Day({"05:00-06:00"});
        // Only keys 0 and 5 are present. The dialog must match days by key and not by position, or
        // the second entry would land on Tuesday, and it must give the missing days empty vectors.
        Template sparse;
        sparse[0] = schedule[0];
        sparse[5] = schedule[5];
        dialog->SetRecordParameters(1000, sparse);
        Template expected = Empty();
        expected[0] = Day({"01:00-02:00"});
        expected[5] = Day({"05:00-06:00"});
        QCOMPARE(Describe(Templates(dialog).at(11)), Describe(expected));
        QCOMPARE(Describe(dialog->GetRecordParameters()), Describe(expected));
        QCOMPARE(dialog->GetTitle(), QString("Customized Schedule"));
        // The custom schedule hides the template combs, and the dialog narrows from 925 to 800.
        QCOMPARE(dialog->width(), 800);
        QVERIFY(Button(dialog, "m_pBtnSaveAs")->isVisible());
        for (CRadioEditComb* slot : Slots(dialog))
            QVERIFY(!slot->isVisible());

        // The second map has no Monday or Saturday, so equality with a week holding only Wednesday
        // proves that the earlier periods were cleared. Loading by the host is not an edit, so no
        // flag is set.
        Template wednesday;
        wednesday[2] = Day({"12:00-13:00"});
        dialog->SetRecordParameters(1000, wednesday);
        QCOMPARE(Describe(Templates(dialog).at(11)), Describe(With(2, "12:00-13:00")));
        QCOMPARE(Describe(dialog->GetRecordParameters()), Describe(With(2, "12:00-13:00")));
        QCOMPARE(Flags(dialog), OnlyFlags({}));
    }

    // Before the host chose a template a store has no target.
    void storeWithoutCurrentTemplate()
    {
        ScheduleWidget* dialog = Make();
        // Clearing makes the frame report unsaved changes, so the store has something to write,
        // and only the missing current template holds it back. Neither the direct save nor the
        // change to template 3 may alter a slot or a flag.
        Frame(dialog)->Clear();
        QVERIFY(Frame(dialog)->CheckForSave());
        dialog->SaveCurrentTemplate();
        QVERIFY(QMetaObject::invokeMethod(dialog, "OnTempChanged", Q_ARG(int, 3)));
        QList<bool> flags;
        const TemplateList stored = Templates(dialog, &flags);
        QCOMPARE(stored, TemplateList() << Empty() << Empty() << Empty() << Empty() << Empty() << Empty() << Empty()
                                        << Empty() << Empty() << Empty() << Empty() << Empty());
        QCOMPARE(flags, OnlyFlags({}));
    }

    void addTemplates()
    {
        ScheduleWidget* dialog = Make();
        // The first call gives slot 0 a period on day 6. The second map ends at key 5, so days 1
        // to 4 become empty while day 6 keeps its earlier period.
        TemplateList first;
        first << With(6, "06:00-07:00");
        dialog->AddScheduleTemplate(first);
        Template sparse;
        sparse[0] = Day({"01:00-02:00"});
        sparse[5] = Day({"05:00-06:00"});
        dialog->AddScheduleTemplate(TemplateList{sparse});
        // Days 0 to 5 come from the host's template, day 6 is not walked.
        QCOMPARE(Describe(Templates(dialog).at(0)),
                 QStringList({"0:01:00:00-02:00:00/1/0", "1:", "2:", "3:", "4:", "5:05:00:00-06:00:00/1/0",
                              "6:06:00:00-07:00:00/1/0"}));

        // Entries 12 and 13 lie beyond the twelve slots and are dropped. After the roll back the
        // list is still the same, so the copy kept for it was taken from this latest call and not
        // from an earlier one.
        TemplateList fourteen = Filled();
        fourteen << With(1, "10:00-11:00") << With(1, "11:00-12:00");
        dialog->AddScheduleTemplate(fourteen);
        QCOMPARE(Templates(dialog), Filled());
        dialog->CancleTemplateEdit();
        QCOMPARE(Templates(dialog), Filled());
    }

    void templateNames()
    {
        ScheduleWidget* dialog = Make();
        // An empty name leaves the slot's present name, as Business Day shows, and slots past the
        // end of the list keep theirs. Names set by the host are not flagged as modified.
        dialog->SetTemplateName({"Days", "", "Alarm", "Garage"});
        QCOMPARE(SlotTexts(dialog).mid(0, 5), QStringList({"Days", "Business Day", "Alarm", "Garage", "Template02"}));
        QList<QString> names;
        QList<bool> flags;
        dialog->GetModifiedTempName(&names, &flags);
        QCOMPARE(names.mid(0, 4), QList<QString>({"Days", "Business Day", "Alarm", "Garage"}));
        QCOMPARE(flags, OnlyFlags({}));
    }

    void typeButtonsAndCursor()
    {
        ScheduleWidget* dialog = Make();
        dialog->SetCurrentTemplate(3);
        const QList<QPushButton*> types = TypeButtons(dialog);
        // The object name marks the selected type, so exactly one button may carry CurSelectedBtn
        // while an editable template is open.
        QCOMPARE(types.at(0)->objectName(), QString("CurSelectedBtn"));
        QSignalSpy typeSpy(dialog, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)));
        types.at(1)->click();
        QCOMPARE(typeSpy.count(), 1);
        QCOMPARE(typeSpy.at(0).at(0).value<ScheduleData::ScheduleItemType>(), ScheduleData::Event);
        QStringList names;
        for (QPushButton* button : types)
            names << button->objectName();
        QCOMPARE(names, QStringList({"", "CurSelectedBtn", "", ""}));
        // The cursor is made from the button's own icon at 16 by 16 with its hot spot in the
        // middle, and each day view must receive it.
        const QPixmap expected = types.at(1)->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off);
        QVERIFY(!expected.isNull());
        for (const CGraphicsView* view : Frame(dialog)->m_vecDayViews) {
            QCOMPARE(view->m_cursor.pixmap().toImage(), expected.toImage());
            QCOMPARE(view->m_cursor.hotSpot(), QPoint(expected.width() / 2, expected.height() / 2));
        }

        // Choosing a fixed template takes the mark off the buttons, but the views keep the cursor
        // of the type selected last.
        dialog->SetCurrentTemplate(0);
        names.clear();
        for (QPushButton* button : types)
            names << button->objectName();
        QCOMPARE(names, QStringList({"", "", "", ""}));
        QCOMPARE(Frame(dialog)->m_vecDayViews.at(0)->m_cursor.pixmap().toImage(), expected.toImage());
    }

    void keysDoNothing()
    {
        ScheduleWidget* dialog = Make();
        QSignalSpy saved(dialog, kSaved);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(dialog, &press);
        }
        // QDialog::Rejected is also 0, so the result alone could not tell an untouched dialog from
        // a rejected one; the visibility check settles it.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        QVERIFY(saved.isEmpty());
    }

    void copyPopup()
    {
        ScheduleWidget* dialog = Make();
        TemplateList list = Filled();
        list[3] = With(0, "08:00-09:00");
        dialog->AddScheduleTemplate(list);
        dialog->SetCurrentTemplate(3);
        Frame(dialog)->m_vecDayBtns.at(0)->click();
        CPushButton* copy = Button(dialog, "m_pBtnCopy");
        copy->click();
        auto* popup = dialog->findChild<ScheduleDaySelect*>();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        // The day being copied is ticked and disabled in the popup, so it cannot be taken out of
        // the selection.
        auto* monday = popup->findChild<CCheckBox*>("pMonChkBox");
        QVERIFY(monday->isChecked());
        QVERIFY(!monday->isEnabled());
        popup->hide();
        copy->click();
        // A second click must reuse the popup and place it again, with its top edge overlapping
        // the button's last pixel row. Positions are compared in screen coordinates because the
        // popup is a window.
        QCOMPARE(dialog->findChildren<ScheduleDaySelect*>().count(), 1);
        QCOMPARE(popup->pos(), copy->mapToGlobal(QPoint(0, copy->height() - 1)));
        popup->findChild<CCheckBox*>("pWedChkBox")->click();
        popup->findChild<CPushButton*>("pOkBtn")->click();
        QCOMPARE(Describe(dialog->GetRecordParameters()).at(2), QString("2:08:00:00-09:00:00/1/0"));
    }

    void nameCheck_data()
    {
        QTest::addColumn<QList<int>>("slotIndexes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("refusedSlot");

        // The last column gives the slot that should receive the focus, and -1 stands for an
        // accepted name. Two spaces count as empty.
        QTest::newRow("two spaces") << QList<int>{3} << QStringList{"  "} << "Template name cannot be empty." << 3;
        QTest::newRow("a fixed name") << QList<int>{3} << QStringList{"Day Template"} << "Template name already exist."
                                      << 3;
        // With the same new name in both slots, slot 3 passes and the clash is reported at slot 4.
        QTest::newRow("one new name twice") << QList<int>{3, 4} << QStringList{"Alpha", "Alpha"}
                                            << "Template name already exist." << 4;
        // The two new names differ from each other, yet the swap is refused at slot 3, because
        // Template02 is still the name held by slot 4.
        QTest::newRow("two names swapped") << QList<int>{3, 4} << QStringList{"Template02", "Template01"}
                                           << "Template name already exist." << 3;
        QTest::newRow("differs in case only") << QList<int>{4} << QStringList{"template01"} << QString() << -1;
        QTest::newRow("a good rename") << QList<int>{4} << QStringList{"Garage"} << QString() << -1;
    }

    void nameCheck()
    {
        QFETCH(QList<int>, slotIndexes);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(int, refusedSlot);

        ScheduleWidget* dialog = Make();
        // Without a window manager (X11 under Xvfb) nothing activates it.
        dialog->activateWindow();
        // A line edit gets the focus only in an active window, so without this wait the focus
        // check for a refused name could not succeed.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->SetCurrentTemplate(0);
        QSignalSpy named(dialog, kNamed);
        const QList<CRadioEditComb*> combs = Slots(dialog);
        for (int i = 0; i < slotIndexes.count(); ++i)
            combs.at(slotIndexes.at(i))->SetText(texts.at(i));
        // The stored names are taken after the typing but before the click. For a refusal they
        // must be the same afterwards, even in the row where slot 3 alone would have been valid.
        QList<QString> before;
        QList<bool> flags;
        dialog->GetModifiedTempName(&before, &flags);
        dialog->GetConfirmBtn()->click();
        QList<QString> after;
        dialog->GetModifiedTempName(&after, &flags);
        if (refusedSlot >= 0) {
            QVERIFY(dialog->isVisible());
            QCOMPARE(CToolTip::Text(), message);
            QVERIFY(CToolTip::IsVisible());
            QTRY_VERIFY(combs.at(refusedSlot)->findChild<QLineEdit*>()->hasFocus());
            QCOMPARE(after, before);
            QVERIFY(named.isEmpty());
        } else {
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QCOMPARE(named.count(), 1);
            QCOMPARE(flags, OnlyFlags({slotIndexes.first()}));
            QCOMPARE(after.at(slotIndexes.first()), texts.first());
        }
    }

    void confirm_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("no change") << false;
        QTest::newRow("template 5 edited") << true;
    }

    void confirm()
    {
        QFETCH(bool, edit);

        ScheduleWidget* dialog = Make();
        // The edit stays in the frame, with no template change to store it, so confirming has to
        // write it to slot 5 itself. SignalSaveTemplateModified is then emitted once, and not at
        // all without an edit.
        dialog->SetCurrentTemplate(5);
        if (edit)
            Draw(dialog, 0, 100, 140);
        QSignalSpy saved(dialog, kSaved);
        QSignalSpy named(dialog, kNamed);
        dialog->GetConfirmBtn()->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(saved.count(), edit ? 1 : 0);
        QVERIFY(named.isEmpty());
        QCOMPARE(Flags(dialog), OnlyFlags(edit ? QList<int>{5} : QList<int>{}));
        if (edit)
            QCOMPARE(Templates(dialog).at(5), dialog->GetRecordParameters());
    }

    // The frame marked modified with the periods of stored template 4.
    void customEqualToStored()
    {
        ScheduleWidget* dialog = Make();
        dialog->AddScheduleTemplate(Filled());
        dialog->SetRecordParameters(1000, Filled().at(4));
        // Marks the frame as modified without changing a period. Confirming then finds the same
        // periods in template 4 and asks nothing; it flags position 11 but emits no save signal.
        Frame(dialog)->m_vecDayScenes.at(0)->SetModify(true);
        QSignalSpy saved(dialog, kSaved);
        auto asked = OstraTest::RejectNextModal(300);
        dialog->GetConfirmBtn()->click();
        // The wait of 400 ms is longer than the 300 ms given to RejectNextModal, so a late
        // question would still be noticed before the flag is read.
        QTest::qWait(400);
        QVERIFY(!*asked);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(Flags(dialog), OnlyFlags({11}));
        QCOMPARE(Templates(dialog).at(11), Filled().at(4));
        QVERIFY(saved.isEmpty());
    }

    void customNewPeriods()
    {
        ScheduleWidget* dialog = Make();
        // Slots 3 and 7 are both free, and the periods must go to the first, whose name is
        // Template01. Confirming also flags position 11, since the custom schedule itself was
        // changed.
        dialog->AddScheduleTemplate(Filled({3, 7}));
        dialog->SetRecordParameters(1000, Filled().at(4));
        Draw(dialog, 1, 100, 140);
        const Template periods = dialog->GetRecordParameters();
        QSignalSpy saved(dialog, kSaved);
        QString question;
        auto answered = Answer("m_pConfirmBtn", &question);
        dialog->GetConfirmBtn()->click();
        QTRY_VERIFY(*answered);
        QCOMPARE(question, QString("Customized template was modified, do you want to save as schedule template?"));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(Templates(dialog).at(3), periods);
        QCOMPARE(Flags(dialog), OnlyFlags({3, 11}));
        QCOMPARE(NotificationText(), QString("The customized template has been saved as Template01."));
        QCOMPARE(saved.count(), 1);
    }

    // Save as, then overwrite: each answer armed before the question it meets.
    void customTwoQuestions()
    {
        // No slot is free this time, so agreeing to save leads to a second question about
        // overwriting Template01 at position 3.
        ScheduleWidget* dialog = Make();
        dialog->AddScheduleTemplate(Filled());
        dialog->SetRecordParameters(1000, Filled().at(4));
        Draw(dialog, 1, 100, 140);
        QString second;
        std::shared_ptr<bool> secondAnswered;
        auto firstAnswered = OstraTest::OnNextModal([&](QWidget* modal) {
            // The second answer is armed inside the first callback, before the click that leads to
            // the next question. The captured variables are declared outside so that they outlive
            // both callbacks.
            secondAnswered = Answer("m_pConfirmBtn", &second);
            modal->findChild<QPushButton*>("m_pConfirmBtn")->click();
        });
        dialog->GetConfirmBtn()->click();
        QTRY_VERIFY(*firstAnswered);
        // The pointer stays null if the first callback did not run, so it is checked before it is
        // dereferenced.
        QVERIFY(secondAnswered);
        QTRY_VERIFY(*secondAnswered);
        QCOMPARE(second, QString("\"Template01\" will be overwritten. Continue?"));
        QCOMPARE(Templates(dialog).at(3), dialog->GetRecordParameters());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    void saveAs_data()
    {
        QTest::addColumn<QList<int>>("emptySlots");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("notification");

        const QString overwrite = "\"Template01\" will be overwritten. Continue?";
        // An empty fixed slot is no candidate: with only slot 0 free the dialog asks to overwrite
        // Template01. A target of -1 means that nothing is stored.
        QTest::newRow("only fixed slot 0 empty") << QList<int>{0} << "m_pCancelBtn" << overwrite << -1 << QString();
        // A free slot is used without a question. The name is numbered from position 3, so
        // position 5 is Template03.
        QTest::newRow("slot 5 empty") << QList<int>{5} << QString() << QString() << 5
                                      << "The customized template has been saved as Template03.";
        QTest::newRow("all filled, Cancel") << QList<int>() << "m_pCancelBtn" << overwrite << -1 << QString();
        QTest::newRow("all filled, Confirm") << QList<int>() << "m_pConfirmBtn" << overwrite << 3
                                             << "The customized template has been saved as Template01.";
    }

    void saveAs()
    {
        QFETCH(QList<int>, emptySlots);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        QFETCH(int, target);
        QFETCH(QString, notification);

        ScheduleWidget* dialog = Make();
        const TemplateList host = Filled(emptySlots);
        dialog->AddScheduleTemplate(host);
        dialog->SetRecordParameters(1000, Filled().at(4));
        Draw(dialog, 1, 100, 140);
        const Template periods = dialog->GetRecordParameters();
        QSignalSpy saved(dialog, kSaved);
        QString asked;
        auto answered = answer.isEmpty() ? OstraTest::RejectNextModal(300) : Answer(answer, &asked);
        Button(dialog, "m_pBtnSaveAs")->click();
        if (answer.isEmpty()) {
            QTest::qWait(400);
            QVERIFY(!*answered);
        } else {
            QTRY_VERIFY(*answered);
        }
        QCOMPARE(asked, question);
        // Position 11 keeps the periods passed to SetRecordParameters and not the drawn ones, and
        // its flag stays unset: Save As writes only the target slot, while confirming also stores
        // the custom schedule.
        TemplateList expected = host;
        expected[11] = Filled().at(4);
        if (target >= 0)
            expected[target] = periods;
        QCOMPARE(Templates(dialog), expected);
        QCOMPARE(Flags(dialog), OnlyFlags(target >= 0 ? QList<int>{target} : QList<int>{}));
        QCOMPARE(NotificationText(), notification);
        QCOMPARE(saved.count(), target >= 0 ? 1 : 0);
        QVERIFY(dialog->isVisible());
    }

    void saveAsDuplicate()
    {
        ScheduleWidget* dialog = Make();
        dialog->AddScheduleTemplate(Filled({3}));
        dialog->SetRecordParameters(1000, Empty());
        // The frame is loaded with the periods of template 6. Slot 3 is free, but the duplicate is
        // found first, so the slot stays empty and only the notification appears.
        Frame(dialog)->LoadScheduleTemplate(Filled().at(6));
        QSignalSpy saved(dialog, kSaved);
        Button(dialog, "m_pBtnSaveAs")->click();
        QCOMPARE(NotificationText(), QString("The same template is existed."));
        QCOMPARE(Flags(dialog), OnlyFlags({}));
        QCOMPARE(Templates(dialog).at(3), Empty());
        QVERIFY(saved.isEmpty());
    }

    void closeButton_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("open");

        // Here open tells whether the dialog stays on screen: cancelling the question keeps it,
        // confirming discards the edit and closes with Rejected. Without a change there is no
        // question.
        QTest::newRow("nothing changed") << false << QString() << false;
        QTest::newRow("changed, Cancel") << true << "m_pCancelBtn" << true;
        QTest::newRow("changed, Confirm") << true << "m_pConfirmBtn" << false;
    }

    void closeButton()
    {
        QFETCH(bool, change);
        QFETCH(QString, answer);
        QFETCH(bool, open);

        ScheduleWidget* dialog = Make();
        dialog->SetCurrentTemplate(4);
        if (change)
            Draw(dialog, 0, 100, 140);
        QString asked;
        // An empty answer means that no question is expected. The rejecting driver is still armed,
        // so an unexpected one is closed and then reported by its flag.
        auto answered = answer.isEmpty() ? OstraTest::RejectNextModal(300) : Answer(answer, &asked);
        dialog->GetCloseBtn()->click();
        if (answer.isEmpty()) {
            QTest::qWait(400);
            QVERIFY(!*answered);
        } else {
            QTRY_VERIFY(*answered);
            QCOMPARE(asked, QString("Template was modified, do you want to exit without saving it?"));
        }
        QCOMPARE(dialog->isVisible(), open);
        if (!open)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void cancel()
    {
        ScheduleWidget* dialog = Make();
        dialog->SetCurrentTemplate(4);
        Draw(dialog, 0, 100, 140);
        QSignalSpy saved(dialog, kSaved);
        // Unlike the close button, Cancel is checked with a pending edit and no armed answer. The
        // edit was still only in the frame, so no slot is flagged.
        dialog->GetCancelBtn()->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(saved.isEmpty());
        QCOMPARE(Flags(dialog), OnlyFlags({}));
    }

    // A rejected run keeps switched-away edits until the host rolls back.
    void rollBack()
    {
        ScheduleWidget* dialog = Make();
        const TemplateList host = Filled();
        dialog->AddScheduleTemplate(host);
        dialog->SetTemplateName({"", "", "", "", "", "Given"});
        dialog->SetCurrentTemplate(3);
        Draw(dialog, 1, 100, 140);
        // The change to template 4 stores the drawn period in slot 3, so the later Cancel can no
        // longer discard it. Only CancleTemplateEdit brings back the host's list.
        QVERIFY(QMetaObject::invokeMethod(dialog, "OnTempChanged", Q_ARG(int, 4)));
        Slots(dialog).at(6)->SetText("Typed");
        dialog->GetCancelBtn()->click();
        QList<bool> flags;
        QVERIFY(Templates(dialog, &flags).at(3) != host.at(3));
        QCOMPARE(flags, OnlyFlags({3}));
        dialog->CancleTemplateEdit();
        QCOMPARE(Templates(dialog, &flags), host);
        // The roll back restores the periods but leaves the flag of slot 3 set, so a flag by
        // itself does not prove that the data differs from the host's.
        QCOMPARE(flags, OnlyFlags({3}));
        QCOMPARE(SlotTexts(dialog).at(5), QString("Given"));
        // Names return to those given by the host, or to the default where an empty name or none
        // was given: position 6 is Template04.
        QCOMPARE(SlotTexts(dialog).at(6), QString("Template04"));
    }

    void nullOutputs()
    {
        ScheduleWidget* dialog = Make();
        // The outputs start with values the dialog would not return, one entry instead of twelve,
        // so any write is noticed. If either pointer is null, the other output must stay as it
        // was.
        TemplateList templates{Empty()};
        QList<bool> flags{true};
        QList<QString> names{"x"};
        dialog->GetModifiedTempData(nullptr, &flags);
        dialog->GetModifiedTempData(&templates, nullptr);
        dialog->GetModifiedTempName(nullptr, &flags);
        dialog->GetModifiedTempName(&names, nullptr);
        QCOMPARE(templates.count(), 1);
        QCOMPARE(flags, QList<bool>{true});
        QCOMPARE(names, QList<QString>{"x"});
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it for the test to link.
OSTRA_TEST_MAIN(TestScheduleWidget)
#include "tst_ScheduleWidget.moc"
