/*
 * Checks how a layout manager places a list of windows in the grid of a container, following
 * numbered layouts read from an XML file that initTestCase writes. Each test runs on a fixture set
 * up by init, lets Init lay the windows out, and then switches, maximises, swaps or deletes
 * things. Results are compared as short strings: Place gives the grid position of a window, Shown
 * the hidden state of the whole list. A return value of false does not mean that nothing changed,
 * so many tests check the current type or the slots after a refused call too.
 */
#include "CutWnd/WidgetLayoutMgr.h"

#include "LayoutFixtures.h"
#include "TestSupport.h"

#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QTemporaryDir>

#include <memory>

using namespace OstraGUIToolkit;
using namespace LayoutFixtures;

namespace {

using Type = struSplitTypeData::SplitType;

// Lets a test use the plain numbers of the layout file, and also numbers that no layout has, such
// as 9.
Type T(int i)
{
    return static_cast<Type>(i);
}

// Null when the container has no layout or one that is not a grid. The builder of the same name
// that adds a layout to the test file is LayoutFixtures::Grid.
QGridLayout* Grid(QWidget* pContainer)
{
    return qobject_cast<QGridLayout*>(pContainer->layout());
}

// "row,column,rowSpan,columnSpan" of the window's item, "-" when not placed.
QString Place(QWidget* pContainer, QWidget* pWidget)
{
    QGridLayout* pGrid = Grid(pContainer);
    // indexOf gives -1 for a window outside the grid; a missing grid is folded into the same
    // answer.
    const int i = pGrid ? pGrid->indexOf(pWidget) : -1;
    if (i < 0)
        return "-";
    int r = 0, c = 0, rs = 0, cs = 0;
    pGrid->getItemPosition(i, &r, &c, &rs, &cs);
    return QString("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
}

} // namespace

class TestWidgetLayoutMgr : public LayoutFixtures::ManagerTestBase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Written once in initTestCase and only read afterwards, so no test depends on what another
    // one did before it.
    QString m_strFile;

    // "0" hidden, "1" shown, per window.
    QString Shown() const
    {
        // isHidden is the window's own flag and does not depend on the container being on screen;
        // isVisible would be false for a child until the container is shown. A deleted window
        // gives "x", so the string keeps one character per window.
        QString s;
        for (const QPointer<QWidget>& p : m_windows)
            s += p ? (p->isHidden() ? "0" : "1") : "x";
        return s;
    }

    // The first iParented windows start with a parent. This matters only for windows that no cell
    // places, since placing a window gives it a parent anyway.
    bool InitWith(int iWindows, int iType, int iParented = 0)
    {
        return m_pMgr->Init(m_strFile, m_pContainer.get(), Windows(iWindows, iParented), T(iType));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_strFile = m_dir.filePath("layouts.xml");
        // A cell string reads kind, slot, row, column, row span, column span, with W for a window
        // and S for a spacer: "W 2 1 1 1 1" puts the window of slot 2 at row 1, column 1. The
        // number before the stretches is the window count, and the two comma lists are the row and
        // column stretches.
        const QByteArray body =
            Config(1, "1", 1, "1", "1", {"W 0 0 0 1 1"})
            + LayoutFixtures::Grid(2, 2, 2)
            + Config(3, "gap", 4, "1,1", "1,1", {"W 0 0 0 1 1", "W 1 0 1 1 1", "W 5 1 0 1 1", "W 2 1 1 1 1"})
            + Config(5, "stretch", 4, "2,,1", "3,1",
                     {"W 0 0 0 1 1", "W 1 0 1 1 1", "S 7 1 0 1 2", "W 2 2 0 1 1", "W 3 2 1 1 1"})
            + Config(7, "unsafe", 4, "1,1", "1,1",
                     {"W 0 -1 0 1 1", "S 9 0 -1 1 1", "W 1 0 2000000000 1 1", "W 2 0 0 2000000000 1",
                      "X 0 0 0 1 1", "W 3 0 0 1 1", "W 2 0 1 1 1", "S 0 1 0 1 -1"})
            + LayoutFixtures::Grid(201, 2, 2);
        QVERIFY(WriteFile(m_strFile, Document(body)));
    }

    // Qt Test calls this before each test function and each data row, so a test may delete
    // windows, the container or the manager without harming the next one.
    void init()
    {
        MakeFixture();
        m_pContainer->resize(400, 300);
    }

    void cleanup()
    {
        DropFixture();
    }

    void initFailures()
    {
        // A failed Init leaves nothing behind: the type stays 0 and layout 2, which the file does
        // contain, is not held.
        QVERIFY(!m_pMgr->Init(m_strFile, nullptr, Windows(4, 0), T(2)));
        QCOMPARE(int(m_pMgr->GetSplitType()), 0);
        QVERIFY(!m_pMgr->GetLayoutElementConfig(T(2)));

        // One missing file fails the whole list, and the layouts of the readable file are not kept
        // either.
        QVERIFY(!m_pMgr->Init(QStringList{m_strFile, m_dir.filePath("missing.xml")}, m_pContainer.get(),
                              Windows(4, 0), T(2)));
        QCOMPARE(int(m_pMgr->GetSplitType()), 0);
        QVERIFY(!m_pMgr->GetLayoutElementConfig(T(2)));
        QVERIFY(!m_pContainer->layout());

        // A type without a layout: reported as current, nothing laid out.
        QVERIFY(!InitWith(4, 9));
        QCOMPARE(int(m_pMgr->GetSplitType()), 9);
        QVERIFY(!m_pContainer->layout());
    }

    void layOut_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("parented");
        QTest::newRow("2x2") << 2 << QStringList{"0,0,1,1", "0,1,1,1", "1,0,1,1", "1,1,1,1"} << "1111" << 0;
        // Slot 5 holds no window: the placement stops at its cell; window 2
        // is still shown by the window count, since it has a parent.
        QTest::newRow("stops at empty slot") << 3 << QStringList{"0,0,1,1", "0,1,1,1", "-", "-"} << "1111" << 4;
        QTest::newRow("stops, no parents") << 3 << QStringList{"0,0,1,1", "0,1,1,1", "-", "-"} << "1100" << 0;
        // Layout 1 counts one window, so the other three are hidden although they have a parent.
        QTest::newRow("one window") << 1 << QStringList{"0,0,1,1", "-", "-", "-"} << "1000" << 4;
        // Slots 0 and 1 have only cells with a negative row or a huge column. Slot 2 is first
        // given a huge row span and then a usable cell at 0,1. A skipped cell does not end the
        // placement, unlike a slot without a window.
        QTest::newRow("unsafe places skipped") << 7 << QStringList{"-", "-", "0,1,1,1", "0,0,1,1"} << "1111" << 4;
    }

    void layOut()
    {
        QFETCH(int, type);
        QFETCH(QStringList, places);
        QFETCH(QString, shown);
        QFETCH(int, parented);
        QVERIFY(InitWith(4, type, parented));
        QStringList actual;
        for (int i = 0; i < 4; ++i)
            actual << Place(m_pContainer.get(), W(i));
        QCOMPARE(actual, places);
        QCOMPARE(Shown(), shown);
        QGridLayout* pGrid = Grid(m_pContainer.get());
        QCOMPARE(pGrid->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(pGrid->horizontalSpacing(), 0);
        QCOMPARE(pGrid->verticalSpacing(), 0);
        // Placing a window makes the container its parent. Unplaced windows are left out, as their
        // parent depends on the data row.
        for (int i = 0; i < 4; ++i) {
            if (places.at(i) != "-")
                QCOMPARE(W(i)->parentWidget(), m_pContainer.get());
        }
        // Showing the container and activating the grid makes Qt work out real geometry from these
        // items. No value is compared; the steps only have to complete.
        m_pContainer->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pContainer.get()));
        pGrid->activate();
    }

    void stretchesAndSpacers()
    {
        QVERIFY(InitWith(4, 5));
        QGridLayout* pGrid = Grid(m_pContainer.get());
        // An empty entry in the list counts as 0: "2,,1" gives the rows 2, 0 and 1.
        QCOMPARE(pGrid->rowStretch(0), 2);
        QCOMPARE(pGrid->rowStretch(1), 0);
        QCOMPARE(pGrid->rowStretch(2), 1);
        QCOMPARE(pGrid->columnStretch(0), 3);
        QCOMPARE(pGrid->columnStretch(1), 1);
        // The spacer names slot 7, which holds no window, and is placed all the same. The cells
        // after it are placed too, so an empty slot ends the placement only for a window cell.
        QLayoutItem* pItem = pGrid->itemAtPosition(1, 0);
        QVERIFY(pItem && pItem->spacerItem());
        QCOMPARE(pItem->spacerItem()->sizeHint(), QSize(0, 0));
        QCOMPARE(pItem->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(pItem->spacerItem()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(Place(m_pContainer.get(), W(3)), QString("2,1,1,1"));
    }

    void reDisplayKeepsOrRebuilds()
    {
        QVERIFY(InitWith(4, 2));
        // A QPointer turns null when its object is deleted. Comparing addresses alone could
        // mistake a new layout at a reused address for the old one.
        QPointer<QLayout> pOld = m_pContainer->layout();
        QVERIFY(m_pMgr->ReDisplay(T(2)));
        QCOMPARE(m_pContainer->layout(), pOld.data());

        // Type 201 is built anew each time, even when it is already current, while type 2 above
        // kept its layout object.
        QVERIFY(m_pMgr->ReDisplay(T(201)));
        QVERIFY(!pOld);
        pOld = m_pContainer->layout();
        QVERIFY(m_pMgr->ReDisplay(T(201)));
        QVERIFY(!pOld);
        QCOMPARE(int(m_pMgr->GetSplitType()), 201);

        // A type without a layout fails but still becomes the current type.
        QVERIFY(!m_pMgr->ReDisplay(T(9)));
        QCOMPARE(int(m_pMgr->GetSplitType()), 9);
        QVERIFY(!m_pMgr->ReLayout(T(8)));
        QVERIFY(m_pMgr->ReLayout(T(1)));
        QCOMPARE(Place(m_pContainer.get(), W(0)), QString("0,0,1,1"));
        QVERIFY(!m_pMgr->ReLayout(static_cast<CLayoutElementConfig*>(nullptr)));
        QVERIFY(!m_pMgr->ReDisplay(static_cast<CLayoutElementConfig*>(nullptr)));
    }

    void maximiseAndRestore()
    {
        QVERIFY(InitWith(4, 2));
        m_pContainer->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pContainer.get()));

        // Maximising slot 2 leaves a grid with that one window at 0,0 and hides the others.
        m_pMgr->ShowMaximized(2);
        QCOMPARE(Shown(), QString("0010"));
        QCOMPARE(Place(m_pContainer.get(), W(2)), QString("0,0,1,1"));
        QCOMPARE(Grid(m_pContainer.get())->count(), 1);
        QVERIFY(m_pMgr->Maximized(W(2)));
        QVERIFY(!m_pMgr->Maximized(W(1)));

        m_pMgr->ShowNormal();
        QVERIFY(!m_pMgr->Maximized(W(2)));
        QCOMPARE(Shown(), QString("1111"));
        QCOMPARE(Place(m_pContainer.get(), W(3)), QString("1,1,1,1"));

        // The current standard type while maximised is laid out again.
        m_pMgr->ShowMaximized(W(1));
        QVERIFY(m_pMgr->ReDisplay(T(2)));
        QCOMPARE(Shown(), QString("1111"));
        QVERIFY(!m_pMgr->Maximized(W(1)));

        // Not held, or no such slot: nothing.
        QWidget stranger;
        // Watches that the refused calls below leave the very same layout object in place, not an
        // equal new one.
        QPointer<QLayout> pLayout = m_pContainer->layout();
        m_pMgr->ShowMaximized(&stranger);
        m_pMgr->ShowMaximized(9);
        m_pMgr->ShowMaximized(static_cast<QWidget*>(nullptr));
        QCOMPARE(m_pContainer->layout(), pLayout.data());
        QCOMPARE(Shown(), QString("1111"));

        m_pMgr->SetHideExWidget(W(3));
        QCOMPARE(Shown(), QString("0001"));
    }

    void typeOneNeverMaximises()
    {
        // Under type 1, maximising and restoring are both ignored: the layout object stays and no
        // window is reported as maximised.
        QVERIFY(InitWith(4, 1));
        QPointer<QLayout> pLayout = m_pContainer->layout();
        m_pMgr->ShowMaximized(W(0));
        m_pMgr->ShowMaximized(1);
        QCOMPARE(m_pContainer->layout(), pLayout.data());
        QCOMPARE(Shown(), QString("1000"));
        m_pMgr->ShowNormal();
        QCOMPARE(m_pContainer->layout(), pLayout.data());
        QVERIFY(!m_pMgr->Maximized(W(0)));
    }

    void switchAndReset()
    {
        QVERIFY(InitWith(4, 2));
        QPointer<QLayout> pLayout = m_pContainer->layout();
        // Swapping a slot with itself succeeds without a new layout; a slot out of range is
        // refused.
        QVERIFY(m_pMgr->SwitchDisplay(2, 2));
        QCOMPARE(m_pContainer->layout(), pLayout.data());
        QVERIFY(!m_pMgr->SwitchDisplay(0, 9));
        QVERIFY(!m_pMgr->SwitchDisplay(-1, 0));

        QVERIFY(m_pMgr->SwitchDisplay(0, 1));
        QCOMPARE(m_pMgr->GetWidget(0), W(1));
        QCOMPARE(Place(m_pContainer.get(), W(1)), QString("0,0,1,1"));
        QCOMPARE(Place(m_pContainer.get(), W(0)), QString("0,1,1,1"));
        QCOMPARE(m_pMgr->IndexOf(W(0)), 1);

        // Windows are looked up by their present slot. After the first swap W(0) sits in slot 1,
        // so this exchanges slots 1 and 3.
        QVERIFY(m_pMgr->SwitchDisplay(W(0), W(3)));
        QCOMPARE(m_pMgr->GetWidget(3), W(0));
        QCOMPARE(m_pMgr->GetWidget(1), W(3));

        QVERIFY(m_pMgr->ResetSwitch());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_pMgr->GetWidget(i), W(i));
        QCOMPARE(Place(m_pContainer.get(), W(0)), QString("0,0,1,1"));
        QVERIFY(!m_pMgr->GetWidget(4));
        QVERIFY(m_pMgr->CheckWidgetValid(W(3)));
    }

    void switchWithStranger()
    {
        QVERIFY(InitWith(4, 2));
        QWidget stranger;
        // A stranger must be refused before its index is used: IndexOf answers 0 for it, the same
        // as for slot 0, so W(3) would otherwise trade places with W(0).
        QVERIFY(!m_pMgr->SwitchDisplay(&stranger, W(3)));
        QVERIFY(!m_pMgr->SwitchDisplay(W(3), nullptr));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_pMgr->GetWidget(i), W(i));
        QCOMPARE(m_pMgr->IndexOf(&stranger), 0);
        QVERIFY(!m_pMgr->CheckWidgetValid(&stranger));
        QVERIFY(!m_pMgr->CheckWidgetValid(nullptr));

        // A swap under a type without a layout stays, and reports false.
        QVERIFY(!m_pMgr->ReDisplay(T(9)));
        QVERIFY(!m_pMgr->SwitchDisplay(0, 1));
        QCOMPARE(m_pMgr->GetWidget(0), W(1));
        // The initial order is restored although the call reports false for want of a layout.
        QVERIFY(!m_pMgr->ResetSwitch());
        QCOMPARE(m_pMgr->GetWidget(0), W(0));
    }

    void hideByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Window 4 was never laid out: no parent, so never shown.
        QTest::newRow("x-9") << "x-9" << "11110";
        // The part after the last dash, or the whole name without a dash, is how many windows to
        // show: "a-b-2" shows two. Text that is no number counts as 0 and hides them all.
        QTest::newRow("x-") << "x-" << "00000";
        QTest::newRow("9") << "9" << "11110";
        QTest::newRow("abc") << "abc" << "00000";
        QTest::newRow("a-b-2") << "a-b-2" << "11000";
    }

    void hideByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QVERIFY(InitWith(5, 2, 4));
        QCOMPARE(Shown(), QString("11110"));
        m_pMgr->SetHideByName(name);
        QCOMPARE(Shown(), shown);
    }

    void directConfiguration()
    {
        QVERIFY(InitWith(4, 2));
        // The manager takes over a configuration given by pointer, so the test does not delete it.
        auto* pFirst = new CLayoutElementConfig;
        pFirst->SetLayoutWndCount(1);
        pFirst->AddElementItem({"QWidget", 3, 0, 0, 1, 1});
        QVERIFY(m_pMgr->ReDisplay(pFirst));
        auto* pSecond = new CLayoutElementConfig;
        pSecond->SetLayoutWndCount(2);
        pSecond->AddElementItem({"QWidget", 1, 0, 0, 1, 1});
        pSecond->AddElementItem({"QWidget", 2, 0, 1, 1, 1});
        QVERIFY(m_pMgr->ReDisplay(pSecond));
        // Whatever is passed by pointer is held under type 400 and named after it, and the second
        // configuration takes the place of the first.
        QCOMPARE(int(m_pMgr->GetSplitType()), 400);
        QCOMPARE(m_pMgr->GetLayoutElementConfig(T(400)), pSecond);
        QCOMPARE(pSecond->m_strName, QString("400"));
        QCOMPARE(Place(m_pContainer.get(), W(2)), QString("0,1,1,1"));

        // The held configuration again: kept and laid out again.
        QPointer<QLayout> pLayout = m_pContainer->layout();
        QVERIFY(m_pMgr->ReDisplay(pSecond));
        QVERIFY(m_pMgr->ReDisplay(pSecond));
        QVERIFY(!pLayout);
        QCOMPARE(m_pMgr->GetLayoutElementConfig(T(400)), pSecond);
        QCOMPARE(int(pSecond->m_eSplitType), 400);
        m_pMgr.reset(); // frees it once
    }

    void deletedWindow()
    {
        QVERIFY(InitWith(4, 2));
        // The manager sees the deletion by itself. Slot 2 stays but is empty, so placement under
        // type 201 stops there and W(3) gets no cell.
        delete W(2);
        QVERIFY(m_pMgr->ReDisplay(T(201)));
        QCOMPARE(Place(m_pContainer.get(), W(1)), QString("0,1,1,1"));
        QCOMPARE(Place(m_pContainer.get(), W(3)), QString("-"));
        QVERIFY(!m_pMgr->GetWidget(2));
        m_pMgr->SetHideByWndCount(4);
        QPointer<QLayout> pLayout = m_pContainer->layout();
        m_pMgr->ShowMaximized(2);
        QCOMPARE(m_pContainer->layout(), pLayout.data());
        // A null window must not be matched with the empty slot, here or in the two checks below.
        m_pMgr->ShowMaximized(static_cast<QWidget*>(nullptr));
        QVERIFY(!m_pMgr->CheckWidgetValid(nullptr));
        QVERIFY(!m_pMgr->SwitchDisplay(nullptr, W(0)));
        QVERIFY(m_pMgr->SwitchDisplay(0, 2));
        // Slot 0 now holds nothing: the first cell ends the placement.
        QCOMPARE(Place(m_pContainer.get(), W(0)), QString("-"));
        QCOMPARE(Grid(m_pContainer.get())->count(), 0);
        // An empty slot can be swapped like another, and the reset brings W(0) back to the first
        // cell.
        QVERIFY(m_pMgr->ResetSwitch());
        QCOMPARE(Place(m_pContainer.get(), W(0)), QString("0,0,1,1"));
    }

    void deletedContainer()
    {
        QVERIFY(InitWith(4, 2));
        m_pContainer.reset();
        QVERIFY(!m_pMgr->ReLayout(T(2)));
        QVERIFY(!m_pMgr->ReDisplay(T(201)));
        QVERIFY(!m_pMgr->SwitchDisplay(0, 1));
        QVERIFY(!m_pMgr->ResetSwitch());
        // These two return nothing to check; they only have to cope with the container being gone.
        m_pMgr->ShowMaximized(0);
        m_pMgr->ShowNormal();
        QVERIFY(!m_pMgr->ReLayout(m_pMgr->GetLayoutElementConfig(T(2))));

        CWidgetLayoutMgr fresh;
        QVERIFY(fresh.Load(m_strFile));
        QVERIFY(!fresh.ReLayout(fresh.GetLayoutElementConfig(T(2))));
        // A manager that was never given a container refuses the windows and keeps type 0, unlike
        // ReDisplay with an unknown type, which does change it.
        QVERIFY(!fresh.ResetWidgets(Windows(1, 0), T(2)));
        QCOMPARE(int(fresh.GetSplitType()), 0);
    }

    void clearEmptiesEverything()
    {
        QVERIFY(InitWith(4, 2));
        m_pMgr->Clear();
        QCOMPARE(int(m_pMgr->GetSplitType()), 0);
        QVERIFY(!m_pMgr->GetWidget(0));
        QVERIFY(!m_pMgr->GetLayoutElementConfig(T(2)));
        QVERIFY(!m_pMgr->ReLayout(T(2)));
    }
};

// The moc file included below holds the meta-object code for the Q_OBJECT class of this source
// file, through which Qt Test finds the private slots.
OSTRA_TEST_MAIN(TestWidgetLayoutMgr)
#include "tst_WidgetLayoutMgr.moc"
