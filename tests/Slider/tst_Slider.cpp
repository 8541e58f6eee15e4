/*
 * Drives a plain slider and a slider that snaps to named ranks with synthetic mouse, key and focus
 * events, then checks the resulting values, signals, tool tips and painted text. Click points come
 * from the style's own groove and handle rectangles, so the tests hold whatever size the style
 * gives these parts. Those rectangles depend on the slider's range, value and size, which must be
 * set before they are read. The tool tip is reached through static calls and so is shared between
 * tests, which is why it is hidden before each one starts.
 */
#include "MouseSequence.h"
#include "Slider/Slider.h"
#include "TestSupport.h"
#include "ToolTip/ToolTip.h"

#include <QStyle>
#include <QStyleOptionSlider>

using namespace OstraGUIToolkit;

namespace {

// Reaches the style option, so points come from the style's own geometry.
template <typename Base>
class Probe : public Base
{
public:
    using Base::Base;

    // The style option is filled afresh on each call from the slider's present range, value and
    // size, so a rectangle kept from before a change of value no longer tells where the handle is.
    // initStyleOption is protected in Qt, hence the derived class.
    QRect SubRect(QStyle::SubControl control) const
    {
        QStyleOptionSlider option;
        this->initStyleOption(&option);
        return this->style()->subControlRect(QStyle::CC_Slider, &option, control, this);
    }
};

using ProbeSlider = Probe<CSlider>;
using ProbeRankSlider = Probe<CRankSlider>;

// A point on the groove a fraction of the way along it, away from the handle.
QPoint GroovePoint(const QRect& groove, Qt::Orientation orientation, double fraction)
{
    // The fraction runs from the left, or from the top for a vertical groove. For a groove 200
    // wide starting at 0, a fraction of 0.8 gives x = 160. On a vertical slider a small fraction
    // therefore means a high value.
    if (orientation == Qt::Horizontal)
        return QPoint(groove.left() + int(groove.width() * fraction), groove.center().y());
    return QPoint(groove.center().x(), groove.top() + int(groove.height() * fraction));
}

// The value the handle centre means at `point`, by plain proportion.
int ProportionalValue(const QRect& groove, const QRect& handle, Qt::Orientation orientation,
                      const QPoint& point, int maximum)
{
    // Works only for a range that starts at 0, since no minimum enters the sum, and the groove
    // must be longer than the handle or the division by span fails.
    const bool horizontal = orientation == Qt::Horizontal;
    const int length = horizontal ? handle.width() : handle.height();
    const int start = horizontal ? groove.left() : groove.top();
    // The handle's centre cannot reach the groove's ends, so the usable travel is the groove less
    // one handle length. With a groove of 220 from 0 and a handle of 20, span is 200; a click at x
    // = 176 gives pos 166 and, for a maximum of 100, the value 83.
    const int span = (horizontal ? groove.width() : groove.height()) - length;
    const int pos = (horizontal ? point.x() : point.y()) - length / 2 - start;
    const int value = qRound(double(pos) * maximum / span);
    // Vertical sliders run bottom to top.
    return horizontal ? value : maximum - value;
}

// Takes the pressed button and the set of buttons held separately, so a test can send a left press
// while the right button is also down. The flag read back after delivery tells whether the widget
// took the press or ignored it.
void SendPress(QWidget* widget, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               bool* accepted)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    *accepted = event.isAccepted();
}

// Puts the cursor over the widget (or far from it) and lets the resulting
// enter or leave arrive before the test switches the tool tip on.
void PlaceCursor(QWidget* widget, bool over)
{
    QCursor::setPos(over ? widget->mapToGlobal(widget->rect().center()) : QPoint(790, 590));
    QTest::qWait(20);
    // Set by hand, and last, so the attribute has the wanted state whatever enter or leave events
    // the platform delivered, or failed to deliver, during the wait.
    widget->setAttribute(Qt::WA_UnderMouse, over);
}

// Grabbing paints the widget even if it was never shown, so two states can be compared as images
// without opening a window.
QImage Render(QWidget* widget)
{
    return widget->grab().toImage();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies rows to the
// test of the same name, which then runs once per row and reads its columns with QFETCH.
class TestSlider : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. A tip left over from the previous row
    // would otherwise make the checks that no tip is visible fail.
    void init()
    {
        CToolTip::HideTipImmediately();
    }

    void constructors()
    {
        QCOMPARE(CSlider().orientation(), Qt::Vertical);
        QCOMPARE(CSlider(Qt::Horizontal).orientation(), Qt::Horizontal);
        QCOMPARE(CRankSlider().orientation(), Qt::Vertical);
        QCOMPARE(CRankSlider(Qt::Horizontal).orientation(), Qt::Horizontal);
        // The same point yields its x on a horizontal slider and its y on a vertical one: (3, 7)
        // gives 3 and then 7.
        QCOMPARE(CSlider(Qt::Horizontal).GetPick(QPoint(3, 7)), 3);
        QCOMPARE(CSlider(Qt::Vertical).GetPick(QPoint(3, 7)), 7);
    }

    void grooveClickJumps_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<double>("fraction");
        QTest::newRow("horizontal, far end") << Qt::Horizontal << 0.8;
        QTest::newRow("horizontal, middle") << Qt::Horizontal << 0.5;
        // Measured from the top, so 0.2 on a vertical slider lands near value 80, far from the
        // handle waiting at 0.
        QTest::newRow("vertical, top") << Qt::Vertical << 0.2;
    }

    void grooveClickJumps()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(double, fraction);

        ProbeSlider slider(orientation);
        slider.setRange(0, 100);
        slider.resize(orientation == Qt::Horizontal ? QSize(220, 24) : QSize(24, 220));
        // Vertical sliders start with the handle at the bottom, far from the top.
        slider.setValue(0);
        const QRect groove = slider.SubRect(QStyle::SC_SliderGroove);
        const QRect handle = slider.SubRect(QStyle::SC_SliderHandle);
        const QPoint point = GroovePoint(groove, orientation, fraction);
        // The point must miss the handle, because a press on the handle starts a drag instead of a
        // jump and the test would prove nothing.
        QVERIFY(!handle.contains(point));
        // The spies are attached after the range and value are set, so they record only what the
        // click causes.
        QSignalSpy released(&slider, &CSlider::SignalValueChangedReleased);
        QSignalSpy pressed(&slider, &QAbstractSlider::sliderPressed);

        OstraTest::Mouse::Press(&slider, point);
        const int expected = ProportionalValue(groove, handle, orientation, point, 100);
        // One step of tolerance, because the slider's own conversion from pixels to a value may
        // round differently from the plain proportion.
        QVERIFY2(qAbs(slider.value() - expected) <= 1,
                 qPrintable(QString("value %1, expected about %2").arg(slider.value()).arg(expected)));
        // A jump does not put the slider into the dragging state, so sliderPressed stays silent.
        // The new value is already set here, but its report has to wait for the release.
        QVERIFY(!slider.isSliderDown());
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(released.count(), 0);

        OstraTest::Mouse::Release(&slider, point);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), slider.value());
    }

    // A press on the handle does put the slider down, unlike a groove click. Released on the same
    // spot, the value stays at 40 and there is no change to report.
    void handleClickEmitsNothing()
    {
        ProbeSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(40);
        slider.resize(220, 24);
        QSignalSpy released(&slider, &CSlider::SignalValueChangedReleased);
        // Read after both the value and the size are set, since either one moves the handle.
        const QPoint centre = slider.SubRect(QStyle::SC_SliderHandle).center();

        OstraTest::Mouse::Press(&slider, centre);
        QVERIFY(slider.isSliderDown());
        OstraTest::Mouse::Release(&slider, centre);
        QCOMPARE(slider.value(), 40);
        QCOMPARE(released.count(), 0);
    }

    void pressIgnored_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("buttons");
        // With 5 as both ends there is no distance to travel, so a position cannot be turned into
        // a value.
        QTest::newRow("minimum equals maximum") << 5 << 5 << int(Qt::LeftButton);
        QTest::newRow("another button down") << 0 << 100 << int(Qt::LeftButton | Qt::RightButton);
    }

    void pressIgnored()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, buttons);

        ProbeSlider slider(Qt::Horizontal);
        slider.setRange(minimum, maximum);
        slider.resize(220, 24);
        // Not always 0: setRange(5, 5) has already pulled the initial value up to 5, while the
        // other row still stands at 0.
        const int before = slider.value();
        QSignalSpy released(&slider, &CSlider::SignalValueChangedReleased);
        const QPoint point = GroovePoint(slider.SubRect(QStyle::SC_SliderGroove), Qt::Horizontal, 0.8);

        bool accepted = true;
        SendPress(&slider, point, Qt::LeftButton, Qt::MouseButtons(buttons), &accepted);
        QVERIFY(!accepted);
        QCOMPARE(slider.value(), before);
        QVERIFY(!slider.isSliderDown());
        // The release follows a refused press, so it must not report anything. This would catch a
        // press that was ignored but still left a pending report behind.
        OstraTest::Mouse::Release(&slider, point);
        QCOMPARE(released.count(), 0);
    }

    void focusOut()
    {
        CSlider slider;
        QSignalSpy spy(&slider, &CSlider::SignalFocusOut);
        // The event is sent straight to the slider, so neither a visible window nor real keyboard
        // focus is needed.
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&slider, &event);
        QCOMPARE(spy.count(), 1);
    }

    void valueToolTip_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<bool>("underMouse");
        QTest::addColumn<bool>("shown");
        // Both conditions are needed together: the tip has to be switched on and the mouse has to
        // be over the slider. The other two rows each take one of them away.
        QTest::newRow("on, mouse over") << true << true << true;
        QTest::newRow("on, mouse elsewhere") << true << false << false;
        QTest::newRow("off, mouse over") << false << true << false;
    }

    void valueToolTip()
    {
        QFETCH(bool, switchedOn);
        QFETCH(bool, underMouse);
        QFETCH(bool, shown);

        CSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(200, 24);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // Comes before the tip is switched on, because entering a slider whose tip is already on
        // shows the value at once, as enterShowsValue checks. That would spoil the check below
        // that nothing is visible yet.
        PlaceCursor(&slider, underMouse);
        slider.SetToolTipVisible(switchedOn);

        QTest::keyClick(&slider, Qt::Key_PageUp);
        // Page Up adds Qt's default page step of 10 to the initial 0.
        QCOMPARE(slider.value(), 10);
        // The slider's own update is queued: nothing shows before the loop runs.
        QVERIFY(!CToolTip::IsVisible());
        if (shown) {
            QTRY_VERIFY(CToolTip::IsVisible());
            QCOMPARE(CToolTip::Text(), QStringLiteral("10"));
        } else {
            // Lets the event loop run long enough for a queued update to arrive; without the wait
            // the check would pass even if a tip were on its way.
            QTest::qWait(50);
            QVERIFY(!CToolTip::IsVisible());
        }
    }

    void enterShowsValue()
    {
        CSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(33);
        slider.resize(200, 24);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        PlaceCursor(&slider, true);
        slider.SetToolTipVisible(true);

        // Here the tip is expected straight after the event, without running the loop, unlike the
        // queued update that follows a change of value.
        OstraTest::Mouse::Enter(&slider, QPoint(100, 12));
        QVERIFY(CToolTip::IsVisible());
        QCOMPARE(CToolTip::Text(), QStringLiteral("33"));
    }

    void rankSnapping_data()
    {
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("snapped");
        QTest::addColumn<int>("rank");
        // Ranks are spread evenly over 0 to 100. Three names stand at 0, 50 and 100, so the
        // turning points are 25 and 75. Four names are a third of the range apart, so 16 is nearer
        // to 0, 17 is nearer to 33, and 84 lies past the midpoint of about 83.3 and goes to 100.
        const QStringList three{"low", "mid", "high"};
        const QStringList four{"a", "b", "c", "d"};
        QTest::newRow("24 goes down") << three << 24 << 0 << 0;
        QTest::newRow("25 is midway, goes up") << three << 25 << 50 << 1;
        QTest::newRow("74 goes down") << three << 74 << 50 << 1;
        QTest::newRow("76 goes up") << three << 76 << 100 << 2;
        QTest::newRow("on a rank") << three << 50 << 50 << 1;
        QTest::newRow("four ranks, 16 goes down") << four << 16 << 0 << 0;
        QTest::newRow("four ranks, 17 goes up") << four << 17 << 33 << 1;
        QTest::newRow("four ranks, 84 goes up") << four << 84 << 100 << 3;
    }

    void rankSnapping()
    {
        QFETCH(QStringList, ticks);
        QFETCH(int, value);
        QFETCH(int, snapped);
        QFETCH(int, rank);

        CRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.SetTickStrings(ticks);
        // The two lookups are checked before the slider moves: the first turns any value into the
        // nearest rank's value, the second turns such a value into the rank's index.
        QCOMPARE(slider.GetNearRankValue(value), snapped);
        QCOMPARE(slider.GetRankByValue(snapped), rank);

        QSignalSpy ranks(&slider, QOverload<int>::of(&CRankSlider::SignalRankChanged));
        slider.setValue(value);
        QCOMPARE(slider.value(), snapped);
        QCOMPARE(slider.GetCurTickString(), ticks.at(rank));
        // The slider already stands at rank 0, so the rows that snap back to 0 change no rank and
        // expect no signal. The others expect exactly one.
        QCOMPARE(OstraTest::SpyArguments<int>(ranks), rank == 0 ? QList<int>() : QList<int>{rank});
    }

    void rankValuesBeyondRanks()
    {
        CRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.SetTickStrings({"low", "mid", "high"});
        // The lookup matches only the exact value of a rank. 49 is next to 50 but is not a rank,
        // so it gives -1; callers have to snap the value first.
        QCOMPARE(slider.GetRankByValue(49), -1);
        // Values outside the range go to the nearest end rank rather than failing.
        QCOMPARE(slider.GetNearRankValue(-10), 0);
        QCOMPARE(slider.GetNearRankValue(500), 100);
    }

    void rankSignalsInOrder()
    {
        CRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        QStringList log;
        // Both overloads write into one log, so the test sees their order relative to each other,
        // which two separate spies would not show.
        connect(&slider, QOverload<int>::of(&CRankSlider::SignalRankChanged), this,
                [&log](int rank) { log << QString("int %1").arg(rank); });
        connect(&slider, QOverload<QString>::of(&CRankSlider::SignalRankChanged), this,
                [&log](const QString& text) { log << QString("text %1").arg(text); });
        QSignalSpy values(&slider, &QAbstractSlider::valueChanged);

        // Naming the ranks turns the tick marks on but does not count as a change of rank.
        slider.SetTickStrings({"low", "mid", "high"});
        QCOMPARE(slider.tickPosition(), QSlider::TicksBelow);
        QVERIFY(log.isEmpty());

        // Rank 1 of three means value 50. The index is announced before the text, and listeners
        // may depend on that order.
        slider.OnSetRankValue(1);
        QCOMPARE(log, (QStringList{"int 1", "text mid"}));
        QCOMPARE(slider.value(), 50);
        // Moved with its signals blocked.
        QCOMPARE(values.count(), 0);

        log.clear();
        // Three calls that must do nothing: the rank already set, one below the first, and 3,
        // which is one past the last index of 2.
        slider.OnSetRankValue(1);
        slider.OnSetRankValue(-1);
        slider.OnSetRankValue(3);
        QVERIFY(log.isEmpty());
        QCOMPARE(slider.value(), 50);
    }

    void tooFewTickStringsIgnored()
    {
        CRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        // A single name gives no distance between ranks, so it is dropped: no ticks, no current
        // text, and 37 stays 37 instead of snapping.
        slider.SetTickStrings({"only"});
        QCOMPARE(slider.tickPosition(), QSlider::NoTicks);
        QCOMPARE(slider.GetCurTickString(), QString());
        slider.setValue(37);
        QCOMPARE(slider.value(), 37);
    }

    void noRanksNoSnapping()
    {
        ProbeRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(220, 24);
        QSignalSpy ranks(&slider, QOverload<int>::of(&CRankSlider::SignalRankChanged));
        QSignalSpy texts(&slider, QOverload<QString>::of(&CRankSlider::SignalRankChanged));

        const QPoint groove = GroovePoint(slider.SubRect(QStyle::SC_SliderGroove), Qt::Horizontal, 0.7);
        OstraTest::Mouse::Click(&slider, groove);
        const int afterClick = slider.value();
        QVERIFY(afterClick > 0);
        // Asked for again, because the groove click has just moved the handle away from where it
        // started.
        const QPoint handle = slider.SubRect(QStyle::SC_SliderHandle).center();
        OstraTest::Mouse::Click(&slider, handle);
        QCOMPARE(slider.value(), afterClick);
        slider.setValue(37);
        QCOMPARE(slider.value(), 37);
        // One arrow key adds the default single step of 1. With ranks set, such a small step would
        // be snapped back.
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(slider.value(), 38);
        QCOMPARE(slider.GetNearRankValue(38), 38);
        QCOMPARE(slider.GetRankByValue(38), -1);
        QCOMPARE(ranks.count(), 0);
        QCOMPARE(texts.count(), 0);
    }

    // While the handle is held the value follows the mouse freely. Snapping, the rank signal and
    // the released signal come only when the button goes up.
    void dragSnapsOnRelease()
    {
        ProbeRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(220, 24);
        slider.SetTickStrings({"low", "mid", "high"});
        QSignalSpy ranks(&slider, QOverload<int>::of(&CRankSlider::SignalRankChanged));
        QSignalSpy released(&slider, &CSlider::SignalValueChangedReleased);

        const QRect handle = slider.SubRect(QStyle::SC_SliderHandle);
        const QRect groove = slider.SubRect(QStyle::SC_SliderGroove);
        const QPoint from = handle.center();
        // 40 percent along the groove lies between the turning point at 25 and the rank at 50, so
        // the release has to move the value visibly upward.
        const QPoint to(groove.left() + int(groove.width() * 0.4), from.y());
        OstraTest::Mouse::Press(&slider, from);
        QVERIFY(slider.isSliderDown());
        OstraTest::Mouse::Move(&slider, (from + to) / 2, Qt::LeftButton);
        OstraTest::Mouse::Move(&slider, to, Qt::LeftButton);
        const int dragged = slider.value();
        // Proves the value was not snapped during the drag; had it been, the checks after the
        // release would show nothing new.
        QVERIFY2(dragged > 25 && dragged < 50, qPrintable(QString::number(dragged)));
        QCOMPARE(ranks.count(), 0);

        OstraTest::Mouse::Release(&slider, to);
        QCOMPARE(slider.value(), 50);
        QCOMPARE(OstraTest::SpyArguments<int>(ranks), QList<int>{1});
        // Listeners are told the snapped 50, not the value where the mouse let go, so snapping has
        // to happen before this signal.
        QCOMPARE(OstraTest::SpyArguments<int>(released), QList<int>{50});
    }

    void grooveClickSnapsAtOnce()
    {
        ProbeRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(220, 24);
        slider.SetTickStrings({"low", "mid", "high"});
        QSignalSpy released(&slider, &CSlider::SignalValueChangedReleased);
        const QPoint point = GroovePoint(slider.SubRect(QStyle::SC_SliderGroove), Qt::Horizontal, 0.9);

        OstraTest::Mouse::Press(&slider, point);
        // A groove click is not a drag, so it snaps during the press: about 90 becomes 100 before
        // the button is released.
        QCOMPARE(slider.value(), 100);
        QCOMPARE(slider.GetCurTickString(), QStringLiteral("high"));
        OstraTest::Mouse::Release(&slider, point);
        QCOMPARE(OstraTest::SpyArguments<int>(released), QList<int>{100});
    }

    void rankToolTip()
    {
        CRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(200, 24);
        slider.SetTickStrings({"low", "mid", "high"});
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        PlaceCursor(&slider, true);
        slider.SetToolTipVisible(true);

        // 60 snaps to 50, and the tip shows that rank's name where a plain slider would show the
        // number.
        slider.setValue(60);
        QTRY_VERIFY(CToolTip::IsVisible());
        QCOMPARE(CToolTip::Text(), QStringLiteral("mid"));
    }

    void rankToolTipNeedsRanks()
    {
        CRankSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(200, 24);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        PlaceCursor(&slider, true);
        slider.SetToolTipVisible(true);

        // Without ranks there is no name to show, so the tip stays hidden even though it is
        // switched on and the mouse is over the slider.
        slider.setValue(60);
        QTest::qWait(50);
        QVERIFY(!CToolTip::IsVisible());
    }

    void rankTexts_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("horizontal, three") << Qt::Horizontal << QStringList{"Low", "Mid", "High"} << true;
        QTest::newRow("vertical, three") << Qt::Vertical << QStringList{"Low", "Mid", "High"} << true;
        // Two names are enough for snapping but not for drawn texts on a horizontal slider, so
        // this row expects the two images to be equal.
        QTest::newRow("horizontal, two") << Qt::Horizontal << QStringList{"Low", "High"} << false;
    }

    void rankTexts()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QStringList, ticks);
        QFETCH(bool, drawn);

        CRankSlider slider(orientation);
        slider.setRange(0, 100);
        slider.resize(orientation == Qt::Horizontal ? QSize(220, 48) : QSize(80, 220));
        slider.SetTickStrings(ticks);
        slider.setProperty("m_colorText", QColor(Qt::red));
        QCOMPARE(slider.property("m_colorText").value<QColor>(), QColor(Qt::red));

        // Taken after the ticks and colour are set, so the text position is the only thing that
        // differs between the two images.
        const QImage none = Render(&slider);
        slider.SetTextPosition(CRankSlider::TextBelow);
        const QImage below = Render(&slider);
        QCOMPARE(below != none, drawn);
    }

    void rankTextColour()
    {
        CRankSlider slider;
        // Read without setting it first, so this checks the default. A name the class did not
        // declare would return an invalid variant and fail here.
        QCOMPARE(slider.property("m_colorText").value<QColor>(), QColor(71, 71, 71, 255));
    }
};

// The test class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to
// be included after the class.
OSTRA_TEST_MAIN(TestSlider)
#include "tst_Slider.moc"
