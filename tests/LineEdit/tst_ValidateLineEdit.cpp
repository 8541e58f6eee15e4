/*
 * Checks three line edits that refuse a whole change as soon as the text holds a forbidden
 * character. A refusal brings back the last accepted text, emits no text signal and shows a
 * message in the shared tool tip. The tests compare which characters each kind refuses, how its
 * message is built and translated, and when the finished signal is sent. That signal comes with
 * every change until the first refusal, and afterwards with Return or loss of focus.
 */
#include "FocusWindow.h"
#include "LineEdit/ValidateLineEdit.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"
#include "ToolTip/ToolTip.h"


#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Also the source text for translation lookups, so it must match the widgets' wording exactly. The
// forbidden characters follow it on a second line.
const QString kFirstLine = QStringLiteral("Input cannot contain any of the following characters:");

// The values 0 to 2 serve as indexes into kinds and kept below, so a new kind needs an entry in
// both, in the same order.
enum FieldKind { Plain, Ex, CSVEx };

// The caller owns the field if no parent is given. A number that is neither Ex nor CSVEx gives the
// plain field.
CValidateLineEdit* MakeField(int nKind, QWidget* parent = nullptr)
{
    switch (nKind) {
    case Ex:
        return new CValidateLineEditEx(parent);
    case CSVEx:
        return new CValidateLineEditCSVEx(parent);
    default:
        return new CValidateLineEdit(parent);
    }
}

} // namespace

class TestValidateLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The tool tip label is shared by all fields. Left over from a refused row, it would make
        // the visibility check of the next row fail.
        delete CToolLabel::instance;
        // Deferred deletions normally wait for the event loop, so they are asked for by type here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void forbiddenCharacters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("kept");

        const struct
        {
            const char* name;
            QString character;
            // One flag for each FieldKind in order: the comma's {true, true, false} means that
            // only the CSV field refuses it. That field also refuses a line feed, though a
            // carriage return passes in all three.
            bool kept[3];
        } rows[] = {
            {"apostrophe", "'", {true, false, false}},
            {"comma", ",", {true, true, false}},
            {"line feed", "\n", {true, true, false}},
            {"carriage return", "\r", {true, true, true}},
            {"colon", ":", {false, false, false}},
            {"backslash", "\\", {false, false, false}},
            {"slash", "/", {false, false, false}},
            {"asterisk", "*", {false, false, false}},
            {"question mark", "?", {false, false, false}},
            {"quotation mark", "\"", {false, false, false}},
            {"less-than", "<", {false, false, false}},
            {"greater-than", ">", {false, false, false}},
            {"vertical bar", "|", {false, false, false}},
            {"dot", ".", {true, true, true}},
            {"bracket", "(", {true, true, true}},
        };
        const char* kinds[] = {"plain", "ex", "csv"};
        // 3 kinds times 15 characters give 45 rows, with names such as "csv comma".
        for (int nKind = Plain; nKind <= CSVEx; ++nKind)
            for (const auto& row : rows)
                QTest::addRow("%s %s", kinds[nKind], row.name) << nKind << row.character << row.kept[nKind];
    }

    void forbiddenCharacters()
    {
        QFETCH(int, kind);
        QFETCH(QString, character);
        QFETCH(bool, kept);

        std::unique_ptr<CValidateLineEdit> pEdit(MakeField(kind));
        // Gives the field an accepted text to fall back on. It is set before the spy exists, so it
        // is not counted.
        pEdit->setText("ok");
        QSignalSpy spy(pEdit.get(), SIGNAL(SignalTextChanged(QString)));
        const QString text = "a" + character + "b";
        pEdit->setText(text);
        QCOMPARE(pEdit->text(), kept ? text : QString("ok"));
        QCOMPARE(spy.count(), kept ? 1 : 0);
        QCOMPARE(CToolTip::IsVisible(), !kept);
    }

    void typedForbiddenCharacterRestores()
    {
        auto* pEdit = new CValidateLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        QVERIFY(fixture.Activate());
        pEdit->setFocus();
        QSignalSpy spy(pEdit, SIGNAL(SignalTextChanged(QString)));
        QTest::keyClicks(pEdit, "abc");
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), QStringList({"a", "ab", "abc"}));

        spy.clear();
        pEdit->setCursorPosition(1);
        QTest::keyClicks(pEdit, ":");
        QCOMPARE(pEdit->text(), QString("abc"));
        // The ":" was typed at position 1, but restoring the text leaves the cursor at the end and
        // not where it was.
        QCOMPARE(pEdit->cursorPosition(), 3);
        QCOMPARE(spy.count(), 0);

        QVERIFY(CToolTip::IsVisible());
        QCOMPARE(CToolTip::Text(), kFirstLine + "\n / \\ : * ? \" < > |");
        // Placed from the field's top left corner on the screen, independent of the cursor.
        QCOMPARE(CToolLabel::instance->pos(), pEdit->mapToGlobal(QPoint(0, 0)) + QPoint(2, 16));
        QVERIFY(!CToolLabel::instance->parentWidget());

        // The message stays while the user goes on typing.
        QTest::keyClicks(pEdit, "d");
        QVERIFY(CToolTip::IsVisible());
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), QStringList({"abcd"}));
    }

    void pasteWithOneForbiddenIsRefusedWhole()
    {
        CValidateLineEditCSVEx edit;
        edit.setText("name");
        edit.end(false);
        // insert() works at the cursor as a paste does. The single line feed makes the field drop
        // all of it, so not even "more" stays.
        edit.insert("more\ntext");
        QCOMPARE(edit.text(), QString("name"));
    }

    void messages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << int(Plain) << kFirstLine + "\n / \\ : * ? \" < > |";
        QTest::newRow("ex") << int(Ex) << kFirstLine + "\n ' / \\ : * ? \" < > |";
        // "Enter" is the readable name for the line feed, which could not be shown as a character.
        QTest::newRow("csv") << int(CSVEx) << kFirstLine + "\n ' / \\ : * ? \" < > | , Enter";
    }

    void messages()
    {
        QFETCH(int, kind);
        std::unique_ptr<CValidateLineEdit> pEdit(MakeField(kind));
        pEdit->setText("a:b");
        QTEST(CToolTip::Text(), "message");
    }

    void translationContexts()
    {
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        translator.AddTranslation("OstraGUIToolkit::CValidateLineEdit", kFirstLine, "FIRST");

        CValidateLineEdit plain;
        // The plain field looks up its message at the first refusal and not while being built. The
        // lines below show the other two doing so in their constructors, each under its own class
        // name.
        QVERIFY(!translator.Contains("OstraGUIToolkit::CValidateLineEdit", kFirstLine));
        plain.setText("a:b");
        // Only the first line is translated; the list of characters is added unchanged.
        QCOMPARE(CToolTip::Text(), QString("FIRST\n / \\ : * ? \" < > |"));

        translator.Clear();
        CValidateLineEditEx ex;
        QVERIFY(translator.Contains("OstraGUIToolkit::CValidateLineEditEx", kFirstLine));
        CValidateLineEditCSVEx csv;
        QVERIFY(translator.Contains("OstraGUIToolkit::CValidateLineEditCSVEx", kFirstLine));
        QVERIFY(translator.Contains("OstraGUIToolkit::CValidateLineEditCSVEx", "Enter"));

        // Built once: a later showing asks nothing more.
        translator.Clear();
        csv.setText("a,b");
        QVERIFY(!translator.Contains("OstraGUIToolkit::CValidateLineEditCSVEx", kFirstLine));
        QVERIFY(CToolTip::IsVisible());
    }

    void sameTextTwiceEmitsOnce()
    {
        CValidateLineEdit edit;
        QSignalSpy spy(&edit, SIGNAL(SignalTextChanged(QString)));
        edit.setText("abc");
        edit.setText("abc");
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), QStringList({"abc"}));
        edit.setText("");
        // Emptying the field is a change like any other and is reported.
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), QStringList({"abc", ""}));
    }

    void firstForbiddenTextLeavesFieldEmpty()
    {
        CValidateLineEdit edit;
        QSignalSpy spy(&edit, SIGNAL(SignalTextChanged(QString)));
        edit.setText("a:b");
        // No text was accepted before, so there is only the empty one to go back to.
        QCOMPARE(edit.text(), QString());
        QCOMPARE(spy.count(), 0);
        QVERIFY(CToolTip::IsVisible());
    }

    void setRegExpShowsMessageUntranslated()
    {
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        auto* pEdit = new CValidateLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        QVERIFY(fixture.Activate());
        // Replaces the forbidden set and does not add to it: ":" now passes and "1" is refused,
        // which leaves "ab:".
        pEdit->SetRegExp(QRegExp("[0-9]"), "No digits");
        pEdit->setFocus();
        QTest::keyClicks(pEdit, "ab:1");
        QCOMPARE(pEdit->text(), QString("ab:"));
        QCOMPARE(CToolTip::Text(), QString("No digits"));
        QVERIFY(!translator.Contains("OstraGUIToolkit::CValidateLineEdit", "No digits"));
        QVERIFY(!translator.Contains("OstraGUIToolkit::CValidateLineEdit", kFirstLine));
    }

    void refusedTextNeverReportedAsFinished()
    {
        auto* pEdit = new CValidateLineEdit;
        OstraTest::CFocusWindow fixture(pEdit);
        QVERIFY(fixture.Activate());
        pEdit->setFocus();
        QSignalSpy spy(pEdit, SIGNAL(SignalEditingFinished(QString)));
        QTest::keyClicks(pEdit, "abc");
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), QStringList({"a", "ab", "abc"}));

        QTest::keyClicks(pEdit, ":");
        fixture.Other()->setFocus();
        // Refused a second time, now without focus and by code instead of by key.
        pEdit->setText("a:b");
        QCOMPARE(pEdit->text(), QString("abc"));
        // Further reports of the accepted text are allowed here; what matters is that none carries
        // the refused ":".
        for (const QString& text : OstraTest::SpyArguments<QString>(spy))
            QVERIFY2(!text.contains(':'), qPrintable(text));

        // Out of the every-change mode: only Return and focus loss report.
        spy.clear();
        pEdit->setFocus();
        QTest::keyClick(pEdit, Qt::Key_Return);
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), QStringList({"abc"}));
        spy.clear();
        // The same kind of key press was reported at the start of the test, so the silence shows
        // that the mode has changed.
        QTest::keyClicks(pEdit, "d");
        QCOMPARE(spy.count(), 0);
    }

    void refusedSetTextOnFreshUnfocusedField()
    {
        CValidateLineEdit fresh;
        QSignalSpy freshSpy(&fresh, SIGNAL(SignalEditingFinished(QString)));
        fresh.setText("a:b");
        for (const QString& text : OstraTest::SpyArguments<QString>(freshSpy))
            QVERIFY2(!text.contains(':'), qPrintable(text));
        // The field has left the every-change mode all the same.
        freshSpy.clear();
        // The text is accepted, and before the refusal it would have been reported at once.
        fresh.setText("xyz");
        QCOMPARE(freshSpy.count(), 0);
        QCOMPARE(fresh.text(), QString("xyz"));
    }
};

OSTRA_TEST_MAIN(TestValidateLineEdit)
#include "tst_ValidateLineEdit.moc"
