/*
 * Qt Test cases for an editable combo box that filters its items into a separate floating list
 * while the user types. A fixture shows the box, finds that list and types into the line edit; the
 * tests then send keys and presses to the list and read the text, the current index and the list's
 * geometry. The list shows a filter proxy, so its row numbers are filtered ones, and a choice must
 * arrive as a row of the box's own model. The placing cases assume a screen of 800 x 600 that
 * starts at 0, 0.
 */
#include "ComboBox/FilterComboBox.h"
#include "ItemView/ListView.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QStringListModel>

using namespace OstraGUIToolkit;

namespace {

// The floating list of a filter combo box: the list whose focus goes to it.
CListView* CompletionList(CFilterComboBox* pCombo)
{
    // The list has no parent, so findChild on the box would miss it. The box's ordinary drop-down
    // view is also a CListView, but it is not a window of its own.
    for (QWidget* pWidget : QApplication::allWidgets()) {
        auto* pList = qobject_cast<CListView*>(pWidget);
        if (pList && pList->isWindow() && pList->focusProxy() == pCombo)
            return pList;
    }
    return nullptr;
}

// Reads through the view's own model. For the floating list that is the proxy, so the result holds
// the matching rows only, in list order.
QStringList Rows(const QAbstractItemView* pView)
{
    QStringList rows;
    const QAbstractItemModel* pModel = pView->model();
    for (int r = 0; r < pModel->rowCount(); ++r)
        rows.append(pModel->index(r, 0).data().toString());
    return rows;
}

// A shown filter combo box, its own top-level window, holding items.
struct FilterFixture
{
    // The default position leaves ample room below the box, so the list normally opens underneath
    // it.
    explicit FilterFixture(const QStringList& items = {"Cab", "about", "xyz"}, const QRect& geometry = {100, 100, 200, 30})
    {
        combo.addItems(items);
        // Typing starts in an empty field.
        combo.clearEditText();
        combo.setGeometry(geometry);
        combo.show();
        // Stays null if no list is found, so a test that needs the list verifies this or its
        // visibility first.
        list = CompletionList(&combo);
    }
    ~FilterFixture()
    {
        // The destructor body runs before the members go, so the list is hidden while the box
        // still exists.
        if (list)
            list->hide();
    }
    // Sends one key at a time to the line edit, so the filter runs for every prefix: "ab" is
    // filtered as "a" first and then as "ab".
    void Type(const QString& text) { QTest::keyClicks(combo.lineEdit(), text); }

    CFilterComboBox combo;
    // Only borrowed from the box; the fixture does not delete it.
    CListView* list = nullptr;
};

} // namespace

class TestFilterComboBox : public QObject
{
    Q_OBJECT

private slots:
    void constructedState()
    {
        CFilterComboBox combo;
        QVERIFY(combo.isEditable());
        QCOMPARE(combo.insertPolicy(), QComboBox::NoInsert);
        // An editable QComboBox normally brings its own completer, whose suggestions would compete
        // with the floating list.
        QVERIFY(!combo.completer());
        QVERIFY(qobject_cast<CListView*>(combo.view()));

        CListView* pList = CompletionList(&combo);
        QVERIFY(pList);
        QVERIFY(pList != combo.view());
        QVERIFY(!pList->parent());
        QCOMPARE(pList->windowType(), Qt::Popup);
        // Without focus of its own the list leaves the keyboard focus with the combo box, so
        // typing can go on while it is open.
        QCOMPARE(pList->focusPolicy(), Qt::NoFocus);
        QVERIFY(pList->testAttribute(Qt::WA_SetStyle));
        QVERIFY(!pList->isVisible());

        auto* pProxy = qobject_cast<QSortFilterProxyModel*>(pList->model());
        QVERIFY(pProxy);
        QCOMPARE(pProxy->parent(), &combo);
        // The proxy sits on the box's own model, so a filtered index can be mapped straight back
        // to a combo box row.
        QCOMPARE(pProxy->sourceModel(), combo.model());
        QCOMPARE(pProxy->filterKeyColumn(), 0);
        QCOMPARE(pProxy->filterCaseSensitivity(), Qt::CaseInsensitive);
    }

    void typingFilters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("rows");
        // "Cab" and "about" both contain "ab", so a match may start anywhere in the text and
        // ignores case.
        QTest::newRow("contains, any case") << "ab" << true << QStringList{"Cab", "about"};
        QTest::newRow("upper case typed") << "AB" << true << QStringList{"Cab", "about"};
        QTest::newRow("star") << "a*t" << true << QStringList{"about"};
        QTest::newRow("question mark") << "x?z" << true << QStringList{"xyz"};
        // The set matches one character: the C in "Cab" and the x in "xyz", while "about" has
        // neither.
        QTest::newRow("bracket set") << "[cx]" << true << QStringList{"Cab", "xyz"};
        // "q" already matches nothing, so the list does not open at any point. In the next row the
        // first "z" matches "xyz" and opens it, and the second "z" empties it without closing it.
        QTest::newRow("no prefix matches") << "qz" << false << QStringList{};
        QTest::newRow("open list empties") << "zz" << true << QStringList{};
    }

    void typingFilters()
    {
        QFETCH(QString, typed);
        QFETCH(bool, visible);
        QFETCH(QStringList, rows);
        FilterFixture f;
        QVERIFY(f.list);
        f.Type(typed);
        QCOMPARE(f.list->isVisible(), visible);
        QCOMPARE(Rows(f.list), rows);
        // The filter must leave the typed text as it is and not complete it to an entry.
        QCOMPARE(f.combo.lineEdit()->text(), typed);
    }

    void textFromCodeFiltersNothing()
    {
        FilterFixture f;
        // Text set from code is no user edit, so the list stays closed and the proxy keeps all
        // three rows.
        f.combo.setEditText("ab");
        QVERIFY(!f.list->isVisible());
        QCOMPARE(Rows(f.list), (QStringList{"Cab", "about", "xyz"}));
    }

    // Keys the open list gets while "a" is typed over Cab, about, bar and xyz;
    // the combo box's item 1 is current.
    void keysOnOpenList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("startRow"); // -1: no current entry
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");

        const int none = Qt::NoModifier;
        // Without a current entry Down enters the list at the top, row 0, and Up at the bottom,
        // row 2 of the three matches. At either end the arrows stay where they are and do not wrap
        // round.
        QTest::newRow("down, no current") << int(Qt::Key_Down) << none << -1 << 0 << true << "a" << 1;
        QTest::newRow("up, no current") << int(Qt::Key_Up) << none << -1 << 2 << true << "a" << 1;
        QTest::newRow("up on first") << int(Qt::Key_Up) << none << 0 << 0 << true << "a" << 1;
        QTest::newRow("down on last") << int(Qt::Key_Down) << none << 2 << 2 << true << "a" << 1;
        QTest::newRow("down, list moves") << int(Qt::Key_Down) << none << 0 << 1 << true << "a" << 1;
        QTest::newRow("up, list moves") << int(Qt::Key_Up) << none << 2 << 1 << true << "a" << 1;
        // Plain Home belongs to the text field: the cursor goes from 1 to 0 and the list stays on
        // row 1. With Control it belongs to the list, which goes from row 2 to row 0.
        QTest::newRow("home goes to the field") << int(Qt::Key_Home) << none << 1 << 1 << true << "a" << 0;
        QTest::newRow("control home to the list") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 2 << 0 << true
                                                  << "a" << 1;
        QTest::newRow("page up to the list") << int(Qt::Key_PageUp) << none << 2 << 0 << true << "a" << 1;
        // B is typed into the field after "a", which gives "ab" with the cursor at 2. The list
        // remains open without a current entry.
        QTest::newRow("letter types") << int(Qt::Key_B) << none << -1 << -1 << true << "ab" << 2;
        // Hidden, then placed again at once while the filter matches.
        QTest::newRow("escape reappears") << int(Qt::Key_Escape) << none << 1 << 1 << true << "a" << 1;
        QTest::newRow("backtab reappears") << int(Qt::Key_Backtab) << none << 1 << 1 << true << "a" << 1;
        QTest::newRow("alt f4 reappears") << int(Qt::Key_F4) << int(Qt::AltModifier) << 1 << 1 << true << "a" << 1;
    }

    void keysOnOpenList()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, startRow);
        QFETCH(int, row);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        FilterFixture f({"Cab", "about", "bar", "xyz"});
        // Makes item 1 current and then empties the field. An arrow or page key that reached the
        // box itself would move this index, which the end of the test would notice.
        f.combo.setCurrentIndex(1);
        f.combo.lineEdit()->clear();
        f.Type("a");
        QVERIFY(f.list->isVisible());
        QCOMPARE(Rows(f.list).size(), 3);
        // For -1 the list is left as typing opened it, with no current entry.
        if (startRow >= 0)
            f.list->setCurrentIndex(f.list->model()->index(startRow, 0));
        // Moved away, so that placing it again shows.
        f.list->move(0, 0);

        QTest::keyClick(f.list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.list->currentIndex().row(), row);
        QCOMPARE(f.list->isVisible(), visible);
        QCOMPARE(f.combo.lineEdit()->text(), text);
        QCOMPARE(f.combo.lineEdit()->cursorPosition(), cursor);
        // Nothing reached the combo box's own item keys.
        QCOMPARE(f.combo.currentIndex(), 1);
        // The box stands at 100, 100, so a list placed again cannot stay at the origin.
        const bool bPlacedAgain = f.list->pos() != QPoint(0, 0);
        // Keys passed on to the field make the list be placed again. Arrows, Page Up and
        // Control+Home are handled by the list, which must then stay where the test moved it.
        const bool bForwarded = key == Qt::Key_Home && !modifiers ? true
                                : key == Qt::Key_B || key == Qt::Key_Escape || key == Qt::Key_Backtab
                                    || key == Qt::Key_F4;
        QCOMPARE(bPlacedAgain, bForwarded);
    }

    void escapeWithoutMatchesCloses()
    {
        FilterFixture f;
        f.Type("a");
        QVERIFY(f.list->isVisible());
        // "a" has matches and opens the list; "aq" has none, so the list is open but empty when
        // Escape arrives.
        QTest::keyClick(f.list, Qt::Key_Q);
        QCOMPARE(f.combo.lineEdit()->text(), QString("aq"));
        QVERIFY(f.list->isVisible());
        QCOMPARE(Rows(f.list), QStringList());
        // With matches Escape would bring the list back at once. Here nothing matches, so it stays
        // hidden.
        QTest::keyClick(f.list, Qt::Key_Escape);
        QVERIFY(!f.list->isVisible());
    }

    // xyz, Cab, about filtered by "ab": the second entry is the model's row 2.
    void chooseEntry_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on the entry
        QTest::addColumn<int>("listRow"); // -1: no current entry
        QTest::addColumn<int>("comboIndex");
        // The filter leaves Cab and about as list rows 0 and 1. They are rows 1 and 2 of the combo
        // box, so list row 1 must select index 2.
        QTest::newRow("return") << int(Qt::Key_Return) << 1 << 2;
        QTest::newRow("enter") << int(Qt::Key_Enter) << 0 << 1;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 1 << 2;
        QTest::newRow("select") << int(Qt::Key_Select) << 1 << 2;
        QTest::newRow("click") << 0 << 1 << 2;
        // Return without a current entry closes the list and chooses nothing: the index stays at
        // 0, the item that became current when the items were added.
        QTest::newRow("return, no current") << int(Qt::Key_Return) << -1 << 0;
    }

    void chooseEntry()
    {
        QFETCH(int, key);
        QFETCH(int, listRow);
        QFETCH(int, comboIndex);
        FilterFixture f({"xyz", "Cab", "about"});
        QSignalSpy activated(&f.combo, &CFilterComboBox::SignalActivated);
        f.Type("ab");
        QVERIFY(f.list->isVisible());
        // A list row of -1 gives an invalid index, which stands for "no current entry" below.
        const QModelIndex entry = f.list->model()->index(listRow, 0);
        if (key) {
            if (entry.isValid())
                f.list->setCurrentIndex(entry);
            // keyClick has no text for Select.
            QTest::sendKeyEvent(QTest::Click, f.list, Qt::Key(key), QString(), Qt::NoModifier);
        } else {
            // Item views take mouse events on their viewport, and visualRect gives viewport
            // coordinates.
            QTest::mouseClick(f.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              f.list->visualRect(entry).center());
        }
        QVERIFY(!f.list->isVisible());
        QCOMPARE(f.combo.currentIndex(), comboIndex);
        if (listRow < 0) {
            // No signal was sent, so the test has to stop before it reads the first recorded one.
            QCOMPARE(activated.count(), 0);
            return;
        }
        QCOMPARE(activated.count(), 1);
        const QModelIndex chosen = activated.first().first().value<QModelIndex>();
        // The signal must carry an index of the combo box's own model. A proxy index would name
        // the wrong row: list row 1 instead of 2.
        QCOMPARE(chosen.model(), f.combo.model());
        QCOMPARE(chosen.row(), comboIndex);
        QCOMPARE(f.combo.currentText(), f.combo.itemText(comboIndex));
    }

    void pressOnList_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::newRow("outside closes") << false;
        QTest::newRow("inside goes to the list") << true;
    }

    void pressOnList()
    {
        QFETCH(bool, inside);
        FilterFixture f;
        f.Type("a");
        QVERIFY(f.list->isVisible());
        // Negative coordinates lie above and to the left of the list, which as a pop-up still gets
        // such presses.
        QPoint at(-5, -5);
        if (inside) {
            at = QPoint(5, 5);
            QCursor::setPos(f.list->mapToGlobal(at));
            // WA_UnderMouse follows enter and leave events, not the position given to a simulated
            // press. The real cursor is therefore moved first, and the test waits until the
            // attribute has caught up.
            QTRY_VERIFY(f.list->testAttribute(Qt::WA_UnderMouse));
        } else {
            QCursor::setPos(f.list->mapToGlobal(QPoint(-50, -50)));
            QTRY_VERIFY(!f.list->testAttribute(Qt::WA_UnderMouse));
        }
        QTest::mousePress(f.list, Qt::LeftButton, Qt::NoModifier, at);
        // The list itself leaves presses alone: only the filter hides it.
        QCOMPARE(f.list->isVisible(), inside);
    }

    void followsNewModel()
    {
        FilterFixture f;
        // The box is the parent, so the new model is deleted together with it.
        auto* pModel = new QStringListModel({"one", "two", "three"}, &f.combo);
        f.combo.setModel(pModel);
        // Setting a model makes its first item current and writes that text into the field, which
        // would come before the typed letter.
        f.combo.clearEditText();
        QCOMPARE(qobject_cast<QSortFilterProxyModel*>(f.list->model())->sourceModel(), pModel);
        f.Type("t");
        QCOMPARE(Rows(f.list), (QStringList{"two", "three"}));
        // "t" leaves "two" and "three", so list row 1 is "three", row 2 of the new model.
        f.list->setCurrentIndex(f.list->model()->index(1, 0));
        QSignalSpy activated(&f.combo, &CFilterComboBox::SignalActivated);
        QTest::keyClick(f.list, Qt::Key_Return);
        QCOMPARE(f.combo.currentIndex(), 2);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().value<QModelIndex>(), pModel->index(2, 0));
    }

    // Combo box geometry on the 800 x 600 screen, the rectangle placed under
    // (invalid: the whole box) and where the list goes.
    void placing_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRect>("under");
        QTest::addColumn<QString>("where");
        QTest::newRow("below") << QRect(100, 100, 200, 30) << QRect() << "below";
        // The box covers 560 to 589, so only 10 pixels remain below it and the list must go above.
        QTest::newRow("above near the bottom") << QRect(100, 560, 200, 30) << QRect() << "above";
        // A box from -100 to 900 is wider than the screen, so the list is cut to 800 and starts at
        // 0.
        QTest::newRow("width clamped") << QRect(-100, 100, 1000, 30) << QRect() << "clamped";
        // A list from 700 would end at 900, so it is pushed left to 600, where its 200 pixels just
        // fit.
        QTest::newRow("pushed left") << QRect(700, 100, 200, 30) << QRect() << "left";
        QTest::newRow("under a rectangle") << QRect(100, 100, 200, 30) << QRect(10, 0, 100, 20) << "rect";
    }

    void placing()
    {
        QFETCH(QRect, geometry);
        QFETCH(QRect, under);
        QFETCH(QString, where);
        FilterFixture f({"Cab", "about", "xyz"}, geometry);
        // The list is a window of its own, so its geometry is compared in global coordinates.
        const QRect box(f.combo.mapToGlobal(QPoint(0, 0)), f.combo.size());
        // The height is three row hints plus 6. The check below needs a positive row hint, as a
        // missing one would make the expected height meaningless.
        const int h = f.list->sizeHintForRow(0) * 3 + 6;
        QVERIFY(h > 6);
        f.combo.ShowGeometry(under);
        // The second call places a list that is already visible; the geometry checked below is the
        // one it leaves.
        f.combo.ShowGeometry(under);
        QVERIFY(f.list->isVisible());

        // The list overlaps the lower edge of the box: a box at top 100 with height 30 has bottom
        // 129, so the list starts at 128.
        QRect expected(box.left(), box.bottom() - 1, box.width(), h);
        if (where == "above")
            expected.moveTop(box.top() - h);
        else if (where == "clamped")
            expected = QRect(0, box.bottom() - 1, 800, h);
        else if (where == "left")
            expected.moveLeft(800 - box.width());
        else if (where == "rect")
            expected = QRect(box.left() + 10, box.top() + 19, 100, h);
        QCOMPARE(f.list->geometry(), expected);
    }

    void aboveIsCutToTheRoom()
    {
        // Eight rows of room neither below nor above a box in the middle of a
        // short screen would need a taller screen; use more rows instead.
        QStringList items;
        for (int i = 0; i < 40; ++i)
            items.append(QString("item %1").arg(i));
        FilterFixture f(items, QRect(100, 520, 200, 30));
        // QComboBox shows at most 10 items by default. Without this the height would be worked out
        // for fewer rows and would fit above the box.
        f.combo.setMaxVisibleItems(40);
        const QRect box(f.combo.mapToGlobal(QPoint(0, 0)), f.combo.size());
        f.combo.ShowGeometry(QRect());
        f.combo.ShowGeometry(QRect());
        const int h = f.list->sizeHintForRow(0) * 40 + 6;
        const int top = box.top(); // room above the box on a screen starting at 0
        // With the box at 520, rows of 13 pixels already ask for 526, more than the room above.
        // The check keeps the case meaningful for other fonts.
        QVERIFY(h > top);
        // The list then fills the room exactly, from the top of the screen down to the top of the
        // box.
        QCOMPARE(f.list->geometry(), QRect(box.left(), 0, box.width(), top));
    }
};

OSTRA_TEST_MAIN(TestFilterComboBox)
#include "tst_FilterComboBox.moc"
