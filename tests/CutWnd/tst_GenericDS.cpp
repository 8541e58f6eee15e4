/*
 * Checks how XML documents and the layouts inside them are read, edited and saved, and that
 * unparsable input or a failed save leaves the file on disk unchanged. Tests build XML text, load
 * it into a CGenericDS, change it through the child handles it returns, save it and compare the
 * raw bytes. Several then load the same file through CWidgetLayoutMgr and look layouts up by type.
 * Tests share one temporary directory under separate file names, while the two that list directory
 * entries create their own, so other tests' files can't appear in the listing.
 */
#include "CutWnd/GenericDS.h"
#include "CutWnd/WidgetLayoutMgr.h"

#include "FileSizeLimit.h"
#include "LayoutFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <unistd.h>

using namespace OstraGUIToolkit;
using namespace LayoutFixtures;

namespace {

using Type = struSplitTypeData::SplitType;

// Big enough that a lowered file-size limit cuts it short.
QByteArray LargeDocument()
{
    // Each of the 40 layouts gets a different number, 1 to 40. The result has to stay above the
    // 8192 characters that shortWriteKeepsTheOldFile demands, or the lowered limit might not
    // interrupt the save.
    QByteArray body;
    for (int t = 1; t <= 40; ++t)
        body += Grid(t, 4, 4);
    return Document(body);
}

// Hidden entries are included so that a leftover temporary file with a leading dot would show up
// too.
QStringList EntriesBeside(const QString& strPath)
{
    return QFileInfo(strPath).dir().entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data supplies rows to
// the slot of the same name, which then runs once per row.
class TestGenericDS : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with its contents afterwards. No test may
    // create "missing.xml" here, since loadFailures relies on its absence.
    QTemporaryDir m_dir;

    QString PathOf(const QString& strName) const { return m_dir.filePath(strName); }

private slots:
    // Qt Test calls this before the other slots, and a failure here stops them from running, so
    // they can use m_dir unchecked.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void readLayouts_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QVector<int>>("types");
        // One Dump per type, "none" for a type not held.
        QTest::addColumn<QStringList>("expected");

        // Tag names are matched by case and only ElementConfig counts. Type 0 is asked for as
        // well, to show that the skipped elements aren't stored under the default number either.
        QTest::newRow("lower-case tag and other element")
            << Document("<elementconfig><Type>2</Type></elementconfig><Other><Type>3</Type></Other>")
            << QVector<int>{0, 2, 3} << QStringList{"none", "none", "none"};
        QTest::newRow("no ElementItems")
            << Document("<ElementConfig><Name>A</Name><Type>2</Type><WndSize>4</WndSize></ElementConfig>")
            << QVector<int>{2} << QStringList{"A|2|4|||"};
        // A dumped cell reads type, id, row, column, rowSpan, columnSpan. The first element lacks
        // rowSpan, hence "3 1 2 0 1"; the bare element gives an empty type and five zeros, but
        // still counts as a cell.
        QTest::newRow("missing attributes read 0")
            << Document("<ElementConfig><Type>2</Type><ElementItems><Element type=\"QWidget\" id=\"3\" "
                        "row=\"1\" column=\"2\" columnSpan=\"1\"/><Element/></ElementItems></ElementConfig>")
            << QVector<int>{2} << QStringList{"|2|0|||QWidget 3 1 2 0 1; 0 0 0 0 0"};
        // A negative number is kept as read, while text that is no number, here column "x",
        // becomes 0.
        QTest::newRow("-1 from the file stays")
            << Document("<ElementConfig><Type>2</Type><ElementItems><Element type=\"QWidget\" id=\"-1\" "
                        "row=\"-1\" column=\"x\" rowSpan=\"-1\" columnSpan=\"1\"/></ElementItems></ElementConfig>")
            << QVector<int>{2} << QStringList{"|2|0|||QWidget -1 -1 0 -1 1"};
        QTest::newRow("cells of any tag")
            << Document("<ElementConfig><Type>2</Type><ElementItems><Cell type=\"QSpacerItem\" id=\"1\"/>"
                        "<!-- c --><Item type=\"Other\" id=\"2\"/></ElementItems></ElementConfig>")
            << QVector<int>{2} << QStringList{"|2|0|||QSpacerItem 1 0 0 0 0;Other 2 0 0 0 0"};
        // The later layout replaces the earlier one whole: name, size, stretches and cells all
        // come from "second", with nothing merged from "first".
        QTest::newRow("same type twice: the second")
            << Document(Config(2, "first", 1, "1", "1", {"W 0 0 0 1 1"})
                        + Config(2, "second", 2, "1", "1,1", {"W 0 0 0 1 1", "W 1 0 1 1 1"}))
            << QVector<int>{2} << QStringList{"second|2|2|1|1,1|QWidget 0 0 0 1 1;QWidget 1 0 1 1 1"};
        // The search for Type goes down into children before moving on to the next sibling, so the
        // wrapped 202 is met before the direct 201 and the layout is held under 202 alone.
        QTest::newRow("Type inside a wrapper, document order")
            << Document("<ElementConfig><Wrap><Type>202</Type></Wrap><Type>201</Type></ElementConfig>")
            << QVector<int>{201, 202} << QStringList{"none", "|202|0|||"};
        // Name stops at "ab", leaving out the nested "c" and the later "d". Whitespace around 201
        // doesn't hinder the number, a blank WndSize gives 0, and the stretch text keeps its empty
        // middle entry.
        QTest::newRow("first direct text only")
            << Document("<ElementConfig><Name>ab<b>c</b>d</Name><Type>\n 201 \n</Type>"
                        "<WndSize> </WndSize><RowStretch>2,,1</RowStretch></ElementConfig>")
            << QVector<int>{201} << QStringList{"ab|201|0|2,,1||"};
        // A layout without a Type is still held, under 0. The next row asks for 0 with no layouts
        // at all and gets "none", which proves that this entry comes from the file.
        QTest::newRow("missing Type gives 0")
            << Document("<ElementConfig><Name> </Name><WndSize>x</WndSize></ElementConfig>")
            << QVector<int>{0} << QStringList{"|0|0|||"};
        QTest::newRow("no layouts") << Document("") << QVector<int>{0} << QStringList{"none"};
    }

    // Load must succeed for every row, even one without a single layout; only the lookups tell the
    // difference.
    void readLayouts()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QVector<int>, types);
        QFETCH(QStringList, expected);
        const QString path = PathOf("read.xml");
        QVERIFY(WriteFile(path, xml));
        CWidgetLayoutMgr mgr;
        QVERIFY(mgr.Load(path));
        QStringList actual;
        for (int t : types)
            actual << Dump(mgr.GetLayoutElementConfig(static_cast<Type>(t)));
        QCOMPARE(actual, expected);
    }

    // Both loaders report failure here, and the object stays empty but usable: the last
    // LoadXMLString on the same object succeeds.
    void loadFailures()
    {
        CGenericDS ds;
        QVERIFY(!ds.LoadXML(QString()));
        QVERIFY(!ds.LoadXML(PathOf("missing.xml")));
        QVERIFY(!ds.LoadXMLString(QString()));
        QVERIFY(!ds.LoadXMLString("<a><b></a>"));
        QVERIFY(ds.ToString().isEmpty());
        QVERIFY(ds.LoadXMLString("<a/>"));
        QCOMPARE(ds.GetName(), QString("a"));
        CWidgetLayoutMgr mgr;
        QVERIFY(!mgr.Load(PathOf("missing.xml")));
    }

    void unparsableIsNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not xml at all");
        QByteArray truncated = Document(Grid(201, 2, 2) + Grid(202, 2, 2));
        // Cutting off the last third removes the closing tags, so the text can't be well formed.
        truncated.chop(truncated.size() / 3);
        QTest::newRow("truncated") << truncated;
        // A valid layout stands before the nesting. With Root, the depth reaches 301, beyond the
        // 256 that nestingAtTheLimitParses accepts, so the lookup of 201 shows that nothing is
        // kept from the part read before the error.
        QByteArray deep = "<Root>" + Grid(201, 1, 1);
        for (int i = 0; i < 300; ++i)
            deep += "<d>";
        for (int i = 0; i < 300; ++i)
            deep += "</d>";
        deep += "</Root>";
        QTest::newRow("nested too deep") << deep;
    }

    // LoadXML returns true for a file that exists but doesn't parse, so callers can't take true as
    // proof of content. The object is then empty and SaveXML refuses, which keeps the original
    // bytes from being overwritten with nothing. LoadXMLString, in contrast, returns false for the
    // same bytes.
    void unparsableIsNeverWritten()
    {
        QFETCH(QByteArray, bytes);
        const QString path = PathOf("broken.xml");
        QVERIFY(WriteFile(path, bytes));

        CGenericDS ds;
        QVERIFY(ds.LoadXML(path));
        QVERIFY(ds.GetName().isEmpty());
        QCOMPARE(ds.GetChildrenCount(), 0);
        QVERIFY(ds.ToString().isEmpty());
        QVERIFY(!ds.SaveXML(path));
        QCOMPARE(ReadFile(path), bytes);
        QVERIFY(!ds.LoadXMLString(QString::fromUtf8(bytes)));

        CWidgetLayoutMgr mgr;
        QVERIFY(mgr.Load(path));
        QVERIFY(!mgr.GetLayoutElementConfig(static_cast<Type>(201)));
    }

    // The outermost d is the root, so 256 levels leave it with one direct child. Together with the
    // 301-level row this brackets the accepted depth.
    void nestingAtTheLimitParses()
    {
        QByteArray xml;
        for (int i = 0; i < 256; ++i)
            xml += "<d>";
        for (int i = 0; i < 256; ++i)
            xml += "</d>";
        CGenericDS ds;
        QVERIFY(ds.LoadXMLString(QString::fromUtf8(xml)));
        QCOMPARE(ds.GetChildrenCount(), 1);
    }

    void children()
    {
        CGenericDS root;
        QVERIFY(root.LoadXMLString("<r>t<!--c--><a><x/><b>deep</b></a>u<b>direct</b><c/></r>"));
        // Only elements count as children: a, b and c. The texts "t" and "u" and the comment are
        // skipped, and indexes follow the same counting.
        QCOMPARE(root.GetChildrenCount(), 3);
        QCOMPARE(root.GetChild(0).GetName(), QString("a"));
        QCOMPARE(root.GetChild(1).GetValue(), QString("direct"));
        // An index past the end or below zero gives an empty handle, recognisable by its empty
        // name.
        QVERIFY(root.GetChild(3).GetName().isEmpty());
        QVERIFY(root.GetChild(-1).GetName().isEmpty());
        // By name: the first in document order, which lies inside "a".
        QCOMPARE(root.GetChildByName("b").GetValue(), QString("deep"));
        // Child 2 is c. The search stays below the element it is called on, so the b elements
        // elsewhere aren't found.
        QVERIFY(root.GetChild(2).GetChildByName("b").GetName().isEmpty());

        // The first match lies deeper: nothing removed, still true.
        QVERIFY(root.RemoveChild("b"));
        QCOMPARE(root.GetChildrenCount(), 3);
        // c has no deeper namesake ahead of it, so the first match is a direct child and is really
        // removed, leaving a and b.
        QVERIFY(root.RemoveChild("c"));
        QCOMPARE(root.GetChildrenCount(), 2);

        // With two children left, index 2 is just out of range: the call returns false and changes
        // nothing. Index 0 then removes a with its subtree, and b moves up to index 0.
        QVERIFY(!root.RemoveChild(2));
        QCOMPARE(root.GetChildrenCount(), 2);
        QVERIFY(root.RemoveChild(0));
        QCOMPARE(root.GetChildrenCount(), 1);
        QCOMPARE(root.GetChild(0).GetValue(), QString("direct"));
    }

    void createChildAndValues()
    {
        // A child created on an empty object is itself empty, and its setters report false instead
        // of failing hard.
        CGenericDS none;
        CGenericDS orphan = none.CreateChild("x");
        QVERIFY(orphan.GetName().isEmpty());
        QVERIFY(!orphan.SetValue("v"));
        QVERIFY(!orphan.SetAttribute("a", "1"));
        // A failed GetValue must leave the caller's string alone, so a default set beforehand
        // survives.
        QString value = "kept";
        QVERIFY(!orphan.GetValue(value));
        QCOMPARE(value, QString("kept"));

        CGenericDS root;
        QVERIFY(root.LoadXMLString("<r><two>x<b/>y</two><none><b/></none></r>"));
        CGenericDS two = root.GetChild(0);
        // SetValue replaces just the first direct text: "x" becomes "z", while b and "y" stay in
        // place. An element without direct text gets a new text node after its existing children,
        // as with "none" below.
        QVERIFY(two.SetValue("z"));
        CGenericDS noText = root.GetChild(1);
        QVERIFY(!noText.GetValue(value));
        QVERIFY(noText.SetValue("new"));
        CGenericDS added = root.CreateChild("added");
        QVERIFY(added.SetAttribute("k", "v"));
        QCOMPARE(added.GetAttribute("k", "d"), QString("v"));
        QCOMPARE(added.GetAttribute("missing", "d"), QString("d"));
        // A child made through a copy shows in the loaded document.
        const QString text = root.ToString();
        QVERIFY2(text.contains("<two>z<b/>y</two>"), qPrintable(text));
        QVERIFY2(text.contains("<b/>new</none>"), qPrintable(text));
        QVERIFY2(text.contains("<added k=\"v\"/>"), qPrintable(text));
    }

    void encodingRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("expectedStart");
        QTest::newRow("GB2312 declared") << QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n")
                                         << QByteArray("GB2312")
                                         << QByteArray("<?xml version='1.0' encoding='GB2312'?>");
        // Without a declaration the file is written as UTF-8 and none is added, so the output
        // begins directly with the root element.
        QTest::newRow("no declaration") << QByteArray() << QByteArray("UTF-8") << QByteArray("<Root>");
    }

    void encodingRoundTrips()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, expectedStart);
        const QString name = QString::fromUtf8("\xE5\xA4\xA7\xE7\x94\xBB\xE9\x9D\xA2"); // three CJK characters
        QTextCodec* pCodec = QTextCodec::codecForName(codec);
        QVERIFY(pCodec);
        // The name is encoded with the row's codec, so the byte comparison after saving fails if
        // the file was written in any other encoding.
        const QByteArray encodedName = pCodec->fromUnicode(name);
        const QString path = PathOf("encoding.xml");
        QVERIFY(WriteFile(path, declaration + "<Root><ElementConfig><Name>" + encodedName
                                    + "</Name><Type>201</Type></ElementConfig></Root>\n"));
        CGenericDS ds;
        QVERIFY(ds.LoadXML(path));
        // Child 0 is ElementConfig and its child 1 is Type. Editing one value makes sure the save
        // writes the changed document and that the untouched name survives being decoded and
        // encoded again.
        QVERIFY(ds.GetChild(0).GetChild(1).SetValue("202"));
        QVERIFY(ds.SaveXML(path));
        const QByteArray written = ReadFile(path);
        QVERIFY2(written.startsWith(expectedStart), written.constData());
        QVERIFY(written.contains("<Name>" + encodedName + "</Name>"));
        QVERIFY(written.contains("<Type>202</Type>"));

        CWidgetLayoutMgr mgr;
        QVERIFY(mgr.Load(path));
        // QVERIFY leaves the test on failure, which keeps the next line from dereferencing a
        // missing layout.
        QVERIFY(mgr.GetLayoutElementConfig(static_cast<Type>(202)));
        QCOMPARE(mgr.GetLayoutElementConfig(static_cast<Type>(202))->m_strName, name);
    }

    // A document built from nothing declares GB2312 by itself, and its text is stored in that
    // encoding. The children are filled through temporary handles, which works because handles
    // refer to the same document that ds saves.
    void createdRootRoundTrip()
    {
        const QString name = QString::fromUtf8("\xE8\x87\xAA\xE5\xAE\x9A\xE4\xB9\x89");
        CGenericDS ds;
        QVERIFY(ds.CreateASRoot("Layouts"));
        CGenericDS config = ds.CreateChild("ElementConfig");
        config.CreateChild("Name").SetValue(name);
        config.CreateChild("Type").SetValue("203");
        const QString path = PathOf("created.xml");
        QVERIFY(ds.SaveXML(path));
        const QByteArray written = ReadFile(path);
        QVERIFY2(written.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Layouts>"), written.constData());
        QVERIFY(written.contains(QTextCodec::codecForName("GB2312")->fromUnicode(name)));

        CWidgetLayoutMgr mgr;
        QVERIFY(mgr.Load(path));
        QVERIFY(mgr.GetLayoutElementConfig(static_cast<Type>(203)));
        QCOMPARE(mgr.GetLayoutElementConfig(static_cast<Type>(203))->m_strName, name);
    }

    // Saving has to put a new file in place of the old one instead of rewriting it. A hard link to
    // the original shows this: after the save it still reads the old bytes, while the path has the
    // new ones and the same permissions.
    void saveReplacesTheFile()
    {
        const QString path = PathOf("linked.xml");
        const QString link = PathOf("linked-old.xml");
        const QByteArray old = Document(Grid(201, 1, 1));
        QVERIFY(WriteFile(path, old));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup));
        // Read back instead of reusing the flags set above, because Qt may also report separate
        // flags for the current user.
        const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
        QFile::remove(link);
        // The leading :: is needed because the local variable link hides the system function. That
        // function fails if the target name exists, hence the removal before it.
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);

        CGenericDS ds;
        QVERIFY(ds.LoadXML(path));
        QVERIFY(ds.GetChild(0).GetChildByName("Name").SetValue("renamed"));
        QVERIFY(ds.SaveXML(path));
        QCOMPARE(ReadFile(link), old);
        QVERIFY(ReadFile(path).contains("<Name>renamed</Name>"));
        QCOMPARE(QFileInfo(path).permissions(), permissions);
        QFile::remove(link);
    }

    void saveToUnwritablePath_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("a directory") << "folder";
        QTest::newRow("folder missing") << "absent/file.xml";
    }

    // The target is either an existing directory or a file in a folder that doesn't exist. Besides
    // returning false, the save may leave nothing behind, neither beside the target nor inside
    // "folder", and may not create the absent folder.
    void saveToUnwritablePath()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        CGenericDS ds;
        QVERIFY(ds.LoadXMLString("<Root/>"));
        QVERIFY(!ds.SaveXML(dir.filePath(relative)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QVERIFY(QDir(dir.filePath("folder")).isEmpty());
    }

    void shortWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("limited.xml");
        const QByteArray old = Document(Grid(201, 1, 1));
        QVERIFY(WriteFile(path, old));
        CGenericDS ds;
        QVERIFY(ds.LoadXMLString(QString::fromUtf8(LargeDocument())));
        QVERIFY(ds.ToString().size() > 8192);

        // Starts as true so that the check below fails if the callback never ran.
        bool bSaved = true;
        QVERIFY(OstraTest::WithFileSizeLimit(4096, [&] { bSaved = ds.SaveXML(path); }));
        QVERIFY(!bSaved);
        QCOMPARE(ReadFile(path), old);
        // The exact list also rules out a partly written temporary file left beside the target.
        QCOMPARE(EntriesBeside(path), QStringList{"limited.xml"});

        // The same object saves completely once the limit is gone, so a failed save doesn't damage
        // the document in memory.
        QVERIFY(ds.SaveXML(path));
        QVERIFY(ReadFile(path).size() > 8192);
    }
};

// Creates a QCoreApplication, so the tests run without a display. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGenericDS)
#include "tst_GenericDS.moc"
