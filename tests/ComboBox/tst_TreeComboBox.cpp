/*
 * Qt Test cases for combo boxes whose drop-down is a tree in a separate container with a search
 * line above it. One kind is editable and uses a tool-tip window; the other, derived from it,
 * shows one chosen tree item and uses a real pop-up. Helpers build small trees, look items up by
 * their texts and reach the container through the view's parent, so the tests can press, type and
 * compare screen positions. Signal logs and counters check order and number, and the last test
 * checks that deleting a box leaves no widget behind. The positions assume a screen of 800 x 600.
 */
#include "ComboBox/FilterComboBox.h"
#include "ComboBox/TreeComboBox.h"
#include "LineEdit/SearchLineEdit.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QDesktopWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>

using namespace OstraGUIToolkit;

namespace {

// xx (child Abc), abx: the tree of the search cases.
QStandardItemModel* SearchTree(QObject* parent)
{
    auto* pModel = new QStandardItemModel(parent);
    auto* pXX = new QStandardItem("xx");
    pXX->appendRow(new QStandardItem("Abc"));
    // The second column holds a text that would match "ab" and comes before "abx", so a search
    // that looked beyond column 0 would stop here.
    pModel->appendRow({pXX, new QStandardItem("ab in column 1")});
    pModel->appendRow(new QStandardItem("abx"));
    return pModel;
}

// Root (Camera 1, Camera 2), Other.
QStandardItemModel* CameraTree(QObject* parent)
{
    auto* pModel = new QStandardItemModel(parent);
    auto* pRoot = new QStandardItem("Root");
    pRoot->appendRow(new QStandardItem("Camera 1"));
    pRoot->appendRow(new QStandardItem("Camera 2"));
    pModel->appendRow(pRoot);
    pModel->appendRow(new QStandardItem("Other"));
    return pModel;
}

QStandardItemModel* FlatModel(int iRows, QObject* parent)
{
    auto* pModel = new QStandardItemModel(parent);
    for (int r = 0; r < iRows; ++r)
        pModel->appendRow(new QStandardItem(QString("row %1").arg(r)));
    return pModel;
}

// Index by display texts from the top, e.g. {"Root", "Camera 2"}.
QModelIndex At(const QAbstractItemModel* pModel, const QStringList& path)
{
    // An invalid index stands for the top level. An empty path therefore returns an invalid index,
    // which the tables use for "none" or "not found".
    QModelIndex index;
    for (const QString& text : path) {
        // The search starts at the first row below the index found so far and covers only that
        // level, so each text in the path goes one level deeper.
        const QModelIndexList found =
            pModel->match(pModel->index(0, 0, index), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        // A misspelt path also gives an invalid index, so callers that need an item have to check
        // the result.
        if (found.isEmpty())
            return QModelIndex();
        index = found.first();
    }
    return index;
}

// The box gives out only its view, so the container is found as the view's parent. The result is
// null when there is no view or when its parent is of another type.
CFilterViewContainer* Container(const CLocationComboBox& box)
{
    return box.LocationView() ? qobject_cast<CFilterViewContainer*>(box.LocationView()->parentWidget()) : nullptr;
}

CLocationViewWidget* SearchLine(const CLocationComboBox& box)
{
    CFilterViewContainer* pContainer = Container(box);
    return pContainer ? pContainer->findChild<CLocationViewWidget*>() : nullptr;
}

// Box and container are different windows, so their positions can only be compared in screen
// coordinates.
QRect GlobalRect(const QWidget* pWidget)
{
    return QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
}

class CProbeLocationComboBox : public CLocationComboBox
{
public:
    using CLocationComboBox::CLocationComboBox;

    // Lives in a subclass because initStyleOption is protected. The rectangle is in the box's own
    // coordinates.
    QRect ArrowRect() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    }
};

// Counts the key presses that travel on to it.
class CKeyCounter : public QWidget
{
public:
    int m_iKeys = 0;

protected:
    // A key event counts as accepted unless it is ignored, so it stops here and is counted once.
    void keyPressEvent(QKeyEvent*) override { ++m_iKeys; }
};

// The signals of a multilevel combo box in the order they came.
struct SignalLog
{
    // Each entry holds the kind of signal and the item's text, so one list comparison checks
    // order, number and arguments together.
    explicit SignalLog(CMultilevelComboBox* pBox)
    {
        QObject::connect(pBox, &CMultilevelComboBox::SignalCurrentChanged, [this](QModelIndex miCurrent, QModelIndex) {
            m_list.append("current " + miCurrent.data().toString());
        });
        QObject::connect(pBox, &CMultilevelComboBox::SignalCurrentIndexChanged, [this](QModelIndex miIndex) {
            m_list.append("index " + miIndex.data().toString());
        });
        QObject::connect(pBox, &CMultilevelComboBox::SignalPressed,
                         [this](QModelIndex miIndex) { m_list.append("pressed " + miIndex.data().toString()); });
    }
    QStringList m_list;
};

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

// A shown multilevel combo box over the camera tree.
struct MultilevelFixture
{
    // The model has no parent and belongs to the fixture. Tree and container belong to the box and
    // are only borrowed.
    MultilevelFixture()
        : model(CameraTree(nullptr))
    {
        box.setGeometry(100, 100, 200, 30);
        box.show();
        box.SetModel(model);
        tree = qobject_cast<CTreeView*>(box.LocationView());
        container = Container(box);
    }
    ~MultilevelFixture()
    {
        // The pop-up is closed before its model goes. The box is a member and is destroyed only
        // after this body has run.
        box.hidePopup();
        delete model;
    }
    // Opens the pop-up and presses the item, as a user does.
    void PressItem(const QStringList& path)
    {
        box.showPopup();
        // A failed check here leaves only this helper, not the test that called it, although the
        // failure is recorded.
        QVERIFY(container->isVisible());
        const QModelIndex index = At(model, path);
        QVERIFY(index.isValid());
        // The rectangle is in viewport coordinates and exists only for a row that is laid out, so
        // the pop-up must be open and the item's parents expanded.
        const QPoint at = tree->visualRect(index).center();
        OstraTest::Mouse::Press(tree->viewport(), at);
        OstraTest::Mouse::Release(tree->viewport(), at);
    }

    QStandardItemModel* model;
    CMultilevelComboBox box;
    CTreeView* tree = nullptr;
    CFilterViewContainer* container = nullptr;
};

} // namespace

class TestTreeComboBox : public QObject
{
    Q_OBJECT

private slots:
    void constructedState_data()
    {
        QTest::addColumn<bool>("multilevel");
        QTest::newRow("location") << false;
        QTest::newRow("multilevel") << true;
    }

    void constructedState()
    {
        QFETCH(bool, multilevel);
        // Both kinds are held through the base class, so the checks below can treat them alike.
        QScopedPointer<CLocationComboBox> box(multilevel ? new CMultilevelComboBox : new CLocationComboBox);
        QCOMPARE(box->isEditable(), !multilevel);
        CFilterViewContainer* pContainer = Container(*box);
        QVERIFY(pContainer);
        QVERIFY(!pContainer->isVisible());
        // The location box's container has no parent and is a window of its own; that of the
        // multilevel box is its child.
        QCOMPARE(pContainer->parentWidget(), multilevel ? box.data() : nullptr);
        // A Qt::Popup window takes over mouse and keyboard while it is open, whereas a tool-tip
        // window leaves typing with the editable field.
        QCOMPARE(pContainer->windowType(), multilevel ? Qt::Popup : Qt::ToolTip);

        auto* pLayout = qobject_cast<QBoxLayout*>(pContainer->layout());
        QVERIFY(pLayout);
        QCOMPARE(pLayout->direction(), QBoxLayout::TopToBottom);
        QCOMPARE(pLayout->spacing(), 0);
        QCOMPARE(pLayout->contentsMargins(), QMargins());
        QCOMPARE(pLayout->itemAt(0)->widget(), SearchLine(*box));
        QCOMPARE(pLayout->itemAt(1)->widget(), box->LocationView());
        // isVisible would be false for both kinds while the container is hidden. isVisibleTo tells
        // whether the line would appear once the container is shown.
        QCOMPARE(SearchLine(*box)->isVisibleTo(pContainer), multilevel);

        QAbstractItemView* pView = box->LocationView();
        // With an ignored size policy the view's own hint does not count, so it takes whatever
        // room the container has.
        QCOMPARE(pView->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        QCOMPARE(pView->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
        QCOMPARE(pView->horizontalScrollBarPolicy(),
                 multilevel ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        auto* pTree = qobject_cast<QTreeView*>(pView);
        QVERIFY(pTree);
        QVERIFY(pTree->header()->isHidden());
        if (multilevel) {
            QVERIFY(!qobject_cast<CComboBoxTreeView*>(pView));
            QCOMPARE(pView->selectionMode(), QAbstractItemView::SingleSelection);
        } else {
            QVERIFY(qobject_cast<CComboBoxTreeView*>(pView));
            QVERIFY(!pTree->rootIsDecorated());
        }
    }

    void parseModel_data()
    {
        QTest::addColumn<bool>("hasModel");
        QTest::addColumn<QStringList>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found"); // empty: invalid
        // "Abc" differs in case, and the text in column 1 does not count, so the first match for
        // "ab" is "abx".
        QTest::newRow("case-sensitive") << true << QStringList{} << "ab" << QStringList{"abx"};
        // The children of "xx" are visited before the next top-level row, so "Abc" is reached
        // inside "xx".
        QTest::newRow("depth first") << true << QStringList{} << "Ab" << QStringList{"xx", "Abc"};
        // An item is tested before its children, so "xx" itself is the answer.
        QTest::newRow("first row") << true << QStringList{} << "x" << QStringList{"xx"};
        QTest::newRow("column 0 only") << true << QStringList{} << "column" << QStringList{};
        // The search covers only what lies below the given parent. "abx" also contains a "b" but
        // is outside it.
        QTest::newRow("below a parent") << true << QStringList{"xx"} << "b" << QStringList{"xx", "Abc"};
        // The given item matches "a" itself but has no children, so nothing is found: the parent
        // is not part of the search.
        QTest::newRow("parent without rows") << true << QStringList{"abx"} << "a" << QStringList{};
        QTest::newRow("no match") << true << QStringList{} << "zz" << QStringList{};
        QTest::newRow("null model") << false << QStringList{} << "ab" << QStringList{};
    }

    void parseModel()
    {
        QFETCH(bool, hasModel);
        QFETCH(QStringList, parent);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QScopedPointer<QStandardItemModel> model(SearchTree(nullptr));
        const QModelIndex result =
            CLocationComboBox::ParseModel(hasModel ? model.data() : nullptr, At(model.data(), parent), text);
        QCOMPARE(result, At(model.data(), found));
        // At() returns an invalid index for a misspelt path, and two invalid indexes are equal, so
        // a row that expects a match must check this too.
        if (!found.isEmpty())
            QVERIFY(result.isValid());
    }

    void locateByText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("current"); // empty: no current index
        QTest::newRow("empty text clears") << "" << QStringList{};
        QTest::newRow("child found") << "Ab" << QStringList{"xx", "Abc"};
        QTest::newRow("no match clears") << "zz" << QStringList{};
    }

    void locateByText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, current);
        CLocationComboBox box;
        QScopedPointer<QStandardItemModel> model(SearchTree(nullptr));
        box.SetLocationModel(model.data());
        // A current item is set first, so that the rows which expect none show that it was really
        // cleared.
        box.LocationView()->setCurrentIndex(At(model.data(), {"abx"}));
        box.setEditText(text);
        // Called by name through the meta-object system, so the function must stay known to moc
        // under this name. A false result means that it was not found.
        QVERIFY(QMetaObject::invokeMethod(&box, "OnLocationViewItem"));
        QCOMPARE(box.LocationView()->currentIndex(), At(model.data(), current));
    }

    // Screen 800 x 600; the box is 200 x 30 at the given top.
    void popupGeometry_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<int>("popupTop"); // -1: under the box
        QTest::addColumn<int>("popupHeight"); // -1: from the rows
        // A given height of 120 holds for 2 rows as well as for 40; the row count matters only
        // when the height is -1.
        QTest::newRow("120, few rows") << 100 << 2 << 120 << -1 << 120;
        QTest::newRow("120, many rows") << 100 << 40 << 120 << -1 << 120;
        QTest::newRow("from the rows") << 100 << 3 << -1 << -1 << -1;
        // The box covers 560 to 589, so 120 pixels do not fit below. The container goes above it,
        // at 560 - 120 = 440.
        QTest::newRow("above near the bottom") << 560 << 3 << 120 << 440 << 120;
        // Neither side has room for 500: 170 pixels remain below the box and 400 above. The larger
        // side is used in full, from 0 down to the box.
        QTest::newRow("above, cut to the room") << 400 << 3 << 500 << 0 << 400;
    }

    void popupGeometry()
    {
        QFETCH(int, top);
        QFETCH(int, rows);
        QFETCH(int, viewHeight);
        QFETCH(int, popupTop);
        QFETCH(int, popupHeight);
        CLocationComboBox box;
        QScopedPointer<QStandardItemModel> model(FlatModel(rows, nullptr));
        box.setGeometry(100, top, 200, 30);
        box.show();
        box.SetLocationModel(model.data());
        // -1 leaves a measure to the box: the width then follows the box's 200 pixels, and the
        // height follows the rows.
        box.SetViewSize(-1, viewHeight);
        CFilterViewContainer* pContainer = Container(box);
        box.showPopup();
        QVERIFY(pContainer->isVisible());
        // Asking again while the pop-up is open must neither close nor displace it; the geometry
        // is read after this call.
        box.showPopup();

        const QRect rectBox = GlobalRect(&box);
        if (popupHeight == -1)
            popupHeight = box.LocationView()->sizeHintForRow(0) * rows + 6;
        // The pop-up overlaps the lower edge of the box: with top 100 and height 30 the bottom is
        // 129, so it starts at 128.
        const int y = popupTop == -1 ? rectBox.bottom() - 1 : popupTop;
        QCOMPARE(GlobalRect(pContainer), QRect(rectBox.left(), y, 200, popupHeight));
        QCOMPARE(box.LocationView()->width(), 200);
        box.hidePopup();
        QVERIFY(!pContainer->isVisible());
    }

    void popupNeedsRows()
    {
        CLocationComboBox box;
        box.show();
        // The box has no location model at this point; further down it has one without rows.
        // Neither may bring up an empty pop-up.
        box.showPopup();
        QVERIFY(!Container(box)->isVisible());
        QStandardItemModel empty;
        box.SetLocationModel(&empty);
        box.showPopup();
        QVERIFY(!Container(box)->isVisible());
    }

    void pressOnBox_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("shownAfter");
        // A press on the arrow toggles the pop-up. One on the text field leaves it in whatever
        // state it was.
        QTest::newRow("arrow opens") << "arrow" << false << true;
        QTest::newRow("arrow closes") << "arrow" << true << false;
        QTest::newRow("field opens nothing") << "field" << false << false;
        QTest::newRow("field keeps it open") << "field" << true << true;
    }

    void pressOnBox()
    {
        QFETCH(QString, where);
        QFETCH(bool, shownBefore);
        QFETCH(bool, shownAfter);
        CProbeLocationComboBox box;
        QScopedPointer<QStandardItemModel> model(FlatModel(3, nullptr));
        box.setGeometry(100, 100, 200, 30);
        box.show();
        box.SetLocationModel(model.data());
        if (shownBefore)
            box.showPopup();
        const QPoint at = where == "arrow" ? box.ArrowRect().center() : QPoint(10, 15);
        // Makes sure that the point used for the field is not on the style's arrow, which would
        // turn the field rows into arrow rows.
        QVERIFY(!box.ArrowRect().contains(QPoint(10, 15)));
        OstraTest::Mouse::Press(&box, at);
        OstraTest::Mouse::Release(&box, at);
        QCOMPARE(Container(box)->isVisible(), shownAfter);
        box.hidePopup();
    }

    void keysOnBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("consumed");
        // A consumed key closes the pop-up and goes no further. F5, in the last row, leaves it
        // open and reaches the parent.
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("other key travels on") << int(Qt::Key_F5) << false;
    }

    void keysOnBox()
    {
        QFETCH(int, key);
        QFETCH(bool, consumed);
        CKeyCounter parent;
        auto* pBox = new CLocationComboBox(&parent);
        QScopedPointer<QStandardItemModel> model(FlatModel(3, nullptr));
        pBox->setGeometry(0, 0, 200, 30);
        parent.resize(300, 100);
        parent.show();
        pBox->SetLocationModel(model.data());
        pBox->showPopup();
        QVERIFY(Container(*pBox)->isVisible());
        // An editable QComboBox can insert its text as a new item on Return; the count shows that
        // closing the pop-up adds none.
        const int before = pBox->count();
        // Sent to the line edit, as the user types there. A key it does not use travels to the box
        // and then to the counting parent.
        QTest::keyClick(pBox->lineEdit(), Qt::Key(key));
        QCOMPARE(Container(*pBox)->isVisible(), !consumed);
        QCOMPARE(parent.m_iKeys, consumed ? 0 : 1);
        QCOMPARE(pBox->count(), before);
        pBox->hidePopup();
    }

    void cursorOverBoxOrPopup_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("valid");
        QTest::newRow("box") << "box" << false << true;
        QTest::newRow("box corner") << "box corner" << false << true;
        // The same point below the box is tried with the pop-up hidden and shown, so it counts
        // only while something is really there.
        QTest::newRow("below the box, hidden") << "popup" << false << false;
        QTest::newRow("pop-up") << "popup" << true << true;
        QTest::newRow("elsewhere") << "elsewhere" << true << false;
        // A hidden pop-up keeps Qt's default window rectangle at the origin.
        QTest::newRow("origin, never shown") << "origin" << false << false;
    }

    void cursorOverBoxOrPopup()
    {
        QFETCH(QString, where);
        QFETCH(bool, shown);
        QFETCH(bool, valid);
        CLocationComboBox box;
        QScopedPointer<QStandardItemModel> model(FlatModel(3, nullptr));
        box.setGeometry(100, 100, 200, 30);
        box.show();
        box.SetLocationModel(model.data());
        // A fixed height makes the point inside the pop-up certain: it reaches from 128 to 227,
        // and the point lies at 129 + 50 = 179.
        box.SetViewSize(-1, 100);
        if (shown)
            box.showPopup();
        const QRect rectBox = GlobalRect(&box);
        QPoint at = rectBox.center();
        // bottomRight is the last pixel still inside the box, so the edge itself must count.
        if (where == "box corner")
            at = rectBox.bottomRight();
        else if (where == "popup")
            at = QPoint(rectBox.center().x(), rectBox.bottom() + 50);
        else if (where == "elsewhere")
            at = QPoint(600, 500);
        else if (where == "origin")
            at = QPoint(20, 20);
        // IsAtValidRect is given no point, so the real cursor has to be moved. The check after it
        // makes sure that the platform carried out the move.
        QCursor::setPos(at);
        QCOMPARE(QCursor::pos(), at);
        QCOMPARE(box.IsAtValidRect(), valid);
        box.hidePopup();
    }

    void clickTakesSharedRow()
    {
        // With true the box takes the location model as its own, so a clicked row is also a row of
        // the box and can become its current index.
        CLocationComboBox box(nullptr, true);
        QScopedPointer<QStandardItemModel> model(FlatModel(3, nullptr));
        box.setGeometry(100, 100, 200, 30);
        box.show();
        box.SetLocationModel(model.data());
        QCOMPARE(box.model(), model.data());
        box.showPopup();
        QAbstractItemView* pView = box.LocationView();
        // The rectangle is read after the pop-up has opened, when the view has its final size.
        const QPoint at = pView->visualRect(model->index(2, 0)).center();
        OstraTest::Mouse::Click(pView->viewport(), at);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.currentText(), QString("row 2"));
        QVERIFY(!Container(box)->isVisible());
    }

    void clickWithoutSharing()
    {
        // With false the box keeps its own two items, and the view alone shows the location model.
        CLocationComboBox box(nullptr, false);
        box.addItems({"own 0", "own 1"});
        QScopedPointer<QStandardItemModel> model(FlatModel(3, nullptr));
        box.setGeometry(100, 100, 200, 30);
        box.show();
        box.SetLocationModel(model.data());
        QVERIFY(box.model() != model.data());
        box.showPopup();
        QAbstractItemView* pView = box.LocationView();
        OstraTest::Mouse::Click(pView->viewport(), pView->visualRect(model->index(1, 0)).center());
        // Row 1 of the view has no counterpart in the box, so the click changes nothing: index 0
        // has been current since the items were added, and the pop-up stays open.
        QCOMPARE(box.currentIndex(), 0);
        QVERIFY(Container(box)->isVisible());
        box.hidePopup();
    }

    void hidePopupClearsSearch()
    {
        MultilevelFixture f;
        f.box.showPopup();
        // Found by object name, so renaming the field in the search line makes this lookup fail.
        auto* pField = SearchLine(f.box)->findChild<QLineEdit*>("m_pFilterLineEdit");
        QVERIFY(pField);
        pField->setText("Camera");
        f.box.hidePopup();
        QVERIFY(!f.container->isVisible());
        // Closing empties the search, so a later opening does not begin with an old filter text.
        QCOMPARE(pField->text(), QString());
    }

    void replaceContainer_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("another container") << false;
        QTest::newRow("the held container") << true;
    }

    void replaceContainer()
    {
        QFETCH(bool, same);
        CLocationComboBox box;
        // These pointers turn null when their object is destroyed, so they show whether the box
        // deleted the container it held and, with it, the view inside.
        QPointer<CFilterViewContainer> old = Container(box);
        QPointer<QAbstractItemView> oldView = box.LocationView();
        CFilterViewContainer* pNew = same ? old.data() : new CFilterViewContainer(new CComboBoxTreeView, true);
        // Shown on purpose, so that the check further down proves that the box hides a container
        // when it takes it over.
        pNew->show();
        box.SetViewContainer(pNew);
        // Another container replaces the old one, which is deleted at once. Setting the one
        // already held must not delete it.
        QCOMPARE(old.isNull(), !same);
        QCOMPARE(oldView.isNull(), !same);
        QCOMPARE(Container(box), pNew);
        QVERIFY(!pNew->isVisible());
        // Null is ignored, so the box goes on with the container it has.
        box.SetViewContainer(nullptr);
        QCOMPARE(Container(box), pNew);
    }

    void replaceView_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("another view") << false;
        QTest::newRow("the held view") << true;
    }

    void replaceView()
    {
        QFETCH(bool, same);
        CFilterViewContainer container(new CComboBoxTreeView, false);
        // Turns null when the container deletes the view it held.
        QPointer<QAbstractItemView> old = container.View();
        QAbstractItemView* pNew = same ? old.data() : new CComboBoxTreeView;
        container.SetView(pNew);
        QCOMPARE(old.isNull(), !same);
        QCOMPARE(container.View(), pNew);
        // The container becomes the parent and so takes over the view, which this test does not
        // delete itself.
        QCOMPARE(pNew->parentWidget(), &container);
        // Still the search line and one view, with the new view in the old place below the line
        // and no second search line added.
        QCOMPARE(container.layout()->count(), 2);
        QCOMPARE(container.layout()->itemAt(1)->widget(), pNew);
        QCOMPARE(container.findChildren<CLocationViewWidget*>().size(), 1);

        QSignalSpy pressed(&container, &CFilterViewContainer::SignalPressed);
        QSignalSpy clicked(&container, &CFilterViewContainer::SignalClicked);
        QStandardItemModel model(2, 1);
        pNew->setModel(&model);
        // Sent straight from the view, without a mouse, to test only how the container passes
        // signals on. A count of 1 also shows that setting the same view again did not connect it
        // twice.
        emit pNew->pressed(model.index(1, 0));
        emit pNew->clicked(model.index(1, 0));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 1);
        // A null view is ignored and the present one stays.
        container.SetView(nullptr);
        QCOMPARE(container.View(), pNew);
    }

    // The pop-up gets the presses outside it while it is open.
    void pressOnPopup_data()
    {
        QTest::addColumn<bool>("multilevel");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("noReplay");
        QTest::addColumn<bool>("shownAfter");
        // Qt can replay the press that closed a pop-up to the widget underneath. Over the box that
        // would open the pop-up again at once, so the attribute must switch the replay off.
        QTest::newRow("over the box") << true << "box" << true << false;
        QTest::newRow("over the box's arrow") << true << "arrow" << true << false;
        // Away from the box the press closes the pop-up and may be replayed, so that what was
        // pressed there still gets it.
        QTest::newRow("away from the box") << true << "away" << false << false;
        // The location box's container has no parent box to compare with, so a press outside it
        // neither closes it nor sets the attribute.
        QTest::newRow("without a combo box parent") << false << "box" << false << true;
    }

    void pressOnPopup()
    {
        QFETCH(bool, multilevel);
        QFETCH(QString, where);
        QFETCH(bool, noReplay);
        QFETCH(bool, shownAfter);
        QScopedPointer<CLocationComboBox> box(multilevel ? new CMultilevelComboBox : new CLocationComboBox);
        QScopedPointer<QStandardItemModel> model(CameraTree(nullptr));
        box->setGeometry(100, 100, 200, 30);
        box->show();
        box->SetLocationModel(model.data());
        CFilterViewContainer* pContainer = Container(*box);

        // A first press over the box, then the one under test: the attribute
        // follows each press.
        for (const QString& at : {QString("box"), where}) {
            // The first press may have closed the pop-up, so each round opens it again.
            box->showPopup();
            QVERIFY(pContainer->isVisible());
            const QRect rectBox = GlobalRect(box.data());
            QPoint global = rectBox.center();
            // Five pixels in from the right edge and half-way down: for a box at 100, 100 this is
            // about (294, 115).
            if (at == "arrow")
                global = rectBox.topRight() + QPoint(-5, 15);
            else if (at == "away")
                global = QPoint(600, 40);
            // A pop-up gets outside presses in its own coordinates, so the point is converted and
            // lies beyond its rectangle, often with negative values.
            const QPoint local = pContainer->mapFromGlobal(global);
            QVERIFY(!pContainer->rect().contains(local));
            QTest::mousePress(pContainer, Qt::LeftButton, Qt::NoModifier, local);
            // Only presses at the tested place are checked. For "box" both rounds qualify and must
            // give the same result.
            if (at == where) {
                QCOMPARE(pContainer->testAttribute(Qt::WA_NoMouseReplay), noReplay);
                QCOMPARE(pContainer->isVisible(), shownAfter);
            }
            QTest::mouseRelease(pContainer, Qt::LeftButton, Qt::NoModifier, local);
        }
        box->hidePopup();
    }

    void pressItem_data()
    {
        QTest::addColumn<QStringList>("shown"); // the item shown before; empty: none
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QStringList>("log");
        // A new choice reports the tree's current item first, then the index of the box and last
        // the press.
        QTest::newRow("another item") << QStringList{} << QStringList{"Root", "Camera 2"}
                                      << QStringList{"current Camera 2", "index Camera 2", "pressed Camera 2"};
        QTest::newRow("another shown before") << QStringList{"Other"} << QStringList{"Root", "Camera 1"}
                                              << QStringList{"current Camera 1", "index Camera 1", "pressed Camera 1"};
        // Pressing the item already shown changes nothing, so only the press is reported.
        QTest::newRow("the item shown") << QStringList{"Root", "Camera 2"} << QStringList{"Root", "Camera 2"}
                                        << QStringList{"pressed Camera 2"};
    }

    void pressItem()
    {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, pressed);
        QFETCH(QStringList, log);
        MultilevelFixture f;
        // SetModel has to expand the tree. The cameras lie below "Root" and could not be pressed
        // in a collapsed one.
        QVERIFY(f.tree->isExpanded(f.model->index(0, 0)));
        // The earlier item is set before the log is connected, so its signals do not appear in the
        // expected list.
        if (!shown.isEmpty())
            f.box.SetCurrentIndex(At(f.model, shown));
        SignalLog signalLog(&f.box);
        f.PressItem(pressed);
        QVERIFY(!f.container->isVisible());
        QCOMPARE(signalLog.m_list, log);
        // The box holds a single item, the text of the chosen tree entry, whatever was shown
        // before.
        QCOMPARE(Items(f.box), QStringList{pressed.last()});
        QCOMPARE(f.box.GetCurrentIndex(), At(f.model, pressed));
    }

    void setCurrentIndex_data()
    {
        QTest::addColumn<QStringList>("index"); // empty: invalid
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("treeCurrent");
        QTest::addColumn<QStringList>("log");
        // An invalid index empties only the box: the tree keeps "Other" as its current item, and
        // no signal is sent.
        QTest::newRow("invalid empties the box") << QStringList{} << QStringList{} << QStringList{"Other"}
                                                 << QStringList{};
        QTest::newRow("another item") << QStringList{"Root"} << QStringList{"Root"} << QStringList{"Root"}
                                      << QStringList{"current Root", "index Root"};
        // Setting the item that is already current leaves it in the box and reports no change.
        QTest::newRow("the current item") << QStringList{"Other"} << QStringList{"Other"} << QStringList{"Other"}
                                          << QStringList{};
    }

    void setCurrentIndex()
    {
        QFETCH(QStringList, index);
        QFETCH(QStringList, items);
        QFETCH(QStringList, treeCurrent);
        QFETCH(QStringList, log);
        MultilevelFixture f;
        // Every row starts from "Other", and the log is connected afterwards, so it holds only
        // what the tested call sends.
        f.box.SetCurrentIndex(At(f.model, {"Other"}));
        QCOMPARE(Items(f.box), QStringList{"Other"});
        SignalLog signalLog(&f.box);
        f.box.SetCurrentIndex(At(f.model, index));
        QCOMPARE(Items(f.box), items);
        QCOMPARE(f.box.GetCurrentIndex(), At(f.model, treeCurrent));
        QCOMPARE(signalLog.m_list, log);
    }

    void currentItemRefreshed()
    {
        MultilevelFixture f;
        const QModelIndex other = At(f.model, {"Other"});
        f.box.SetCurrentIndex(other);
        QSignalSpy changed(&f.box, &CMultilevelComboBox::SignalCurrentChanged);
        // Qt's own model signals carry the roles; the slot takes two indexes.
        QVERIFY(connect(f.model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), &f.box,
                        SLOT(OnDataChanged(QModelIndex, QModelIndex))));
        // The new text of the current item must reach the box, which keeps a copy of it as its own
        // item.
        f.model->setData(other, "Renamed");
        QCOMPARE(Items(f.box), QStringList{"Renamed"});
        // A change to an item that is not shown must not touch the box.
        f.model->setData(At(f.model, {"Root"}), "Root renamed");
        QCOMPARE(Items(f.box), QStringList{"Renamed"});
        f.model->setData(other, "Again");
        // The item is current already, but the box must still hold exactly one entry with the
        // latest text.
        f.box.SetCurrentIndex(other);
        QCOMPARE(Items(f.box), QStringList{"Again"});
        // A new text is not a new choice, so none of the steps above may report a change of the
        // current item.
        QCOMPARE(changed.count(), 0);
    }

    void setModelTwice_data()
    {
        QTest::addColumn<bool>("sameModel");
        QTest::newRow("same model") << true;
        QTest::newRow("another model") << false;
    }

    void setModelTwice()
    {
        QFETCH(bool, sameModel);
        MultilevelFixture f;
        QScopedPointer<QStandardItemModel> other(CameraTree(nullptr));
        QAbstractItemModel* pSecond = sameModel ? static_cast<QAbstractItemModel*>(f.model) : other.data();
        // The model is set a second time. If the connections of the first call remained beside new
        // ones, each count below would be doubled.
        f.box.SetModel(pSecond);
        QCOMPARE(f.box.LocationModel(), pSecond);
        QSignalSpy changed(&f.box, &CMultilevelComboBox::SignalCurrentChanged);
        QSignalSpy indexChanged(&f.box, &CMultilevelComboBox::SignalCurrentIndexChanged);
        f.box.SetCurrentIndex(At(pSecond, {"Other"}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(indexChanged.count(), 1);
        // The second choice lies below another parent, and each count must rise by exactly one.
        f.box.SetCurrentIndex(At(pSecond, {"Root", "Camera 1"}));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(indexChanged.count(), 2);
        QCOMPARE(Items(f.box), QStringList{"Camera 1"});
        // "other" is destroyed before the fixture, so the box is given back the fixture's model
        // first.
        f.box.SetModel(f.model);
    }

    // Nothing of a combo box stays behind once it is deleted.
    void popupsGoWithTheBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("filter") << "filter";
        QTest::newRow("location") << "location";
        QTest::newRow("multilevel") << "multilevel";
    }

    void popupsGoWithTheBox()
    {
        QFETCH(QString, kind);
        QScopedPointer<QStandardItemModel> model(CameraTree(nullptr));
        // availableGeometry makes the desktop widget on first use.
        QApplication::desktop();
        // Deletions still pending from earlier tests are carried out now; otherwise widgets could
        // vanish between the two counts and hide or fake a difference.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QWidget*> topBefore = QApplication::topLevelWidgets();
        const int allBefore = QApplication::allWidgets().size();

        // For the filter kind both pointers stay null from the start, so there the widget lists
        // below give the answer.
        QPointer<QWidget> view;
        QPointer<QWidget> container;
        QComboBox* pBox = nullptr;
        if (kind == "filter") {
            auto* pFilter = new CFilterComboBox;
            pFilter->addItems({"Cab", "about"});
            pFilter->show();
            // Opens the floating list, so the test covers a list that has really been shown.
            pFilter->ShowGeometry(QRect());
            pBox = pFilter;
        } else {
            CLocationComboBox* pLocation = kind == "location" ? new CLocationComboBox : new CMultilevelComboBox;
            pLocation->show();
            pLocation->SetLocationModel(model.data());
            pLocation->showPopup();
            view = pLocation->LocationView();
            container = Container(*pLocation);
            QVERIFY(container && container->isVisible());
            pLocation->hidePopup();
            pBox = pLocation;
        }
        // Makes sure that the box added top-level windows, as the comparison at the end would
        // otherwise prove nothing.
        QVERIFY(QApplication::topLevelWidgets().size() > topBefore.size());
        delete pBox;
        // Widgets that the box handed to deleteLater go only when these events are delivered, and
        // no event loop runs here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(view.isNull());
        QVERIFY(container.isNull());
        const QList<QWidget*> topAfter = QApplication::topLevelWidgets();
        // Compared as sets, because the order of the top-level widgets does not matter.
        QCOMPARE(QSet<QWidget*>(topAfter.begin(), topAfter.end()), QSet<QWidget*>(topBefore.begin(), topBefore.end()));
        // The total also covers child widgets, which the comparison of the top-level windows would
        // miss.
        QCOMPARE(QApplication::allWidgets().size(), allBefore);
    }
};

OSTRA_TEST_MAIN(TestTreeComboBox)
#include "tst_TreeComboBox.moc"
