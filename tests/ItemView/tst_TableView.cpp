/*
 * Checks the settings a new CTableView starts with, and which mouse press opens an editor in it.
 * Each data row pairs an editable flag and a button with an expected result. The editing test then
 * shows a real two-row view, presses row 1 and searches the viewport for a visible line edit.
 */
#include "ItemView/RightPixmapDelegate.h"
#include "ItemView/TableView.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QStandardItemModel>

using namespace OstraGUIToolkit;

class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CTableView view;
        QVERIFY(qobject_cast<CMoreRightPixmapDelegate*>(view.itemDelegate()));
        QCOMPARE(view.indentation(), 0);
        QVERIFY(!view.expandsOnDoubleClick());
        QVERIFY(!view.rootIsDecorated());
    }

    void singlePressEditing_data()
    {
        QTest::addColumn<bool>("bEditable");
        QTest::addColumn<int>("nButton");
        QTest::addColumn<bool>("bOpens");
        QTest::newRow("editable, left press") << true << int(Qt::LeftButton) << true;
        QTest::newRow("editable, right press") << true << int(Qt::RightButton) << false;
        QTest::newRow("not editable, left press") << false << int(Qt::LeftButton) << false;
    }

    void singlePressEditing()
    {
        QFETCH(bool, bEditable);
        QFETCH(int, nButton);
        QFETCH(bool, bOpens);
        QStandardItemModel model(2, 1);
        for (int r = 0; r < 2; ++r) {
            auto* pItem = new QStandardItem(QStringLiteral("text %1").arg(r));
            // Setting the flags also writes them into role 255.
            pItem->setEditable(bEditable);
            model.setItem(r, 0, pItem);
        }
        // Declared after the model, so the view is destroyed first and does not outlive the model
        // it shows.
        CTableView view;
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        // Waits until the window is on screen, so that visualRect below yields the cell's final
        // position.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPoint ptPos = view.visualRect(model.index(1, 0)).center();
        OstraTest::Mouse::Press(view.viewport(), ptPos, Qt::MouseButton(nButton));
        // Searched between press and release, so an editor found here was opened by the press
        // alone.
        auto* pEditor = view.viewport()->findChild<QLineEdit*>();
        QCOMPARE(pEditor != nullptr && pEditor->isVisible(), bOpens);
        OstraTest::Mouse::Release(view.viewport(), ptPos, Qt::MouseButton(nButton));
    }
};

OSTRA_TEST_MAIN(TestTableView)
#include "tst_TableView.moc"
