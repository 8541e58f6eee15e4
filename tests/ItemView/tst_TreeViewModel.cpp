/*
 * Tests CTreeViewModel, a table-like model, and CTreeViewItem, the node that holds its data, flags
 * and children. Writes made through the model land in items, so the tests change one side and read
 * the other, and use signal spies to check what views are told. Much of the rest concerns bounds
 * and ownership: which positions are refused, that a refusal changes nothing, and which items are
 * deleted with their rows. The last test applies random changes under a model tester, to catch
 * sequences that the fixed cases do not cover.
 */
#include "ItemView/AbstractItemView.h"
#include "ItemView/TreeViewModel.h"
#include "ModelTester.h"
#include "RandomMutator.h"
#include "TestSupport.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>

using namespace OstraGUIToolkit;

namespace {

// The tester's complaint about the root flags of 57, which the model keeps.
const QStringList kRootFlags{"flags == Qt::ItemIsDropEnabled || flags == 0"};

// Counts its destructions, to check who deletes what.
class CCountedItem : public CTreeViewItem
{
public:
    explicit CCountedItem(int* pDeleted, CTreeViewItem* pParent = nullptr)
        : CTreeViewItem(pParent)
        , m_pDeleted(pDeleted)
    {
    }
    // Overrides a virtual destructor, so deletion through a CTreeViewItem pointer is counted too.
    ~CCountedItem() override { ++*m_pDeleted; }

private:
    int* m_pDeleted;
};

// 2 rows x 3 columns: texts, a pixmap in 436 in column 1, check states in
// column 2, and labelled header sections.
void Fill(CTreeViewModel& model)
{
    // Columns come first, since the model refuses header data for a section it does not have.
    model.insertColumns(0, 3);
    for (int c = 0; c < 3; ++c)
        model.setHeaderData(c, Qt::Horizontal, QStringLiteral("h%1").arg(c));
    model.insertRows(0, 2);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
        // A value in a role other than text lets the column tests show that a cell moves with all
        // its roles.
        model.setData(model.index(r, 1), pixmap, 436);
        model.setData(model.index(r, 2), int(Qt::Checked), Qt::CheckStateRole);
    }
}

} // namespace

class TestTreeViewModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Lets QSignalSpy record the orientation argument of headerDataChanged, which headerWrites
        // reads back.
        qRegisterMetaType<Qt::Orientation>();
    }

    void newModel()
    {
        CTreeViewModel model;
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        // The default alignment, left plus vertically centred (1 + 128), is reported even for
        // sections that do not exist.
        QCOMPARE(model.headerData(0, Qt::Horizontal, 7).toInt(), 129);
        QCOMPARE(model.headerData(3, Qt::Vertical, 7).toInt(), 129);
        // 57 is enabled 32, user checkable 16, drop enabled 8 and selectable 1.
        QCOMPARE(int(model.flags(QModelIndex())), 57);
        QCOMPARE(model.parent(QModelIndex()), QModelIndex());
    }

    void itemData()
    {
        CTreeViewItem item;
        // Writing to column 5 of an empty item grows it to six slots. The edit and display roles
        // share one value, so either reads it back.
        QVERIFY(item.SetData(5, Qt::EditRole, "text"));
        QCOMPARE(item.ColumnCount(), 6);
        QCOMPARE(item.data(5, Qt::DisplayRole).toString(), QStringLiteral("text"));
        QCOMPARE(item.data(5, Qt::EditRole).toString(), QStringLiteral("text"));
        QVERIFY(!item.data(6, 0).isValid());
        QVERIFY(!item.data(-1, 0).isValid());
        // A negative column is refused and, unlike a column past the end, does not grow the item.
        QVERIFY(!item.SetData(-1, 0, "x"));
        QCOMPARE(item.ColumnCount(), 6);
    }

    void flags()
    {
        CTreeViewItem item;
        QCOMPARE(int(item.GetFlags(0)), 57);
        // Clears only the enabled bit: 57 - 32 = 25. Adding editable, 2, below gives 27.
        item.SetEnabled(0, false);
        QCOMPARE(int(item.GetFlags(0)), 25);
        item.ChangeFlags(0, true, Qt::ItemIsEditable);
        QCOMPARE(int(item.GetFlags(0)), 27);
    }

    void hyperlink()
    {
        CTreeViewModel model;
        model.insertColumns(0, 1);
        model.insertRows(0, 1);
        model.GetItem(model.index(0, 0))->SetHyperlink(0, "link");
        const QModelIndex index = model.index(0, 0);
        QCOMPARE(index.data().toString(), QStringLiteral("link"));
        QVERIFY(index.data(Qt::FontRole).value<QFont>().underline());
        QCOMPARE(index.data(559).toBool(), true);
        const QBrush brush = index.data(Qt::ForegroundRole).value<QBrush>();
        QCOMPARE(brush.color(), QColor(0, 0, 255));
        QCOMPARE(brush.style(), Qt::SolidPattern);
        // While keywords are set the link's blue is not shown.
        model.setHeaderData(0, Qt::Horizontal, QStringList{"zz"}, 407);
        QVERIFY(!index.data(Qt::ForegroundRole).isValid());
        // "lin" occurs in "link", so the cell takes the keyword colour, while "zz" above matched
        // nothing and left no colour at all.
        model.setHeaderData(0, Qt::Horizontal, QStringList{"lin"}, 407);
        QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), QColor(220, 82, 82));
        // The empty list of a cleared search counts as unset.
        model.setHeaderData(0, Qt::Horizontal, QStringList(), 407);
        QCOMPARE(index.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    }

    void indexAndParent()
    {
        CTreeViewModel model;
        model.insertColumns(0, 1);
        model.insertRows(0, 1);
        CTreeViewItem* pTop = model.GetItem(model.index(0, 0));
        pTop->InsertChildren(0, 2, 1);
        // One level: a valid parent gives no index, but its rows count.
        QVERIFY(!model.index(0, 0, model.index(0, 0)).isValid());
        QCOMPARE(model.rowCount(model.index(0, 0)), 2);
        QVERIFY(!model.index(0, -1).isValid());
        // The column is checked only against negative values: 7 gives a valid index although the
        // model has one column. Rows are checked at both ends.
        QVERIFY(model.index(0, 7).isValid());
        QVERIFY(!model.index(1, 0).isValid());
    }

    void writesAreAlwaysAnnounced()
    {
        CTreeViewModel model;
        model.insertColumns(0, 1);
        model.insertRows(0, 1);
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0, 0), "v"));
        // Writing an equal value is announced again; the model does not compare before it emits.
        QVERIFY(model.setData(model.index(0, 0), "v"));
        QCOMPARE(spy.count(), 2);
        // An empty role list tells views that any role may have changed.
        QVERIFY(spy.at(1).at(2).value<QVector<int>>().isEmpty());
        QVERIFY(!model.setData(QModelIndex(), "v"));
        QCOMPARE(spy.count(), 2);
    }

    void insertColumnsKeepsData()
    {
        CTreeViewModel model;
        Fill(model);
        // Taken before the insertion, to check that the model moves persistent indexes along with
        // the data.
        QPersistentModelIndex miOld2(model.index(1, 2));
        CAbstractItemView view;
        view.setModel(&model);
        QSignalSpy spy(&model, &QAbstractItemModel::columnsInserted);
        // Two columns go in at position 1: column 0 stays, 1 becomes 3 and 2 becomes 4, for cells,
        // header labels and persistent indexes alike. The new columns are empty.
        QVERIFY(model.insertColumns(1, 2));
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
        QCOMPARE(spy.at(0).at(2).toInt(), 2);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(model.index(r, 0).data().toString(), QStringLiteral("r%1c0").arg(r));
            QVERIFY(!model.index(r, 1).data().isValid());
            QVERIFY(!model.index(r, 2).data().isValid());
            QCOMPARE(model.index(r, 3).data().toString(), QStringLiteral("r%1c1").arg(r));
            QVERIFY(!model.index(r, 3).data(436).value<QPixmap>().isNull());
            QCOMPARE(model.index(r, 4).data().toString(), QStringLiteral("r%1c2").arg(r));
            QCOMPARE(model.index(r, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        }
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("h1"));
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("h2"));
        QCOMPARE(miOld2.column(), 4);
        // The view learns of the new columns only through the model's signals, so its header shows
        // whether they were sent properly.
        QCOMPARE(view.header()->count(), 5);
    }

    void columnEdgeCases()
    {
        CTreeViewItem item;
        // The write to column 4 makes five slots, so inserting one at 2 gives six, moves "last" to
        // 5 and leaves "one" at 1.
        item.SetData(4, 0, "last");
        item.SetData(1, 0, "one");
        QVERIFY(item.InsertColumns(2, 1));
        QCOMPARE(item.ColumnCount(), 6);
        QCOMPARE(item.data(1, 0).toString(), QStringLiteral("one"));
        QCOMPARE(item.data(5, 0).toString(), QStringLiteral("last"));
        // With six slots, position 7 lies past the end. A count of zero is refused as well.
        QVERIFY(!item.InsertColumns(7, 1));
        QVERIFY(!item.InsertColumns(0, 0));
        QVERIFY(!item.InsertColumns(-1, 1));

        // A child with fewer slots than the position refuses and keeps its data.
        CTreeViewItem parent;
        parent.SetData(3, 0, "p");
        parent.InsertChildren(0, 1, 0);
        parent.Child(0)->SetData(0, 0, "child");
        // Succeeds for the parent, which grows from four slots to five, even though its child has
        // a single slot and cannot insert at 2.
        QVERIFY(parent.InsertColumns(2, 1));
        QCOMPARE(parent.ColumnCount(), 5);
        QCOMPARE(parent.Child(0)->ColumnCount(), 1);
        QCOMPARE(parent.Child(0)->data(0, 0).toString(), QStringLiteral("child"));
    }

    void removeAllColumnsRemovesRows()
    {
        CTreeViewModel model;
        Fill(model);
        // Columns 1 to 5 reach past the three there are, so the whole call is refused and not cut
        // down to fit.
        QVERIFY(!model.removeColumns(1, 5));
        QVERIFY(model.removeColumns(0, 3));
        QCOMPARE(model.columnCount(), 0);
        QCOMPARE(model.rowCount(), 0);
    }

    void headerWrites()
    {
        CTreeViewModel model;
        model.insertColumns(0, 3);
        QSignalSpy spy(&model, &QAbstractItemModel::headerDataChanged);
        // The refused write has to log this warning; Qt Test fails the test if an expected message
        // does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CTreeViewModel::setHeaderData: "));
        QVERIFY(!model.setHeaderData(5, Qt::Horizontal, "x"));
        // The model's header does not grow on a write past its end, in contrast to an item's data.
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!model.setHeaderData(-1, Qt::Horizontal, "x"));

        model.setHeaderData(0, Qt::Horizontal, "horizontal");
        QVERIFY(model.setHeaderData(0, Qt::Vertical, "v"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("horizontal"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("v"));
        // A text written to a vertical section leaves its default alignment in place.
        QCOMPARE(model.headerData(0, Qt::Vertical, 7).toInt(), 129);
        // Only the two accepted writes are announced, one per orientation.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(model.columnCount(), 3);
    }

    void rowEdgeCases()
    {
        CTreeViewModel model;
        model.insertColumns(0, 1);
        int nDeleted = 0;
        QList<CTreeViewItem*> lstItems;
        for (int i = 0; i < 3; ++i) {
            auto* pItem = new CCountedItem(&nDeleted);
            pItem->SetData(0, 0, QString::number(i));
            lstItems.append(pItem);
        }
        QVERIFY(model.insertRows(0, lstItems));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(model.index(i, 0).data().toString(), QString::number(i));
            // Insertion makes the items children of the root item, which GetItem returns for an
            // invalid index.
            QCOMPARE(lstItems.at(i)->parent(), model.GetItem(QModelIndex()));
        }
        QVERIFY(model.insertRows(0, QList<CTreeViewItem*>()));
        // Only row 2 of the requested rows 2 and 3 exists, so nothing is removed or deleted.
        QVERIFY(!model.removeRows(2, 2));
        QCOMPARE(nDeleted, 0);
        // Children go with their row, depth first.
        new CCountedItem(&nDeleted, lstItems.at(2));
        lstItems.at(2)->InsertChild(0, new CCountedItem(&nDeleted, lstItems.at(2)));
        QVERIFY(model.removeRows(1, 2));
        QCOMPARE(model.rowCount(), 1);
        // Rows 1 and 2 and the child placed by InsertChild make three.
        QCOMPARE(nDeleted, 3);

        // A refused insertion leaves the item the caller's.
        auto* pRefused = new CCountedItem(&nDeleted);
        // Position 5 is past the single remaining row. The item gets no parent, so the caller
        // still has to delete it.
        QVERIFY(!model.insertRow(pRefused, 5));
        QCOMPARE(pRefused->parent(), nullptr);
        delete pRefused;
        QCOMPARE(nDeleted, 4);

        QVERIFY(!model.insertRows(-1, 1));
        // Inserting zero rows counts as success, whereas inserting zero columns into an item is
        // refused.
        QVERIFY(model.insertRows(0, 0));
        QCOMPARE(model.rowCount(), 1);
    }

    void clearKeepsTheHeader()
    {
        CTreeViewModel model;
        Fill(model);
        int nDeleted = 0;
        auto* pHandedIn = new CCountedItem(&nDeleted);
        pHandedIn->InsertChild(0, new CCountedItem(&nDeleted, pHandedIn));
        QVERIFY(model.insertRow(pHandedIn, 1));
        QSignalSpy spyReset(&model, &QAbstractItemModel::modelReset);
        model.Clear();
        // The inserted row and its child; the rows made by Fill are plain items and are not
        // counted.
        QCOMPARE(nDeleted, 2);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("h1"));
        QCOMPARE(spyReset.count(), 1);
    }

    void childNumber()
    {
        CTreeViewItem root;
        root.InsertChildren(0, 2, 0);
        QCOMPARE(root.Child(1)->ChildNumber(), 1);
        // An item without a parent reports 0, the same as a first child, so 0 alone does not prove
        // that there is a parent.
        QCOMPARE(root.ChildNumber(), 0);
        // The constructor sets only the link to the parent and does not enter the item in its
        // child list, hence -1.
        CTreeViewItem stranger(&root);
        QCOMPARE(stranger.ChildNumber(), -1);
        QCOMPARE(root.Child(2), nullptr);
        QCOMPARE(root.Child(-1), nullptr);
    }

    void underTheModelTester()
    {
        CTreeViewModel model;
        Fill(model);
        OstraTest::CModelTester tester(&model, kRootFlags);
        OstraTest::CRandomMutator mutator(&model);
        mutator.bMoves = false;
        mutator.bColumns = true;
        // Clear keeps the header, so columns and labels survive these resets and the next steps
        // work on an empty table with columns.
        mutator.fnReset = [&model] { model.Clear(); };
        for (int i = 0; i < 200; ++i) {
            mutator.Step();
            // About one step in six also writes a header. The column check is needed because
            // random removals can leave none to choose from.
            if (mutator.Random().bounded(6) == 0 && model.columnCount() > 0)
                model.setHeaderData(mutator.Random().bounded(model.columnCount()), Qt::Horizontal, "h");
            // A failed check inside a called function returns only from that function, so the loop
            // has to stop itself.
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(tester.Unexpected().isEmpty());
        // Fails if the tolerated complaint no longer turns up, which shows that the exception for
        // the root flags has become needless.
        QVERIFY(tester.Tolerated() > 0);
    }
};

OSTRA_TEST_MAIN(TestTreeViewModel)
#include "tst_TreeViewModel.moc"
