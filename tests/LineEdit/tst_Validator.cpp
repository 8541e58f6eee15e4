/*
 * Checks a validator that limits text by its encoded size and by a forbidden pattern, and another
 * that accepts whole numbers in a range. The first one repairs the text and moves the cursor in
 * place, answering Intermediate when it had to; the second only judges. Both are called directly
 * with rows of data and then through a QLineEdit, which validates again after a repair. The size
 * depends on a text codec shared by the whole program, which is saved and restored around each
 * test.
 */
#include "Core/InitGuiModule.h"
#include "LineEdit/Validator.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextCodec>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Counts how often a line edit asks the validator.
class CCountingValidator : public CRegExpValidator
{
public:
    using CRegExpValidator::CRegExpValidator;
    QValidator::State validate(QString& strInput, int& nPos) const override
    {
        // Counted before the base class may shorten the text, so calls that repair and calls that
        // accept both count.
        ++m_nCalls;
        return CRegExpValidator::validate(strInput, nPos);
    }
    // validate() is const in Qt's interface, so the counter has to be mutable.
    mutable int m_nCalls = 0;
};

// Qt owns the codecs, so the result must not be deleted. The assertion is active in debug builds
// only.
QTextCodec* Codec(const char* name)
{
    QTextCodec* pCodec = QTextCodec::codecForName(name);
    Q_ASSERT(pCodec);
    return pCodec;
}

} // namespace

class TestValidator : public QObject
{
    Q_OBJECT

private:
    QTextCodec* m_pSavedCodec = nullptr;

private slots:
    // Qt Test calls init and cleanup around every data row, so a row that sets GBK cannot
    // influence the next one.
    void init() { m_pSavedCodec = GetGuiTextCodec(); }
    void cleanup() { InitGuiTextCodec(m_pSavedCodec); }

    void regExpValidate_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("pattern"); // empty: none given
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("newPos");

        const int acc = QValidator::Acceptable;
        const int inter = QValidator::Intermediate;
        // In GBK each of these characters takes 2 bytes, so two of them fill a limit of 4 exactly.
        const QString cjk2 = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");             // two CJK
        const QString cjk3 = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97"); // three CJK
        // The first and last characters are those of cjk2. Removing the one before cursor 2 must
        // therefore leave cjk2.
        const QString cjkMid = QString::fromUtf8("\xe4\xb8\xad\xe5\xad\x97\xe6\x96\x87");
        // Stored as two QChars, so positions count it as 2 while UTF-8 counts 4 bytes.
        const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80"); // outside the BMP, 4 bytes

        QTest::newRow("utf8 fits") << 4 << "" << QByteArray("UTF-8") << "abcd" << 4 << acc << "abcd" << 4;
        QTest::newRow("utf8 fifth char undone") << 4 << "" << QByteArray("UTF-8") << "abcde" << 5 << inter << "abcd" << 4;
        // Characters go from just before the cursor, as if the last key were undone: "X" is
        // removed and the cursor steps from 3 to 2.
        QTest::newRow("utf8 cursor inside") << 4 << "" << QByteArray("UTF-8") << "abXcd" << 3 << inter << "abcd" << 2;
        QTest::newRow("gbk two cjk full") << 4 << "" << QByteArray("GBK") << cjk2 << 2 << acc << cjk2 << 2;
        QTest::newRow("gbk third cjk removed") << 4 << "" << QByteArray("GBK") << cjk3 << 3 << inter << cjk2 << 2;
        QTest::newRow("gbk cjk inserted inside") << 4 << "" << QByteArray("GBK") << cjkMid << 2 << inter << cjk2 << 1;
        QTest::newRow("limit 0 empties") << 0 << "" << QByteArray("UTF-8") << "abc" << 3 << inter << "" << 0;
        QTest::newRow("limit 0 empty text") << 0 << "" << QByteArray("UTF-8") << "" << 0 << acc << "" << 0;
        QTest::newRow("no limit") << -1 << "" << QByteArray("UTF-8") << QString(300, 'a') << 300 << acc
                                  << QString(300, 'a') << 300;
        QTest::newRow("cursor at start cuts from end") << 2 << "" << QByteArray("UTF-8") << "abcdef" << 0 << inter << "ab" << 0;
        // Removing "c", "b" and "a" brings the cursor to 0 with "def" left. That is still 3 bytes
        // for a limit of 2, so the cut goes on from the end and "de" remains.
        QTest::newRow("cursor reaches start then end") << 2 << "" << QByteArray("UTF-8") << "abcdef" << 3 << inter << "de" << 0;
        QTest::newRow("pair removed whole") << 4 << "" << QByteArray("UTF-8") << "ab" + smile << 4 << inter << "ab" << 2;
        // The cursor stands inside the pair, yet both halves go; removing just one would leave
        // half a character.
        QTest::newRow("cursor between pair halves") << 2 << "" << QByteArray("UTF-8") << "a" + smile << 2 << inter << "a" << 1;
        QTest::newRow("pair cut from end") << 1 << "" << QByteArray("UTF-8") << "a" + smile << 0 << inter << "a" << 0;
        QTest::newRow("forbidden typed") << -1 << "[/]" << QByteArray("UTF-8") << "ab/" << 3 << inter << "ab" << 2;
        QTest::newRow("other char typed") << -1 << "[/]" << QByteArray("UTF-8") << "abc" << 3 << acc << "abc" << 3;
        // The pattern is searched in the whole text, but what goes is the one character before the
        // cursor. So "c" is removed and the "/" stays in the result of this call.
        QTest::newRow("one char only") << -1 << "[/]" << QByteArray("UTF-8") << "a/bc" << 4 << inter << "a/b" << 3;
        QTest::newRow("forbidden, cursor at start") << -1 << "[/]" << QByteArray("UTF-8") << "/ab" << 0 << inter << "/a" << 0;
        // The text is 4 bytes for a limit of 3, so this call only trims. The next row starts from
        // the result, and there the pattern takes effect.
        QTest::newRow("pattern not used while trimming") << 3 << "[/]" << QByteArray("UTF-8") << "ab/c" << 4 << inter << "ab/" << 3;
        QTest::newRow("limit and pattern, fits") << 3 << "[/]" << QByteArray("UTF-8") << "ab/" << 3 << inter << "ab" << 2;
        QTest::newRow("default pattern forbids nothing") << 8 << "" << QByteArray("UTF-8") << "a/b" << 3 << acc << "a/b" << 3;
    }

    void regExpValidate()
    {
        QFETCH(int, limit);
        QFETCH(QString, pattern);
        QFETCH(QByteArray, codec);
        QFETCH(QString, input);
        QFETCH(int, pos);

        InitGuiTextCodec(Codec(codec.constData()));
        std::unique_ptr<CRegExpValidator> pValidator;
        // Picks one of three constructors: limit alone, pattern alone or both. A limit of -1
        // stands for no limit, and with an empty pattern it is passed on as it is.
        if (pattern.isEmpty())
            pValidator.reset(new CRegExpValidator(limit));
        else if (limit == -1)
            pValidator.reset(new CRegExpValidator(QRegExp(pattern)));
        else
            pValidator.reset(new CRegExpValidator(limit, QRegExp(pattern)));

        // Text and cursor are passed by reference and changed in place, so the checks below see
        // the repaired values.
        const QValidator::State state = pValidator->validate(input, pos);
        QTEST(int(state), "state");
        QTEST(input, "text");
        QTEST(pos, "newPos");
    }

    void codecTakenAtConstruction()
    {
        // "éé" is 2 bytes in Latin-1 and 4 in UTF-8.
        const QString text = QString::fromUtf8("\xc3\xa9\xc3\xa9");
        InitGuiTextCodec(Codec("ISO-8859-1"));
        // Keeps the codec set at this moment. The switch on the next line must not reach it, so
        // the two characters still fit the limit of 3.
        CRegExpValidator validator(3);
        InitGuiTextCodec(Codec("UTF-8"));

        QString input = text;
        int pos = 2;
        QCOMPARE(validator.validate(input, pos), QValidator::Acceptable);

        // Fetches the shared codec again. Now the text is 4 bytes long, and dropping one character
        // brings it down to 2.
        validator.InitValidator();
        input = text;
        QCOMPARE(validator.validate(input, pos), QValidator::Intermediate);
        QCOMPARE(input, text.left(1));

        validator.SetTextCodec(Codec("ISO-8859-1"));
        input = text;
        // The call before removed a character and moved the cursor with it, so it is set back to
        // the end.
        pos = 2;
        QCOMPARE(validator.validate(input, pos), QValidator::Acceptable);
    }

    void longPasteIsCheap()
    {
        InitGuiTextCodec(Codec("UTF-8"));
        CRegExpValidator validator(64);
        // 32767 is the default maximum length of a QLineEdit, so this is the longest paste it
        // takes unchanged.
        QString input(32767, QLatin1Char('a'));
        int pos = input.size();
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(validator.validate(input, pos), QValidator::Intermediate);
        // 32703 characters have to go. Encoding the whole remaining text anew for each of them
        // would make the work grow with the square of the length.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(input.size(), 64);
        QCOMPARE(pos, 64);
    }

    void typingInLineEdit()
    {
        InitGuiTextCodec(Codec("UTF-8"));
        QLineEdit edit;
        CRegExpValidator validator(4, QRegExp("[/]"));
        edit.setValidator(&validator);
        // The "/" is undone by the pattern and the "e" by the limit, so four letters remain.
        QTest::keyClicks(&edit, "ab/cde");
        QCOMPARE(edit.text(), QString("abcd"));
        QCOMPARE(edit.cursorPosition(), 4);
        edit.setCursorPosition(1);
        // Gives "axbcd", 5 bytes for a limit of 4. The "x" before the cursor is removed, so the
        // old text is not cut at its end.
        QTest::keyClicks(&edit, "x");
        QCOMPARE(edit.text(), QString("abcd"));
        QCOMPARE(edit.cursorPosition(), 1);
    }

    void pasteIntoLineEdit()
    {
        // The line edit validates again after every change the validator
        // makes, so every forbidden character before the cursor goes.
        InitGuiTextCodec(Codec("UTF-8"));
        QLineEdit edit;
        CCountingValidator validator{QRegExp("[/]")};
        edit.setText("xyz");
        edit.setValidator(&validator);
        QGuiApplication::clipboard()->setText("ab/c");
        edit.end(false);
        // Giving the edit its validator may already have called it, so counting starts just before
        // the paste.
        validator.m_nCalls = 0;
        edit.paste();
        // The paste gives "xyzab/c" with the cursor at the end. The first repair removes "c" and
        // the second "/", after which the pattern no longer matches.
        QCOMPARE(edit.text(), QString("xyzab"));
        // Once for the paste and once after each of the two removals.
        QVERIFY2(validator.m_nCalls >= 3, qPrintable(QString::number(validator.m_nCalls)));
    }

    void intValidate_data()
    {
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");

        const int acc = QValidator::Acceptable;
        const int inter = QValidator::Intermediate;
        const int inv = QValidator::Invalid;
        QTest::newRow("1-100 zero") << 1 << 100 << "0" << inv;
        // With a bottom of 0 or 1 a leading zero is refused even if the value is in range, as "05"
        // is further down. With a bottom of -5, "03" is accepted.
        QTest::newRow("1-100 leading zero") << 1 << 100 << "01" << inv;
        QTest::newRow("1-100 plus") << 1 << 100 << "+1" << inv;
        QTest::newRow("1-100 above") << 1 << 100 << "101" << inv;
        QTest::newRow("1-100 leading blank") << 1 << 100 << " 1" << inv;
        QTest::newRow("1-100 trailing blank") << 1 << 100 << "1 " << inv;
        QTest::newRow("1-100 bottom") << 1 << 100 << "1" << acc;
        QTest::newRow("1-100 top") << 1 << 100 << "100" << acc;
        // Empty text is Intermediate, so a field can be cleared while it has this validator. A
        // lone "-" gets the same answer only in the range that reaches below zero.
        QTest::newRow("1-100 empty") << 1 << 100 << "" << inter;
        QTest::newRow("1-100 minus") << 1 << 100 << "-" << inv;
        QTest::newRow("1-100 negative") << 1 << 100 << "-1" << inv;
        QTest::newRow("1-100 letters") << 1 << 100 << "1a" << inv;
        // Only U+0020 counts as a blank; toInt skips other white space.
        QTest::newRow("1-100 tab before") << 1 << 100 << "\t5" << acc;
        QTest::newRow("1-100 newline after") << 1 << 100 << "5\n" << acc;
        QTest::newRow("0-100 zero") << 0 << 100 << "0" << acc;
        QTest::newRow("0-100 double zero") << 0 << 100 << "00" << inv;
        QTest::newRow("0-100 leading zero") << 0 << 100 << "05" << inv;
        QTest::newRow("0-100 negative") << 0 << 100 << "-1" << inv;
        QTest::newRow("-5-5 minus") << -5 << 5 << "-" << inter;
        QTest::newRow("-5-5 negative") << -5 << 5 << "-3" << acc;
        QTest::newRow("-5-5 below") << -5 << 5 << "-6" << inv;
        QTest::newRow("-5-5 leading zero kept") << -5 << 5 << "03" << acc;
        // A number below the bottom is Invalid even where another digit would bring it into range.
        QTest::newRow("10-99 first digit") << 10 << 99 << "5" << inv;
        QTest::newRow("10-99 inside") << 10 << 99 << "50" << acc;
        // Too large for an int, so the conversion fails and the text is refused like any other
        // non-number.
        QTest::newRow("overflow") << 0 << 100 << "99999999999" << inv;
    }

    void intValidate()
    {
        QFETCH(int, bottom);
        QFETCH(int, top);
        QFETCH(QString, input);

        CIntValidator validator(bottom, top);
        QString text = input;
        int pos = text.size();
        QTEST(int(validator.validate(text, pos)), "state");
        // Unlike the other validator, this one must leave text and cursor as they were.
        QCOMPARE(text, input);
        QCOMPARE(pos, input.size());
    }

    void intTypingInLineEdit()
    {
        QLineEdit edit;
        CIntValidator validator(1, 100);
        edit.setValidator(&validator);
        QTest::keyClicks(&edit, "0");
        // A line edit drops a key whose result is Invalid, so nothing appears. The same happens
        // below when another "0" would turn 50 into 500.
        QCOMPARE(edit.text(), QString());
        QTest::keyClicks(&edit, "50");
        QCOMPARE(edit.text(), QString("50"));
        QTest::keyClicks(&edit, "0");
        QCOMPARE(edit.text(), QString("50"));

        CIntValidator fromTen(10, 99);
        // Emptied before the change of validator, so that "5" is judged as a first digit.
        edit.clear();
        edit.setValidator(&fromTen);
        QTest::keyClicks(&edit, "5");
        QCOMPARE(edit.text(), QString());
    }
};

OSTRA_TEST_MAIN(TestValidator)
#include "tst_Validator.moc"
