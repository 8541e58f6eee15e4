/*
 * Tests a tool button that opens a pop-up with a vertical volume slider and a sound on/off button.
 * Calls and signals pass through the outer button: settings go down to the pop-up, and volume
 * changes made by the user and requests to switch sound come back up. The host decides whether
 * sound is on, so a click only asks, and OpenSound or CloseSound makes the change. Tests either
 * send events straight to a widget or press through the window, where Qt's handling of open
 * pop-ups takes part. Slider geometry is valid only after the pop-up has been laid out.
 */
#include "Button/ToolButton.h"
#include "Core/InitGuiModule.h"
#include "MouseSequence.h"
#include "Slider/Slider.h"
#include "Slider/VolumeButton.h"
#include "TestSupport.h"

#include <QGridLayout>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

using namespace OstraGUIToolkit;

namespace {

// A separate pixmap is made for each call, so each icon has its own cache key. The tests compare
// these keys to tell which icon is in use.
QIcon ColourIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A window holding one volume button, with the pop-up's parts at hand.
struct VolumeFixture
{
    // Declared before the button, because the constructor passes its address as the button's
    // parent. The window then owns the button and deletes it, so the raw pointers below are not
    // deleted here.
    QWidget window;
    CVolumeButton* button;
    CVolumeWidget* popup;
    CSlider* slider;
    CIconToolButton* soundButton;

    VolumeFixture()
        : button(new CVolumeButton(&window))
    {
        // The parts are searched for step by step and may end up null, so that initialState can
        // report a missing one as a failed check instead of crashing here.
        popup = button->findChild<CVolumeWidget*>();
        slider = popup ? popup->findChild<CSlider*>("m_pVolumeSlider") : nullptr;
        soundButton = popup ? popup->findChild<CIconToolButton*>("m_pVolumnBtn") : nullptr;
        // Other tests count on this place and size: the 30 is used to centre the pop-up, and the
        // area right of and below the button stays free for a press elsewhere.
        button->setGeometry(10, 10, 30, 24);
        window.resize(200, 100);
    }

    // Gives the pop-up's slider its laid-out size without showing the pop-up.
    void LayOut()
    {
        popup->layout()->activate();
    }

    // Builds the option by hand, because the slider is created inside the pop-up and its protected
    // initStyleOption cannot be reached from here. A field left out would let the computed handle
    // drift from the real one.
    QRect SliderRect(QStyle::SubControl control) const
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.subControls = QStyle::SC_All;
        option.orientation = slider->orientation();
        option.maximum = slider->maximum();
        option.minimum = slider->minimum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        // A vertical QSlider has its minimum at the bottom, which the style calls upside down.
        // Without this the handle's rectangle would be mirrored and the drag would start on empty
        // groove.
        option.upsideDown = slider->orientation() == Qt::Vertical;
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, control, slider);
    }
};

void SendWheel(QWidget* widget, int angleDelta)
{
    const QPointF pos = QRectF(widget->rect()).center();
    // The angle is in eighths of a degree, so 120 is one notch of an ordinary wheel, and a
    // positive y turns it away from the user.
    QWheelEvent event(pos, widget->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestVolumeButton : public QObject
{
    Q_OBJECT

private slots:
    void initialState()
    {
        VolumeFixture f;
        QVERIFY(f.popup);
        QVERIFY(f.slider);
        QVERIFY(f.soundButton);
        QVERIFY(f.button->icon().isNull());
        QVERIFY(!f.button->IsSoundOpened());
        // Sound starts closed, and a closed sound means a disabled slider. Tests that work the
        // slider have to call OpenSound first.
        QVERIFY(!f.slider->isEnabled());
        QCOMPARE(f.slider->maximum(), 65535);
        QCOMPARE(f.slider->orientation(), Qt::Vertical);
        QVERIFY(f.popup->windowFlags().testFlag(Qt::Popup));
        QVERIFY(f.popup->testAttribute(Qt::WA_WindowPropagation));
        QCOMPARE(f.popup->size(), QSize(27, 128));
        QCOMPARE(f.popup->objectName(), QStringLiteral("CVolumeWidgetUi"));
        QCOMPARE(f.popup->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(f.soundButton->maximumSize(), QSize(22, 22));
        QCOMPARE(f.soundButton->iconSize(), QSize(22, 22));

        auto* layout = qobject_cast<QGridLayout*>(f.popup->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(2, 7, 0, 2));
        QCOMPARE(layout->horizontalSpacing(), 0);
        QCOMPARE(layout->verticalSpacing(), 4);
        QCOMPARE(layout->itemAtPosition(0, 0)->widget(), f.slider);
        QCOMPARE(layout->itemAtPosition(1, 0)->widget(), f.soundButton);
    }

    void soundButtonRequestsOnly()
    {
        VolumeFixture f;
        QSignalSpy requests(f.button, &CVolumeButton::SignalSoundOpened);
        QSignalSpy popupStates(f.popup, &CVolumeWidget::SignalSoundOpened);

        // The click asks for the opposite of the present state. It emits true, yet the state, the
        // slider and the pop-up's own signal stay untouched until the host acts.
        f.soundButton->click();
        QCOMPARE(OstraTest::SpyArguments<bool>(requests), QList<bool>{true});
        QVERIFY(!f.button->IsSoundOpened());
        QVERIFY(!f.slider->isEnabled());
        QCOMPARE(popupStates.count(), 0);

        f.button->OpenSound();
        QVERIFY(f.button->IsSoundOpened());
        QVERIFY(f.slider->isEnabled());
        // The first true came from the click and the second from OpenSound, so a host hears the
        // signal for its own call too. Its handler may call OpenSound again without looping,
        // because a repeated call emits nothing.
        QCOMPARE(OstraTest::SpyArguments<bool>(requests), (QList<bool>{true, true}));
        QCOMPARE(popupStates.count(), 1);

        f.button->OpenSound();
        QCOMPARE(requests.count(), 2);
        QCOMPARE(popupStates.count(), 1);

        // Sound is open now, so the same button asks for false. CloseSound adds the second false,
        // and the further call below adds none.
        f.soundButton->click();
        QCOMPARE(OstraTest::SpyArguments<bool>(requests), (QList<bool>{true, true, false}));
        f.button->CloseSound();
        QVERIFY(!f.slider->isEnabled());
        QCOMPARE(OstraTest::SpyArguments<bool>(requests), (QList<bool>{true, true, false, false}));
        f.button->CloseSound();
        QCOMPARE(requests.count(), 4);
    }

    void icons()
    {
        VolumeFixture f;
        const QIcon popupOpen = ColourIcon(Qt::green);
        const QIcon popupClose = ColourIcon(Qt::red);
        const QIcon buttonOpen = ColourIcon(Qt::blue);
        const QIcon buttonClose = ColourIcon(Qt::black);

        f.popup->SetOpenSoundIcon(popupOpen);
        f.popup->SetCloseSoundIcon(popupClose);
        // Sound is closed at this point, so of the two icons just set the closing one is current.
        QCOMPARE(f.popup->GetVolumeIcon().cacheKey(), popupClose.cacheKey());
        QCOMPARE(f.popup->GetOpenSoundIcon().cacheKey(), popupOpen.cacheKey());

        // Without icons of its own the button shows the pop-up's, once the
        // state changes.
        f.button->OpenSound();
        QCOMPARE(f.button->icon().cacheKey(), popupOpen.cacheKey());

        f.button->setProperty("m_iconOpen", buttonOpen);
        // Sound is open, so the button takes its own opening icon at once, without waiting for a
        // change of state. The closing icon is only stored.
        f.button->SetCloseSoundIcon(buttonClose);
        QCOMPARE(f.button->GetOpenSoundIcon().cacheKey(), buttonOpen.cacheKey());
        QCOMPARE(f.button->icon().cacheKey(), buttonOpen.cacheKey());

        // The host hears of the new state with the icon already shown.
        qint64 iconWhenHeard = 0;
        // Records the icon at the moment the signal arrives; looking after CloseSound returns
        // could not tell which came first.
        connect(f.button, &CVolumeButton::SignalSoundOpened, this,
                [&] { iconWhenHeard = f.button->icon().cacheKey(); });
        f.button->CloseSound();
        QCOMPARE(iconWhenHeard, buttonClose.cacheKey());
        QCOMPARE(f.button->icon().cacheKey(), buttonClose.cacheKey());
        // The button's own icons do not replace those of the pop-up, which keeps showing the one
        // it was given.
        QCOMPARE(f.popup->GetVolumeIcon().cacheKey(), popupClose.cacheKey());
    }

    void settersReachThePopup()
    {
        VolumeFixture f;
        f.button->SetVolumnRange(0, 100);
        QCOMPARE(f.slider->maximum(), 100);
        f.button->SetVolumeValue(40);
        QCOMPARE(f.button->GetVolumeValue(), 40);
        QCOMPARE(f.slider->value(), 40);

        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Asks whether the button would be visible if the pop-up were. The pop-up is closed here,
        // so isVisible would be false in either case.
        QVERIFY(f.soundButton->isVisibleTo(f.popup));
        f.button->SetVolumnVisible(false);
        QVERIFY(!f.soundButton->isVisibleTo(f.popup));
        f.button->SetVolumnVisible(true);
        QVERIFY(f.soundButton->isVisibleTo(f.popup));
    }

    void placement_data()
    {
        QTest::addColumn<QPoint>("windowPos");
        QTest::newRow("room above") << QPoint(300, 300);
        QTest::newRow("top of the screen") << QPoint(300, 0);
    }

    void placement()
    {
        QFETCH(QPoint, windowPos);

        VolumeFixture f;
        f.window.move(windowPos);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The pop-up is centred above the button: (30 - 27) / 2 is 1 pixel in from its left edge,
        // and 128 pixels up is the full height of the pop-up.
        const QPoint corner = f.button->mapToGlobal(QPoint((30 - 27) / 2, -128));
        // With the window at the top of the screen that corner would lie above the screen edge, so
        // the expected place is the rectangle after it has been fitted to the available area.
        const QRect expected = GetAvailableGeometry(QRect(corner, QSize(27, 128)), f.button);

        // The first opening of a pop-up is off by the platform's offset.
        for (int opening = 0; opening < 2; ++opening) {
            OstraTest::Mouse::Press(f.button, QPoint(15, 12));
            QVERIFY(f.popup->isVisible());
            OstraTest::Mouse::Release(f.button, QPoint(15, 12));
            if (opening == 0)
                f.popup->hide();
        }
        QCOMPARE(f.popup->pos(), expected.topLeft());
        QVERIFY(f.popup->y() >= 0);
        // With room above, fitting must change nothing: a window at 300 leaves more than the 128
        // pixels needed over the button.
        if (windowPos.y() > 200)
            QCOMPARE(f.popup->pos(), corner);
        f.popup->hide();
    }

    void hidingTheButtonHidesThePopup()
    {
        VolumeFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        OstraTest::Mouse::Press(f.button, QPoint(15, 12));
        QVERIFY(f.popup->isVisible());
        // A pop-up is a window of its own, so Qt does not hide it along with its parent; the
        // button has to do this itself.
        f.button->hide();
        QVERIFY(!f.popup->isVisible());
    }

    void buttonDoesNotStayDown()
    {
        VolumeFixture f;
        f.window.move(300, 300);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Events sent through the window handle pass through Qt's pop-up handling, unlike those
        // sent directly to the widget. The handle exists only once the window has been shown.
        QWindow* window = f.window.windowHandle();
        const QPoint onButton = f.button->mapTo(&f.window, QPoint(15, 12));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onButton);
        QVERIFY(f.popup->isVisible());
        // The release reaches the pop-up, not the button.
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onButton);
        QVERIFY(f.popup->isVisible());
        // The button saw a press but no release, so it has to come back up by itself or it would
        // stay drawn as pressed.
        QVERIFY(!f.button->isDown());
        f.popup->hide();
    }

    void pressOnButtonClosesWithoutReopening()
    {
        VolumeFixture f;
        f.window.move(300, 300);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        OstraTest::Mouse::Press(f.button, QPoint(15, 12));
        OstraTest::Mouse::Release(f.button, QPoint(15, 12));
        QVERIFY(f.popup->isVisible());

        // Through the window, as a real press: the open pop-up receives it.
        QWindow* window = f.window.windowHandle();
        const QPoint onButton = f.button->mapTo(&f.window, QPoint(15, 12));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onButton);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onButton);
        QTRY_VERIFY(!f.popup->isVisible());
        // This attribute keeps Qt from passing the closing press on to the widget beneath. That
        // widget is the button, which would open the pop-up again straight away.
        QVERIFY(f.popup->testAttribute(Qt::WA_NoMouseReplay));
        // A replayed press could arrive late, so the loop runs once more before the pop-up is
        // checked a second time.
        QTest::qWait(50);
        QVERIFY(!f.popup->isVisible());
        QVERIFY(!f.button->isDown());

        // A press elsewhere closes it and may reach what lies beneath.
        OstraTest::Mouse::Press(f.button, QPoint(15, 12));
        OstraTest::Mouse::Release(f.button, QPoint(15, 12));
        QVERIFY(f.popup->isVisible());
        // Inside the 200 by 100 window but clear of the button, which ends at x = 40 and y = 34.
        // The attribute must be off again here, so it has to be decided anew for each press.
        const QPoint elsewhere(150, 80);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, elsewhere);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, elsewhere);
        QTRY_VERIFY(!f.popup->isVisible());
        QVERIFY(!f.popup->testAttribute(Qt::WA_NoMouseReplay));
    }

    void wheelAndKeysReachTheHost_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("wheel") << "wheel";
        QTest::newRow("up key") << "up";
        QTest::newRow("page down key") << "pagedown";
    }

    void wheelAndKeysReachTheHost()
    {
        QFETCH(QString, input);

        VolumeFixture f;
        f.button->SetVolumnRange(0, 100);
        f.button->SetVolumeValue(50);
        // Needed before any input, since the slider is disabled while sound is closed.
        f.button->OpenSound();
        f.LayOut();
        QSignalSpy fromPopup(f.popup, &CVolumeWidget::SignalVolumeValueChanged);
        QSignalSpy fromButton(f.button, &CVolumeButton::SignalVolumeValueChanged);

        if (input == "wheel")
            SendWheel(f.slider, 120);
        else if (input == "up")
            QTest::keyClick(f.slider, Qt::Key_Up);
        else
            QTest::keyClick(f.slider, Qt::Key_PageDown);
        const int volume = f.button->GetVolumeValue();
        // The size of a step is left open. What counts is that the volume moved and that both
        // signals carried the new value exactly once.
        QVERIFY(volume != 50);
        QCOMPARE(OstraTest::SpyArguments<int>(fromPopup), QList<int>{volume});
        QCOMPARE(OstraTest::SpyArguments<int>(fromButton), QList<int>{volume});
    }

    void closedSoundDropsWheel()
    {
        VolumeFixture f;
        f.button->SetVolumnRange(0, 100);
        f.button->SetVolumeValue(50);
        QSignalSpy fromButton(f.button, &CVolumeButton::SignalVolumeValueChanged);
        // The same notch that changes the volume when sound is open is lost here, because the
        // slider is disabled.
        SendWheel(f.slider, 120);
        QCOMPARE(f.button->GetVolumeValue(), 50);
        QCOMPARE(fromButton.count(), 0);
    }

    void mouseChangesReportOnce()
    {
        VolumeFixture f;
        f.button->SetVolumnRange(0, 100);
        f.button->OpenSound();
        f.LayOut();
        QSignalSpy fromButton(f.button, &CVolumeButton::SignalVolumeValueChanged);

        // A groove click near the top: the value jumps during the press and
        // is reported on release only.
        const QRect groove = f.SliderRect(QStyle::SC_SliderGroove);
        // A fifth of the way down is near the maximum end, so the value jumps from 0 to well above
        // 50.
        const QPoint nearTop(groove.center().x(), groove.top() + groove.height() / 5);
        OstraTest::Mouse::Press(f.slider, nearTop);
        QVERIFY(f.button->GetVolumeValue() > 50);
        QCOMPARE(fromButton.count(), 0);
        OstraTest::Mouse::Release(f.slider, nearTop);
        QCOMPARE(OstraTest::SpyArguments<int>(fromButton), QList<int>{f.button->GetVolumeValue()});

        // A drag of the handle: once, on release.
        fromButton.clear();
        const QPoint handle = f.SliderRect(QStyle::SC_SliderHandle).center();
        const QPoint lower(handle.x(), groove.bottom() - 2);
        OstraTest::Mouse::Drag(f.slider, handle, lower);
        QVERIFY(f.button->GetVolumeValue() < 20);
        QCOMPARE(OstraTest::SpyArguments<int>(fromButton), QList<int>{f.button->GetVolumeValue()});
    }

    void hostSettingIsNotEchoed()
    {
        VolumeFixture f;
        f.button->SetVolumnRange(0, 100);
        f.button->OpenSound();
        QSignalSpy fromButton(f.button, &CVolumeButton::SignalVolumeValueChanged);
        // A value set by the host is not signalled back, so a host that stores the reported volume
        // and sets it again cannot start a loop.
        f.button->SetVolumeValue(70);
        QCOMPARE(f.button->GetVolumeValue(), 70);
        // Called by name through the meta-object system, so the method has to stay a slot or
        // otherwise invokable with this exact name; if it is not found the call returns false and
        // the check fails.
        QVERIFY(QMetaObject::invokeMethod(f.popup, "OnVolumeValueChanged", Q_ARG(int, 20)));
        QCOMPARE(f.button->GetVolumeValue(), 20);
        QCOMPARE(fromButton.count(), 0);
    }
};

OSTRA_TEST_MAIN(TestVolumeButton)
#include "tst_VolumeButton.moc"
