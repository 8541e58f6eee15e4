/*
 * Runs a real ScheduleFrame and checks how its day buttons, its row scenes and its time pop-up
 * stay in step. Templates map a zero-based row to its periods; they go in through
 * LoadScheduleTemplate, are changed by clicks, drags or directly invoked slots, and come back
 * through GetCurTemplateData, which Describe turns into one string per row. Such a string reads
 * row:start-stop/type/volume, with periods separated by commas. MakeFrame builds the frame a test
 * works on and cleanup destroys it, while init and cleanup also set and restore the process-wide
 * locale, dialog flag and cursor position that would otherwise leak between tests.
 */
#include "RecordingTranslator.h"
#include "SceneMouse.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "WarningRecorder.h"

#include "Calendar/TimeEdit.h"
#include "Core/InitGuiModule.h"
#include "Dialog/InformationDlg.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleFrame.h"
#include "Schedule/ScheduleTimeFrame.h"
#include "Slider/Slider.h"

#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>

using namespace OstraGUIToolkit;
using namespace OstraTest::Schedule;
namespace Mouse = OstraTest::SceneMouse;

namespace {

using Template = QMap<int, std::vector<ScheduleData>>;

// Monday 08:00-09:00 Event volume 40 and 10:00-11:00, Tuesday 12:00-13:00,
// Wednesday 14:00-15:00; the other days empty.
Template Week()
{
    // Rows 3 to 6 get no map entry at all, so loading this week also exercises days that are
    // missing from the template.
    Template week;
    week[0] = {Period("08:00-09:00", ScheduleData::Event, 40), Period("10:00-11:00")};
    week[1] = Day({"12:00-13:00"});
    week[2] = Day({"14:00-15:00"});
    return week;
}

// The screen point of a press at scene x on the row's line.
QPoint PressBar(ScheduleFrame* frame, int row, double x)
{
    CGraphicsView* view = frame->m_vecDayViews.at(row);
    // Height 7 is the middle of the 14 unit high scene. Horizontally 576 units span 24 hours, 24
    // per hour, so x = 300 means 12:30, inside Tuesday's 12:00-13:00 bar.
    const QPointF scenePos(x, 7);
    const QPoint screen = view->viewport()->mapToGlobal(view->mapFromScene(scenePos));
    // The events go to the scene itself, so the matching screen point has to be passed along with
    // the press; the frame places its pop-up by it. The release ends the gesture before the test
    // goes on.
    Mouse::PressAt(frame->m_vecDayScenes.at(row), scenePos, screen);
    Mouse::Release(frame->m_vecDayScenes.at(row), scenePos);
    return screen;
}

// The pop-up exists as a hidden, disabled child from construction on, so this finds it before any
// bar has been pressed.
CScheduleTimeFrame* Popup(const ScheduleFrame* frame)
{
    return frame->findChild<CScheduleTimeFrame*>();
}

// One flag per row, top to bottom, which lets a test show that the untouched rows stayed
// unmodified.
QList<bool> Modified(const ScheduleFrame* frame)
{
    QList<bool> flags;
    for (const ScheduleDayScene* scene : frame->m_vecDayScenes)
        flags << scene->HasModify();
    return flags;
}

} // namespace

class TestScheduleFrame : public QObject
{
    Q_OBJECT

private:
    // Replaces any earlier frame, so pointers taken from that one become invalid. The holiday row
    // is added before the frame is shown, and the wait makes positions on the screen usable for
    // the mouse tests.
    ScheduleFrame* MakeFrame(bool bHoliday = false)
    {
        m_pFrame.reset(new ScheduleFrame);
        if (bHoliday)
            m_pFrame->LoadHoliday();
        // Leaves room above and to the left, so that a cursor position 20 pixels outside the frame
        // is still on the screen.
        m_pFrame->move(100, 100);
        m_pFrame->show();
        if (!QTest::qWaitForWindowExposed(m_pFrame.data()))
            qWarning("frame not exposed");
        return m_pFrame.data();
    }

    // Owns the frame; the raw pointers the tests hold are valid until the next reset, at the
    // latest in cleanup.
    QScopedPointer<ScheduleFrame> m_pFrame;
    QLocale m_oldLocale;

private slots:
    // Runs before each data row, not just once per test function. English must be set before a
    // frame is built, since the button texts are compared with "Mon", "Tue" and so on. The dialog
    // flag is static, so it is cleared to keep an earlier test's value out of this one.
    void init()
    {
        m_oldLocale = GetGuiLocale();
        InitGuiLocale(QLocale(QLocale::English));
        CInformationDlg::m_bInfoDlgShow = false;
    }

    // Runs after failed rows too. The frame goes first, while the locale it was built with is
    // still in force, and the cursor is moved away because popupHides leaves it on or near the
    // frame.
    void cleanup()
    {
        m_pFrame.reset();
        InitGuiLocale(m_oldLocale);
        QCursor::setPos(0, 0);
    }

    void rows_data()
    {
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QStringList>("texts");

        const QStringList week{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        QTest::newRow("week") << false << week;
        QTest::newRow("with holidays") << true << (QStringList(week) << "Holiday");
    }

    void rows()
    {
        QFETCH(bool, holiday);
        QFETCH(QStringList, texts);

        OstraTest::CRecordingTranslator translator;
        translator.Install();
        {
            // A string-based connect that fails only prints a warning and construction goes on, so
            // the message text is what gives it away. The block limits the recording to building
            // and showing the frame.
            OstraTest::CWarningRecorder warnings;
            MakeFrame(holiday);
            QCOMPARE(warnings.Containing("QObject::connect"), QStringList());
            QCOMPARE(warnings.Containing("QFormLayout"), QStringList());
        }
        ScheduleFrame* frame = m_pFrame.data();
        // The holiday text is looked up only when LoadHoliday has run, so a plain week must not
        // ask for it.
        QCOMPARE(translator.Contains("ScheduleFrame", "Holiday"), holiday);
        QCOMPARE(frame->m_vecDayBtns.count(), texts.count());
        QCOMPARE(frame->m_vecDayScenes.count(), texts.count());
        QCOMPARE(frame->m_vecRowWidgets.count(), texts.count());
        QCOMPARE(frame->m_vecDayViews.count(), texts.count());
        for (int i = 0; i < texts.count(); ++i) {
            QPushButton* button = frame->m_vecDayBtns.at(i);
            QCOMPARE(button->text(), texts.at(i));
            QCOMPARE(button->objectName(), QString("DayBtn"));
            QCOMPARE(button->size(), QSize(50, 34));
            QWidget* container = frame->m_vecRowWidgets.at(i);
            QCOMPARE(container->objectName(), QString("pScheduleOuter"));
            QCOMPARE(container->size(), QSize(635, 44));
            CGraphicsView* view = frame->m_vecDayViews.at(i);
            QCOMPARE(view->parentWidget(), container);
            QCOMPARE(view->size(), QSize(576, 14));
            QCOMPARE(view->scene(), frame->m_vecDayScenes.at(i));
            // Scene and view have the same size, so one scene unit is one pixel and an hour is 576
            // / 24 = 24 pixels wide.
            QCOMPARE(frame->m_vecDayScenes.at(i)->sceneRect(), QRectF(0, 0, 576, 14));
            QCOMPARE(frame->m_vecDayScenes.at(i)->parent(), container);
        }
        // Rows follow each other down the frame.
        for (int i = 1; i < texts.count(); ++i)
            QVERIFY(frame->m_vecRowWidgets.at(i)->y() > frame->m_vecRowWidgets.at(i - 1)->y());
        // -1 stands for no day selected; otherwise the value is a zero-based row.
        QCOMPARE(frame->m_iSelectedDay, -1);
        QVERIFY(Popup(frame)->isHidden());
        QVERIFY(!Popup(frame)->isEnabled());
    }

    // Tuesday gets ten records, one for each hour from 0 to 9, and the expected lists leave out
    // hour 2 because its start equals its stop.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<int>("maxItems");
        QTest::addColumn<QStringList>("expected");

        const QString monday = "0:10:00:00-11:00:00/1/0,08:00:00-09:00:00/2/30";
        QStringList tuesday;
        for (int hour = 0; hour < 10; ++hour) {
            if (hour != 2)
                tuesday << QString("%1:00:00-%1:30:00/1/0").arg(hour, 2, 10, QChar('0'));
        }
        // With a maximum of 8 the records for hours 0 to 7 are taken. Hour 2 is among them and
        // uses up a place without giving a bar, so seven periods remain: 0, 1, 3, 4, 5, 6 and 7.
        const QString first8 = "1:" + tuesday.mid(0, 7).join(',');
        const QString all = "1:" + tuesday.join(',');
        const QStringList rest{"2:", "3:", "4:", "5:", "6:23:00:00-23:59:59/3/0"};
        QTest::newRow("eight") << false << 8 << (QStringList{monday, first8} + rest);
        QTest::newRow("ten") << false << 10 << (QStringList{monday, all} + rest);
        QTest::newRow("negative limits nothing") << false << -1 << (QStringList{monday, all} + rest);
        // The template holds a day 7 in all the rows of this table, but it reads back only when
        // the frame has a holiday row; elsewhere it is dropped without an entry.
        QTest::newRow("holiday row") << true << 8
                                     << (QStringList{monday, first8} + rest << "7:01:00:00-02:00:00/16/0");
    }

    // Skipped start == stop records count toward the maximum; a missing day
    // reads back empty; the order is the order loaded.
    void roundTrip()
    {
        QFETCH(bool, holiday);
        QFETCH(int, maxItems);
        QFETCH(QStringList, expected);

        ScheduleFrame* frame = MakeFrame(holiday);
        frame->SetMaxItemNum(maxItems);
        Template schedule;
        // Deliberately not in time order, so that sorting anywhere on the way would show.
        schedule[0] = {Period("10:00-11:00"), Period("08:00-09:00", ScheduleData::Event, 30)};
        for (int hour = 0; hour < 10; ++hour) {
            const QString h = QString("%1").arg(hour, 2, 10, QChar('0'));
            schedule[1].push_back(Period(hour == 2 ? h + ":00-" + h + ":00" : h + ":00-" + h + ":30"));
        }
        // Days 2, 4 and 5 are present but empty while day 3 is missing; both kinds must read back
        // as an empty row.
        schedule[2] = {};
        schedule[4] = {};
        schedule[5] = {};
        schedule[6] = {Period("23:00-23:59:59", ScheduleData::Command)};
        schedule[7] = {Period("01:00-02:00", ScheduleData::IntellRecord)};
        frame->LoadScheduleTemplate(schedule);
        QCOMPARE(Describe(frame->GetCurTemplateData()), expected);
        // Loading is not an edit, so nothing needs saving afterwards.
        QVERIFY(!frame->CheckForSave());
    }

    void drawnBarComesLast()
    {
        ScheduleFrame* frame = MakeFrame();
        frame->SetEnableEdit(true);
        Template schedule;
        schedule[0] = Day({"10:00-11:00", "08:00-09:00"});
        frame->LoadScheduleTemplate(schedule);
        // Dragging over free space draws a new bar: 24 / 24 = 01:00 to 48 / 24 = 02:00. It is the
        // earliest of the day but is listed last, with type 1 and volume 0.
        Mouse::Drag(frame->m_vecDayScenes.at(0), QPointF(24, 7), QPointF(48, 7));
        const QStringList days = Describe(frame->GetCurTemplateData());
        QCOMPARE(days.first(), QString("0:10:00:00-11:00:00/1/0,08:00:00-09:00:00/1/0,01:00:00-02:00:00/1/0"));
        QVERIFY(frame->CheckForSave());
    }

    void clear()
    {
        ScheduleFrame* frame = MakeFrame();
        frame->SetEnableEdit(true);
        frame->LoadScheduleTemplate(Week());
        QVERIFY(!frame->CheckForSave());
        PressBar(frame, 1, 300);
        QVERIFY(Popup(frame)->isVisible());
        frame->Clear();
        QVERIFY(frame->CheckForSave());
        // Clearing marks all seven rows as modified, including those that had no bars to lose.
        QCOMPARE(Modified(frame), QList<bool>({true, true, true, true, true, true, true}));
        QCOMPARE(Describe(frame->GetCurTemplateData()),
                 QStringList({"0:", "1:", "2:", "3:", "4:", "5:", "6:"}));
        QVERIFY(Popup(frame)->isHidden());
    }

    // The id counts from 1 and the rows from 0, so id 3 is row 2, Wednesday. A modifiedRow of -1
    // means that no row may change.
    void copy_data()
    {
        QTest::addColumn<int>("selectRow");
        QTest::addColumn<bool>("noSelected");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("modifiedRow");

        const QString monday = "0:08:00:00-09:00:00/2/40,10:00:00-11:00:00/1/0";
        const QStringList unchanged{monday, "1:12:00:00-13:00:00/1/0", "2:14:00:00-15:00:00/1/0",
                                    "3:", "4:", "5:", "6:"};
        QStringList ontoWednesday = unchanged;
        // The copy replaces Wednesday's own bar and keeps times and types, but not the volume:
        // Monday's 40 arrives as 0.
        ontoWednesday[2] = "2:08:00:00-09:00:00/2/0,10:00:00-11:00:00/1/0";
        QTest::newRow("onto itself") << 0 << false << 1 << unchanged << -1;
        // Id 8 would be row 7, which a frame without holidays does not have, so the copy must be
        // ignored.
        QTest::newRow("holiday id without the row") << 0 << false << 8 << unchanged << -1;
        QTest::newRow("Wednesday") << 0 << false << 3 << ontoWednesday << 2;
        QTest::newRow("no day ever selected") << -1 << false << 3 << unchanged << -1;
        // SetNoSelected resets the look of the button but not the source of the copy, so Monday is
        // still copied.
        QTest::newRow("after SetNoSelected") << 0 << true << 3 << ontoWednesday << 2;
        QTest::newRow("id 0") << 0 << false << 0 << unchanged << -1;
        QTest::newRow("id -1") << 0 << false << -1 << unchanged << -1;
    }

    void copy()
    {
        QFETCH(int, selectRow);
        QFETCH(bool, noSelected);
        QFETCH(int, id);
        QFETCH(QStringList, expected);
        QFETCH(int, modifiedRow);

        ScheduleFrame* frame = MakeFrame();
        frame->LoadScheduleTemplate(Week());
        // With -1 no button is clicked and the frame has no day to copy from.
        if (selectRow >= 0)
            frame->m_vecDayBtns.at(selectRow)->click();
        if (noSelected) {
            frame->SetNoSelected();
            QCOMPARE(frame->m_vecDayBtns.at(selectRow)->objectName(), QString("DayBtn"));
        }
        frame->OnCheckdDay(id);
        QCOMPARE(Describe(frame->GetCurTemplateData()), expected);
        QList<bool> modified;
        for (int i = 0; i < 7; ++i)
            modified << (i == modifiedRow);
        QCOMPARE(Modified(frame), modified);
    }

    // Selecting a day and selecting bars are separate: Thursday has no bars, so its scene counts
    // as selected while the signal carries false. Monday's click selects both its bars and the
    // signal carries true. The row selected before must give up its selection and its look.
    void dayButtons()
    {
        ScheduleFrame* frame = MakeFrame();
        // The two rules depend on the object name, and Qt does not reapply a style sheet when a
        // name changes. The colour checks therefore fail if the frame renames a button without
        // restyling it.
        frame->setStyleSheet("QPushButton#SelectedDayBtn { color: #ff0000; } QPushButton#DayBtn { color: #0000ff; }");
        frame->LoadScheduleTemplate(Week());
        QSignalSpy selected(frame, SIGNAL(SignalScenceSelected(bool)));

        QPushButton* thursday = frame->m_vecDayBtns.at(3);
        thursday->click();
        QVERIFY(!selected.isEmpty());
        // One click may emit several times, so the last value is the one that counts.
        QCOMPARE(selected.last().at(0).toBool(), false);
        QCOMPARE(frame->m_iSelectedDay, 3);
        QCOMPARE(thursday->objectName(), QString("SelectedDayBtn"));
        QVERIFY(thursday->font().underline());
        QCOMPARE(thursday->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QVERIFY(frame->m_vecDayScenes.at(3)->IsSelected());

        selected.clear();
        QPushButton* monday = frame->m_vecDayBtns.at(0);
        monday->click();
        QCOMPARE(selected.last().at(0).toBool(), true);
        QCOMPARE(frame->m_iSelectedDay, 0);
        QCOMPARE(frame->m_vecDayScenes.at(0)->selectedItems().count(), 2);
        QVERIFY(frame->m_vecDayScenes.at(0)->IsSelected());
        QVERIFY(!frame->m_vecDayScenes.at(3)->IsSelected());
        QCOMPARE(thursday->objectName(), QString("DayBtn"));
        QVERIFY(!thursday->font().underline());
        QCOMPARE(thursday->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    }

    void popupPlacedUnderBar()
    {
        ScheduleFrame* frame = MakeFrame();
        frame->SetEnableEdit(true);
        frame->LoadScheduleTemplate(Week());
        QSignalSpy selected(frame, SIGNAL(SignalScenceSelected(bool)));
        const QPoint screen = PressBar(frame, 1, 300);
        CScheduleTimeFrame* popup = Popup(frame);
        QVERIFY(popup->isVisible());
        QVERIFY(popup->isEnabled());
        // The pop-up starts 68 pixels left of the press and 38 below the top of the row, which is
        // 44 high, so it overlaps the row's lowest 6 pixels.
        QCOMPARE(popup->pos(), QPoint(frame->mapFromGlobal(screen).x() - 68, frame->m_vecRowWidgets.at(1)->y() + 38));
        // The fields show the limits of the bar, 12:00 and 13:00, not the pressed time of 12:30.
        QCOMPARE(popup->findChild<CTimeEdit*>("m_pEditStartTime")->time(), QTime(12, 0));
        QCOMPARE(popup->findChild<CTimeEdit*>("m_pEditStopTime")->time(), QTime(13, 0));
        QCOMPARE(frame->m_iSelectedDay, 1);
        QCOMPARE(frame->m_vecDayBtns.at(1)->objectName(), QString("SelectedDayBtn"));
        QVERIFY(!selected.isEmpty());
        QVERIFY(selected.last().at(0).toBool());
    }

    // Confirmed times and a volume reach the pressed bar.
    void popupApplies()
    {
        ScheduleFrame* frame = MakeFrame();
        frame->SetEnableEdit(true);
        frame->SetScheduleDaySceneVolumeVisible(true);
        frame->SetVolumeVisible(true);
        frame->LoadScheduleTemplate(Week());
        PressBar(frame, 1, 300);
        CScheduleTimeFrame* popup = Popup(frame);
        popup->findChild<CTimeEdit*>("m_pEditStartTime")->setTime(QTime(12, 30));
        popup->findChild<CTimeEdit*>("m_pEditStopTime")->setTime(QTime(14, 0));
        // The edited times are confirmed with this button before the bar is read back.
        popup->findChild<QPushButton*>("m_pBtnOk")->click();
        QCOMPARE(Describe(frame->GetCurTemplateData()).at(1), QString("1:12:30:00-14:00:00/1/0"));
        // The volume needs no confirmation: moving the slider changes the same bar at once, even
        // after the times were confirmed, and leaves those times alone.
        popup->findChild<CSlider*>("m_pSliderVolume")->setValue(25);
        QCOMPARE(Describe(frame->GetCurTemplateData()).at(1), QString("1:12:30:00-14:00:00/1/25"));
        QVERIFY(frame->CheckForSave());
    }

    // The first column picks the branch in popupHides. A name that matches none of them falls into
    // the last branch, the leave into the pop-up, so a new case needs its own branch there.
    void popupHides_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("visible");

        QTest::newRow("day click") << "day" << false;
        QTest::newRow("Clear") << "clear" << false;
        QTest::newRow("SetNoSelected") << "noselected" << false;
        QTest::newRow("deletion") << "delete" << false;
        QTest::newRow("deselection") << "deselect" << false;
        QTest::newRow("press in the frame's margin") << "press" << false;
        QTest::newRow("press in a row's container") << "pressrow" << false;
        QTest::newRow("press on the pop-up's place") << "presspopup" << true;
        QTest::newRow("leave outside") << "leave" << false;
        QTest::newRow("leave into the pop-up") << "leavepopup" << true;
    }

    void popupHides()
    {
        QFETCH(QString, how);
        QFETCH(bool, visible);

        ScheduleFrame* frame = MakeFrame();
        frame->SetEnableEdit(true);
        frame->LoadScheduleTemplate(Week());
        PressBar(frame, 1, 300);
        CScheduleTimeFrame* popup = Popup(frame);
        QVERIFY(popup->isVisible());
        // A leave event carries no position, so the two leave cases differ solely in where the
        // cursor is put before the event is sent.
        QEvent leave(QEvent::Leave);
        if (how == "day") {
            frame->m_vecDayBtns.at(4)->click();
        } else if (how == "clear") {
            frame->Clear();
        } else if (how == "noselected") {
            frame->SetNoSelected();
        } else if (how == "delete") {
            // Invoking the signal by name emits it, which runs whatever is connected to it; the
            // empty Tuesday proves that the pressed bar was really deleted.
            QVERIFY(QMetaObject::invokeMethod(frame, "SignalDeleteSelectItem"));
            QCOMPARE(Describe(frame->GetCurTemplateData()).at(1), QString("1:"));
        } else if (how == "deselect") {
            // Changes nothing but the scene's selection, so the frame has to notice that by
            // itself.
            frame->m_vecDayScenes.at(1)->clearSelection();
        } else if (how == "press") {
            QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        } else if (how == "pressrow") {
            // The event goes to the frame and not to the row's container, with the position in
            // frame coordinates. The same holds for the press on the pop-up's place, where the
            // position alone keeps the pop-up open.
            QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, frame->m_vecRowWidgets.at(5)->pos() + QPoint(2, 2));
        } else if (how == "presspopup") {
            QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, popup->geometry().center());
        } else if (how == "leave") {
            QCursor::setPos(frame->mapToGlobal(QPoint(-20, -20)));
            QCoreApplication::sendEvent(frame, &leave);
        } else {
            QCursor::setPos(popup->mapToGlobal(popup->rect().center()));
            QCoreApplication::sendEvent(frame, &leave);
        }
        QCOMPARE(popup->isVisible(), visible);
    }

    // Load, clear and copy delete the bar behind the pop-up; its late values
    // then change nothing (ASan watches the freed bar).
    void lateValuesAfterBarsWent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("LoadScheduleTemplate") << "load";
        QTest::newRow("Clear") << "clear";
        QTest::newRow("copy onto the pressed day") << "copy";
    }

    void lateValuesAfterBarsWent()
    {
        QFETCH(QString, how);

        ScheduleFrame* frame = MakeFrame();
        frame->SetEnableEdit(true);
        frame->LoadScheduleTemplate(Week());
        PressBar(frame, 1, 300);
        QVERIFY(Popup(frame)->isVisible());
        if (how == "load") {
            // The same week is loaded again, so an equal bar stands where the pressed one was;
            // late values must not reach it either.
            frame->LoadScheduleTemplate(Week());
        } else if (how == "clear") {
            frame->Clear();
        } else {
            frame->m_vecDayBtns.at(0)->click();
            // Id 2 is Tuesday, so Monday's bars replace the one that was pressed. Clicking Tuesday
            // afterwards makes it the selected day again, which shows that a selected row is not
            // enough for late values to be applied.
            frame->OnCheckdDay(2);
            frame->m_vecDayBtns.at(1)->click();
            QVERIFY(frame->m_vecDayScenes.at(1)->IsSelected());
        }
        const QStringList before = Describe(frame->GetCurTemplateData());
        // invokeMethod returns false when no method fits the name and arguments, so the check
        // keeps a renamed slot from turning this into a test of nothing.
        QVERIFY(QMetaObject::invokeMethod(frame, "OnScheduleTimeEditFinished", Q_ARG(QTime, QTime(1, 0)),
                                          Q_ARG(QTime, QTime(2, 0)), Q_ARG(int, 5)));
        QVERIFY(QMetaObject::invokeMethod(frame, "OnVolumeChanged", Q_ARG(int, 7)));
        QCOMPARE(Describe(frame->GetCurTemplateData()), before);
        QVERIFY(Popup(frame)->isHidden());
        // Late values must be dropped silently, without an information dialog.
        QVERIFY(!CInformationDlg::m_bInfoDlgShow);
    }

    void changeWithoutSender()
    {
        ScheduleFrame* frame = MakeFrame();
        // Called directly and not through a signal, the slot has no sender() and cannot tell which
        // row the change belongs to; it must neither open the pop-up nor select a day.
        QVERIFY(QMetaObject::invokeMethod(frame, "OnTimeItemChange", Q_ARG(QTime, QTime(1, 0)),
                                          Q_ARG(QTime, QTime(2, 0)), Q_ARG(QPoint, QPoint(10, 10)),
                                          Q_ARG(int, 0)));
        QVERIFY(Popup(frame)->isHidden());
        QCOMPARE(frame->m_iSelectedDay, -1);
    }

    // Only the edit flag reaches a holiday row added later, through a load.
    void settingsBeforeHoliday()
    {
        // MakeFrame would add the holiday row before the settings could be made, so the frame is
        // built by hand; it is never shown.
        m_pFrame.reset(new ScheduleFrame);
        ScheduleFrame* frame = m_pFrame.data();
        frame->SetEnableEdit(true);
        const QCursor cross(Qt::CrossCursor);
        frame->SetCursor(cross);
        frame->LoadHoliday();
        QCOMPARE(frame->m_vecDayViews.at(0)->m_cursor.shape(), Qt::CrossCursor);
        QVERIFY(frame->m_vecDayViews.at(7)->m_cursor.shape() != Qt::CrossCursor);
        frame->SetEnableEdit(false);
        frame->SetEnableEdit(true);
        // Switches off the holiday scene alone, behind the frame's back. The frame's own flag
        // stays on, so a bar that can be moved later shows that the load passed the flag on.
        frame->m_vecDayScenes.at(7)->SetEnableEdit(false);
        Template schedule;
        schedule[7] = Day({"01:00-02:00"});
        frame->LoadScheduleTemplate(schedule);
        // The load made the holiday bar editable: it moves.
        Mouse::Drag(frame->m_vecDayScenes.at(7), QPointF(36, 7), QPointF(60, 7));
        // The drag starts at 36 / 24 = 01:30, the middle of the bar, and covers 24 units, so the
        // whole bar moves on by one hour and keeps its length.
        QCOMPARE(Describe(frame->GetCurTemplateData()).at(7), QString("7:02:00:00-03:00:00/1/0"));
    }
};

OSTRA_TEST_MAIN(TestScheduleFrame)
#include "tst_ScheduleFrame.moc"
