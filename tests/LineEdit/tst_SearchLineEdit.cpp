/*
 * Checks a search field with a button, and the locator built on it that finds rows of an item view
 * by keyword. Most tests fill a model through the CLocator fixture, set text in the inner field
 * and look at which index the view has as current. A new text writes its keywords into the model's
 * horizontal header and makes the first matching row current, while the button or Return moves on
 * to the next match. Changes in the model run the same filter again, so several tests count header
 * writes to tell how often that happened.
 */
#include "Button/PushButton.h"
#include "FocusWindow.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/SearchLineEdit.h"
#include "LineEdit/Validator.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

using namespace OstraGUIToolkit;

namespace {

// The tests read the keyword list back from the header under this role. None of them hands it to
// the locator, so it has to equal the role the widget itself writes.
const int knKeywordsRole = 407;
// This one is passed to the locator through SetNotLocationKey, so any role clear of Qt's own would
// do.
const int knNotLocationRole = Qt::UserRole + 9;

// Finds the child by type and object name together and gives null if either differs. Most tests
// use the result unchecked; formHoldsItsParts is the one that verifies it.
CFilterLineEdit* FilterEdit(CSearchLineEdit& search)
{
    return search.findChild<CFilterLineEdit*>("m_pFilterLineEdit");
}

CPushButton* SearchButton(CSearchLineEdit& search)
{
    return search.findChild<CPushButton*>("m_pSearchBtn");
}

// The items have no owner until the list is appended to or inserted into a model, which then
// deletes them.
QList<QStandardItem*> Row(const QStringList& texts)
{
    QList<QStandardItem*> items;
    for (const QString& text : texts)
        items << new QStandardItem(text);
    return items;
}

// Makes the protected reset calls public, so that a test can announce a reset while the rows stay
// as they are.
class CResettableModel : public QStandardItemModel
{
public:
    using QStandardItemModel::beginResetModel;
    using QStandardItemModel::endResetModel;
};

// Counts header writes, since QStandardItemModel reports no change when the
// same keywords are written again. It may also answer them with a data
// change, or keep no header data.
class CCountingModel : public QStandardItemModel
{
public:
    // When false, a write is counted and then refused, so the header stays empty.
    bool m_bKeepsHeader = true;
    // When true, each write emits dataChanged before the value is stored, which re-enters a
    // listener that filters again on data changes.
    bool m_bAnswersWithDataChange = false;
    // Grows with refused writes too. Tests set it back to 0 by hand before the step they measure.
    int m_nHeaderWrites = 0;

    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override
    {
        ++m_nHeaderWrites;
        if (!m_bKeepsHeader)
            return false;
        if (m_bAnswersWithDataChange)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return QStandardItemModel::setHeaderData(section, orientation, value, role);
    }
};

// A model, a view on it and a locator for the view. Rows hold a name in
// column 0 and two more texts.
template <typename View, typename Model = QStandardItemModel>
struct CLocator
{
    // The view gets its model first, so the locator is given a view that already shows one.
    CLocator()
    {
        view.setModel(&model);
        locator.SetView(&view);
        locator.SetNotLocationKey(knNotLocationRole);
    }

    // Returns the item in column 0, which is the one to pass as pParent for child rows. The list
    // needs at least one text, since first() may not be called on an empty list.
    QStandardItem* Add(const QStringList& texts, QStandardItem* pParent = nullptr)
    {
        QList<QStandardItem*> items = Row(texts);
        if (pParent)
            pParent->appendRow(items);
        else
            model.appendRow(items);
        return items.first();
    }

    // Sets the text in the inner field, so the locator hears of it through the field's signals, as
    // it does when a user types.
    void Filter(const QString& text) { FilterEdit(locator)->setText(text); }
    void Search() { SearchButton(locator)->click(); }
    // Reads column 0 of the current row whichever column is current: with the index at row 2,
    // column 2 of the flat rows it gives "Yard". Without a current index the sibling is invalid
    // and the result is empty.
    QString Current() const { return view.currentIndex().sibling(view.currentIndex().row(), 0).data().toString(); }

    // Members are destroyed in reverse order, so the locator goes before the view and the view
    // before the model. Neither is left pointing at something already gone.
    Model model;
    View view;
    CLocationViewWidget locator;
};

using CTreeLocator = CLocator<QTreeView>;
using CTableLocator = CLocator<QTableView, CCountingModel>;

// The tests count on these positions: "north" matches rows 0 and 2, "gate" only row 1 and "east"
// only row 3.
void AddFlatRows(CTableLocator& fixture)
{
    fixture.Add({"Door", "north", "cam 1"});
    fixture.Add({"Gate", "south", "cam 2"});
    fixture.Add({"Yard", "north", "cam 3"});
    fixture.Add({"Hall", "east", "cam 4"});
}

// An index outside column 0 is listed as "column N", so a search that returned the matching cell
// and not the row's first cell would fail the comparison.
QStringList Names(const QModelIndexList& indexes)
{
    QStringList names;
    for (const QModelIndex& index : indexes)
        names << (index.column() == 0 ? index.data().toString() : QString("column %1").arg(index.column()));
    return names;
}

} // namespace

class TestSearchLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void formHoldsItsParts()
    {
        CSearchLineEdit search;
        QCOMPARE(search.objectName(), QString("CSearchLineEditUi"));
        QCOMPARE(search.windowTitle(), QString("Form"));
        QCOMPARE(search.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(search.minimumSize(), QSize(0, 29));
        QCOMPARE(search.maximumSize(), QSize(16777215, 35));
        auto* pLayout = search.findChild<QGridLayout*>("gridLayout");
        QVERIFY(pLayout);
        QCOMPARE(pLayout->spacing(), 0);
        // A default QMargins is zero on all four sides.
        QCOMPARE(pLayout->contentsMargins(), QMargins());

        CFilterLineEdit* pEdit = FilterEdit(search);
        QVERIFY(pEdit);
        QCOMPARE(pLayout->itemAtPosition(0, 0)->widget(), pEdit);
        QCOMPARE(pEdit->minimumHeight(), 23);
        QCOMPARE(pEdit->maximumHeight(), 23);
        QCOMPARE(pEdit->placeholderText(), QString("Search..."));
        // Column 1 holds a spacer item and no widget, so it is reached through the layout and not
        // by object name.
        QSpacerItem* pSpacer = pLayout->itemAtPosition(0, 1)->spacerItem();
        QVERIFY(pSpacer);
        QCOMPARE(pSpacer->sizeHint(), QSize(4, 20));

        CPushButton* pButton = SearchButton(search);
        QVERIFY(pButton);
        QCOMPARE(pLayout->itemAtPosition(0, 2)->widget(), pButton);
        QCOMPARE(pButton->minimumSize(), QSize(23, 23));
        QCOMPARE(pButton->maximumSize(), QSize(23, 23));
        QCOMPARE(pButton->iconSize(), QSize(23, 23));
        QCOMPARE(pButton->text(), QString());
    }

    void textsAreTranslatedInTheirClass()
    {
        OstraTest::CRecordingTranslator translator;
        // Has to come before the widget is built, because the texts looked up during construction
        // are the ones recorded.
        translator.Install();
        CLocationViewWidget locator;
        // Translations are stored under the class name as context, so the same text asked for in
        // another class would not be found. The placeholder belongs to the base class and the tool
        // tip to the derived one.
        QVERIFY(translator.Contains("OstraGUIToolkit::CSearchLineEdit", "Search..."));
        QVERIFY(translator.Contains("OstraGUIToolkit::CLocationViewWidget", "Use space to separate the keywords."));
        QCOMPARE(locator.toolTip(), QString("Use space to separate the keywords."));
    }

    void fieldAndButtonAreRelayed()
    {
        auto* pSearch = new CSearchLineEdit;
        OstraTest::CFocusWindow fixture(pSearch);
        // Keyboard focus reaches a widget only in an active window, so the focus checks below
        // depend on this.
        QVERIFY(fixture.Activate());
        QSignalSpy filter(pSearch, SIGNAL(SignalFilterChanged(QString)));
        QSignalSpy search(pSearch, SIGNAL(SignalSearch()));
        QSignalSpy focus(pSearch, SIGNAL(SignalFocusIn()));

        pSearch->SetFocusToLineEdit();
        QVERIFY(pSearch->LineEditHasFocus());
        QCOMPARE(focus.count(), 1);
        QTest::keyClicks(FilterEdit(*pSearch), "ab");
        // One signal for each key, carrying the whole text so far and not just the new letter.
        QCOMPARE(OstraTest::SpyArguments<QString>(filter), QStringList({"a", "ab"}));
        QCOMPARE(pSearch->GetCurrentFilterText(), QString("ab"));
        QTest::keyClick(FilterEdit(*pSearch), Qt::Key_Return);
        // Return in the field and a click on the button lead to the same signal, so the count goes
        // from 1 to 2.
        QCOMPARE(search.count(), 1);
        SearchButton(*pSearch)->click();
        QCOMPARE(search.count(), 2);

        pSearch->SetSelectContent(1, 1);
        QCOMPARE(FilterEdit(*pSearch)->selectedText(), QString("b"));
        pSearch->ClearFilterText();
        QCOMPARE(pSearch->GetCurrentFilterText(), QString());
        // Clearing is reported like any other change, with an empty text as the last argument.
        QCOMPARE(OstraTest::SpyArguments<QString>(filter).last(), QString());

        pSearch->SetFocusToButton();
        QVERIFY(!pSearch->LineEditHasFocus());
        QVERIFY(SearchButton(*pSearch)->hasFocus());
    }

    void settersReachTheField()
    {
        CSearchLineEdit search;
        search.SetPlaceholderText("Name");
        QCOMPARE(FilterEdit(search)->placeholderText(), QString("Name"));
        search.SetTooltipToLineEdit("tip");
        QCOMPARE(FilterEdit(search)->toolTip(), QString("tip"));

        // Becomes the parent of the validator that the next call creates, and so deletes it at the
        // end of the test.
        QObject owner;
        search.SetMaxLineEditLength(4, &owner);
        auto* pValidator = qobject_cast<const CRegExpValidator*>(FilterEdit(search)->validator());
        QVERIFY(pValidator);
        QCOMPARE(pValidator->parent(), &owner);
        QTest::keyClicks(FilterEdit(search), "abcdef");
        // With room for 4, the keys "e" and "f" leave no trace.
        QCOMPARE(search.GetCurrentFilterText(), QString("abcd"));
    }

    void tabOrderRunsThroughFieldAndButton()
    {
        QWidget window;
        auto* pBefore = new QLineEdit(&window);
        auto* pAfter = new QLineEdit(&window);
        // Created after pAfter, so creation order alone would put the field behind it. The order
        // checked below comes from SetTabOrderWidget.
        auto* pSearch = new CSearchLineEdit(&window);
        pSearch->SetTabOrderWidget(pBefore, pAfter);
        QCOMPARE(pBefore->nextInFocusChain(), static_cast<QWidget*>(FilterEdit(*pSearch)));
        QWidget* pNext = FilterEdit(*pSearch)->nextInFocusChain();
        // The focus chain also links widgets that take no focus, and Tab passes over them. They
        // are skipped here so that the check sees the next real stop.
        while (pNext && pNext->focusPolicy() == Qt::NoFocus)
            pNext = pNext->nextInFocusChain();
        QCOMPARE(pNext, static_cast<QWidget*>(SearchButton(*pSearch)));
        QCOMPARE(SearchButton(*pSearch)->nextInFocusChain(), static_cast<QWidget*>(pAfter));
    }

    void matchNextListsRowsInPreOrder_data()
    {
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("names");
        // "SOUTH" is found in "South gate", the second column of Yard, and the row is listed by
        // its name.
        QTest::newRow("other column, other case") << QStringList({"SOUTH"}) << QStringList({"Yard"});
        QTest::newRow("child under a parent that does not match") << QStringList({"yard"}) << QStringList({"Yard"});
        QTest::newRow("parent before its child") << QStringList({"cam"}) << QStringList({"Cameras", "Door cam"});
        // One keyword is enough: Yard matches by "South gate", Door sensor by "east" and Gate by
        // its name. The list follows the tree from top to bottom, not the order of the keywords.
        QTest::newRow("any keyword") << QStringList({"gate", "east"}) << QStringList({"Yard", "Door sensor", "Gate"});
        QTest::newRow("nothing") << QStringList({"zzz"}) << QStringList();
        // An empty keyword list matches no row, where one might expect it to match them all.
        QTest::newRow("no keywords") << QStringList() << QStringList();
    }

    void matchNextListsRowsInPreOrder()
    {
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, names);
        CTreeLocator fixture;
        QStandardItem* pCameras = fixture.Add({"Cameras", "group"});
        fixture.Add({"Door cam", "north"}, pCameras);
        fixture.Add({"Yard", "South gate"}, pCameras);
        fixture.Add({"Door sensor", "east"});
        fixture.Add({"Gate", "west"});

        // An invalid start index covers the whole tree, and for these rows both values of the flag
        // must give the same list.
        for (bool flag : {false, true})
            QCOMPARE(Names(fixture.locator.MatchNext(QModelIndex(), keywords, flag)), names);
    }

    void matchNextWithoutViewIsEmpty()
    {
        CLocationViewWidget locator;
        QVERIFY(locator.MatchNext(QModelIndex(), {"a"}, false).isEmpty());
    }

    void filterWritesKeywordsAndMakesFirstMatchCurrent()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        QSignalSpy dataChanged(&fixture.model, &QAbstractItemModel::dataChanged);
        // The double blank yields no empty keyword and the case is kept. Door becomes current
        // although "yard" is typed first, because the first row that matches any keyword wins.
        fixture.Filter("yard  NORTH");
        QCOMPARE(fixture.Current(), QString("Door"));
        // Header writes must not show up as data changes, as a data change makes the locator
        // filter again.
        QVERIFY(dataChanged.isEmpty());
        for (int column = 0; column < fixture.model.columnCount(); ++column) {
            const QVariant keywords = fixture.model.headerData(column, Qt::Horizontal, knKeywordsRole);
            QCOMPARE(keywords.toStringList(), QStringList({"yard", "NORTH"}));
        }

        // Nothing matching clears the current index.
        fixture.Filter("nowhere");
        QVERIFY(!fixture.view.currentIndex().isValid());
        QCOMPARE(fixture.model.headerData(0, Qt::Horizontal, knKeywordsRole).toStringList(),
                 QStringList({"nowhere"}));
    }

    void searchStepsThroughMatchesAndWraps()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        fixture.Filter("north gate");
        QCOMPARE(fixture.Current(), QString("Door"));
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            fixture.Search();
            visited << fixture.Current();
        }
        // The matches are Door, Gate and Yard, with Door current at the start. Three steps come
        // back to Door and the fourth begins the next round.
        QCOMPARE(visited, QStringList({"Gate", "Yard", "Door", "Gate"}));
    }

    void searchFindsCurrentRowInAnyColumn()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        fixture.Filter("north gate");
        // Puts the current index on Gate's third column. The search must still take Gate as its
        // position and go on to column 0 of Yard.
        fixture.view.setCurrentIndex(fixture.model.index(1, 2));
        fixture.Search();
        QCOMPARE(fixture.view.currentIndex(), fixture.model.index(2, 0));
    }

    void searchFromNoCurrentTakesFirstMatch()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        fixture.Filter("east");
        // The filter has already made Hall current. Clearing it shows that the search sets it
        // again.
        fixture.view.setCurrentIndex(QModelIndex());
        fixture.Search();
        QCOMPARE(fixture.Current(), QString("Hall"));
    }

    void searchFromRowThatIsNoMatchChangesNothing()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        fixture.Filter("north");
        // Hall holds "east", so it is not among the matches of "north" and gives the search no
        // place to step from. The index stays, column included.
        fixture.view.setCurrentIndex(fixture.model.index(3, 1));
        fixture.Search();
        QCOMPARE(fixture.view.currentIndex(), fixture.model.index(3, 1));

        // A text without matches clears it.
        FilterEdit(fixture.locator)->blockSignals(true);
        FilterEdit(fixture.locator)->setText("nowhere");
        FilterEdit(fixture.locator)->blockSignals(false);
        fixture.Search();
        QVERIFY(!fixture.view.currentIndex().isValid());
    }

    void notLocatedRowsAreNeverMadeCurrent_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("empty string") << QVariant(QString());
        QTest::newRow("zero") << QVariant(0);
    }

    void notLocatedRowsAreNeverMadeCurrent()
    {
        QFETCH(QVariant, value);
        CTableLocator fixture;
        AddFlatRows(fixture);
        // Door still contains "north" but is passed over, leaving Yard as the only target; the
        // next search wraps round to Yard itself. For "door" no row is left and the current index
        // is cleared.
        fixture.model.item(0, 0)->setData(value, knNotLocationRole);
        fixture.Filter("north");
        QCOMPARE(fixture.Current(), QString("Yard"));
        fixture.Search();
        QCOMPARE(fixture.Current(), QString("Yard"));
        fixture.Filter("door");
        QVERIFY(!fixture.view.currentIndex().isValid());
        fixture.Search();
        QVERIFY(!fixture.view.currentIndex().isValid());
    }

    void sameFilterTextDoesNotRewriteHeader()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        // So that the spy can hold the signal's arguments.
        qRegisterMetaType<Qt::Orientation>();
        QSignalSpy header(&fixture.model, &QAbstractItemModel::headerDataChanged);
        fixture.Filter("nor");
        QCOMPARE(header.count(), fixture.model.columnCount());
        fixture.model.m_nHeaderWrites = 0;
        // Setting an equal text on a line edit emits nothing, so the signal is raised directly to
        // bring the same text to the locator a second time.
        QVERIFY(QMetaObject::invokeMethod(&fixture.locator, "SignalFilterChanged", Q_ARG(QString, "nor")));
        fixture.Filter("nor");
        QCOMPARE(fixture.model.m_nHeaderWrites, 0);
    }

    void modelChangesReapplyFilterOnce()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        // Connecting twice must not make each change re-filter twice.
        fixture.locator.SetView(&fixture.view);
        fixture.locator.SetSignalConnectFlag(false);
        fixture.Filter("north");
        // Moves off the first match, so that a new filter run shows itself by bringing Door back.
        fixture.view.setCurrentIndex(fixture.model.index(2, 0));
        fixture.model.m_nHeaderWrites = 0;

        fixture.model.item(3, 1)->setText("north");
        // One run writes each of the 3 columns once. A doubled connection would give 6.
        QCOMPARE(fixture.model.m_nHeaderWrites, fixture.model.columnCount());
        QCOMPARE(fixture.Current(), QString("Door"));

        fixture.view.setCurrentIndex(fixture.model.index(2, 0));
        fixture.model.insertRow(0, Row({"Lobby", "north", "cam 5"}));
        QCOMPARE(fixture.Current(), QString("Lobby"));

        // The rows are now Lobby, Door, Gate, Yard, Hall, so this is Yard, and the next line
        // removes Door.
        fixture.view.setCurrentIndex(fixture.model.index(3, 0));
        fixture.model.removeRow(1);
        QCOMPARE(fixture.Current(), QString("Lobby"));
    }

    void suspendedSignalsKeepCurrentThroughBulkUpdate()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        fixture.Filter("north");
        fixture.view.setCurrentIndex(fixture.model.index(2, 0));
        // True suspends and false resumes. The calls do not nest: after two suspensions a single
        // false below is enough.
        fixture.locator.SetSignalConnectFlag(true);
        fixture.locator.SetSignalConnectFlag(true);
        for (int i = 0; i < 3; ++i)
            fixture.model.insertRow(0, Row({QString("New %1").arg(i), "north", "cam"}));
        // Three rows were inserted on top, so row 5 is Yard. The current index moves down with its
        // row.
        fixture.model.item(5, 1)->setText("changed");
        QCOMPARE(fixture.Current(), QString("Yard"));

        fixture.locator.SetSignalConnectFlag(false);
        // Resuming does not filter by itself. Only the next change, in Hall at row 6, makes the
        // first match "New 2" current.
        QCOMPARE(fixture.Current(), QString("Yard"));
        fixture.model.item(6, 1)->setText("west");
        QCOMPARE(fixture.Current(), QString("New 2"));
    }

    void emptyFilterLeavesCurrentAndSelectionOnModelChanges()
    {
        CTableLocator fixture;
        AddFlatRows(fixture);
        fixture.Filter("north");
        fixture.Filter("");
        QVERIFY(!fixture.view.currentIndex().isValid());

        fixture.view.selectRow(1);
        // A plain index can be compared later because the new row is added below it and row 1
        // keeps its number.
        const QModelIndex current = fixture.view.currentIndex();
        const QModelIndexList selected = fixture.view.selectionModel()->selectedIndexes();
        QVERIFY(current.isValid());
        QVERIFY(!selected.isEmpty());

        // Both a data change and an added row would start a filter run, which must leave the
        // user's choice alone while the text is empty.
        fixture.model.item(3, 1)->setCheckState(Qt::Checked);
        fixture.model.appendRow(Row({"Roof", "up", "cam 9"}));
        QCOMPARE(fixture.view.currentIndex(), current);
        QCOMPARE(fixture.view.selectionModel()->selectedIndexes(), selected);
    }

    void filteringDoesNotScrollButSearchDoes()
    {
        CTableLocator fixture;
        for (int i = 0; i < 500; ++i)
            fixture.Add({QString("item-%1").arg(i), "x"});
        fixture.view.resize(200, 150);
        fixture.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
        // With auto-scroll on, a view scrolls to a new current index by itself. Filtering has to
        // prevent that and still leave the setting on, as checked after the filter.
        QVERIFY(fixture.view.hasAutoScroll());
        QScrollBar* pBar = fixture.view.verticalScrollBar();
        const int value = pBar->value();

        fixture.Filter("ITEM-400");
        QCOMPARE(fixture.Current(), QString("item-400"));
        QCOMPARE(pBar->value(), value);
        QVERIFY(fixture.view.hasAutoScroll());

        // item-400 is the only match, so the search wraps to the same row. The current index does
        // not change, yet the view must scroll to it.
        fixture.Search();
        QCOMPARE(fixture.Current(), QString("item-400"));
        QVERIFY(pBar->value() != value);
    }

    void deletedViewIsForgotten()
    {
        QStandardItemModel model;
        model.appendRow(Row({"Door"}));
        auto* pView = new QTreeView;
        pView->setModel(&model);
        CLocationViewWidget locator;
        locator.SetView(pView);
        delete pView;
        FilterEdit(locator)->setText("door");
        SearchButton(locator)->click();
        model.appendRow(Row({"Gate"}));
        // The model outlives the view, so a null here shows that neither the text, the click nor
        // the new row wrote keywords to it.
        QVERIFY(model.headerData(0, Qt::Horizontal, knKeywordsRole).isNull());
    }

    void secondViewDisconnectsTheFirstModel()
    {
        CTableLocator first;
        AddFlatRows(first);
        QStandardItemModel model;
        model.appendRow(Row({"Door", "north"}));
        // Destroyed before the fixture, so at the end of the test the locator again outlives its
        // view, as in deletedViewIsForgotten.
        QTableView view;
        view.setModel(&model);
        first.locator.SetView(&view);
        first.Filter("north");
        QCOMPARE(view.currentIndex(), model.index(0, 0));

        // From here on the first model changes twice in ways that would match "north", and neither
        // its header nor the second view may react.
        first.model.m_nHeaderWrites = 0;
        QSignalSpy current(view.selectionModel(), &QItemSelectionModel::currentChanged);
        first.model.item(1, 1)->setText("north");
        first.model.appendRow(Row({"Roof", "north"}));
        QCOMPARE(first.model.m_nHeaderWrites, 0);
        QCOMPARE(current.count(), 0);
    }

    void modelResetReappliesFilter()
    {
        CLocator<QTableView, CResettableModel> fixture;
        fixture.Add({"Door", "north"});
        fixture.Add({"Gate", "north"});
        fixture.Filter("north");
        fixture.Search();
        QCOMPARE(fixture.Current(), QString("Gate"));
        // The rows are untouched, but a reset makes the view drop its current index. Door, and not
        // Gate, afterwards shows that the filter ran afresh.
        fixture.model.beginResetModel();
        fixture.model.endResetModel();
        QCOMPARE(fixture.Current(), QString("Door"));
    }

    void headerAnsweredWithDataChangeDoesNotRecurse()
    {
        CLocator<QTableView, CCountingModel> fixture;
        fixture.model.m_bAnswersWithDataChange = true;
        fixture.Add({"Door", "north"});
        fixture.Add({"Gate", "south"});
        fixture.Filter("south");
        QCOMPARE(fixture.Current(), QString("Gate"));
        // The counter was not set back, so it also covers the two added rows: adding them with no
        // filter wrote nothing, and the filter wrote each of the 2 columns once.
        QCOMPARE(fixture.model.m_nHeaderWrites, fixture.model.columnCount());
    }

    void modelWithoutHeaderDataStillLocates()
    {
        CLocator<QTableView, CCountingModel> fixture;
        fixture.model.m_bKeepsHeader = false;
        fixture.Add({"Door", "north"});
        fixture.Add({"Gate", "south"});
        fixture.Filter("south");
        // The header refused the keywords, so matching cannot depend on reading them back from
        // there.
        QCOMPARE(fixture.Current(), QString("Gate"));
        QVERIFY(fixture.model.headerData(0, Qt::Horizontal, knKeywordsRole).isNull());
    }
};

OSTRA_TEST_MAIN(TestSearchLineEdit)
#include "tst_SearchLineEdit.moc"
