/*
 * Checks a line edit with a button at either end, and the filter and password fields built on it,
 * through margins, button geometry, signals and clipboard contents. A button's menu blocks inside
 * the click that opens it, so a timer object created before the click records and closes the
 * pop-up. The password tests ask that the text cannot leave by keyboard or mouse, hidden or shown.
 * The X11 selection needs a real X server, so one test starts this same program again under a
 * virtual one and reads the result from its output.
 */
#include "Button/IconButton.h"
#include "FancyLineEditButtons.h"
#include "FocusWindow.h"
#include "LineEdit/FancyLineEdit.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

const QString kstrDisplayDisable = ":/OstraGUIToolkit/LineEdit/Images/LineEdit/DisplayDisable.png";
const QString kstrDisplay = ":/OstraGUIToolkit/LineEdit/Images/LineEdit/Display.png";
// Marks the child process: shownPasswordStaysOutOfPrimarySelection sets it, and
// primarySelectionChild skips itself when it is missing.
const char* const kstrChildVariable = "OSTRA_FANCY_XCB_CHILD";

using OstraTest::Button;

// The size matters: the margins of 24 and button widths of 28 expected below belong to a picture
// 16 pixels wide.
QPixmap Pixmap16()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return pixmap;
}

// QMenu::exec blocks: records and closes the pop-up from a timer.
class CPopupCloser
{
public:
    // The timer repeats every 20 ms and is served by the menu's own event loop while the click is
    // blocked. The object must exist before the menu opens and stay in scope until it has closed,
    // since the timer's handler writes to its members.
    CPopupCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* pPopup = QApplication::activePopupWidget()) {
                // Everything is recorded before the close, because closing may move the focus and
                // ends the time in which the position can be read.
                m_pPopup = pPopup;
                m_globalPos = pPopup->pos();
                m_pFocusWhileOpen = QApplication::focusWidget();
                pPopup->close();
            }
        });
        m_timer.start();
    }

    // Stays null when no pop-up was seen, so comparing it with the menu also proves that the menu
    // opened.
    QPointer<QWidget> m_pPopup;
    QPoint m_globalPos;
    QPointer<QWidget> m_pFocusWhileOpen;

private:
    QTimer m_timer;
};

} // namespace

class TestFancyLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void freshFieldHasNoButtonsAndNoMargins()
    {
        CFancyLineEdit edit;
        QCOMPARE(edit.textMargins(), QMargins());
        for (CFancyLineEdit::Side side : {CFancyLineEdit::Left, CFancyLineEdit::Right}) {
            QVERIFY(!edit.IsButtonVisible(side));
            // The edit is not shown, so isVisible() would be false for any child. isHidden() tells
            // whether the button itself was hidden.
            QVERIFY(Button(edit, side)->isHidden());
            QVERIFY(edit.ButtonPixmap(side).isNull());
            // QCOMPARE needs the same type on both sides, so the null pointer is cast.
            QCOMPARE(edit.ButtonMenu(side), static_cast<QMenu*>(nullptr));
            QVERIFY(!edit.HasAutoHideButton(side));
        }
        // The enum must be known to the meta-object system under its own names, and the value 1
        // must remain Right.
        QCOMPARE(QMetaEnum::fromType<CFancyLineEdit::Side>().valueToKey(1), "Right");
    }

    // Expected values for a field of 200 by 30. A shown button is 4 pixels wider than the margin
    // it causes: 28 for 24, and 4 for a margin of 0. At the far end it therefore starts at 200 -
    // 28 = 172.
    void marginsAndButtonRects_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("autoHide");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("leftMargin");
        QTest::addColumn<int>("rightMargin");
        QTest::addColumn<QRect>("buttonRect");

        const int h = 30;
        QTest::newRow("right visible") << false << int(CFancyLineEdit::Right) << false << QString()
                                       << 0 << 24 << QRect(200 - 28, 0, 28, h);
        QTest::newRow("left visible") << false << int(CFancyLineEdit::Left) << false << QString()
                                      << 24 << 0 << QRect(0, 0, 28, h);
        // An auto-hide button in an empty field gives its margin back and shrinks to 4 pixels,
        // starting at 196.
        QTest::newRow("right auto-hide, empty") << false << int(CFancyLineEdit::Right) << true << QString()
                                                << 0 << 0 << QRect(200 - 4, 0, 4, h);
        QTest::newRow("right auto-hide, text") << false << int(CFancyLineEdit::Right) << true << QString("abc")
                                               << 0 << 24 << QRect(200 - 28, 0, 28, h);
        // Left and Right follow the reading direction: in a right-to-left layout the Right button
        // sits at the left end and the margin moves with it.
        QTest::newRow("right-to-left, right") << true << int(CFancyLineEdit::Right) << false << QString()
                                              << 24 << 0 << QRect(0, 0, 28, h);
        QTest::newRow("right-to-left, left") << true << int(CFancyLineEdit::Left) << false << QString()
                                             << 0 << 24 << QRect(200 - 28, 0, 28, h);
    }

    void marginsAndButtonRects()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(int, side);
        QFETCH(bool, autoHide);
        QFETCH(QString, text);
        QFETCH(int, leftMargin);
        QFETCH(int, rightMargin);
        QFETCH(QRect, buttonRect);

        CFancyLineEdit edit;
        edit.resize(200, 30);
        if (rightToLeft)
            edit.setLayoutDirection(Qt::RightToLeft);
        // The text is set before the button is configured, so switching auto-hide on has to look
        // at text that is already there and not wait for the next change.
        edit.setText(text);
        const auto enumSide = CFancyLineEdit::Side(side);
        edit.SetButtonPixmap(enumSide, Pixmap16());
        edit.SetButtonVisible(enumSide, true);
        edit.SetAutoHideButton(enumSide, autoHide);

        // An auto-hide button counts as visible even in an empty field. This flag is what the
        // caller asked for, not what can be seen at the moment.
        QVERIFY(edit.IsButtonVisible(enumSide));
        QCOMPARE(edit.textMargins(), QMargins(leftMargin, 0, rightMargin, 0));
        QCOMPARE(Button(edit, enumSide)->geometry(), buttonRect);

        // Resizing keeps the button at its end.
        edit.show();
        // The field is shown first because Qt holds back the resize event of a hidden widget.
        // Growing by 100 moves a button at the right end from 172 to 272, while one at x 0 stays.
        edit.resize(300, 30);
        const QRect moved = buttonRect.x() > 0 ? buttonRect.translated(100, 0) : buttonRect;
        QCOMPARE(Button(edit, enumSide)->geometry(), moved);
    }

    // Hiding the button must also undo the margin, or the text would keep an empty gap of 24
    // pixels.
    void hidingButtonRemovesItsMargin()
    {
        CFancyLineEdit edit;
        edit.SetButtonPixmap(CFancyLineEdit::Left, Pixmap16());
        edit.SetButtonVisible(CFancyLineEdit::Left, true);
        QCOMPARE(edit.textMargins().left(), 24);
        edit.SetButtonVisible(CFancyLineEdit::Left, false);
        QCOMPARE(edit.textMargins(), QMargins());
        QVERIFY(Button(edit, CFancyLineEdit::Left)->isHidden());
    }

    // Margin and tool tip change at once with the text, while the opacity follows in an animation.
    // The test therefore compares the first two directly and polls for the third.
    void autoHideButtonFadesWithText()
    {
        CFilterLineEdit edit;
        edit.resize(200, 30);
        CIconButton* pButton = Button(edit, CFancyLineEdit::Right);
        QVERIFY(pButton->IsOpenAnimation());
        // An empty filter starts with the icon fully transparent and without an animation to wait
        // for.
        QCOMPARE(pButton->property("m_fIconOpacity").toFloat(), 0.0f);
        QCOMPARE(pButton->toolTip(), QString());
        QCOMPARE(edit.textMargins().right(), 0);

        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.textMargins().right(), 24);
        QCOMPARE(pButton->toolTip(), QString("Clear Text"));
        // A 160 ms fade, not a jump; the timeout leaves room for a loaded machine.
        QVERIFY(pButton->property("m_fIconOpacity").toFloat() < 1.0f);
        QTRY_COMPARE_WITH_TIMEOUT(pButton->property("m_fIconOpacity").toFloat(), 1.0f, 1000);

        // More text keeps the button as it is.
        QTest::keyClick(&edit, Qt::Key_B);
        QCOMPARE(pButton->toolTip(), QString("Clear Text"));

        // Two letters were typed, so two backspaces are needed to empty the field and start the
        // fade back to 0.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.textMargins().right(), 0);
        QCOMPARE(pButton->toolTip(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(pButton->property("m_fIconOpacity").toFloat(), 0.0f, 1000);
    }

    // A menu takes the place of the click signals: with one set, neither the general signal nor
    // the one for the side is emitted.
    void buttonWithMenuOpensItAndEmitsNothing()
    {
        CFancyLineEdit edit;
        QMenu menu;
        menu.addAction("one");
        edit.SetButtonMenu(CFancyLineEdit::Right, &menu);
        edit.SetButtonVisible(CFancyLineEdit::Right, true);
        QCOMPARE(edit.ButtonMenu(CFancyLineEdit::Right), &menu);
        // Without auto-hide the icon is fully opaque although the field is empty.
        QCOMPARE(Button(edit, CFancyLineEdit::Right)->GetIconOpacity(), 1.0f);
        QSignalSpy clicked(&edit, SIGNAL(SignalButtonClicked(OstraGUIToolkit::CFancyLineEdit::Side)));
        QSignalSpy right(&edit, SIGNAL(SignalRightButtonClicked()));

        // Created before the click, which does not return until the menu has been closed.
        CPopupCloser closer;
        Button(edit, CFancyLineEdit::Right)->click();
        QCOMPARE(closer.m_pPopup.data(), &menu);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(right.count(), 0);
    }

    void buttonWithoutMenuEmitsSideThenItsOwnSignal_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("sideSignal");
        QTest::newRow("left") << int(CFancyLineEdit::Left) << QString("left");
        QTest::newRow("right") << int(CFancyLineEdit::Right) << QString("right");
    }

    // Records the signals in one list, so that their order is checked and not just their number.
    // The general signal with the side comes first, then the one for that side; the other side's
    // signal would show up as an extra entry.
    void buttonWithoutMenuEmitsSideThenItsOwnSignal()
    {
        QFETCH(int, side);
        QFETCH(QString, sideSignal);
        CFancyLineEdit edit;
        edit.SetButtonVisible(CFancyLineEdit::Side(side), true);
        QStringList order;
        QSignalSpy clicked(&edit, SIGNAL(SignalButtonClicked(OstraGUIToolkit::CFancyLineEdit::Side)));
        QVERIFY(clicked.isValid());
        connect(&edit, &CFancyLineEdit::SignalButtonClicked, [&] { order << "side"; });
        connect(&edit, &CFancyLineEdit::SignalLeftButtonClicked, [&] { order << "left"; });
        connect(&edit, &CFancyLineEdit::SignalRightButtonClicked, [&] { order << "right"; });

        Button(edit, CFancyLineEdit::Side(side))->click();
        QCOMPARE(order, QStringList({"side", sideSignal}));
        // The spy holds the argument of the general signal, which must name the side that was
        // clicked.
        QCOMPARE(OstraTest::SpyArguments<CFancyLineEdit::Side>(clicked),
                 QList<CFancyLineEdit::Side>({CFancyLineEdit::Side(side)}));
    }

    // With the trigger on, Tab moves from the text onto the button, which opens its menu and hands
    // the focus back to the edit.
    void tabOntoMenuTriggerOpensMenuAndReturnsFocus()
    {
        auto* pEdit = new CFancyLineEdit;
        QMenu menu;
        menu.addAction("one");
        pEdit->SetButtonMenu(CFancyLineEdit::Right, &menu);
        pEdit->SetButtonVisible(CFancyLineEdit::Right, true);
        pEdit->SetMenuTabFocusTrigger(CFancyLineEdit::Right, true);
        QVERIFY(pEdit->HasMenuTabFocusTrigger(CFancyLineEdit::Right));
        // The trigger works through the focus policy: Tab can reach the button only while that is
        // TabFocus. Switching it off at the end must restore NoFocus.
        QCOMPARE(Button(*pEdit, CFancyLineEdit::Right)->focusPolicy(), Qt::TabFocus);
        OstraTest::CFocusWindow fixture(pEdit);
        // Keyboard focus exists only in an active window, so hasFocus() below would be false
        // without this step.
        QVERIFY(fixture.Activate());
        pEdit->setFocus();
        QVERIFY(pEdit->hasFocus());

        CPopupCloser closer;
        QTest::keyClick(pEdit, Qt::Key_Tab);
        QCOMPARE(closer.m_pPopup.data(), &menu);
        // The focus is back on the edit while the menu is still open, not just after it has
        // closed.
        QCOMPARE(closer.m_pFocusWhileOpen.data(), static_cast<QWidget*>(pEdit));
        CIconButton* pButton = Button(*pEdit, CFancyLineEdit::Right);
        const QPoint centre = pButton->mapToGlobal(QPoint(pButton->width() / 2, pButton->height() / 2));
        // The menu opens with its top left corner at the centre of the button, in screen
        // coordinates.
        QCOMPARE(closer.m_globalPos, centre);
        QTRY_VERIFY(pEdit->hasFocus());

        pEdit->SetMenuTabFocusTrigger(CFancyLineEdit::Right, false);
        QCOMPARE(pButton->focusPolicy(), Qt::NoFocus);
    }

    void filterClearButtonEmptiesAndReports()
    {
        CFilterLineEdit edit;
        QCOMPARE(edit.placeholderText(), QString("Filter"));
        QVERIFY(edit.IsButtonVisible(CFancyLineEdit::Right));
        QVERIFY(!edit.ButtonPixmap(CFancyLineEdit::Right).isNull());
        QCOMPARE(edit.ButtonPixmap(CFancyLineEdit::Right).size(), QSize(16, 16));
        QSignalSpy filter(&edit, SIGNAL(SignalFilterChanged(QString)));
        QStringList order;
        connect(&edit, &CFilterLineEdit::SignalFilterChanged, [&](const QString& s) { order << "filter:" + s; });
        connect(&edit, &CFilterLineEdit::SignalClearText, [&] { order << "clear"; });

        edit.setText("abc");
        // Setting the same text again must not report a second time, so the spy expects a single
        // "abc".
        edit.setText("abc");
        QCOMPARE(OstraTest::SpyArguments<QString>(filter), QStringList({"abc"}));

        // The earlier setText has already put "filter:abc" into the list. It is cleared so that
        // only the click is judged.
        order.clear();
        Button(edit, CFancyLineEdit::Right)->click();
        QCOMPARE(edit.text(), QString());
        // The field is emptied first, which reports an empty filter, and SignalClearText comes
        // after that. A receiver of the clear signal thus finds the new filter already reported.
        QCOMPARE(order, QStringList({"filter:", "clear"}));
    }

    void passwordToggleShowsAndMasks()
    {
        CFancyPasswordLineEdit edit;
        edit.resize(200, 30);
        CIconButton* pButton = Button(edit, CFancyLineEdit::Right);
        QCOMPARE(edit.placeholderText(), QString("Password"));
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(edit.IsButtonVisible(CFancyLineEdit::Right));
        // The toggle is not an auto-hide button, so it keeps its margin of 24 even while the field
        // is empty.
        QVERIFY(!edit.HasAutoHideButton(CFancyLineEdit::Right));
        QCOMPARE(edit.textMargins().right(), 24);

        struct Step {
            QLineEdit::EchoMode mode;
            QString pixmap;
            QString toolTip;
        };
        // The first entry is the state at the start, the second after one click, the third after
        // two. Returning to the first state shows that the button toggles and does not just switch
        // once.
        const QList<Step> steps = {{QLineEdit::Password, kstrDisplayDisable, "Display Character"},
                                   {QLineEdit::Normal, kstrDisplay, "Display Password"},
                                   {QLineEdit::Password, kstrDisplayDisable, "Display Character"}};
        for (int i = 0; i < steps.size(); ++i) {
            if (i > 0)
                pButton->click();
            QCOMPARE(edit.echoMode(), steps[i].mode);
            QVERIFY(OstraTest::IsPlaceholder(edit.ButtonPixmap(CFancyLineEdit::Right), steps[i].pixmap));
            // The field and the button each answer for their picture, so both are checked;
            // updating one alone would leave them apart.
            QVERIFY(OstraTest::IsPlaceholder(pButton->GetPixmap(), steps[i].pixmap));
            QCOMPARE(pButton->toolTip(), steps[i].toolTip);
        }
    }

    // Both rows expect the same protection. QLineEdit itself refuses to copy or cut masked text,
    // but not text shown in normal mode, so the second row tests what the class adds.
    void passwordKeepsTextInside_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("masked") << false;
        QTest::newRow("shown") << true;
    }

    void passwordKeepsTextInside()
    {
        QFETCH(bool, shown);
        CFancyPasswordLineEdit edit;
        edit.resize(200, 30);
        edit.setText("secret");
        if (shown)
            Button(edit, CFancyLineEdit::Right)->click();
        QCOMPARE(edit.echoMode(), shown ? QLineEdit::Normal : QLineEdit::Password);
        // Input methods must stay off in both modes, including after the text was made visible.
        QVERIFY(!edit.inputMethodQuery(Qt::ImEnabled).toBool());

        // Clipboard shortcuts.
        QClipboard* pClipboard = QGuiApplication::clipboard();
        // One known clipboard text catches both directions: a copy or cut would replace it, and a
        // paste would bring it into the field. With the whole text selected, cut and paste would
        // each change "secret".
        pClipboard->setText("outside");
        edit.selectAll();
        for (const QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste}) {
            // A standard key depends on the platform. The combined number is split into key and
            // modifiers because QKeyEvent takes them apart.
            const QKeySequence sequence(key);
            QKeyEvent press(QEvent::KeyPress, sequence[0] & ~Qt::KeyboardModifierMask,
                            Qt::KeyboardModifiers(sequence[0] & Qt::KeyboardModifierMask));
            QApplication::sendEvent(&edit, &press);
            // The keys are swallowed and not passed on, so a parent widget cannot act on them.
            QVERIFY(press.isAccepted());
        }
        QCOMPARE(edit.text(), QString("secret"));
        QCOMPARE(pClipboard->text(), QString("outside"));

        // Drops.
        QVERIFY(!edit.acceptDrops());
        QMimeData mime;
        mime.setText("dropped");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        QVERIFY(!enter.isAccepted());
        // Sent although the enter event was refused. Qt would not normally deliver it then, so
        // this tests the drop handling by itself.
        QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(edit.text(), QString("secret"));

        // The middle button neither moves the cursor nor pastes.
        edit.deselect();
        // Position 6 is the end of "secret". A press at x 3 is near its start, so a cursor that
        // followed the mouse would land elsewhere.
        edit.setCursorPosition(6);
        OstraTest::Mouse::Press(&edit, QPoint(3, 15), Qt::MiddleButton);
        OstraTest::Mouse::Release(&edit, QPoint(3, 15), Qt::MiddleButton);
        QCOMPARE(edit.cursorPosition(), 6);
        QCOMPARE(edit.text(), QString("secret"));
    }

    void textsUseTheirClassContext()
    {
        OstraTest::CRecordingTranslator translator;
        // Installed before the fields are created, because their constructors already ask for
        // texts.
        translator.Install();
        CFancyPasswordLineEdit password;
        // Brings the field into its shown state, in which the "Display Password" text is used.
        Button(password, CFancyLineEdit::Right)->click();
        CFilterLineEdit filter;
        // The context must be the full class name with its namespace. A translation file lists its
        // texts under that name, and a different context would leave them untranslated.
        const QString strPassword = "OstraGUIToolkit::CFancyPasswordLineEdit";
        const QString strFilter = "OstraGUIToolkit::CFilterLineEdit";
        QVERIFY(translator.Contains(strPassword, "Password"));
        QVERIFY(translator.Contains(strPassword, "Display Character"));
        QVERIFY(translator.Contains(strPassword, "Display Password"));
        QVERIFY(translator.Contains(strFilter, "Filter"));
        QVERIFY(translator.Contains(strFilter, "Clear Text"));
    }

    // Runs the X11 half below in a child process on a virtual X server.
    void shownPasswordStaysOutOfPrimarySelection()
    {
        const QString strXvfbRun = QStandardPaths::findExecutable("xvfb-run");
        // Where no X server can be started the result is a skip, since that says nothing about the
        // field.
        if (strXvfbRun.isEmpty())
            QSKIP("xvfb-run is not installed");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kstrChildVariable, "1");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same executable with the name of one test function, so nothing else runs in
        // the child. The option -a lets xvfb-run pick a free server number, and -s passes the
        // screen size to the server.
        child.start(strXvfbRun, {"-a", "-s", "-screen 0 1024x768x24", QCoreApplication::applicationFilePath(),
                                 "-platform", "xcb", "primarySelectionChild"});
        if (!child.waitForStarted(10000))
            QSKIP("xvfb-run could not be started");
        if (!child.waitForFinished(60000)) {
            // After the kill the process is waited for, since a QProcess should not be destroyed
            // while its program is still running.
            child.kill();
            child.waitForFinished();
            QFAIL("the X11 child did not finish");
        }
        const QString strOutput = QString::fromLocal8Bit(child.readAll());
        // The texts follow the layout of QtTest's plain output, spaces included, and contain the
        // class and function name. Renaming either one means changing these strings, or a passing
        // child would be reported as skipped.
        if (strOutput.contains("PASS   : TestFancyLineEdit::primarySelectionChild()"))
            return;
        if (strOutput.contains("FAIL!  : TestFancyLineEdit::primarySelectionChild()"))
            QFAIL(qPrintable(strOutput));
        // Neither a pass nor a failure was printed: the child may have skipped the test or not
        // reached it. The last 400 characters of its output go into the skip message as a hint.
        QSKIP(qPrintable("no X11 run: " + strOutput.right(400)));
    }

    // A direct run of the test program also reaches this function, so it leaves at once unless the
    // parent test has set the variable.
    void primarySelectionChild()
    {
        if (!qEnvironmentVariableIsSet(kstrChildVariable))
            QSKIP("runs only as the X11 child of shownPasswordStaysOutOfPrimarySelection");
        QClipboard* pClipboard = QGuiApplication::clipboard();
        if (!pClipboard->supportsSelection())
            QSKIP("the platform has no selection clipboard");

        QWidget window;
        auto* pPlain = new QLineEdit(&window);
        auto* pEdit = new CFancyPasswordLineEdit(&window);
        pPlain->setGeometry(10, 10, 200, 30);
        pEdit->setGeometry(10, 50, 200, 30);
        window.resize(240, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pPlain->setText("visible");
        pEdit->setText("secret");
        // Shows the password, because the masked mode would keep it out of the selection anyway.
        Button(*pEdit, CFancyLineEdit::Right)->click();
        QCOMPARE(pEdit->echoMode(), QLineEdit::Normal);

        const int y = 15;
        const QPoint from(2, y);
        // The field is 200 wide, so the drag ends at 170, just before the toggle button that
        // starts at 172. A longer drag would end over the button instead of the text.
        const QPoint to(pEdit->width() - 30, y);

        // The plain field shows that a mouse selection does reach the clipboard here.
        OstraTest::Mouse::Drag(pPlain, from, to);
        QCOMPARE(pPlain->selectedText(), QString("visible"));
        // Without this check a platform that does not fill the selection would let the tests below
        // pass for the wrong reason.
        QCOMPARE(pClipboard->text(QClipboard::Selection), QString("visible"));

        OstraTest::Mouse::Drag(pEdit, from, to);
        QCOMPARE(pEdit->selectedText(), QString("secret"));
        // Asks only that the password is not there; the earlier "visible" or an empty selection
        // would both do.
        QVERIFY(pClipboard->text(QClipboard::Selection) != "secret");

        pPlain->selectAll();
        // Selecting in the plain field again puts a known text into the selection before the next
        // way of selecting is tried.
        OstraTest::Mouse::Drag(pPlain, from, to);
        // A double click selects a word, and "secret" is a single word, so the whole text is
        // selected by another route than the drag.
        OstraTest::Mouse::DoubleClick(pEdit, QPoint(10, y));
        QCOMPARE(pEdit->selectedText(), QString("secret"));
        QVERIFY(pClipboard->text(QClipboard::Selection) != "secret");

        OstraTest::Mouse::Drag(pPlain, from, to);
        pEdit->setCursorPosition(0);
        // Shift+End from position 0 selects everything by keyboard, with no mouse release
        // involved.
        QTest::keyClick(pEdit, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(pEdit->selectedText(), QString("secret"));
        QVERIFY(pClipboard->text(QClipboard::Selection) != "secret");

        // Tabbing in selects the whole text.
        OstraTest::Mouse::Drag(pPlain, from, to);
        // Clears the old selection, so that the one found below must come from the focus event.
        pEdit->deselect();
        // The reason matters: QLineEdit selects its text when focus arrives by Tab, not when it
        // arrives by a mouse click. Sending the event directly makes the case independent of the
        // window's real focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(pEdit, &focusIn);
        QCOMPARE(pEdit->selectedText(), QString("secret"));
        QVERIFY(pClipboard->text(QClipboard::Selection) != "secret");
    }
};

OSTRA_TEST_MAIN(TestFancyLineEdit)
#include "tst_FancyLineEdit.moc"
