/*
 * Tests the scene behind one day line: the conversion between times and pixels, drawing and
 * editing bars, the limits on both, and the signals that report them. Most tests build a local
 * scene 576 pixels wide, fill it with AddPeriods, send mouse events to it and compare the bars as
 * pixels or times. At that width an hour takes 24 pixels and a pixel stands for two and a half
 * minutes. The ModifyTimeItemLastSelect tests depend on a bar having been pressed before, since
 * that press decides which bar is changed. The notification window from init receives the messages
 * for refused changes.
 */
#include "NotificationFixture.h"
#include "RecordingTranslator.h"
#include "SceneMouse.h"
#include "ScheduleFixture.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "TestSupport.h"

#include <QScopedPointer>

using namespace OstraGUIToolkit;
using namespace OstraTest::Schedule;
namespace Mouse = OstraTest::SceneMouse;

namespace {

// Translations are looked up by context, which here includes the namespace; a lookup under the
// bare class name would be a different entry.
const char* const kContext = "OstraGUIToolkit::ScheduleDayScene";
// These three texts are compared in full, both with what the pop-up shows and with the source text
// handed to the translator.
const QString kReversed = "the start time should be earlier than the end time.";
const QString kTooShort = "The time interval is too short, please enlarge the time interval.";
const QString kOverlap = "There is overlap with the other period of time in the same day.";

// Emits the period type as the frames do, for string connections.
class CTypeSender : public QObject
{
    Q_OBJECT

signals:
    // String connections match parameter types by their written names. The signal, the slot and
    // the SIGNAL and SLOT macros therefore have to spell this type the same way.
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
};

// Calls a slot by name through the meta-object, which works whatever its C++ access is. The result
// is false if there is no such slot, so callers verify it.
bool Invoke(ScheduleDayScene& scene, const char* slot)
{
    return QMetaObject::invokeMethod(&scene, slot);
}

// Draws at the middle height of the line. The start must lie on empty space, because a press that
// hits a bar goes to the bar instead.
void Draw(ScheduleDayScene& scene, double from, double to)
{
    Mouse::Drag(&scene, QPointF(from, 7.5), QPointF(to, 7.5));
}

} // namespace

class TestScheduleDayScene : public QObject
{
    Q_OBJECT

private slots:
    // First, before any scene exists in this process.
    void typeRegisteredAtLoad()
    {
        // The lookup by name has to come before qMetaTypeId, which registers the type itself if
        // that has not happened yet and would hide a missing registration.
        const int id = QMetaType::type("ScheduleData::ScheduleItemType");
        QVERIFY(id != QMetaType::UnknownType);
        QCOMPARE(id, qMetaTypeId<ScheduleData::ScheduleItemType>());
    }

    void init()
    {
        // Each row gets a new window, so a message popped up in one row cannot be found by the
        // next.
        m_pNotes.reset(new OstraTest::CNotificationWindow);
        QVERIFY(QTest::qWaitForWindowExposed(m_pNotes->Window()));
    }

    void cleanup()
    {
        m_pNotes.reset();
    }

    void timeToPos_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("pos");
        // 1440 minutes on 576 pixels make 0.4 pixels a minute, rounded to the nearest pixel. 23:59
        // gives 575.6 and so 576, 10:01 gives 240.4 and so 240, and 10:02 gives 240.8 and so 241.
        QTest::newRow("midnight") << "00:00" << 0;
        QTest::newRow("08:00") << "08:00" << 192;
        QTest::newRow("12:30") << "12:30" << 300;
        QTest::newRow("23:59 rounds up") << "23:59" << 576;
        QTest::newRow("seconds ignored") << "23:59:59" << 576;
        QTest::newRow("10:01 shares 10:00's pixel") << "10:01" << 240;
        QTest::newRow("10:02") << "10:02" << 241;
    }

    void timeToPos()
    {
        QFETCH(QString, time);
        QFETCH(int, pos);
        ScheduleDayScene scene(0, 0, 576, 14);
        QCOMPARE(scene.TimeToPos(T(time)), pos);
    }

    void isOverlap_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("overlap");
        // Periods that merely touch do not overlap, in either order. Without this rule, two bars
        // could not lie directly side by side.
        QTest::newRow("first ends where second begins") << "08:00-10:00" << "10:00-12:00" << false;
        QTest::newRow("second ends where first begins") << "10:00-12:00" << "08:00-10:00" << false;
        QTest::newRow("equal starts") << "08:00-09:00" << "08:00-08:30" << true;
        QTest::newRow("second reaches into first") << "09:00-10:00" << "08:00-09:30" << true;
        QTest::newRow("first reaches into second") << "08:00-09:30" << "09:00-10:00" << true;
        // The comparison works on times and not on pixels: one second is far below the width of a
        // pixel and still counts.
        QTest::newRow("one second shared") << "08:00-09:00:01" << "09:00-10:00" << true;
        QTest::newRow("apart") << "08:00-09:00" << "11:00-12:00" << false;
    }

    void isOverlap()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, overlap);
        ScheduleDayScene scene(0, 0, 576, 14);
        const QStringList a = first.split('-');
        const QStringList b = second.split('-');
        QCOMPARE(scene.IsOverlap(T(a.at(0)), T(a.at(1)), T(b.at(0)), T(b.at(1))), overlap);
    }

    void addTimeItem_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("pixels"); // empty: not added
        QTest::addColumn<QString>("times");
        QTest::newRow("hour") << "08:00" << "09:00" << "192+24" << "08:00:00-09:00:00";
        // Seconds play no part in the pixel position but are kept in the stored times, so loading
        // and saving a period does not round it.
        QTest::newRow("kept with its seconds") << "08:00:30" << "09:00:10" << "192+24" << "08:00:30-09:00:10";
        QTest::newRow("one pixel") << "10:00" << "10:02" << "240+1" << "10:00:00-10:02:00";
        // 22:00 lies at 528 and 23:59 rounds to 576, so the bar is 48 wide and fills the line to
        // its end. The stop time is stored as 23:59:59.
        QTest::newRow("23:59 stored as the day's end") << "22:00" << "23:59" << "528+48" << "22:00:00-23:59:59";
        // Both times fall on pixel 240, so the bar would have no width and is dropped. One minute
        // more reaches 241 and makes the one-pixel bar above.
        QTest::newRow("same pixel") << "10:00" << "10:01" << "" << "";
        QTest::newRow("reversed") << "10:00" << "09:00" << "" << "";
        QTest::newRow("empty") << "10:00" << "10:00" << "" << "";
    }

    void addTimeItem()
    {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, pixels);
        QFETCH(QString, times);
        ScheduleDayScene scene(0, 0, 576, 14);
        QSignalSpy modified(&scene, &ScheduleDayScene::SetSaveBtnEnable);
        // The signal exists with three and with four arguments, so the spy names the one it means
        // by its full signature.
        QSignalSpy changed(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        scene.AddTimeItem(T(start), T(stop), ScheduleData::Command, 30);
        QCOMPARE(PixelsOf(&scene), pixels.isEmpty() ? QStringList() : QStringList(pixels));
        QCOMPARE(TimesOf(&scene), times.isEmpty() ? QStringList() : QStringList(times));
        if (!pixels.isEmpty()) {
            ScheduleTimeItem* bar = Bars(&scene).first();
            QCOMPARE(bar->GetItemType(), ScheduleData::Command);
            int volume = 0;
            bar->GetGeometryVolumn(volume);
            QCOMPARE(volume, 30);
            QCOMPARE(bar->pos().y(), 0.0);
        }
        // Adding a period from code is loading, not editing: it emits neither signal and leaves
        // the scene unmodified.
        QCOMPARE(modified.count(), 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!scene.HasModify());
    }

    void drawing_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("maximum"); // -1: the default
        QTest::addColumn<double>("press");
        QTest::addColumn<QList<double>>("moves");
        QTest::addColumn<QStringList>("pixels");

        const QStringList none;
        const QStringList eight = {"00:00-01:00", "02:00-03:00", "04:00-05:00", "06:00-07:00",
                                   "08:00-09:00", "10:00-11:00", "12:00-13:00", "14:00-15:00"};
        QTest::newRow("drag right") << none << -1 << 100.5 << QList<double>{105.5, 110.5} << QStringList{"100+10"};
        QTest::newRow("drag left of the press point")
            << none << -1 << 100.5 << QList<double>{95.5, 90.5} << QStringList{"90+10"};
        // The bar appears with the first move, even one that covers no distance, and is then one
        // pixel wide.
        QTest::newRow("move to the press point") << none << -1 << 100.5 << QList<double>{100.5}
                                                 << QStringList{"100+1"};
        // The press point stays the fixed end. After the pointer crosses it, the bar runs from 95
        // to 100, and nothing is left of the earlier stretch to 110.
        QTest::newRow("back over the press point")
            << none << -1 << 100.5 << QList<double>{110.5, 95.5} << QStringList{"95+5"};
        // A drawn bar stops at its neighbour. From 150 it can grow up to 192, where the 08:00 bar
        // starts, which gives a width of 42.
        QTest::newRow("over the right neighbour")
            << QStringList{"08:00-09:00"} << -1 << 150.0 << QList<double>{300.5} << QStringList{"150+42", "192+24"};
        // The same limit towards the left: the neighbour ends at 216, so the bar spans 216 to 250
        // and is 34 wide.
        QTest::newRow("over the left neighbour")
            << QStringList{"08:00-09:00"} << -1 << 250.5 << QList<double>{100.5} << QStringList{"192+24", "216+34"};
        // The right end is held at 575, one pixel short of the scene's width, while on the left a
        // bar can reach 0.
        QTest::newRow("past the line's right end") << none << -1 << 570.5 << QList<double>{700.0}
                                                   << QStringList{"570+5"};
        QTest::newRow("past the line's left end") << none << -1 << 5.5 << QList<double>{-20.0} << QStringList{"0+5"};
        // Without a move no bar is created, so a plain click on empty space changes nothing.
        QTest::newRow("press and release") << none << -1 << 100.5 << QList<double>{} << QStringList{};
        // Eight bars fill the line under the default maximum, so the drag at 400 adds none.
        QTest::newRow("full line") << eight << -1 << 400.5 << QList<double>{420.5}
                                   << QStringList{"0+24",   "48+24",  "96+24",  "144+24",
                                                  "192+24", "240+24", "288+24", "336+24"};
        QTest::newRow("maximum 0") << none << 0 << 100.5 << QList<double>{110.5} << QStringList{};
        // Lowering the maximum below the number of bars present removes none of them; it only
        // stops new ones.
        QTest::newRow("more bars than the maximum")
            << QStringList{"00:00-01:00", "02:00-03:00", "04:00-05:00"} << 2 << 400.5 << QList<double>{420.5}
            << QStringList{"0+24", "48+24", "96+24"};
        QTest::newRow("below the maximum") << QStringList{"00:00-01:00"} << 2 << 400.5 << QList<double>{420.5}
                                           << QStringList{"0+24", "400+20"};
    }

    void drawing()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, maximum);
        QFETCH(double, press);
        QFETCH(QList<double>, moves);
        QFETCH(QStringList, pixels);
        ScheduleDayScene scene(0, 0, 576, 14);
        // The periods are added before the maximum is set, so a row can start with more bars than
        // its maximum allows.
        AddPeriods(&scene, stored);
        if (maximum >= 0)
            scene.SetMaxItemNum(maximum);
        QSignalSpy modified(&scene, &ScheduleDayScene::SetSaveBtnEnable);

        Mouse::Press(&scene, QPointF(press, 7.5));
        for (double x : moves)
            Mouse::Move(&scene, QPointF(x, 7.5));
        Mouse::Release(&scene, QPointF(moves.isEmpty() ? press : moves.last(), 7.5));

        QCOMPARE(PixelsOf(&scene), pixels);
        // Each row draws at most one bar, so a longer list than the stored one means that a bar
        // was drawn.
        const bool drawn = pixels.size() > stored.size();
        QCOMPARE(scene.HasModify(), drawn);
        // One signal for the whole drag, however many moves it had.
        QCOMPARE(modified.count(), drawn ? 1 : 0);
        if (drawn)
            QCOMPARE(modified.first().first().toBool(), true);
    }

    // With one bar and maximum 2 the second bar is drawn, then nothing.
    void drawingStopsAtTheMaximum()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"00:00-01:00"});
        scene.SetMaxItemNum(2);
        Draw(scene, 100.5, 120.5);
        Draw(scene, 300.5, 320.5);
        QCOMPARE(PixelsOf(&scene), (QStringList{"0+24", "100+20"}));
    }

    void setMaxItemNumRange()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"00:00-01:00"});
        scene.SetMaxItemNum(1);
        // Values outside the range are ignored and do not replace the old maximum. With one bar
        // present and a maximum of 1, an accepted 9 or 100 would let the drag add a second bar.
        for (int ignored : {9, -1, 100}) {
            scene.SetMaxItemNum(ignored);
            Draw(scene, 100.5, 120.5);
            QCOMPARE(Bars(&scene).size(), 1);
        }
        // 8 is the top of the accepted range, as 9 was refused above. The same drag now succeeds.
        scene.SetMaxItemNum(8);
        Draw(scene, 100.5, 120.5);
        QCOMPARE(Bars(&scene).size(), 2);
    }

    // The drawn bar takes the current type and its times from its pixels,
    // and reports its presses like a stored one.
    void drawnBar()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        CTypeSender sender;
        QVERIFY(connect(&sender, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)), &scene,
                        SLOT(OnTypeChange(ScheduleData::ScheduleItemType))));
        // The spy can store the argument only because the type is registered with the meta-type
        // system; the value read back below confirms it.
        QSignalSpy typeSpy(&sender, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)));
        emit sender.SignalTypeChange(ScheduleData::Command);
        QCOMPARE(typeSpy.count(), 1);
        QCOMPARE(typeSpy.first().first().value<ScheduleData::ScheduleItemType>(), ScheduleData::Command);

        Draw(scene, 100.5, 110.5);
        // value(0) gives null for an empty list, so a missing bar fails the next check instead of
        // crashing the test.
        ScheduleTimeItem* bar = Bars(&scene).value(0);
        QVERIFY(bar);
        QCOMPARE(bar->GetItemType(), ScheduleData::Command);
        // Two and a half minutes a pixel: x 100 is 250 minutes, or 04:10, and x 110 is 275
        // minutes, or 04:35.
        QCOMPARE(Times(bar), QString("04:10:00-04:35:00"));

        QSignalSpy three(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint)));
        QSignalSpy four(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        // The screen point is chosen freely and differs from the scene position, so the signal
        // shows which of the two it carries. Releasing at the pressed position keeps the bar from
        // moving.
        Mouse::PressAt(&scene, QPointF(105.5, 7.5), QPoint(1000, 500));
        Mouse::Release(&scene, QPointF(105.5, 7.5));
        QCOMPARE(three.count(), 1);
        QCOMPARE(four.count(), 1);
        QCOMPARE(four.first(), (QList<QVariant>{T("04:10"), T("04:35"), QPoint(1000, 500), 0}));
        // Both forms of the signal go out for one press, and the shorter one is the longer one
        // without the volume.
        QCOMPARE(three.first(), four.first().mid(0, 3));
    }

    // A press that reaches a bar never draws, also with a button that does
    // not select it.
    void pressOnBarDoesNotDraw_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier);
        QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier);
        QTest::newRow("control-left") << int(Qt::LeftButton) << int(Qt::ControlModifier);
    }

    void pressOnBarDoesNotDraw()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetEnableEdit(false); // the bar itself stays put
        AddPeriods(&scene, {"08:00-09:00"});
        Mouse::Press(&scene, QPointF(200.5, 7.5), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
        // The pointer leaves the bar, which ends at 216, and reaches empty space, where a drawing
        // that had wrongly begun would leave a second bar.
        Mouse::Move(&scene, QPointF(230.5, 7.5));
        Mouse::Release(&scene, QPointF(230.5, 7.5));
        QCOMPARE(PixelsOf(&scene), QStringList{"192+24"});
        QVERIFY(!scene.HasModify());
    }

    void pressTraces()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00"});
        // ignoreMessage fails the test if the message does not come. A press on empty space must
        // produce the scene's trace, and a press on a bar the bar's trace as well.
        QTest::ignoreMessage(QtDebugMsg, "ScheduleDayScene::mousePressEvent");
        Mouse::Press(&scene, QPointF(100.5, 7.5));
        Mouse::Release(&scene, QPointF(100.5, 7.5));
        QTest::ignoreMessage(QtDebugMsg, "ScheduleDayScene::mousePressEvent");
        QTest::ignoreMessage(QtDebugMsg, "ScheduleTimeItem::mousePressEvent");
        Mouse::Press(&scene, QPointF(200.5, 7.5));
        Mouse::Release(&scene, QPointF(200.5, 7.5));
    }

    void sceneSelectSignal()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00"});
        QSignalSpy spy(&scene, &ScheduleDayScene::SignalScenceSelect);
        Mouse::Press(&scene, QPointF(200.5, 7.5));
        Mouse::Release(&scene, QPointF(200.5, 7.5));
        Mouse::Press(&scene, QPointF(100.5, 7.5));
        Mouse::Release(&scene, QPointF(100.5, 7.5));
        // One signal per press: true for the press on the bar, false for the one on empty space.
        QCOMPARE(OstraTest::SpyArguments<bool>(spy), (QList<bool>{true, false}));
    }

    void modifyTimeItemLastSelect_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QStringList>("times");
        const QStringList unchanged = {"08:00:00-09:00:00", "12:00:00-13:00:00"};
        QTest::newRow("start after stop") << "10:00-09:00" << kReversed << unchanged;
        QTest::newRow("start equals stop") << "10:00-10:00" << kReversed << unchanged;
        // 10:00 and 10:01 both round to pixel 240, which is too short. 10:02 rounds to 241 and is
        // accepted further down.
        QTest::newRow("one pixel apart is too short") << "10:00-10:01" << kTooShort << unchanged;
        QTest::newRow("overlap with the other bar") << "11:00-12:30" << kOverlap << unchanged;
        // Neither end of this period lies inside the other bar, so a check of the end points alone
        // would miss it.
        QTest::newRow("covering the other bar") << "11:00-14:00" << kOverlap << unchanged;
        QTest::newRow("two pixels") << "10:00-10:02" << ""
                                    << QStringList{"10:00:00-10:02:00", "12:00:00-13:00:00"};
        QTest::newRow("touching the other bar") << "11:00-12:00" << ""
                                                << QStringList{"11:00:00-12:00:00", "12:00:00-13:00:00"};
        // The bar being changed is left out of the overlap check; otherwise it could not be
        // shifted by less than its own length.
        QTest::newRow("over its own old time") << "08:30-09:30" << ""
                                               << QStringList{"08:30:00-09:30:00", "12:00:00-13:00:00"};
        // The changed bar now comes second in the expected list, because the bars are listed by
        // their place on the line. As with added periods, 23:59 is stored as 23:59:59.
        QTest::newRow("after the other bar") << "14:00-23:59" << ""
                                             << QStringList{"12:00:00-13:00:00", "14:00:00-23:59:59"};
    }

    void modifyTimeItemLastSelect()
    {
        QFETCH(QString, period);
        QFETCH(QString, message);
        QFETCH(QStringList, times);
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00", "12:00-13:00"});
        // The press makes the 08:00 bar the last changed one. It happens before the spies are
        // created, so its own signals are not counted below.
        Mouse::Press(&scene, QPointF(200.5, 7.5));
        Mouse::Release(&scene, QPointF(200.5, 7.5));

        QSignalSpy three(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint)));
        QSignalSpy four(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        QSignalSpy modified(&scene, &ScheduleDayScene::SetSaveBtnEnable);
        const QStringList ends = period.split('-');
        scene.ModifyTimeItemLastSelect(T(ends.at(0)), T(ends.at(1)), m_pNotes->Child(), 40);

        QCOMPARE(TimesOf(&scene), times);
        CInformationDlg* popup = m_pNotes->Popup();
        // A refused change shows its message, emits nothing and leaves the times as they were. The
        // remaining checks apply to accepted changes, hence the early return.
        if (!message.isEmpty()) {
            QVERIFY(popup);
            QCOMPARE(m_pNotes->Text(), message);
            QVERIFY(translator.Contains(kContext, message));
            QCOMPARE(three.count(), 0);
            QCOMPARE(four.count(), 0);
            QCOMPARE(modified.count(), 0);
            return;
        }
        QVERIFY(!popup);
        QCOMPARE(three.count(), 1);
        QCOMPARE(four.count(), 1);
        QCOMPARE(four.first().at(3).toInt(), 40);
        QCOMPARE(three.first(), four.first().mid(0, 3));
        QCOMPARE(OstraTest::SpyArguments<bool>(modified), QList<bool>{true});
        // No view: the bar's top centre in scene coordinates.
        ScheduleTimeItem* bar = Bars(&scene).at(ends.at(0) < "12:00" ? 0 : 1);
        const QPointF topCentre = bar->mapToScene(QPointF(bar->GetBorderRect().width() / 2, 0));
        QCOMPARE(four.first().at(2).toPoint(), topCentre.toPoint());
        int volume = 0;
        bar->GetGeometryVolumn(volume);
        QCOMPARE(volume, 40);
    }

    void modifyWithoutLastChangedBar()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00"});
        QSignalSpy modified(&scene, &ScheduleDayScene::SetSaveBtnEnable);
        // Even a reversed period brings up no message here: without a last changed bar the call
        // ends before the times matter. Adding a bar does not make it the last changed one.
        scene.ModifyTimeItemLastSelect(T("10:00"), T("09:00"), m_pNotes->Child(), 0);
        scene.ModifyTimeItemLastSelect(T("10:00"), T("11:00"), m_pNotes->Child(), 0);
        QCOMPARE(TimesOf(&scene), QStringList{"08:00:00-09:00:00"});
        QVERIFY(!m_pNotes->Popup());
        QCOMPARE(modified.count(), 0);
    }

    // Through a view the point is the bar's top centre on the screen.
    void modifyPointThroughView()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        // The view has a parent although it lives on the stack. It goes out of scope before
        // cleanup deletes the window, and before the scene declared above it, so it is destroyed
        // once and in the right order.
        CGraphicsView view(&scene, m_pNotes->Window());
        view.setFixedSize(576, 14);
        view.move(10, 30);
        view.show();
        AddPeriods(&scene, {"08:00-09:00"});
        Mouse::Press(&scene, QPointF(200.5, 7.5));
        Mouse::Release(&scene, QPointF(200.5, 7.5));
        QSignalSpy four(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        scene.ModifyTimeItemLastSelect(T("10:00"), T("11:00"), m_pNotes->Child(), 0);
        QCOMPARE(four.count(), 1);
        // The bar now starts at 240 and is 24 wide, so its top centre is x 252 in the scene,
        // mapped through the viewport to the screen.
        const QPoint expected = view.viewport()->mapToGlobal(view.mapFromScene(QPointF(240 + 12, 0)));
        QCOMPARE(four.first().at(2).toPoint(), expected);
    }

    void modifyVolume()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00", "12:00-13:00"});
        scene.ModifyVolumnItemLastSelect(50); // no bar pressed yet
        // x 300 lies in the second bar, 288 to 312, so the volume must go to that one and leave
        // the first at 0.
        Mouse::Press(&scene, QPointF(300.5, 7.5));
        Mouse::Release(&scene, QPointF(300.5, 7.5));
        scene.ModifyVolumnItemLastSelect(50);
        const QList<ScheduleTimeItem*> bars = Bars(&scene);
        // Starting at -1 makes it visible if the out parameter were not written.
        int first = -1;
        int second = -1;
        bars.at(0)->GetGeometryVolumn(first);
        bars.at(1)->GetGeometryVolumn(second);
        QCOMPARE(first, 0);
        QCOMPARE(second, 50);
    }

    // The frames clear lines with QGraphicsScene::clear() behind the
    // scene's back.
    void clearedLastChangedBar()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00"});
        Mouse::Press(&scene, QPointF(200.5, 7.5));
        Mouse::Release(&scene, QPointF(200.5, 7.5));
        // clear() deletes the bar objects, so a remembered pointer to the pressed bar must not be
        // used again. The calls below try a valid period, a reversed one and a volume, and each
        // must do nothing.
        scene.clear();
        QSignalSpy changed(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        QSignalSpy modified(&scene, &ScheduleDayScene::SetSaveBtnEnable);
        scene.ModifyTimeItemLastSelect(T("10:00"), T("11:00"), m_pNotes->Child(), 0);
        scene.ModifyTimeItemLastSelect(T("11:00"), T("10:00"), m_pNotes->Child(), 0);
        scene.ModifyVolumnItemLastSelect(50);
        QVERIFY(scene.items().isEmpty());
        QVERIFY(!m_pNotes->Popup());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
    }

    void clearedWhileDrawing()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        Mouse::Press(&scene, QPointF(100.5, 7.5));
        Mouse::Move(&scene, QPointF(110.5, 7.5));
        QCOMPARE(Bars(&scene).size(), 1);
        scene.clear();
        // The bar being drawn is gone, and going on with the same drag must neither touch it nor
        // create another.
        Mouse::Move(&scene, QPointF(120.5, 7.5));
        QVERIFY(scene.items().isEmpty());
        Mouse::Release(&scene, QPointF(120.5, 7.5));
        // After the release a new drag draws normally, so the interrupted one has left no state
        // behind.
        Draw(scene, 300.5, 310.5);
        QCOMPARE(PixelsOf(&scene), QStringList{"300+10"});
    }

    // A line narrower than one pixel has no time scale, and draws without
    // dividing by zero.
    void narrowLine()
    {
        ScheduleDayScene scene(0, 0, 0.5, 14);
        Mouse::Press(&scene, QPointF(0.25, 7.5));
        Mouse::Move(&scene, QPointF(0.4, 7.5));
        Mouse::Release(&scene, QPointF(0.4, 7.5));
        // The bar is still created, and the times fall back to midnight for both positions.
        QCOMPARE(Bars(&scene).size(), 1);
        QCOMPARE(Bars(&scene).first()->PosToTime(0), QTime(0, 0, 0));
        QCOMPARE(Bars(&scene).first()->PosToTime(1), QTime(0, 0, 0));
    }

    void deleteSelectItem_data()
    {
        QTest::addColumn<bool>("lineSelected");
        QTest::addColumn<bool>("barSelected");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("acted");
        QTest::newRow("line not selected") << false << true << QStringList{"192+24", "288+24"} << false;
        QTest::newRow("selected bar") << true << true << QStringList{"288+24"} << true;
        // With the line selected but no bar, both bars stay, yet the call still reports a deletion
        // and marks the scene as modified.
        QTest::newRow("nothing selected") << true << false << QStringList{"192+24", "288+24"} << true;
    }

    void deleteSelectItem()
    {
        QFETCH(bool, lineSelected);
        QFETCH(bool, barSelected);
        QFETCH(QStringList, left);
        QFETCH(bool, acted);
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00", "12:00-13:00"});
        // The first bar becomes the last changed one.
        Mouse::Press(&scene, QPointF(200.5, 7.5));
        Mouse::Release(&scene, QPointF(200.5, 7.5));
        if (!barSelected)
            scene.clearSelection();
        // The line's selected flag is separate from the selection of its bars. It is set before
        // the spies exist, so a signal from this call is not counted.
        scene.SetSelected(lineSelected);
        QSignalSpy deleted(&scene, &ScheduleDayScene::SignalTimeItemDeleteSelect);
        QSignalSpy modified(&scene, &ScheduleDayScene::SetSaveBtnEnable);
        QSignalSpy selection(&scene, &ScheduleDayScene::SignalScenceSelect);

        QVERIFY(Invoke(scene, "DeleteSelectItem"));
        QCOMPARE(PixelsOf(&scene), left);
        QCOMPARE(deleted.count(), acted ? 1 : 0);
        QCOMPARE(OstraTest::SpyArguments<bool>(modified), acted ? QList<bool>{true} : QList<bool>{});
        QCOMPARE(scene.HasModify(), acted);
        // Deleting the selected bar leaves nothing selected, which is reported once as false.
        if (lineSelected && barSelected)
            QCOMPARE(OstraTest::SpyArguments<bool>(selection), QList<bool>{false});

        // The last changed bar is forgotten only when it went.
        QSignalSpy changed(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        // 02:00 to 03:00 is free, so the call fails only if there is no bar to change. Where both
        // bars remain, the pressed one moves there and one signal follows; after its deletion
        // nothing happens.
        scene.ModifyTimeItemLastSelect(T("02:00"), T("03:00"), m_pNotes->Child(), 0);
        QCOMPARE(changed.count(), left.size() == 2 ? 1 : 0);
        QVERIFY(!m_pNotes->Popup());
    }

    void setModify()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        QSignalSpy spy(&scene, &ScheduleDayScene::SetSaveBtnEnable);
        scene.SetModify(false);
        scene.SetModify(true);
        scene.SetModify(true);
        QVERIFY(scene.HasModify());
        scene.SetModify(false);
        // Only changes are signalled: the first false matches the initial state and the second
        // true repeats the first, so two of the four calls emit nothing.
        QCOMPARE(OstraTest::SpyArguments<bool>(spy), (QList<bool>{true, false}));
        QVERIFY(!scene.HasModify());
    }

    void setSelectTimeItemType()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00", "12:00-13:00"});
        scene.SetSelectTimeItemType(ScheduleData::Event); // none selected
        // Selected directly and not by a press, so the type follows Qt's selection and needs no
        // last changed bar.
        Bars(&scene).at(1)->setSelected(true);
        scene.SetSelectTimeItemType(ScheduleData::IntellRecord);
        QCOMPARE(Bars(&scene).at(0)->GetItemType(), ScheduleData::Continuous);
        QCOMPARE(Bars(&scene).at(1)->GetItemType(), ScheduleData::IntellRecord);
    }

    // The edit flag reaches the bars already there and those added later.
    void setEnableEdit()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"08:00-09:00"});
        scene.SetEnableEdit(false);
        AddPeriods(&scene, {"12:00-13:00"});
        // One bar was added before editing was switched off and one after it; neither may follow
        // its drag.
        Mouse::Drag(&scene, QPointF(204.5, 7.5), QPointF(254.5, 7.5));
        Mouse::Drag(&scene, QPointF(300.5, 7.5), QPointF(350.5, 7.5));
        QCOMPARE(PixelsOf(&scene), (QStringList{"192+24", "288+24"}));
        scene.SetEnableEdit(true);
        // Moves the bar by the distance dragged, 10 pixels, from 192 to 202, with its width
        // unchanged.
        Mouse::Drag(&scene, QPointF(204.5, 7.5), QPointF(214.5, 7.5));
        QCOMPARE(PixelsOf(&scene), (QStringList{"202+24", "288+24"}));
    }

    // The slot with a default volume appears in both arities.
    void changeSlotArities()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        const QMetaObject* meta = scene.metaObject();
        // moc lists a slot with a default argument once for each way to call it, and string
        // connections depend on the shorter entry. The lookup expects the normalised signature,
        // without spaces.
        QVERIFY(meta->indexOfSlot("OnTimeItemChangeInScene(QTime,QTime,QPoint,int)") >= 0);
        QVERIFY(meta->indexOfSlot("OnTimeItemChangeInScene(QTime,QTime,QPoint)") >= 0);
        // The signal's name has to stay spelled like this, since connections by string find it by
        // these exact letters.
        QVERIFY(meta->indexOfSignal("SceneSelectChaned()") >= 0);
        QSignalSpy four(&scene, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        QVERIFY(QMetaObject::invokeMethod(&scene, "OnTimeItemChangeInScene", Q_ARG(QTime, T("01:00")),
                                          Q_ARG(QTime, T("02:00")), Q_ARG(QPoint, QPoint(3, 4))));
        QCOMPARE(four.count(), 1);
        // Called with three arguments, the slot passes its default volume of 0 on to the longer
        // signal.
        QCOMPARE(four.first().at(3).toInt(), 0);
    }

private:
    // Holds the window for the current row. init replaces it and cleanup deletes it, so tests must
    // not keep pointers into it.
    QScopedPointer<OstraTest::CNotificationWindow> m_pNotes;
};

OSTRA_TEST_MAIN(TestScheduleDayScene)
#include "tst_ScheduleDayScene.moc"
