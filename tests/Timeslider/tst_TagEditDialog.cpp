/*
 * Checks a dialog that edits a tag's name beside a read-only time, by way of its widgets, signals
 * and tooltip. A fixture fills in the time and a first name, connects the save and closed signals
 * to one string log and shows the dialog. The tests then type into the name edit, end the dialog
 * by a button, by Return or by done(), and compare the log, whose order proves that a save comes
 * before the close. The tooltip is reached through static calls and so outlives a single case,
 * which is why it is hidden before each one.
 */
#include "Button/PushButton.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "Timeslider/TagEditDialog.h"
#include "ToolTip/ToolTip.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

using namespace OstraGUIToolkit;

namespace {

const QString kTime = QStringLiteral("2026-12-27 10:30:00");

// The dialog shown with a time and a name, its signals logged in order.
struct TagDialogFixture
{
    // The time and name are set before the connections are made, so nothing these setters might
    // emit can reach the log.
    explicit TagDialogFixture(const QString& strInitialName)
    {
        dialog.SetTagTime(kTime);
        dialog.SetInputText(strInitialName);
        QObject::connect(&dialog, &CTagEditDialog::SignalSaveInput, [this](QString strTime, QString strName) {
            log << QStringLiteral("save(%1,%2)").arg(strTime, strName);
        });
        QObject::connect(&dialog, &CTagEditDialog::SignalClosed, [this] { log << QStringLiteral("closed"); });
        dialog.show();
    }

    // Both accessors search the dialog again on each call and rely on it holding one read-only and
    // one editable line edit: index 0 is then the time and index 1 the name.
    CLineEdit* TimeEdit() const { return Edits().at(0); }
    CLineEdit* NameEdit() const { return Edits().at(1); }

    QList<CLineEdit*> Edits() const
    {
        QList<CLineEdit*> edits = dialog.GetSetUpUiWidget()->findChildren<CLineEdit*>();
        // The read-only time edit first.
        std::stable_sort(edits.begin(), edits.end(),
                         [](CLineEdit* a, CLineEdit* b) { return a->isReadOnly() && !b->isReadOnly(); });
        return edits;
    }

    // Replaces the name as a user would: clear it, then press one key per character. The validator
    // thus judges each character against the text so far, and when one is refused the part already
    // accepted stays. An empty string just clears the edit.
    void TypeName(const QString& strText)
    {
        NameEdit()->selectAll();
        NameEdit()->del();
        for (const QChar& ch : strText) {
            // Key code 0 is enough because a line edit inserts the text carried by the event.
            // sendEvent delivers at once, so the name is complete when the loop ends.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(NameEdit(), &press);
        }
    }

    CTagEditDialog dialog;
    QStringList log;
};

} // namespace

class TestTagEditDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. A tip left over from a refusal would fail
    // the next case that expects none.
    void init() { CToolTip::HideTipImmediately(); }

    void form()
    {
        OstraTest::CRecordingTranslator translator;
        // Installed before the dialog is built, so that the lookups made during construction pass
        // through it.
        translator.Install();
        CTagEditDialog dialog;

        QCOMPARE(dialog.GetTitle(), QString("Edit Tag"));
        QVERIFY(!dialog.GetCloseBtn()->isHidden());
        QCOMPARE(dialog.minimumSize(), QSize(280, 210));
        QCOMPARE(dialog.maximumSize(), QSize(280, 210));
        for (const char* text : {"Edit Tag", "Tag Time:", "Tag Name:"})
            QVERIFY2(translator.Contains("CTagEditDialog", text), text);

        auto* grid = qobject_cast<QGridLayout*>(dialog.GetSetUpUiWidget()->layout());
        QVERIFY(grid);
        QCOMPARE(grid->horizontalSpacing(), 6);
        QCOMPARE(grid->verticalSpacing(), 8);
        const QStringList labels = {"Tag Time:", "Tag Name:"};
        for (int row = 0; row < 2; ++row) {
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
            auto* edit = qobject_cast<CLineEdit*>(grid->itemAtPosition(row, 1)->widget());
            QVERIFY(label && edit);
            QCOMPARE(label->text(), labels.at(row));
            QCOMPARE(label->minimumSize(), QSize(80, 28));
            QCOMPARE(label->maximumSize(), QSize(80, 28));
            QCOMPARE(edit->minimumSize(), QSize(160, 28));
            QCOMPARE(edit->maximumSize(), QSize(160, 28));
            // The time in row 0 is locked and the name in row 1 is not; the fixture tells the two
            // edits apart by this same flag.
            QCOMPARE(edit->isReadOnly(), row == 0);
        }
        auto* nameEdit = qobject_cast<CLineEdit*>(grid->itemAtPosition(1, 1)->widget());
        QVERIFY(qobject_cast<const CRegExpValidator*>(nameEdit->validator()));
        // focusWidget names the child that holds the focus within its window even while that
        // window is hidden, so the dialog need not be shown here.
        QCOMPARE(dialog.focusWidget(), nameEdit);
    }

    void setters()
    {
        TagDialogFixture f("old");
        QCOMPARE(f.TimeEdit()->text(), kTime);
        QCOMPARE(f.NameEdit()->text(), QString("old"));
    }

    void nameByteLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // 14 characters take 42 bytes and 13 take 39, so the last one is refused whole and the
        // kept text ends one byte under the limit of 40.
        QTest::newRow("41 ASCII letters") << QString(41, 'a') << QString(40, 'a');
        // UTF-8 under C.UTF-8: three bytes each.
        QTest::newRow("14 three-byte characters")
            << QString(14, QChar(0x4E2D)) << QString(13, QChar(0x4E2D));
    }

    void nameByteLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // Braces are needed: with parentheses this line would declare a function named f.
        TagDialogFixture f{QString()};
        f.TypeName(typed);
        QCOMPARE(f.NameEdit()->text(), kept);
    }

    // signalLog lists the expected signals in order, and an empty tip means that no tooltip may
    // show. A null typed text stands for no typing at all, unlike an empty one, which clears the
    // name.
    void closing_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("signalLog");
        QTest::addColumn<bool>("stillVisible");
        QTest::addColumn<QString>("tip");

        const QString refused = QStringLiteral("Tag name cannot be empty.");
        const QStringList closed = {"closed"};
        const QStringList saved = {QStringLiteral("save(%1,new)").arg(kTime), "closed"};
        QTest::newRow("spaces only") << "old" << "   " << "confirm" << QStringList() << true << refused;
        QTest::newRow("empty") << "old" << "" << "confirm" << QStringList() << true << refused;
        QTest::newRow("unchanged name") << "old" << QString() << "confirm" << closed << false << QString();
        // The name is trimmed before it is compared with the initial one: " old " becomes "old",
        // so the dialog closes without a save.
        QTest::newRow("unchanged after trimming") << "old" << " old " << "confirm" << closed << false << QString();
        QTest::newRow("new name, trimmed") << "old" << "  new  " << "confirm" << saved << false << QString();
        QTest::newRow("first name") << "" << "new" << "confirm" << saved << false << QString();
        QTest::newRow("cancel") << "old" << "new" << "cancel" << closed << false << QString();
        // Cancelling skips the check for an empty name, so spaces that confirm would refuse do not
        // hold the dialog open.
        QTest::newRow("cancel with spaces only") << "old" << "  " << "cancel" << closed << false << QString();
        QTest::newRow("close button") << "old" << "new" << "close" << closed << false << QString();
        QTest::newRow("Return: new name") << "old" << "new" << "return" << saved << false << QString();
        QTest::newRow("Return: spaces only") << "old" << " " << "return" << QStringList() << true << refused;
    }

    void closing()
    {
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(QStringList, signalLog);
        QFETCH(bool, stillVisible);
        QFETCH(QString, tip);

        TagDialogFixture f(initial);
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        if (!typed.isNull())
            f.TypeName(typed);

        if (action == "confirm")
            f.dialog.GetConfirmBtn()->click();
        else if (action == "cancel")
            f.dialog.GetCancelBtn()->click();
        else if (action == "close")
            f.dialog.GetCloseBtn()->click();
        else
            QTest::keyClick(f.NameEdit(), Qt::Key_Return);

        // Read the tip before events run: any window activation closes it.
        QCOMPARE(CToolTip::IsVisible(), !tip.isEmpty());
        if (!tip.isEmpty())
            QCOMPARE(CToolTip::Text(), tip);
        QCOMPARE(f.log, signalLog);
        QCOMPARE(f.dialog.isVisible(), stillVisible);
        // A refusal leaves the focus in the name edit for another try. After a close, confirm and
        // Return give Accepted even if the name was unchanged and nothing was saved.
        if (stillVisible)
            QCOMPARE(f.dialog.focusWidget(), f.NameEdit());
        else
            QCOMPARE(f.dialog.result(), action == "confirm" || action == "return" ? int(QDialog::Accepted)
                                                                                 : int(QDialog::Rejected));
    }

    // After a refusal the dialog goes on: a good name then closes it.
    void refusedThenSaved()
    {
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        TagDialogFixture f("old");
        f.TypeName(" ");
        // done() is called directly, so the refusal has to happen there and not just in a button's
        // click handler.
        f.dialog.done(QDialog::Accepted);
        QVERIFY(f.dialog.isVisible());
        QVERIFY(translator.Contains("CTagEditDialog", "Tag name cannot be empty."));
        f.TypeName("next");
        f.dialog.done(QDialog::Accepted);
        // The refused attempt left no entry, neither a save nor a close.
        QCOMPARE(f.log, QStringList({QStringLiteral("save(%1,next)").arg(kTime), "closed"}));
        QVERIFY(!f.dialog.isVisible());
    }
};

OSTRA_TEST_MAIN(TestTagEditDialog)
#include "tst_TagEditDialog.moc"
