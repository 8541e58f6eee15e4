/*
 * Tests CCombinationModel, which holds item copies of the rows of several source models, one
 * source's block of rows after another. Small sources are filled with texts that spell out their
 * own position, then changed, and the merged model is read back through its rows, its mapping
 * calls in both directions and its signals. Fixed cases cover adding and removing sources, root
 * indexes, mapping while a change is under way, and changes that the copies do not follow. The
 * last test applies random changes to three sources and, as long as the changes are followed,
 * compares every source node with its copy after each step.
 */
#include "ItemView/CopyingCombinationModel.h"
#include "ModelTester.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace OstraGUIToolkit;

namespace {

// A row of `nColumns` items whose texts are "<prefix><c>".
QList<QStandardItem*> Row(const QString& strPrefix, int nColumns = 3)
{
    // The items are allocated here with no owner. The caller has to pass the list to appendRow()
    // or insertRow(), and the receiving model or item then deletes them.
    QList<QStandardItem*> lstItems;
    for (int c = 0; c < nColumns; ++c)
        lstItems.append(new CStandardItem(strPrefix + QString::number(c)));
    return lstItems;
}

// Top-level rows "<name><r>." with three columns.
void Fill(QStandardItemModel& model, const QString& strName, int nRows)
{
    // Row() adds the column to the prefix, so Fill(b, "B", 2) gives cell (1, 2) the text "B1.2". A
    // test can thus tell from a text which source cell a copy was made from.
    for (int r = 0; r < nRows; ++r)
        model.appendRow(Row(QStringLiteral("%1%2.").arg(strName).arg(r)));
}

QString Text(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString();
}

// Counts the clones alive, to see that a refused row leaks none.
class CCountingItem : public QStandardItem
{
public:
    // Items built by a test leave bClone false and are not counted. Only clone() passes true, so
    // the counter is unaffected by how long the originals live.
    explicit CCountingItem(const QString& strText, bool bClone = false)
        : QStandardItem(strText)
        , m_bClone(bClone)
    {
        if (m_bClone)
            ++s_nLiveClones;
    }
    ~CCountingItem() override
    {
        if (m_bClone)
            --s_nLiveClones;
    }
    // Only the text is carried over, not the other roles, which is enough for a class that is used
    // to count clones.
    QStandardItem* clone() const override { return new CCountingItem(text(), true); }

    // Shared by all items of the class and never reset, so a test that expects 0 also relies on
    // every clone made earlier being gone.
    inline static int s_nLiveClones = 0;

private:
    bool m_bClone;
};

// Sources of 3 and 2 rows with 3 columns: A0 has one child, B0 four.
struct CFixture
{
    // The sources are declared before the merged model. Members are destroyed in reverse order, so
    // the model goes first, while both sources still exist.
    CStandardItemModel a;
    CStandardItemModel b;
    CCombinationModel model;

    // With bAdd false the sources are filled but not listed, so that a test can put host rows into
    // the model or set a root index first.
    explicit CFixture(bool bAdd = true)
    {
        Fill(a, "A", 3);
        Fill(b, "B", 2);
        a.item(0)->appendRow(Row("A0/0."));
        for (int k = 0; k < 4; ++k)
            b.item(0)->appendRow(Row(QStringLiteral("B0/%1.").arg(k)));
        // The children are in place before the sources are added, so adding has to copy whole
        // subtrees. Merged rows 0 to 2 then belong to A and rows 3 and 4 to B.
        if (bAdd) {
            model.AddModel(&a);
            model.AddModel(&b);
        }
    }

    // Appends R with two children to A after the copy: R is copied alone.
    QStandardItem* AppendRWithChildren()
    {
        // The children are attached while R is still outside the model, so A reports one inserted
        // top-level row and no insertions below it. R's copy lands at merged row 3 and moves B0 to
        // row 4. The returned item is owned by A.
        QList<QStandardItem*> lstRow = Row("R.");
        lstRow.first()->appendRow(Row("R/0."));
        lstRow.first()->appendRow(Row("R/1."));
        a.appendRow(lstRow);
        return lstRow.first();
    }

    // Texts of column 0 under an index of the merged model.
    QStringList Column0(const QModelIndex& parent = QModelIndex()) const
    {
        QStringList lstTexts;
        for (int r = 0; r < model.rowCount(parent); ++r)
            lstTexts.append(Text(model.index(r, 0, parent)));
        return lstTexts;
    }
};

// The roles of a cell that hold a value: QStandardItem keeps an invalid
// value written into a role it did not hold.
QMap<int, QVariant> ValidData(const QAbstractItemModel& model, const QModelIndex& index)
{
    QMap<int, QVariant> mapRoles = model.itemData(index);
    // erase() returns the iterator after the removed entry, so the loop header has no increment of
    // its own. Incrementing after an erase would skip a role or run past the end.
    for (auto it = mapRoles.begin(); it != mapRoles.end();)
        it = it.value().isValid() ? std::next(it) : mapRoles.erase(it);
    return mapRoles;
}

// Every node of every source has a copy with the same data and child count,
// and the copy maps back to it.
void VerifyMirror(const CCombinationModel& model, const QStandardItemModel& source, const QModelIndex& parent,
                  const QString& strPath)
{
    for (int r = 0; r < source.rowCount(parent); ++r) {
        for (int c = 0; c < source.columnCount(parent); ++c) {
            const QModelIndex miSource = source.index(r, c, parent);
            // The path grows with the depth, so a failure names its node. With the path "step 4",
            // cell (2, 0) becomes "step 4/2,0", and its child (0, 1) becomes "step 4/2,0/0,1".
            const QString strWhere = QStringLiteral("%1/%2,%3").arg(strPath).arg(r).arg(c);
            const QModelIndex miCopy = model.MapFromSource(miSource);
            QVERIFY2(miCopy.isValid(), qPrintable(strWhere));
            QVERIFY2(ValidData(model, miCopy) == ValidData(source, miSource), qPrintable(strWhere));
            QVERIFY2(model.MapToSource(miCopy) == miSource, qPrintable(strWhere));
            QVERIFY2(model.GetSourceModel(miCopy) == &source, qPrintable(strWhere));
            // Rows hang below column 0 in these tests, so the child count is compared and the
            // recursion entered once for each row.
            if (c == 0) {
                QVERIFY2(model.rowCount(miCopy) == source.rowCount(miSource), qPrintable(strWhere));
                VerifyMirror(model, source, miSource, strWhere);
                // A failing QVERIFY2 returns only from the call it stands in. Without this check
                // the outer levels would go on and report further failures after the first.
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
}

// Prints the seed of a failed random run, however the test function left.
struct CSeedReport
{
    quint32 uSeed;
    // Runs when the object leaves its scope, so the early return of a failed QVERIFY or QCOMPARE
    // in the test function prints the seed too.
    ~CSeedReport()
    {
        if (QTest::currentTestFailed())
            qInfo("replay with OSTRA_TEST_SEED=%u", uSeed);
    }
};

// A random node (an invalid index stands for the top level).
QModelIndex RandomParent(QRandomGenerator& random, const QStandardItemModel& source)
{
    QModelIndex parent;
    // Walks down from the top level through column 0 and stops at a node without rows, or with a
    // chance of one in three at each level. The row count is tested first because bounded() needs
    // a positive limit.
    while (source.rowCount(parent) > 0 && random.bounded(3) != 0)
        parent = source.index(random.bounded(source.rowCount(parent)), 0, parent);
    return parent;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot it is named after. The tests build their models locally, so they do not depend
// on the order they run in.
class TestCopyingCombinationModel : public QObject
{
    Q_OBJECT

private slots:
    void insertModel()
    {
        CFixture f(false);
        QStringList lstSignals;
        connect(&f.model, &CCombinationModel::SignalModelAboutToBeInserted, this,
                [&](QStandardItemModel* pModel) { lstSignals << QStringLiteral("about %1").arg(pModel == &f.a); });
        // The row count is read inside the handler. The expected "rows 3" shows that the copies
        // are already in place when SignalModelInserted arrives.
        connect(&f.model, &CCombinationModel::SignalModelInserted, this, [&](QStandardItemModel* pModel) {
            lstSignals << QStringLiteral("inserted %1 rows %2").arg(pModel == &f.a).arg(f.model.rowCount());
        });
        QVERIFY(f.model.InsertModel(0, &f.a));
        QCOMPARE(lstSignals, (QStringList{"about 1", "inserted 1 rows 3"}));
        QCOMPARE(f.Column0(), (QStringList{"A0.0", "A1.0", "A2.0"}));
        QCOMPARE(f.Column0(f.model.index(0, 0)), QStringList{"A0/0.0"});
        QCOMPARE(Text(f.model.index(2, 2)), QStringLiteral("A2.2"));

        lstSignals.clear();
        // Refused in turn are a source already listed, a position beyond the single listed source,
        // and null. The empty signal list below shows that a refusal is decided before anything is
        // announced.
        QVERIFY(!f.model.InsertModel(0, &f.a));
        QVERIFY(!f.model.InsertModel(5, &f.b));
        QVERIFY(!f.model.InsertModel(0, nullptr));
        QVERIFY(!f.model.AddModel(nullptr));
        QVERIFY(lstSignals.isEmpty());
        // In front of the listed one.
        QVERIFY(f.model.InsertModel(0, &f.b));
        QCOMPARE(f.Column0(), (QStringList{"B0.0", "B1.0", "A0.0", "A1.0", "A2.0"}));
        // B was put in front and holds two rows, so A's block now begins at row 2.
        QCOMPARE(f.model.GetModelBeginRow(&f.a), 2);
    }

    void insertRefusedOverHostRows_data()
    {
        QTest::addColumn<bool>("bRoot");
        QTest::addColumn<bool>("bRootHasChild");
        QTest::addColumn<bool>("bAccepted");
        // The parent that would receive the copies decides: the root index if one is set, else the
        // top level. Rows held anywhere else do not matter, which is why the third case is
        // accepted.
        QTest::newRow("top level holds a row") << false << false << false;
        QTest::newRow("root index holds a row") << true << true << false;
        QTest::newRow("root index empty, top level not") << true << false << true;
    }

    void insertRefusedOverHostRows()
    {
        QFETCH(bool, bRoot);
        QFETCH(bool, bRootHasChild);
        QFETCH(bool, bAccepted);
        CFixture f(false);
        f.model.appendRow(Row("host."));
        if (bRoot) {
            f.model.SetRootIndex(f.model.index(0, 0));
            if (bRootHasChild)
                f.model.item(0)->appendRow(Row("host child."));
        }
        QCOMPARE(f.model.AddModel(&f.a), bAccepted);
        // The copies went below the host row, so the top level still has its one row.
        if (bAccepted) {
            QCOMPARE(f.Column0(f.model.index(0, 0)), (QStringList{"A0.0", "A1.0", "A2.0"}));
            QCOMPARE(f.model.rowCount(), 1);
        }
    }

    void rootIndexOfAnotherModel()
    {
        CFixture f(false);
        QStandardItemModel other(1, 1);
        // The expected warning has to be registered before the call that prints it. The test also
        // fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "CCombinationModel::SetRootIndex: The index belongs to another model");
        f.model.SetRootIndex(other.index(0, 0));
        QVERIFY(!f.model.RootIndex().isValid());
    }

    void mapping()
    {
        CFixture f;
        // Row 4 is B's row 1, because A's three rows come first: 3 + 1 = 4.
        const QModelIndex miCopy = f.model.index(4, 2);
        QCOMPARE(Text(miCopy), QStringLiteral("B1.2"));
        QCOMPARE(f.model.MapToSource(miCopy), f.b.index(1, 2));
        QCOMPARE(f.model.GetModel(miCopy), &f.b);
        QCOMPARE(f.model.GetSourceModel(f.model.index(2, 0)), &f.a);
        QCOMPARE(f.model.MapFromSource(f.b.index(1, 2)), miCopy);
        // Two levels down.
        const QModelIndex miChild = f.b.index(2, 1, f.b.index(0, 0));
        const QModelIndex miChildCopy = f.model.MapFromSource(miChild);
        QCOMPARE(Text(miChildCopy), QStringLiteral("B0/2.1"));
        QCOMPARE(f.model.MapToSource(miChildCopy), miChild);
        QCOMPARE(f.model.GetSourceModel(miChildCopy), &f.b);

        QCOMPARE(f.model.GetModelBeginRow(&f.a), 0);
        QCOMPARE(f.model.GetModelBeginRow(&f.b), 3);
        QStandardItemModel unlisted;
        // A model that is not listed gets the row after all sources, 3 + 2 = 5. The result is
        // therefore no sign that a model is listed; IsExitSourceModel() answers that.
        QCOMPARE(f.model.GetModelBeginRow(&unlisted), 5);
        QVERIFY(f.model.IsExitSourceModel(&f.b));
        QVERIFY(!f.model.IsExitSourceModel(&unlisted));
        QCOMPARE(f.model.GetModel(0), &f.a);
        QCOMPARE(f.model.GetModel(1), &f.b);
        QCOMPARE(f.model.GetModel(2), nullptr);
        QCOMPARE(f.model.GetModel(-1), nullptr);
        // The vector starts with an entry that must not survive, to show that GetAllModels()
        // replaces the contents rather than appending to them.
        QVector<QStandardItemModel*> vecModels{&unlisted};
        f.model.GetAllModels(vecModels);
        QCOMPARE(vecModels, (QVector<QStandardItemModel*>{&f.a, &f.b}));

        // Nothing maps outside the sources.
        QVERIFY(!f.model.MapToSource(QModelIndex()).isValid());
        QVERIFY(!f.model.MapFromSource(QModelIndex()).isValid());
        QCOMPARE(f.model.GetSourceModel(QModelIndex()), nullptr);
        // The host row lands at row 5, behind the five copied rows, so it lies outside every
        // source's block.
        f.model.appendRow(Row("host."));
        QCOMPARE(f.model.GetSourceModel(f.model.index(5, 0)), nullptr);
        QVERIFY(!f.model.MapToSource(f.model.index(5, 0)).isValid());
    }

    void sourcesOfDifferentWidths()
    {
        QStandardItemModel narrow;
        narrow.appendRow(Row("N.", 2));
        QStandardItemModel wide;
        wide.appendRow(Row("W.", 4));
        CCombinationModel model;
        QVERIFY(model.AddModel(&narrow));
        QVERIFY(model.AddModel(&wide));
        // The merged model is as wide as its widest source. Column 3 of the narrow source's row
        // therefore exists here but has neither data nor a source cell to map to.
        QCOMPARE(model.columnCount(), 4);
        QVERIFY(!model.index(0, 3).data().isValid());
        QVERIFY(!model.MapToSource(model.index(0, 3)).isValid());
        QCOMPARE(model.MapToSource(model.index(1, 3)), wide.index(0, 3));
        QCOMPARE(model.MapFromSource(narrow.index(0, 1)), model.index(0, 1));
    }

    void mappingUnderRootIndex()
    {
        CFixture f(false);
        f.model.appendRow(Row("host."));
        f.model.SetRootIndex(f.model.index(0, 0));
        QVERIFY(f.model.AddModel(&f.a));
        QVERIFY(f.model.AddModel(&f.b));
        const QModelIndex miRoot = f.model.RootIndex();
        QCOMPARE(f.model.rowCount(miRoot), 5);
        // Below a root index, rows are counted from the root, so B's row 1 is again 3 + 1 = 4, now
        // with the root as parent.
        QCOMPARE(f.model.MapFromSource(f.b.index(1, 2)), f.model.index(4, 2, miRoot));
        QCOMPARE(f.model.MapToSource(f.model.index(4, 2, miRoot)), f.b.index(1, 2));
        // The root itself and rows beside it come from no source.
        QCOMPARE(f.model.GetSourceModel(miRoot), &f.a);
        QVERIFY(!f.model.MapToSource(miRoot).isValid());
        f.model.appendRow(Row("beside."));
        QCOMPARE(f.model.GetSourceModel(f.model.index(1, 0)), nullptr);
        // Follows below the root.
        f.b.appendRow(Row("B2."));
        QCOMPARE(Text(f.model.index(5, 0, miRoot)), QStringLiteral("B2.0"));
        // The two top-level rows are the host and the one beside it. B's new row became row 5
        // below the root.
        QCOMPARE(f.model.rowCount(), 2);
    }

    void topLevelAppend()
    {
        CFixture f;
        f.AppendRWithChildren();
        QCOMPARE(f.Column0(), (QStringList{"A0.0", "A1.0", "A2.0", "R.0", "B0.0", "B1.0"}));
        QCOMPARE(Text(f.model.index(3, 2)), QStringLiteral("R.2"));
        // R has two children in A but its copy has none, since following an insertion copies the
        // new row alone. Several later tests build on this difference.
        QCOMPARE(f.model.rowCount(f.model.index(3, 0)), 0);
        QCOMPARE(f.model.MapToSource(f.model.index(4, 1)), f.b.index(0, 1));
        // A holds four rows by now, so B's row 0 is merged row 4, and the new row has to go
        // between R and B0.
        f.b.insertRow(0, Row("B-first."));
        QCOMPARE(f.Column0(), (QStringList{"A0.0", "A1.0", "A2.0", "R.0", "B-first.0", "B0.0", "B1.0"}));
        // A source cell without an item becomes an empty item here.
        f.b.appendRow(Row("B-short.", 1));
        // Row 7 is A's four rows plus B's row 3, which follows B-first, B0 and B1.
        QCOMPARE(Text(f.model.index(7, 0)), QStringLiteral("B-short.0"));
        QVERIFY(f.model.item(7, 2));
        QVERIFY(Text(f.model.index(7, 2)).isEmpty());
    }

    void insertGuard()
    {
        // While this model reports the copies, the rows not copied yet map to
        // nothing and the later ones past them.
        CFixture f;
        const QModelIndex miB0 = f.b.index(0, 0);
        QList<bool> lstNewRow;
        QList<QModelIndex> lstLater;
        // The rows go in one by one; the first report is the one that sees
        // the whole range uncopied.
        connect(&f.model, &QAbstractItemModel::rowsAboutToBeInserted, this, [&](const QModelIndex&, int, int) {
            if (!lstLater.isEmpty())
                return;
            // B0 already has six children in the source while its copy still has four. Source row
            // 2 is one of the two new rows and has no copy yet. Source row 4 held B0/2 before the
            // insertion, and its copy is still at 4 - 2 = 2.
            lstNewRow << f.model.MapFromSource(f.b.index(2, 0, miB0)).isValid();
            lstLater << f.model.MapFromSource(f.b.index(4, 0, miB0));
        });
        // Announces both rows as one range, 1 to 2. Once both are copied, source row 4 maps to row
        // 4 again, as the last check shows.
        f.b.item(0)->insertRows(1, 2);
        QCOMPARE(lstNewRow, (QList<bool>{false}));
        QCOMPARE(lstLater.size(), 1);
        QCOMPARE(lstLater.first(), f.model.index(2, 0, f.model.index(3, 0)));
        QCOMPARE(f.model.rowCount(f.model.index(3, 0)), 6);
        QCOMPARE(f.model.MapFromSource(f.b.index(4, 0, miB0)), f.model.index(4, 0, f.model.index(3, 0)));
    }

    void removalGuard()
    {
        CFixture f;
        const QModelIndex miB0 = f.b.index(0, 0);
        const QModelIndex miCopyB0 = f.model.index(3, 0);
        QList<QModelIndex> lstRow3;
        QList<bool> lstRow1;
        QStringList lstBack;
        connect(&f.model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex& parent, int, int) {
            QCOMPARE(parent, miCopyB0);
            // The source still holds all four children at this moment, while the copies of rows 1
            // and 2 are gone. Source row 3 therefore maps to 3 - 2 = 1, row 1 maps to nothing, and
            // copy row 1 maps back to B0/3.
            lstRow3 << f.model.MapFromSource(f.b.index(3, 0, miB0));
            lstRow1 << f.model.MapFromSource(f.b.index(1, 0, miB0)).isValid();
            lstBack << Text(f.model.MapToSource(f.model.index(1, 1, miCopyB0)));
        });
        f.b.removeRows(1, 2, miB0);
        // Each list holds exactly one entry, so the two rows have to leave the merged model in a
        // single report, not row by row as in insertGuard().
        QCOMPARE(lstRow3, (QList<QModelIndex>{f.model.index(1, 0, miCopyB0)}));
        QCOMPARE(lstRow1, (QList<bool>{false}));
        QCOMPARE(lstBack, QStringList{"B0/3.1"});
        QCOMPARE(f.Column0(miCopyB0), (QStringList{"B0/0.0", "B0/3.0"}));
        QCOMPARE(f.model.MapFromSource(f.b.index(1, 0, miB0)), f.model.index(1, 0, miCopyB0));
    }

    void removalFollows()
    {
        CFixture f;
        f.a.removeRows(1, 2);
        QCOMPARE(f.Column0(), (QStringList{"A0.0", "B0.0", "B1.0"}));
        f.a.item(0)->removeRow(0);
        QCOMPARE(f.model.rowCount(f.model.index(0, 0)), 0);
        // A has shrunk to one row, so merged row 2 is now B's row 1.
        QCOMPARE(f.model.MapToSource(f.model.index(2, 2)), f.b.index(1, 2));
    }

    void dataFollows_data()
    {
        QTest::addColumn<bool>("bToolkitSource");
        QTest::newRow("CStandardItemModel source") << true;
        QTest::newRow("QStandardItemModel source") << false;
    }

    void dataFollows()
    {
        QFETCH(bool, bToolkitSource);
        std::unique_ptr<QStandardItemModel> pSource(bToolkitSource ? new CStandardItemModel : new QStandardItemModel);
        Fill(*pSource, "S", 2);
        // Set before the source is added, so the check after AddModel() shows that the first copy
        // takes roles other than the text along.
        pSource->item(1, 2)->setData(7, Qt::UserRole + 3);
        CCombinationModel model;
        QVERIFY(model.AddModel(pSource.get()));
        QCOMPARE(model.index(1, 2).data(Qt::UserRole + 3), QVariant(7));
        pSource->item(1, 2)->setText("changed");
        QCOMPARE(Text(model.index(1, 2)), QStringLiteral("changed"));
        pSource->setData(pSource->index(1, 2), 8, Qt::ToolTipRole);
        QCOMPARE(model.index(1, 2).data(Qt::ToolTipRole), QVariant(8));
        // A cleared role follows only from a source that announces it.
        QSignalSpy spyCleared(&model, &CStandardItemModel::SignalRemoveKeyRole);
        // Writing an invalid value clears the role. The copy loses the role, and the merged model
        // emits SignalRemoveKeyRole once, only if the source is a CStandardItemModel. With a plain
        // QStandardItemModel the copy keeps its old 7.
        pSource->setData(pSource->index(1, 2), QVariant(), Qt::UserRole + 3);
        QCOMPARE(model.index(1, 2).data(Qt::UserRole + 3).isValid(), !bToolkitSource);
        QCOMPARE(spyCleared.count(), bToolkitSource ? 1 : 0);
        QCOMPARE(Text(model.index(1, 2)), QStringLiteral("changed"));
    }

    void setSourceData()
    {
        CFixture f;
        // The value goes to the source cell, here B's (1, 1), and the copy shows it as well.
        QVERIFY(f.model.SetSourceData(f.model.index(4, 1), "written", Qt::DisplayRole));
        QCOMPARE(Text(f.b.index(1, 1)), QStringLiteral("written"));
        QCOMPARE(Text(f.model.index(4, 1)), QStringLiteral("written"));
        // A row no source accounts for is written here.
        f.model.appendRow(Row("host."));
        QVERIFY(f.model.SetSourceData(f.model.index(5, 0), "own", Qt::DisplayRole));
        QCOMPARE(Text(f.model.index(5, 0)), QStringLiteral("own"));
        QCOMPARE(f.b.rowCount(), 2);

        // Through a copying model that is itself a source.
        CCombinationModel outer;
        QVERIFY(outer.AddModel(&f.model));
        // The write has to pass through two levels: row 1 of the outer model is row 1 of f.model,
        // which is A's row 1. The checks read all three, so the value must also have come back up
        // into both copies.
        QVERIFY(outer.SetSourceData(outer.index(1, 2), "deep", Qt::DisplayRole));
        QCOMPARE(Text(f.a.index(1, 2)), QStringLiteral("deep"));
        QCOMPARE(Text(f.model.index(1, 2)), QStringLiteral("deep"));
        QCOMPARE(Text(outer.index(1, 2)), QStringLiteral("deep"));
    }

    void removeModel()
    {
        CFixture f;
        QStandardItemModel unlisted;
        QVERIFY(!f.model.RemoveModel(&unlisted));
        QVERIFY(!f.model.RemoveModel(nullptr));
        QVERIFY(f.model.RemoveModel(&f.a));
        QCOMPARE(f.Column0(), (QStringList{"B0.0", "B1.0"}));
        QCOMPARE(f.model.GetModelBeginRow(&f.b), 0);
        QCOMPARE(f.model.MapToSource(f.model.index(1, 2)), f.b.index(1, 2));
        // The removed source is no longer followed.
        f.a.appendRow(Row("late."));
        QCOMPARE(f.model.rowCount(), 2);
        // Adding the source again copies its present state at the end of the list. That is why the
        // row "late." appears now, although it was not followed while the source was off the list.
        QVERIFY(f.model.AddModel(&f.a));
        QCOMPARE(f.Column0(), (QStringList{"B0.0", "B1.0", "A0.0", "A1.0", "A2.0", "late.0"}));
        f.model.RemoveAllModels();
        QCOMPARE(f.model.rowCount(), 0);
        QVector<QStandardItemModel*> vecModels;
        f.model.GetAllModels(vecModels);
        QVERIFY(vecModels.isEmpty());
    }

    void deletingASource()
    {
        auto* pFirst = new CStandardItemModel;
        Fill(*pFirst, "F", 2);
        CStandardItemModel second;
        Fill(second, "S", 2);
        CCombinationModel model;
        model.AddModel(pFirst);
        model.AddModel(&second);
        // The source is deleted while still listed, without RemoveModel(). Its two copied rows
        // have to go and the second source has to move up to position 0 and row 0.
        delete pFirst;
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(Text(model.index(0, 0)), QStringLiteral("S0.0"));
        QCOMPARE(model.MapToSource(model.index(1, 1)), second.index(1, 1));
        QCOMPARE(model.GetModel(0), &second);
        QCOMPARE(model.GetModel(1), nullptr);
    }

    void removeModelTakesHostRowsAfterTheLast()
    {
        // Pinned: the rows to remove are counted as total - others.
        CFixture f;
        f.model.appendRow(Row("host."));
        // Six rows in total minus A's three gives three rows to remove from row 3 on: B0, B1 and
        // the host row. B itself has only two.
        QVERIFY(f.model.RemoveModel(&f.b));
        QCOMPARE(f.Column0(), (QStringList{"A0.0", "A1.0", "A2.0"}));
    }

    void sortKeepsTheOrder()
    {
        CFixture f;
        const QStringList lstBefore = f.Column0();
        f.model.sort(0, Qt::DescendingOrder);
        QCOMPARE(f.Column0(), lstBefore);
    }

    void resetsAndSortsAreNotFollowed()
    {
        CFixture f;
        f.a.sort(0, Qt::DescendingOrder);
        QCOMPARE(f.Column0(), (QStringList{"A0.0", "A1.0", "A2.0", "B0.0", "B1.0"}));
        // The reset removes A's rows from the source but not their copies, so five copied rows
        // remain while the sources together hold only two.
        f.a.clear();
        QCOMPARE(f.model.rowCount(), 5);
        // Every copy still reads and maps cleanly.
        std::function<void(const QModelIndex&)> fnWalk = [&](const QModelIndex& parent) {
            for (int r = 0; r < f.model.rowCount(parent); ++r) {
                for (int c = 0; c < f.model.columnCount(parent); ++c) {
                    const QModelIndex index = f.model.index(r, c, parent);
                    Text(index);
                    // Copies outnumber source rows here, so an invalid result is accepted for some
                    // cells. A valid one has to agree with GetSourceModel().
                    const QModelIndex miSource = f.model.MapToSource(index);
                    if (miSource.isValid())
                        QVERIFY(miSource.model() == f.model.GetSourceModel(index));
                    f.model.MapFromSource(miSource);
                }
                fnWalk(f.model.index(r, 0, parent));
            }
        };
        fnWalk(QModelIndex());
        // The first copies now count as B's.
        QCOMPARE(f.model.GetSourceModel(f.model.index(0, 0)), &f.b);
        // Blocks are counted from the sources' present row counts. A has none left, so B's block
        // begins at row 0, on the row that still shows the copy of A0.
        QCOMPARE(f.model.MapToSource(f.model.index(0, 0)), f.b.index(0, 0));
    }

    void insertUnderUncopiedParentIsIgnored()
    {
        CFixture f;
        QStandardItem* pR = f.AppendRWithChildren();
        const QModelIndex miCopyR = f.model.index(3, 0);
        const QStringList lstTop = f.Column0();
        QSignalSpy spyInserted(&f.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy spyRemoved(&f.model, &QAbstractItemModel::rowsRemoved);
        // The first child of R has no copy, so there is no place in the merged model for a row
        // below it. Both the insertion and the removal have to pass without a signal.
        pR->child(0)->appendRow(Row("grandchild."));
        pR->child(0)->removeRow(0);
        QCOMPARE(spyInserted.count(), 0);
        QCOMPARE(spyRemoved.count(), 0);
        QCOMPARE(f.Column0(), lstTop);
        QCOMPARE(f.model.rowCount(miCopyR), 0);
        QCOMPARE(f.model.rowCount(f.model.index(0, 0)), 1);
        QCOMPARE(f.model.rowCount(f.model.index(4, 0)), 4);
        // R's copy at row 3 moves B to rows 4 and 5, hence r - 4 for the row in B.
        for (int r = 4; r < 6; ++r) {
            QCOMPARE(f.model.GetSourceModel(f.model.index(r, 1)), &f.b);
            QCOMPARE(f.model.MapToSource(f.model.index(r, 1)), f.b.index(r - 4, 1));
        }
        // No armed record is left: a later insert maps straight.
        f.b.item(0)->insertRow(1, Row("B0/new."));
        // B0 is merged row 4 here. The new child maps to child row 1 there, and the former child 1
        // is found at row 2 on both sides.
        const QModelIndex miNew = f.b.index(1, 2, f.b.index(0, 0));
        QCOMPARE(f.model.MapFromSource(miNew), f.model.index(1, 2, f.model.index(4, 0)));
        QCOMPARE(Text(f.model.MapFromSource(miNew)), QStringLiteral("B0/new.2"));
        QCOMPARE(f.model.MapToSource(f.model.index(2, 0, f.model.index(4, 0))), f.b.index(2, 0, f.b.index(0, 0)));
    }

    void insertBeyondTheCopiedRowsIsRefused()
    {
        CFixture f;
        QStandardItem* pR = f.AppendRWithChildren();
        const QModelIndex miCopyR = f.model.index(3, 0);
        const int nColumnsBefore = f.model.columnCount(miCopyR);
        QSignalSpy spyRows(&f.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy spyColumns(&f.model, &QAbstractItemModel::columnsInserted);
        // The row goes in at source row 2 below R, whose copy has no children, so it cannot be
        // placed at the same position. It has four cells where the others have three, to show that
        // the copy is not widened for a row that is then refused.
        pR->appendRow({new CCountingItem("R/2.0"), new CCountingItem("R/2.1"), new CCountingItem("R/2.2"),
                       new CCountingItem("R/2.3")});
        QCOMPARE(CCountingItem::s_nLiveClones, 0);
        QCOMPARE(f.model.rowCount(miCopyR), 0);
        QCOMPARE(f.model.columnCount(miCopyR), nColumnsBefore);
        QCOMPARE(spyRows.count(), 0);
        QCOMPARE(spyColumns.count(), 0);
        // Nothing armed is left behind.
        QCOMPARE(f.model.MapFromSource(f.b.index(1, 1)), f.model.index(5, 1));
        QCOMPARE(f.model.MapToSource(f.model.index(5, 1)), f.b.index(1, 1));
    }

    void removalBeyondTheCopiedRows()
    {
        CFixture f;
        QStandardItem* pR = f.AppendRWithChildren();
        const QModelIndex miCopyR = f.model.index(3, 0);
        // Position 0 exists even below a copy without children, so this row is copied. R then has
        // three children in the source and one in the copy.
        pR->insertRow(0, Row("R/first."));
        QCOMPARE(f.Column0(miCopyR), QStringList{"R/first.0"});
        QCOMPARE(f.model.MapFromSource(f.a.index(0, 0, f.a.index(3, 0))), f.model.index(0, 0, miCopyR));
        // Takes R/first, which has a copy, and R/0, which has none. The copy must lose only its
        // single row, and R/1 remains in the source.
        pR->removeRows(0, 2);
        QCOMPARE(f.model.rowCount(miCopyR), 0);
        QCOMPARE(pR->rowCount(), 1);
        // Later mappings under R and beside it are right.
        pR->insertRow(0, Row("R/again."));
        const QModelIndex miAgain = f.a.index(0, 1, f.a.index(3, 0));
        QCOMPARE(f.model.MapFromSource(miAgain), f.model.index(0, 1, miCopyR));
        QCOMPARE(Text(f.model.index(0, 1, miCopyR)), QStringLiteral("R/again.1"));
        QCOMPARE(f.model.MapToSource(f.model.index(0, 1, miCopyR)), miAgain);
        QCOMPARE(f.model.MapToSource(f.model.index(4, 0)), f.b.index(0, 0));
    }

    void mirrorUnderRandomChanges()
    {
        CStandardItemModel first;
        QStandardItemModel second;
        CStandardItemModel third;
        QVector<QStandardItemModel*> vecSources{&first, &second, &third};
        // A set OSTRA_TEST_SEED replays a failed run. Otherwise each run draws a new seed.
        const quint32 uSeed = qEnvironmentVariableIsSet("OSTRA_TEST_SEED")
                                  ? quint32(qEnvironmentVariable("OSTRA_TEST_SEED").toUInt())
                                  : QRandomGenerator::global()->generate();
        QRandomGenerator random(uSeed);
        const CSeedReport report{uSeed};
        auto fnRandomRow = [&random](int nStep) {
            return Row(QStringLiteral("s%1.").arg(nStep), 1 + random.bounded(3));
        };
        for (QStandardItemModel* pSource : vecSources) {
            for (int i = 0; i < 6; ++i) {
                const QModelIndex parent = RandomParent(random, *pSource);
                // An invalid index has no item, so the top level is reached through the invisible
                // root item.
                QStandardItem* pParent = parent.isValid() ? pSource->itemFromIndex(parent)
                                                          : pSource->invisibleRootItem();
                pParent->appendRow(fnRandomRow(-i));
            }
        }
        CCombinationModel model;
        // Attached before the sources are added, so the tester watches the first copying as well.
        OstraTest::CModelTester tester(&model);
        for (QStandardItemModel* pSource : vecSources)
            QVERIFY(model.AddModel(pSource));

        const QList<int> lstRoles{Qt::DisplayRole, Qt::ToolTipRole, Qt::UserRole + 5};
        // Makes one random change in one source. The arguments are drawn from the generator in
        // turn, so adding or reordering a draw changes what an old seed replays.
        auto fnStep = [&](int nStep, bool bUnfollowed) {
            QStandardItemModel* pSource = vecSources.at(random.bounded(vecSources.size()));
            const QModelIndex parent = RandomParent(random, *pSource);
            QStandardItem* pParent = parent.isValid() ? pSource->itemFromIndex(parent) : pSource->invisibleRootItem();
            const int nRows = pSource->rowCount(parent);
            const int nColumns = pSource->columnCount(parent);
            // Without bUnfollowed only cases 0 to 4 can come up, the changes that the copies
            // follow. Cases 2 and 3 share one body, so writing data is twice as likely as each of
            // the others.
            switch (random.bounded(bUnfollowed ? 7 : 5)) {
            case 0:
                pParent->insertRow(random.bounded(nRows + 1), fnRandomRow(nStep));
                break;
            case 1:
                if (nRows > 0) {
                    const int nRow = random.bounded(nRows);
                    // The count is limited to the rows left from nRow on. With four rows and nRow
                    // 3, qMin(2, 1) is 1, bounded(1) gives 0, and exactly one row is removed.
                    pSource->removeRows(nRow, 1 + random.bounded(qMin(2, nRows - nRow)), parent);
                }
                break;
            case 2:
            case 3:
                if (nRows > 0 && nColumns > 0)
                    pSource->setData(pSource->index(random.bounded(nRows), random.bounded(nColumns), parent),
                                     QStringLiteral("v%1").arg(nStep), lstRoles.at(random.bounded(lstRoles.size())));
                break;
            case 4:
                // Cleared roles are announced by the toolkit's models only.
                if (nRows > 0 && nColumns > 0 && qobject_cast<CStandardItemModel*>(pSource))
                    pSource->setData(pSource->index(random.bounded(nRows), random.bounded(nColumns), parent),
                                     QVariant(), lstRoles.at(random.bounded(lstRoles.size())));
                break;
            case 5:
                // The copies keep their old order after this, so from here on a copy and the
                // source cell it maps to may hold different data.
                pSource->sort(random.bounded(3), random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
                break;
            default:
                if (random.bounded(3) == 0) {
                    pSource->clear();
                } else if (nRows > 0) {
                    // A row with children: they stay uncopied.
                    QList<QStandardItem*> lstRow = fnRandomRow(nStep);
                    lstRow.first()->appendRow(fnRandomRow(nStep));
                    pParent->insertRow(random.bounded(nRows + 1), lstRow);
                }
                break;
            }
        };

        for (int nStep = 0; nStep < 300; ++nStep) {
            fnStep(nStep, false);
            int nTopLevel = 0;
            for (const QStandardItemModel* pSource : vecSources)
                nTopLevel += pSource->rowCount();
            // VerifyMirror() starts from the source nodes and would not notice surplus top-level
            // copies, so the total is compared as well.
            QCOMPARE(model.rowCount(), nTopLevel);
            for (const QStandardItemModel* pSource : vecSources)
                VerifyMirror(model, *pSource, QModelIndex(), QStringLiteral("step %1").arg(nStep));
            // VerifyMirror() is a function of its own, and its failure does not end this one. The
            // loop stops here, so the reported step is the first that went wrong.
            if (QTest::currentTestFailed())
                return;
        }
        // Resets, sorts and rows inserted with children break the mirror:
        // only the tester and the sanitizers watch these.
        for (int nStep = 300; nStep < 600; ++nStep) {
            fnStep(nStep, true);
            for (int r = 0; r < model.rowCount(); ++r) {
                // bounded() needs a positive limit, so qMax() raises a column count of 0 to 1.
                const QModelIndex index = model.index(r, random.bounded(qMax(1, model.columnCount())));
                model.MapFromSource(model.MapToSource(index));
                model.GetSourceModel(index);
            }
            if (QTest::currentTestFailed())
                return;
        }
        // Evaluated once at the end, so it covers both phases and the adding of the sources.
        QVERIFY(tester.Unexpected().isEmpty());
    }
};

// The test class with its Q_OBJECT is defined in a .cpp file, so the moc output has to be included
// after the class for its meta-object code to be built.
OSTRA_TEST_MAIN(TestCopyingCombinationModel)
#include "tst_CopyingCombinationModel.moc"
