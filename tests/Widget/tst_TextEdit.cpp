/*
 * Checks a text edit whose length limit counts encoded bytes in the GUI codec rather than
 * characters. Tests that depend on the codec set it with a CodecScope before they create the edit,
 * because the edit takes the codec at construction. Text then arrives by typing, pasting or
 * setPlainText(), and the checks look at what was kept, where the cursor stands, which signals
 * came and what undo can still reach. The last test covers the scroll bars that the edit and the
 * browser use.
 */
#include "Core/InitGuiModule.h"
#include "Widget/TextEdit.h"
#include "Widget/ScrollBar.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCodec>
#include <QToolButton>

using namespace OstraGUIToolkit;

namespace {

// Types whole characters as key events carrying text, as an input method
// would deliver them; QTest::keyClicks handles Latin-1 only.
void Type(QWidget* widget, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        // A character outside the BMP is two QChars and has to travel in one event, or the edit
        // would see half a character.
        int length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            length = 2;
        const QString character = text.mid(i, length);
        // Skips the second half of a pair; the loop adds the other 1.
        i += length - 1;
        // Key code 0 names no key, so the edit acts on the text alone.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

// textCursor() returns a copy, so the moved cursor has to be set back.
void PlaceCursor(QTextEdit& edit, int position)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    edit.setTextCursor(cursor);
}

// Sets the GUI codec for the scope of a test.
struct CodecScope
{
    // Initialised before the constructor body runs, so it holds the codec that was active before
    // the change and the destructor can restore it.
    QTextCodec* previous = GetGuiTextCodec();
    explicit CodecScope(const char* name) { InitGuiTextCodec(QTextCodec::codecForName(name)); }
    ~CodecScope() { InitGuiTextCodec(previous); }
};

} // namespace

class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    // Each of these characters takes two bytes in GBK, so two fill the limit of 4 and the third is
    // dropped again. The last signal has to carry the trimmed text.
    void gbkLimitCountsBytes()
    {
        CodecScope gbk("GBK");
        CTextEdit edit;
        edit.SetMaxTextLength(4);
        QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);
        Type(&edit, QStringLiteral("中文"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("中文"));
        Type(&edit, QStringLiteral("字"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("中文"));
        QCOMPARE(edit.textCursor().position(), 2);
        QCOMPARE(OstraTest::SpyArguments<QString>(changed).last(), QStringLiteral("中文"));
    }

    // ISO-2022-JP switches character sets with escapes, so the whole text
    // encodes to other byte counts than its characters one by one.
    void statefulCodecLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("typed");
        for (bool typed : {false, true}) {
            const char* how = typed ? "typed" : "set";
            // The limits fall before, inside and after the escapes. "a日", for example, needs 1
            // byte, a 3 byte escape and 2 bytes for the character, before any escape back to
            // ASCII.
            for (int limit : {3, 5, 7, 8, 10, 12}) {
                QTest::addRow("%s ab日本, %d", how, limit) << QStringLiteral("ab日本") << limit << typed;
                QTest::addRow("%s a日b本c, %d", how, limit) << QStringLiteral("a日b本c") << limit << typed;
            }
        }
    }

    void statefulCodecLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(bool, typed);
        CodecScope jis("ISO-2022-JP");
        QVERIFY(GetGuiTextCodec());
        CTextEdit edit;
        edit.SetMaxTextLength(limit);
        if (typed)
            Type(&edit, text);
        else
            edit.setPlainText(text);
        const QString kept = edit.toPlainText();
        QVERIFY2(ConvertFromUnicode(kept).size() <= limit, qPrintable(kept));
        // Typed text need not be a prefix, since a character that does not fit is dropped while a
        // later, shorter one may still fit: with limit 3, "a日b本c" can end as "abc".
        if (!typed)
            QVERIFY(text.startsWith(kept));
        QVERIFY(edit.textCursor().position() <= kept.size());
    }

    void codecTakenAtConstruction()
    {
        CodecScope utf8("UTF-8");
        CTextEdit edit;
        // Changes the codec after the edit exists. Under GBK both characters would fit into 4
        // bytes, so a result of one proves that UTF-8 is still in use. The scope above restores
        // the earlier codec.
        InitGuiTextCodec(QTextCodec::codecForName("GBK"));
        edit.SetMaxTextLength(4);
        // Three bytes each in UTF-8: only one fits.
        Type(&edit, QStringLiteral("中文"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("中"));
    }

    void trimsBeforeTheCursor_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCursor");
        // The paste gives 16 bytes, 4 over the limit. The 4 before the cursor at 11 go, which are
        // CDEF, and the cursor ends at 7.
        QTest::newRow("paste into the middle drops the end of the run")
            << "0123456789" << 5 << "ABCDEF" << 12 << "01234AB56789" << 7;
        QTest::newRow("paste at the end") << "0123" << 4 << "ABCDEF" << 6 << "0123AB" << 6;
        QTest::newRow("paste that fits") << "0123" << 2 << "AB" << 6 << "01AB23" << 4;
        // 11 bytes against 4: the cut takes X and then the six old characters before it.
        QTest::newRow("too long before the paste: cut goes on into the old text")
            << "0123456789" << 10 << "X" << 4 << "0123" << 4;
        QTest::newRow("cursor at the start cuts from the end") << "0123456789" << 0 << "X" << 5 << "01234" << 0;
        // The text becomes "01X23456789", 6 over. The three characters before the cursor go first,
        // then 789 from the end.
        QTest::newRow("not enough before the cursor: the rest from the end")
            << "0123456789" << 2 << "X" << 5 << "23456" << 0;
        // One byte too many, but removing half a surrogate pair would leave a broken character, so
        // all four bytes go.
        QTest::newRow("a character outside the BMP goes whole")
            << "ab" << 2 << QString::fromUtf8("\xF0\x9F\x98\x80") << 5 << "ab" << 2;
        // Takes 2 + 4 = 6 bytes but four QChars, hence the cursor at 4.
        QTest::newRow("a character outside the BMP that fits")
            << "ab" << 2 << QString::fromUtf8("\xF0\x9F\x98\x80") << 6 << QString::fromUtf8("ab\xF0\x9F\x98\x80") << 4;
    }

    void trimsBeforeTheCursor()
    {
        QFETCH(QString, initial);
        QFETCH(int, cursor);
        QFETCH(QString, paste);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        QFETCH(int, expectedCursor);

        CodecScope utf8("UTF-8");
        CTextEdit edit;
        edit.setPlainText(initial);
        QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);
        // An over-long content stays until the next edit.
        edit.SetMaxTextLength(limit);
        QCOMPARE(edit.toPlainText(), initial);
        QCOMPARE(changed.count(), 0);

        PlaceCursor(edit, cursor);
        edit.insertPlainText(paste);
        QCOMPARE(edit.toPlainText(), expected);
        QCOMPARE(edit.textCursor().position(), expectedCursor);
        // One report per change, after the trim.
        QCOMPARE(OstraTest::SpyArguments<QString>(changed), QStringList({expected}));
    }

    void undoNeverRestoresAnOverLongText_data()
    {
        QTest::addColumn<int>("limitBefore");
        QTest::addColumn<int>("limitAfter");
        // The paste is trimmed back to "abcd", and an undo must not bring XY back.
        QTest::newRow("after a trim") << 4 << 4;
        // A limit of -1 means none, so "abcdXY" stands when the limit drops to 3. It stays as it
        // is, but its history must go.
        QTest::newRow("after a stricter limit") << -1 << 3;
    }

    void undoNeverRestoresAnOverLongText()
    {
        QFETCH(int, limitBefore);
        QFETCH(int, limitAfter);
        CTextEdit edit;
        edit.SetMaxTextLength(limitBefore);
        QTest::keyClicks(&edit, QStringLiteral("abcd"));
        edit.insertPlainText(QStringLiteral("XY"));
        edit.SetMaxTextLength(limitAfter);
        const QString before = edit.toPlainText();
        // The bound keeps a history that does not run out from looping for long. The checks after
        // the loop require that no step is left and that the text has not changed.
        for (int i = 0; i < 3 && edit.document()->isUndoAvailable(); ++i) {
            edit.undo();
            QVERIFY2(edit.toPlainText().size() <= limitAfter, qPrintable(edit.toPlainText()));
        }
        QVERIFY(!edit.document()->isUndoAvailable());
        QCOMPARE(edit.toPlainText(), before);
    }

    void hostTextWithLimitSet()
    {
        CodecScope utf8("UTF-8");
        CTextEdit edit;
        edit.SetMaxTextLength(5);
        // Text set by the program is trimmed as well. The cursor is at the start then, so the end
        // is cut.
        edit.setPlainText(QStringLiteral("0123456789"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("01234"));
    }

    void textStaysPlain_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no limit") << -1 << "<b>x</b>";
        QTest::newRow("limit above the length") << 20 << "<b>x</b>";
        // If the trim wrote the text back as rich text the tags would vanish; the first six
        // characters have to stay as typed.
        QTest::newRow("limit below the length") << 6 << "<b>x</";
    }

    void textStaysPlain()
    {
        QFETCH(int, limit);
        QFETCH(QString, expected);
        CTextEdit edit;
        edit.SetMaxTextLength(limit);
        QTest::keyClicks(&edit, QStringLiteral("<b>x</b>"));
        QCOMPARE(edit.toPlainText(), expected);
    }

    void typingWithinTheLimitKeepsUndo()
    {
        CTextEdit edit;
        edit.SetMaxTextLength(10);
        QTest::keyClicks(&edit, QStringLiteral("abc"));
        QVERIFY(edit.document()->isUndoAvailable());
        // Consecutive typing merges into one undo step, so a single undo empties the edit. It also
        // shows that a limit that is not reached leaves the history alone.
        edit.undo();
        QCOMPARE(edit.toPlainText(), QString());
    }

    void signalWithoutLimit()
    {
        CTextEdit edit;
        QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        QCOMPARE(OstraTest::SpyArguments<QString>(changed), QStringList({"a", "ab"}));
    }

    void largePasteStaysFast()
    {
        CodecScope utf8("UTF-8");
        CTextEdit edit;
        edit.SetMaxTextLength(100);
        QElapsedTimer timer;
        timer.start();
        // 299900 characters have to go. The wide time bound is there to catch a trim that measures
        // the whole text again for each removed character.
        edit.insertPlainText(QString(300000, QLatin1Char('x')));
        QCOMPARE(edit.toPlainText(), QString(100, QLatin1Char('x')));
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }

    void scrollBarsAndTab()
    {
        CTextEdit edit(QStringLiteral("text"));
        QVERIFY(edit.tabChangesFocus());
        QVERIFY(qobject_cast<CVerScrollBar*>(edit.verticalScrollBar()));
        QVERIFY(qobject_cast<CHorScrollBar*>(edit.horizontalScrollBar()));
        // This is the object name of the vertical bar's second page button, found through the
        // nested children of the edit.
        QVERIFY(edit.findChild<QToolButton*>(QStringLiteral("m_pNextToolButton")));

        CTextBrowser browser;
        QVERIFY(qobject_cast<CVerScrollBar*>(browser.verticalScrollBar()));
        QVERIFY(qobject_cast<CHorScrollBar*>(browser.horizontalScrollBar()));
    }
};

OSTRA_TEST_MAIN(TestTextEdit)
#include "tst_TextEdit.moc"
