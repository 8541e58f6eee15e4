/*
 * Checks how CCombination_Model presents several source models as one, stacked one after another,
 * either at the top level or beneath the single row of a root model. A test first fixes the width,
 * with SetColumnCount or SetRootModel, and then adds sources, because a model without columns
 * refuses them. Merged indexes are then compared with source indexes through MapToSource and
 * MapFromSource, with CompareMerged as an independent check of the whole tree. Further tests cover
 * keyword highlighting, redirected roles, root row data and refused edits. Nearly all sources stay
 * unchanged once added; their structure is never altered here.
 */
#include "ItemView/CombinationModelNoCopy.h"
#include "ItemView/StandardItemModel.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/SearchLineEdit.h"
#include "MergedModelOracle.h"
#include "ModelTester.h"
#include "TestSupport.h"

#include <QBrush>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Highlighted cells are recognised by this exact colour, alpha included, so it must equal the one
// the merged model and the item model return.
const QColor kHighlight(220, 82, 82, 255);

// A flat table of texts "<tag><row>.<column>".
std::unique_ptr<QStandardItemModel> Table(const QString& strTag, int nRows, int nColumns)
{
    // The model takes ownership of each item set into it, so the returned pointer is all a caller
    // has to keep alive.
    auto pModel = std::make_unique<QStandardItemModel>(nRows, nColumns);
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nColumns; ++c)
            pModel->setItem(r, c, new QStandardItem(QStringLiteral("%1%2.%3").arg(strTag).arg(r).arg(c)));
    return pModel;
}

// Top rows of two columns, each with two children of one column, the first
// of which has one grandchild of one column.
std::unique_ptr<QStandardItemModel> Tree(const QString& strTag, int nTopRows, int nColumns = 2)
{
    // Starts without rows, since appendRow adds each one complete with its children.
    auto pModel = std::make_unique<QStandardItemModel>(0, nColumns);
    for (int r = 0; r < nTopRows; ++r) {
        QList<QStandardItem*> lstRow;
        for (int c = 0; c < nColumns; ++c)
            lstRow.append(new QStandardItem(QStringLiteral("%1%2.%3").arg(strTag).arg(r).arg(c)));
        for (int k = 0; k < 2; ++k) {
            auto* pChild = new QStandardItem(QStringLiteral("%1%2/%3").arg(strTag).arg(r).arg(k));
            // Only child 0 gets a grandchild. For tag "t" and row 0 its text is "t0/0/0", the
            // deepest cell the tests look up.
            if (k == 0)
                pChild->appendRow(new QStandardItem(QStringLiteral("%1%2/0/0").arg(strTag).arg(r)));
            // Children hang on the item in column 0; the other items of a top row have none.
            lstRow.first()->appendRow(pChild);
        }
        pModel->appendRow(lstRow);
    }
    return pModel;
}

// Three sources of 3, 2 and 4 rows, the last a tree two levels deep.
struct Fixture
{
    // The sources are declared before the merged model, so they are destroyed after it and it
    // never sees them die.
    std::unique_ptr<QStandardItemModel> pFirst = Table("a", 3, 2);
    std::unique_ptr<QStandardItemModel> pSecond = Table("b", 2, 2);
    std::unique_ptr<QStandardItemModel> pTree = Tree("t", 4);
    CCombination_Model merged;

    // A width of 0 leaves the column count unset, for a test that takes its width from a root
    // model instead.
    explicit Fixture(int nWidth = 2)
    {
        if (nWidth > 0)
            merged.SetColumnCount(nWidth);
    }
    // A failing QVERIFY here returns from this helper only; the calling test runs on and fails at
    // its end or at a later check.
    void AddAll()
    {
        QVERIFY(merged.AddModel(pFirst.get()));
        QVERIFY(merged.AddModel(pSecond.get()));
        QVERIFY(merged.AddModel(pTree.get()));
    }
};

} // namespace

// Each private slot is run as a test, and a slot with the suffix _data supplies the rows for the
// one it is named after. As the class is declared in a .cpp file, its moc output has to be
// included at the end.
class TestCombinationModelNoCopy : public QObject
{
    Q_OBJECT

private slots:
    void newModelRefusesUntilColumns()
    {
        auto pTable = Table("a", 3, 1);
        CCombination_Model merged;
        QCOMPARE(merged.rowCount(), 0);
        QCOMPARE(merged.columnCount(), 0);
        // A merged model of zero columns takes no source; the same table is accepted below once
        // the width is 1.
        QVERIFY(!merged.AddModel(pTable.get()));
        QCOMPARE(merged.GetModelCount(), 0);
        merged.SetColumnCount(1);
        QVERIFY(merged.AddModel(pTable.get()));
        // A source can be held only once, and null is refused as well.
        QVERIFY(!merged.AddModel(pTable.get()));
        QVERIFY(!merged.AddModel(nullptr));
        QVERIFY(!merged.InsertModel(-1, pTable.get()));
        // With one model held, position 3 lies past the end. The temporary table dies with this
        // statement, so the refusal must leave nothing of it behind.
        QVERIFY(!merged.InsertModel(3, Table("x", 1, 1).get()));
        QCOMPARE(merged.GetModel(-1), nullptr);
        // The count itself is one past the last valid position, and it gives null just as a
        // negative one does.
        QCOMPARE(merged.GetModel(merged.GetModelCount()), nullptr);
        QCOMPARE(merged.GetModel(0), pTable.get());
    }

    void staticShapes_data()
    {
        QTest::addColumn<int>("nRootRows");
        QTest::addColumn<int>("nRootColumns");
        QTest::addColumn<int>("nWidth");
        // A nonzero second value selects a root model, whose column count then sets the width. The
        // third value is the width expected either way, so the two agree wherever a root is used.
        QTest::newRow("no root") << 0 << 0 << 2;
        QTest::newRow("empty root of 2 columns") << 0 << 2 << 2;
        QTest::newRow("root of 4 rows, 1 column") << 4 << 1 << 1;
        QTest::newRow("root of 4 rows, 2 columns") << 4 << 2 << 2;
        QTest::newRow("narrower than the sources") << 0 << 0 << 1;
        QTest::newRow("wider than the sources") << 0 << 0 << 3;
    }

    // The tester checks each insertion; the oracle the whole tree after.
    void staticShapes()
    {
        QFETCH(int, nRootRows);
        QFETCH(int, nRootColumns);
        QFETCH(int, nWidth);
        QStandardItemModel root(nRootRows, nRootColumns);
        if (nRootRows)
            root.setItem(0, 0, new QStandardItem("root"));
        // With a root model the fixture must not set a width of its own: the root has to come
        // first and brings the columns with it.
        Fixture fixture(nRootColumns ? 0 : nWidth);
        if (nRootColumns)
            fixture.merged.SetRootModel(&root);
        QCOMPARE(fixture.merged.columnCount(), nWidth);
        // A root row shown in every column has the same children in each:
        // the tester reports it and stops its walk there.
        const bool bSecondColumnRoot = nRootRows > 0 && nRootColumns > 1;
        OstraTest::CModelTester tester(&fixture.merged, bSecondColumnRoot ? QStringList{"FAIL! childIndex != childIndex1"}
                                                                          : QStringList());
        fixture.AddAll();
        const QString strError = OstraTest::CompareMerged(fixture.merged);
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
        QVERIFY(tester.Unexpected().isEmpty());
        // With a root row, everything from the sources lies one level lower, so the lookups below
        // start from that row. Without one they start at the invalid index.
        const QModelIndex top = nRootRows ? fixture.merged.index(0, 0) : QModelIndex();
        // The root has 4 rows in some cases, but only one is shown. Without it, the 3 + 2 + 4
        // source rows make up the top level.
        QCOMPARE(fixture.merged.rowCount(), nRootRows ? 1 : 9);
        QCOMPARE(fixture.merged.rowCount(top), 9);
        // Two levels down, through the tree source.
        const QModelIndex grandChild = fixture.merged.index(0, 0, fixture.merged.index(0, 0, fixture.merged.index(5, 0, top)));
        // Rows 0 to 2 come from the first table and 3 to 4 from the second, so row 5 is the tree's
        // row 0. Two steps to child 0 from there end at its grandchild.
        QCOMPARE(grandChild.data().toString(), QString("t0/0/0"));
        QCOMPARE(fixture.merged.MapToSource(grandChild), fixture.pTree->item(0)->child(0)->child(0)->index());
        QCOMPARE(fixture.merged.GetModelByProxyIndex(fixture.merged.index(3, 0, top)), fixture.pSecond.get());
        QCOMPARE(fixture.merged.GetModelByProxyIndex(grandChild), fixture.pTree.get());
    }

    void concatenation()
    {
        auto pFirst = Table("a", 3, 1);
        auto pSecond = Table("b", 2, 1);
        auto pThird = Table("c", 2, 1);
        CCombination_Model merged;
        merged.SetColumnCount(1);
        QVERIFY(merged.AddModel(pFirst.get()));
        QVERIFY(merged.AddModel(pSecond.get()));
        QCOMPARE(merged.rowCount(), 5);
        // The first source fills rows 0 to 2, so merged row 3 is row 0 of the second, and the
        // mapping has to hold in both directions.
        const QModelIndex mi = merged.index(3, 0);
        QCOMPARE(merged.MapToSource(mi), pSecond->index(0, 0));
        QCOMPARE(merged.MapFromSource(pSecond->index(0, 0)), mi);
        QCOMPARE(merged.parent(mi), QModelIndex());
        QCOMPARE(merged.parent(merged.index(0, 0)), QModelIndex());
        QCOMPARE(merged.MapFromSource(QModelIndex()), QModelIndex());

        // The spies are created after the first two sources went in, so they count the signals of
        // InsertModel alone.
        QSignalSpy spyAbout(&merged, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy spyInserted(&merged, &QAbstractItemModel::rowsInserted);
        QVERIFY(merged.InsertModel(0, pThird.get()));
        QCOMPARE(spyAbout.count(), 1);
        QCOMPARE(spyInserted.count(), 1);
        for (const QSignalSpy* pSpy : {&spyAbout, &spyInserted}) {
            QCOMPARE(pSpy->at(0).at(0).value<QModelIndex>(), QModelIndex());
            // Two rows put in at the front are announced as rows 0 to 1 of the top level, in one
            // pair of signals.
            QCOMPARE(pSpy->at(0).at(1).toInt(), 0);
            QCOMPARE(pSpy->at(0).at(2).toInt(), 1);
        }
        QCOMPARE(merged.index(0, 0).data().toString(), QString("c0.0"));
        // The second source now begins at row 5 instead of 3, since the inserted source pushed
        // everything behind it down by two.
        QCOMPARE(merged.MapToSource(merged.index(5, 0)), pSecond->index(0, 0));
        // The vector starts with an entry on purpose: the result must replace the old content, not
        // be appended to it.
        QVector<QAbstractItemModel*> vecModels{pFirst.get()};
        merged.GetAllModels(vecModels);
        QCOMPARE(vecModels, (QVector<QAbstractItemModel*>{pThird.get(), pFirst.get(), pSecond.get()}));
    }

    void rootModel()
    {
        auto pFirst = Table("a", 3, 1);
        auto pSecond = Table("b", 2, 1);
        QStandardItemModel root(4, 1);
        CCombination_Model merged;
        merged.SetRootModel(&root);
        QVERIFY(merged.AddModel(pFirst.get()));
        QVERIFY(merged.AddModel(pSecond.get()));
        QCOMPARE(merged.rowCount(), 1);
        const QModelIndex rootRow = merged.index(0, 0);
        QCOMPARE(merged.rowCount(rootRow), 5);
        // With a root row the top of a source corresponds to that row, whereas without one the
        // same call gives an invalid index.
        QCOMPARE(merged.MapFromSource(QModelIndex()), rootRow);
        QCOMPARE(merged.MapToSource(rootRow), root.index(0, 0));
        for (int r = 0; r < 5; ++r)
            QCOMPARE(merged.parent(merged.index(r, 0, rootRow)), rootRow);
        QCOMPARE(merged.parent(rootRow), QModelIndex());
        QCOMPARE(merged.GetRootModel(), &root);
    }

    // Kept as designed: the root row answers as the root row in every column.
    void rootRowInEveryColumn()
    {
        auto pTable = Table("a", 2, 2);
        QStandardItemModel root(1, 2);
        CCombination_Model merged;
        merged.SetRootModel(&root);
        QVERIFY(merged.AddModel(pTable.get()));
        // The two parents differ in column, yet their first child is one and the same index, and
        // its parent is reported in column 0.
        QCOMPARE(merged.index(0, 0, merged.index(0, 1)), merged.index(0, 0, merged.index(0, 0)));
        QCOMPARE(merged.parent(merged.index(0, 0, merged.index(0, 1))), merged.index(0, 0));
    }

    // Kept as designed: the first root-level index after the root mapping is
    // made is returned unchecked.
    void firstRootIndexUnchecked()
    {
        QStandardItemModel root(2, 1);
        CCombination_Model merged;
        merged.SetRootModel(&root);
        // The order of these checks matters: the same call is valid the first time and invalid the
        // second, when row 3 is tested against the single root row.
        QVERIFY(merged.index(3, 0).isValid());
        QVERIFY(!merged.index(3, 0).isValid());
        QVERIFY(merged.index(0, 0).isValid());
    }

    void rootModelOutOfTurn()
    {
        QStandardItemModel root(1, 1);
        auto pTable = Table("a", 2, 1);
        CCombination_Model afterAdd;
        afterAdd.SetColumnCount(1);
        QVERIFY(afterAdd.AddModel(pTable.get()));
        // A root model can be set only before sources are added; this late call changes neither
        // the root nor the two rows already shown.
        afterAdd.SetRootModel(&root);
        QVERIFY(afterAdd.GetRootModel() != &root);
        QCOMPARE(afterAdd.rowCount(), 2);

        CCombination_Model afterAsking;
        // Asking for the root model settles the choice too: the merged model creates a default
        // one, owns it as its parent, and ignores the later SetRootModel.
        QAbstractItemModel* pDefault = afterAsking.GetRootModel();
        QVERIFY(pDefault);
        QCOMPARE(pDefault->parent(), &afterAsking);
        afterAsking.SetRootModel(&root);
        QCOMPARE(afterAsking.GetRootModel(), pDefault);
        QCOMPARE(afterAsking.rowCount(), 0);
    }

    void narrowerAndWiderSources()
    {
        auto pNarrow = Table("n", 2, 1);
        auto pWide = Table("w", 2, 4);
        CCombination_Model merged;
        merged.SetColumnCount(2);
        QVERIFY(merged.AddModel(pNarrow.get()));
        QVERIFY(merged.AddModel(pWide.get()));
        QCOMPARE(merged.columnCount(), 2);
        // The narrow source has no column 1, but the merged cell still exists so that each row has
        // the full width. It maps to nothing and holds no data.
        const QModelIndex beyond = merged.index(0, 1);
        QVERIFY(beyond.isValid());
        QCOMPARE(merged.MapToSource(beyond), QModelIndex());
        QVERIFY(!beyond.data().isValid());
        // Rows 0 and 1 belong to the narrow table, so row 2 is the first of the wide one. Its
        // columns 2 and 3 are cut off by the merged width.
        QCOMPARE(merged.index(2, 1).data().toString(), QString("w0.1"));
        QCOMPARE(merged.columnCount(merged.index(2, 0)), 2);
    }

    // A cell beyond a narrower source's width stands for no source index and
    // has no children.
    void cellWithoutSourceHasNoChildren()
    {
        // One source column under a merged width of 3 leaves columns 1 and 2 without a source
        // index.
        auto pTree = Tree("t", 2, 1);
        CCombination_Model merged;
        merged.SetColumnCount(3);
        OstraTest::CModelTester tester(&merged);
        QVERIFY(merged.AddModel(pTree.get()));
        const QModelIndex cell = merged.index(0, 2);
        QVERIFY(cell.isValid());
        QCOMPARE(merged.rowCount(cell), 0);
        QVERIFY(!merged.hasChildren(cell));
        QVERIFY(!merged.index(0, 0, cell).isValid());
        QVERIFY(!cell.data().isValid());
        // The children are still reachable through column 0 of the same row; only the cells
        // without a source report none.
        QCOMPARE(merged.rowCount(merged.index(0, 0)), 2);
        const QString strError = OstraTest::CompareMerged(merged);
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
    }

    void foreignIndexWarns()
    {
        Fixture fixture;
        fixture.AddAll();
        QStandardItemModel other(2, 2);
        // The test fails if this text is not logged, so it has to match the model's warning
        // character for character.
        QTest::ignoreMessage(QtWarningMsg, "CCombinationModel: index from wrong model passed to ProxyToSource");
        QCOMPARE(fixture.merged.MapToSource(other.index(1, 1)), QModelIndex());
        QCOMPARE(fixture.merged.MapToSource(QModelIndex()), QModelIndex());
        QCOMPARE(fixture.merged.MapFromSource(other.index(1, 1)), QModelIndex());
    }

    void highlight_data()
    {
        QTest::addColumn<QVariant>("varKeywords");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<bool>("bHighlight");
        // Row 0 "Front CAMERA", row 1 "Door" (green foreground of its own).
        const QVariant cam = QStringList{"cam"};
        QTest::newRow("other letter case") << cam << 0 << true;
        QTest::newRow("cell without it keeps its own") << cam << 1 << false;
        QTest::newRow("a single string") << QVariant(QString("door")) << 1 << true;
        QTest::newRow("null keyword matches nothing") << QVariant(QStringList{QString()}) << 0 << false;
        // Row 1 has a green foreground of its own, so this row also shows that the highlight takes
        // precedence over the source's colour.
        QTest::newRow("empty keyword matches every cell") << QVariant(QStringList{QString("")}) << 1 << true;
        // One matching keyword is enough: "zzz" occurs nowhere, while "OO" is found in "Door"
        // regardless of case.
        QTest::newRow("second keyword") << QVariant(QStringList{"zzz", "OO"}) << 1 << true;
        // An invalid variant means that the header is not written at all, so the header
        // comparisons at the end expect invalid values.
        QTest::newRow("not written") << QVariant() << 0 << false;
    }

    void highlight()
    {
        QFETCH(QVariant, varKeywords);
        QFETCH(int, nRow);
        QFETCH(bool, bHighlight);
        QStandardItemModel source(0, 1);
        source.appendRow(new QStandardItem("Front CAMERA"));
        auto* pDoor = new QStandardItem("Door");
        pDoor->setForeground(Qt::green);
        source.appendRow(pDoor);
        // Holds no text and is there only to show that the keywords are passed to each source, not
        // just the first.
        QStandardItemModel second(1, 1);
        CCombination_Model merged;
        merged.SetColumnCount(1);
        QVERIFY(merged.AddModel(&source));
        QVERIFY(merged.AddModel(&second));
        if (varKeywords.isValid())
            QVERIFY(merged.setHeaderData(0, Qt::Horizontal, varKeywords, 407));
        const QVariant varForeground = merged.index(nRow, 0).data(Qt::ForegroundRole);
        if (bHighlight) {
            // A highlight arrives as a colour, while the item's own foreground is a brush, hence
            // the different conversions in the two branches.
            QCOMPARE(varForeground.value<QColor>(), kHighlight);
        } else if (nRow == 1) {
            QCOMPARE(varForeground.value<QBrush>().color(), QColor(Qt::green));
        } else {
            QVERIFY(!varForeground.isValid());
        }
        // The keywords also reach every source's header.
        QCOMPARE(source.headerData(0, Qt::Horizontal, 407), varKeywords);
        QCOMPARE(second.headerData(0, Qt::Horizontal, 407), varKeywords);
        QCOMPARE(merged.headerData(0, Qt::Horizontal, 407), varKeywords);
    }

    void searchFieldMarksCells()
    {
        CStandardItemModel source;
        source.setColumnCount(1);
        source.appendRow(new CStandardItem("Front CAMERA"));
        source.appendRow(new CStandardItem("Door"));
        CCombination_Model merged;
        merged.SetColumnCount(1);
        QVERIFY(merged.AddModel(&source));
        QTreeView view;
        view.setModel(&merged);
        // This view shows the source directly and is never given to the search widget, so a mark
        // in it can only come from keywords stored in the source.
        QTreeView sourceView;
        sourceView.setModel(&source);
        CLocationViewWidget search;
        search.SetView(&view);
        // The edit is found by its object name, so renaming that object makes this lookup return
        // null.
        auto* pEdit = search.findChild<CFilterLineEdit*>("m_pFilterLineEdit");
        QVERIFY(pEdit);
        // The checks follow without returning to the event loop, so the keywords must be in the
        // headers by the time setText returns.
        pEdit->setText("cam");
        QCOMPARE(view.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), kHighlight);
        QVERIFY(view.model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>() != kHighlight);
        QCOMPARE(source.headerData(0, Qt::Horizontal, 407).toStringList(), QStringList{"cam"});
        // The keywords reached the source too: its own view marks the cell.
        QCOMPARE(sourceView.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), kHighlight);
        QVERIFY(sourceView.model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>() != kHighlight);
    }

    void keyMapping()
    {
        QStandardItemModel source(1, 3);
        for (int c = 0; c < 3; ++c)
            source.setItem(0, c, new QStandardItem(QStringLiteral("c%1").arg(c)));
        // Columns 0 and 1 get different flags so that the check below can tell which of them
        // answered.
        source.item(0, 0)->setFlags(Qt::ItemIsEnabled);
        source.item(0, 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
        CCombination_Model merged;
        merged.SetColumnCount(3);
        QVERIFY(merged.AddModel(&source));
        // Reading the display text of column 0 now yields that of column 2, "c2", while columns
        // without a mapping keep their own.
        merged.AddMapping(0, Qt::DisplayRole, 2, Qt::DisplayRole);
        // With this mapping in place the flags of column 0 are those of column 1, although it
        // names another role there. Column 2 has no mapping and keeps its own flags.
        merged.AddMapping(0, 361, 1, 12345);
        QCOMPARE(merged.index(0, 0).data().toString(), QString("c2"));
        QCOMPARE(merged.index(0, 1).data().toString(), QString("c1"));
        QCOMPARE(merged.flags(merged.index(0, 0)), source.flags(source.index(0, 1)));
        QCOMPARE(merged.flags(merged.index(0, 2)), source.flags(source.index(0, 2)));
        QCOMPARE(merged.flags(QModelIndex()), Qt::ItemFlags());
        // Writes are never redirected.
        QVERIFY(merged.setData(merged.index(0, 0), "new"));
        QCOMPARE(source.item(0, 0)->text(), QString("new"));
        QCOMPARE(source.item(0, 2)->text(), QString("c2"));
    }

    void rootRowData()
    {
        QStandardItemModel root(1, 2);
        // The two root cells differ in text so that it shows which one answers: the merged row
        // gives column 0's text in both columns.
        root.setItem(0, 0, new QStandardItem("everything"));
        root.setItem(0, 1, new QStandardItem("second"));
        CCombination_Model merged;
        merged.SetRootModel(&root);
        QCOMPARE(merged.index(0, 0).data().toString(), QString("everything"));
        QCOMPARE(merged.index(0, 1).data().toString(), QString("everything"));
        // Writing follows the same rule as reading: a write through merged column 1 lands in root
        // column 0 and leaves root column 1 untouched.
        QVERIFY(merged.setData(merged.index(0, 1), "written"));
        QCOMPARE(root.item(0, 0)->text(), QString("written"));
        QCOMPARE(root.item(0, 1)->text(), QString("second"));
        QCOMPARE(merged.flags(merged.index(0, 1)), root.flags(root.index(0, 0)));
    }

    void rowsCannotBeInsertedOrRemoved()
    {
        Fixture fixture;
        fixture.AddAll();
        QVERIFY(!fixture.merged.insertRows(0, 1));
        QVERIFY(!fixture.merged.removeRows(0, 1));
        // Row 5 is the tree's first row and has children, so the refusal is checked below the top
        // level too.
        QVERIFY(!fixture.merged.insertRows(0, 1, fixture.merged.index(5, 0)));
        QCOMPARE(fixture.merged.rowCount(), 9);
        QCOMPARE(fixture.pFirst->rowCount(), 3);
    }

    void defaultRootHeader()
    {
        CCombination_Model merged;
        merged.SetColumnCount(2);
        // No root model was set, so the header is kept by the default one, which is why the name
        // written below can be read from GetRootModel as well.
        QVERIFY(!merged.headerData(0, Qt::Horizontal, 407).isValid());
        QVERIFY(!merged.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QVERIFY(merged.setHeaderData(1, Qt::Horizontal, "name"));
        QCOMPARE(merged.headerData(1, Qt::Horizontal).toString(), QString("name"));
        QCOMPARE(merged.GetRootModel()->headerData(1, Qt::Horizontal).toString(), QString("name"));
        // Only sections 0 and 1 exist at a width of 2, and a write past them is refused instead of
        // widening the model.
        QVERIFY(!merged.setHeaderData(5, Qt::Horizontal, "beyond"));
    }
};

OSTRA_TEST_MAIN(TestCombinationModelNoCopy)

#include "tst_CombinationModelNoCopy.moc"
