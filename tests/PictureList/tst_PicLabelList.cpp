/*
 * Checks how a CPicLabelList keeps picture records under serials, spreads them over pages and
 * builds cells for the page on show. Adding, deleting and most setters work on the records;
 * ShowPage turns one page of them into cells, so the tests call it before they look at a cell.
 * Changes of the page count come back through SignalSetPageInfo as the number of pages and the
 * current page. The last tests cover lifetimes: who frees the data items, and what happens when a
 * host rebuilds the page from inside a cell's own signal.
 */
#include "FocusWindow.h"
#include "LineEdit/LineEdit.h"
#include "MouseSequence.h"
#include "PictureList/PicLabelList.h"
#include "TestSupport.h"
#include "ToolTip/ToolTip.h"

#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Set when the build runs under AddressSanitizer. IsPoisoned then gives real answers; without it
// itemsAreOwnedByTheList is skipped.
#define OSTRA_HAVE_ASAN 1
#endif

using namespace OstraGUIToolkit;

namespace {

const QString kBackground = QStringLiteral(":/Pellor/TvwallSence/Images/TvwallSence/MonitorArea.png");

// Numbers the paths from the given start, so the paths of one call differ and none is taken for a
// duplicate. The tests do not create these files, as paging and serials need no picture.
QList<QString> Paths(int count, int from = 0)
{
    QList<QString> paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/pictures/%1.png").arg(from + i);
    return paths;
}

QPixmap Filled(const QSize& size, const QColor& color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// A hidden list 400 x 300 with cells 100 x 80 and gap 5: 3 x 3 a page.
struct ListFixture
{
    CPicLabelList list{100, 80};
    // The size is set by hand because the list stays hidden in most tests and gets no size from a
    // window. It has to be known before pictures are added, since the page count follows from it.
    ListFixture(int width = 400, int height = 300) { list.resize(width, height); }

    QList<CPicBaseLabel*> Cells()
    {
        QList<CPicBaseLabel*> cells;
        list.GetPicLabels(&cells);
        return cells;
    }
    // Gives null for an index beyond the page: value() returns a null pointer there, and
    // qobject_cast passes null on. Fetch the cell again after a rebuild, since the old pointer
    // belongs to a cell that is going away.
    CPicLabel* Cell(int index) { return qobject_cast<CPicLabel*>(Cells().value(index)); }
    // Takes the latest signal as page count and current page. An empty list means that there was
    // no signal, which differs from the pair 0, 0 sent by DelAllPics.
    QList<uint> PageInfo(const QSignalSpy& spy) const
    {
        if (spy.isEmpty())
            return {};
        return {spy.last().at(0).toUInt(), spy.last().at(1).toUInt()};
    }
};

QColor PlaceholderBase(const QString& path)
{
    const QImage image = OstraTest::PlaceholderImage(path);
    return image.pixelColor(image.width() - 1, image.height() - 1);
}

// Asks AddressSanitizer about the address and does not read the object, so it may be given a
// pointer to freed memory. Without the sanitizer the answer is false and proves nothing.
bool IsPoisoned(const void* pointer)
{
#ifdef OSTRA_HAVE_ASAN
    return __asan_address_is_poisoned(pointer) != 0;
#else
    Q_UNUSED(pointer)
    return false;
#endif
}

} // namespace

// Each test builds its own list or lists, so serials start at 1 again and no order between tests
// matters.
class TestPicLabelList : public QObject
{
    Q_OBJECT

private slots:
    void paging_data();
    void paging();
    void currentPageFollowsPageCount();
    void spacers();
    void cellsTakeListSettings();
    void serials();
    void duplicates();
    void insert();
    void lookups();
    void recordSettersLeaveShownCells();
    void unknownSerials();
    void showPageRange();
    void delAllPicsKeepsPageCount_data();
    void delAllPicsKeepsPageCount();
    void delPicsUnknownSerial();
    void rowsOfOtherCellsClose();
    void rowCommitUpdatesRecord();
    void startTextsPopNoTip();
    void pixmapsSurviveRebuilds();
    void itemsAreOwnedByTheList_data();
    void itemsAreOwnedByTheList();
    void rebuildFromCellSignal_data();
    void rebuildFromCellSignal();
};

// The last column holds the number of cells on each page, in page order; it is empty where the
// list has no room for a page.
void TestPicLabelList::paging_data()
{
    QTest::addColumn<QSize>("listSize");
    QTest::addColumn<QSize>("cellSize");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("count");
    // Empty: no signal.
    QTest::addColumn<QList<uint>>("pageInfo");
    QTest::addColumn<QList<int>>("pictures");

    // Nine cells fit, so 10 pictures make 9 + 1 on two pages, and the next row shows that exactly
    // 9 do not open a second one.
    QTest::newRow("3 x 3") << QSize(400, 300) << QSize(100, 80) << 5 << 10 << QList<uint>{2, 1}
                           << QList<int>{9, 1};
    QTest::newRow("one page") << QSize(400, 300) << QSize(100, 80) << 5 << 9 << QList<uint>{1, 1}
                              << QList<int>{9};
    // One column of three rows holds 3 pictures, so 10 of them need four pages: 3 + 3 + 3 + 1.
    QTest::newRow("209 wide, one column") << QSize(209, 300) << QSize(100, 80) << 5 << 10 << QList<uint>{4, 1}
                                          << QList<int>{3, 3, 3, 1};
    QTest::newRow("109 wide, no pages") << QSize(109, 300) << QSize(100, 80) << 5 << 10 << QList<uint>{}
                                        << QList<int>{};
    QTest::newRow("too low") << QSize(400, 84) << QSize(100, 80) << 5 << 10 << QList<uint>{} << QList<int>{};
    // Cells are laid out in steps of cell size plus gap, here 10 - 6 = 4, so the ten fit on one
    // page. In the next two rows the step is 10 - 10 = 0 and 10 - 20 = -10, which must give no
    // pages instead of a division by zero or a negative count.
    QTest::newRow("gap -6") << QSize(400, 300) << QSize(10, 10) << -6 << 10 << QList<uint>{1, 1}
                            << QList<int>{10};
    QTest::newRow("gap -10, no divisor") << QSize(400, 300) << QSize(10, 10) << -10 << 10 << QList<uint>{}
                                         << QList<int>{};
    QTest::newRow("gap -20, negative divisor") << QSize(400, 300) << QSize(10, 10) << -20 << 10
                                               << QList<uint>{} << QList<int>{};
}

void TestPicLabelList::paging()
{
    QFETCH(QSize, listSize);
    QFETCH(QSize, cellSize);
    QFETCH(int, gap);
    QFETCH(int, count);
    QFETCH(QList<uint>, pageInfo);
    QFETCH(QList<int>, pictures);

    CPicLabelList list(uint(cellSize.width()), uint(cellSize.height()));
    list.resize(listSize);
    list.SetPicLabelGap(gap);
    QSignalSpy spy(&list, SIGNAL(SignalSetPageInfo(uint, uint)));
    list.AddPics(Paths(count));
    // Serves for its PageInfo function alone; its own list stays empty.
    ListFixture helper;
    QCOMPARE(helper.PageInfo(spy), pageInfo);
    // A batch reports the pages once, not once per picture.
    QCOMPARE(spy.count(), pageInfo.isEmpty() ? 0 : 1);

    // Each page shows its share; single adds page as a batch does.
    for (int page = 0; page < pictures.size(); ++page) {
        QVERIFY(list.ShowPage(uint(page + 1)));
        QList<CPicBaseLabel*> cells;
        list.GetPicLabels(&cells);
        QCOMPARE(cells.size(), pictures[page]);
    }
    CPicLabelList single(uint(cellSize.width()), uint(cellSize.height()));
    single.resize(listSize);
    single.SetPicLabelGap(gap);
    QSignalSpy singleSpy(&single, SIGNAL(SignalSetPageInfo(uint, uint)));
    for (const QString& path : Paths(count))
        single.AddPic(path);
    // Compares just the last signal, since adding one by one may report in between.
    QCOMPARE(helper.PageInfo(singleSpy), pageInfo);
    for (int page = 0; page < pictures.size(); ++page) {
        QVERIFY(single.ShowPage(uint(page + 1)));
        QList<CPicBaseLabel*> cells;
        single.GetPicLabels(&cells);
        QCOMPARE(cells.size(), pictures[page]);
    }
}

// 27 pictures fill three pages. With 10 gone the other 17 need two, so page 3 no longer exists and
// the current page has to fall back to 2.
void TestPicLabelList::currentPageFollowsPageCount()
{
    ListFixture f;
    const QList<uint> serials = f.list.AddPics(Paths(27));
    QVERIFY(f.list.ShowPage(3));
    QSignalSpy spy(&f.list, SIGNAL(SignalSetPageInfo(uint, uint)));
    f.list.DelPics(serials.mid(0, 10));
    QCOMPARE(f.PageInfo(spy), (QList<uint>{2, 2}));
}

// Seven pictures fill two rows of three and put one cell in the third. Points are written as
// column and row: a full row ends in a horizontal spacer in column 3, the short row has none, and
// one vertical spacer lies below in row 3.
void TestPicLabelList::spacers()
{
    ListFixture f;
    f.list.AddPics(Paths(7));
    QVERIFY(f.list.ShowPage(1));
    auto* grid = qobject_cast<QGridLayout*>(f.list.layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 5);
    QList<QPoint> horizontal;
    QList<QPoint> vertical;
    QList<QPoint> cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* item = grid->itemAt(i);
        // A spacer is told apart by the direction it expands in, as the layout hands out both
        // kinds as plain items.
        if (QSpacerItem* spacer = item->spacerItem())
            (spacer->expandingDirections() & Qt::Horizontal ? horizontal : vertical) << QPoint(column, row);
        else
            cells << QPoint(column, row);
    }
    QCOMPARE(horizontal, (QList<QPoint>{{3, 0}, {3, 1}}));
    QCOMPARE(vertical, (QList<QPoint>{{0, 3}}));
    QCOMPARE(cells.size(), 7);
    QCOMPARE(cells.last(), QPoint(0, 2));
    for (CPicBaseLabel* cell : f.Cells())
        QCOMPARE(cell->size(), QSize(100, 80));
}

// Settings are handed over when a cell is built, so they come before ShowPage here.
void TestPicLabelList::cellsTakeListSettings()
{
    ListFixture f;
    f.list.setProperty("m_colorBoxSel", QColor(Qt::red));
    f.list.SetPictureShowType(true);
    f.list.SetPictureButtonShow(true);
    f.list.SetVeskPictureBtnShow(true);
    f.list.AddPic(Filled(QSize(200, 50), Qt::blue));
    QVERIFY(f.list.ShowPage(1));
    CPicLabel* cell = f.Cell(0);
    QCOMPARE(cell->property("m_colorSel").value<QColor>(), QColor(Qt::red));

    // Keep-aspect: the placeholder shows above and below the picture.
    const QImage image = cell->grab().toImage();
    // A 200 x 50 picture kept in proportion is at most 25 high in a cell 100 wide. It covers the
    // middle at row 40, and row 6 lies well above it.
    QCOMPARE(image.pixelColor(50, 40), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(50, 6), PlaceholderBase(kBackground));

    OstraTest::Mouse::Enter(cell, QPoint(10, 10));
    QVERIFY(!cell->findChild<CPushButton*>()->isHidden());
    QVERIFY(!cell->findChild<CPicLabelWidget*>()->isHidden());

    // Settings reach only cells built afterwards.
    f.list.SetPictureButtonShow(false);
    OstraTest::Mouse::Leave(cell);
    OstraTest::Mouse::Enter(cell, QPoint(10, 10));
    QVERIFY(!cell->findChild<CPushButton*>()->isHidden());
}

// Paths, batches and pixmaps draw from one counter. A serial freed by DelPics is not given out
// again, so 4 follows the deleted 3; DelAllPics starts again at 1.
void TestPicLabelList::serials()
{
    ListFixture f;
    QCOMPARE(f.list.AddPic(QStringLiteral("a")), 1u);
    QCOMPARE(f.list.AddPic(QStringLiteral("b")), 2u);
    QCOMPARE(f.list.AddPic(QStringLiteral("c")), 3u);
    QVERIFY(f.list.DelPics(3u));
    QCOMPARE(f.list.AddPic(QStringLiteral("d")), 4u);
    QCOMPARE(f.list.AddPics(QList<QString>{"e", "f"}), (QList<uint>{5, 6}));
    QCOMPARE(f.list.AddPic(Filled(QSize(4, 4), Qt::red)), 7u);
    QVERIFY(f.list.DelAllPics());
    QCOMPARE(f.list.AddPic(QStringLiteral("g")), 1u);
}

// AddPic with a known path returns the serial it already has, adds no record and uses up no
// serial, so the next new picture gets 2. Empty paths are exempt and get a record each time.
void TestPicLabelList::duplicates()
{
    ListFixture f;
    QCOMPARE(f.list.AddPic(QStringLiteral("a")), 1u);
    QCOMPARE(f.list.AddPic(QStringLiteral("a")), 1u);
    QCOMPARE(f.list.IsContain(2u), -1);
    QCOMPARE(f.list.AddPic(QString()), 2u);
    QCOMPARE(f.list.AddPic(QString()), 3u);

    // Batches do not test for duplicates; lookups take the first match.
    ListFixture g;
    QCOMPARE(g.list.AddPics(QList<QString>{"a", "x", "a"}), (QList<uint>{1, 2, 3}));
    QCOMPARE(g.list.IsContain(QStringLiteral("a")), 0);
    QVERIFY(g.list.DelPics(1u));
    // IsContain gives a position or -1, not a serial. With serial 1 gone the order is x, a, so the
    // remaining a is at position 1 and AddPic finds its serial 3.
    QCOMPARE(g.list.IsContain(QStringLiteral("a")), 1);
    QCOMPARE(g.list.AddPic(QStringLiteral("a")), 3u);
}

// A negative position is refused with 0xFFFFFFFF. At position 0 p is already there, so its serial
// 1 comes back and nothing is added; at position 1 p gets a new record, which makes the order 1,
// 3, 2. Position 99 lies past the end and appends.
void TestPicLabelList::insert()
{
    ListFixture f;
    f.list.AddPics(QList<QString>{"p", "q"});
    QCOMPARE(f.list.InsertPic(-1, QStringLiteral("p")), 0xFFFFFFFFu);
    QCOMPARE(f.list.InsertPic(0, QStringLiteral("p")), 1u);
    QCOMPARE(f.list.InsertPic(1, QStringLiteral("p")), 3u);
    QCOMPARE(f.list.IsContain(3u), 1);
    QCOMPARE(f.list.IsContain(2u), 2);
    QCOMPARE(f.list.InsertPic(99, QStringLiteral("r")), 4u);
    QCOMPARE(f.list.IsContain(4u), 3);
    QCOMPARE(f.list.IsContain(QStringLiteral("r")), 3);
}

// 0xFFFFFFFF stands for no such serial: in an empty list, after the last picture and for an
// unknown one. GetPicLabel knows the cells of the page on show, so it gives null until ShowPage
// has run.
void TestPicLabelList::lookups()
{
    ListFixture f;
    QCOMPARE(f.list.GetFirstPicLsh(), 0xFFFFFFFFu);
    f.list.AddPics(Paths(3));
    QCOMPARE(f.list.GetFirstPicLsh(), 1u);
    QCOMPARE(f.list.GetNextPicLsh(1), 2u);
    QCOMPARE(f.list.GetNextPicLsh(3), 0xFFFFFFFFu);
    QCOMPARE(f.list.GetNextPicLsh(9), 0xFFFFFFFFu);
    QVERIFY(!f.list.GetPicLabels(nullptr));
    QVERIFY(!f.list.GetPicLabel(1));
    QVERIFY(f.list.ShowPage(1));
    QCOMPARE(f.list.GetPicLabel(2)->GetPicLsh(), 2u);
}

// The text setters and UpdatePic change the record and leave the cell on show as it was; the next
// ShowPage brings the new values. UpdatePic does not alter the number of pictures and so sends no
// page info.
void TestPicLabelList::recordSettersLeaveShownCells()
{
    ListFixture f;
    f.list.AddPics(Paths(2));
    QVERIFY(f.list.ShowPage(1));
    f.list.SetPicText(1, QStringLiteral("caption"));
    f.list.SetPicLableText(1, QStringLiteral("n"), QStringLiteral("v"), QStringLiteral("i"));
    QSignalSpy spy(&f.list, SIGNAL(SignalSetPageInfo(uint, uint)));
    QVERIFY(f.list.UpdatePic(2, QStringLiteral("/elsewhere.png")));
    QCOMPARE(spy.count(), 0);
    QVERIFY(f.Cell(0)->toolTip().isEmpty());
    QCOMPARE(f.Cell(1)->GetPicPath(), QString());

    // Tips reach the shown cells at once.
    f.list.SetLabelTips(QList<QString>{"t1", "t2", "t3"});
    // Tips go to pictures by position, and the third has no picture to go to.
    QCOMPARE(f.Cell(1)->toolTip(), QStringLiteral("t2"));

    QVERIFY(f.list.ShowPage(1));
    // After the rebuild the caption takes the place of tip t1, while the second picture has no
    // caption and keeps t2.
    QCOMPARE(f.Cell(0)->toolTip(), QStringLiteral("caption"));
    QCOMPARE(f.Cell(1)->toolTip(), QStringLiteral("t2"));
}

// ignoreMessage comes before each call, because it announces the next message; one that never
// arrives fails the test. The text has to match exactly, with both blanks before the number.
void TestPicLabelList::unknownSerials()
{
    ListFixture f;
    f.list.AddPics(Paths(1));
    QTest::ignoreMessage(QtDebugMsg, "PicLsh  5 is not existed.");
    f.list.SetPicText(5, QStringLiteral("x"));
    QTest::ignoreMessage(QtDebugMsg, "PicLsh  5 is not existed.");
    QVERIFY(!f.list.UpdatePic(5, QStringLiteral("x")));
    QTest::ignoreMessage(QtDebugMsg, "PicLsh  5 is not existed.");
    f.list.SetPicEditText(5, QString(), QString(), QString());
    QSignalSpy spy(&f.list, SIGNAL(SignalModifyPicListInfo(uint, QString, QString, QString)));
    // No message is announced for this call: an unknown serial is passed over in silence and
    // nothing is signalled on.
    f.list.OnModifyPicInfo(5, QStringLiteral("a"), QString(), QString());
    QCOMPARE(spy.count(), 0);
}

// Pages count from 1, and three pictures make one page. A refused page leaves the cells on show in
// place.
void TestPicLabelList::showPageRange()
{
    ListFixture f;
    f.list.AddPics(Paths(3));
    QVERIFY(f.list.ShowPage(1));
    QVERIFY(!f.list.ShowPage(0));
    QVERIFY(!f.list.ShowPage(2));
    QCOMPARE(f.Cells().size(), 3);
}

void TestPicLabelList::delAllPicsKeepsPageCount_data()
{
    QTest::addColumn<bool>("showFirstPage");
    QTest::newRow("refill") << false;
    QTest::newRow("page 1 shown before refill") << true;
}

// DelAllPics reports 0 and 0 but keeps its own current page. Of the 45 pictures' five pages, page
// 3 was on show, so refilling with 36 reports 4 pages with 3 as the current one, or 1 if page 1
// was shown in between.
void TestPicLabelList::delAllPicsKeepsPageCount()
{
    QFETCH(bool, showFirstPage);

    ListFixture f;
    f.list.AddPics(Paths(45));
    QVERIFY(f.list.ShowPage(3));
    QSignalSpy spy(&f.list, SIGNAL(SignalSetPageInfo(uint, uint)));
    QVERIFY(f.list.DelAllPics());
    QCOMPARE(f.PageInfo(spy), (QList<uint>{0, 0}));
    QVERIFY(f.Cells().isEmpty());
    if (showFirstPage) {
        // The old page count still admits the page: an empty one.
        QVERIFY(f.list.ShowPage(1));
        QVERIFY(f.Cells().isEmpty());
    }
    f.list.AddPics(Paths(36));
    QCOMPARE(f.PageInfo(spy), (QList<uint>{4, showFirstPage ? 1u : 3u}));
}

// The two forms of DelPics treat an unknown serial differently: with a single serial it returns
// false and leaves the page alone.
void TestPicLabelList::delPicsUnknownSerial()
{
    ListFixture f;
    f.list.AddPics(Paths(3));
    QVERIFY(f.list.ShowPage(1));
    QTest::ignoreMessage(QtDebugMsg, "PicLsh  99 is not existed.");
    QVERIFY(!f.list.DelPics(99u));
    QCOMPARE(f.Cells().size(), 3);
    QTest::ignoreMessage(QtDebugMsg, "PicLsh  99 is not existed.");
    // Given a list, it returns true although nothing matched, and the cells of the page are gone
    // afterwards. An empty list is accepted too.
    QVERIFY(f.list.DelPics(QList<uint>{99}));
    QVERIFY(f.Cells().isEmpty());
    QVERIFY(f.list.DelPics(QList<uint>{}));
}

// At most one cell may have an edit row open, so opening a row in cell 0 has to close the one in
// cell 1. It is the list that links the cells here.
void TestPicLabelList::rowsOfOtherCellsClose()
{
    ListFixture f;
    f.list.AddPics(Paths(2));
    QVERIFY(f.list.ShowPage(1));
    f.list.SetPicLabelbEdit(true);
    // Counts the line edits that are not hidden. isHidden() works although the list itself is not
    // on show.
    const auto editorsOpen = [](CPicLabel* cell) {
        int open = 0;
        for (CLineEdit* edit : cell->findChildren<CLineEdit*>())
            open += edit->isHidden() ? 0 : 1;
        return open;
    };
    f.Cell(1)->ShowEditControls(1);
    QCOMPARE(editorsOpen(f.Cell(1)), 1);
    f.Cell(0)->ShowEditControls(0);
    QCOMPARE(editorsOpen(f.Cell(0)), 1);
    QCOMPARE(editorsOpen(f.Cell(1)), 0);
}

// A text set in a cell's row 0 travels to the list, which writes it to the record of that cell's
// picture and signals it with the serial.
void TestPicLabelList::rowCommitUpdatesRecord()
{
    ListFixture f;
    f.list.AddPics(Paths(2));
    f.list.SetPicEditText(1, QStringLiteral("en"), QStringLiteral("ev"), QStringLiteral("ei"));
    QVERIFY(f.list.ShowPage(1));
    QSignalSpy spy(&f.list, SIGNAL(SignalModifyPicListInfo(uint, QString, QString, QString)));
    f.Cell(0)->SetLableText(0, QStringLiteral("new"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 1u);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("new"));

    f.list.SetCheckBoxVisible(true);
    f.list.SetPicChecked(1, true);
    QList<tagPictureInfo> infos;
    // Reads the record back by way of the checked pictures. The name has changed, while the edit
    // name keeps the en set at the start.
    f.list.GetSelectPicsInfo(&infos);
    QCOMPARE(infos.size(), 1);
    QCOMPARE(infos[0].strName, QStringLiteral("new"));
    QCOMPARE(infos[0].strEditName, QStringLiteral("en"));
}

// Filling the edit rows while a page is built must not count as typing. The texts hold slash,
// colon and bar, and they have to reach the line edits unchanged without a tip popping up.
void TestPicLabelList::startTextsPopNoTip()
{
    ListFixture f;
    f.list.AddPics(Paths(2));
    f.list.SetPicEditText(1, QStringLiteral("a/b"), QStringLiteral("c:d"), QStringLiteral("e|f"));
    f.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    QVERIFY(f.list.ShowPage(1));
    QCoreApplication::processEvents();
    QVERIFY(!CToolTip::IsVisible());
    QCOMPARE(f.Cell(0)->findChildren<CLineEdit*>().first()->text(), QStringLiteral("a/b"));
}

// This picture has no file to load again, so the list has to hold on to the pixmap itself and give
// it to each new cell.
void TestPicLabelList::pixmapsSurviveRebuilds()
{
    ListFixture f;
    f.list.AddPic(Filled(QSize(40, 30), Qt::red));
    // Fetches the cell anew on each call, as a rebuild may replace it, and tests for null before
    // painting.
    const auto paintsRed = [&f]() {
        CPicLabel* cell = f.Cell(0);
        return cell && !cell->GetPixmap().isNull()
            && cell->grab().toImage().pixelColor(50, 40) == QColor(Qt::red);
    };
    QVERIFY(f.list.ShowPage(1));
    QVERIFY(paintsRed());
    QVERIFY(f.list.ShowPage(1));
    QVERIFY(paintsRed());
    f.list.RefreshCurrentPage();
    QVERIFY(paintsRed());
    // A new gap rebuilds the page as well, so it takes the same check as ShowPage and
    // RefreshCurrentPage.
    f.list.SetPicLabelGap(6);
    QVERIFY(paintsRed());
}

void TestPicLabelList::itemsAreOwnedByTheList_data()
{
    QTest::addColumn<QString>("removal");
    QTest::newRow("DelPics(uint)") << "one";
    QTest::newRow("DelPics(list)") << "list";
    QTest::newRow("DelAllPics") << "all";
    QTest::newRow("destruction") << "destroy";
    QTest::newRow("added under another model") << "other model";
}

// Items are created by the list and freed by it, however the picture goes away; the models merely
// hold pointers. Each row removes the first picture in another way and then looks whether its
// memory has been freed.
void TestPicLabelList::itemsAreOwnedByTheList()
{
    QFETCH(QString, removal);
#ifndef OSTRA_HAVE_ASAN
    // Leaves the test here, since IsPoisoned could not tell a freed item from a live one.
    QSKIP("needs AddressSanitizer");
#endif
    // Declared before the list, so they are destroyed after it and the list does not outlive a
    // model it was given.
    CPicDataModel model;
    CPicDataModel other;
    QScopedPointer<CPicLabelList> list(new CPicLabelList(100, 80));
    list->resize(400, 300);
    list->SetModel(&model);
    const uint uLsh = list->AddPic(QStringLiteral("a"));
    list->AddPic(QStringLiteral("b"));
    CDataItem* item = model.GetItem(uLsh);
    QVERIFY(item);
    QCOMPARE(model.GetItemNum(), 2);
    QVERIFY(!IsPoisoned(item));
    // Copies into a host's model are the list's own pointers.
    QVERIFY(list->ShowPage(1));
    list->SetPicSelect(0, true);
    CPicDataModel copy;
    QCOMPARE(list->GetSelectedPics(&copy), QList<uint>{uLsh});
    // The host's copy receives the same pointer, not a new item, so it is valid just as long as
    // the list keeps the picture.
    QCOMPARE(copy.GetItem(uLsh), item);

    if (removal == QLatin1String("one")) {
        QVERIFY(list->DelPics(uLsh));
        QCOMPARE(model.GetItemNum(), 1);
    } else if (removal == QLatin1String("list")) {
        QVERIFY(list->DelPics(QList<uint>{uLsh}));
    } else if (removal == QLatin1String("all")) {
        QVERIFY(list->DelAllPics());
        QCOMPARE(model.GetItemNum(), 0);
    } else if (removal == QLatin1String("destroy")) {
        list.reset();
    } else {
        // The item was entered in the first model, yet the list must free it with the second one
        // set. The first model still counts 2 afterwards, so its pointer for this serial must no
        // longer be followed.
        list->SetModel(&other);
        QVERIFY(list->DelPics(uLsh));
        QCOMPARE(model.GetItemNum(), 2);
    }
    QVERIFY(IsPoisoned(item));
}

void TestPicLabelList::rebuildFromCellSignal_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("refresh on a name edit") << "edit";
    QTest::newRow("removal on a double click") << "double";
    QTest::newRow("page on a click") << "click";
}

// A host slot that rebuilds or removes from inside a cell's own handler.
void TestPicLabelList::rebuildFromCellSignal()
{
    // In all three cases the signal comes from a cell whose handler is still running while the
    // page is rebuilt or the picture removed. Deleting the cell on the spot would pull the object
    // away from under that handler, so it must be hidden now and deleted later.
    QFETCH(QString, trigger);

    auto* list = new CPicLabelList(100, 80);
    list->setMinimumSize(400, 300);
    OstraTest::CFocusWindow window(list);
    window.Window()->resize(420, 360);
    QVERIFY(window.Activate());
    list->AddPics(Paths(3));
    QVERIFY(list->ShowPage(1));
    // Gives the new cells their places at once, without waiting for the layout to be processed, so
    // that mouse and focus reach the right cell.
    list->layout()->activate();
    QCoreApplication::processEvents();
    QList<CPicBaseLabel*> cells;
    list->GetPicLabels(&cells);
    // A QPointer turns null when its object is destroyed, which makes the moment of deletion
    // visible below.
    QPointer<CPicBaseLabel> old(cells.first());
    auto* cell = qobject_cast<CPicLabel*>(cells.first());

    if (trigger == QLatin1String("edit")) {
        connect(list, &CPicLabelList::SignalModifyPicListInfo, list, [list]() { list->RefreshCurrentPage(); });
        list->SetPicLabelbEdit(true);
        cell->ShowEditControls(0);
        CLineEdit* edit = cell->findChildren<CLineEdit*>().first();
        // Opening the row has to put the focus into it; Return then commits the typed text and
        // sets off the signal.
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (trigger == QLatin1String("double")) {
        connect(list, &CPicLabelList::SignalLabelDbClicked, list, [list](uint uLsh) { list->DelPics(uLsh); });
        OstraTest::Mouse::DoubleClick(cell, QPoint(20, 20));
    } else {
        connect(list, &CPicLabelList::SignalLabelClicked, list, [list]() { list->ShowPage(1); });
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }
    // The cell is still alive after its handler has returned, though already out of sight.
    QVERIFY(old);
    QVERIFY(old->isHidden());
    // Deferred deletions normally wait for the event loop, which the test function has not
    // returned to, so they are carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
}

OSTRA_TEST_MAIN(TestPicLabelList)
#include "tst_PicLabelList.moc"
