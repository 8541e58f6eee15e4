/*
 * Checks GetCheckCount, which counts ticked items below a parent, and CopyModelData, which copies
 * the rows below one parent to a place below another. Helpers build small QStandardItemModel
 * trees, and Dump turns a tree into one string, so that a test can compare layout, text and gaps
 * in one step. Each test builds its own models, so no state passes between tests and their order
 * does not matter. A slot whose name ends in _data fills the table that Qt Test feeds row by row
 * to the slot of the same name.
 */
#include "Core/InitGuiModule.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

using namespace OstraGUIToolkit;

namespace {

const int kTagRole = Qt::UserRole + 5;

// The caller owns the item until it is appended to a parent item or a model, which then deletes
// it. An invalid tag leaves the role unset, so data(kTagRole) gives an invalid QVariant.
QStandardItem* Item(const QString& text, Qt::CheckState state, const QVariant& tag)
{
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(state);
    if (tag.isValid())
        item->setData(tag, kTagRole);
    return item;
}

// A
//   A1
//     A1a
//     A1b (unchecked)
//   A2 (partly checked)
// B (unchecked)
//   B1
// C (partly checked, no tag)
//   C1
void FillCheckTree(QStandardItemModel& model)
{
    QStandardItem* a = Item("A", Qt::Checked, "x");
    QStandardItem* a1 = Item("A1", Qt::Checked, "x");
    a1->appendRow(Item("A1a", Qt::Checked, "y"));
    a1->appendRow(Item("A1b", Qt::Unchecked, "x"));
    a->appendRow(a1);
    a->appendRow(Item("A2", Qt::PartiallyChecked, "y"));
    // An unchecked item above a checked one shows whether a count goes down into unchecked items.
    QStandardItem* b = Item("B", Qt::Unchecked, "x");
    b->appendRow(Item("B1", Qt::Checked, "x"));
    // C counts as ticked but has no tag, so it is in the unfiltered total and in neither tag
    // count: 6 = 3 for x + 2 for y + C.
    QStandardItem* c = Item("C", Qt::PartiallyChecked, QVariant());
    c->appendRow(Item("C1", Qt::Checked, "x"));
    model.appendRow(a);
    model.appendRow(b);
    model.appendRow(c);
}

// "text|text" per row (empty cells as "-"), children in braces, rows joined by ";".
QString Dump(const QStandardItem* parent)
{
    QStringList rows;
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < parent->columnCount(); ++c) {
            // child() gives null for a cell that was never filled. The dash keeps such a cell
            // visible, so "t1.0|-" and "t1.0" differ.
            const QStandardItem* item = parent->child(r, c);
            cells << (item ? item->text() : QStringLiteral("-"));
        }
        QString row = cells.join('|');
        // Looks for children below column 0 only; a subtree hung below another column would not
        // show up in the dump.
        if (const QStandardItem* first = parent->child(r, 0); first && first->hasChildren())
            row += '{' + Dump(first) + '}';
        rows << row;
    }
    return rows.join(';');
}

QList<QStandardItem*> Row(const QString& first, const QString& second)
{
    return {new QStandardItem(first), new QStandardItem(second)};
}

// r0|c0{r0.0{r0.0.0}};r1|c1;r2|c2{r2.0}
void FillCopyTree(QStandardItemModel& model)
{
    for (int i = 0; i < 3; ++i)
        model.appendRow(Row(QString("r%1").arg(i), QString("c%1").arg(i)));
    // The top rows must be in place by now, since item(0) and item(2) would otherwise be null.
    model.item(0)->appendRow(new QStandardItem("r0.0"));
    model.item(0)->child(0)->appendRow(new QStandardItem("r0.0.0"));
    model.item(2)->appendRow(new QStandardItem("r2.0"));
}

// The index at the rows from the root, or the root for none.
QModelIndex At(const QStandardItemModel& model, const QList<int>& rows)
{
    // Starts as the invalid index, which means the root, and goes one level down per row: {0, 0}
    // gives r0, then r0.0. A missing row would give the invalid index again and the next step
    // would restart at the root, so the lists must name existing rows.
    QModelIndex index;
    for (int row : rows)
        index = model.index(row, 0, index);
    return index;
}

} // namespace

class TestModelHelpers : public QObject
{
    Q_OBJECT

private slots:
    void checkCount_data()
    {
        QTest::addColumn<QString>("parentText");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");

        // Counted are A, A1, A1a, A2, C and C1. B1 is checked too, but it lies below the unchecked
        // B and is left out. Role -1 with an invalid value means no filter.
        QTest::newRow("all checked and partly checked") << "" << -1 << QVariant() << 6;
        // A valid value turns the filter on even for role -1. No item has data under that role, so
        // nothing equals "x".
        QTest::newRow("role -1 with a valid value") << "" << -1 << QVariant("x") << 0;
        // A, A1 and C1. A1b has the tag but is unchecked, and B1 is again hidden by B.
        QTest::newRow("tag x") << "" << kTagRole << QVariant("x") << 3;
        QTest::newRow("tag y") << "" << kTagRole << QVariant("y") << 2;
        QTest::newRow("tag matches none") << "" << kTagRole << QVariant("z") << 0;
        // The data of the untagged C is an invalid QVariant as well, yet it must not count as a
        // match.
        QTest::newRow("invalid value never equals") << "" << kTagRole << QVariant() << 0;
        QTest::newRow("below A") << "A" << -1 << QVariant() << 3;
        // The state of the starting parent is not looked at: B1 counts here, though it is left out
        // when the count starts at the root.
        QTest::newRow("below unchecked B") << "B" << -1 << QVariant() << 1;
        QTest::newRow("below leaf") << "C1" << -1 << QVariant() << 0;
    }

    void checkCount()
    {
        QFETCH(QString, parentText);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(int, expected);

        QStandardItemModel model;
        FillCheckTree(model);
        QModelIndex parent;
        if (!parentText.isEmpty()) {
            // The recursive flag is needed to reach C1 on the second level, and the exact match
            // keeps "A" from hitting A1. Texts in the tree are unique, so one hit is enough.
            const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, parentText, 1,
                                                      Qt::MatchExactly | Qt::MatchRecursive);
            QCOMPARE(found.size(), 1);
            parent = found.first();
        }
        QCOMPARE(GetCheckCount(&model, parent, role, value), expected);
    }

    void checkCountRefusesBadInput()
    {
        // Must come before the call. It covers a single message and fails the test if that message
        // never arrives, so the warning itself is tested as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^GetCheckCount: "));
        QCOMPARE(GetCheckCount(nullptr), 0);

        QStandardItemModel model;
        FillCheckTree(model);
        QStandardItemModel other;
        FillCheckTree(other);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^GetCheckCount: "));
        // The index is valid but belongs to the other model. Both trees are equal and have 3
        // ticked items below A, so 0 shows that the index was refused and not merely looked up in
        // the wrong tree.
        QCOMPARE(GetCheckCount(&model, other.index(0, 0)), 0);
    }

    void copyModelData_data()
    {
        QTest::addColumn<int>("targetParentRow");
        QTest::addColumn<uint>("row");
        QTest::addColumn<QString>("expected");

        // Target before: "t0|u0;t1|u1{t1.0}".
        const QString copied = "a|a2{a.0|x{a.0.0}};b|b2";
        // The largest uint lies past any row count here, so it ends up at the end, just as 99 does
        // below.
        QTest::newRow("append") << -1 << 0xFFFFFFFFu << "t0|u0;t1|u1{t1.0};" + copied;
        QTest::newRow("at start") << -1 << 0u << copied + ";t0|u0;t1|u1{t1.0}";
        QTest::newRow("in the middle") << -1 << 1u << "t0|u0;" + copied + ";t1|u1{t1.0}";
        QTest::newRow("at row count appends") << -1 << 2u << "t0|u0;t1|u1{t1.0};" + copied;
        QTest::newRow("past row count appends") << -1 << 99u << "t0|u0;t1|u1{t1.0};" + copied;
        // The copied rows are two columns wide, while t1 had one column of children. The row that
        // was there gains an empty second cell, hence "t1.0|-".
        QTest::newRow("below a row, at start") << 1 << 0u << "t0|u0;t1|u1{" + copied + ";t1.0|-}";
        QTest::newRow("below a row, append") << 1 << 0xFFFFFFFFu << "t0|u0;t1|u1{t1.0|-;" + copied + "}";
        // t0 has no children, so row 5 is past the end and the copies become its first rows.
        QTest::newRow("below a leaf") << 0 << 5u << "t0|u0{" + copied + "};t1|u1{t1.0}";
    }

    void copyModelData()
    {
        QFETCH(int, targetParentRow);
        QFETCH(uint, row);
        QFETCH(QString, expected);

        QStandardItemModel source;
        QList<QStandardItem*> a = Row("a", "a2");
        QList<QStandardItem*> a0 = Row("a.0", "x");
        a0.first()->appendRow(new QStandardItem("a.0.0"));
        a.first()->appendRow(a0);
        source.appendRow(a);
        source.appendRow(Row("b", "b2"));
        // Kept for the last comparison: the source must come out unchanged, so its items have to
        // be cloned, not moved.
        const QString sourceBefore = Dump(source.invisibleRootItem());

        QStandardItemModel target;
        // Attached before the first row goes in, so it checks the model at each later change and
        // reports a breach as a failure of this test.
        QAbstractItemModelTester tester(&target, QAbstractItemModelTester::FailureReportingMode::QtTest);
        target.appendRow(Row("t0", "u0"));
        target.appendRow(Row("t1", "u1"));
        target.item(1)->appendRow(new QStandardItem("t1.0"));

        // Taken after the rows are in, because a plain QModelIndex must not be kept across changes
        // to the model.
        const QModelIndex targetParent = targetParentRow < 0 ? QModelIndex() : target.index(targetParentRow, 0);
        CopyModelData(&source, QModelIndex(), &target, targetParent, row);

        QCOMPARE(Dump(target.invisibleRootItem()), expected);
        QCOMPARE(Dump(source.invisibleRootItem()), sourceBefore);
    }

    // Within one model the copy gives what a copy from a separate, equal
    // model gives, also when the target lies inside what is copied.
    void copyModelDataWithinOneModel_data()
    {
        QTest::addColumn<QList<int>>("source");
        QTest::addColumn<QList<int>>("target");
        QTest::addColumn<uint>("row");
        QTest::newRow("into its own first row") << QList<int>{} << QList<int>{0} << 0xFFFFFFFFu;
        QTest::newRow("into its own grandchild") << QList<int>{} << QList<int>{0, 0} << 0u;
        // Inserting at 0 pushes the originals down: with a copy of r0 in row 0, the original r0
        // sits in row 1, where r1 was. Code that read on by row number would copy r0 again.
        QTest::newRow("into itself at row 0") << QList<int>{} << QList<int>{} << 0u;
        QTest::newRow("into itself in the middle") << QList<int>{} << QList<int>{} << 1u;
        QTest::newRow("into itself, appended") << QList<int>{} << QList<int>{} << 0xFFFFFFFFu;
        // The copied parent itself moves here: r0 goes from row 0 to row 1 when the copy of r0.0
        // is put above it.
        QTest::newRow("a subtree into its parent at row 0") << QList<int>{0} << QList<int>{} << 0u;
        // Copies r0.0 with its child below r0.0 itself, which gives r0.0{r0.0.0;r0.0{r0.0.0}}. The
        // copy must not contain itself again, so what is copied has to be the tree as it was
        // before the first insert.
        QTest::newRow("a subtree into its own child") << QList<int>{0} << QList<int>{0, 0} << 0xFFFFFFFFu;
    }

    void copyModelDataWithinOneModel()
    {
        QFETCH(QList<int>, source);
        QFETCH(QList<int>, target);
        QFETCH(uint, row);

        QStandardItemModel separate;
        FillCopyTree(separate);
        QStandardItemModel expected;
        FillCopyTree(expected);
        // The reference comes from the same function, with the source in a model that the insert
        // cannot change. This test shows that both ways agree; copyModelData checks the layout
        // against fixed strings.
        CopyModelData(&separate, At(separate, source), &expected, At(expected, target), row);

        QStandardItemModel model;
        FillCopyTree(model);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CopyModelData(&model, At(model, source), &model, At(model, target), row);
        QCOMPARE(Dump(model.invisibleRootItem()), Dump(expected.invisibleRootItem()));
    }

    void copyModelDataKeepsCellContent()
    {
        QStandardItemModel source;
        auto* checked = new QStandardItem("c");
        checked->setCheckable(true);
        checked->setCheckState(Qt::PartiallyChecked);
        checked->setData(42, Qt::UserRole + 1);
        // Replaces the whole set of flags, so it comes after setCheckable. The result lacks
        // default flags such as selectable and editable, so a copy that fell back to the defaults
        // would be noticed.
        checked->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        source.appendRow(checked);
        // A row with a gap: no item in column 1.
        source.setItem(1, 0, new QStandardItem("g0"));
        // Widens the model to three columns and leaves cell (1, 1) null.
        source.setItem(1, 2, new QStandardItem("g2"));
        QVERIFY(!source.item(1, 1));

        QStandardItemModel target;
        CopyModelData(&source, QModelIndex(), &target, QModelIndex(), 0xFFFFFFFFu);

        QCOMPARE(target.rowCount(), 2);
        QStandardItem* copy = target.item(0);
        // A different address shows that the target has an item of its own; a QStandardItem can
        // belong to one model only.
        QVERIFY(copy && copy != checked);
        QCOMPARE(copy->checkState(), Qt::PartiallyChecked);
        QCOMPARE(copy->data(Qt::UserRole + 1), QVariant(42));
        QCOMPARE(copy->flags(), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Cells stay in their columns.
        QVERIFY(!target.item(1, 1));
        QVERIFY(target.item(1, 2));
        QCOMPARE(target.item(1, 2)->text(), QStringLiteral("g2"));
    }

    void copyModelDataFromSubtree()
    {
        QStandardItemModel source;
        QStandardItem* parent = new QStandardItem("p");
        parent->appendRow(new QStandardItem("p.0"));
        parent->child(0)->appendRow(new QStandardItem("p.0.0"));
        parent->appendRow(new QStandardItem("p.1"));
        source.appendRow(parent);
        source.appendRow(new QStandardItem("q"));

        QStandardItemModel target;
        target.appendRow(new QStandardItem("t"));
        // The source index names the parent whose children are copied: p.0 with its subtree and
        // p.1 go over, while p itself and q stay out.
        CopyModelData(&source, source.index(0, 0), &target, QModelIndex(), 0xFFFFFFFFu);
        QCOMPARE(Dump(target.invisibleRootItem()), QStringLiteral("t;p.0{p.0.0};p.1"));
    }

    void copyModelDataWithNothingToCopy()
    {
        QStandardItemModel source;
        source.appendRow(new QStandardItem("leaf"));
        QStandardItemModel target;
        target.appendRow(new QStandardItem("t"));
        // Must exist before the call to record its signals. It also catches an insert signal that
        // leaves the row count unchanged.
        QSignalSpy inserted(&target, &QAbstractItemModel::rowsInserted);
        CopyModelData(&source, source.index(0, 0), &target, QModelIndex(), 0u);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(target.rowCount(), 1);
    }

    void copyModelDataRefusesBadInput()
    {
        QStandardItemModel source;
        source.appendRow(new QStandardItem("s"));
        source.item(0)->appendRow(new QStandardItem("s.0"));
        QStandardItemModel target;

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CopyModelData: "));
        CopyModelData(nullptr, QModelIndex(), &target, QModelIndex(), 0u);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CopyModelData: "));
        CopyModelData(&source, QModelIndex(), nullptr, QModelIndex(), 0u);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CopyModelData: "));
        // Both models are non-null here, but the index comes from source while target is passed as
        // its model, so the call is refused.
        CopyModelData(&target, source.index(0, 0), &target, QModelIndex(), 0u);
        QCOMPARE(target.rowCount(), 0);
    }
};

OSTRA_TEST_MAIN(TestModelHelpers)
#include "tst_ModelHelpers.moc"
