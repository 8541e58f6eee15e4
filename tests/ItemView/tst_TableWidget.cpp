/*
 * Exercises CTableWidget through its row, column, text, check state and header calls, and reads
 * the results back both through the widget and through its model. Most cases start from a Fixture,
 * which keeps a model tester attached to the table's model while the case runs. The later cases
 * cover two longer paths: a click on the header's check box that reaches the rows, and keywords
 * written to the header that recolour matching cells. The keyword case runs the same steps on
 * CStandardItemModel as well, and the last case drives that highlight from the search field.
 */
#include "ItemView/HeaderView.h"
#include "ItemView/StandardItemModel.h"
#include "ItemView/TableView.h"
#include "ItemView/TableWidget.h"
#include "ItemView/TreeViewModel.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/SearchLineEdit.h"
#include "ModelTester.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QBrush>
#include <QLabel>

using namespace OstraGUIToolkit;

namespace {

const QStringList kRootFlags{"flags == Qt::ItemIsDropEnabled || flags == 0"};
const QColor kHighlight(220, 82, 82);

// A table watched by the model tester (root flags tolerated) throughout.
struct Fixture
{
    CTableWidget table;
    // Must stay below the table: members are built in declaration order, so the table's model
    // exists when the tester takes it, and the tester is destroyed before the model goes away.
    OstraTest::CModelTester tester{table.model(), kRootFlags};

    // `nRows` rows x `nColumns` columns of texts "r<row>c<column>".
    void Fill(int nRows, int nColumns)
    {
        table.SetColumnCount(nColumns);
        for (int r = 0; r < nRows; ++r) {
            table.AddBottomLevelItem();
            for (int c = 0; c < nColumns; ++c)
                table.SetText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
    }

    QString Label(int nColumn) const
    {
        return table.model()->headerData(nColumn, Qt::Horizontal).toString();
    }
};

} // namespace

class TestTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as variants, so the orientation carried by
        // headerDataChanged has to be a registered type.
        qRegisterMetaType<Qt::Orientation>();
    }

    void newWidget()
    {
        Fixture f;
        QCOMPARE(f.table.GetRowCount(), 0);
        QCOMPARE(f.table.model()->columnCount(), 0);
        QAbstractItemModel* pOwn = f.table.model();
        QVERIFY(qobject_cast<CTreeViewModel*>(pOwn));
        CTreeViewModel other;
        // The widget keeps the model it created: a foreign model passed to setModel is ignored,
        // and the pointer compared below stays the same.
        f.table.setModel(&other);
        QCOMPARE(f.table.model(), pOwn);
    }

    void columnsAndLabels()
    {
        Fixture f;
        f.table.SetColumnCount(3);
        QCOMPARE(f.table.model()->columnCount(), 3);
        for (int c = 0; c < 3; ++c) {
            // Columns without a label of their own show their index as text, so three columns read
            // "0", "1" and "2", and the tooltip repeats it.
            QCOMPARE(f.Label(c), QString::number(c));
            QCOMPARE(f.table.model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), QString::number(c));
        }
        // A count of zero does not remove the columns; the three from before remain.
        f.table.SetColumnCount(0);
        QCOMPARE(f.table.model()->columnCount(), 3);
    }

    void relabellingKeepsCells()
    {
        Fixture f;
        f.Fill(2, 2);
        // Created after Fill, so the one insertion counted below is the step from two to three
        // columns made by SetHeaderLabels.
        QSignalSpy spyInserted(f.table.model(), &QAbstractItemModel::columnsInserted);
        f.table.SetHeaderLabels({"a", "b", "c"});
        QCOMPARE(f.table.model()->columnCount(), 3);
        QCOMPARE(f.Label(0), QStringLiteral("a"));
        QCOMPARE(f.Label(2), QStringLiteral("c"));
        QCOMPARE(spyInserted.count(), 1);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(f.table.GetText(r, 0), QStringLiteral("r%1c0").arg(r));
            QCOMPARE(f.table.GetText(r, 1), QStringLiteral("r%1c1").arg(r));
            QCOMPARE(f.table.GetText(r, 2), QString());
        }
        // A shorter list cuts the model down to its length, here from three columns to one, while
        // the cells in the remaining column keep their texts.
        f.table.SetHeaderLabels({"x"});
        QCOMPARE(f.table.model()->columnCount(), 1);
        QCOMPARE(f.Label(0), QStringLiteral("x"));
        QCOMPARE(f.table.GetText(1, 0), QStringLiteral("r1c0"));
        // An empty list changes nothing, so the single column survives.
        f.table.SetHeaderLabels({});
        QCOMPARE(f.table.model()->columnCount(), 1);
    }

    void rows()
    {
        Fixture f;
        QVERIFY(!f.table.TakeBottomLevelRow());
        f.table.SetColumnCount(1);
        QCOMPARE(f.table.AddBottomLevelItem(), 0);
        QCOMPARE(f.table.AddBottomLevelItem(), 1);
        // InsertRow without an argument appends: with rows 0 and 1 present the returned index is
        // row 2.
        const QModelIndex miNew = f.table.InsertRow();
        QCOMPARE(miNew, f.table.model()->index(2, 0));
        // Three rows exist, so position 5 lies beyond the end; the call answers -1 and adds no
        // row, as the count of 4 further down confirms.
        QCOMPARE(f.table.InsertItem(5), -1);
        f.table.SetText(1, 0, "second");
        // Inserting at row 1 pushes "second" down to row 2, and the top level item added
        // afterwards pushes it on to row 3. That makes five rows; removing row 0 and taking the
        // bottom one leaves three.
        QCOMPARE(f.table.InsertItem(1), 1);
        QCOMPARE(f.table.GetText(2, 0), QStringLiteral("second"));
        QCOMPARE(f.table.TopLevelItemCount(), 4);
        QVERIFY(f.table.AddTopLevelItem());
        QCOMPARE(f.table.GetText(3, 0), QStringLiteral("second"));
        QVERIFY(!f.table.RemoveItem(9));
        QVERIFY(f.table.RemoveItem(0));
        QVERIFY(f.table.TakeBottomLevelRow());
        QCOMPARE(f.table.GetRowCount(), 3);

        auto* pItem = new CTreeViewItem;
        pItem->SetData(0, Qt::DisplayRole, "handed in");
        // The list is appended below the existing rows: three rows are present, so the new item
        // becomes row 3. The test does not delete the item after handing it over.
        f.table.AddTopLevelItems({pItem});
        QCOMPARE(f.table.GetText(3, 0), QStringLiteral("handed in"));
        f.table.AddTopLevelItems({});
        QCOMPARE(f.table.GetRowCount(), 4);
    }

    void textsAndColumnGrowth()
    {
        Fixture f;
        f.table.SetColumnCount(1);
        // A missing row: the column still grows, nothing is written.
        f.table.SetText(0, 1, "lost");
        QCOMPARE(f.table.model()->columnCount(), 2);
        f.table.AddBottomLevelItem();
        // Column 2 equals the current column count, which is the furthest a write may reach: the
        // model grows by exactly one column and the text is stored, also as the tooltip.
        f.table.SetText(0, 2, "new column");
        QCOMPARE(f.table.model()->columnCount(), 3);
        QCOMPARE(f.table.GetText(0, 2), QStringLiteral("new column"));
        QCOMPARE(f.table.model()->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("new column"));
        // Further out the model refuses and nothing is written.
        f.table.SetText(0, 7, "far");
        QCOMPARE(f.table.model()->columnCount(), 3);
        // With three columns, column 3 is one past the end when this index is requested. The write
        // through it still arrives at row 0, column 3, with text and tooltip kept apart.
        QModelIndex miIndex = f.table.model()->index(0, 3);
        f.table.SetTextToolTip(miIndex, "text", "tip");
        QCOMPARE(f.table.GetText(0, 3), QStringLiteral("text"));
        QCOMPARE(f.table.model()->index(0, 3).data(Qt::ToolTipRole).toString(), QStringLiteral("tip"));
        QCOMPARE(f.table.GetText(4, 0), QString());
    }

    void checkStates()
    {
        Fixture f;
        f.Fill(1, 1);
        QVERIFY(f.table.SetCheckState(0, 0, true));
        // Check states are read as Qt::CheckState numbers, 2 for checked and 0 for unchecked. A
        // missing row answers -1, which keeps it distinct from an unchecked cell.
        QCOMPARE(f.table.GetCheckState(0, 0), 2);
        QVERIFY(f.table.SetCheckState(0, 0, false));
        QCOMPARE(f.table.GetCheckState(0, 0), 0);
        QVERIFY(!f.table.SetCheckState(3, 0, true));
        QCOMPARE(f.table.GetCheckState(3, 0), -1);
    }

    void headerCheckStateTrimsTwoSpaces()
    {
        Fixture f;
        // Each SetHeaderCheckState call strips two leading spaces if the label has them, whether
        // it checks or unchecks. Four spaces become two, then none, and the third call leaves
        // "Name" as it is.
        f.table.SetHeaderLabels({"    Name"});
        f.table.SetHeaderCheckState(0, true);
        QCOMPARE(f.Label(0), QStringLiteral("  Name"));
        QCOMPARE(f.table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
        f.table.SetHeaderCheckState(0, false);
        QCOMPARE(f.Label(0), QStringLiteral("Name"));
        f.table.SetHeaderCheckState(0, false);
        QCOMPARE(f.Label(0), QStringLiteral("Name"));
        QCOMPARE(f.table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    }

    void flags()
    {
        Fixture f;
        f.Fill(1, 1);
        // 57 is 1 + 8 + 16 + 32: selectable, drop enabled, user checkable and enabled. A new cell
        // is therefore neither editable nor draggable, and a missing row reports no flags at all.
        QCOMPARE(int(f.table.GetFlags(0, 0)), 57);
        QCOMPARE(int(f.table.GetFlags(2, 0)), 0);
        QSignalSpy spy(f.table.model(), &QAbstractItemModel::dataChanged);
        f.table.SetFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsEditable);
        QCOMPARE(f.table.GetFlags(0, 0), Qt::ItemIsEnabled | Qt::ItemIsEditable);
        // SetFlags changes the item without emitting dataChanged, so code that listens for that
        // signal does not learn of the new flags.
        QCOMPARE(spy.count(), 0);
        // An invalid index yields a null pointer, so callers have to test the result before using
        // it.
        QCOMPARE(f.table.GetItemFromIndex(QModelIndex()), nullptr);
        QVERIFY(f.table.GetItemFromIndex(f.table.model()->index(0, 0)));
    }

    void cellExtras()
    {
        Fixture f;
        f.Fill(1, 2);
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        // The caption becomes the cell's ordinary text, while the picture is stored under role
        // 436.
        f.table.SetButtonState(0, 1, "button", pixmap);
        QCOMPARE(f.table.GetText(0, 1), QStringLiteral("button"));
        QVERIFY(!f.table.model()->index(0, 1).data(436).value<QPixmap>().isNull());
        // The limit is kept as cell data under role 377 and is read back from there.
        f.table.SetMaxLength(0, 0, 12);
        QCOMPARE(f.table.model()->index(0, 0).data(377).toInt(), 12);
        // Created without a parent and not deleted here, since the label is handed to the table in
        // the next call.
        auto* pLabel = new QLabel("in a cell");
        f.table.SetItemWidget(0, 0, pLabel);
        QCOMPARE(f.table.GetItemWidget(0, 0), pLabel);
        QCOMPARE(f.table.GetItemWidget(5, 0), nullptr);
        QVERIFY(f.table.SetUserDefineData(0, 1, "free", 700));
        QCOMPARE(f.table.GetUserDefineData(0, 1, 700).toString(), QStringLiteral("free"));
    }

    void writesBeyondTheColumnsAreRefused()
    {
        Fixture f;
        f.Fill(1, 2);
        // The expected warning has to be announced before the call that prints it. An announced
        // warning that never arrives fails the test, so the message is checked along with the
        // refusal.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SetHeaderLabel"));
        QVERIFY(!f.table.SetHeaderLabel(2, "third"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SetUserDefineData"));
        // With two columns, index 2 is refused here and the model stays at two. SetText would have
        // added a column at the same position.
        QVERIFY(!f.table.SetUserDefineData(0, 2, "beyond", 700));
        QVERIFY(!f.table.GetUserDefineData(0, 2, 700).isValid());
        QCOMPARE(f.table.model()->columnCount(), 2);
        QVERIFY(f.table.SetHeaderLabel(1, "second"));
        QCOMPARE(f.Label(1), QStringLiteral("second"));
    }

    void clearKeepsLabels()
    {
        Fixture f;
        f.Fill(3, 2);
        f.table.Clear();
        QCOMPARE(f.table.GetRowCount(), 0);
        // Clear drops the rows but not the columns, so the second one still carries its default
        // label "1".
        QCOMPARE(f.Label(1), QStringLiteral("1"));
    }

    void headerBoxEndToEnd()
    {
        Fixture f;
        f.Fill(3, 2);
        f.table.SetHeaderCheckable(0, true);
        f.table.SetHeaderCheckState(0, false);
        // One checked row and two unchecked ones, so the click has to change rows 1 and 2 and
        // leave row 0 checked.
        f.table.SetCheckState(0, 0, true);
        f.table.SetCheckState(1, 0, false);
        f.table.SetCheckState(2, 0, false);
        f.table.resize(400, 300);
        f.table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.table));
        auto* pHeader = qobject_cast<CHeaderView*>(f.table.header());
        QStyleOptionViewItem option;
        // The box position is computed from the header's own style option, so the click hits the
        // box whatever size and margins the platform style gives it.
        pHeader->InitStyleOptionViewItemV4(&option, 0);
        const QRect rcBox = pHeader->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pHeader);
        OstraTest::Mouse::Click(pHeader->viewport(), rcBox.center());
        for (int r = 0; r < 3; ++r)
            QCOMPARE(f.table.GetCheckState(r, 0), 2);
        QCOMPARE(f.table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    }

    void keywordHighlight_data()
    {
        QTest::addColumn<bool>("bTreeModel");
        QTest::newRow("CStandardItemModel") << false;
        QTest::newRow("CTableWidget") << true;
    }

    void keywordHighlight()
    {
        QFETCH(bool, bTreeModel);
        CStandardItemModel standard;
        CTableWidget table;
        QAbstractItemModel* pModel = nullptr;
        if (bTreeModel) {
            table.SetColumnCount(2);
            table.AddBottomLevelItem();
            table.AddBottomLevelItem();
            table.SetText(0, 0, "Front CAMERA");
            table.SetText(1, 0, "Door");
            // The second row gets a colour of its own, to show what happens to it while keywords
            // are set and after they are cleared.
            table.SetUserDefineData(1, 0, QColor(Qt::green), Qt::ForegroundRole);
            pModel = table.model();
        } else {
            standard.setColumnCount(2);
            auto* pDoor = new CStandardItem("Door");
            pDoor->setForeground(QColor(Qt::green));
            standard.appendRow({new CStandardItem("Front CAMERA"), new CStandardItem("x")});
            standard.appendRow({pDoor, new CStandardItem("y")});
            pModel = &standard;
        }
        // Both spies start after the rows are filled in, so they count just the signals caused by
        // the keyword writes.
        QSignalSpy spyData(pModel, &QAbstractItemModel::dataChanged);
        QSignalSpy spyHeader(pModel, &QAbstractItemModel::headerDataChanged);
        // Keywords are a string list stored in the header under role 407, one write for each
        // column. With two columns that gives two headerDataChanged signals and no dataChanged,
        // although the cells' foreground changes. "cam" matches "Front CAMERA", so case is
        // ignored.
        for (int c = 0; c < pModel->columnCount(); ++c)
            pModel->setHeaderData(c, Qt::Horizontal, QVariant(QStringList{"cam"}), 407);
        QCOMPARE(spyData.count(), 0);
        QCOMPARE(spyHeader.count(), pModel->columnCount());
        QCOMPARE(pModel->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), kHighlight);
        const QVariant varDoor = pModel->index(1, 0).data(Qt::ForegroundRole);
        // The tree model shows no own foreground while keywords are set.
        if (bTreeModel)
            QVERIFY(!varDoor.isValid());
        else
            QCOMPARE(varDoor.value<QBrush>().color(), QColor(Qt::green));
        // A cleared search writes an empty list: the own colours come back.
        for (int c = 0; c < pModel->columnCount(); ++c)
            pModel->setHeaderData(c, Qt::Horizontal, QVariant(QStringList()), 407);
        QVERIFY(pModel->index(0, 0).data(Qt::ForegroundRole).value<QColor>() != kHighlight);
        QCOMPARE(pModel->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::green));
    }

    void searchFieldMarksCells()
    {
        CStandardItemModel model;
        model.setColumnCount(2);
        model.appendRow({new CStandardItem("Front CAMERA"), new CStandardItem("a")});
        model.appendRow({new CStandardItem("Door"), new CStandardItem("b")});
        // The model, the view and the search field are declared in this order so that each is
        // destroyed before the one it works on.
        CTableView view;
        view.setModel(&model);
        CLocationViewWidget search;
        search.SetView(&view);
        // The edit is found by its object name, so renaming it in the widget makes this lookup
        // return null.
        auto* pEdit = search.findChild<CFilterLineEdit*>("m_pFilterLineEdit");
        QVERIFY(pEdit);
        // The result is compared directly after setText, with no wait for events, so the keywords
        // must reach the model within this call.
        pEdit->setText("cam");
        QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), kHighlight);
        QVERIFY(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>() != kHighlight);
        pEdit->setText(QString());
        QVERIFY(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>() != kHighlight);
    }
};

OSTRA_TEST_MAIN(TestTableWidget)
#include "tst_TableWidget.moc"
