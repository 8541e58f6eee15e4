/*
 * Tests a control that pages several titled picture groups together, so that one page can end one
 * group and begin the next. Most tests start from Example, whose two groups fill one page and part
 * of a second; the expected positions follow from its 600 x 400 box. A test shows a page, lets the
 * fixture settle, and then fetches titles, lists and cells anew, because a rebuild replaces those
 * widgets. The rest checks what must survive or be dropped when groups are folded, filtered,
 * deleted or clicked, and that a refused paging keeps the old layout.
 */
#include "MouseSequence.h"
#include "PictureGroupFixture.h"
#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>

using namespace OstraGUIToolkit;

namespace {

// The example: groups of 25 and 3 pictures in a 600 x 400 group box.
struct Example : GroupFixture
{
    // Five pictures fit in a row and four rows under a title, so group 1 puts 20 pictures on page
    // 1 and five on page 2. Group 2 follows on page 2 with its title and one row of three.
    Example()
    {
        group.AddPicGroup(QStringLiteral("one"), Paths(25));
        group.AddPicGroup(QStringLiteral("two"), Paths(3));
        Settle();
    }
};

QList<bool> Accepted(CPictureGroup& group, uint last)
{
    // Shows each page from 0 to last, so it changes the current page as a side effect and ends on
    // the last page that was accepted. For Example with last = 3 the results are false, true,
    // false, false: 0 and 3 are out of range, and 2 is the last page.
    QList<bool> results;
    for (uint page = 0; page <= last; ++page)
        results << group.ShowGroupPage(page);
    return results;
}

// The button's object name follows the state of the group: m_pExpandButton while its pictures are
// shown, m_pFoldButton while it is folded. Trying both names lets a test click the button in
// either state.
QPushButton* ExpandOf(CTitleBar* bar)
{
    if (auto* button = bar->findChild<QPushButton*>(QStringLiteral("m_pExpandButton")))
        return button;
    return bar->findChild<QPushButton*>(QStringLiteral("m_pFoldButton"));
}

// Returns the first match, so the texts on one title have to differ. A text that no button has
// gives nullptr.
QPushButton* ButtonWithText(CTitleBar* bar, const QString& text)
{
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A template of one role button, enabled.
void AddTitleButton(CPictureGroup& group, int role, const QString& text)
{
    QList<tagTitleBtnInfo> buttons;
    tagTitleBtnInfo info;
    info.iRole = role;
    info.strText = text;
    buttons << info;
    group.AddButtoninTitle(&buttons);
}

} // namespace

class TestPictureGroup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void example();
    void examplePageTwo();
    void listsShowEveryPicture();
    void serials();
    void unknownGroups();
    void foldedGroup();
    void emptyGroup();
    void filter();
    void groupStartsOnNextPage();
    void emptyFirstPage();
    void continuationWithoutRoom();
    void tooSmall_data();
    void tooSmall();
    void deletedGroupStartsFresh();
    void titleButtons();
    void clickSelection_data();
    void clickSelection();
    void titleDoubleClickSelectsGroup();
    void moveToNext();
    void positionsAndDoubleClick();
    void extraInformation();
    void pageFromOwnSignal_data();
    void pageFromOwnSignal();
    void deletedGroupInKeptLayout();
};

void TestPictureGroup::cleanup()
{
    // QtTest calls cleanup() after each test function and each data row. Clicking a throwaway
    // widget makes the last mouse press belong to it and not to a picture of the test before.
    QWidget widget;
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void TestPictureGroup::example()
{
    Example f;
    QCOMPARE(f.group.GetPageNO(), 1u);
    QCOMPARE(f.group.GetPageCtrlHeiht(), 32);
    QCOMPARE(f.Box()->geometry(), QRect(0, 0, 600, 400));
    // True means that another page follows; compare page 2, which is built but gives false.
    QVERIFY(f.group.ShowGroupPage(1));
    f.Settle();
    const QList<CTitleBar*> bars = f.Bars();
    QCOMPARE(bars.size(), 1);
    // The title is 24 high and starts at 10, so the list begins at 34. Both are 8 narrower than
    // the box.
    QCOMPARE(bars[0]->geometry(), QRect(5, 10, 592, 24));
    QCOMPARE(bars[0]->GetIndex(), 1u);
    QCOMPARE(bars[0]->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("one"));
    const QList<CPicLabelList*> lists = f.Lists();
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists[0]->geometry(), QRect(5, 34, 592, 355));
    QCOMPARE(f.Cells(lists[0]).size(), 20);
}

void TestPictureGroup::examplePageTwo()
{
    Example f;
    // The last page: built, and false.
    QVERIFY(!f.group.ShowGroupPage(2));
    f.Settle();
    QCOMPARE(f.group.GetPageNO(), 2u);
    const QList<CTitleBar*> bars = f.Bars();
    QCOMPARE(bars.size(), 1);
    // The rest of group 1 comes first, without a title, from 8 to 100. After a gap of 5 the title
    // of group 2 starts at 105, and its list at 105 + 24 = 129.
    QCOMPARE(bars[0]->geometry(), QRect(5, 105, 592, 24));
    QCOMPARE(bars[0]->GetIndex(), 2u);
    const QList<CPicLabelList*> lists = f.Lists();
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists[0]->geometry(), QRect(5, 8, 592, 92));
    QCOMPARE(lists[1]->geometry(), QRect(5, 129, 592, 92));
    QCOMPARE(f.Cells(lists[0]).size(), 5);
    QCOMPARE(f.Cells(lists[1]).size(), 3);
    QVERIFY(!f.group.ShowGroupPage(3));
    QVERIFY(!f.group.ShowGroupPage(0));
    // Refused page numbers leave the current page alone.
    QCOMPARE(f.group.GetPageNO(), 2u);
    QVERIFY(!f.group.UpdateCurrentPage());
}

// The list pages with the group's columns: at 541 a list of its own width
// would take 4 columns and hide 4 pictures on its page 2.
void TestPictureGroup::listsShowEveryPicture()
{
    GroupFixture f(QSize(541, 400));
    f.group.AddPicGroup(QStringLiteral("one"), GroupFixture::Paths(25));
    f.group.AddPicGroup(QStringLiteral("two"), GroupFixture::Paths(3));
    QVERIFY(f.group.ShowGroupPage(1));
    f.Settle();
    CPicLabelList* list = nullptr;
    QVERIFY(f.group.GetPicListbyLsh(1, &list));
    QCOMPARE(f.Cells(list).size(), 20);
}

void TestPictureGroup::serials()
{
    GroupFixture f;
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("a"), {}), 1u);
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("b"), {}), 2u);
    QVERIFY(f.group.DelPicGroup(2));
    // The results fit a serial one above the highest in use. Once 2 is deleted the highest is 1,
    // so 2 is given again; once 1 is deleted the highest is still 2, so the next is 3 and the gap
    // at 1 stays open.
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("c"), {}), 2u);
    QVERIFY(f.group.DelPicGroup(1));
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("d"), {}), 3u);
    QVERIFY(f.group.ModifyPicGroup(3, QStringLiteral("D"), GroupFixture::Paths(2)));
    // The new list replaces the two pictures set just before: four cells are expected below, not
    // six.
    f.group.AddPicList(3, GroupFixture::Paths(4));
    f.Settle();
    QVERIFY(!f.group.ShowGroupPage(1));
    f.Settle();
    CPicLabelList* list = nullptr;
    QVERIFY(f.group.GetPicListbyLsh(3, &list));
    QCOMPARE(f.Cells(list).size(), 4);
    QCOMPARE(f.Bars().last()->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("D"));
}

void TestPictureGroup::unknownGroups()
{
    GroupFixture f;
    f.group.AddPicGroup(QStringLiteral("a"), GroupFixture::Paths(2));
    // ignoreMessage() has to come before the call that prints, and the test fails if the message
    // does not arrive. The text must match exactly, including the double space that qDebug makes
    // after a string ending in a space.
    QTest::ignoreMessage(QtDebugMsg, "The group is not existed.");
    f.group.AddPicList(5, GroupFixture::Paths(1));
    QTest::ignoreMessage(QtDebugMsg, "GroupLsh  5 is not existed.");
    QVERIFY(!f.group.ModifyPicGroup(5, QString(), {}));
    QTest::ignoreMessage(QtDebugMsg, "GroupLsh  5 is not existed.");
    QVERIFY(!f.group.DelPicGroup(5));
    QTest::ignoreMessage(QtDebugMsg, "The group is not existed.");
    CPicLabelList* list = nullptr;
    QVERIFY(!f.group.GetPicListbyLsh(5, &list));
    // GetSelectedPics() has two overloads taking a pointer, so a bare nullptr would be ambiguous.
    // Each cast picks one of them, and both must answer false.
    QVERIFY(!f.group.GetSelectedPics(static_cast<QList<CPicBaseLabel*>*>(nullptr)));
    QVERIFY(!f.group.GetSelectedPics(static_cast<QMap<uint, QList<uint>>*>(nullptr)));
    f.group.AddButtoninTitle(nullptr);
    QVERIFY(!f.group.ShowCurGroup(5));
}

void TestPictureGroup::foldedGroup()
{
    Example f;
    f.group.ShowGroupPage(1);
    f.Settle();
    // The click rebuilds the page. The title fetched for it must not be used again, so the list of
    // titles is read anew after settling.
    ExpandOf(f.Bars()[0])->click();
    f.Settle();
    // Folded: one page now, group 1 only a title.
    const QList<CTitleBar*> bars = f.Bars();
    QCOMPARE(bars.size(), 2);
    QCOMPARE(ExpandOf(bars[0])->objectName(), QStringLiteral("m_pFoldButton"));
    QCOMPARE(ExpandOf(bars[0])->toolTip(), QStringLiteral("Expand"));
    QCOMPARE(ExpandOf(bars[1])->objectName(), QStringLiteral("m_pExpandButton"));
    // A folded group takes only its title and the gap, 24 + 5 = 29, so the next title moves up
    // from page 2 to y 39 on page 1.
    QCOMPARE(bars[1]->y(), 10 + 29);
    CPicLabelList* list = nullptr;
    // A folded group has no list widget on the page, so the lookup fails although the group still
    // exists.
    QVERIFY(!f.group.GetPicListbyLsh(1, &list));
    QCOMPARE(f.Lists().size(), 1);

    f.group.ExpandAllPicList();
    f.Settle();
    QCOMPARE(f.Lists().size(), 1);
    // Expanding brings back the first layout: page 1 is full again with 20 pictures of group 1,
    // and group 2 is back on page 2.
    QCOMPARE(f.Cells(f.Lists()[0]).size(), 20);
    f.group.FoldAllPicList();
    f.Settle();
    QCOMPARE(f.Lists().size(), 0);
    QCOMPARE(f.Bars().size(), 2);
}

void TestPictureGroup::emptyGroup()
{
    GroupFixture f;
    f.group.AddPicGroup(QStringLiteral("empty"), {});
    f.group.AddPicGroup(QStringLiteral("one"), GroupFixture::Paths(1));
    f.group.ShowGroupPage(1);
    f.Settle();
    QCOMPARE(f.Bars().size(), 2);
    QCOMPARE(f.Lists().size(), 1);
    // The next title follows the empty group's own.
    QCOMPARE(f.Bars()[1]->y(), 10 + 29);
}

void TestPictureGroup::filter()
{
    Example f;
    QVERIFY(f.group.ShowCurGroup(2));
    // Setting the same filter again is accepted. The unknown serial 9 is refused and leaves the
    // filter at 2, as the single title below shows.
    QVERIFY(f.group.ShowCurGroup(2));
    QVERIFY(!f.group.ShowCurGroup(9));
    f.group.ShowGroupPage(1);
    f.Settle();
    QCOMPARE(f.Bars().size(), 1);
    QCOMPARE(f.Bars()[0]->GetIndex(), 2u);
    QCOMPARE(f.Bars()[0]->pos(), QPoint(5, 10));
    QVERIFY(!f.group.ShowGroupPage(2));

    // Deleting the filtered group leaves the filter on.
    QVERIFY(f.group.DelPicGroup(2));
    f.group.ShowGroupPage(1);
    f.Settle();
    QVERIFY(f.Bars().isEmpty());
    // Serials start at 1, so 0 is free to mean no filter. It brings back group 1, which the filter
    // on the deleted group had kept out.
    QVERIFY(f.group.ShowCurGroup(0));
    f.group.ShowGroupPage(1);
    f.Settle();
    QCOMPARE(f.Bars().size(), 1);
    QCOMPARE(f.Bars()[0]->GetIndex(), 1u);
}

void TestPictureGroup::groupStartsOnNextPage()
{
    GroupFixture f;
    // Fifteen pictures take three rows. The page has height for a fourth row, as Example shows,
    // but not for a title with a row below it, so group 2 moves to page 2 as a whole and starts at
    // the top.
    f.group.AddPicGroup(QStringLiteral("one"), GroupFixture::Paths(15));
    f.group.AddPicGroup(QStringLiteral("two"), GroupFixture::Paths(3));
    QVERIFY(f.group.ShowGroupPage(1));
    f.Settle();
    QCOMPARE(f.Bars().size(), 1);
    QVERIFY(!f.group.ShowGroupPage(2));
    f.Settle();
    QCOMPARE(f.Bars().size(), 1);
    QCOMPARE(f.Bars()[0]->GetIndex(), 2u);
    QCOMPARE(f.Bars()[0]->pos(), QPoint(5, 10));
    QCOMPARE(f.Lists()[0]->geometry(), QRect(5, 34, 592, 92));
}

// Hu = 100 holds no title with a row, but a continuation row.
void TestPictureGroup::emptyFirstPage()
{
    GroupFixture f(QSize(600, 116));
    f.group.AddPicGroup(QStringLiteral("one"), GroupFixture::Paths(7));
    // Seven pictures make two rows and need four pages here: page 1 is empty, page 2 holds only
    // the title, page 3 the first five pictures and page 4 the last two. Even the empty page gives
    // true, since others follow.
    QVERIFY(f.group.ShowGroupPage(1));
    f.Settle();
    QVERIFY(f.Bars().isEmpty());
    QVERIFY(f.Lists().isEmpty());
    QVERIFY(f.group.ShowGroupPage(2));
    f.Settle();
    QCOMPARE(f.Bars().size(), 1);
    QVERIFY(f.Lists().isEmpty());
    QVERIFY(f.group.ShowGroupPage(3));
    QVERIFY(!f.group.ShowGroupPage(4));
    f.Settle();
    QCOMPARE(f.Cells(f.Lists()[0]).size(), 2);
    QVERIFY(!f.group.ShowGroupPage(5));
    // Page 5 was refused, so page 4 is still the current one.
    QCOMPARE(f.group.GetPageNO(), 4u);
}

// Hu = 90: a continuation page could hold no row; paging refuses.
void TestPictureGroup::continuationWithoutRoom()
{
    Example f;
    f.group.ShowGroupPage(2);
    f.Settle();
    // Records which pages the old layout accepts. Since this walks through the pages, page 2 is
    // shown again afterwards to have a known current page before the resize.
    const QList<bool> before = Accepted(f.group, 3);
    f.group.ShowGroupPage(2);
    f.Resize(QSize(600, 106));
    QVERIFY(!f.group.PagingByGroup());
    // The page number is read before Accepted() runs, because that call changes it. An equal list
    // of results then shows that the refused paging kept the former pages.
    QCOMPARE(f.group.GetPageNO(), 2u);
    QCOMPARE(Accepted(f.group, 3), before);

    f.group.FoldAllPicList();
    // The same height is enough once all groups are folded, because no page has to hold a row of
    // pictures.
    QVERIFY(f.group.PagingByGroup());
}

void TestPictureGroup::tooSmall_data()
{
    QTest::addColumn<QSize>("box");
    // Each row makes one dimension too small on its own. The width of lists is the box width less
    // 8, so 0 and 5 leave nothing; the usable height is the box height less 16, so 10 leaves
    // nothing either.
    QTest::newRow("width 0") << QSize(0, 400);
    QTest::newRow("width 5") << QSize(5, 400);
    QTest::newRow("10 high") << QSize(600, 10);
}

void TestPictureGroup::tooSmall()
{
    QFETCH(QSize, box);

    Example f;
    f.group.ShowGroupPage(2);
    f.Settle();
    const QList<bool> before = Accepted(f.group, 3);
    f.group.ShowGroupPage(2);
    f.Resize(box);
    QVERIFY(!f.group.PagingByGroup());
    QCOMPARE(f.group.GetPageNO(), 2u);
    QCOMPARE(Accepted(f.group, 3), before);
}

void TestPictureGroup::deletedGroupStartsFresh()
{
    Example f;
    AddTitleButton(f.group, 7, QStringLiteral("seven"));

    // Fold group 2, disable its role 7, filter on it, delete it.
    f.group.ShowGroupPage(2);
    f.Settle();
    ExpandOf(f.Bars().last())->click();
    f.Settle();
    f.group.UpdateTitleBtn(7, false, 2);
    QVERIFY(f.group.ShowCurGroup(2));
    QVERIFY(f.group.DelPicGroup(2));
    // The new group gets the serial of the deleted one. State stored under serial 2, such as the
    // fold and the disabled role, would therefore pass to it if deletion did not clear it.
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("new"), GroupFixture::Paths(2)), 2u);
    f.Settle();
    f.group.ShowGroupPage(1);
    // The filter outlives the deletion and does not take in the new group, although the serial is
    // the same. Only ShowCurGroup(0) brings titles back.
    QVERIFY(f.Bars().isEmpty());

    QVERIFY(f.group.ShowCurGroup(0));
    f.Settle();
    f.group.ShowGroupPage(2);
    f.Settle();
    CTitleBar* bar = f.Bars().last();
    QCOMPARE(bar->GetIndex(), 2u);
    // This name stands for an expanded group, so the fold of the deleted group is gone. The checks
    // below show the same for the disabled role button.
    QCOMPARE(ExpandOf(bar)->objectName(), QStringLiteral("m_pExpandButton"));
    QPushButton* role = ButtonWithText(bar, QStringLiteral("seven"));
    QVERIFY(role);
    QVERIFY(role->isEnabled());
    QCOMPARE(f.Cells(f.Lists().last()).size(), 2);
}

void TestPictureGroup::titleButtons()
{
    Example f;
    QList<tagTitleBtnInfo> buttons;
    tagTitleBtnInfo first;
    first.iRole = 3;
    first.strText = QStringLiteral("a");
    tagTitleBtnInfo second;
    second.iRole = 4;
    second.strText = QStringLiteral("b");
    second.bEnabled = false;
    buttons << first << second;
    f.group.AddButtoninTitle(&buttons);
    // Disabling twice and enabling once leaves it disabled.
    f.group.UpdateTitleBtn(3, false, 1);
    f.group.UpdateTitleBtn(3, false, 1);
    f.group.UpdateTitleBtn(3, true, 1);
    f.group.UpdateTitleBtn(4, true, 0);
    f.group.UpdateTitleBtn(3, false, 9);
    // Going to page 2 and back rebuilds the titles, so the states checked below must come from the
    // stored settings and not from the old buttons.
    QVERIFY(!f.group.ShowGroupPage(2));
    f.group.ShowGroupPage(1);
    f.Settle();
    const auto button = ButtonWithText;
    CTitleBar* bar = f.Bars()[0];
    QVERIFY(!button(bar, QStringLiteral("a"))->isEnabled());
    QVERIFY(button(bar, QStringLiteral("b"))->isEnabled());
    // Role buttons are inserted in the middle of the title's layout, the first of them at index 3.
    QCOMPARE(bar->layout()->indexOf(button(bar, QStringLiteral("a"))), 3);

    QSignalSpy spy(&f.group, SIGNAL(SignalTitleBtnClicked(int, uint)));
    // The signal carries the role from the template and the serial of the title's group, so one
    // slot can serve the buttons of all titles.
    button(bar, QStringLiteral("b"))->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QCOMPARE(spy.at(0).at(1).toUInt(), 1u);
}

void TestPictureGroup::clickSelection_data()
{
    QTest::addColumn<int>("modifier");
    QTest::addColumn<bool>("firstKept");
    QTest::newRow("plain click clears the other list") << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl-click keeps it") << int(Qt::ControlModifier) << true;
}

void TestPictureGroup::clickSelection()
{
    QFETCH(int, modifier);
    QFETCH(bool, firstKept);

    Example f;
    f.group.ShowGroupPage(2);
    f.LayOut();
    const QList<CPicLabelList*> lists = f.Lists();
    QSignalSpy clicked(&f.group, SIGNAL(SignalPicClicked()));
    // Page 2 shows two lists at once, which makes it the page to test how a click in one list
    // affects the selection in the other.
    QTest::mouseClick(f.Cells(lists[0])[1], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(f.Cells(lists[0])[1]->IsSelected());
    QTest::mouseClick(f.Cells(lists[1])[0], Qt::LeftButton, Qt::KeyboardModifiers(modifier), QPoint(10, 10));
    QCOMPARE(clicked.count(), 2);
    QVERIFY(f.Cells(lists[1])[0]->IsSelected());
    QCOMPARE(f.Cells(lists[0])[1]->IsSelected(), firstKept);
}

void TestPictureGroup::titleDoubleClickSelectsGroup()
{
    Example f;
    f.group.ShowGroupPage(1);
    f.LayOut();
    QSignalSpy declared(&f.group, SIGNAL(SignalTitleBarDbClicked(uint)));
    OstraTest::Mouse::DoubleClick(f.Bars()[0]->findChild<QLabel*>(QStringLiteral("label")), QPoint(2, 2));
    QList<CPicBaseLabel*> selected;
    QVERIFY(f.group.GetSelectedPics(&selected));
    // Only the 20 pictures on the shown page are selected, not all 25 of the group.
    QCOMPARE(selected.size(), 20);
    // The double click is handled within the group; the signal exists, but it is not sent.
    QCOMPARE(declared.count(), 0);
}

void TestPictureGroup::moveToNext()
{
    Example f;
    f.group.ShowGroupPage(2);
    f.LayOut();
    const QList<CPicLabelList*> lists = f.Lists();
    const QList<CPicBaseLabel*> first = f.Cells(lists[0]);
    const QList<CPicBaseLabel*> second = f.Cells(lists[1]);
    f.group.OnMoveToNext(); // nothing selected
    // SetPicSelect() takes an index from 0 within the list's page, so 3 is the fourth of the five
    // cells. The first move goes to index 4, the last of that list, and the second crosses over to
    // the first cell of group 2.
    lists[0]->SetPicSelect(3, true);
    f.group.OnMoveToNext();
    QVERIFY(!first[3]->IsSelected());
    QVERIFY(first[4]->IsSelected());
    f.group.OnMoveToNext();
    QVERIFY(!first[4]->IsSelected());
    QVERIFY(second[0]->IsSelected());
    lists[1]->SetNoSelectedPic();
    lists[1]->SetPicSelect(2, true);
    // Index 2 is the last picture on the last page. The move has nowhere to go, so selection and
    // page stay as they are.
    f.group.OnMoveToNext();
    QVERIFY(second[2]->IsSelected());
    QCOMPARE(f.group.GetPageNO(), 2u);
}

void TestPictureGroup::positionsAndDoubleClick()
{
    Example f;
    f.group.ShowGroupPage(2);
    f.LayOut();
    QSignalSpy doubled(&f.group, SIGNAL(SignalPicDbClicked(uint)));
    CPicBaseLabel* third = f.Cells(f.Lists()[0])[2];
    OstraTest::Mouse::DoubleClick(third, QPoint(10, 10));
    // The signal is not sent during the event itself but later from the event loop. QTRY_COMPARE
    // keeps that loop running until the signal arrives or the time is up.
    QCOMPARE(doubled.count(), 0);
    QTRY_COMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).toUInt(), 3u);

    QVERIFY(third->IsSelected());
    QMap<uint, QList<uint>> positions;
    QVERIFY(f.group.GetSelectedPics(&positions));
    // Positions count from 1 within the whole group: page 1 holds 20 pictures, so the third cell
    // on page 2 is number 23. The double-click signal above gives 3 for the same picture, its
    // place among the cells shown.
    QCOMPARE(positions.value(1), QList<uint>{23});
    QCOMPARE(positions.value(2), QList<uint>{});
}

void TestPictureGroup::extraInformation()
{
    Example f;
    f.group.ShowGroupPage(2);
    f.Settle();
    CTitleBar* bar = f.Bars()[0];
    bar->SetExInfoEnable(true);
    QSignalSpy spy(&f.group, SIGNAL(SignalShowTitleExInfo(uint, QPoint, bool)));
    auto* info = bar->findChild<QPushButton*>(QStringLiteral("m_pExInfoButton"));
    OstraTest::Mouse::Enter(info, QPoint(2, 2));
    OstraTest::Mouse::Leave(info);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toUInt(), 2u);
    // Entering reports the title's position in global coordinates, leaving reports the plain
    // position 5, 105. A receiver has to look at the flag before using the point.
    QCOMPARE(spy.at(0).at(1).toPoint(), f.group.mapToGlobal(bar->pos()));
    QCOMPARE(spy.at(0).at(2).toBool(), true);
    QCOMPARE(spy.at(1).at(1).toPoint(), QPoint(5, 105));
    QCOMPARE(spy.at(1).at(2).toBool(), false);
}

void TestPictureGroup::pageFromOwnSignal_data()
{
    QTest::addColumn<bool>("fromTitle");
    QTest::newRow("title button") << true;
    QTest::newRow("picture click") << false;
}

// A host slot that shows the page again deletes nothing under the sender.
void TestPictureGroup::pageFromOwnSignal()
{
    QFETCH(bool, fromTitle);

    Example f;
    AddTitleButton(f.group, 1, QStringLiteral("x"));
    f.group.ShowGroupPage(1);
    f.LayOut();
    int calls = 0;
    const auto refresh = [&f, &calls]() {
        ++calls;
        // Rebuilds the page while the clicked widget is still inside its own event handler. The
        // old widgets must live until control returns to the event loop, or that handler would go
        // on in a destroyed object.
        f.group.UpdateCurrentPage();
    };
    // QPointer turns null when its object is destroyed, which lets the test see after settling
    // that the old title and list are really gone.
    QPointer<CTitleBar> oldBar(f.Bars()[0]);
    QPointer<CPicLabelList> oldList(f.Lists()[0]);
    if (fromTitle) {
        connect(&f.group, &CPictureGroup::SignalTitleBtnClicked, &f.group, refresh);
        QTest::mouseClick(ButtonWithText(oldBar, QStringLiteral("x")), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, 5));
    } else {
        connect(&f.group, &CPictureGroup::SignalPicClicked, &f.group, refresh);
        QTest::mouseClick(f.Cells(oldList)[0], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    // Exactly one call shows that rebuilding the page does not send the signal again, which would
    // lead to endless refreshes.
    QCOMPARE(calls, 1);
    f.Settle();
    QVERIFY(!oldBar);
    QVERIFY(!oldList);
    QCOMPARE(f.Bars().size(), 1);
}

void TestPictureGroup::deletedGroupInKeptLayout()
{
    Example f;
    f.group.ShowGroupPage(2);
    f.Settle();
    // At 50 x 50 no row of pictures fits, so paging is refused and the two pages of the old layout
    // stay in use. Group 1 has parts on both of them when it is deleted.
    f.group.resize(50, 50);
    f.Settle();
    QVERIFY(f.group.DelPicGroup(1));
    f.group.ShowGroupPage(1);
    f.Settle();
    for (CTitleBar* bar : f.Bars())
        QVERIFY(bar->GetIndex() != 1);
    f.group.ShowGroupPage(2);
    f.Settle();
    // On the kept page 2 the rest of group 1 is gone, and the title of group 2 is the only one
    // left.
    QCOMPARE(f.Bars().size(), 1);
    QCOMPARE(f.Bars()[0]->GetIndex(), 2u);
}

OSTRA_TEST_MAIN(TestPictureGroup)
#include "tst_PictureGroup.moc"
