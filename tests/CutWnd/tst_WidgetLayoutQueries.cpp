/*
 * Checks what a layout manager answers about its layouts and windows: neighbours, spans, window
 * counts, best fitting type and lists of windows, and how custom layouts are reloaded and saved. A
 * layout file written in initTestCase feeds most tests, while those that reload or save write
 * files of their own. Windows are compared by their index in the fixture's list, which stays fixed
 * while the manager swaps its slots. The save tests read the written file back, both as plain XML
 * and through a second manager, and check that a refused save leaves the file as it was.
 */
#include "CutWnd/WidgetLayoutMgr.h"

#include "FileSizeLimit.h"
#include "LayoutFixtures.h"
#include "TestSupport.h"

#include <QDomDocument>
#include <QPointer>
#include <QTemporaryDir>

#include <limits>
#include <memory>

using namespace OstraGUIToolkit;
using namespace LayoutFixtures;

namespace {

using Type = struSplitTypeData::SplitType;
using Direction = CWidgetLayoutMgr::Direction;

Type T(int i)
{
    return static_cast<Type>(i);
}

// (Type, Name, cell count) of every "ElementConfig" of a file, in order.
QStringList Layouts(const QString& strPath)
{
    QDomDocument document;
    if (!document.setContent(ReadFile(strPath)))
        return {"unparsable"};
    QStringList list;
    for (QDomElement e = document.documentElement().firstChildElement("ElementConfig"); !e.isNull();
         e = e.nextSiblingElement("ElementConfig"))
        list << e.firstChildElement("Type").text() + " " + e.firstChildElement("Name").text() + " "
                    + QString::number(e.firstChildElement("ElementItems").childNodes().count());
    return list;
}

} // namespace

class TestWidgetLayoutQueries : public LayoutFixtures::ManagerTestBase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_strFile;

    // Gives each window a parent from the start, so a window that no cell places still has one.
    bool InitWith(int iWindows, int iType)
    {
        return m_pMgr->Init(m_strFile, m_pContainer.get(), Windows(iWindows, iWindows), T(iType));
    }

    // Gives the place in the fixture's list, not the manager's present slot: after a swap of 0 and
    // 1 the window in slot 0 still answers 1.
    int SlotOf(QWidget* pWidget) const
    {
        for (int i = 0; i < m_windows.size(); ++i) {
            // Deleted windows are null in the list, so without the first check a null argument
            // would match one of them.
            if (pWidget && m_windows.at(i) == pWidget)
                return i;
        }
        return -1;
    }

    QList<int> Slots(const QList<QWidget*>& list) const
    {
        QList<int> result;
        for (QWidget* p : list)
            result << SlotOf(p);
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_strFile = m_dir.filePath("layouts.xml");
        // Type 4 has six cells, two of them spacers with slots 4 and 5. Types 203 and 201 are
        // written in falling order so that a sorted answer can be told from one in file order.
        const QByteArray body =
            LayoutFixtures::Grid(2, 2, 2)
            + Config(3, "wide top", 3, "1,1", "1,1", {"W 0 0 0 1 2", "W 1 1 0 1 1", "W 2 1 1 1 1"})
            + Config(4, "spacers", 4, "1,1", "1,1,1",
                     {"W 0 0 0 1 1", "W 1 0 1 1 1", "S 4 0 2 2 1", "W 2 1 0 1 1", "W 3 1 1 1 1", "S 5 1 2 1 1"})
            + Config(5, "no place", 1, "1", "1", {"W 0 -1 0 1 1"})
            + Config(203, "Big", 6, "1", "1", {"W 0 0 0 1 1"}) + Config(201, "Six", 6, "2,1", "1,,3",
                                                                        {"W 0 0 0 2 2", "S 1 0 2 1 1", "W 2 1 2 1 1"})
            + Config(300, "fixed", 1, "1", "1", {"W 0 0 0 1 1"});
        QVERIFY(WriteFile(m_strFile, Document(body)));
    }

    void init()
    {
        MakeFixture();
    }

    void cleanup()
    {
        DropFixture();
    }

    void navigate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected"); // a slot, -1 for null
        QTest::newRow("2x2 1 next") << 2 << 4 << 1 << 2 << 2;
        QTest::newRow("2x2 1 previous") << 2 << 4 << 1 << 0 << 0;
        // Next and previous run through the cells in a ring: from 3 of 4 the next is (3 + 1) % 4 =
        // 0.
        QTest::newRow("2x2 3 next wraps") << 2 << 4 << 3 << 2 << 0;
        QTest::newRow("2x2 0 previous wraps") << 2 << 4 << 0 << 0 << 3;
        // Up and down do not wrap; at the edge the window itself is returned, as it is for a
        // direction value outside the four.
        QTest::newRow("2x2 0 up: itself") << 2 << 4 << 0 << 1 << 0;
        QTest::newRow("2x2 0 down") << 2 << 4 << 0 << 3 << 2;
        QTest::newRow("2x2 3 up") << 2 << 4 << 3 << 1 << 1;
        QTest::newRow("2x2 3 down: itself") << 2 << 4 << 3 << 3 << 3;
        QTest::newRow("2x2 other direction") << 2 << 4 << 2 << 7 << 2;
        QTest::newRow("wide lower left up") << 3 << 3 << 1 << 1 << 0;
        // The top window spans both columns, so it lies above the lower right one too. Going down
        // from it has two candidates, and the one at its left edge is taken.
        QTest::newRow("wide lower right up") << 3 << 3 << 2 << 1 << 0;
        QTest::newRow("wide down: left edge") << 3 << 3 << 0 << 3 << 1;
        QTest::newRow("wide next") << 3 << 3 << 0 << 2 << 1;
        // n counts the spacer cells too: slot 5 holds no window.
        QTest::newRow("spacers 0 previous") << 4 << 4 << 0 << 0 << -1;
        QTest::newRow("spacers 3 next") << 4 << 4 << 3 << 2 << -1;
        QTest::newRow("spacers 2 up") << 4 << 4 << 2 << 1 << 0;
        QTest::newRow("spacers 1 down") << 4 << 4 << 1 << 3 << 3;
        // The same step as from 0 with four windows, but now slot 5 holds a window, so the
        // spacer's slot gives a result.
        QTest::newRow("spacers, six windows, 0 previous") << 4 << 6 << 0 << 0 << 5;
        QTest::newRow("row -1") << 5 << 1 << 0 << 2 << -1;
        // Type 3 has cells for slots 0 to 2, so the fourth window has no position to start from.
        QTest::newRow("window in no cell") << 3 << 4 << 3 << 2 << -1;
    }

    void navigate()
    {
        QFETCH(int, type);
        QFETCH(int, windows);
        QFETCH(int, from);
        QFETCH(int, direction);
        QFETCH(int, expected);
        QVERIFY(InitWith(windows, type));
        QCOMPARE(SlotOf(m_pMgr->GetWidget(W(from), static_cast<Direction>(direction))), expected);
    }

    void navigateWithoutLayout()
    {
        // Init fails for type 9 but keeps the windows, which is why ReDisplay alone is enough to
        // go on.
        QVERIFY(!InitWith(2, 9));
        QVERIFY(!m_pMgr->GetWidget(W(0), CWidgetLayoutMgr::Direction_Next));
        QVERIFY(m_pMgr->ReDisplay(T(2)));
        QWidget stranger;
        QVERIFY(!m_pMgr->GetWidget(&stranger, CWidgetLayoutMgr::Direction_Next));
        QVERIFY(!m_pMgr->GetWidget(nullptr, CWidgetLayoutMgr::Direction_Next));
    }

    void suitableType_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QVector<int>>("counts"); // candidates 501, 502, ...; -1: not loaded
        QTest::addColumn<int>("expected");
        // The smallest count within the bounds wins, and of two equal counts the earlier
        // candidate: 9, 6, 6 gives 502, not 503.
        QTest::newRow("smallest fitting") << 5 << 10 << QVector<int>{9, 6, 6} << 502;
        QTest::newRow("none fits") << 5 << 10 << QVector<int>{4, 12, 11} << 0;
        QTest::newRow("bounds reversed") << 10 << 5 << QVector<int>{7, 7, 7} << 0;
        QTest::newRow("no candidates") << 0 << 10 << QVector<int>{} << 0;
        // A candidate that is not loaded counts as 0 windows, so it fits only when the lower bound
        // lets 0 in.
        QTest::newRow("unloaded counts 0") << 0 << 4 << QVector<int>{-1} << 501;
        QTest::newRow("bounds inclusive") << 5 << 10 << QVector<int>{10, 5} << 502;
        // The distance between these bounds does not fit in an int, so a comparison built on high
        // - low would overflow.
        QTest::newRow("whole int range") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max()
                                         << QVector<int>{3, 2} << 502;
    }

    void suitableType()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QVector<int>, counts);
        QFETCH(int, expected);
        QByteArray body;
        QVector<Type> candidates;
        for (int i = 0; i < counts.size(); ++i) {
            candidates << T(501 + i);
            // A count of -1 leaves the layout out of the file while its type stays among the
            // candidates.
            if (counts.at(i) >= 0)
                body += Config(501 + i, "", counts.at(i), "1", "1", {});
        }
        const QString path = m_dir.filePath("suitable.xml");
        QVERIFY(WriteFile(path, Document(body)));
        QVERIFY(m_pMgr->Load(path));
        QCOMPARE(int(m_pMgr->GetSuitableLayoutType(low, high, candidates)), expected);
        // Without a candidate list the search covers the loaded layouts, so both calls agree as
        // long as each candidate is loaded.
        if (!counts.contains(-1))
            QCOMPARE(int(m_pMgr->GetSuitableLayoutType(low, high)), expected);
    }

    void layoutWidgets()
    {
        QVERIFY(InitWith(5, 2));
        QVERIFY(m_pMgr->SwitchDisplay(0, 1));
        // The list starts with a window in it to show that the call replaces the content and does
        // not append to it.
        QList<QWidget*> list{W(4)};
        m_pMgr->GetLayoutWidgets(list);
        QCOMPARE(Slots(list), (QList<int>{0, 1, 2, 3}));
        m_pMgr->GetAllWidgets(list);
        // After the swap this list follows the slots, 1 before 0, while the one above keeps the
        // order in which the windows were handed over. Window 4 has no cell in layout 2 and
        // appears only here.
        QCOMPARE(Slots(list), (QList<int>{1, 0, 2, 3, 4}));

        // Windows the host deleted are left out, never listed as null.
        delete W(1);
        m_pMgr->GetLayoutWidgets(list);
        QCOMPARE(Slots(list), (QList<int>{0, 2, 3}));
        m_pMgr->GetAllWidgets(list);
        QCOMPARE(Slots(list), (QList<int>{0, 2, 3, 4}));

        QVERIFY(!m_pMgr->ReDisplay(T(9)));
        // Must come before the call. Qt Test hides the announced warning and fails the test if it
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, "CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
        m_pMgr->GetLayoutWidgets(list);
        QVERIFY(list.isEmpty());
    }

    void spans()
    {
        QVERIFY(InitWith(5, 4));
        int iRows = 0;
        int iColumns = 0;
        m_pMgr->GetWidgetSpan(W(4), iRows, iColumns); // the spacer naming slot 4
        QCOMPARE(iRows, 2);
        QCOMPARE(iColumns, 1);
        QWidget stranger;
        // Without a match both numbers are set to -1, so values left from an earlier call cannot
        // be taken for an answer.
        m_pMgr->GetWidgetSpan(&stranger, iRows, iColumns);
        QCOMPARE(iRows, -1);
        QCOMPARE(iColumns, -1);

        // Works on any loaded type, not just the current one, which is still 4 here.
        m_pMgr->GetWidgetSpanByIndex(T(3), 0, iRows, iColumns);
        QCOMPARE(iRows, 1);
        QCOMPARE(iColumns, 2);
        m_pMgr->GetWidgetSpanByIndex(T(3), 9, iRows, iColumns);
        QCOMPARE(iRows, -1);
        QCOMPARE(iColumns, -1);
        m_pMgr->GetWidgetSpanByIndex(T(201), 0, iRows, iColumns);
        QCOMPARE(iRows, 2);
        QCOMPARE(iColumns, 2);
        m_pMgr->GetWidgetSpanByIndex(T(99), 0, iRows, iColumns);
        QCOMPARE(iRows, -1);

        QVERIFY(!m_pMgr->ReDisplay(T(9)));
        m_pMgr->GetWidgetSpan(W(0), iRows, iColumns);
        QCOMPARE(iRows, -1);
    }

    void perTypeQueries()
    {
        QVERIFY(m_pMgr->Load(m_strFile));
        QCOMPARE(m_pMgr->GetWndCountByType(T(3)), 3);
        QCOMPARE(m_pMgr->GetWndCountByType(T(99)), 0);
        QCOMPARE(m_pMgr->GetLayoutNameByType(T(3)), QString("wide top"));
        QVERIFY(m_pMgr->GetLayoutNameByType(T(99)).isEmpty());
        // The 7 matches the areas of the six cells added up, 1 + 1 + 2 + 1 + 1 + 1, as the first
        // spacer spans two rows. It is neither the window count of 4 nor the number of cells.
        QCOMPARE(m_pMgr->GetVirtualWndCountByType(T(4)), 7);
        QCOMPARE(m_pMgr->GetVirtualWndCountByType(T(99)), 0);
        QVERIFY(!m_pMgr->GetLayoutElementConfig(T(99)));
    }

    void customTypes()
    {
        QVERIFY(InitWith(2, 2));
        QVector<Type> types{T(7)};
        m_pMgr->GetCustomLayoutType(types);
        // The old content, type 7, is replaced, and the order is that of the file. Type 300 is
        // loaded but does not count as custom.
        QCOMPARE(types, (QVector<Type>{T(203), T(201)}));

        auto* pDirect = new CLayoutElementConfig;
        QVERIFY(m_pMgr->ReDisplay(pDirect));
        const QString path = m_dir.filePath("custom.xml");
        QVERIFY(WriteFile(path, Document(Config(205, "Five", 1, "1", "1", {}) + Config(202, "Two", 2, "1", "1", {}))));
        // Only the custom layouts are exchanged: 201 and 203 go, 205 and 202 come, while 2, 300
        // and the directly shown 400 stay.
        QVERIFY(m_pMgr->ReLoadCustomLayout(path));
        m_pMgr->GetCustomLayoutType(types);
        QCOMPARE(types, (QVector<Type>{T(205), T(202)}));
        QVERIFY(!m_pMgr->GetLayoutElementConfig(T(201)));
        QVERIFY(m_pMgr->GetLayoutElementConfig(T(300)));
        QCOMPARE(m_pMgr->GetLayoutElementConfig(T(400)), pDirect);
        QVERIFY(m_pMgr->GetLayoutElementConfig(T(2)));
        QCOMPARE(int(m_pMgr->GetSplitType()), 400); // nothing laid out, nothing changed

        // A missing file still drops the custom layouts first.
        QVERIFY(!m_pMgr->ReLoadCustomLayout(m_dir.filePath("missing.xml")));
        m_pMgr->GetCustomLayoutType(types);
        QVERIFY(types.isEmpty());
        QCOMPARE(m_pMgr->GetLayoutElementConfig(T(400)), pDirect);
    }

    void heldConfigurationShownDirectly()
    {
        QVERIFY(InitWith(4, 2));
        CLayoutElementConfig* pConfig = m_pMgr->GetLayoutElementConfig(T(201));
        QVERIFY(pConfig);
        QVERIFY(m_pMgr->ReDisplay(pConfig));
        // The object moves from type 201 to 400 and is not copied. Held under both types it would
        // be deleted twice.
        QVERIFY(!m_pMgr->GetLayoutElementConfig(T(201)));
        QCOMPARE(m_pMgr->GetLayoutElementConfig(T(400)), pConfig);
        QCOMPARE(pConfig->m_strName, QString("400"));
        QCOMPARE(int(m_pMgr->GetSplitType()), 400);
        QVector<Type> types;
        m_pMgr->GetCustomLayoutType(types);
        QCOMPARE(types, QVector<Type>{T(203)});
        m_pMgr.reset(); // frees it once
    }

    void saveAs()
    {
        QVERIFY(m_pMgr->Load(m_strFile));
        const QString path = m_dir.filePath("saveas.xml");
        QVERIFY(WriteFile(path, Document(Config(204, "old a", 1, "1", "1", {"W 0 0 0 1 1"})
                                         + Config(202, "keep", 1, "1", "1", {}) + "<Other/>"
                                         + Config(204, "old b", 1, "1", "1", {}))));
        // Both old 204 entries are removed and one new entry is added at the end, named after its
        // type. Its 3 cells are those of layout 201, and 202 is kept.
        QVERIFY(m_pMgr->CustomLayoutConfigSaveAs(T(201), T(204), path));
        QCOMPARE(Layouts(path), (QStringList{"202 keep 0", "204 204 3"}));

        CWidgetLayoutMgr reader;
        QVERIFY(reader.Load(path));
        // A copy, so that setting the name and type does not alter the manager's own layout. Only
        // these two may differ between source and saved entry.
        CLayoutElementConfig expected = *m_pMgr->GetLayoutElementConfig(T(201));
        expected.SetLayoutName("204");
        expected.SetLayoutSplitType(T(204));
        QCOMPARE(Dump(reader.GetLayoutElementConfig(T(204))), Dump(&expected));
        // The loaded layouts are not changed.
        QVERIFY(!m_pMgr->GetLayoutElementConfig(T(204)));
    }

    void saveAsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("limited");
        const QByteArray good = Document(Config(204, "old", 1, "1", "1", {}));
        QByteArray deep = "<Root>";
        for (int i = 0; i < 300; ++i)
            deep += "<d>";
        for (int i = 0; i < 300; ++i)
            deep += "</d>";
        deep += "</Root>";
        // Each row has one reason to refuse: no layout 202 in the manager, XML cut in half, 300
        // nested elements, or a write that runs into a size limit.
        QTest::newRow("source not loaded") << good << 202 << false;
        QTest::newRow("truncated file") << good.left(good.size() / 2) << 201 << false;
        QTest::newRow("nested too deep") << deep << 201 << false;
        QTest::newRow("write cut short") << good << 201 << true;
    }

    void saveAsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, source);
        QFETCH(bool, limited);
        QVERIFY(m_pMgr->Load(m_strFile));
        // A directory of its own for each row, so that the listing below shows just what the save
        // left behind.
        QTemporaryDir dir;
        const QString path = dir.filePath("refused.xml");
        QVERIFY(WriteFile(path, bytes));
        // Starts as true, so the check below also fails if the save was never run.
        bool bSaved = true;
        // Large enough that the copy does not fit under the limit.
        if (limited)
            QVERIFY(OstraTest::WithFileSizeLimit(bytes.size() + 16, [&] {
                bSaved = m_pMgr->CustomLayoutConfigSaveAs(T(source), T(204), path);
            }));
        else
            bSaved = m_pMgr->CustomLayoutConfigSaveAs(T(source), T(204), path);
        QVERIFY(!bSaved);
        QCOMPARE(ReadFile(path), bytes);
        // Hidden files are listed too, as a temporary file left over from the failed save could be
        // one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"refused.xml"});

        // The target file must already exist; saving neither succeeds without it nor creates it.
        QVERIFY(!m_pMgr->CustomLayoutConfigSaveAs(T(201), T(204), dir.filePath("missing.xml")));
        QVERIFY(!QFile::exists(dir.filePath("missing.xml")));
    }
};

OSTRA_TEST_MAIN(TestWidgetLayoutQueries)
#include "tst_WidgetLayoutQueries.moc"
