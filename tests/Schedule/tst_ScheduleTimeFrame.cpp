/*
 * Checks the frame for picking a start and stop time with a volume, driving it from outside
 * through its setters, its signals and child widgets found by object name. A test builds a frame
 * on the stack, looks up the children it needs, sends a click, a key or a new value, and compares
 * the signals, texts, visibility or sizes that follow. Confirmation is recorded in one list for
 * both overloads of the same signal, so their order is tested along with their contents. Sizes and
 * visibility are read after the widget is shown, because the layout and isVisible() depend on it.
 */
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include "Button/PushButton.h"
#include "Calendar/TimeEdit.h"
#include "Label/Label.h"
#include "Schedule/ScheduleTimeFrame.h"
#include "Slider/Slider.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>

using namespace OstraGUIToolkit;

namespace {

// The signal has two overloads, so the full argument list in the string selects one; it must match
// the declared signature or connect() fails at run time.
const char* const kEdited2 = SIGNAL(SignalEditingFinished(QTime,QTime));
const char* const kEdited3 = SIGNAL(SignalEditingFinished(QTime,QTime,int));

// Both confirm signals in the order they arrive.
class CConfirmLog : public QObject
{
    Q_OBJECT

public:
    // Both connections end in this one object, so a single list keeps the relative order of the
    // two overloads, which two separate signal spies could not show.
    explicit CConfirmLog(CScheduleTimeFrame* frame)
    {
        connect(frame, kEdited2, this, SLOT(OnTwo(QTime,QTime)));
        connect(frame, kEdited3, this, SLOT(OnThree(QTime,QTime,int)));
    }

    // An entry is "start-stop" for the two-argument signal and has "/volume" appended for the
    // three-argument one, for example "08:15:00-09:00:00/30".
    QStringList m_log;

private slots:
    void OnTwo(QTime start, QTime stop) { m_log << start.toString("hh:mm:ss") + "-" + stop.toString("hh:mm:ss"); }
    void OnThree(QTime start, QTime stop, int iVolume)
    {
        m_log << start.toString("hh:mm:ss") + "-" + stop.toString("hh:mm:ss") + "/" + QString::number(iVolume);
    }
};

// Searches the whole tree below the parent and returns null when no child has both this name and
// this type. Most callers use the result unchecked, so renaming a child in the form ends in a
// crash rather than a failed comparison.
template <class T>
T* Child(const QObject* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

void SendKey(QWidget* target, Qt::Key key)
{
    // Select has no text: QTest's key clicks assert on it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Delivery is synchronous, so the event can live on the stack. Only a press is sent, straight
    // to the target, whichever widget has the focus.
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

class TestScheduleTimeFrame : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        // Has to be installed before the frame is built, since it can record only the texts looked
        // up from then on.
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        // Declared before the frame so that it is destroyed after it. In the other order the host
        // would delete a child that lives on the stack.
        QWidget host;
        CScheduleTimeFrame frame(&host);
        QCOMPARE(frame.objectName(), QString("CScheduleTimeFrameWidget"));
        QCOMPARE(frame.windowTitle(), QString("ScheduleTimeFrame"));
        // The frameless hint alone, without the window flag, lets the frame stay an embedded child
        // of the host, as the next check confirms.
        QCOMPARE(frame.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
        QVERIFY(!frame.isWindow());
        QVERIFY(translator.Contains("CScheduleTimeFrameWidget", "Volume"));
        QVERIFY(translator.Contains("CScheduleTimeFrameWidget", "OK"));
        QVERIFY(translator.Contains("CScheduleTimeFrameWidget", "-"));

        auto* start = Child<CTimeEdit>(&frame, "m_pEditStartTime");
        auto* stop = Child<CTimeEdit>(&frame, "m_pEditStopTime");
        QVERIFY(start && stop);
        QCOMPARE(start->displayFormat(), QString("HH:mm"));
        QCOMPARE(stop->displayFormat(), QString("HH:mm"));
        QVERIFY(!start->testAttribute(Qt::WA_MacShowFocusRect));
        // The layout gives the children their final sizes only once the host is shown, so the size
        // checks have to wait for this.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The minimum height of 22 wins over the form's maximum.
        QCOMPARE(start->size(), QSize(58, 22));
        QCOMPARE(stop->size(), QSize(58, 22));
        QCOMPARE(Child<CPushButton>(&frame, "m_pBtnOk")->text(), QString("OK"));
        QCOMPARE(Child<CPushButton>(&frame, "m_pBtnOk")->size(), QSize(38, 20));
        QCOMPARE(Child<QLabel>(&frame, "m_pLabelTo")->text(), QString("-"));
        QCOMPARE(Child<CSlider>(&frame, "m_pSliderVolume")->maximum(), 100);
        // isHidden() tells that the widget itself was hidden, whatever the state of its parents.
        QVERIFY(Child<CSlider>(&frame, "m_pSliderVolume")->isHidden());
        QVERIFY(Child<CLabel>(&frame, "m_pLabelVolume")->isHidden());
        QVERIFY(Child<QLabel>(&frame, "m_pLblValue")->isHidden());
        QVERIFY(Child<QLabel>(&frame, "m_pLabelDesc")->isHidden());
        // The size with neither the volume row nor the description, the same as the "plain" case
        // of sizes().
        QCOMPARE(frame.size(), QSize(185, 24));
    }

    void confirm_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("stop");
        QTest::addColumn<QStringList>("expected");

        // The edits show hours and minutes only, so a start of 08:15:40 is confirmed as 08:15:00.
        // The two-argument signal comes first, then the one with the volume of 30.
        const QStringList usual{"08:15:00-09:00:00", "08:15:00-09:00:00/30"};
        QTest::newRow("OK") << "ok" << QTime(8, 15, 40) << QTime(9, 0) << usual;
        QTest::newRow("Return in the stop edit") << "return" << QTime(8, 15, 40) << QTime(9, 0) << usual;
        QTest::newRow("Enter") << "enter" << QTime(8, 15, 40) << QTime(9, 0) << usual;
        QTest::newRow("Select") << "select" << QTime(8, 15, 40) << QTime(9, 0) << usual;
        // The frame does not compare the two times: 10:00 to 09:30 is reported as it stands.
        QTest::newRow("start after stop passes") << "ok" << QTime(10, 0) << QTime(9, 30)
                                                 << QStringList{"10:00:00-09:30:00", "10:00:00-09:30:00/30"};
        // An empty list means that neither signal is emitted.
        QTest::newRow("Escape") << "escape" << QTime(8, 15, 40) << QTime(9, 0) << QStringList();
    }

    void confirm()
    {
        QFETCH(QString, how);
        QFETCH(QTime, start);
        QFETCH(QTime, stop);
        QFETCH(QStringList, expected);

        CScheduleTimeFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Attached before SetTimes(), so a confirmation wrongly sent by merely setting the times
        // would show up as an extra entry.
        CConfirmLog log(&frame);
        frame.SetTimes(start, stop, 30);
        auto* stopEdit = Child<CTimeEdit>(&frame, "m_pEditStopTime");
        // Return and Escape go to the stop edit and so test that the key gets from there to the
        // frame, while Enter and Select are sent to the frame directly. A name not listed here
        // ends up as Escape.
        if (how == "ok")
            Child<CPushButton>(&frame, "m_pBtnOk")->click();
        else if (how == "return")
            QTest::keyClick(stopEdit, Qt::Key_Return);
        else if (how == "enter")
            SendKey(&frame, Qt::Key_Enter);
        else if (how == "select")
            SendKey(&frame, Qt::Key_Select);
        else
            QTest::keyClick(stopEdit, Qt::Key_Escape);
        QCOMPARE(log.m_log, expected);
        // The frame never hides itself.
        QVERIFY(frame.isVisible());
    }

    // The three-argument signal carries the slider's value while the row is
    // hidden, and a change of volume comes from the slider.
    void volume()
    {
        CScheduleTimeFrame frame;
        QSignalSpy volumes(&frame, SIGNAL(SignalVolumeChanged(int)));
        auto* value = Child<QLabel>(&frame, "m_pLblValue");
        frame.SetTimes(QTime(1, 0), QTime(2, 0), 40);
        QCOMPARE(volumes.count(), 1);
        QCOMPARE(volumes.at(0).at(0).toInt(), 40);
        QCOMPARE(value->text(), QString("40"));
        // Emptied so that the next check proves SetTimes() writes the label again. With an
        // unchanged volume of 40 there is no signal that could have refreshed it.
        value->clear();
        frame.SetTimes(QTime(3, 0), QTime(4, 0), 40);
        QCOMPARE(volumes.count(), 1);
        QCOMPARE(value->text(), QString("40"));
        // Moving the slider itself has to update the label and emit the signal just as SetTimes()
        // does.
        Child<CSlider>(&frame, "m_pSliderVolume")->setValue(55);
        QCOMPARE(volumes.count(), 2);
        QCOMPARE(value->text(), QString("55"));
    }

    void sizes_data()
    {
        QTest::addColumn<bool>("volume");
        QTest::addColumn<bool>("desc");
        QTest::addColumn<QSize>("size");

        // The two parts add up independently: the volume row adds 26 to the height (24 to 50) and
        // the description 65 to the width (185 to 250).
        QTest::newRow("plain") << false << false << QSize(185, 24);
        QTest::newRow("volume") << true << false << QSize(185, 50);
        QTest::newRow("description") << false << true << QSize(250, 24);
        QTest::newRow("both") << true << true << QSize(250, 50);
    }

    void sizes()
    {
        QFETCH(bool, volume);
        QFETCH(bool, desc);
        QFETCH(QSize, size);

        CScheduleTimeFrame frame;
        // Both parts are shown first so that the false cases test hiding again. In the "plain"
        // case the frame has to shrink back from 250x50 to 185x24.
        frame.SetVolumeVisible(true);
        frame.SetDescVisible(true);
        frame.SetVolumeVisible(volume);
        frame.SetDescVisible(desc);
        // Set even while the description is hidden; the text and the tool tip have to be kept
        // either way.
        frame.SetDesc("Plan A");
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.size(), size);
        QCOMPARE(Child<CSlider>(&frame, "m_pSliderVolume")->isVisible(), volume);
        QCOMPARE(Child<CLabel>(&frame, "m_pLabelVolume")->isVisible(), volume);
        QCOMPARE(Child<QLabel>(&frame, "m_pLblValue")->isVisible(), volume);
        auto* label = Child<QLabel>(&frame, "m_pLabelDesc");
        QCOMPARE(label->isVisible(), desc);
        QCOMPARE(label->text(), QString("Plan A"));
        QCOMPARE(label->toolTip(), QString("Plan A"));
    }

    void okButtonShown()
    {
        CScheduleTimeFrame frame;
        // isVisible() is false for any child of a hidden parent, so without this the last check
        // could not pass and the one before it would prove nothing.
        frame.show();
        auto* ok = Child<CPushButton>(&frame, "m_pBtnOk");
        frame.SetOkBtnShow(false);
        QVERIFY(!ok->isVisible());
        frame.SetOkBtnShow(true);
        QVERIFY(ok->isVisible());
    }
};

OSTRA_TEST_MAIN(TestScheduleTimeFrame)
#include "tst_ScheduleTimeFrame.moc"
