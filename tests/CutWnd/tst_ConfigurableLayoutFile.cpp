/*
 * Tests how the layout editor keeps its XML file and its in-memory list of custom layouts in step.
 * A typical test writes a small document to a temporary directory, opens it with Init, changes the
 * grid through public calls and simulated drags, and then compares the held list, the cells and
 * the bytes on disk. The held list and the file are separate states: a save writes the file, and
 * the list shows the result after the file is read again. The path of the file is shared by the
 * tests, so a test writes the content it needs before it opens the file.
 */
#include "CutWnd/ConfigurableLayoutWidget.h"

#include "EditorProbe.h"
#include "FileSizeLimit.h"
#include "LayoutFixtures.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <memory>

using namespace OstraGUIToolkit;
using namespace LayoutFixtures;
using EditorProbe::Cells;
using EditorProbe::Centre;
using EditorProbe::Units;
using EditorProbe::WrittenCells;

namespace {

using Type = struSplitTypeData::SplitType;

// Casts without a range check, so a test can also name a type that no held layout has, such as 202
// in unknownTypeKeepsTheCells.
Type T(int i)
{
    return static_cast<Type>(i);
}

// Reads the editor's held list, not the file. A layout that was added but not read back from the
// file has an empty name, so it appears as "202 " with a trailing blank.
QStringList Listed(CConfigurableLayoutWidget& editor)
{
    QVector<LayoutConfigStruct> configs;
    editor.GetCustomLayoutConfigs(configs);
    QStringList list;
    for (const LayoutConfigStruct& c : configs)
        list << QString("%1 %2").arg(int(c.eType)).arg(c.strName);
    return list;
}

// Tag names of the children of each "ElementConfig", with the text of
// "Name" and "Type".
QStringList Structure(const QString& strPath)
{
    QDomDocument document;
    // A marker entry rather than an empty list, so a broken file cannot pass for a document
    // without layouts.
    if (!document.setContent(ReadFile(strPath)))
        return {"unparsable"};
    QStringList list;
    // Walks the root's children whatever their tag, so a stray or misplaced element would show up
    // in the comparison.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QStringList children;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.tagName();
        // The texts are not trimmed: a Type stored with a blank on both sides gives "( 202  new)",
        // which lets a test see that the original text was left alone.
        list << e.tagName() + "(" + e.firstChildElement("Type").text() + " " + e.firstChildElement("Name").text()
                    + "): " + children.join(' ');
    }
    return list;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test and each data row, so the
// editor is new every time while the directory and the file path live on.
class TestConfigurableLayoutFile : public QObject
{
    Q_OBJECT

private:
    // Removes the directory with its files when the test object is destroyed.
    QTemporaryDir m_dir;
    // Set once in initTestCase. The content left by one test is still there when the next begins.
    QString m_strFile;
    std::unique_ptr<CConfigurableLayoutWidget> m_pEditor;

    // A path apart from m_strFile: reading the cells goes through a written file, and that must
    // not replace the document under test.
    QString Probe() const { return m_dir.filePath("probe.xml"); }

    // Needs a 3 x 3 grid to be shown, as the drag points are computed for one. Four of the nine
    // cells become one, which leaves six.
    void Merge3x3TopLeft()
    {
        OstraTest::Mouse::Drag(m_pEditor.get(), Centre(3, 3, 0, 0), Centre(3, 3, 1, 1));
        m_pEditor->ExecOpeartion(CConfigurableLayoutWidget::OpeartionType_Merge);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_strFile = m_dir.filePath("custom.xml");
    }

    void init()
    {
        m_pEditor = std::make_unique<CConfigurableLayoutWidget>();
        // Centre() is not given the widget, so its pixel positions fit one widget size. With
        // another size the drags would start and end in the wrong cells.
        m_pEditor->resize(676, 450);
    }

    void cleanup()
    {
        m_pEditor.reset();
    }

    void initAndLoad()
    {
        QVERIFY(!m_pEditor->Init(QString()));
        QVERIFY(!m_pEditor->Init(m_dir.filePath("missing.xml")));
        // Of these entries only 201 may be listed: types 4 and 250 are skipped, and the last one
        // has a type of 202 but another tag.
        QVERIFY(WriteFile(m_strFile, Document(Config(4, "four", 9, "1", "1", {})
                                              + Config(201, "one", 1, "1", "1", {"W 0 0 0 1 1"})
                                              + Config(250, "far", 1, "1", "1", {}) + "<Other><Type>202</Type></Other>")));
        QVERIFY(m_pEditor->Init(m_strFile));
        // The vector starts with one entry to show that the call appends instead of clearing: one
        // kept plus one custom layout makes two.
        QVector<LayoutConfigStruct> configs{{"kept", T(7)}};
        m_pEditor->GetCustomLayoutConfigs(configs);
        QCOMPARE(configs.size(), 2);
        QCOMPARE(configs.at(0).strName, QString("kept"));
        QCOMPARE(Listed(*m_pEditor), QStringList{"201 one"});

        // An empty file still opens.
        QVERIFY(WriteFile(m_strFile, QByteArray()));
        QVERIFY(m_pEditor->LoadConfig());
        // Loading replaces the held list, so 201 from the earlier content is gone.
        QVERIFY(Listed(*m_pEditor).isEmpty());
    }

    void gridSizeFromStretchTexts_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("expectedRows");
        QTest::addColumn<int>("expectedColumns");
        QTest::newRow("2 x 3") << "1,1" << "1,1,1" << 2 << 3;
        // Empty parts count too: "1,,1" splits into three parts, and an empty text into one empty
        // part, which gives 3 x 1.
        QTest::newRow("empty parts count") << "1,,1" << "" << 3 << 1;
        // The widest grid that is accepted; gridsWiderThan99AreSkipped covers the step to 100.
        QTest::newRow("99 wide") << "1" << QStringList(QVector<QString>(99, "1").toList()).join(',') << 1 << 99;
    }

    void gridSizeFromStretchTexts()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(int, expectedRows);
        QFETCH(int, expectedColumns);
        // The second item sits at row 5, column 5 and spans two rows, outside the rows of all
        // three grids, so a loader that clipped or counted cells would be noticed.
        QVERIFY(WriteFile(m_strFile, Document(Config(203, "x", 1, rows, columns, {"W 0 0 0 1 1", "S 1 5 5 2 1"}))));
        QVERIFY(m_pEditor->Init(m_strFile));
        QSignalSpy changed(m_pEditor.get(), SIGNAL(SignalRowColChanged(int, int)));
        m_pEditor->LoadLayoutElementConfig(T(203));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant>{expectedRows, expectedColumns}));
        // Loading sets the state that later changes are measured against, so a layout just loaded
        // is unchanged.
        QVERIFY(!m_pEditor->IsChanged());
        // Every item is a cell, whatever its type; the grid size comes only
        // from the stretch texts.
        QCOMPARE(Cells(*m_pEditor, Probe()), (QStringList{"0,0,1,1", "5,5,2,1"}));
        // The stretch text is written anew from the number of rows, so "1,,1" comes back as
        // "1,1,1". The tag in front and the bracket behind make the match cover the whole text.
        QCOMPARE(QString(ReadFile(Probe())).count("<RowStretch>" + QStringList(QVector<QString>(expectedRows, "1").toList()).join(',') + "<"), 1);
    }

    void unknownTypeKeepsTheCells()
    {
        QVERIFY(WriteFile(m_strFile, Document(Config(201, "one", 1, "1", "1", {"W 0 0 0 1 1"}))));
        QVERIFY(m_pEditor->Init(m_strFile));
        m_pEditor->SetRowColParam(2, 2);
        // Type 202 is not held, so the load has to leave both the 2 x 2 cells and the lack of a
        // current layout as they are. Save then has no type to write under and returns false.
        m_pEditor->LoadLayoutElementConfig(T(202));
        const QByteArray before = ReadFile(m_strFile);
        QVERIFY(!m_pEditor->Save("nothing"));
        QCOMPARE(ReadFile(m_strFile), before);
        QCOMPARE(Cells(*m_pEditor, Probe()), Units(2, 2));
    }

    void saveBigPlusFive()
    {
        QVERIFY(WriteFile(m_strFile, Document("")));
        QVERIFY(m_pEditor->Init(m_strFile));
        // With nothing held, numbering starts at 201. The new layout also becomes the current one,
        // which is what lets Save work below.
        QCOMPARE(m_pEditor->AddLayoutElementConfig(3, 3), 201);
        Merge3x3TopLeft();
        QVERIFY(m_pEditor->IsChanged());
        QVERIFY(m_pEditor->Save("Big+5"));
        QVERIFY(!m_pEditor->IsChanged());
        QCOMPARE(Structure(m_strFile),
                 QStringList{"ElementConfig(201 Big+5): Name Type WndSize RowStretch ColumnStretch ElementItems"});
        const QByteArray written = ReadFile(m_strFile);
        // WndSize is the number of cells, not of grid positions: one merged cell plus five single
        // ones gives 6.
        QVERIFY(written.contains("<WndSize>6</WndSize>"));
        QVERIFY(written.contains("<RowStretch>1,1,1</RowStretch>"));
        QVERIFY(written.contains("<ColumnStretch>1,1,1</ColumnStretch>"));
        QCOMPARE(WrittenCells(m_strFile),
                 (QStringList{"0,0,2,2", "0,2,1,1", "1,2,1,1", "2,0,1,1", "2,1,1,1", "2,2,1,1"}));
        // Saving does not touch the held layouts.
        QCOMPARE(Listed(*m_pEditor), QStringList{"201 "});
        // The name reaches the held list only by reading the file again.
        QVERIFY(m_pEditor->LoadConfig());
        QCOMPARE(Listed(*m_pEditor), QStringList{"201 Big+5"});
    }

    void inPlaceOrAppended()
    {
        // An entry in an unusual shape: blanks around the type, Type before Name, an unknown
        // child, and no ColumnStretch.
        QVERIFY(WriteFile(m_strFile, Document("<ElementConfig><Type> 202 </Type><Name>old</Name><Extra/>"
                                              "<RowStretch>1</RowStretch><ElementItems><Element/></ElementItems>"
                                              "<WndSize>1</WndSize></ElementConfig>"
                                              + Config(205, "five", 1, "1", "1", {}))));
        QVERIFY(m_pEditor->Init(m_strFile));
        m_pEditor->LoadLayoutElementConfig(T(202));
        m_pEditor->SetRowColParam(3, 3);
        Merge3x3TopLeft();
        QVERIFY(m_pEditor->Save("new"));
        // Known children are updated where they stand, Extra survives, and ElementItems is rebuilt
        // at the end. The missing ColumnStretch is not added, and the type keeps its blanks.
        QCOMPARE(Structure(m_strFile),
                 (QStringList{"ElementConfig( 202  new): Type Name Extra RowStretch WndSize ElementItems",
                              "ElementConfig(205 five): Name Type WndSize RowStretch ColumnStretch ElementItems"}));
        QVERIFY(ReadFile(m_strFile).contains("<WndSize>6</WndSize>"));
        QCOMPARE(WrittenCells(m_strFile).size(), 6);

        // No entry has type 203, so one is appended in the standard child order.
        QVERIFY(m_pEditor->SaveConfig("three", T(203)));
        QCOMPARE(Structure(m_strFile).last(),
                 QString("ElementConfig(203 three): Name Type WndSize RowStretch ColumnStretch ElementItems"));
        // SaveConfig writes the cells now shown, whatever type they were loaded from, so the third
        // entry equals the first.
        QCOMPARE(WrittenCells(m_strFile, 2), WrittenCells(m_strFile, 0));
    }

    void newTypes()
    {
        QVERIFY(WriteFile(m_strFile, Document(Config(201, "a", 1, "1", "1", {}) + Config(203, "c", 1, "1", "1", {}))));
        QVERIFY(m_pEditor->Init(m_strFile));
        // The lowest free number wins: 201 and 203 are taken, so 202 comes before 204.
        QCOMPARE(int(m_pEditor->GetNewCustomLayoutType()), 202);
        QSignalSpy changed(m_pEditor.get(), SIGNAL(SignalRowColChanged(int, int)));
        QCOMPARE(m_pEditor->AddLayoutElementConfig(2, 4), 202);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Listed(*m_pEditor), (QStringList{"201 a", "203 c", "202 "}));
        QCOMPARE(int(m_pEditor->GetNewCustomLayoutType()), 204);
        QCOMPARE(m_pEditor->AddLayoutElementConfig(1, 1), 204);
        QCOMPARE(m_pEditor->AddLayoutElementConfig(2, 2), 205);

        // Five held: refused, the grid untouched.
        QCOMPARE(int(m_pEditor->GetNewCustomLayoutType()), 0);
        QCOMPARE(m_pEditor->AddLayoutElementConfig(3, 3), 0);
        // Three accepted additions, each with a size unlike the one before, gave three signals.
        // The refused 3 x 3 gave none.
        QCOMPARE(changed.count(), 3);
        const QByteArray before = ReadFile(m_strFile);
        // Still the grid of the last accepted addition.
        QCOMPARE(Cells(*m_pEditor, Probe()), Units(2, 2));
        QCOMPARE(ReadFile(m_strFile), before); // adding writes nothing
    }

    void remove()
    {
        // Type 201 occurs twice, to pin what a removal does with a duplicate.
        QVERIFY(WriteFile(m_strFile, Document(Config(201, "a", 1, "1", "1", {}) + Config(203, "c", 1, "1", "1", {})
                                              + Config(201, "again", 1, "1", "1", {}))));
        QVERIFY(m_pEditor->Init(m_strFile));
        QCOMPARE(m_pEditor->AddLayoutElementConfig(2, 2), 202);
        const QByteArray before = ReadFile(m_strFile);
        // Held, but not in the file: nothing changes.
        QVERIFY(!m_pEditor->RemoveLayoutElementConfig(T(202)));
        QCOMPARE(ReadFile(m_strFile), before);
        QVERIFY(Listed(*m_pEditor).contains("202 "));
        // The failed removal left 202 as the current layout, so this save succeeds and appends it
        // as the fourth entry.
        QVERIFY(m_pEditor->Save("kept current"));

        m_pEditor->LoadLayoutElementConfig(T(201));
        QVERIFY(m_pEditor->RemoveLayoutElementConfig(T(201)));
        // Four entries become three: the first 201 leaves the file and the one named "again"
        // stays.
        QCOMPARE(Structure(m_strFile).size(), 3);
        QVERIFY(Structure(m_strFile).first().startsWith("ElementConfig(203"));
        // No 201 is held any more, and 202 now carries its saved name, so the removal also brought
        // the held list up to date with the file.
        QCOMPARE(Listed(*m_pEditor), (QStringList{"203 c", "202 kept current"}));
        // The current layout went with it.
        const QByteArray after = ReadFile(m_strFile);
        QVERIFY(!m_pEditor->Save("gone"));
        QCOMPARE(ReadFile(m_strFile), after);
    }

    void changeTest()
    {
        // The cells in reverse order: merge and undo leave them sorted.
        QStringList reversed;
        // Runs from cell 2,2 down to cell 0,0, with the item numbers still rising from 0 to 8.
        for (int i = 8; i >= 0; --i)
            reversed << QString("W %1 %2 %3 1 1").arg(8 - i).arg(i / 3).arg(i % 3);
        QVERIFY(WriteFile(m_strFile, Document(Config(201, "r", 9, "1,1,1", "1,1,1", reversed))));
        QVERIFY(m_pEditor->Init(m_strFile));
        m_pEditor->LoadLayoutElementConfig(T(201));
        QVERIFY(!m_pEditor->IsChanged());
        Merge3x3TopLeft();
        QVERIFY(m_pEditor->IsChanged());
        OstraTest::Mouse::Drag(m_pEditor.get(), Centre(3, 3, 0, 0), Centre(3, 3, 1, 1));
        m_pEditor->ExecOpeartion(CConfigurableLayoutWidget::OpeartionType_UnMerge);
        // A merge and its undo cancel out. The comparison must therefore ignore the order of the
        // cells, since the undo leaves them sorted while the file had them reversed.
        QVERIFY(!m_pEditor->IsChanged());
        Merge3x3TopLeft();
        QVERIFY(m_pEditor->Save("r"));
        // A successful save makes the merged grid the new point of comparison.
        QVERIFY(!m_pEditor->IsChanged());

        CConfigurableLayoutWidget empty;
        QVERIFY(!empty.IsChanged());
    }

    void failedWritesChangeNothing()
    {
        // A directory of its own, so that the listing below can prove that no temporary file was
        // left behind.
        QTemporaryDir dir;
        const QString path = dir.filePath("limited.xml");
        const QByteArray old =
            Document(Config(201, "a", 1, "1", "1", {"W 0 0 0 1 1"}) + Config(203, "c", 1, "1", "1", {}));
        QVERIFY(WriteFile(path, old));
        QVERIFY(m_pEditor->Init(path));
        m_pEditor->LoadLayoutElementConfig(T(201));
        m_pEditor->SetRowColParam(3, 3);
        Merge3x3TopLeft();

        // Both start as true, so the checks fail if the calls inside the limit never ran. The
        // results are checked outside, as a failed QVERIFY in a lambda leaves just the lambda.
        bool bSaved = true;
        bool bRemoved = true;
        // Below what is left after a removal, too.
        QVERIFY(OstraTest::WithFileSizeLimit(32, [&] {
            bSaved = m_pEditor->Save("b");
            bRemoved = m_pEditor->RemoveLayoutElementConfig(T(201));
        }));
        QVERIFY(!bSaved);
        QVERIFY(!bRemoved);
        QCOMPARE(ReadFile(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"limited.xml"});
        // A failed save must not count as saved, or the edit would be lost without a question.
        QVERIFY(m_pEditor->IsChanged());
        QCOMPARE(Listed(*m_pEditor), (QStringList{"201 a", "203 c"}));
        QVERIFY(m_pEditor->Save("b")); // the current layout is still there
    }

    void unparsableFileIsNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = Document(Config(201, "a", 1, "1", "1", {"W 0 0 0 1 1"}));
        // Cutting the last 30 bytes removes closing tags, so the document no longer parses.
        QTest::newRow("truncated") << good.left(good.size() - 30);
        QTest::newRow("empty") << QByteArray();
    }

    void unparsableFileIsNeverWritten()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteFile(m_strFile, bytes));
        // Init succeeds on a file it cannot parse; the list is simply empty. The refusal comes
        // later, when something would be written.
        QVERIFY(m_pEditor->Init(m_strFile));
        QVERIFY(Listed(*m_pEditor).isEmpty());
        m_pEditor->SetRowColParam(2, 2);
        // Writing here would replace content that could not be read, so both calls must fail and
        // leave the bytes alone.
        QVERIFY(!m_pEditor->SaveConfig("x", T(201)));
        QVERIFY(!m_pEditor->RemoveLayoutElementConfig(T(201)));
        QCOMPARE(ReadFile(m_strFile), bytes);

        // After an Init that failed, a save must not create the file either.
        QVERIFY(m_pEditor->Init(m_dir.filePath("absent.xml")) == false);
        QVERIFY(!m_pEditor->SaveConfig("x", T(201)));
        QVERIFY(!QFile::exists(m_dir.filePath("absent.xml")));
    }

    void gridsWiderThan99AreSkipped()
    {
        const QString hundred = QStringList(QVector<QString>(100, "1").toList()).join(',');
        const QString ninetyNine = QStringList(QVector<QString>(99, "1").toList()).join(',');
        // 201 has 100 columns and 203 has 100 rows, so the limit holds both ways. 202 has 99
        // columns, with its cell in the last one, number 98.
        QVERIFY(WriteFile(m_strFile, Document(Config(201, "wide", 1, "1", hundred, {"W 0 0 0 1 1"})
                                              + Config(202, "fits", 1, "1", ninetyNine, {"W 0 0 98 1 1"})
                                              + Config(203, "tall", 1, hundred, "1", {}))));
        QVERIFY(m_pEditor->Init(m_strFile));
        QCOMPARE(Listed(*m_pEditor), QStringList{"202 fits"});
        m_pEditor->SetRowColParam(2, 2);
        // Created after the grid was set, so a signal counted here could only come from the load.
        QSignalSpy changed(m_pEditor.get(), SIGNAL(SignalRowColChanged(int, int)));
        // 201 was skipped on reading, so this behaves like a load of an unknown type: no signal,
        // and the grid stays.
        m_pEditor->LoadLayoutElementConfig(T(201));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Cells(*m_pEditor, Probe()), Units(2, 2));
    }
};

// The class is declared in a source file, so its generated moc code has to be included after it;
// without that the test's meta-object would not link.
OSTRA_TEST_MAIN(TestConfigurableLayoutFile)
#include "tst_ConfigurableLayoutFile.moc"
