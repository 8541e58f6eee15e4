/*
 * Exercises the frame that shows a single day line: its one row, the loading of a week template,
 * the time pop-up and the calls that must leave the row alone. Tests build the frame with
 * MakeFrame, load Week() where they need bars, and then drive it through its scene, its button or
 * direct events. PressFirstBar relies on Week() being loaded, as it presses a fixed position
 * inside one of Monday's bars. Results are read back mainly through GetCurTemplateData, and
 * cleanup destroys the frame after each test.
 */
#include "RecordingTranslator.h"
#include "SceneMouse.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "WarningRecorder.h"

#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayPlanFrame.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleFrame.h"
#include "Schedule/ScheduleTimeFrame.h"

#include <QFormLayout>
#include <QPushButton>
#include <QScopedPointer>

using namespace OstraGUIToolkit;
using namespace OstraTest::Schedule;
namespace Mouse = OstraTest::SceneMouse;

namespace {

using Template = QMap<int, std::vector<ScheduleData>>;

// Must match the warning word for word, because ignoreMessage compares the whole text.
const char* const kNoHoliday = "ScheduleDayPlanFrame::LoadHoliday: a day plan has no holiday row";

Template Week()
{
    Template week;
    // The later period comes first, and weekTemplate expects the same order back. On the line the
    // 08:00 bar lies at x 192 to 216 and the 10:00 bar at 240 to 264.
    week[0] = Day({"10:00-11:00", "08:00-09:00"});
    // A period for another day, which must not turn up in the data read from the frame.
    week[1] = Day({"12:00-13:00"});
    return week;
}

} // namespace

class TestScheduleDayPlanFrame : public QObject
{
    Q_OBJECT

private:
    // Builds, shows and returns a fresh frame. m_pFrame keeps ownership, so callers must not
    // delete the result, and a second call would destroy the first frame.
    ScheduleDayPlanFrame* MakeFrame()
    {
        m_pFrame.reset(new ScheduleDayPlanFrame);
        m_pFrame->SetEnableEdit(true);
        m_pFrame->move(100, 100);
        m_pFrame->show();
        // QVERIFY contains a plain return and would not compile in a function that returns a
        // value, so a failed exposure is only reported as a warning.
        if (!QTest::qWaitForWindowExposed(m_pFrame.data()))
            qWarning("frame not exposed");
        return m_pFrame.data();
    }

    // Presses the line's first bar; the pop-up opens under it.
    QPoint PressFirstBar()
    {
        // Press and release go to the scene directly, while the view serves to work out the screen
        // point. x 204 is the middle of the 08:00 bar: 192 plus half of 24. The point is returned
        // so that popupPlace can derive the expected position from it.
        CGraphicsView* view = m_pFrame->m_vecDayViews.at(0);
        const QPointF scenePos(204, 7);
        const QPoint screen = view->viewport()->mapToGlobal(view->mapFromScene(scenePos));
        Mouse::PressAt(m_pFrame->m_vecDayScenes.at(0), scenePos, screen);
        Mouse::Release(m_pFrame->m_vecDayScenes.at(0), scenePos);
        return screen;
    }

    // Looks the pop-up up among the frame's children on each call, so no pointer to it outlives
    // the frame.
    CScheduleTimeFrame* Popup() const { return m_pFrame->findChild<CScheduleTimeFrame*>(); }

    QScopedPointer<ScheduleDayPlanFrame> m_pFrame;

private slots:
    void cleanup()
    {
        m_pFrame.reset();
        QCursor::setPos(0, 0);
    }

    void row()
    {
        // Installed before the frame is built, so that the texts translated during construction
        // are recorded.
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        {
            // A string connection with a wrong signature still compiles and merely prints a
            // warning at run time. The inner block limits the recording to the construction, where
            // such warnings are collected and must be absent.
            OstraTest::CWarningRecorder warnings;
            MakeFrame();
            QCOMPARE(warnings.Containing("QObject::connect"), QStringList());
        }
        ScheduleDayPlanFrame* frame = m_pFrame.data();
        // A null result shows that the frame does not derive from ScheduleFrame, so code looking
        // for that type will not find this one.
        QVERIFY(!qobject_cast<ScheduleFrame*>(static_cast<QObject*>(frame)));
        QVERIFY(translator.Contains("ScheduleDayPlanFrame", "DayPlan"));
        QCOMPARE(frame->m_vecDayBtns.count(), 1);
        QCOMPARE(frame->m_vecDayBtns.at(0)->text(), QString("DayPlan"));
        QCOMPARE(frame->m_vecDayBtns.at(0)->objectName(), QString("DayBtn"));
        QCOMPARE(frame->m_vecRowWidgets.at(0)->objectName(), QString("pScheduleOuter"));
        QCOMPARE(frame->m_vecDayViews.at(0)->size(), QSize(576, 14));
        auto* layout = qobject_cast<QFormLayout*>(frame->layout());
        QVERIFY(layout);
        QCOMPARE(layout->rowCount(), 1);
        QCOMPARE(layout->itemAt(0, QFormLayout::FieldRole)->widget(), frame->m_vecRowWidgets.at(0));
        QVERIFY(Popup()->isHidden());
    }

    // Monday's periods, under key 0 only; a missing key 0 loads empty.
    void weekTemplate()
    {
        ScheduleDayPlanFrame* frame = MakeFrame();
        frame->LoadScheduleTemplate(Week());
        QCOMPARE(Describe(frame->GetCurTemplateData()),
                 QStringList{"0:10:00:00-11:00:00/1/0,08:00:00-09:00:00/1/0"});
        // Loading a template without key 0 also clears what the first load left. The period under
        // key 3 is not moved to the row: the result is "0:", the key with no periods after it.
        Template noMonday;
        noMonday[3] = Day({"01:00-02:00"});
        frame->LoadScheduleTemplate(noMonday);
        QCOMPARE(Describe(frame->GetCurTemplateData()), QStringList{"0:"});
    }

    void copyChangesNothing_data()
    {
        QTest::addColumn<int>("id");
        // Ids count from one, so 1 means the row at index 0; 2 and 0 lie on either side of the
        // valid range.
        QTest::newRow("the row itself") << 1;
        QTest::newRow("beyond the row") << 2;
        QTest::newRow("id 0") << 0;
    }

    void copyChangesNothing()
    {
        QFETCH(int, id);

        ScheduleDayPlanFrame* frame = MakeFrame();
        frame->LoadScheduleTemplate(Week());
        frame->m_vecDayBtns.at(0)->click();
        frame->OnCheckdDay(id);
        QCOMPARE(Describe(frame->GetCurTemplateData()),
                 QStringList{"0:10:00:00-11:00:00/1/0,08:00:00-09:00:00/1/0"});
        // Neither loading the template nor the copy attempts may count as an unsaved change.
        QVERIFY(!frame->CheckForSave());
    }

    void popupPlace()
    {
        ScheduleDayPlanFrame* frame = MakeFrame();
        frame->LoadScheduleTemplate(Week());
        const QPoint screen = PressFirstBar();
        QVERIFY(Popup()->isVisible());
        // The x position follows the press and the y position follows the row. A press 300 pixels
        // into the frame puts the pop-up's left edge at 232, and its top is 42 below the row's top
        // wherever the bar was hit.
        QCOMPARE(Popup()->pos(), QPoint(frame->mapFromGlobal(screen).x() - 68, frame->m_vecRowWidgets.at(0)->y() + 42));
    }

    // Every leave hides it, the cursor still over the frame.
    void leaveHides()
    {
        ScheduleDayPlanFrame* frame = MakeFrame();
        frame->LoadScheduleTemplate(Week());
        PressFirstBar();
        QVERIFY(Popup()->isVisible());
        QCursor::setPos(frame->mapToGlobal(frame->rect().center()));
        QEvent leave(QEvent::Leave);
        // sendEvent delivers the event before it returns, so the pop-up can be checked at once
        // without waiting.
        QCoreApplication::sendEvent(frame, &leave);
        QVERIFY(Popup()->isHidden());
    }

    void noHolidayRow()
    {
        ScheduleDayPlanFrame* frame = MakeFrame();
        // Has to be announced before the call. The test also fails if the warning never comes, so
        // this line checks the message as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, kNoHoliday);
        frame->LoadHoliday();
        QCOMPARE(frame->m_vecDayScenes.count(), 1);
        QCOMPARE(frame->m_vecDayBtns.count(), 1);
        // The vectors alone would miss a button or scene that was created but not listed, so the
        // frame's child objects are counted too.
        QCOMPARE(frame->findChildren<QPushButton*>("DayBtn").count(), 1);
        QCOMPARE(frame->findChildren<ScheduleDayScene*>().count(), 1);
        QCOMPARE(frame->GetCurTemplateData().keys(), QList<int>{0});
    }
};

OSTRA_TEST_MAIN(TestScheduleDayPlanFrame)
#include "tst_ScheduleDayPlanFrame.moc"
