/*
 * Qt Test cases for a combo box with its own list view and a tool tip per item, and for a model
 * that puts a fixed "All" row in front of the rows of host models. The press test puts the box in
 * a parent that counts what reaches it, so each table row checks both that the list opened and
 * where the press ended. The model tests shift each host row down by one and compare the two after
 * every change, with a combo box attached in one of them.
 */
#include "ComboBox/ComboBox.h"
#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/ListView.h"
#include "ModelTester.h"
#include "RandomMutator.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace OstraGUIToolkit;

namespace {

// Counts the presses that travel on to it.
class CPressCounter : public QWidget
{
public:
    // The combo box is this widget's child, so a press that the box ignores travels on and makes
    // this 1, while a press it consumes leaves 0.
    int nPresses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++nPresses;
        event->accept();
    }
};

// The press table stores these as int, since a QTest column of the enum's own type would need that
// type declared as a metatype.
enum Where { TextField, Arrow, Centre, TopLeft, BottomRightCorner };

} // namespace

class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CComboBox combo;
        auto* pView = qobject_cast<CListView*>(combo.view());
        QVERIFY(pView);
        QCOMPARE(pView->minimumHeight(), 50);
        QCOMPARE(pView->model(), combo.model());
        auto* pDelegate = qobject_cast<CAbstractItemViewDelegate*>(combo.itemDelegate());
        QVERIFY(pDelegate);
        // The box is the delegate's parent, so the delegate is destroyed together with it.
        QCOMPARE(pDelegate->parent(), &combo);
        QVERIFY(!combo.isEditable());
    }

    void addItem()
    {
        CComboBox combo;
        combo.AddItem("first", "the first", 42);
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.itemText(0), QString("first"));
        QCOMPARE(combo.itemData(0, Qt::ToolTipRole).toString(), QString("the first"));
        QCOMPARE(combo.itemData(0).toInt(), 42);
        QVERIFY(combo.itemIcon(0).isNull());
        combo.AddItem("second", "the second", "two");
        // itemData reads Qt::UserRole by default, so this is the same slot that gave 42 for the
        // first item.
        QCOMPARE(combo.itemData(1, Qt::UserRole).toString(), QString("two"));
        // Row 0 is read again to show that adding a second item wrote its tool tip to the new row
        // and not over the first one.
        QCOMPARE(combo.itemData(0, Qt::ToolTipRole).toString(), QString("the first"));
    }

    void press_data()
    {
        QTest::addColumn<bool>("bEditable");
        QTest::addColumn<int>("nWhere");
        QTest::addColumn<bool>("bOpens");
        QTest::newRow("editable, text field") << true << int(TextField) << false;
        QTest::newRow("editable, arrow") << true << int(Arrow) << true;
        QTest::newRow("not editable, text field") << false << int(TextField) << true;
        QTest::newRow("not editable, arrow") << false << int(Arrow) << true;
        QTest::newRow("not editable, top left") << false << int(TopLeft) << true;
        QTest::newRow("not editable, corner") << false << int(BottomRightCorner) << true;
    }

    void press()
    {
        QFETCH(bool, bEditable);
        QFETCH(int, nWhere);
        QFETCH(bool, bOpens);
        // The parent lives on the stack and the box on the heap as its child, so the parent
        // deletes the box when the test ends.
        CPressCounter parent;
        parent.resize(300, 100);
        auto* pCombo = new CComboBox(&parent);
        pCombo->setGeometry(10, 10, 200, 30);
        pCombo->AddItem("a", "a");
        pCombo->AddItem("b", "b");
        pCombo->setEditable(bEditable);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // The hit test takes the common widget state only: so does the
        // expected arrow.
        QStyleOptionComboBox option;
        option.initFrom(pCombo);
        const QRect rcArrow =
            pCombo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, pCombo);
        // An invalid rectangle contains no point, which would let the TextField check below pass
        // without proving anything.
        QVERIFY(rcArrow.isValid());
        QPoint ptPress;
        switch (nWhere) {
        case TextField:
            ptPress = QPoint(20, pCombo->height() / 2);
            QVERIFY(!rcArrow.contains(ptPress));
            break;
        case Arrow:
            ptPress = rcArrow.center();
            break;
        case TopLeft:
            ptPress = QPoint(0, 0);
            break;
        default:
            // The last pixel inside the box: 200 x 30 gives (199, 29).
            ptPress = QPoint(pCombo->width() - 1, pCombo->height() - 1);
            break;
        }
        QTest::mousePress(pCombo, Qt::LeftButton, Qt::NoModifier, ptPress);
        QCOMPARE(pCombo->view()->isVisible(), bOpens);
        // A press that opens the list stops at the box. One that does not open it must still reach
        // the parent once.
        QCOMPARE(parent.nPresses, bOpens ? 0 : 1);
        // Closes the pop-up while the box and its parent still exist.
        pCombo->hidePopup();
    }

    void comboModel()
    {
        CComboBoxModel model;
        OstraTest::CModelTester tester(&model);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 1);
        const QModelIndex all = model.index(0, 0);
        QCOMPARE(all.data().toString(), QString("All"));
        QCOMPARE(all.data(Qt::ToolTipRole).toString(), QString("All"));
        QCOMPARE(all.data(360), QVariant(0));
        QVERIFY(!(model.flags(all) & Qt::ItemIsEditable));
        QStandardItemModel host;
        for (const char* pText : {"one", "two", "three"})
            host.appendRow(new QStandardItem(pText));
        QVERIFY(model.AddComboBoxModel(&host));
        // One "All" row plus three host rows gives 4. Host row r appears at row r + 1, so "three",
        // host row 2, is read at row 3.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.index(0, 0).data().toString(), QString("All"));
        QCOMPARE(model.index(3, 0).data().toString(), QString("three"));
        // A host that is already in, or a null one, is refused with false and leaves the four rows
        // as they are.
        QVERIFY(!model.AddComboBoxModel(&host));
        QVERIFY(!model.AddComboBoxModel(nullptr));
        QCOMPARE(model.rowCount(), 4);
        // A combo model can never take a root model.
        QStandardItemModel root(1, 1);
        model.SetRootModel(&root);
        QVERIFY(model.GetRootModel() != &root);
        // The host was declared after the model and is destroyed before it, so it is taken out
        // while both still exist.
        model.RemoveModel(&host);
    }

    void allIsTranslatedInItsContext()
    {
        OstraTest::CRecordingTranslator translator;
        translator.AddTranslation("CComboBoxModel", "All", "Alle");
        // Installed before the model is built, so the translation is in place whenever the model
        // looks the text up.
        translator.Install();
        CComboBoxModel model;
        QVERIFY(translator.Contains("CComboBoxModel", "All"));
        QCOMPARE(model.index(0, 0).data().toString(), QString("Alle"));
        QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), QString("Alle"));
    }

    void comboModelFollowsTheHostModel()
    {
        QStandardItemModel host(3, 1);
        CComboBoxModel model;
        OstraTest::CModelTester tester(&model);
        QVERIFY(model.AddComboBoxModel(&host));
        CComboBox combo;
        combo.setModel(&model);
        OstraTest::CRandomMutator mutator(&host);
        mutator.bMoves = false;
        // After this the host has exactly one row, so the model must report two: "All" and
        // "again".
        mutator.fnReset = [&host] {
            host.clear();
            host.appendRow(new QStandardItem("again"));
        };
        // Everything is compared after each of the 60 steps, so a failure points to the first
        // change that was passed on wrongly.
        for (int step = 0; step < 60; ++step) {
            mutator.Step();
            QCOMPARE(model.rowCount(), host.rowCount() + 1);
            QCOMPARE(model.index(0, 0).data().toString(), QString("All"));
            for (int r = 0; r < host.rowCount(); ++r)
                QCOMPARE(model.index(r + 1, 0).data(), host.index(r, 0).data());
        }
        // The attached combo box has followed the same row signals, so its count must agree with
        // the model at the end.
        QCOMPARE(combo.count(), model.rowCount());
        model.RemoveModel(&host);
    }
};

OSTRA_TEST_MAIN(TestComboBox)

#include "tst_ComboBox.moc"
