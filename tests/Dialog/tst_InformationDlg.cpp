/*
 * Exercises the shared notification pop-up, which gathers messages as pages and hides itself after
 * a delay. Each test gets a new fixture window, and most post messages through one helper, find
 * the pop-up as a child of that window and then read its label, paging buttons and timer. Timer
 * restarts are queued, so tests run the event loop before they look at the timer. Cursor position
 * matters as well, because a pop-up under the cursor does not close. The last test starts a child
 * program to cover a second application object.
 */
#include "Core/GUIToolkEvent.h"
#include "Dialog/InformationDlg.h"
#include "RecordingTranslator.h"
#include "NotificationFixture.h"
#include "TestSupport.h"
#include "UrlCatcher.h"
#include "Widget/CheckBox.h"
#include "Widget/TextEdit.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Resource folder of the paging icons. A name such as "NextPage" is completed with ".png" for the
// normal icon or "Disabled.png" for the disabled one.
const QString kImages = ":/OstraGUIToolkit/Dialog/Images/Dialog/";
// The order fixes the digits of PagingState and must match the icon list in form().
const char* const kPagingButtons[] = {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"};

// Collects the sub-types of the toolkit events posted to the application.
class CEventCatcher : public QObject
{
public:
    QList<int> m_listTypes;

    // Installed on the application object, this filter sees events for every receiver, hence the
    // check that the application itself is the target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::User) {
            // QEvent::User can be used by unrelated events too, so the cast confirms the type
            // before the sub-type is read.
            if (auto* toolkit = dynamic_cast<CGUIToolkEvent*>(event))
                m_listTypes.append(toolkit->GetUserEventType());
        }
        // Returning false lets the event continue to its normal handling, so the catcher only
        // observes.
        return false;
    }
};

// "text|LTS": link, password tip and show-last flags as 0/1.
void Post(const QString& message, QWidget* parent)
{
    // "a|010" gives text "a" with just the password tip set, while plain "a" means "000". When a
    // bar is present, three flags must follow the last one, because they are read by fixed index.
    const int bar = message.lastIndexOf('|');
    const QString text = bar < 0 ? message : message.left(bar);
    const QString flags = bar < 0 ? QString("000") : message.mid(bar + 1);
    CInformationDlg::ShowInformationAtScreenRightBottom(text, parent, flags.at(0) == '1', flags.at(1) == '1',
                                                        flags.at(2) == '1');
}

// The enabled state of home, previous, next and last as "0"/"1".
QString PagingState(CInformationDlg* dialog)
{
    // "0011" means that home and previous are off while next and last are on, as on the first of
    // several pages. The four buttons must exist, since the lookups are used unchecked.
    QString state;
    for (const char* name : kPagingButtons)
        state += dialog->findChild<QPushButton*>(name)->isEnabled() ? '1' : '0';
    return state;
}

// Finds the timer by its traits, as it is looked up without a name. Returns null if the dialog has
// no single-shot timer of its own.
QTimer* HideTimer(CInformationDlg* dialog)
{
    // Limited to direct children, so timers belonging to inner widgets such as the text browser
    // are not mistaken for it.
    for (QTimer* timer : dialog->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isSingleShot())
            return timer;
    }
    return nullptr;
}

} // namespace

// Window, child widget and pop-up are renewed for each test and each data row, so pages and timers
// do not carry over between them.
class TestInformationDlg : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_pFixture.reset(new OstraTest::CNotificationWindow);
        m_pWindow = m_pFixture->Window();
        m_pChild = m_pFixture->Child();
        // A failure in init makes Qt Test skip the test body, so tests can rely on an exposed
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    }

    void cleanup()
    {
        // Takes the shared pop-ups with the window.
        m_pFixture.reset();
    }

    void windowFlagsAndParent()
    {
        // 0x80D is Qt::ToolTip (0xD) together with Qt::FramelessWindowHint (0x800).
        QCOMPARE(int(GetWindowFlags()), 0x80D);
        CInformationDlg popup(m_pWindow);
        QCOMPARE(popup.windowFlags(), GetWindowFlags());

        QCOMPARE(GetParent(nullptr), nullptr);
        // A plain child resolves to its top-level window, which is why the pop-up is later found
        // under the window and not under the child.
        QCOMPARE(GetParent(m_pChild), m_pWindow.data());
        QDialog* dialog = new QDialog(m_pWindow);
        QWidget* inDialog = new QWidget(dialog);
        // The nearest dialog wins over the main window for a widget inside it.
        QCOMPARE(GetParent(inDialog), dialog);
        // A dialog that is not modal resolves to its own parent. Once it is made modal below, it
        // resolves to itself.
        QCOMPARE(GetParent(dialog), m_pWindow.data());
        dialog->setWindowModality(Qt::WindowModal);
        QCOMPARE(GetParent(dialog), dialog);
        // A child of a modal dialog is not modal itself.
        QCOMPARE(GetParent(inDialog), dialog);
    }

    void form()
    {
        OstraTest::CRecordingTranslator translator;
        // Installed before the pop-up is built so that lookups during construction are recorded.
        // The visible caption equals its source text, so the record is what shows the context
        // used.
        translator.Install();
        CInformationDlg popup(m_pWindow);
        QCOMPARE(popup.objectName(), QString("CUiSnapshotInfoWnd"));
        QCOMPARE(popup.windowTitle(), QString("Form"));
        QCOMPARE(popup.size(), QSize(200, 150));
        // Equal limits mean the pop-up has a fixed size.
        QCOMPARE(popup.minimumSize(), popup.maximumSize());
        QVERIFY(translator.Contains("CUiSnapshotInfoWnd", "ChkPSWTipHide"));

        QVERIFY(popup.findChild<QLabel*>("m_pLabelPic")->isHidden());
        QVERIFY(popup.findChild<QWidget*>("widget")->isHidden());
        auto* check = popup.findChild<CCheckBox*>("m_pChkPSWTipHide");
        QVERIFY(check);
        QVERIFY(check->isHidden());
        QCOMPARE(check->text(), QString("ChkPSWTipHide"));
        // With no page yet, all four buttons are off although the label already says "1/1".
        QCOMPARE(PagingState(&popup), QString("0000"));

        auto* browser = popup.findChild<CTextBrowser*>("m_pLabelPath");
        QVERIFY(browser);
        // The browser must not follow links by itself. A click is left for the dialog, and the
        // shown text stays in place.
        QVERIFY(!browser->openLinks());
        QCOMPARE(browser->focusPolicy(), Qt::NoFocus);
        QCOMPARE(browser->frameShape(), QFrame::NoFrame);
        QCOMPARE(browser->minimumSize(), QSize(160, 0));
        // The width is fixed at 160, while the height may vary from 0 to 25.
        QCOMPARE(browser->maximumSize(), QSize(160, 25));

        auto* page = popup.findChild<QLabel*>("m_pLabelPage");
        QCOMPARE(page->text(), QString("1/1"));
        QCOMPARE(page->maximumSize(), QSize(40, 25));

        const QStringList icons = {"HomePage", "PreviousPage", "NextPage", "LastPage"};
        // One index selects both the button and its icon name, so the two lists have to keep the
        // same order.
        for (int i = 0; i < 4; ++i) {
            auto* button = popup.findChild<QPushButton*>(kPagingButtons[i]);
            QCOMPARE(button->size(), QSize(24, 24));
            QCOMPARE(button->styleSheet(), QString("border:none;"));
            QVERIFY(OstraTest::IsPlaceholder(button->icon().pixmap(16, 16, QIcon::Normal), kImages + icons[i] + ".png"));
            QVERIFY(OstraTest::IsPlaceholder(button->icon().pixmap(16, 16, QIcon::Disabled),
                                             kImages + icons[i] + "Disabled.png"));
        }
    }

    void placement()
    {
        Post("hello", m_pChild);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        QVERIFY(popup);
        // Posted for the child, yet parented to the window that GetParent returns for it.
        QCOMPARE(popup->parentWidget(), m_pWindow.data());
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->windowFlags(), GetWindowFlags());
        // On the 800 by 600 test screen the pop-up ends one pixel short of the corner: 599 + 200 =
        // 799 and 449 + 150 = 599.
        QCOMPARE(popup->geometry(), QRect(599, 449, 200, 150));
        QVERIFY(CInformationDlg::m_bInfoDlgShow);

        // The restart is queued: the timer starts back in the event loop.
        QTimer* timer = HideTimer(popup);
        QVERIFY(!timer->isActive());
        QCoreApplication::processEvents();
        QVERIFY(timer->isActive());
        // The bound stays below the full delay to allow for time that passes before the check.
        QVERIFY(timer->remainingTime() > 2500);
    }

    void pages_data()
    {
        // Messages use the notation of Post. Clicks name buttons pressed in order once everything
        // is posted, and the remaining columns describe the page then on screen.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("paging");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<bool>("pagingRow");

        const QStringList three = {"a", "b", "c"};
        QTest::newRow("one") << QStringList{"a"} << QStringList() << "1/1" << "0000" << "a" << false << false;
        // New messages queue up behind the current page, so the first one stays on screen until
        // the user pages on or a message asks to be shown last.
        QTest::newRow("three") << three << QStringList() << "1/3" << "0011" << "a" << false << true;
        QTest::newRow("three, next") << three << QStringList{"pNextBtn"} << "2/3" << "1111" << "b" << false << true;
        QTest::newRow("three, last") << three << QStringList{"pLastPageBtn"} << "3/3" << "1100" << "c" << false
                                     << true;
        QTest::newRow("three, last, home")
            << three << QStringList{"pLastPageBtn", "pHomePageBtn"} << "1/3" << "0011" << "a" << false << true;
        QTest::newRow("three, last, previous")
            << three << QStringList{"pLastPageBtn", "pPreviousBtn"} << "2/3" << "1111" << "b" << false << true;
        // A message equal to the latest one adds no page. The tip flag is ignored in that
        // comparison but the link flag counts, as the next two rows show.
        QTest::newRow("repeat: no page") << QStringList{"a|000", "a|000"} << QStringList() << "1/1" << "0000" << "a"
                                         << false << false;
        QTest::newRow("repeat, other tip flag: no page")
            << QStringList{"a|000", "a|010"} << QStringList() << "1/1" << "0000" << "a" << false << false;
        QTest::newRow("repeat, other link flag: new page")
            << QStringList{"a|000", "a|100"} << QStringList() << "1/2" << "0011" << "a" << false << true;
        // Only the latest message is compared, so "a" after "b" becomes a third page although the
        // text was seen before.
        QTest::newRow("earlier text again: new page")
            << QStringList{"a", "b", "a"} << QStringList() << "1/3" << "0011" << "a" << false << true;
        QTest::newRow("show last") << QStringList{"a", "b", "c|001"} << QStringList() << "3/3" << "1100" << "c"
                                   << false << true;
        QTest::newRow("next page added on page 2")
            << QStringList{"a", "b"} << QStringList{"pNextBtn"} << "2/2" << "1100" << "b" << false << true;
        QTest::newRow("tip on first page") << QStringList{"a|010"} << QStringList() << "1/1" << "0000" << "a" << true
                                           << false;
        // The check box follows the page on screen. The tip belongs to page 2, so it stays hidden
        // until that page is reached.
        QTest::newRow("tip on page 2, page 1 shown")
            << QStringList{"a", "b|010"} << QStringList() << "1/2" << "0011" << "a" << false << true;
        QTest::newRow("tip on page 2, shown")
            << QStringList{"a", "b|010"} << QStringList{"pNextBtn"} << "2/2" << "1100" << "b" << true << true;
        // The tip flag is found by text and the first match wins. Page 3 was posted with the tip,
        // but it shows "a" and takes the flag of page 1, so the check box is hidden.
        QTest::newRow("repeated text takes first page's tip flag")
            << QStringList{"a|000", "b|000", "a|010"} << QStringList{"pLastPageBtn"} << "3/3" << "1100" << "a"
            << false << true;
        QTest::newRow("rich text page") << QStringList{"<b>bold</b>"} << QStringList() << "1/1" << "0000" << "bold"
                                        << false << false;
    }

    void pages()
    {
        QFETCH(QStringList, messages);
        QFETCH(QStringList, clicks);
        QFETCH(QString, label);
        QFETCH(QString, paging);
        QFETCH(QString, shown);
        QFETCH(bool, checkBox);
        QFETCH(bool, pagingRow);

        for (const QString& message : messages)
            Post(message, m_pChild);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        QVERIFY(popup);
        for (const QString& click : clicks) {
            auto* button = popup->findChild<QPushButton*>(click);
            // A click on a disabled button is silently lost, so a wrong paging state is reported
            // here with the button's name instead of as a puzzling label mismatch later.
            QVERIFY2(button->isEnabled(), qPrintable(click));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(popup->findChild<QLabel*>("m_pLabelPage")->text(), label);
        QCOMPARE(PagingState(popup), paging);
        QCOMPARE(popup->findChild<CTextBrowser*>("m_pLabelPath")->toPlainText(), shown);
        QCOMPARE(popup->findChild<CCheckBox*>("m_pChkPSWTipHide")->isVisible(), checkBox);
        QCOMPARE(popup->findChild<QWidget*>("widget")->isVisible(), pagingRow);
    }

    void repeatDoesNotRestartTimer()
    {
        Post("a", m_pChild);
        QCoreApplication::processEvents();
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        QTimer* timer = HideTimer(popup);
        // Uses up part of the delay, so that a restarted timer and an untouched one show different
        // remaining times.
        QTest::qWait(400);
        Post("a", m_pChild);
        QCoreApplication::processEvents();
        // With 400 ms gone the timer must be below 2800, whereas the new message that follows must
        // bring it back above that mark.
        QVERIFY(timer->remainingTime() < 2800);
        Post("b", m_pChild);
        QCoreApplication::processEvents();
        QVERIFY(timer->remainingTime() > 2800);
    }

    // A folder link opens the folder, whatever its name holds.
    void folderLink_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        // Unless they are encoded in the link, "#" would begin a fragment and "?" a query, and the
        // folder would be cut to "/data/a".
        QTest::newRow("#") << "/data/a#b/c.png" << "/data/a#b";
        QTest::newRow("?") << "/data/a?b/c.png" << "/data/a?b";
        QTest::newRow("markup") << "/data/<b>x</b>/c.png" << "/data/<b>x</b>";
        // The folder name really contains the characters "&lt;". They must survive the HTML of the
        // browser and not turn into "<".
        QTest::newRow("entity") << "/data/a&lt;b/c.png" << "/data/a&lt;b";
        QTest::newRow("quotes") << "/data/say \"it's\"/c.png" << "/data/say \"it's\"";
        // "%25" is part of the name. Decoding once too often would give "/data/100%".
        QTest::newRow("percent") << "/data/100%25/c.png" << "/data/100%25";
        // The parent of a file directly below the root is "/", not an empty path.
        QTest::newRow("root folder") << "/a.png" << "/";
    }

    void folderLink()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        // Gathers the file URLs opened by the click, so it has to be in place before the mouse
        // event is sent.
        OstraTest::CUrlCatcher catcher("file");
        CInformationDlg::ShowInformationAtScreenRightBottom(path, m_pChild, true, false, false);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        auto* browser = popup->findChild<CTextBrowser*>("m_pLabelPath");
        // The whole path is shown, while the link leads to its folder only.
        QCOMPARE(browser->toPlainText(), path);

        const QString href = OstraTest::FirstAnchorHref(browser->document());
        QVERIFY(href.startsWith("file:///"));
        // Compared after decoding, so the test accepts any encoding of the link that leads back to
        // the exact folder.
        QCOMPARE(QUrl(href).toLocalFile(), folder);

        // Click the link as a user would.
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTextCursor cursor(browser->document());
        // Position 2 lies inside the text even for the shortest path, "/a.png".
        cursor.setPosition(2);
        const QPoint at = browser->cursorRect(cursor).center();
        // Sent to the viewport because cursorRect uses its coordinates and a scroll area receives
        // its mouse events there.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(catcher.Urls().size(), 1);
        QCOMPARE(catcher.Urls().at(0).toLocalFile(), folder);
        // Following the link must not close the pop-up.
        QVERIFY(popup->isVisible());
    }

    void unknownTextIsPlain()
    {
        CInformationDlg popup(m_pWindow);
        // No page was posted with this text, so markup is shown literally. The posted
        // "<b>bold</b>" in the page rows is rendered instead.
        popup.SetText("<b>x</b>");
        auto* browser = popup.findChild<CTextBrowser*>("m_pLabelPath");
        QCOMPARE(browser->toPlainText(), QString("<b>x</b>"));
        QVERIFY(OstraTest::FirstAnchorHref(browser->document()).isEmpty());
    }

    void passwordTipPostsEvent()
    {
        CEventCatcher catcher;
        qApp->installEventFilter(&catcher);
        Post("a|010", m_pChild);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        auto* check = popup->findChild<CCheckBox*>("m_pChkPSWTipHide");
        QVERIFY(check->isVisible());
        QTest::mouseClick(check, Qt::LeftButton);
        // The event is posted, not sent, so the check retries while the event loop delivers it.
        // Ticking the box reports 1 and clearing it reports 0.
        QTRY_COMPARE(catcher.m_listTypes, QList<int>{1});
        check->setChecked(false);
        QTRY_COMPARE(catcher.m_listTypes, QList<int>({1, 0}));
        // Taken off before the local catcher goes out of scope.
        qApp->removeEventFilter(&catcher);
    }

    void reparenting()
    {
        Post("a", m_pChild);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        QCOMPARE(popup->parentWidget(), m_pWindow.data());

        // Another plain window while on screen: stays.
        QWidget other;
        // While the pop-up is visible it does not move to another non-modal window. Following it
        // here would also tie the shared pop-up to a widget on the stack.
        Post("b", &other);
        QCOMPARE(popup->parentWidget(), m_pWindow.data());

        auto* dialog = new QDialog(m_pWindow);
        auto* inDialog = new QWidget(dialog);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        Post("c", inDialog);
        // The widget passed lies inside the modal dialog but is not modal itself, so the visible
        // pop-up stays. Passing the dialog itself, as below, moves it.
        QCOMPARE(popup->parentWidget(), m_pWindow.data());
        Post("d", dialog);
        QCOMPARE(popup->parentWidget(), dialog);
        QVERIFY(popup->isVisible());
        // Changing the parent in Qt resets window flags and hides the widget, so flags, position
        // and visibility all have to be restored after the move.
        QCOMPARE(popup->windowFlags(), GetWindowFlags());
        QCOMPARE(popup->geometry(), QRect(599, 449, 200, 150));
        // Moving to another parent keeps the pages: a, b, c and d are still there, with the first
        // one shown.
        QCOMPARE(popup->findChild<QLabel*>("m_pLabelPage")->text(), QString("1/4"));

        // Closed, the next message takes the parent it is given.
        QVERIFY(QMetaObject::invokeMethod(popup, "OnClose"));
        // OnClose closes at once because the cursor is not over the pop-up. It also drops the
        // pages, which is why the paging buttons go off.
        QVERIFY(!popup->isVisible());
        QVERIFY(!CInformationDlg::m_bInfoDlgShow);
        QCOMPARE(PagingState(popup), QString("0000"));
        Post("e", m_pChild);
        QCOMPARE(popup->parentWidget(), m_pWindow.data());
        QVERIFY(popup->isVisible());
    }

    void hideKeepsPages()
    {
        Post("a", m_pChild);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        // Unlike OnClose, this hides the pop-up without forgetting its messages, so "b" becomes
        // page 2 of 2.
        CInformationDlg::HideInformation();
        QVERIFY(!popup->isVisible());
        Post("b", m_pChild);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->findChild<QLabel*>("m_pLabelPage")->text(), QString("1/2"));
    }

    void closeWithCursorOnPopupKeepsIt()
    {
        Post("a", m_pChild);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        // OnClose checks the cursor: over the pop-up, it leaves the window open and starts the
        // timer again for another try.
        QCursor::setPos(popup->geometry().center());
        QVERIFY(QMetaObject::invokeMethod(popup, "OnClose"));
        QVERIFY(popup->isVisible());
        QVERIFY(CInformationDlg::m_bInfoDlgShow);
        // The restart is queued here too, so the event loop must run before the timer counts as
        // active.
        QCoreApplication::processEvents();
        QVERIFY(HideTimer(popup)->isActive());
    }

    // Real time, so one function: hide after the last message, a repeat does
    // not extend, the cursor keeps it, and leaving lets it close and forget.
    void hideTiming()
    {
        QElapsedTimer clock;
        clock.start();
        Post("first", m_pChild);
        auto* popup = m_pWindow->findChild<CInformationDlg*>();
        QTest::qWait(2000);
        // A repeat late in the delay. Were it to restart the timer, more than 2500 ms would follow
        // and the pop-up would still be there at 4500 ms, past the limit checked below.
        Post("first", m_pChild);
        // Waits for what is left up to 2600 ms after the start, so time spent in the earlier steps
        // does not add up.
        QTest::qWait(2600 - int(clock.elapsed()));
        QVERIFY(popup->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 1500);
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!CInformationDlg::m_bInfoDlgShow);

        Post("second", m_pChild);
        Post("third", m_pChild);
        // "first" went away with the automatic close, so the count covers only the two new
        // messages.
        QCOMPARE(popup->findChild<QLabel*>("m_pLabelPage")->text(), QString("1/2"));
        QCursor::setPos(popup->geometry().center());
        // Longer than the hide delay, so the timer has run out at least once under the cursor.
        QTest::qWait(3500);
        QVERIFY(popup->isVisible());
        QVERIFY(CInformationDlg::m_bInfoDlgShow);

        // With the cursor gone, the next expiry may close the pop-up. The timeout leaves room for
        // a full delay that has just begun.
        QCursor::setPos(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 3500);
        Post("fourth", m_pChild);
        // A count of 1 shows that the delayed close also cleared "second" and "third".
        QCOMPARE(popup->findChild<QLabel*>("m_pLabelPage")->text(), QString("1/1"));
        Post("fifth", m_pChild);
        // The pages were forgotten.
        QCOMPARE(popup->findChild<QLabel*>("m_pLabelPage")->text(), QString("1/2"));
        QCOMPARE(popup->findChild<CTextBrowser*>("m_pLabelPath")->toPlainText(), QString("fourth"));
    }

    // The shared pop-up goes with the application object, so a second one
    // starts without it.
    void secondApplicationObject()
    {
        // This process already has its application object and Qt allows one at a time, so the
        // sequence of creating and destroying two runs in a program of its own.
        QProcess child;
        // Passes the child's output through, so its warnings appear in the log of this test.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral(OSTRA_INFORMATION_APPS_CHILD), QStringList());
        QVERIFY(child.waitForFinished(30000));
        // A crash while the first application object is torn down or the second is in use shows up
        // here, separate from a non-zero exit code.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private:
    // Owns the window and is the only one of the three members that frees anything. Resetting it
    // in cleanup also destroys the pop-ups parented to the window.
    std::unique_ptr<OstraTest::CNotificationWindow> m_pFixture;
    // Becomes null by itself when the fixture deletes the window.
    QPointer<QWidget> m_pWindow;
    // Plain pointer into the fixture, valid from init() to cleanup() and dangling after that until
    // the next init().
    QWidget* m_pChild = nullptr;
};

OSTRA_TEST_MAIN(TestInformationDlg)
#include "tst_InformationDlg.moc"
