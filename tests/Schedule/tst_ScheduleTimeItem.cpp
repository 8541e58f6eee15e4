#include "ChartPanelFixture.h"
#include "SceneMouse.h"
#include "ScheduleFixture.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleTimeItem.h"
#include "TestSupport.h"

#include <QGraphicsScene>
#include <QPainter>

using namespace OstraGUIToolkit;
using namespace OstraTest::Schedule;
namespace Mouse = OstraTest::SceneMouse;

namespace {

// The bar most recently added to the line.
ScheduleTimeItem* LastAdded(const QGraphicsScene& scene)
{
    // For items with equal Z values the ascending order is the order of insertion, so the last one
    // is the newest. The scene must hold at least one item, since last() must not be called on an
    // empty list, and the result is null if that item is not a bar.
    return qobject_cast<ScheduleTimeItem*>(scene.items(Qt::AscendingOrder).last()->toGraphicsObject());
}

// Takes the gap in seconds, with 0 for off. The switch is then false and 120 goes along as the
// number, so the scene is never handed a gap of zero.
void SetGap(ScheduleDayScene& scene, int seconds)
{
    scene.SetInternalTimeEnable(seconds > 0, seconds > 0 ? seconds : 120);
}

QImage Render(QGraphicsScene& scene)
{
    // Source and target rectangles have the same size, so image pixel (x, y) is scene position (x,
    // y) and the paint checks can use line coordinates directly.
    QImage image(576, 14, QImage::Format_ARGB32);
    // A white ground makes all that the bar leaves uncovered countable as white.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 576, 14), QRectF(0, 0, 576, 14));
    return image;
}

} // namespace

class TestScheduleTimeItem : public QObject
{
    Q_OBJECT

private slots:
    void posToTime_data()
    {
        // Pixel 1 is 150 s and becomes 00:02:00; pixel 575 is 86250 s, or 23:57:30, and becomes
        // 23:57:00. The right end would be 24:00, which QTime cannot hold, so it becomes 23:59:59.
        // A width of 576.9 counts as 576, otherwise pixel 576 would fall short of the end.
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("time");
        QTest::newRow("left end") << 576.0 << 0 << "00:00:00";
        QTest::newRow("150 s round down to 00:02") << 576.0 << 1 << "00:02:00";
        QTest::newRow("300 s") << 576.0 << 2 << "00:05:00";
        QTest::newRow("08:00") << 576.0 << 192 << "08:00:00";
        QTest::newRow("last pixel") << 576.0 << 575 << "23:57:00";
        QTest::newRow("right end") << 576.0 << 576 << "23:59:59";
        QTest::newRow("width truncated") << 576.9 << 576 << "23:59:59";
        QTest::newRow("a minute a pixel") << 1440.0 << 1 << "00:01:00";
    }

    void posToTime()
    {
        QFETCH(double, width);
        QFETCH(int, x);
        QFETCH(QString, time);
        ScheduleDayScene scene(0, 0, width, 14);
        // The bar is not added to the scene: the conversion needs only the scene's width. Being
        // declared later, it is also destroyed first.
        ScheduleTimeItem bar(&scene);
        QCOMPARE(bar.PosToTime(x), T(time));
    }

    void timeAccuracy_data()
    {
        QTest::addColumn<bool>("accuracy");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("stored");
        // With the accuracy on, a stop in the last minute of the day is stretched to 23:59:59, so
        // that the period reaches the end of the day. 23:58 is already too early for this, and
        // with the accuracy off the stop stays as given.
        QTest::newRow("on, 23:59") << true << "23:59" << "23:59:59";
        QTest::newRow("on, 23:59:30") << true << "23:59:30" << "23:59:59";
        QTest::newRow("on, 23:58") << true << "23:58" << "23:58:00";
        QTest::newRow("off, 23:59") << false << "23:59" << "23:59:00";
    }

    void timeAccuracy()
    {
        QFETCH(bool, accuracy);
        QFETCH(QString, stop);
        QFETCH(QString, stored);
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetTimeAccuracy(accuracy);
        scene.AddTimeItem(T("22:00"), T(stop), ScheduleData::Continuous, 0);
        QCOMPARE(TimesOf(&scene), QStringList{"22:00:00-" + stored});
    }

    void timeCorrection_data()
    {
        // The start is held against the previous bar's stop and the stop against the next bar's
        // start. An overlap is first cut back to the neighbour's time, then the gap is added:
        // 09:50 becomes 10:00 and then 10:02.
        QTest::addColumn<int>("gap"); // seconds, 0: off
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("afterMove");
        QTest::addColumn<QString>("times");
        const QStringList before = {"09:00-10:00"};
        const QStringList after = {"11:30-12:00"};
        QTest::newRow("clamped to the previous stop, then the gap")
            << 120 << before << "09:50-10:30" << false << "10:02:00-10:30:00";
        QTest::newRow("start at the gap stays") << 120 << before << "10:02-10:30" << false << "10:02:00-10:30:00";
        QTest::newRow("start inside the gap") << 120 << before << "10:01-10:30" << false << "10:02:00-10:30:00";
        QTest::newRow("one minute past the gap, placed")
            << 120 << before << "10:03-10:30" << false << "10:03:00-10:30:00";
        // A move turns pixels into minutes and can miss the gap by one. After a move a start of
        // 10:03 is therefore pulled back to 10:02, while the same start stays when the bar is
        // merely placed.
        QTest::newRow("one minute past the gap, moved")
            << 120 << before << "10:03-10:30" << true << "10:02:00-10:30:00";
        // The tolerance is one minute only: 10:04 lies two past the gap and is taken as intended.
        QTest::newRow("two minutes past the gap, moved")
            << 120 << before << "10:04-10:30" << true << "10:04:00-10:30:00";
        // The gap is enforced only when the two facing times share the hour. 10:59 and 11:00 do
        // not, so the single minute between them stays.
        QTest::newRow("same hour only") << 120 << QStringList{"09:00-10:59"} << "11:00-11:30" << false
                                        << "11:00:00-11:30:00";
        // The next bar starts at 11:30, so with 120 s the latest stop is 11:28.
        QTest::newRow("stop inside the gap") << 120 << after << "11:00-11:29" << false << "11:00:00-11:28:00";
        QTest::newRow("stop clamped to the next start, then the gap")
            << 120 << after << "11:00-11:45" << false << "11:00:00-11:28:00";
        // The tolerance works on this side too, and here it lengthens the bar from 11:27 to 11:28.
        QTest::newRow("stop one minute before the gap, moved")
            << 120 << after << "11:00-11:27" << true << "11:00:00-11:28:00";
        // With another bar after it, a start at 00:00 is treated as if a period ended there and
        // moves to 00:02. A bar alone on the line keeps midnight.
        QTest::newRow("midnight with a next bar")
            << 120 << QStringList{"02:00-03:00"} << "00:00-01:00" << false << "00:02:00-01:00:00";
        QTest::newRow("midnight alone") << 120 << QStringList{} << "00:00-01:00" << false << "00:00:00-01:00:00";
        // Without a gap the bars may touch but still not overlap: the start is cut back to 10:00
        // and no further.
        QTest::newRow("gap off: clamped only") << 0 << before << "09:50-10:30" << false << "10:00:00-10:30:00";
        QTest::newRow("gap off: midnight stays")
            << 0 << QStringList{"02:00-03:00"} << "00:00-01:00" << false << "00:00:00-01:00:00";
        QTest::newRow("gap off: stop clamped") << 0 << after << "11:00-11:45" << false << "11:00:00-11:30:00";
        QTest::newRow("five minutes") << 300 << before << "10:00-10:30" << false << "10:05:00-10:30:00";
        // The gap would give 10:05-10:02.
        QTest::newRow("too short for the gap keeps its times")
            << 300 << before << "10:00-10:02" << false << "10:00:00-10:02:00";
        // The gap would move the start to 00:05, past the stop at 00:02, so the period keeps its
        // times.
        QTest::newRow("midnight too short for the gap")
            << 300 << QStringList{"02:00-03:00"} << "00:00-00:02" << false << "00:00:00-00:02:00";
    }

    void timeCorrection()
    {
        QFETCH(int, gap);
        QFETCH(QStringList, stored);
        QFETCH(QString, period);
        QFETCH(bool, afterMove);
        QFETCH(QString, times);
        ScheduleDayScene scene(0, 0, 576, 14);
        SetGap(scene, gap);
        AddPeriods(&scene, stored);
        // Added after the stored periods, so the bar is corrected against them while it is placed
        // and is the one LastAdded() finds. The cases without a move check the result of this step
        // alone.
        AddPeriods(&scene, {period});
        ScheduleTimeItem* bar = LastAdded(scene);
        if (afterMove)
            bar->TimeCorrection(true);
        QCOMPARE(Times(bar), times);
    }

    // Outside its scene's items a bar corrects nothing.
    void correctionNeedsTheScene()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"09:00-10:00"});
        ScheduleTimeItem bar(&scene);
        // 09:50 lies ten minutes inside 09:00-10:00 and the gap is on, so a bar added to the scene
        // would have been changed. This one never went through addItem().
        bar.SetGeometry(236, 12, T("09:50"), T("10:30"), false, 0, false, true, 120, true);
        QCOMPARE(Times(&bar), QString("09:50:00-10:30:00"));
    }

    void setGeometry()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        // Created on the heap because addItem() hands the bar to the scene, which deletes it.
        auto* bar = new ScheduleTimeItem(&scene);
        scene.addItem(bar);
        QSignalSpy modify(bar, &ScheduleTimeItem::SignalTimeItemModify);
        // With null times the period is worked out from the pixels: 100 * 150 s is 04:10:00 and
        // 110 * 150 s is 04:35:00.
        bar->SetGeometry(100, 10, QTime(), QTime(), false, 7, true, false, 0, true);
        QCOMPARE(Pixels(bar), QString("100+10"));
        QCOMPARE(Times(bar), QString("04:10:00-04:35:00"));
        // The bounding rectangle is one pixel wider than the bar itself, which matters for hits
        // right beside the bar, see mouseType().
        QCOMPARE(bar->boundingRect(), QRectF(0, 0, 11, 14));
        QCOMPARE(bar->GetBorderRect(), QRectF(0, 0, 10, 14));
        int volume = 0;
        bar->GetGeometryVolumn(volume);
        QCOMPARE(volume, 7);
        QCOMPARE(modify.count(), 0);
    }

    // Only a day line relays the changes.
    void setGeometrySignalsOnOtherScene()
    {
        QGraphicsScene scene(0, 0, 576, 14);
        auto* bar = new ScheduleTimeItem(&scene);
        scene.addItem(bar);
        // The signal has a three-argument and a four-argument overload, so the signature in the
        // string is needed to pick one.
        QSignalSpy change(bar, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        QSignalSpy modify(bar, &ScheduleTimeItem::SignalTimeItemModify);
        bar->SetGeometry(100, 10, T("04:00"), T("05:00"), true, 0, false, false, 0, true);
        QCOMPARE(change.count(), 0);
        QCOMPARE(modify.count(), 0);
    }

    void mouseType_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<double>("x"); // item coordinates
        QTest::addColumn<int>("cursor");
        const int hand = Qt::OpenHandCursor;
        const int size = Qt::SizeHorCursor;
        // 10:00-11:00 is 24 pixels wide. The resize zones are the outer two pixels on each side,
        // with their limits included: 0 to 2 and 22 to 24. Between them the bar is moved.
        QTest::newRow("left edge") << "10:00-11:00" << true << 0.0 << size;
        QTest::newRow("left zone's right end") << "10:00-11:00" << true << 2.0 << size;
        QTest::newRow("body") << "10:00-11:00" << true << 2.5 << hand;
        QTest::newRow("right zone") << "10:00-11:00" << true << 22.0 << size;
        QTest::newRow("right edge") << "10:00-11:00" << true << 24.0 << size;
        // 24.5 is still inside the bounding rectangle of 25 but outside the bar, and it counts as
        // the body.
        QTest::newRow("pixel right of the bar") << "10:00-11:00" << true << 24.5 << hand;
        // 0.5 would be in the left resize zone, so this shows that the lock is considered before
        // the position.
        QTest::newRow("not editable") << "10:00-11:00" << false << 0.5 << int(Qt::ArrowCursor);
        // On a bar of one pixel the pixel itself resizes. The body is then reachable only in the
        // extra pixel on its right, which periodsStayForward() uses to move such bars.
        QTest::newRow("one pixel") << "12:30-12:32" << true << 0.5 << size;
        QTest::newRow("one pixel, right of it") << "12:30-12:32" << true << 1.5 << hand;
        QTest::newRow("one pixel at the right end") << "23:57-23:59" << true << 0.5 << size;
        QTest::newRow("one pixel at the left end") << "00:00-00:02" << true << 0.5 << size;
        QTest::newRow("one pixel at the left end, left of it") << "00:00-00:02" << true << 0.0 << size;
    }

    void mouseType()
    {
        QFETCH(QString, period);
        QFETCH(bool, editable);
        QFETCH(double, x);
        QFETCH(int, cursor);
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetEnableEdit(editable);
        AddPeriods(&scene, {period});
        // The y of 7 is half the bar's height; only x is varied here.
        QCOMPARE(LastAdded(scene)->GetMouseType(QPointF(x, 7)), cursor);
    }

    void move_data()
    {
        // The pixel distance to a neighbour comes from the gap: 120 s is less than one pixel of
        // 150 s but still takes a whole one, and 300 s takes two.
        QTest::addColumn<int>("gap"); // seconds, 0: off
        QTest::addColumn<double>("dx");
        QTest::addColumn<QString>("pixels");
        QTest::addColumn<QString>("times");
        // 09:30-10:00 is 228+12, between 192+24 and 264+24.
        QTest::newRow("a little left") << 0 << -5.0 << "223+12" << "09:17:00-09:47:00";
        // Pixel 216 is 216 * 150 s, or exactly 09:00, the stop of the left neighbour. Bars may
        // touch when the gap is off.
        QTest::newRow("against the left neighbour") << 0 << -100.0 << "216+12" << "09:00:00-09:30:00";
        // Pixel 217 is 09:02:30, which rounds down to 09:02:00 and so meets the 120 s exactly. The
        // stop at pixel 229 is rounded in the same way, to 09:32:00.
        QTest::newRow("against the left neighbour, 120 s gap") << 120 << -100.0 << "217+12" << "09:02:00-09:32:00";
        QTest::newRow("against the left neighbour, 300 s gap") << 300 << -100.0 << "218+12" << "09:05:00-09:35:00";
        QTest::newRow("against the right neighbour") << 0 << 100.0 << "252+12" << "10:30:00-11:00:00";
        // The right end at pixel 263 is 10:57:30 and becomes 10:57:00. Rounding down leaves three
        // minutes to the neighbour on this side instead of two.
        QTest::newRow("against the right neighbour, 120 s gap")
            << 120 << 100.0 << "251+12" << "10:27:00-10:57:00";
        QTest::newRow("against the right neighbour, 300 s gap")
            << 300 << 100.0 << "250+12" << "10:25:00-10:55:00";
    }

    void move()
    {
        QFETCH(int, gap);
        QFETCH(double, dx);
        QFETCH(QString, pixels);
        QFETCH(QString, times);
        ScheduleDayScene scene(0, 0, 576, 14);
        SetGap(scene, gap);
        // The bar under test comes last so that LastAdded() finds it between its two neighbours.
        AddPeriods(&scene, {"08:00-09:00", "11:00-12:00", "09:30-10:00"});
        ScheduleTimeItem* bar = LastAdded(scene);
        QSignalSpy change(bar, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        QSignalSpy modify(bar, &ScheduleTimeItem::SignalTimeItemModify);
        // 234.5 is 6.5 pixels into a bar of 12, between the resize zones, so the drag moves the
        // bar and keeps its width.
        Mouse::Drag(&scene, QPointF(234.5, 7.5), QPointF(234.5 + dx, 7.5));
        QCOMPARE(Pixels(bar), pixels);
        QCOMPARE(Times(bar), times);
        // The press and the one move that changed something.
        QCOMPARE(change.count(), 2);
        QCOMPARE(modify.count(), 1);
        // A bar pushed against its neighbours must not shift or shrink them.
        QCOMPARE(PixelsOf(&scene).first(), QString("192+24"));
        QCOMPARE(PixelsOf(&scene).last(), QString("264+24"));
    }

    void moveToLineEnds_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<QString>("pixels");
        // The bar stops with its own width inside the line: at 0 on the left and at 576 - 24 = 552
        // on the right.
        QTest::newRow("left end") << -1000.0 << "0+24";
        QTest::newRow("right end") << 1000.0 << "552+24";
    }

    void moveToLineEnds()
    {
        QFETCH(double, dx);
        QFETCH(QString, pixels);
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"10:00-11:00"});
        // Several steps go far past the end, so the later moves reach a bar that already stands at
        // the limit and must leave it there.
        Mouse::Drag(&scene, QPointF(250.5, 7.5), QPointF(250.5 + dx, 7.5), 3);
        QCOMPARE(PixelsOf(&scene), QStringList{pixels});
    }

    void resize_data()
    {
        // While resizing, the other edge stays put, the dragged edge stops at the neighbour, and
        // the width never drops below one pixel.
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("gap");
        QTest::addColumn<double>("press");
        QTest::addColumn<double>("dx");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("pixels");
        QTest::addColumn<QString>("times");
        // Neighbours 192+24 and 264+24; 09:30-10:00 is 228+12.
        QTest::newRow("right edge to the next bar")
            << "09:30-10:00" << 0 << 239.5 << 100.0 << 1 << "228+36" << "09:30:00-11:00:00";
        // The bar is drawn right up to the neighbour at pixel 264, and the gap of 300 s only cuts
        // the stop from 11:00 to 10:55. A move, in contrast, keeps the gap in pixels as well.
        QTest::newRow("right edge to the next bar, gap in the times only")
            << "09:30-10:00" << 300 << 239.5 << 100.0 << 1 << "228+36" << "09:30:00-10:55:00";
        // One pixel remains, and its right end at 229 is 09:32:30, rounded down to 09:32:00.
        QTest::newRow("right edge past the left edge")
            << "09:30-10:00" << 0 << 239.5 << -100.0 << 1 << "228+1" << "09:30:00-09:32:00";
        QTest::newRow("left edge to the previous bar")
            << "09:30-10:00" << 0 << 228.5 << -100.0 << 1 << "216+24" << "09:00:00-10:00:00";
        // The left edge goes to 223 while the right one stays at 240, so the width grows from 12
        // to 17.
        QTest::newRow("left edge a little") << "09:30-10:00" << 0 << 228.5 << -5.0 << 1 << "223+17"
                                            << "09:17:00-10:00:00";
        QTest::newRow("left edge past the right edge")
            << "09:30-10:00" << 0 << 228.5 << 100.0 << 1 << "239+1" << "09:57:00-10:00:00";
        // On a narrow bar the first step picks the edge.
        QTest::newRow("narrow bar dragged right") << "10:00-10:08" << 0 << 241.5 << 5.0 << 2 << "240+8"
                                                  << "10:00:00-10:20:00";
        // The bar is 240+3, so the press 1.5 pixels in lies in both resize zones. The times are
        // read from the pixels again: 243 is 10:07:30, and the stop of 10:08 becomes 10:07
        // although that edge was not dragged.
        QTest::newRow("narrow bar dragged left") << "10:00-10:08" << 0 << 241.5 << -5.0 << 2 << "235+8"
                                                 << "09:47:00-10:07:00";
        // At the right end a single pixel can only grow to the left. Its left edge goes from 575
        // to 565, which is 23:32:30, and the right end at 576 gives 23:59:59.
        QTest::newRow("one pixel at the right end, leftwards")
            << "23:57-23:59" << 0 << 575.5 << -10.0 << 1 << "565+11" << "23:32:00-23:59:59";
        // There is no room to grow, so the width stays, but the stop is still read from the pixels
        // and turns from 23:59 into 23:59:59.
        QTest::newRow("one pixel at the right end, rightwards")
            << "23:57-23:59" << 0 << 575.5 << 10.0 << 1 << "575+1" << "23:57:00-23:59:59";
        // At the left end the right edge follows the mouse instead, to pixel 11, which is 00:27:30
        // and becomes 00:27:00.
        QTest::newRow("one pixel at the left end, rightwards")
            << "00:00-00:02" << 0 << 0.5 << 10.0 << 1 << "0+11" << "00:00:00-00:27:00";
        QTest::newRow("one pixel at the left end, leftwards")
            << "00:00-00:02" << 0 << 0.5 << -10.0 << 1 << "0+1" << "00:00:00-00:02:00";
    }

    void resize()
    {
        QFETCH(QString, period);
        QFETCH(int, gap);
        QFETCH(double, press);
        QFETCH(double, dx);
        QFETCH(int, steps);
        QFETCH(QString, pixels);
        QFETCH(QString, times);
        ScheduleDayScene scene(0, 0, 576, 14);
        SetGap(scene, gap);
        AddPeriods(&scene, {"08:00-09:00", "11:00-12:00", period});
        ScheduleTimeItem* bar = LastAdded(scene);
        // The steps matter for the narrow bars: the first one settles which edge is held and the
        // next one goes on with it.
        Mouse::Drag(&scene, QPointF(press, 7.5), QPointF(press + dx, 7.5), steps);
        QCOMPARE(Pixels(bar), pixels);
        QCOMPARE(Times(bar), times);
    }

    // A press reports the bar's times even when it cannot be edited, and
    // changes nothing.
    void pressNotEditable()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetEnableEdit(false);
        // Called directly because the volume of 25 has to come back as the last argument of the
        // signal.
        scene.AddTimeItem(T("10:00"), T("11:00"), ScheduleData::Event, 25);
        ScheduleTimeItem* bar = LastAdded(scene);
        QSignalSpy three(bar, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint)));
        QSignalSpy four(bar, SIGNAL(SignalTimeItemChange(QTime, QTime, QPoint, int)));
        QSignalSpy modify(bar, &ScheduleTimeItem::SignalTimeItemModify);
        // The screen position is unrelated to the scene position, so the check below can tell
        // which of the two the signal passes on.
        Mouse::PressAt(&scene, QPointF(250.5, 7.5), QPoint(800, 600));
        QCOMPARE(three.count(), 1);
        QCOMPARE(four.count(), 1);
        QCOMPARE(four.first(), (QList<QVariant>{T("10:00"), T("11:00"), QPoint(800, 600), 25}));
        QVERIFY(bar->isSelected());
        Mouse::Move(&scene, QPointF(290.5, 7.5));
        Mouse::Release(&scene, QPointF(290.5, 7.5));
        QCOMPARE(Pixels(bar), QString("240+24"));
        // Still the one report from the press: dragging a locked bar adds none.
        QCOMPARE(three.count(), 1);
        QCOMPARE(modify.count(), 0);
    }

    void cursorOverBar()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        AddPeriods(&scene, {"10:00-11:00"});
        // A window keeps WA_SetCursor when its cursor is unset.
        QWidget window;
        CGraphicsView view(&scene, &window);
        // Set by hand because the events go straight to the scene and no real pointer enters the
        // view. The bar changes the cursor only of views that have this attribute.
        view.setAttribute(Qt::WA_UnderMouse);

        Mouse::Hover(&scene, QPointF(250.5, 7.5));
        QCOMPARE(view.cursor().shape(), Qt::OpenHandCursor);
        // 241.5 is 1.5 pixels into the bar at 240, inside the left resize zone.
        Mouse::Hover(&scene, QPointF(241.5, 7.5));
        QCOMPARE(view.cursor().shape(), Qt::SizeHorCursor);
        Mouse::Press(&scene, QPointF(250.5, 7.5));
        QCOMPARE(view.cursor().shape(), Qt::ClosedHandCursor);
        Mouse::Release(&scene, QPointF(250.5, 7.5));
        QCOMPARE(view.cursor().shape(), Qt::OpenHandCursor);
        // Leaving the bar has to unset the view's cursor, not set an arrow, so that the view takes
        // its parent's cursor again.
        Mouse::Hover(&scene, QPointF(100.5, 7.5));
        QVERIFY(!view.testAttribute(Qt::WA_SetCursor));

        // Views not under the mouse are left alone.
        view.setAttribute(Qt::WA_UnderMouse, false);
        Mouse::Hover(&scene, QPointF(250.5, 7.5));
        QVERIFY(!view.testAttribute(Qt::WA_SetCursor));
    }

    void cursorOverLockedBar()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetEnableEdit(false);
        AddPeriods(&scene, {"10:00-11:00"});
        CGraphicsView view(&scene);
        view.setAttribute(Qt::WA_UnderMouse);
        Mouse::Hover(&scene, QPointF(241.5, 7.5));
        QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
        // An arrow is also what a view without its own cursor reports, so the shape alone would
        // prove nothing. The attribute shows that the bar really set it.
        QVERIFY(view.testAttribute(Qt::WA_SetCursor));
    }

    void paint_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("lineSelected");
        QTest::addColumn<bool>("barSelected");
        QTest::addColumn<bool>("volumeShown");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("outline");
        // Shared with the unknown types below, which have to fall back to this colour instead of
        // being left unpainted.
        const QColor event(197, 113, 45);
        QTest::newRow("continuous") << 1 << false << false << false << QColor(93, 128, 248) << false;
        QTest::newRow("event") << 2 << false << false << false << event << false;
        QTest::newRow("command") << 3 << false << false << false << QColor(142, 212, 99) << false;
        QTest::newRow("intelligent") << 16 << false << false << false << QColor("#a0aade") << false;
        QTest::newRow("unknown 7 paints like event") << 7 << false << false << false << event << false;
        QTest::newRow("unknown 0 paints like event") << 0 << false << false << false << event << false;
        // The outline needs both the line and the bar selected. The two cases after this one show
        // that either alone draws none.
        QTest::newRow("selected on the selected line") << 1 << true << true << false << QColor(93, 128, 248)
                                                       << true;
        QTest::newRow("selected line only") << 1 << true << false << false << QColor(93, 128, 248) << false;
        QTest::newRow("selected bar only") << 1 << false << true << false << QColor(93, 128, 248) << false;
        QTest::newRow("volume") << 1 << false << false << true << QColor(93, 128, 248) << false;
        QTest::newRow("volume and outline") << 1 << true << true << true << QColor(93, 128, 248) << true;
    }

    void paint()
    {
        QFETCH(int, type);
        QFETCH(bool, lineSelected);
        QFETCH(bool, barSelected);
        QFETCH(bool, volumeShown);
        QFETCH(QColor, fill);
        QFETCH(bool, outline);
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetVolumnEnabled(volumeShown);
        // The volume of 88 is what the bar writes as black digits when volumes are shown.
        scene.AddTimeItem(T("10:00"), T("11:00"), ScheduleData::ScheduleItemType(type), 88);
        ScheduleTimeItem* bar = LastAdded(scene);
        bar->setSelected(barSelected);
        scene.SetSelected(lineSelected);
        const QImage image = Render(scene);

        // The bar covers x 240 to 263. Both samples lie near opposite corners, beside the area
        // searched for the digits, so neither text nor outline can change them.
        QCOMPARE(image.pixelColor(241, 2), fill);
        QCOMPARE(image.pixelColor(262, 11), fill);
        // These are the first pixels right and left of the bar; they must stay white even though
        // the bounding rectangle is one pixel wider.
        QCOMPARE(image.pixelColor(264, 6), QColor(Qt::white));
        QCOMPARE(image.pixelColor(239, 6), QColor(Qt::white));
        // The dashed outline runs along the top and the left.
        QCOMPARE(OstraTest::CountColor(image, Qt::black, QRect(240, 0, 24, 1)) > 0, outline);
        QCOMPARE(OstraTest::CountColor(image, Qt::black, QRect(240, 0, 1, 14)) > 0, outline);
        // Only the inside is searched, starting three pixels in and two down, so a black outline
        // is not mistaken for the digits.
        QCOMPARE(OstraTest::CountColor(image, Qt::black, QRect(243, 2, 18, 10)) > 0, volumeShown);
        // The fill has to cover the full 24x14 area, and the gaps between the dashes must show the
        // fill and not the ground.
        QCOMPARE(OstraTest::CountColor(image, Qt::white, QRect(240, 0, 24, 14)), 0);
    }

    // Whatever the mouse does with the gap on, no period ends up reversed
    // or empty.
    void periodsStayForward()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        SetGap(scene, 300);
        AddPeriods(&scene, {"08:00-09:00", "11:00-12:00"});
        auto check = [&scene](const char* step) {
            // The loop goes on after a failure so that every bad bar is reported with its pixels
            // and times, not just the first.
            bool forward = true;
            for (ScheduleTimeItem* bar : Bars(&scene)) {
                QTime start;
                QTime stop;
                bar->GetGeometry(start, stop);
                // Strictly less, so that an empty period with equal times fails too.
                if (!(start < stop)) {
                    qWarning("%s: %s is %s", step, qPrintable(Pixels(bar)), qPrintable(Times(bar)));
                    forward = false;
                }
            }
            return forward;
        };
        // A drag that starts on a free part of the line draws a new bar. Equal ends still give one
        // of a single pixel.
        auto draw = [&scene](double from, double to) {
            Mouse::Drag(&scene, QPointF(from, 7.5), QPointF(to, 7.5));
        };

        // Pixel 216 spans 09:00 to 09:02. Adding 300 s after the previous stop would give a start
        // of 09:05, past the bar's own stop.
        draw(217.0, 216.0); // one pixel against the previous bar
        QVERIFY(check("drawn after 08:00-09:00"));
        // The same on the other side: pixel 263 spans 10:57 to 11:00, and a gap before 11:00 would
        // put the stop at 10:55, ahead of the start.
        draw(263.0, 263.0); // one pixel against the next bar
        QVERIFY(check("drawn before 11:00-12:00"));
        // A start at 00:00 with bars after it also gets the gap, here 00:05 against a stop of
        // 00:02.
        draw(0.0, 0.0); // one pixel at 00:00 with next bars
        QVERIFY(check("drawn at 00:00"));
        // Makes sure that all three one-pixel bars exist, since the drags that follow aim at these
        // exact positions.
        QCOMPARE(PixelsOf(&scene), (QStringList{"0+1", "192+24", "216+1", "263+1", "264+24"}));

        // Pushed against its neighbours by the body, right of its pixel.
        Mouse::Drag(&scene, QPointF(217.5, 7.5), QPointF(150.5, 7.5));
        QVERIFY(check("moved left against 08:00-09:00"));
        Mouse::Drag(&scene, QPointF(1.5, 7.5), QPointF(-50.5, 7.5));
        QVERIFY(check("moved left against 00:00"));
        Mouse::Drag(&scene, QPointF(1.5, 7.5), QPointF(400.5, 7.5));
        QVERIFY(check("moved right against 08:00-09:00"));

        // Resized against the neighbours and down to one pixel.
        draw(300.0, 320.0);
        QVERIFY(check("drawn after 11:00-12:00"));
        Mouse::Drag(&scene, QPointF(300.5, 7.5), QPointF(100.5, 7.5));
        QVERIFY(check("left edge against 11:00-12:00"));
        Mouse::Drag(&scene, QPointF(318.5, 7.5), QPointF(100.5, 7.5));
        QVERIFY(check("right edge down to one pixel"));
        Mouse::Drag(&scene, QPointF(300.5, 7.5), QPointF(290.5, 7.5), 3);
        QVERIFY(check("one pixel moved against 11:00-12:00"));
        // With several steps the bar is corrected again after each one, so an error that builds up
        // from move to move can show as well.
        Mouse::Drag(&scene, QPointF(200.5, 7.5), QPointF(500.5, 7.5), 4);
        QVERIFY(check("08:00-09:00 moved right through its neighbours"));
        Mouse::Drag(&scene, QPointF(265.5, 7.5), QPointF(10.5, 7.5), 4);
        QVERIFY(check("11:00-12:00 resized left"));
        // Ends past the line's right end at 576, where the stop has to stay within the day.
        draw(570.0, 600.0);
        QVERIFY(check("drawn at the right end"));
        Mouse::Drag(&scene, QPointF(570.5, 7.5), QPointF(0.5, 7.5), 5);
        QVERIFY(check("right end resized left"));
    }
};

// The test class is declared in this source file, so its generated meta-object code has to be
// included here for its slots and signals to link.
OSTRA_TEST_MAIN(TestScheduleTimeItem)
#include "tst_ScheduleTimeItem.moc"
