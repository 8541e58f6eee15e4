/*
 * Tests a small form that joins a horizontal slider and a number field, and checks that they stay
 * in step from both sides. Typed keys go into the field and the slider's value is read back; the
 * setters move the slider and the field's text is read back. The two can differ for a while: a
 * number below the minimum may stay in the field while it is being typed, although the slider
 * already holds the clamped value. Return or loss of focus then brings the field into line.
 */
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "Slider/Slider.h"
#include "Slider/SliderLineEdit.h"
#include "TestSupport.h"

#include <QGridLayout>

using namespace OstraGUIToolkit;

class TestSliderLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        CSliderLineEdit frame;
        QCOMPARE(frame.objectName(), QStringLiteral("UiSliderLineEditClass"));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(frame.size(), QSize(256, 24));
        auto* layout = qobject_cast<QGridLayout*>(frame.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(layout->verticalSpacing(), 8);

        // The parts are looked up by object name, as the other tests here do too, so renaming them
        // in the form breaks these lookups.
        auto* slider = frame.findChild<CSlider*>("horizontalSlider");
        auto* edit = frame.findChild<CLineEdit*>("lineEdit");
        QVERIFY(slider);
        QVERIFY(edit);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(slider->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(layout->itemAtPosition(0, 0)->widget(), slider);
        QCOMPARE(layout->itemAtPosition(0, 1)->widget(), edit);
        QCOMPARE(edit->minimumWidth(), 35);
        QCOMPARE(edit->maximumWidth(), 35);
        QCOMPARE(edit->text(), QStringLiteral("0"));
        // validator() returns a const pointer and qobject_cast cannot drop const, so it is removed
        // first. Only the type is checked; nothing is modified.
        QVERIFY(qobject_cast<CIntValidator*>(const_cast<QValidator*>(edit->validator())));
        // The frame owns the validator, so it lives exactly as long as the form that uses it.
        QCOMPARE(edit->validator()->parent(), &frame);
    }

    void typing_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("pressReturn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");

        QTest::newRow("in range") << 0 << 100 << "42" << false << "42" << 42;
        // The excess is cut while typing: 1, 15, then 150 turns into 100 without Return. Too large
        // a number is corrected at once because more digits could only make it larger.
        QTest::newRow("above the maximum, at once") << 0 << 100 << "150" << false << "100" << 100;
        QTest::newRow("more digits than the maximum") << 0 << 100 << "1000" << false << "100" << 100;
        QTest::newRow("wide maximum") << 0 << 65535 << "70000" << false << "65535" << 65535;
        // A number that is too small is left alone, since it may be the start of a valid one: 5
        // can still become 50. The field shows 5 while the value is already 10.
        QTest::newRow("below the minimum, still typing") << 10 << 100 << "5" << false << "5" << 10;
        QTest::newRow("below the minimum, then more") << 10 << 100 << "50" << false << "50" << 50;
        // Return ends the typing, so the field has to give up the 5 and show the 10 in use.
        QTest::newRow("below the minimum, Return") << 10 << 100 << "5" << true << "10" << 10;
        QTest::newRow("in range, Return") << 10 << 100 << "77" << true << "77" << 77;
        QTest::newRow("negative range, Return") << -50 << 50 << "-60" << true << "-50" << -50;
        QTest::newRow("negative range, in range") << -50 << 50 << "-20" << false << "-20" << -20;
    }

    void typing()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, keys);
        QFETCH(bool, pressReturn);
        QFETCH(QString, text);
        QFETCH(int, value);

        CSliderLineEdit frame;
        frame.SetRange(minimum, maximum);
        auto* edit = frame.findChild<CLineEdit*>("lineEdit");
        auto* slider = frame.findChild<CSlider*>("horizontalSlider");
        // Attached after SetRange, which itself moves the slider when the minimum is above 0, for
        // example from 0 to 10.
        QSignalSpy sliderValues(slider, &QAbstractSlider::valueChanged);
        // The field already holds a number, and the keys would be added to it.
        edit->clear();

        QTest::keyClicks(edit, keys);
        if (pressReturn)
            QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), text);
        QCOMPARE(frame.GetValue(), value);
        // Typing sets the slider quietly.
        QCOMPARE(sliderValues.count(), 0);
    }

    // Leaving the field has the same effect as Return: the unfinished 5 is replaced by the minimum
    // of 10.
    void focusLossShowsClamped()
    {
        CSliderLineEdit frame;
        frame.SetRange(10, 100);
        auto* edit = frame.findChild<CLineEdit*>("lineEdit");
        edit->clear();
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(edit->text(), QStringLiteral("5"));

        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focusOut);
        QCOMPARE(edit->text(), QStringLiteral("10"));
        QCOMPARE(frame.GetValue(), 10);
    }

    void validatorFollowsMaximum()
    {
        CSliderLineEdit frame;
        auto* edit = frame.findChild<CLineEdit*>("lineEdit");
        // The permitted number of digits has to grow with the maximum, or the four digits of 4200
        // could not be typed.
        frame.SetMaximum(5000);
        edit->clear();
        QTest::keyClicks(edit, "4200");
        QCOMPARE(edit->text(), QStringLiteral("4200"));
        QCOMPARE(frame.GetValue(), 4200);

        // Compare a maximum of 100, where 150 fits in three digits and is clamped. Here 50 allows
        // two digits, so 12 stays and the 3 never enters the field.
        frame.SetMaximum(50);
        edit->clear();
        QTest::keyClicks(edit, "123");
        // Two digits at most now: the third is refused.
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QCOMPARE(frame.GetValue(), 12);
    }

    void setters()
    {
        CSliderLineEdit frame;
        auto* edit = frame.findChild<CLineEdit*>("lineEdit");
        auto* slider = frame.findChild<CSlider*>("horizontalSlider");

        // Raising the minimum to 5 lifts the slider from its initial 0, which is what the value
        // and text below rely on.
        frame.SetMinimum(5);
        frame.SetMaximum(60);
        QCOMPARE(frame.Minimum(), 5);
        QCOMPARE(frame.Maximum(), 60);
        // The slider clamped its value, and the field followed.
        QCOMPARE(frame.GetValue(), 5);
        QCOMPARE(edit->text(), QStringLiteral("5"));

        frame.SetValue(30);
        QCOMPARE(slider->value(), 30);
        QCOMPARE(edit->text(), QStringLiteral("30"));
        // 99 is above the maximum of 60. The field has to show the clamped 60, not the number that
        // was passed in.
        frame.SetValue(99);
        QCOMPARE(frame.GetValue(), 60);
        QCOMPARE(edit->text(), QStringLiteral("60"));

        // Two different switches: this one makes the field read-only, while SetEnable below
        // disables the field. Neither name tells that SetEnable leaves the slider usable.
        frame.SetEditEnable(false);
        QVERIFY(edit->isReadOnly());
        frame.SetEditEnable(true);
        QVERIFY(!edit->isReadOnly());

        frame.SetEnable(false);
        QVERIFY(!edit->isEnabled());
        QVERIFY(slider->isEnabled());
    }
};

OSTRA_TEST_MAIN(TestSliderLineEdit)
#include "tst_SliderLineEdit.moc"
