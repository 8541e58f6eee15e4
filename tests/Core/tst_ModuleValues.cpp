/*
 * Checks the text codec and locale shared by the GUI code, the conversions between QString and
 * bytes that use the codec, and ReplaceString. Codec and locale outlive a single test, so init and
 * cleanup save and restore both around each test and data row. defaultsAtLoad relies on this, as
 * it expects the values that hold before anything has set them. The conversion tests first set the
 * shared codec and then convert, with or without a codec argument that takes precedence.
 */
#include "Core/InitGuiModule.h"
#include "TestSupport.h"

#include <QTextCodec>

using namespace OstraGUIToolkit;

class TestModuleValues : public QObject
{
    Q_OBJECT

private:
    // Not owned: codec objects belong to Qt, so the pointer is only remembered and must not be
    // deleted.
    QTextCodec* m_pSavedCodec = nullptr;
    QLocale m_savedLocale;

private slots:
    void init()
    {
        m_pSavedCodec = GetGuiTextCodec();
        m_savedLocale = GetGuiLocale();
    }

    void cleanup()
    {
        // Qt Test runs this after a failed test too, so a failure does not leave its codec or
        // locale to the next one.
        InitGuiTextCodec(m_pSavedCodec);
        InitGuiLocale(m_savedLocale);
    }

    void defaultsAtLoad()
    {
        QCOMPARE(GetGuiTextCodec(), QTextCodec::codecForLocale());
        QCOMPARE(GetGuiLocale(), QLocale::system());
    }

    void nullCodecKeepsPrevious()
    {
        InitGuiTextCodec(QTextCodec::codecForName("GBK"));
        // Read back through the getter, so the later comparison shows that null changed nothing,
        // whatever was stored before.
        QTextCodec* before = GetGuiTextCodec();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^InitGuiTextCodec: "));
        InitGuiTextCodec(nullptr);
        QCOMPARE(GetGuiTextCodec(), before);
        // Conversions still work through the kept codec.
        QCOMPARE(ConvertFromUnicode(QString::fromUtf8("中")), QByteArray("\xD6\xD0"));
    }

    void codecIsStored()
    {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        // codecForName gives null for an unknown codec. Without this check, the refusal of null
        // would look like a failure to store.
        QVERIFY(gbk);
        InitGuiTextCodec(gbk);
        QCOMPARE(GetGuiTextCodec(), gbk);
    }

    void localeIsCopied()
    {
        QLocale german(QLocale::German, QLocale::Germany);
        InitGuiLocale(german);
        // QLocale's comparison includes the number options, so the check against a fresh German
        // locale would fail if this change reached the stored value.
        german.setNumberOptions(QLocale::OmitGroupSeparator);
        QCOMPARE(GetGuiLocale(), QLocale(QLocale::German, QLocale::Germany));

        QLocale copy = GetGuiLocale();
        copy.setNumberOptions(QLocale::OmitGroupSeparator);
        // The other direction: changing what the getter returned must not change the stored locale
        // either.
        QVERIFY(GetGuiLocale().numberOptions() != copy.numberOptions());
    }

    void conversions_data()
    {
        QTest::addColumn<QByteArray>("guiCodec");
        QTest::addColumn<QByteArray>("argumentCodec");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        const QString chinese = QString::fromUtf8("中文");
        QTest::newRow("GUI codec GBK") << QByteArray("GBK") << QByteArray() << chinese
                                       << QByteArray("\xD6\xD0\xCE\xC4");
        QTest::newRow("GUI codec UTF-8") << QByteArray("UTF-8") << QByteArray() << chinese
                                         << QByteArray("\xE4\xB8\xAD\xE6\x96\x87");
        // The same text as in the first row, where GBK gives D6 D0 CE C4; the UTF-8 bytes show
        // that the argument won.
        QTest::newRow("argument beats GUI codec") << QByteArray("GBK") << QByteArray("UTF-8") << chinese
                                                  << QByteArray("\xE4\xB8\xAD\xE6\x96\x87");
        // In Latin-1 é is the single byte E9, while the GUI codec UTF-8 would give C3 A9, so the
        // result tells which codec was used.
        QTest::newRow("Latin-1 argument") << QByteArray("UTF-8") << QByteArray("ISO-8859-1")
                                          << QString::fromUtf8("é") << QByteArray("\xE9");
        QTest::newRow("empty") << QByteArray("GBK") << QByteArray() << QString() << QByteArray();
    }

    void conversions()
    {
        QFETCH(QByteArray, guiCodec);
        QFETCH(QByteArray, argumentCodec);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);

        InitGuiTextCodec(QTextCodec::codecForName(guiCodec));
        // An empty name becomes a null argument, which makes the conversions fall back to the GUI
        // codec.
        QTextCodec* codec = argumentCodec.isEmpty() ? nullptr : QTextCodec::codecForName(argumentCodec);
        QCOMPARE(ConvertFromUnicode(text, codec), bytes);
        QCOMPARE(ConvertToUnicode(bytes.constData(), codec), text);
    }

    void conversionStopsAtNul()
    {
        // The escape ends after \0, as c is not an octal digit, so the literal holds a, b, NUL, c,
        // d. With no length passed, the text ends at the NUL.
        QCOMPARE(ConvertToUnicode("ab\0cd", QTextCodec::codecForName("UTF-8")), QStringLiteral("ab"));
    }

    void replaceString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");

        QTest::newRow("middle") << "abcdef" << 1 << 2 << "XYZ" << "aXYZdef";
        QTest::newRow("insert") << "abcdef" << 3 << 0 << "-" << "abc-def";
        QTest::newRow("remove") << "abcdef" << 0 << 3 << "" << "def";
        // Just two characters follow position 4, so "ef" is removed and the other 8 of the length
        // have no effect.
        QTest::newRow("length past end") << "abcdef" << 4 << 10 << "!" << "abcd!";
    }

    void replaceString()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, length);
        QFETCH(QString, after);
        QFETCH(QString, expected);

        const QString original = text;
        // The result is a new string; the next check makes sure that the input kept its text.
        QCOMPARE(ReplaceString(text, position, length, after), expected);
        QCOMPARE(text, original);
    }

    // Positions and lengths around both ends of the text, against a reference
    // built from left() and mid(): a negative length inserts, a position
    // outside the text changes nothing, a length past the end stops there.
    void replaceStringBounds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        const QString text = "abcdef";
        for (int position : {INT_MIN, -1, 0, 2, 5, 6, 7, INT_MAX}) {
            // Gives 8 * 10 = 80 rows. The extremes are there because position + length would
            // overflow an int, for example 2 + INT_MAX.
            for (int length : {INT_MIN, -100, -3, -1, 0, 1, 4, 6, 7, INT_MAX}) {
                QTest::addRow("at %d, %d", position, length) << text << position << length;
            }
        }
        // The negative length is far larger than the text, yet it still just inserts: the result
        // is "xyz".
        QTest::newRow("empty text, length -100") << QString() << 0 << -100;
        QTest::newRow("short text, length -100") << "abc" << 0 << -100;
    }

    void replaceStringBounds()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, length);
        const QString after = "xyz";
        QString expected = text;
        if (position >= 0 && position <= text.size()) {
            // Bounding the length first keeps position + removed within the text. At position 5
            // with length 4, removed is 1 and the result "abcdexyz"; with length -3 it is 0 and
            // the result "abcdexyzf". Position 6 appends, and 7 skips this block.
            const int removed = qBound(0, length, text.size() - position);
            expected = text.left(position) + after + text.mid(position + removed);
        }
        const QString result = ReplaceString(text, position, length, after);
        QCOMPARE(result, expected);
        QVERIFY(!result.contains(QChar(0)));
    }
};

OSTRA_TEST_MAIN(TestModuleValues)
#include "tst_ModuleValues.moc"
