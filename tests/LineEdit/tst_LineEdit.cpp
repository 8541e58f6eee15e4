/*
 * Drives CLineEdit, CPasswordLineEdit and CPlaceholdLineEdit with real Qt events and checks the
 * resulting text, signals and tool tips. Tests that depend on keyboard focus put the field into a
 * CFocusWindow, activate it and move the focus between the field and Other(); the rest use a bare
 * field on the stack. Slots ending in _data supply the rows for the slot of the same name. Every
 * test builds its own widgets, so the application clipboard is the state that can carry over, and
 * tests that use it set it first.
 */
#include "FocusWindow.h"
#include "LineEdit/LineEdit.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Returns the string arguments in emission order, so one list comparison checks the number, order
// and content of the signals.
QStringList Texts(const QSignalSpy& spy)
{
    return OstraTest::SpyArguments<QString>(spy);
}

} // namespace

class TestLineEdit : public QObject
{
    Q_OBJECT

private slots:
    // Covers both reporting modes: until the first focus loss each text change is reported,
    // afterwards only Return and focus loss are.
    void freshModeReportsEveryChangeUntilFirstFocusLoss()
    {
        auto* pEdit = new CLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        QVERIFY(fixture.Activate());
        QSignalSpy spy(pEdit, SIGNAL(SignalEditingFinished(QString)));
        pEdit->setFocus();
        QVERIFY(pEdit->hasFocus());

        QTest::keyClicks(pEdit, "ab");
        pEdit->setText("abc");
        // Each typed letter counts as a change, giving "a" and "ab"; setText adds "abc" although
        // nothing was typed.
        QCOMPARE(Texts(spy), QStringList({"a", "ab", "abc"}));

        spy.clear();
        // Leaving the field reports the current text even though "abc" was already reported as a
        // change.
        fixture.Other()->setFocus();
        QCOMPARE(Texts(spy), QStringList({"abc"}));

        spy.clear();
        pEdit->setFocus();
        QTest::keyClicks(pEdit, "de");
        pEdit->setText("xyz");
        // Two typed letters and one setText changed the text three times, yet none of them is
        // reported now.
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(pEdit, Qt::Key_Return);
        QCOMPARE(Texts(spy), QStringList({"xyz"}));
        spy.clear();
        // Return does not use up the report: leaving the field sends the unchanged "xyz" again.
        fixture.Other()->setFocus();
        QCOMPARE(Texts(spy), QStringList({"xyz"}));
    }

    void setTextWithoutFocusEndsFreshMode()
    {
        // The field is never shown and so has no focus. The first setText is still reported but
        // ends the mode, so "two" and the typed "x" stay silent.
        CLineEdit edit;
        QSignalSpy spy(&edit, SIGNAL(SignalEditingFinished(QString)));
        edit.setText("one");
        QCOMPARE(Texts(spy), QStringList({"one"}));
        edit.setText("two");
        QTest::keyClicks(&edit, "x");
        QCOMPARE(Texts(spy), QStringList({"one"}));
    }

    void clickReportsFocusBeforeCursor()
    {
        auto* pEdit = new CLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        pEdit->setText("hello");
        pEdit->setCursorPosition(0);
        // Parking the focus elsewhere makes the later click the event that brings it in. The
        // cursor was put at 0 so that a reported 5 can only come from the click.
        fixture.Other()->setFocus();
        QVERIFY(fixture.Activate());

        QStringList order;
        connect(pEdit, &CLineEdit::SignalFocusIn, this, [&] { order << "focus"; });
        connect(pEdit, &CLineEdit::SignalCursorPosition, this,
                [&](int nPos) { order << QString("cursor %1").arg(nPos); });
        // Four pixels inside the right edge lies past the end of "hello", so the click puts the
        // cursor behind the fifth character.
        const QPoint right(pEdit->width() - 4, pEdit->height() / 2);
        QTest::mouseClick(pEdit, Qt::LeftButton, Qt::NoModifier, right);
        QCOMPARE(order, QStringList({"focus", "cursor 5"}));
    }

    void doubleClickAndFocusOutSignals()
    {
        auto* pEdit = new CLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        QVERIFY(fixture.Activate());
        QSignalSpy doubleSpy(pEdit, SIGNAL(SignalDoubleClicked()));
        QSignalSpy outSpy(pEdit, SIGNAL(SignalFocusOut()));
        QTest::mouseDClick(pEdit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(doubleSpy.count(), 1);
        // Makes sure the field holds the focus before it is moved away, so there is a focus loss
        // to count.
        pEdit->setFocus();
        fixture.Other()->setFocus();
        QCOMPARE(outSpy.count(), 1);
    }

    void passwordSetUp()
    {
        CPasswordLineEdit edit;
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        // Only the query for whether input methods are enabled is expected to say no. Other
        // queries still get real answers, such as 3 for the cursor behind "abc".
        QCOMPARE(edit.inputMethodQuery(Qt::ImEnabled).toBool(), false);
        edit.setText("abc");
        QCOMPARE(edit.inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    }

    // Two key combinations each for paste, copy and cut. Keys and modifiers travel as int and are
    // converted when the event is built.
    void passwordClipboardShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("paste ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("paste shift+insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        QTest::newRow("copy ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("copy ctrl+insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
        QTest::newRow("cut ctrl+x") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("cut shift+delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    }

    void passwordClipboardShortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CPasswordLineEdit edit;
        edit.setText("secret");
        edit.selectAll();
        // The clipboard text differs from the field's text, so either direction shows: a paste
        // would replace the selected "secret", a copy or cut would overwrite "outside".
        QGuiApplication::clipboard()->setText("outside");

        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(&edit, &press);
        // The field must consume the shortcut, because an ignored key press would be passed on to
        // the parent widget.
        QVERIFY(press.isAccepted());
        QCOMPARE(edit.text(), QString("secret"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("outside"));
    }

    void passwordTypingStillWorks()
    {
        // Counterpart to the blocked shortcuts: "pw1" followed by Backspace must leave "pw".
        CPasswordLineEdit edit;
        QTest::keyClicks(&edit, "pw1");
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QString("pw"));
    }

    void passwordOpensNoContextMenu()
    {
        auto* pEdit = new CPasswordLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        QVERIFY(fixture.Activate());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), pEdit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(pEdit, &event);
        // A context menu opened by the event would be the active popup at this point, since
        // sendEvent returns only after delivery.
        QVERIFY(!QApplication::activePopupWidget());
    }

    void passwordRefusesDrops_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("drag enter") << int(QEvent::DragEnter);
        QTest::newRow("drop") << int(QEvent::Drop);
    }

    void passwordRefusesDrops()
    {
        QFETCH(int, type);
        QMimeData mime;
        mime.setText("dropped");
        auto send = [&](QLineEdit* pEdit) {
            // QDragEnterEvent derives from QDropEvent, so one pointer type holds either event. The
            // events keep a pointer to mime, which therefore has to outlive them.
            std::unique_ptr<QDropEvent> pEvent;
            const QPoint pos(5, 5);
            if (type == QEvent::DragEnter)
                pEvent.reset(new QDragEnterEvent(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier));
            else
                pEvent.reset(new QDropEvent(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier));
            QApplication::sendEvent(pEdit, pEvent.get());
            return pEvent->isAccepted();
        };

        // A plain field takes the same event, so the refusal is the field's.
        QLineEdit plain;
        plain.setEchoMode(QLineEdit::Password);
        QVERIFY(send(&plain));

        CPasswordLineEdit edit;
        QVERIFY(!edit.acceptDrops());
        QVERIFY(!send(&edit));
        QCOMPARE(edit.text(), QString());
    }

    void passwordIgnoresMiddlePress()
    {
        const QPoint left(3, 10);
        QLineEdit plain;
        plain.resize(200, 30);
        plain.setText("secret");
        OstraTest::Mouse::Press(&plain, left, Qt::MiddleButton);
        // The plain field sets the expectation: a middle press at the left edge moves its cursor
        // from the end to 0.
        QCOMPARE(plain.cursorPosition(), 0);

        CPasswordLineEdit edit;
        edit.resize(200, 30);
        edit.setText("secret");
        // Created after setText, so the cursor move caused by filling the field is not counted.
        // The cursor must then stay at 6, behind "secret".
        QSignalSpy spy(&edit, SIGNAL(SignalCursorPosition(int)));
        OstraTest::Mouse::Press(&edit, left, Qt::MiddleButton);
        OstraTest::Mouse::Release(&edit, left, Qt::MiddleButton);
        QCOMPARE(edit.cursorPosition(), 6);
        QCOMPARE(edit.text(), QString("secret"));
        QCOMPARE(spy.count(), 0);
    }

    void passwordMiddleClickPastesNothing()
    {
        QClipboard* pClipboard = QGuiApplication::clipboard();
        // Middle-click paste reads the selection clipboard, which not every platform has.
        if (!pClipboard->supportsSelection())
            QSKIP("The platform has no selection clipboard");
        pClipboard->setText("pasted", QClipboard::Selection);
        auto* pEdit = new CPasswordLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        QVERIFY(fixture.Activate());
        const QPoint pos(5, pEdit->height() / 2);
        QTest::mouseClick(fixture.Other(), Qt::MiddleButton, Qt::NoModifier, pos);
        // Pasting into the ordinary field first proves that the selection text is available, so
        // the empty password field means a refusal.
        QCOMPARE(fixture.Other()->text(), QString("pasted"));
        QTest::mouseClick(pEdit, Qt::MiddleButton, Qt::NoModifier, pos);
        QCOMPARE(pEdit->text(), QString());
    }

    void placeholderToolTips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tipAfterLeaving");
        QTest::newRow("left empty") << QString() << "P";
        QTest::newRow("left with text") << "typed" << "F";
    }

    // The tip is the placeholder "P" while the field is empty and unfocused, and "F" while it has
    // focus or was left with text.
    void placeholderToolTips()
    {
        QFETCH(QString, text);
        auto* pEdit = new CPlaceholdLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        pEdit->setPlaceholderText("P");
        QCOMPARE(pEdit->toolTip(), QString("P"));
        QCOMPARE(pEdit->placeholderText(), QString("P"));
        pEdit->SetToolTips("F");
        // Setting the other tip does not show it yet, because the field is still empty and without
        // focus.
        QCOMPARE(pEdit->toolTip(), QString("P"));
        // Focus starts on the other widget, so the setFocus below is a real focus-in and is
        // counted once.
        fixture.Other()->setFocus();
        QVERIFY(fixture.Activate());

        QSignalSpy inSpy(pEdit, SIGNAL(SignalFocusIn()));
        QSignalSpy outSpy(pEdit, SIGNAL(SignalFocusOut()));
        pEdit->setFocus();
        QCOMPARE(pEdit->toolTip(), QString("F"));
        // The "left empty" row has no characters to type, so the field is left empty and the tip
        // returns to "P".
        QTest::keyClicks(pEdit, text);
        fixture.Other()->setFocus();
        QTEST(pEdit->toolTip(), "tipAfterLeaving");
        QCOMPARE(inSpy.count(), 1);
        QCOMPARE(outSpy.count(), 1);
    }
};

OSTRA_TEST_MAIN(TestLineEdit)
#include "tst_LineEdit.moc"
