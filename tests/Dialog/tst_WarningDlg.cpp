/*
 * Tests the modal message dialog, its three static functions and a variant with a download link. A
 * static function blocks until its dialog ends, so each test first arms a guard whose callback
 * runs inside that modal loop. ReadNextMessage() copies what the dialog shows into a Seen and then
 * lets the test's action end it; the checks follow after the call has returned. Results are 1 for
 * confirm and 0 for everything else. Layout, width and link are tested on dialogs shown without a
 * modal run.
 */
#include "Button/PushButton.h"
#include "Dialog/WarningDlg.h"
#include "ModalDriver.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"
#include "UrlCatcher.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>

#include <functional>

using namespace OstraGUIToolkit;

namespace {

// Icon expected whenever the caller passes no pixmap or a null one.
const char kInfoIcon[] = ":/OstraGUIToolkit/Dialog/Images/Dialog/Info.png";

// The values also serve as indexes into the cancel texts in staticFunctions(), so a new entry or
// another order needs the same change there.
enum Function
{
    Fn_Show,
    Fn_Check,
    Fn_YesNo
};

// Ways in which a test tries to end the dialog. The two keys may leave it open, in which case
// CloseIfOpen() ends it.
enum Action
{
    Act_Confirm,
    Act_Return,
    Act_Cancel,
    Act_CloseBtn,
    Act_Escape
};

// What the running dialog showed, read while it was modal.
struct Seen
{
    QString windowTitle;
    QString title;
    QString text;
    bool confirmVisible = false;
    bool cancelVisible = false;
    bool closeVisible = false;
    QString confirmText;
    QString cancelText;
    // Set only by CloseIfOpen(), that is, after a key press. It stays false for the mouse actions.
    bool stillModalAfterKey = false;
    QImage icon;
};

// Lets the data rows choose the static function by number. The default pixmap is null, which
// stands for "no icon given".
int CallFunction(Function function, const QString& title, const QString& text, QWidget* parent,
                 const QPixmap& pixmap = QPixmap())
{
    switch (function) {
    case Fn_Show:
        return CWarningDlg::ShowMessageInfo(title, text, parent, pixmap);
    case Fn_Check:
        return CWarningDlg::CheckMessageInfo(title, text, parent, pixmap);
    case Fn_YesNo:
        return CWarningDlg::ConfirmYesNoMessageInfo(title, text, parent, pixmap);
    }
    // Reached only for a value outside the enum; -1 matches no expected result, so the comparison
    // in the test fails.
    return -1;
}

// Records what the next message dialog shows, then lets `act` end it.
std::shared_ptr<const OstraTest::ModalGuard> ReadNextMessage(Seen* seen, std::function<void(CWarningDlg*)> act)
{
    // Keeps the plain pointer to the Seen until the dialog appears, so the Seen must outlive the
    // call that runs the dialog.
    return OstraTest::GuardNextModal([seen, act](QWidget* modal) {
        auto* dialog = qobject_cast<CWarningDlg*>(modal);
        // Another kind of modal widget is only reported here. It isn't ended by this callback, and
        // the Seen keeps its defaults.
        if (!dialog) {
            qWarning() << "not a CWarningDlg:" << modal;
            return;
        }
        seen->windowTitle = dialog->windowTitle();
        seen->title = dialog->GetTitle();
        seen->text = dialog->findChild<QLabel*>("m_pInfoLabel")->text();
        // isVisible() is right here, as the dialog is on screen; the buttons count as visible only
        // if their parents are shown too.
        seen->confirmVisible = dialog->GetConfirmBtn()->isVisible();
        seen->cancelVisible = dialog->GetCancelBtn()->isVisible();
        seen->closeVisible = dialog->GetCloseBtn()->isVisible();
        seen->confirmText = dialog->GetConfirmBtn()->text();
        seen->cancelText = dialog->GetCancelBtn()->text();
        seen->icon = dialog->findChild<QLabel*>("m_pIconLabel")->pixmap(Qt::ReturnByValue).toImage();
        // Must come last: the action may end the dialog, and everything has to be read before
        // that.
        act(dialog);
    });
}

// Tells whether a key left the dialog open and, if so, closes it so that the blocked call can
// return. The pointer is first only compared with the active modal widget and used only if they
// match.
void CloseIfOpen(CWarningDlg* dialog, Seen* seen)
{
    seen->stillModalAfterKey = QApplication::activeModalWidget() == dialog;
    if (seen->stillModalAfterKey)
        dialog->close();
}

// Premultiplied ARGB, the format to which the tests convert the icon before comparing, because
// images of different formats are not equal.
QImage Filled(const QColor& color)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

} // namespace

class TestWarningDlg : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A broken function must fail the test, not hang it.
        m_pFailSafe = new QObject(this);
        // The object serves as the timer's context. Deleting it in cleanup() cancels the timer, so
        // a timeout from one test can't reject a dialog of a later one.
        QTimer::singleShot(8000, m_pFailSafe, []() {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }

    void cleanup() { delete m_pFailSafe; }

    void staticFunctions_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stillModal");

        // The key has no effect, so CloseIfOpen() ends the dialog and the result 0 comes from
        // closing. The last column is what tells this from a key that closed the dialog itself.
        QTest::newRow("show: Return does nothing") << int(Fn_Show) << int(Act_Return) << 0 << true;
        QTest::newRow("show: close") << int(Fn_Show) << int(Act_Cancel) << 0 << false;
        QTest::newRow("show: title close button") << int(Fn_Show) << int(Act_CloseBtn) << 0 << false;
        QTest::newRow("show: Escape does nothing") << int(Fn_Show) << int(Act_Escape) << 0 << true;

        // These two functions must behave alike and share their rows; they differ in their button
        // texts, which the test checks separately.
        for (Function function : {Fn_Check, Fn_YesNo}) {
            const char* name = function == Fn_Check ? "check" : "yes/no";
            QTest::newRow(qPrintable(QString("%1: confirm").arg(name)))
                << int(function) << int(Act_Confirm) << 1 << false;
            // Here Return does what it doesn't do in the show function: it ends the dialog with 1,
            // so nothing is left for CloseIfOpen() to close.
            QTest::newRow(qPrintable(QString("%1: Return confirms").arg(name)))
                << int(function) << int(Act_Return) << 1 << false;
            QTest::newRow(qPrintable(QString("%1: cancel").arg(name)))
                << int(function) << int(Act_Cancel) << 0 << false;
            QTest::newRow(qPrintable(QString("%1: title close button").arg(name)))
                << int(function) << int(Act_CloseBtn) << 0 << false;
            QTest::newRow(qPrintable(QString("%1: Escape does nothing").arg(name)))
                << int(function) << int(Act_Escape) << 0 << true;
        }
    }

    void staticFunctions()
    {
        QFETCH(int, function);
        QFETCH(int, action);
        QFETCH(int, result);
        QFETCH(bool, stillModal);

        Seen seen;
        // The action is captured by value and the Seen by reference; the lambda runs during the
        // blocking call below, while both are still in scope.
        auto done = ReadNextMessage(&seen, [&seen, action](CWarningDlg* dialog) {
            switch (action) {
            case Act_Confirm:
                QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
                break;
            case Act_Cancel:
                QTest::mouseClick(dialog->GetCancelBtn(), Qt::LeftButton);
                break;
            case Act_CloseBtn:
                QTest::mouseClick(dialog->GetCloseBtn(), Qt::LeftButton);
                break;
            case Act_Return:
                QTest::keyClick(dialog, Qt::Key_Return);
                CloseIfOpen(dialog, &seen);
                break;
            case Act_Escape:
                QTest::keyClick(dialog, Qt::Key_Escape);
                CloseIfOpen(dialog, &seen);
                break;
            }
        });

        // Blocks until the callback has ended the dialog, so everything read from the Seen
        // afterwards is final.
        QCOMPARE(CallFunction(Function(function), "Title", "Some text", nullptr), result);
        OSTRA_VERIFY_MODAL(done);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(seen.stillModalAfterKey, stillModal);

        QCOMPARE(seen.title, QString("Title"));
        // The show function also sets the window title. The other two leave it at the form's
        // "Form" and set only the visible title.
        QCOMPARE(seen.windowTitle, function == Fn_Show ? QString("Title") : QString("Form"));
        QCOMPARE(seen.text, QString("Some text"));
        QVERIFY(seen.closeVisible);
        QVERIFY(seen.cancelVisible);
        QCOMPARE(seen.confirmVisible, function != Fn_Show);
        const QString cancel[] = {"Close", "Cancel", "No"};
        // Indexed with the Function value: 0 gives "Close", 1 "Cancel" and 2 "No".
        QCOMPARE(seen.cancelText, cancel[function]);
        // The show function hides its confirm button, so that button's text doesn't matter there.
        if (function != Fn_Show)
            QCOMPARE(seen.confirmText, function == Fn_Check ? QString("Confirm") : QString("Yes"));
        QVERIFY(OstraTest::IsPlaceholder(seen.icon, kInfoIcon));
    }

    void linesAreJoined()
    {
        Seen seen;
        auto done = ReadNextMessage(&seen, [](CWarningDlg* dialog) { dialog->reject(); });
        // The list overload puts each entry on a line of its own, with no line break after the
        // last.
        QCOMPARE(CWarningDlg::ShowMessageInfo("Title", QStringList{"a", "b"}, nullptr), 0);
        OSTRA_VERIFY_MODAL(done);
        QCOMPARE(seen.text, QString("a\nb"));
    }

    void givenPixmapReplacesIcon()
    {
        QPixmap red = QPixmap::fromImage(Filled(Qt::red));
        for (Function function : {Fn_Show, Fn_Check, Fn_YesNo}) {
            Seen seen;
            auto done = ReadNextMessage(&seen, [](CWarningDlg* dialog) { dialog->reject(); });
            // The result is of no interest here; the callback rejects the dialog as soon as the
            // icon has been read.
            CallFunction(function, "Title", "Text", nullptr, red);
            OSTRA_VERIFY_MODAL(done);
            QCOMPARE(seen.icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), Filled(Qt::red));
        }

        CWarningDlg withIcon(nullptr, true, red);
        QCOMPARE(withIcon.findChild<QLabel*>("m_pIconLabel")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(
                     QImage::Format_ARGB32_Premultiplied),
                 Filled(Qt::red));
        // A null pixmap passed explicitly must not blank the icon; the default one stays.
        CWarningDlg withNull(nullptr, true, QPixmap());
        QVERIFY(OstraTest::IsPlaceholder(withNull.findChild<QLabel*>("m_pIconLabel")->pixmap(Qt::ReturnByValue), kInfoIcon));
    }

    void yesNoIsTranslatedInOwnContext()
    {
        OstraTest::CRecordingTranslator translator;
        // The context is part of the lookup. A text translated under another class name would stay
        // plain "Yes" or "No" and fail the comparisons below.
        translator.AddTranslation("CWarningDlg", "Yes", "[CWarningDlg]Yes");
        translator.AddTranslation("CWarningDlg", "No", "[CWarningDlg]No");
        translator.AddTranslation("CWarningDlg", "Close", "[CWarningDlg]Close");
        translator.Install();

        Seen yesNo;
        auto done = ReadNextMessage(&yesNo, [](CWarningDlg* dialog) { dialog->reject(); });
        CWarningDlg::ConfirmYesNoMessageInfo("Title", "Text", nullptr);
        OSTRA_VERIFY_MODAL(done);
        QCOMPARE(yesNo.confirmText, QString("[CWarningDlg]Yes"));
        QCOMPARE(yesNo.cancelText, QString("[CWarningDlg]No"));

        Seen show;
        // The handle can be reused because the first guard has already been checked; each guard
        // covers just one dialog.
        done = ReadNextMessage(&show, [](CWarningDlg* dialog) { dialog->reject(); });
        CWarningDlg::ShowMessageInfo("Title", "Text", nullptr);
        OSTRA_VERIFY_MODAL(done);
        QCOMPARE(show.cancelText, QString("[CWarningDlg]Close"));
    }

    // The parent goes away while the dialog runs: the call returns, nothing
    // is freed twice.
    void parentDestroyedDuringRun_data()
    {
        QTest::addColumn<bool>("later");
        QTest::newRow("delete") << false;
        QTest::newRow("deleteLater") << true;
    }

    void parentDestroyedDuringRun()
    {
        QFETCH(bool, later);
        QPointer<QWidget> parent = new QWidget;
        parent->show();
        QPointer<QWidget> seenDialog;
        // The parent is captured as a QPointer copy. With delete, the dialog, being a child, dies
        // while this callback is still running; with deleteLater() both go once control is back in
        // an event loop.
        auto done = OstraTest::OnNextModal([&seenDialog, parent, later](QWidget* modal) {
            seenDialog = modal;
            if (later)
                parent->deleteLater();
            else
                delete parent.data();
        });
        // Losing the parent counts as not confirmed, so the call returns 0. It must not touch or
        // delete its dialog afterwards, since the parent has already destroyed it.
        QCOMPARE(CWarningDlg::CheckMessageInfo("Title", "Text", parent), 0);
        QVERIFY(*done);
        QVERIFY(parent.isNull());
        QVERIFY(seenDialog.isNull());
    }

    void dialogIsDeletedAfterRun()
    {
        QWidget parent;
        auto done = OstraTest::GuardAcceptNextModal();
        QCOMPARE(CWarningDlg::CheckMessageInfo("Title", "Text", &parent), 1);
        OSTRA_VERIFY_MODAL(done);
        // The parent outlives the call here, so the static function has to delete the dialog
        // itself; otherwise one would pile up for each message.
        QVERIFY(parent.findChildren<QDialog*>().isEmpty());
    }

    void shortTextGivesMinimumSize()
    {
        CWarningDlg dialog;
        dialog.SetText("Short");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The text needs less room than this, so the lower limit applies. longLineSetsWidth() uses
        // the same 302 as its bound.
        QCOMPARE(dialog.size(), QSize(302, 227));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    // A long line widens the dialog by its own advance, never wrapped and not
    // held to the screen.
    void longLineSetsWidth()
    {
        const QString shorter = QString("x").repeated(80);
        const QString longer = QString("x").repeated(200);

        auto widthFor = [](const QString& text, int* advance) {
            CWarningDlg dialog;
            QLabel* label = dialog.findChild<QLabel*>("m_pInfoLabel");
            // Switched on deliberately, so that the check below shows that the dialog turns
            // wrapping off and not that it was off from the start.
            label->setWordWrap(true);
            dialog.SetText(text);
            dialog.show();
            // QVERIFY contains a bare return, which wouldn't compile in a lambda that returns an
            // int, so it gets a void lambda of its own. A failure is recorded, but the function
            // goes on.
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&dialog)); }();
            [&] { QVERIFY(!label->wordWrap()); }();
            *advance = label->fontMetrics().horizontalAdvance(text);
            return dialog.width();
        };
        int shortAdvance = 0;
        int longAdvance = 0;
        const int shortWidth = widthFor(shorter, &shortAdvance);
        const int longWidth = widthFor(longer, &longAdvance);
        QVERIFY(shortWidth > 302);
        // Subtracting the two widths removes margins and icon, which are the same in both dialogs.
        // If the 120 extra letters advance by 840 pixels, the dialog must be 840 wider, give or
        // take 2 for rounding.
        QVERIFY2(qAbs((longWidth - shortWidth) - (longAdvance - shortAdvance)) <= 2,
                 qPrintable(QString("widths %1 %2, advances %3 %4")
                                .arg(shortWidth).arg(longWidth).arg(shortAdvance).arg(longAdvance)));
        QVERIFY(longWidth > 800);
    }

    void withoutBottom_data()
    {
        QTest::addColumn<bool>("showBottom");
        QTest::addColumn<QString>("container");
        QTest::newRow("bottom") << true << "m_pWithBottomWidget";
        QTest::newRow("no bottom") << false << "m_pNoBottomWidget";
    }

    void withoutBottom()
    {
        QFETCH(bool, showBottom);
        QFETCH(QString, container);
        CWarningDlg dialog(nullptr, showBottom, QPixmap());
        // The container's object name depends on the constructor flag, so finding it shows which
        // of the two arrangements was built.
        QVERIFY(dialog.findChild<QWidget*>(container));
        QCOMPARE(dialog.findChild<QWidget*>("m_pBottomFrame")->isHidden(), !showBottom);
    }

    void formObjects()
    {
        CWarningDlg dialog;
        QWidget* content = dialog.GetSetUpUiWidget();
        QCOMPARE(content->objectName(), QString("m_pContentFrame"));
        QCOMPARE(content->windowTitle(), QString("CWarmDlg"));
        auto* grid = content->findChild<QGridLayout*>("gridLayout");
        QVERIFY(grid);
        QCOMPARE(grid->parentWidget(), content);
        QCOMPARE(grid->spacing(), 6);
        QCOMPARE(grid->contentsMargins().left(), 32);
        QCOMPARE(grid->contentsMargins().right(), 22);
        auto* scroll = content->findChild<QScrollArea*>("scrollArea");
        QVERIFY(scroll->inherits("OstraGUIToolkit::CScrollArea"));
        QVERIFY(scroll->widgetResizable());
        QCOMPARE(scroll->sizeAdjustPolicy(), QAbstractScrollArea::AdjustToContents);
        QCOMPARE(scroll->widget()->objectName(), QString("scrollAreaWidgetContents"));
        auto* inner = scroll->widget()->findChild<QGridLayout*>("gridLayout_2");
        QVERIFY(inner);
        QCOMPARE(inner->parentWidget(), scroll->widget());
        QCOMPARE(inner->spacing(), 0);
        QCOMPARE(inner->contentsMargins(), QMargins());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(scroll), &row, &column, &rowSpan, &columnSpan);
        // The scroll area starts in column 1 and spans two columns; column 0 of the same row holds
        // the icon.
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 1, 1, 2}));
        QCOMPARE(inner->itemAtPosition(0, 0)->widget()->objectName(), QString("m_pInfoLabel"));
        QCOMPARE(grid->itemAtPosition(0, 0)->widget()->objectName(), QString("m_pIconLabel"));
    }

    void exNoticeLink()
    {
        OstraTest::CRecordingTranslator translator;
        // No translations are added. The translator is installed only to record which texts are
        // looked up, and in which context.
        translator.Install();
        CWarningExDlg dialog;
        QLabel* label = dialog.findChild<QLabel*>("m_pInfoLabel");
        QVERIFY(label->wordWrap());
        const QString text = label->text();
        QVERIFY(text.contains("If failed to display the dewarping image, go to "));
        QVERIFY(text.contains(" to download and install the DirectX."));
        QVERIFY(text.contains("style=\" text-decoration: underline; color:#0000ff;\""));
        bool translated = false;
        // The whole text, markup included, must have been looked up as one string in this context.
        // Splitting it or renaming the context would lose its translations.
        for (const auto& entry : translator.Log())
            translated |= entry.first == "CWarnDlgExClass" && entry.second == text;
        QVERIFY(translated);

        // Captures the link target first and the visible text second. The test requires both to be
        // the same address.
        const QRegularExpression link("<a href=\"([^\"]*)\"><span [^>]*>([^<]*)</span></a>");
        const QRegularExpressionMatch match = link.match(text);
        QVERIFY(match.hasMatch());
        const QString address = match.captured(1);
        QCOMPARE(match.captured(2), address);
        QVERIFY(address.startsWith("https://"));

        OstraTest::CUrlCatcher catcher("https");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Emits the label's signal instead of clicking, so the position of the wrapped text
        // doesn't matter. The catcher receives the address, so no browser is started.
        emit label->linkActivated(address);
        QCOMPARE(catcher.Urls(), QList<QUrl>{QUrl(address)});
        // Following the link must leave the message open.
        QVERIFY(dialog.isVisible());
    }

private:
    // Exists only between init() and cleanup(). Its lifetime limits that of the emergency timer.
    QObject* m_pFailSafe = nullptr;
};

OSTRA_TEST_MAIN(TestWarningDlg)
#include "tst_WarningDlg.moc"
