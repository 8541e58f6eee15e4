/*
 * Checks how CTreeView passes check states between parents and children, how it reports expansion,
 * and that its delegate sees no grid line flag. The propagation tests build a small tree, hand its
 * model to a view, change the model and read the items back, so the view acts only in response to
 * the model. Starting states are written before the view gets the model, because later writes
 * would already propagate. A helper struct turns short strings into states and writes, which lets
 * one table row describe a whole case and run against two kinds of model.
 */
#include "AnnouncingItemModel.h"
#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/TreeView.h"
#include "TestSupport.h"

#include <QStandardItemModel>

using namespace OstraGUIToolkit;

namespace {

class CGridRecordingDelegate : public CAbstractItemViewDelegate
{
public:
    using CAbstractItemViewDelegate::CAbstractItemViewDelegate;
    // Mutable because PaintOther is const but has to record what it was given.
    mutable QList<bool> lstShown;
    void PaintOther(QPainter*, const CStyleOptionViewItemV5& option, const QModelIndex&) const override
    {
        lstShown.append(option.bShowGridLine);
    }
};

// P with children A and B; A has the child A1. States are written as
// "P A B A1", "-" for a cell without a check value.
struct Tree
{
    // Owns the items once P is appended; the pointers in the map are valid only as long as this
    // model lives.
    std::unique_ptr<QStandardItemModel> pModel;
    QMap<QString, QStandardItem*> mapItems;

    Tree(bool bAnnouncing, const QString& strStates)
        : pModel(bAnnouncing ? new OstraTest::CAnnouncingItemModel : new QStandardItemModel)
    {
        const QStringList lstNames{"P", "A", "B", "A1"};
        for (const QString& strName : lstNames)
            mapItems.insert(strName, new QStandardItem(strName));
        mapItems["A"]->appendRow(mapItems["A1"]);
        mapItems["P"]->appendRow(mapItems["A"]);
        mapItems["P"]->appendRow(mapItems["B"]);
        // Done while P is still outside the model, so the starting states cause no model signals.
        SetStates(strStates);
        pModel->appendRow(mapItems["P"]);
    }

    void SetStates(const QString& strStates)
    {
        // Needs four parts in the order of the names. With "- 0 0 -", P and A1 get an invalid
        // QVariant, which is no check value at all and differs from 0, unchecked.
        const QStringList lstStates = strStates.split(' ');
        const QStringList lstNames{"P", "A", "B", "A1"};
        for (int i = 0; i < lstNames.size(); ++i)
            mapItems[lstNames.at(i)]->setData(lstStates.at(i) == "-" ? QVariant() : QVariant(lstStates.at(i).toInt()),
                                              Qt::CheckStateRole);
    }

    QString States() const
    {
        QStringList lstStates;
        for (const QString& strName : QStringList{"P", "A", "B", "A1"}) {
            const QVariant value = mapItems[strName]->data(Qt::CheckStateRole);
            lstStates.append(value.isValid() ? QString::number(value.toInt()) : QStringLiteral("-"));
        }
        return lstStates.join(' ');
    }

    // "A=2": the host writes that state; "P:text" changes P's text.
    void Apply(const QString& strStep)
    {
        // The colon is looked for first: "P:renamed" gives P the text "renamed" through the item
        // and leaves the check states to the view.
        if (strStep.contains(':')) {
            const QStringList lstParts = strStep.split(':');
            mapItems[lstParts.at(0)]->setText(lstParts.at(1));
            return;
        }
        const QStringList lstParts = strStep.split('=');
        // Goes through the model's virtual setData rather than the item's, so a model that
        // overrides it takes part. "A=2" writes 2 to A.
        pModel->setData(mapItems[lstParts.at(0)]->index(), lstParts.at(1).toInt(), Qt::CheckStateRole);
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data fills the table for the
// slot of the same name, which then runs once per row.
class TestTreeView : public QObject
{
    Q_OBJECT

private slots:
    void noGridLines()
    {
        QStandardItemModel model(2, 1);
        CTreeView view;
        // setItemDelegate does not take ownership, so the view is made the parent and deletes the
        // delegate.
        auto* pDelegate = new CGridRecordingDelegate(&view);
        view.setItemDelegate(pDelegate);
        view.setModel(&model);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Grabbing renders the viewport at once, so the delegate has been called before the checks
        // below.
        view.viewport()->grab();
        // Without this check the next one would also pass if nothing had been painted.
        QVERIFY(!pDelegate->lstShown.isEmpty());
        QVERIFY(!pDelegate->lstShown.contains(true));
    }

    void propagation_data()
    {
        QTest::addColumn<bool>("bAnnouncing");
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QString>("strStart");
        QTest::addColumn<QStringList>("lstSteps");
        QTest::addColumn<QStringList>("lstAfter");

        struct Row
        {
            const char* name;
            int mode;
            const char* start;
            QStringList steps;
            QStringList after;
        };
        // Entry i of the last list is the tree after step i, and steps build on each other. In the
        // first row A=2 reaches A1, and P becomes 1 because B is still 0; B=2 then makes P 2. In
        // the fifth row P stays "-" although B is checked, because the child written was
        // unchecked.
        const QList<Row> rows{
            {"children tick the parent up and down", 0, "0 0 0 0", {"A=2", "B=2", "A=0", "B=0"},
             {"1 2 0 2", "2 2 2 2", "1 0 2 0", "0 0 0 0"}},
            {"parent checked pushes to all descendants", 0, "0 0 0 0", {"P=2"}, {"2 2 2 2"}},
            {"parent partly checked by the host leaves children", 0, "0 0 2 0", {"P=1"}, {"1 0 2 0"}},
            {"parent without state gets one from a checked child", 0, "- 0 0 0", {"A=2"}, {"1 2 0 2"}},
            {"parent without state stays so for an unchecked child", 0, "- 2 2 2", {"A=0"}, {"- 0 2 0"}},
            {"partly checked child makes the parent partly checked", 0, "- 0 0 -", {"A=1"}, {"1 1 0 -"}},
            {"mode 1: a child leaves the parent alone", 1, "0 0 0 0", {"A=2"}, {"0 2 0 2"}},
            {"mode 1: the parent clears all children", 1, "2 2 2 2", {"P=0"}, {"0 0 0 0"}},
            // Kept as designed: a text change pushes the parent's state down
            // again over what the user set.
            {"mode 1: a text change pushes down again", 1, "2 2 2 2", {"A=0", "P:renamed"}, {"2 0 2 0", "2 2 2 2"}},
            {"mode 2: nothing propagates", 2, "0 0 0 0", {"A=2", "P=2"}, {"0 2 0 0", "2 2 0 0"}},
        };
        // The same ten rows run with both models, giving twenty cases with the same expected
        // results. The name suffix tells the two apart.
        for (bool bAnnouncing : {false, true}) {
            for (const Row& row : rows) {
                QTest::addRow("%s%s", row.name, bAnnouncing ? ", announcing model" : "")
                    << bAnnouncing << row.mode << QString(row.start) << row.steps << row.after;
            }
        }
    }

    void propagation()
    {
        QFETCH(bool, bAnnouncing);
        QFETCH(int, nMode);
        QFETCH(QString, strStart);
        QFETCH(QStringList, lstSteps);
        QFETCH(QStringList, lstAfter);
        // Declared before the view, so the view is destroyed first and does not outlive its model.
        Tree tree(bAnnouncing, strStart);
        CTreeView view;
        // Set before the model is attached, so the mode is in force for the first step.
        view.SetAutoChangeCheckbox(CTreeView::AutoChnageCheck(nMode));
        view.setModel(tree.pModel.get());
        for (int i = 0; i < lstSteps.size(); ++i) {
            tree.Apply(lstSteps.at(i));
            // Compared after each step, not just at the end, so a wrong state in between cannot be
            // hidden by a later write.
            QCOMPARE(tree.States(), lstAfter.at(i));
        }
    }

    void refusedChildEndsThePropagation()
    {
        // With a model that announces every write and refuses B, each
        // recount of P would write P again and start over.
        auto* pModel = new OstraTest::CAnnouncingItemModel;
        // Owns the model, while the raw pointer keeps the derived type needed for the refusal and
        // the call counter.
        std::unique_ptr<QStandardItemModel> pOwner(pModel);
        auto* pParent = new QStandardItem("P");
        auto* pChild = new QStandardItem("B");
        pParent->setData(int(Qt::Checked), Qt::CheckStateRole);
        pChild->setData(int(Qt::Checked), Qt::CheckStateRole);
        pParent->appendRow(pChild);
        pModel->appendRow(pParent);
        // The index exists only once the items are in the model. The refusal also has to follow
        // the initial write that checks B.
        pModel->RefuseCheckWrites(pChild->index());
        CTreeView view;
        view.setModel(pModel);
        // Starts the count at zero so that it covers only the write below and what follows from
        // it.
        pModel->ResetSetDataCalls();
        pModel->setData(pParent->index(), int(Qt::Unchecked), Qt::CheckStateRole);
        // B refuses to be unchecked and stays 2, so the recount over its single child brings P
        // back from 0 to 2.
        QCOMPARE(pParent->data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(pChild->data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The host's write, the refused push to B, P written back.
        QCOMPARE(pModel->SetDataCalls(), 3);
    }

    void insertionsAndRemovals_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QString>("strChange");
        QTest::addColumn<int>("nParent");
        QTest::newRow("insert unchecked under checked, mode 0") << 0 << "insert" << 1;
        // Inserting recounts the parent in mode 1 too, although in that mode a write to a child
        // leaves the parent alone. Two checked children and an unchecked one give 1.
        QTest::newRow("insert unchecked under checked, mode 1") << 1 << "insert" << 1;
        // P starts at 1 here; with the unchecked row gone, the two checked ones make it 2.
        QTest::newRow("remove the last unchecked child") << 0 << "remove unchecked" << 2;
        // A parent that loses its last child ends up unchecked instead of keeping its 2.
        QTest::newRow("remove all children") << 1 << "remove all" << 0;
        QTest::newRow("mode 2 recounts nothing") << 2 << "insert" << 2;
    }

    void insertionsAndRemovals()
    {
        QFETCH(int, nMode);
        QFETCH(QString, strChange);
        QFETCH(int, nParent);
        QStandardItemModel model;
        auto* pParent = new QStandardItem("P");
        pParent->setData(int(Qt::Checked), Qt::CheckStateRole);
        for (int i = 0; i < 2; ++i) {
            auto* pChild = new QStandardItem("C");
            pChild->setData(int(Qt::Checked), Qt::CheckStateRole);
            pParent->appendRow(pChild);
        }
        // The third child and the matching partly checked parent are prepared before the view
        // exists, so the removal is the only change it reacts to.
        if (strChange == "remove unchecked") {
            auto* pChild = new QStandardItem("U");
            pChild->setData(int(Qt::Unchecked), Qt::CheckStateRole);
            pParent->appendRow(pChild);
            pParent->setData(int(Qt::PartiallyChecked), Qt::CheckStateRole);
        }
        model.appendRow(pParent);
        CTreeView view;
        view.SetAutoChangeCheckbox(CTreeView::AutoChnageCheck(nMode));
        view.setModel(&model);
        if (strChange == "insert") {
            auto* pChild = new QStandardItem("new");
            pChild->setData(int(Qt::Unchecked), Qt::CheckStateRole);
            pParent->appendRow(pChild);
        } else if (strChange == "remove unchecked") {
            // The two checked children take rows 0 and 1, so the unchecked one is row 2.
            pParent->removeRow(2);
        } else {
            pParent->removeRows(0, pParent->rowCount());
        }
        QCOMPARE(pParent->data(Qt::CheckStateRole).toInt(), nParent);
    }

    // The parent of a top-level row is the invalid root index, so there is no parent item to
    // recount and the new item must keep its state.
    void topLevelInsertionsRecountNothing()
    {
        QStandardItemModel model;
        CTreeView view;
        view.setModel(&model);
        auto* pItem = new QStandardItem("top");
        pItem->setData(int(Qt::Unchecked), Qt::CheckStateRole);
        model.appendRow(pItem);
        QCOMPARE(pItem->data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    void expandState()
    {
        // X (X1 (X1a), X2), Y (Y1), Z
        QStandardItemModel model;
        auto* pX = new QStandardItem("X");
        auto* pX1 = new QStandardItem("X1");
        pX1->appendRow(new QStandardItem("X1a"));
        pX->appendRow(pX1);
        pX->appendRow(new QStandardItem("X2"));
        auto* pY = new QStandardItem("Y");
        pY->appendRow(new QStandardItem("Y1"));
        auto* pZ = new QStandardItem("Z");
        model.appendRow(pX);
        model.appendRow(pY);
        model.appendRow(pZ);
        CTreeView view;
        view.setModel(&model);

        // Set to a known value first, to show that the failed call for the leaf Z returns false
        // and leaves the argument untouched.
        CTreeView::ExpandState enumState = CTreeView::PartlyExpanded;
        QVERIFY(!view.GetExpandState(enumState, pZ->index()));
        QCOMPARE(enumState, CTreeView::PartlyExpanded);

        QSignalSpy spyExpanded(&view, &QTreeView::expanded);
        view.ExpandAll(QModelIndex());
        QVERIFY(view.isExpanded(pX1->index()));
        QVERIFY(view.GetFirstExpandState(enumState, QModelIndex()));
        QCOMPARE(enumState, CTreeView::AllExpanded);
        // X, X1 and Y are the items with children, so at least three signals are due.
        QVERIFY(spyExpanded.count() >= 3);

        // X itself stays expanded while X1 below it is closed. That mix makes both X and the whole
        // tree partly expanded.
        view.collapse(pX1->index());
        QVERIFY(view.GetExpandState(enumState, pX->index()));
        QCOMPARE(enumState, CTreeView::PartlyExpanded);
        QVERIFY(view.GetFirstExpandState(enumState, QModelIndex()));
        QCOMPARE(enumState, CTreeView::PartlyExpanded);

        view.CollapseAll(QModelIndex());
        QVERIFY(!view.isExpanded(pX->index()));
        QVERIFY(view.GetFirstExpandState(enumState, QModelIndex()));
        QCOMPARE(enumState, CTreeView::AllCollapsed);

        // Only leaves below the root: 0.
        QStandardItemModel flat(3, 1);
        view.setModel(&flat);
        // Unlike the query for the leaf Z, the query for the root succeeds even when no row has
        // children.
        QVERIFY(view.GetFirstExpandState(enumState, QModelIndex()));
        QCOMPARE(enumState, CTreeView::AllCollapsed);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
OSTRA_TEST_MAIN(TestTreeView)
#include "tst_TreeView.moc"
