/*
 * Drives a dock widget, the helper that rebuilds a host form around it, and the title wrapper,
 * through Qt Test. CHostForm supplies a grid with known contents. SetDockWidget is called on it,
 * and the tests then walk the resulting tree: container grid, stacked widget, main window, central
 * grid, dock. The Position helpers turn grid placement into lists that compare in one step.
 * Ownership matters throughout, since the dock and its content can die with the container while
 * the helper object lives on.
 */
#include "TestSupport.h"
#include "Window/DockWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace OstraGUIToolkit;

namespace {

// A host form: a widget spanning two columns, a plain widget, a spacer and a
// sub-layout holding a widget of its own.
struct CHostForm
{
    // Members initialise in declaration order, so the container has to come before the grid and
    // the labels that take it as parent. The QPointer turns null if the container is destroyed
    // elsewhere.
    QPointer<QWidget> m_pContainer = new QWidget;
    QGridLayout* m_pGrid = new QGridLayout(m_pContainer);
    QWidget* m_pSpanning = new QLabel("spanning", m_pContainer);
    QWidget* m_pPlain = new QLabel("plain", m_pContainer);
    // Created without an owner; the grid takes over the spacer and the sub-layout when the
    // constructor adds them.
    QSpacerItem* m_pSpacer = new QSpacerItem(10, 10);
    QHBoxLayout* m_pSubLayout = new QHBoxLayout;
    QWidget* m_pInner = new QLabel("inner", m_pContainer);
    // Has no parent at first, so the form deletes it itself unless a dock has adopted and
    // destroyed it.
    QPointer<QWidget> m_pContent = new QLabel("content");

    CHostForm()
    {
        // The two spacings differ so that a mix-up of horizontal and vertical would show when they
        // are compared on the central grid.
        m_pGrid->setHorizontalSpacing(7);
        m_pGrid->setVerticalSpacing(5);
        m_pGrid->addWidget(m_pSpanning, 0, 0, 1, 2);
        m_pGrid->addItem(m_pSpacer, 1, 0);
        m_pGrid->addWidget(m_pPlain, 1, 1);
        m_pSubLayout->addWidget(m_pInner);
        m_pGrid->addLayout(m_pSubLayout, 2, 0);
    }

    ~CHostForm()
    {
        // The container goes first. If a dock inside it owned the content, that is destroyed too,
        // the QPointer becomes null, and the second delete does nothing.
        delete m_pContainer.data();
        delete m_pContent.data();
    }
};

// Row, column, row span and column span of an item in its grid; -1 when the
// grid does not hold it.
QList<int> Position(QGridLayout* grid, QLayoutItem* item)
{
    const int index = grid->indexOf(item);
    if (index < 0)
        return {-1};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

QList<int> Position(QGridLayout* grid, QWidget* widget)
{
    // The index is tested before itemAt, because a widget that has left the grid gives -1 and
    // there is no item to look up.
    const int index = grid->indexOf(widget);
    return index < 0 ? QList<int>{-1} : Position(grid, grid->itemAt(index));
}

// A nested layout is its own layout item, so the match is made through layout(). A null result
// passes on to Position, which reports it as -1, so a lost sub-layout fails the comparison and
// does not crash.
QLayoutItem* ItemOfLayout(QGridLayout* grid, QLayout* layout)
{
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i)->layout() == layout)
            return grid->itemAt(i);
    }
    return nullptr;
}

} // namespace

class TestDockWidget : public QObject
{
    Q_OBJECT

private slots:
    void dockDefaults()
    {
        // In Qt's flags, 3 is left (1) plus right (2), and 6 is movable (2) plus floatable (4),
        // which leaves out closable (1).
        CDockWidget dock;
        QCOMPARE(int(dock.allowedAreas()), 3);
        QCOMPARE(int(dock.features()), 6);
        QVERIFY(!(dock.features() & QDockWidget::DockWidgetClosable));
    }

    // Left and right docks move between the sides, any other area gives
    // top and bottom.
    void setDockWidget_data()
    {
        // The columns hold the area passed in, the allowed areas expected afterwards (12 is top 4
        // plus bottom 8), and the area the main window then reports for the dock.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<int>("placed");
        QTest::newRow("left") << int(Qt::LeftDockWidgetArea) << 3 << int(Qt::LeftDockWidgetArea);
        QTest::newRow("right") << int(Qt::RightDockWidgetArea) << 3 << int(Qt::RightDockWidgetArea);
        QTest::newRow("top") << int(Qt::TopDockWidgetArea) << 12 << int(Qt::TopDockWidgetArea);
        QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea) << 12 << int(Qt::BottomDockWidgetArea);
        QTest::newRow("no area") << int(Qt::NoDockWidgetArea) << 12 << int(Qt::NoDockWidgetArea);
        // All areas together is not a single area, so the main window refuses the dock and reports
        // no area for it, while the allowed areas still become 12.
        QTest::newRow("all areas") << int(Qt::AllDockWidgetAreas) << 12 << int(Qt::NoDockWidgetArea);
    }

    void setDockWidget()
    {
        QFETCH(int, area);
        QFETCH(int, allowed);
        QFETCH(int, placed);
        CHostForm form;
        // A title widget is passed so that the window title gets set; allowedAreasNeedADock covers
        // the call without one.
        QLabel* title = new QLabel("title", form.m_pContainer);
        CDockableWindow dockable;
        // Must be registered before the call that triggers it. Qt Test also fails the row if the
        // warning does not arrive, so this doubles as a check that addDockWidget was reached.
        if (placed == Qt::NoDockWidgetArea)
            QTest::ignoreMessage(QtWarningMsg, "QMainWindow::addDockWidget: invalid 'area' argument");
        dockable.SetDockWidget(form.m_pContainer, form.m_pContent, Qt::DockWidgetArea(area), title, "Dock");

        // The container's grid keeps the spacer and the sub-layout, beside
        // the stacked widget at (0, 0).
        QGridLayout* grid = form.m_pGrid;
        QCOMPARE(form.m_pContainer->layout(), grid);
        // The form starts with four items. The two direct widgets leave and the stacked widget
        // arrives: 4 - 2 + 1 = 3.
        QCOMPARE(grid->count(), 3);
        QCOMPARE(Position(grid, form.m_pSpacer), QList<int>({1, 0, 1, 1}));
        QCOMPARE(Position(grid, ItemOfLayout(grid, form.m_pSubLayout)), QList<int>({2, 0, 1, 1}));
        QCOMPARE(form.m_pInner->parentWidget(), form.m_pContainer.data());
        // Limited to direct children, so a stacked widget nested deeper in the form could not be
        // taken for the new one.
        auto* stacked = form.m_pContainer->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(stacked);
        QCOMPARE(Position(grid, stacked), QList<int>({0, 0, 1, 1}));
        QCOMPARE(Position(grid, form.m_pSpanning), QList<int>({-1}));
        QCOMPARE(Position(grid, form.m_pPlain), QList<int>({-1}));

        // The widgets sit in the central grid, a spanning one as 1 x 1.
        QCOMPARE(stacked->count(), 1);
        auto* mainWindow = qobject_cast<QMainWindow*>(stacked->widget(0));
        QVERIFY(mainWindow);
        QCOMPARE(mainWindow->contextMenuPolicy(), Qt::NoContextMenu);
        auto* central = qobject_cast<QGridLayout*>(mainWindow->centralWidget()->layout());
        QVERIFY(central);
        // Default QMargins are all zero, so moving the widgets one level down adds no border
        // around them.
        QCOMPARE(central->contentsMargins(), QMargins());
        QCOMPARE(central->horizontalSpacing(), 7);
        QCOMPARE(central->verticalSpacing(), 5);
        QCOMPARE(central->count(), 2);
        // The row and column survive the move but the span does not: (0, 0, 1, 2) in the host grid
        // becomes (0, 0, 1, 1) here.
        QCOMPARE(Position(central, form.m_pSpanning), QList<int>({0, 0, 1, 1}));
        QCOMPARE(Position(central, form.m_pPlain), QList<int>({1, 1, 1, 1}));

        auto* dock = mainWindow->findChild<CDockWidget*>();
        QVERIFY(dock);
        QCOMPARE(dock->widget(), form.m_pContent.data());
        QCOMPARE(dock->windowTitle(), QString("Dock"));
        QCOMPARE(int(dock->allowedAreas()), allowed);
        QCOMPARE(int(dock->features()), 6);
        QCOMPARE(int(mainWindow->dockWidgetArea(dock)), placed);

        // With a dock in place the call replaces the allowed areas outright: 3 or 12 becomes just
        // top.
        dockable.SetAllowedAreas(Qt::TopDockWidgetArea);
        QCOMPARE(dock->allowedAreas(), Qt::TopDockWidgetArea);
    }

    // Without a grid or a content, the container stays as it was.
    void refused_data()
    {
        QTest::addColumn<bool>("gridLayout");
        QTest::addColumn<bool>("content");
        QTest::newRow("box layout") << false << true;
        QTest::newRow("no content") << true << false;
    }

    void refused()
    {
        QFETCH(bool, gridLayout);
        QFETCH(bool, content);
        QWidget container;
        // Each row breaks one precondition only: the box layout comes with a valid content, the
        // grid without one.
        QLayout* layout = gridLayout ? static_cast<QLayout*>(new QGridLayout(&container))
                                     : static_cast<QLayout*>(new QVBoxLayout(&container));
        layout->addWidget(new QLabel("a", &container));
        layout->addWidget(new QLabel("b", &container));
        // Taken after the labels are added. The list includes the layout object, so the later
        // comparison catches any child added, removed or reordered.
        const QObjectList children = container.children();
        QLabel contentWidget("content");
        CDockableWindow dockable;
        dockable.SetDockWidget(&container, content ? &contentWidget : nullptr, Qt::LeftDockWidgetArea, nullptr,
                               "Dock");
        QCOMPARE(container.children(), children);
        QCOMPARE(container.layout(), layout);
        QCOMPARE(layout->count(), 2);
        QVERIFY(!contentWidget.parentWidget());
        // A null container has to be refused as well, leaving the content without a parent.
        dockable.SetDockWidget(nullptr, &contentWidget, Qt::LeftDockWidgetArea, nullptr, "Dock");
        QVERIFY(!contentWidget.parentWidget());
    }

    void allowedAreasNeedADock()
    {
        CHostForm form;
        CDockableWindow dockable;
        // No dock exists yet, so the value is dropped and not kept for later: the dock made below
        // allows 3 (left and right), not top.
        dockable.SetAllowedAreas(Qt::TopDockWidgetArea);
        QVERIFY(form.m_pContainer->findChildren<CDockWidget*>().isEmpty());
        dockable.SetDockWidget(form.m_pContainer, form.m_pContent, Qt::LeftDockWidgetArea, nullptr, "Dock");
        auto* dock = form.m_pContainer->findChild<CDockWidget*>();
        QVERIFY(dock);
        // No title widget: the window title is left alone.
        QVERIFY(dock->windowTitle().isEmpty());
        QCOMPARE(int(dock->allowedAreas()), 3);
    }

    // One CDockableWindow keeps one dock. A second call puts that same dock into a new main window
    // with the new content, and the earlier stacked widget stays in the container, hence two of
    // them at the end.
    void secondCallMovesTheDock()
    {
        CHostForm form;
        CDockableWindow dockable;
        dockable.SetDockWidget(form.m_pContainer, form.m_pContent, Qt::LeftDockWidgetArea, nullptr, "Dock");
        auto* dock = form.m_pContainer->findChild<CDockWidget*>();
        auto* first = qobject_cast<QMainWindow*>(dock->parentWidget());
        QVERIFY(first);
        QLabel other("other");
        dockable.SetDockWidget(form.m_pContainer, &other, Qt::BottomDockWidgetArea, nullptr, "Dock");
        // Comparing with a one-element list proves both that no second dock was made and that the
        // surviving one is the same object.
        QCOMPARE(form.m_pContainer->findChildren<CDockWidget*>(), QList<CDockWidget*>() << dock);
        auto* second = qobject_cast<QMainWindow*>(dock->parentWidget());
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(dock->widget(), &other);
        QCOMPARE(second->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        QCOMPARE(form.m_pContainer->findChildren<QStackedWidget*>().size(), 2);
        // The dock lets the widget go again before it is destroyed.
        dock->setWidget(nullptr);
        other.setParent(nullptr);
    }

    // The dock goes with the host's container.
    void deadDockCountsAsNone()
    {
        // Lives outside the block so that it outlasts the first form, whose destructor takes the
        // dock along.
        CDockableWindow dockable;
        {
            CHostForm form;
            dockable.SetDockWidget(form.m_pContainer, form.m_pContent, Qt::LeftDockWidgetArea, nullptr, "Dock");
            QVERIFY(form.m_pContainer->findChild<CDockWidget*>());
        }
        // The dock is already destroyed here, so the call must notice that and do nothing. The
        // second form then gets a new dock with 12, the value for a top area, not the 4 passed
        // here.
        dockable.SetAllowedAreas(Qt::TopDockWidgetArea);

        CHostForm form;
        dockable.SetDockWidget(form.m_pContainer, form.m_pContent, Qt::TopDockWidgetArea, nullptr, "Dock");
        auto* dock = form.m_pContainer->findChild<CDockWidget*>();
        QVERIFY(dock);
        QCOMPARE(int(dock->allowedAreas()), 12);
    }

    // Every second window-id change toggles the title widget.
    void titleWidgetToggles()
    {
        QWidget holder;
        QPointer<QLabel> title = new QLabel("title", &holder);
        CDockWidget dock;
        // Nothing is counted without a title widget.
        dock.SetTitleWidget(nullptr, "untitled");
        QCOMPARE(dock.windowTitle(), QString("untitled"));
        // If this change were counted, the sequence recorded below would be shifted by one and
        // would toggle on its first entry.
        SendWinIdChange(&dock);

        dock.SetTitleWidget(title, "Dock");
        QCOMPARE(dock.windowTitle(), QString("Dock"));
        QVERIFY(title->isHidden());
        QList<bool> hidden;
        // Starting hidden, change 1 leaves it, change 2 shows it, change 3 leaves it, change 4
        // hides it. isHidden is read because isVisible would stay false under a holder that is not
        // shown.
        for (int i = 0; i < 4; ++i) {
            SendWinIdChange(&dock);
            hidden.append(title->isHidden());
        }
        QCOMPARE(hidden, QList<bool>({true, false, false, true}));

        // A deleted title widget counts as unset.
        delete title.data();
        // Two changes, so that one of them falls on a toggle and would touch the deleted label if
        // the dock still relied on it.
        SendWinIdChange(&dock);
        SendWinIdChange(&dock);
        QCOMPARE(dock.windowTitle(), QString("Dock"));
    }

    void titleWrapperTakesWrappedHints()
    {
        QPointer<QPushButton> wrapped = new QPushButton("a wrapped title text");
        wrapped->setMinimumSize(40, 12);
        CDockWidgetTitle title(wrapped);
        QCOMPARE(wrapped->parentWidget(), &title);
        auto* layout = qobject_cast<QGridLayout*>(title.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins());
        // The wrapper must report the button's own hints, not the explicit 40 x 12 minimum set
        // above.
        QCOMPARE(title.sizeHint(), wrapped->sizeHint());
        QCOMPARE(title.minimumSizeHint(), wrapped->minimumSizeHint());

        delete wrapped.data();
        // The qualified call bypasses the override, giving the plain QWidget hint that the wrapper
        // must fall back to once its wrapped widget is gone.
        QCOMPARE(title.sizeHint(), title.QWidget::sizeHint());
        QCOMPARE(title.minimumSizeHint(), title.QWidget::minimumSizeHint());
    }

private:
    // sendEvent delivers synchronously, so the dock has handled the change by the time this
    // returns and no native window has to be recreated.
    static void SendWinIdChange(QWidget* widget)
    {
        QEvent event(QEvent::WinIdChange);
        QApplication::sendEvent(widget, &event);
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included at the end for
// its Q_OBJECT code to be built.
OSTRA_TEST_MAIN(TestDockWidget)
#include "tst_DockWidget.moc"
