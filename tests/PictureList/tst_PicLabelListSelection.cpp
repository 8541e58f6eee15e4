/*
 * Drives a picture list with synthetic mouse input and host calls, then checks which cells are
 * selected, checked or hovered and which signals went out. The scenario table holds gestures as
 * short step strings; RunStep turns each into clicks or drags on a freshly built Page, and signal
 * spies count what the list reports. The remaining tests build their own lists and call the API
 * directly. Two ways of naming a picture run through all of it: zero-based cell indices on the
 * page and one-based serials, so cell 2 is serial 3.
 */
#include "MouseSequence.h"
#include "PictureList/PicLabelList.h"
#include "TestSupport.h"

#include <QLayout>

using namespace OstraGUIToolkit;

namespace {

// A shown list of 400 x 300 with one laid-out page of 9 cells (3 x 3),
// serials 1 to 9 for the cells 0 to 8.
struct Page
{
    CPicLabelList list{100, 80};
    QList<CPicBaseLabel*> cells;

    // With a count above 9 the surplus pictures land on a second page, and cells still covers page
    // 1 alone.
    explicit Page(int count = 9)
    {
        list.resize(400, 300);
        list.show();
        QList<QString> paths;
        // Path i gets serial i + 1, so "/pictures/0.png" is serial 1.
        for (int i = 0; i < count; ++i)
            paths << QStringLiteral("/pictures/%1.png").arg(i);
        list.AddPics(paths);
        list.ShowPage(1);
        // The layout must have placed the cells before a test uses Centre(), because drags are
        // aimed at those positions.
        list.layout()->activate();
        QCoreApplication::processEvents();
        list.GetPicLabels(&cells);
    }

    // Walks the cells in ascending order, so expected lists must be ascending too.
    QList<int> Selected() const
    {
        QList<int> indices;
        for (int i = 0; i < cells.size(); ++i) {
            if (cells[i]->IsSelected())
                indices << i;
        }
        return indices;
    }
    // In the coordinates of the list, which is what Drag and mapToGlobal take.
    QPoint Centre(int index) const { return cells[index]->geometry().center(); }
};

// Both points count as outside every cell, and events for them are sent to the list itself, so a
// press here can start a selection band.
const QPoint kEmptyTop(395, 5);
const QPoint kEmptyBottom(395, 290);

// Needs at least one point. The last point gets a move before the release, so the band has its
// final size when the button goes up.
void Drag(Page& page, const QList<QPoint>& points, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(&page.list, Qt::LeftButton, modifiers, points.first());
    for (const QPoint& point : points.mid(1))
        OstraTest::Mouse::Move(&page.list, point, Qt::LeftButton, modifiers);
    QTest::mouseRelease(&page.list, Qt::LeftButton, modifiers, points.last());
}

// The first character picks the gesture and the digits after it the cell index: "d4" drags a band
// from empty space to the centre of cell 4. Capitals are the same gesture with Ctrl. For "e" and
// "s" the index parses to 0 and is not used. A step must not be empty, and an unknown letter does
// nothing.
void RunStep(Page& page, const QString& step)
{
    const QChar kind = step.at(0);
    const int index = step.mid(1).toInt();
    if (kind == QLatin1Char('c'))
        QTest::mouseClick(page.cells[index], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    else if (kind == QLatin1Char('C'))
        QTest::mouseClick(page.cells[index], Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    else if (kind == QLatin1Char('e'))
        QTest::mouseClick(&page.list, Qt::LeftButton, Qt::NoModifier, kEmptyBottom);
    else if (kind == QLatin1Char('d'))
        Drag(page, {kEmptyTop, page.Centre(index)}, Qt::NoModifier);
    else if (kind == QLatin1Char('D'))
        Drag(page, {kEmptyTop, page.Centre(index)}, Qt::ControlModifier);
    else if (kind == QLatin1Char('r'))
        Drag(page, {kEmptyTop, page.Centre(index), QPoint(390, 8)}, Qt::NoModifier);
    else if (kind == QLatin1Char('s'))
        page.list.SetSupportMultiSel(false);
}

} // namespace

class TestPicLabelListSelection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and after every data row.
    void cleanup();
    void scenarios_data();
    void scenarios();
    void bandIsPainted();
    void hostSelection();
    void selectedPicsIntoModel();
    void checkBoxes();
    void checkOnOtherPage();
    void hoverIndex();
};

void TestPicLabelListSelection::cleanup()
{
    // A plain event resets the modifier state a Ctrl event left behind.
    QWidget widget;
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void TestPicLabelListSelection::scenarios_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("changes");
    // The serial of the last SignalPicLabelClickedWithLsh, 0 for none.
    QTest::addColumn<uint>("lastLsh");

    // In each row with a selection, lastLsh is the serial of the lowest selected cell, not of the
    // cell clicked last: after c2 and C4 it is 3, although cell 4 has serial 5.
    QTest::newRow("click, Ctrl-click") << QStringList{"c2", "C4"} << QList<int>{2, 4} << 2 << 3u;
    QTest::newRow("Ctrl-click deselects") << QStringList{"c2", "C4", "C4"} << QList<int>{2} << 3 << 3u;
    QTest::newRow("without multi-selection") << QStringList{"s", "c2", "C4"} << QList<int>{4} << 2 << 5u;
    // The band runs from the top right to the centre of cell 4, so it touches columns 1 and 2 of
    // rows 0 and 1: cells 1, 2, 4 and 5. It counts as one change, not four.
    QTest::newRow("band from empty space") << QStringList{"d4"} << QList<int>{1, 2, 4, 5} << 1 << 2u;
    // The band shrinks back to empty space before the release, so passing over cells on the way
    // reports nothing.
    QTest::newRow("band dragged back") << QStringList{"r4"} << QList<int>{} << 0 << 0u;
    QTest::newRow("Ctrl band toggles the reported selection")
        << QStringList{"c1", "C2", "D4"} << QList<int>{4, 5} << 3 << 5u;
    // The second click leaves the selection as it was but is still reported, hence two changes.
    QTest::newRow("click on the only selected cell") << QStringList{"c2", "c2"} << QList<int>{2} << 2 << 3u;
    QTest::newRow("press on empty space") << QStringList{"c2", "e"} << QList<int>{2} << 1 << 3u;
}

void TestPicLabelListSelection::scenarios()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, selected);
    QFETCH(int, changes);
    QFETCH(uint, lastLsh);

    Page page;
    // Created after Page has been filled, so signals from building it are not counted. SIGNAL()
    // matches by text at run time: a changed signature gives an invalid spy, not a compile error.
    QSignalSpy changeSpy(&page.list, SIGNAL(SignalPicSelectChanged()));
    QSignalSpy lshSpy(&page.list, SIGNAL(SignalPicLabelClickedWithLsh(uint)));
    for (const QString& step : steps)
        RunStep(page, step);
    QCOMPARE(page.Selected(), selected);
    QCOMPARE(changeSpy.count(), changes);
    QCOMPARE(lshSpy.isEmpty() ? 0u : lshSpy.last().at(0).toUInt(), lastLsh);
    // Both signals come in pairs. The one row that ends with an empty selection has no change at
    // all, so it expects none of either.
    QCOMPARE(lshSpy.count(), selected.isEmpty() ? 0 : changes);
}

void TestPicLabelListSelection::bandIsPainted()
{
    Page page;
    page.list.setProperty("m_colorBoxSel", QColor(Qt::red));
    QTest::mousePress(&page.list, Qt::LeftButton, Qt::NoModifier, QPoint(340, 20));
    OstraTest::Mouse::Move(&page.list, QPoint(380, 290), Qt::LeftButton);
    const QImage during = page.list.grab().toImage();
    // The band's left edge lies at x = 340, where the drag began. The pixel at x = 360 is inside
    // the band and must not be red, so only the outline is drawn in this colour.
    QCOMPARE(during.pixelColor(340, 100), QColor(Qt::red));
    QCOMPARE(during.pixelColor(360, 100) == QColor(Qt::red), false);
    QTest::mouseRelease(&page.list, Qt::LeftButton, Qt::NoModifier, QPoint(380, 290));
    QCOMPARE(page.list.grab().toImage().pixelColor(340, 100) == QColor(Qt::red), false);
}

void TestPicLabelListSelection::hostSelection()
{
    Page page;
    QSignalSpy changeSpy(&page.list, SIGNAL(SignalPicSelectChanged()));
    page.list.SelectAllPics();
    QCOMPARE(page.list.GetSelectedPicCount(), 9);
    page.list.SetNoSelectedPic();
    QCOMPARE(page.list.GetSelectedPicCount(), 0);
    // SetPicSelect takes a cell index, and indices off the page are ignored.
    page.list.SetPicSelect(99, true);
    page.list.SetPicSelect(-1, true);
    QCOMPARE(page.list.GetSelectedPicCount(), 0);
    // SetPicSelected takes a serial: 3 selects cell 2, and the unknown 42 changes nothing.
    page.list.SetPicSelected(3, true);
    page.list.SetPicSelected(42, true);
    QCOMPARE(page.Selected(), QList<int>{2});
    QCOMPARE(page.list.GetSelectedPics(nullptr), QList<uint>{3});
    page.list.SetPicSelected(3, false);
    QCOMPARE(page.list.GetSelectedPicCount(), 0);
    // Selection set by the host is silent; SignalPicSelectChanged is left to the user's mouse.
    QCOMPARE(changeSpy.count(), 0);
}

void TestPicLabelListSelection::selectedPicsIntoModel()
{
    CPicDataModel listModel;
    CPicLabelList list(100, 80);
    list.resize(400, 300);
    list.SetModel(&listModel);
    list.AddPics(QList<QString>{"a", "b", "c"});
    QVERIFY(list.ShowPage(1));
    list.SetPicSelect(0, true);
    list.SetPicSelect(2, true);

    CDataItem stale;
    CPicDataModel caller;
    // Item 9 is there to show that the caller's model is emptied before the selected items go in:
    // two items remain, 1 and 3.
    caller.AddItem(9, &stale);
    QCOMPARE(list.GetSelectedPics(&caller), (QList<uint>{1, 3}));
    QCOMPARE(caller.GetItemNum(), 2);
    QVERIFY(!caller.GetItem(9));
    QCOMPARE(caller.GetItem(3), listModel.GetItem(3));

    // Without a list model nothing is copied, but the caller's is emptied.
    CPicLabelList bare(100, 80);
    bare.resize(400, 300);
    bare.AddPics(QList<QString>{"a"});
    QVERIFY(bare.ShowPage(1));
    bare.SetPicSelect(0, true);
    QCOMPARE(bare.GetSelectedPics(&caller), QList<uint>{1});
    QCOMPARE(caller.GetItemNum(), 0);
}

void TestPicLabelListSelection::checkBoxes()
{
    CPicLabelList empty(100, 80);
    // A list without pictures counts as fully checked.
    QVERIFY(empty.IsAllChecked());

    Page page(4);
    page.list.SetCheckBoxVisible(true);
    QSignalSpy spy(&page.list, SIGNAL(SignalPicCheckStateChanged()));
    page.list.SetPicChecked(2, true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!page.list.IsAllChecked());
    page.list.SetAllCheckBoxState(true);
    // One signal from before plus one each for pictures 1, 3 and 4. Picture 2 was already checked
    // and sends none.
    QCOMPARE(spy.count(), 4);
    QVERIFY(page.list.IsAllChecked());
    QCOMPARE(page.list.GetCheckedPicCount(), 4);
    page.list.SetPicChecked(1, false);
    QCOMPARE(page.list.GetCheckedPics(nullptr), (QList<uint>{2, 3, 4}));
    // The checked pictures, not the selected ones.
    page.list.SetPicSelect(0, true);
    // Picture 1 is now selected but unchecked, while 2, 3 and 4 are checked, so the result tells
    // the two states apart.
    QList<tagPictureInfo> infos;
    page.list.GetSelectPicsInfo(&infos);
    QCOMPARE(infos.size(), 3);
    QCOMPARE(infos.first().uiPicLsh, 2u);
}

void TestPicLabelListSelection::checkOnOtherPage()
{
    Page page(12);
    QSignalSpy spy(&page.list, SIGNAL(SignalPicCheckStateChanged()));
    // Serial 11 is on page 2 while page 1 is shown; the call has no effect on the count and sends
    // no signal.
    page.list.SetPicChecked(11, true);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(page.list.GetCheckedPicCount(), 0);
}

void TestPicLabelListSelection::hoverIndex()
{
    Page page;
    QCOMPARE(page.list.GetButClickedPic(), 0);
    QCursor::setPos(page.list.mapToGlobal(page.Centre(5)));
    OstraTest::Mouse::Enter(page.cells[5], QPoint(20, 20));
    QCOMPARE(page.list.GetButClickedPic(), 5);
    // Outside every cell the index stays.
    QCursor::setPos(page.list.mapToGlobal(kEmptyBottom));
    // The event goes to cell 1 while the cursor is over empty space. The index stays 5, so it
    // follows the cursor position and not the cell that got the event.
    OstraTest::Mouse::Enter(page.cells[1], QPoint(20, 20));
    QCOMPARE(page.list.GetButClickedPic(), 5);
}

OSTRA_TEST_MAIN(TestPicLabelListSelection)
#include "tst_PicLabelListSelection.moc"
