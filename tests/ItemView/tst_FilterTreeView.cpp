/*
 * Tests how CFilterTreeView pages, filters and sorts rows, and how it behaves while its waiting
 * dialog runs. Rows enter a source model through the view, and EndSearch writes a page tag such as
 * "Page002" into each row at Qt::WhatsThisRole. Two proxies sit over that source: the one from
 * GetModelNoPageInfo holds all rows that pass the filter, while the one the view displays is also
 * narrowed to a chosen page. Most tests build a Fixture, fix the view's height so that the page
 * size is known, run a search, then compare the tags, the source rows behind each proxy and the
 * counts sent by SignalModelChanged. The text tests run inline by default, and RealWait switches a
 * single test over to the dialog.
 */
#include "Dialog/WaitDialog.h"
#include "ItemView/FilterTreeView.h"
#include "ItemView/FilterTreeView_p.h"
#include "ItemView/SortFilterProxyModel.h"
#include "ItemView/TreeViewModel.h"
#include "ModalDriver.h"
#include "ModelTester.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QHeaderView>
#include <QMap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QThread>
#include <QTimer>

#include <set>

using namespace OstraGUIToolkit;

namespace {

const QStringList kRootFlags{"flags == Qt::ItemIsDropEnabled || flags == 0"};

// Builds one unattached row with one display text per column. Nothing here deletes the result:
// callers hand it on through AddTopLevelItems or insertRows.
CTreeViewItem* Item(const QStringList& lstTexts)
{
    auto* pItem = new CTreeViewItem;
    for (int c = 0; c < lstTexts.size(); ++c)
        pItem->SetData(c, Qt::DisplayRole, lstTexts.at(c));
    return pItem;
}

// Texts "r<row>", "k<row % 3>" (duplicate keys) and "z<row>".
QList<QStringList> NumberedRows(int iRows, int iFrom = 0)
{
    // The first text is padded to five digits, so text order equals row order and a pattern such
    // as "r0000" picks exactly r00000 to r00004 from a small set. With iFrom the numbering, and so
    // the key, starts later: row 1003 gets "k1" because 1003 % 3 is 1.
    QList<QStringList> lstRows;
    for (int r = iFrom; r < iFrom + iRows; ++r)
        lstRows.append({QStringLiteral("r%1").arg(r, 5, 10, QLatin1Char('0')), QStringLiteral("k%1").arg(r % 3),
                        QStringLiteral("z%1").arg(r)});
    return lstRows;
}

// The heights the view probes: a tree view of the same base with one row.
struct Probe
{
    // Heights depend on the style and font of the machine, so the tests measure them instead of
    // hard-coding pixels.
    int iHeader = 0;
    int iRow = 0;
    Probe()
    {
        CTreeView view;
        QStandardItemModel model;
        // One row has to exist, because sizeHintForRow(0) has no item to measure in an empty model
        // and returns -1.
        model.appendRow(new QStandardItem(QStringLiteral("test")));
        view.setModel(&model);
        iHeader = view.header()->sizeHint().height();
        iRow = view.sizeHintForRow(0);
    }
};

// Temporarily runs the text tests behind the real waiting dialog.
struct RealWait
{
    // The switch is not tied to one view, so the destructor puts back the inline mode that
    // initTestCase chose. Doing it in a destructor matters because a failing QCOMPARE returns from
    // the test at once, and later tests would otherwise inherit the dialog.
    RealWait() { SetFilterTreeTestsInline(false); }
    ~RealWait() { SetFilterTreeTestsInline(true); }
};

// The proxy the view shows: its other one is the host's.
CSortFilterProxyModel* PageProxyOf(const CFilterTreeView& view)
{
    // Relies on both proxies being QObject descendants of the view. The result is null if no proxy
    // other than the one from GetModelNoPageInfo is found.
    for (CSortFilterProxyModel* pProxy : view.findChildren<CSortFilterProxyModel*>()) {
        if (pProxy != view.GetModelNoPageInfo())
            return pProxy;
    }
    return nullptr;
}

// The host's model, the view and the model tester on both proxies.
struct Fixture
{
    // Member order matters here. Destruction runs in reverse, so the spy and the testers go before
    // the view whose proxies they watch, and the view goes before the source model it reads.
    CTreeViewModel model;
    CFilterTreeView view;
    std::unique_ptr<OstraTest::CModelTester> pPageTester;
    std::unique_ptr<OstraTest::CModelTester> pNoPageTester;
    // Constructed before the constructor body runs, so signals sent from SetSourceModel onwards
    // are counted too. A test that wants only later signals clears the spy first.
    QSignalSpy modelChanged{&view, SIGNAL(SignalModelChanged(int, int, bool))};

    explicit Fixture(int iColumns = 3)
    {
        model.insertColumns(0, iColumns);
        view.SetSourceModel(&model);
        // The testers are created after SetSourceModel and stay attached for the whole test, so
        // each later insert, filter, sort or page change is made with them watching.
        pPageTester = std::make_unique<OstraTest::CModelTester>(PageProxy(), kRootFlags);
        pNoPageTester = std::make_unique<OstraTest::CModelTester>(view.GetModelNoPageInfo(), kRootFlags);
    }

    CSortFilterProxyModel* PageProxy() const { return PageProxyOf(view); }

    void Add(const QList<QStringList>& lstRows)
    {
        QList<CTreeViewItem*> lstItems;
        for (const QStringList& lstTexts : lstRows)
            lstItems.append(Item(lstTexts));
        view.AddTopLevelItems(lstItems);
    }

    // A height at which the view pages iRowsPerPage rows.
    void SetRowsPerPage(int iRowsPerPage)
    {
        // The view keeps room for the header and the horizontal scroll bar and pages one row fewer
        // than fits, hence the + 1. For 10 rows per page the height holds 11 rows; for 0 it holds
        // exactly one.
        const Probe probe;
        view.setFixedHeight(probe.iHeader + view.horizontalScrollBar()->sizeHint().height()
                            + (iRowsPerPage + 1) * probe.iRow);
    }

    void Search(const QList<QStringList>& lstRows)
    {
        // StartSearch empties the view, so a second Search replaces the earlier rows instead of
        // adding to them.
        view.StartSearch();
        Add(lstRows);
        view.EndSearch();
    }

    // Tags are read from the source, not from a proxy, so rows that a filter hides can be checked
    // too.
    QString Tag(int iSourceRow) const { return model.index(iSourceRow, 0).data(Qt::WhatsThisRole).toString(); }

    // Source rows of a proxy, in its order.
    static QList<int> Rows(const QAbstractItemModel* pProxy)
    {
        // Translating to source rows makes the two proxies comparable with each other and with
        // fixed row numbers, whatever sorting or filtering is active.
        const auto* pAbstract = qobject_cast<const QAbstractProxyModel*>(pProxy);
        QList<int> lstRows;
        for (int r = 0; r < pProxy->rowCount(); ++r)
            lstRows.append(pAbstract->mapToSource(pProxy->index(r, 0)).row());
        return lstRows;
    }
    QList<int> PageRows() const { return Rows(PageProxy()); }
    QList<int> NoPageRows() const { return Rows(view.GetModelNoPageInfo()); }

    QMap<QString, int> TagCounts(const QList<int>& lstRows) const
    {
        // Counts rows per tag without regard to order, for cases where duplicate sort keys leave
        // the exact rows on a page open.
        QMap<QString, int> mapCounts;
        for (int iRow : lstRows)
            ++mapCounts[Tag(iRow)];
        return mapCounts;
    }

    // An empty list stands for "no signal yet", so a comparison fails with a message instead of
    // calling last() on an empty list.
    QList<QVariant> LastModelChanged() const { return modelChanged.isEmpty() ? QList<QVariant>() : modelChanged.last(); }

    void ShowPage(int iPage)
    {
        // Calls the slot by name, so a renamed slot or changed argument type shows up only at run
        // time, as a false result. QVERIFY returns from this helper alone; the calling test runs
        // on, though it is marked as failed.
        QVERIFY(QMetaObject::invokeMethod(&view, "OnCurrentPageChanged", Q_ARG(int, iPage)));
    }
    void DoPaging() { QVERIFY(QMetaObject::invokeMethod(&view, "DoPaging")); }
};

QList<QVariant> Changed(int iPages, int iRows)
{
    // The expected arguments of SignalModelChanged: page count, row count and a flag that these
    // tests expect to be true each time. Changed(3, 25) means 25 rows on 3 pages.
    return {iPages, iRows, true};
}

QMap<QString, int> Counts(std::initializer_list<std::pair<const char*, int>> lstCounts)
{
    QMap<QString, int> mapCounts;
    for (const auto& pair : lstCounts)
        mapCounts[QString::fromLatin1(pair.first)] = pair.second;
    return mapCounts;
}

// Whether any of a row's texts matches the wildcard pattern, ignoring case.
bool RowMatches(const QAbstractItemModel& model, int iRow, const QString& strPattern)
{
    // An independent statement of the custom filter's rule, used to work out the expected rows.
    // The pattern may match anywhere inside a cell but never across two cells, since each column
    // is tested separately.
    const QRegExp regExp(strPattern, Qt::CaseInsensitive, QRegExp::Wildcard);
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.index(iRow, c).data().toString().contains(regExp))
            return true;
    }
    return false;
}

// Records the thread of every change signal of a model.
class CThreadRecorder : public QObject
{
public:
    // Deriving from QObject gives the connections a context, so they end with the recorder. It
    // declares no signals or slots of its own and therefore does without Q_OBJECT.
    QList<QThread*> lstThreads;

    void Watch(QAbstractItemModel* pModel)
    {
        const auto record = [this] { lstThreads.append(QThread::currentThread()); };
        // The direct connection is essential: the lambda then runs in the thread that emits. A
        // queued call would run in the recorder's own thread and hide a change made elsewhere.
        connect(pModel, &QAbstractItemModel::dataChanged, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::rowsAboutToBeInserted, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::rowsInserted, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::layoutAboutToBeChanged, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::layoutChanged, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::modelAboutToBeReset, this, record, Qt::DirectConnection);
        connect(pModel, &QAbstractItemModel::modelReset, this, record, Qt::DirectConnection);
    }
};

// Makes CheckMouseValid callable from the tests through a using declaration, without changing its
// behaviour.
class CCheckingView : public CFilterTreeView
{
public:
    using CFilterTreeView::CheckMouseValid;
};

} // namespace

// Qt Test runs the private slots, calling a slot once per row of the table built by its namesake
// ending in _data. A failed QCOMPARE or QVERIFY leaves only the function it stands in, so cleanup
// belongs in destructors rather than at the end of a test.
class TestFilterTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QModelIndex>();
        // Qt Test calls initTestCase before the first test, so inline testing is the default for
        // all that follow, and only tests holding a RealWait leave it.
        SetFilterTreeTestsInline(true);
    }

    void pageTags_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("tag");
        QTest::newRow("1") << 1 << "Page001";
        QTest::newRow("12") << 12 << "Page012";
        QTest::newRow("999") << 999 << "Page999";
        // Three digits are a minimum width, not a limit: page 1000 simply gets a longer tag.
        QTest::newRow("1000") << 1000 << "Page1000";
    }

    void pageTags()
    {
        QFETCH(int, page);
        QFETCH(QString, tag);
        QCOMPARE(FilterTreePageTag(page), tag);
    }

    void pageTable_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("barHint");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("page");

        // 330 - 30 - 15 leaves 285, which holds 11 rows of 25, so a page takes 10. Rows 0 to 9 are
        // on page 1, row 10 starts page 2, and row 9999 gives 9999 / 10 + 1 = 1000.
        QTest::newRow("11 fit, row 0") << 330 << 30 << 15 << 25 << 0 << 1;
        QTest::newRow("11 fit, row 9") << 330 << 30 << 15 << 25 << 9 << 1;
        QTest::newRow("11 fit, row 10") << 330 << 30 << 15 << 25 << 10 << 2;
        QTest::newRow("1000 pages") << 330 << 30 << 15 << 25 << 9999 << 1000;
        // 70 - 30 - 15 leaves 25, one row, so the page size comes to 0. This case and the two
        // smaller heights put any row on page 1 instead of dividing by zero or going negative.
        QTest::newRow("exactly one fits") << 70 << 30 << 15 << 25 << 7 << 1;
        QTest::newRow("none fits") << 60 << 30 << 15 << 25 << 7 << 1;
        QTest::newRow("below the header") << 10 << 30 << 15 << 25 << 3 << 1;
        // A row height below 1 counts as 1 here: 285 fit, a page takes 284, so row 283 is the last
        // on page 1 and row 284 the first on page 2.
        QTest::newRow("row height 0") << 330 << 30 << 15 << 0 << 284 << 2;
        QTest::newRow("row height -3") << 330 << 30 << 15 << -3 << 283 << 1;
    }

    void pageTable()
    {
        QFETCH(int, height);
        QFETCH(int, header);
        QFETCH(int, barHint);
        QFETCH(int, rowHeight);
        QFETCH(int, row);
        QFETCH(int, page);
        QCOMPARE(FilterTreePageOfRow(height, header, barHint, rowHeight, row), page);
    }

    void rowsPerPage()
    {
        QCOMPARE(FilterTreeRowsPerPage(330, 30, 15, 25), 10);
        QCOMPARE(FilterTreeRowsPerPage(70, 30, 15, 25), 0);
    }

    void paging_data()
    {
        QTest::addColumn<int>("rowsPerPage");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("lastTag");

        QTest::newRow("10 per page") << 10 << 25 << 3 << "Page003";
        QTest::newRow("1000 pages") << 10 << 10000 << 1000 << "Page1000";
        QTest::newRow("exactly one fits") << 0 << 5 << 1 << "Page001";
        // Without rows the signal reports 0 pages, not 1, and there is no tag to compare.
        QTest::newRow("empty") << 10 << 0 << 0 << "";
    }

    // Tags over the source in its order, from the probed heights.
    void paging()
    {
        QFETCH(int, rowsPerPage);
        QFETCH(int, rows);
        QFETCH(int, pages);
        QFETCH(QString, lastTag);

        Fixture f;
        f.SetRowsPerPage(rowsPerPage);
        f.Search(NumberedRows(rows));
        QCOMPARE(f.LastModelChanged(), Changed(pages, rows));
        const int iPerPage = qMax(rowsPerPage, 1);
        for (int r = 0; r < rows; ++r) {
            // A page size of 0 means that no division into pages takes place: all rows share
            // Page001.
            if (rowsPerPage > 0)
                QCOMPARE(f.Tag(r), FilterTreePageTag(r / iPerPage + 1));
            else
                QCOMPARE(f.Tag(r), QString("Page001"));
        }
        if (rows > 0)
            QCOMPARE(f.Tag(rows - 1), lastTag);
        QCOMPARE(f.view.model(), f.PageProxy());
    }

    void tooSmallForOneRow()
    {
        Fixture f;
        f.view.setFixedHeight(5);
        f.Search(NumberedRows(4));
        QCOMPARE(f.LastModelChanged(), Changed(1, 4));
        QCOMPARE(f.TagCounts({0, 1, 2, 3}), Counts({{"Page001", 4}}));
    }

    // EndSearch tags, signals in order, then shows the page proxy; the page
    // is chosen by the host afterwards.
    void searchCycle()
    {
        Fixture f;
        f.SetRowsPerPage(10);
        QSignalSpy columnWidth(&f.view, SIGNAL(SignalReSetColumnWidth()));
        f.view.StartSearch();
        // The view shows no model while a search is filling the source; EndSearch puts the page
        // proxy back.
        QVERIFY(!f.view.model());
        f.Add(NumberedRows(15));
        // An empty batch must be harmless: the count stays at 15.
        f.Add({});
        QCOMPARE(f.view.TopLevelItemCount(), 15);
        f.view.EndSearch();
        QCOMPARE(f.modelChanged.count(), 1);
        QCOMPARE(columnWidth.count(), 1);
        QCOMPARE(f.view.model(), f.PageProxy());
        // EndSearch leaves the page proxy without a page filter, so all 15 rows show until
        // ShowPage(2) narrows them to rows 10 to 14.
        QCOMPARE(f.PageProxy()->rowCount(), 15);
        f.ShowPage(2);
        QCOMPARE(f.PageRows(), (QList<int>{10, 11, 12, 13, 14}));
        QCOMPARE(f.NoPageRows().size(), 15);
        f.view.StartSearch();
        QCOMPARE(f.view.TopLevelItemCount(), 0);
    }

    void emptyModelKeepsThePage()
    {
        Fixture f;
        f.SetRowsPerPage(10);
        f.Search({});
        f.ShowPage(3);
        // Choosing a page on an empty model must not set the page filter. If Page003 stuck, the
        // next search of 25 rows would show the 5 rows of page 3 rather than the 10 of page 1.
        QVERIFY(f.PageProxy()->filterRegExp().isEmpty());
        f.Search(NumberedRows(25));
        f.view.ChangePage();
        QCOMPARE(f.PageRows().size(), 10);
        QCOMPARE(f.TagCounts(f.PageRows()), Counts({{"Page001", 10}}));
    }

    // "cam 01" is cam*01: the words in that order inside one cell.
    void customFilter_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("shown");

        QTest::newRow("Camera 201") << QStringList{"Camera 201", "a", "b"} << true;
        QTest::newRow("01 cam") << QStringList{"01 cam", "a", "b"} << false;
        QTest::newRow("other column, upper case") << QStringList{"x", "FRONT CAM-01", "b"} << true;
        QTest::newRow("across two cells") << QStringList{"cam", "01", "b"} << false;
        QTest::newRow("nothing") << QStringList{"door", "02", "b"} << false;
    }

    void customFilter()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, shown);

        Fixture f;
        f.SetRowsPerPage(10);
        // The first row matches in every case, so a wrong result for the second row shows up as a
        // missing or extra entry rather than as an empty list.
        f.Search({{"Camera 1x01", "", ""}, texts});
        f.modelChanged.clear();
        f.view.StartFilterByCustomStr("cam 01");
        const QList<int> lstExpected = shown ? QList<int>{0, 1} : QList<int>{0};
        QCOMPARE(f.NoPageRows(), lstExpected);
        QCOMPARE(f.PageRows(), lstExpected);
        // The reset's counts come first, then the filter's.
        QCOMPARE(f.modelChanged.count(), 2);
        QCOMPARE(f.modelChanged.first(), Changed(1, 2));
        QCOMPARE(f.LastModelChanged(), Changed(1, lstExpected.size()));
        QCOMPARE(f.view.model(), f.PageProxy());
    }

    // Value lists over columns 0 and 1; column 2 is skipped. Column 0 is
    // found inside the first string, the others compared ignoring case.
    void textGroupFilter()
    {
        Fixture f;
        f.SetRowsPerPage(10);
        f.Search({{"Cam1", "Online", "a"},
                  {"Cam2", "", "b"},
                  {"Cam3", "Offline", "c"},
                  {"Door", "online", "d"},
                  {"Cam", "ONLINE", "e"},
                  {"", "online", "f"}});
        f.view.StartFilterByTextgroup({{"Cam1;Cam2;Cam3"}, {"online", "(Blank)"}, {}}, {false, false, true});
        // Row 4 passes because "Cam" occurs inside the first string, and row 1 because "(Blank)"
        // accepts its empty cell. Row 2 fails on "Offline" and row 3 on "Door". Row 5 shows that
        // an empty cell in column 0 does not count as found.
        const QList<int> lstExpected{0, 1, 4};
        QCOMPARE(f.NoPageRows(), lstExpected);
        QCOMPARE(f.PageRows(), lstExpected);
        QCOMPARE(f.LastModelChanged(), Changed(1, 3));
        auto* pNoPage = f.view.GetModelNoPageInfo();
        QCOMPARE(pNoPage->m_lstFilterTextGroup.size(), size_t(3));
        QCOMPARE(pNoPage->m_bSkipColumns, (std::vector<bool>{false, false, true}));
    }

    void resetCountsOverTheSource()
    {
        Fixture f;
        f.SetRowsPerPage(10);
        f.Search(NumberedRows(40));
        f.view.StartFilterByCustomStr("k1");
        // Of rows 0 to 39, those numbered 1, 4, ... 37 carry k1: 13 rows on 2 pages. The reset
        // drops both the text filter and the chosen page, then tags the source afresh.
        QCOMPARE(f.LastModelChanged(), Changed(2, 13));
        f.ShowPage(2);
        f.view.ResetFilterModel();
        QCOMPARE(f.LastModelChanged(), Changed(4, 40));
        QCOMPARE(f.NoPageRows().size(), 40);
        QCOMPARE(f.PageProxy()->rowCount(), 40);
        for (int r = 0; r < 40; ++r)
            QCOMPARE(f.Tag(r), FilterTreePageTag(r / 10 + 1));
    }

    // Re-paging while filtered counts the whole filtered set, in its order,
    // and leaves the shown page as it was.
    void pagingWhileFiltered_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::newRow("source order") << false;
        QTest::newRow("sorted on duplicate keys") << true;
    }

    void pagingWhileFiltered()
    {
        QFETCH(bool, sorted);

        Fixture f;
        f.SetRowsPerPage(10);
        f.Search(NumberedRows(75));
        f.view.StartFilterByCustomStr("k2");
        QCOMPARE(f.LastModelChanged(), Changed(3, 25));
        // Rows 2, 5, ... 74 carry k2, which makes 25 rows and pages of 10, 10 and 5. In the sorted
        // case they all have the same key, so only the counts per tag are fixed, not which rows
        // share a page.
        const QMap<QString, int> mapExpected = Counts({{"Page001", 10}, {"Page002", 10}, {"Page003", 5}});
        if (sorted) {
            f.view.SetDescendingOrder(1);
            QCOMPARE(f.LastModelChanged(), Changed(3, 25));
            QCOMPARE(f.TagCounts(f.NoPageRows()), mapExpected);
            QCOMPARE(f.TagCounts(f.PageRows()), Counts({{"Page001", 10}}));
        }
        f.ShowPage(2);
        QCOMPARE(f.TagCounts(f.PageRows()), Counts({{"Page002", 10}}));
        f.modelChanged.clear();
        // Paging rewrites the very tags that the page proxy filters on. Counting only the rows of
        // the shown page would give 10 instead of 25, and rows might slip out of the page while
        // being tagged.
        f.DoPaging();
        QCOMPARE(f.LastModelChanged(), Changed(3, 25));
        QCOMPARE(f.NoPageRows().size(), 25);
        QCOMPARE(f.TagCounts(f.NoPageRows()), mapExpected);
        QCOMPARE(f.TagCounts(f.PageRows()), Counts({{"Page002", 10}}));
        // Rows left out by the filter keep the tags of the unfiltered paging.
        QCOMPARE(f.Tag(0), QString("Page001"));
    }

    void descendingOrderShowsPageOne()
    {
        Fixture f;
        f.SetRowsPerPage(10);
        f.view.resize(400, f.view.height());
        f.view.show();
        f.Search(NumberedRows(30));
        f.ShowPage(3);
        f.modelChanged.clear();
        f.view.SetDescendingOrder(2);
        QCOMPARE(f.LastModelChanged(), Changed(3, 30));
        QCOMPARE(f.PageProxy()->rowCount(), 10);
        // z9, z8, ... z29, z28, ... as text, descending.
        QStringList lstTexts;
        // Sorting is by text, not by number: z9 down to z3 come first, then z29, z28 and z27
        // complete the ten rows of page 1.
        for (int r = 0; r < 30; ++r)
            lstTexts.append(QStringLiteral("z%1").arg(r));
        std::sort(lstTexts.begin(), lstTexts.end(), std::greater<QString>());
        for (int r = 0; r < 10; ++r)
            QCOMPARE(f.PageProxy()->index(r, 2).data().toString(), lstTexts.at(r));
        QCOMPARE(f.TagCounts(f.PageRows()), Counts({{"Page001", 10}}));
        QCOMPARE(f.view.verticalScrollBar()->value(), 0);
        f.view.SetNotSort();
        // Clearing the sort affects the proxy without page information only; the page proxy keeps
        // its display role.
        QCOMPARE(f.view.GetModelNoPageInfo()->sortRole(), -1);
        QCOMPARE(f.PageProxy()->sortRole(), int(Qt::DisplayRole));
    }

    void resizing()
    {
        CFilterTreeView view;
        QSignalSpy resized(&view, SIGNAL(SignalResizeChanged()));
        view.resize(300, 200);
        view.show();
        view.resize(300, 260);
        QCoreApplication::processEvents();
        // Without a source model, resizing must not announce anything.
        QCOMPARE(resized.count(), 0);

        CTreeViewModel model;
        model.insertColumns(0, 3);
        view.SetSourceModel(&model);
        QList<CTreeViewItem*> lstItems;
        for (const QStringList& lstTexts : NumberedRows(40))
            lstItems.append(Item(lstTexts));
        view.AddTopLevelItems(lstItems);
        view.EndSearch();
        QSignalSpy modelChanged(&view, SIGNAL(SignalModelChanged(int, int, bool)));
        view.resize(300, 300);
        QCoreApplication::processEvents();
        QCOMPARE(resized.count(), 0);
        QCOMPARE(modelChanged.count(), 0);

        const Probe probe;
        // Leaves room for 11 rows, so a page takes 10: the 40 rows make 4 pages and source row 10
        // becomes the first on Page002.
        const int iHeight = probe.iHeader + view.horizontalScrollBar()->sizeHint().height() + 11 * probe.iRow;
        view.resize(300, iHeight);
        QCOMPARE(resized.count(), 1);
        // The resize is announced at once but paging is put off, so no counts have arrived yet.
        // The next line lets the event loop run until they do.
        QCOMPARE(modelChanged.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(modelChanged.count(), 1, 5000);
        QCOMPARE(modelChanged.last(), Changed(4, 40));
        QCOMPARE(model.index(10, 0).data(Qt::WhatsThisRole).toString(), QString("Page002"));
        QCOMPARE(view.model(), PageProxyOf(view));
    }

    void releaseSignals()
    {
        Fixture f;
        f.view.resize(300, 300);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.Search(NumberedRows(2));
        QSignalSpy released(&f.view, SIGNAL(SignalClickRelease(QModelIndex)));
        const QRect rectRow = f.view.visualRect(f.PageProxy()->index(1, 0));
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, rectRow.center());
        // Two rows do not fill a view 300 pixels high, so a point near the bottom edge lies below
        // them. The signal is still sent there, with an invalid index that receivers must expect.
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, f.view.viewport()->height() - 5));
        QCOMPARE(released.count(), 2);
        QCOMPARE(released.at(0).at(0).value<QModelIndex>(), f.PageProxy()->index(1, 0));
        QVERIFY(!released.at(1).at(0).value<QModelIndex>().isValid());
    }

    void checkMouseValid_data()
    {
        QTest::addColumn<QVariant>("flags");
        QTest::addColumn<QVariant>("pixmap");
        QTest::addColumn<bool>("valid");

        // Flags are stored at role 255 and the pixmap at role 436; an invalid QVariant means that
        // nothing is stored. 59 and 57 differ only by 2, the value of Qt::ItemIsEditable, and that
        // bit decides the result unless role 436 holds a value of any kind.
        QTest::newRow("editable") << QVariant(59) << QVariant() << true;
        QTest::newRow("editable only") << QVariant(2) << QVariant() << true;
        QTest::newRow("default flags") << QVariant() << QVariant() << false;
        QTest::newRow("not editable") << QVariant(57) << QVariant() << false;
        QTest::newRow("with a button") << QVariant(57) << QVariant(QPixmap(4, 4)) << true;
        QTest::newRow("any value at 436") << QVariant() << QVariant(0) << true;
    }

    void checkMouseValid()
    {
        QFETCH(QVariant, flags);
        QFETCH(QVariant, pixmap);
        QFETCH(bool, valid);

        CCheckingView view;
        QStandardItemModel model(1, 1);
        if (flags.isValid())
            model.setData(model.index(0, 0), flags, 255);
        if (pixmap.isValid())
            model.setData(model.index(0, 0), pixmap, 436);
        QCOMPARE(view.CheckMouseValid(model.index(0, 0)), valid);
        QVERIFY(!view.CheckMouseValid(QModelIndex()));
    }

    void startFilteringDetaches()
    {
        Fixture f;
        QSignalSpy columnWidth(&f.view, SIGNAL(SignalReSetColumnWidth()));
        QVERIFY(QMetaObject::invokeMethod(&f.view, "OnSignalStartFiltering", Q_ARG(bool, true)));
        QVERIFY(!f.view.model());
        // Column widths can be restored only once a model is attached, so the signal belongs to
        // the end of filtering and not to its start.
        QCOMPARE(columnWidth.count(), 0);
        QVERIFY(QMetaObject::invokeMethod(&f.view, "OnSignalStartFiltering", Q_ARG(bool, false)));
        QCOMPARE(f.view.model(), f.PageProxy());
        QCOMPARE(columnWidth.count(), 1);
    }

    // The text goes through the bare context, and the dialog shows it.
    void processingText()
    {
        const RealWait realWait;
        OstraTest::CRecordingTranslator translator;
        translator.AddTranslation("CFilterTreeView", "Processing...", "[CFilterTreeView]Processing...");
        translator.Install();
        Fixture f;
        f.Search(NumberedRows(5));
        QString strTitle;
        QWidget* pParent = nullptr;
        // Has to be set up before the filter starts, since that call returns only after the dialog
        // has closed. Title and parent are copied inside the callback, while the dialog still
        // exists.
        auto done = OstraTest::OnNextModal([&](QWidget* pModal) {
            if (auto* pDialog = qobject_cast<CChaseDialog*>(pModal)) {
                strTitle = pDialog->GetTitle();
                pParent = pDialog->parentWidget();
            }
        });
        f.view.StartFilterByCustomStr("r0000");
        QVERIFY(*done);
        QVERIFY(translator.Contains("CFilterTreeView", "Processing..."));
        QCOMPARE(strTitle, QString("[CFilterTreeView]Processing..."));
        QCOMPARE(pParent, &f.view);
        QCOMPARE(f.NoPageRows(), (QList<int>{0, 1, 2, 3, 4}));
    }

    // Every change of the source and of both proxies happens in the GUI
    // thread, in all four waits.
    void changesInTheGuiThread()
    {
        const RealWait realWait;
        Fixture f;
        f.view.resize(300, 300);
        f.view.show();
        f.Search(NumberedRows(60));
        // Watching starts after the search, so the recorded changes come from the four waits
        // below: two filters, the re-paging after a resize, and OnSignalOkBtnClick.
        CThreadRecorder recorder;
        recorder.Watch(&f.model);
        recorder.Watch(f.PageProxy());
        recorder.Watch(f.view.GetModelNoPageInfo());

        f.view.StartFilterByTextgroup({{"r00001;r00002;r00010;r00020"}, {}, {}}, {false, true, true});
        QCOMPARE(f.NoPageRows(), (QList<int>{1, 2, 10, 20}));
        f.view.StartFilterByCustomStr("k1");
        QCOMPARE(f.NoPageRows().size(), 20);
        QSignalSpy modelChanged(&f.view, SIGNAL(SignalModelChanged(int, int, bool)));
        f.view.resize(300, 200);
        QTRY_COMPARE_WITH_TIMEOUT(modelChanged.count(), 1, 5000);
        QVERIFY(QMetaObject::invokeMethod(&f.view, "OnSignalOkBtnClick"));
        QCOMPARE(modelChanged.count(), 2);
        QCOMPARE(f.view.model(), f.PageProxy());

        // Without this check the loop would pass even if no change had been recorded.
        QVERIFY(!recorder.lstThreads.isEmpty());
        for (QThread* pThread : qAsConst(recorder.lstThreads))
            QCOMPARE(pThread, QThread::currentThread());
    }

    // The host changes the source from a timer while the dialog waits: the
    // copy the pool thread tested is stale, and the result still is right.
    void sourceChangesDuringTheWait()
    {
        const RealWait realWait;
        Fixture f;
        f.SetRowsPerPage(10);
        f.Search(NumberedRows(300));
        int iStep = 0;
        QTimer timer;
        timer.setInterval(3);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++iStep;
            switch (iStep % 3) {
            case 0: {
                // The number is 1000 plus a multiple of 3, so each inserted row carries k1 and
                // must turn up in the result. The modulus of rowCount() + 1 also allows appending
                // at the end.
                QList<CTreeViewItem*> lstItems{Item(NumberedRows(1, 1000 + iStep).first())};
                f.model.insertRows(iStep % (f.model.rowCount() + 1), lstItems);
                break;
            }
            case 1:
                if (f.model.rowCount() > 0)
                    f.model.removeRows((iStep * 7) % f.model.rowCount(), 1);
                break;
            default:
                // Reached at steps 2, 5, 8 and so on. Odd steps write "k1 new" and even ones
                // "other", so an existing row can gain or lose its match after it was tested.
                if (f.model.rowCount() > 0)
                    f.model.setData(f.model.index((iStep * 13) % f.model.rowCount(), 1),
                                    iStep % 2 ? QStringLiteral("k1 new") : QStringLiteral("other"));
                break;
            }
        });
        // StartFilterByCustomStr first sends the counts of its reset, and this starts the timer
        // just before the wait for the filter. Using the timer as context ends the connection with
        // it.
        QObject::connect(&f.view, &CFilterTreeView::SignalModelChanged, &timer, [&] { timer.start(); });
        f.view.StartFilterByCustomStr("k1");
        timer.stop();
        // Guards the test itself: with too few steps, the source would hardly have changed during
        // the wait and the checks below would prove little.
        QVERIFY(iStep > 10);

        // Worked out from the source as it stands after the last change, independently of the
        // view. Sets are compared, so the order of the proxy does not matter here.
        std::set<int> setExpected;
        for (int r = 0; r < f.model.rowCount(); ++r) {
            if (RowMatches(f.model, r, "k1"))
                setExpected.insert(r);
        }
        const QList<int> lstNoPage = f.NoPageRows();
        QCOMPARE(std::set<int>(lstNoPage.begin(), lstNoPage.end()), setExpected);
        const QList<int> lstBasis = f.PageRows();
        QCOMPARE(lstBasis.size(), int(setExpected.size()));
        for (int i = 0; i < lstBasis.size(); ++i)
            QCOMPARE(f.Tag(lstBasis.at(i)), FilterTreePageTag(i / 10 + 1));
        // Adding 9 before dividing rounds up: 100 rows give 10 pages, 101 give 11.
        QCOMPARE(f.LastModelChanged(), Changed((lstBasis.size() + 9) / 10, lstBasis.size()));
    }

    // A host slot run by the dialog's loop deletes the view.
    void viewDestroyedDuringTheWait()
    {
        const RealWait realWait;
        CTreeViewModel model;
        model.insertColumns(0, 3);
        QPointer<CFilterTreeView> pView = new CFilterTreeView;
        pView->SetSourceModel(&model);
        QList<CTreeViewItem*> lstItems;
        for (const QStringList& lstTexts : NumberedRows(50))
            lstItems.append(Item(lstTexts));
        pView->AddTopLevelItems(lstItems);
        pView->EndSearch();
        // The timer needs a plain pointer to delete, while the QPointer turns null once the view
        // is gone. After the filter call pRaw may dangle, so only pView is looked at.
        CFilterTreeView* pRaw = pView.data();
        // A zero timer fires only when an event loop runs, which here is the dialog's own, in the
        // middle of StartFilterByCustomStr. That call must return without touching the deleted
        // view.
        QTimer::singleShot(0, [pRaw] { delete pRaw; });
        pRaw->StartFilterByCustomStr("k1");
        QVERIFY(pView.isNull());
        // The source belongs to the host: deleting the view leaves its 50 rows in place.
        QCOMPARE(model.rowCount(), 50);
    }
};

// Q_OBJECT is used in a .cpp file, so the generated .moc has to be included here, after the class
// definition.
OSTRA_TEST_MAIN(TestFilterTreeView)
#include "tst_FilterTreeView.moc"
