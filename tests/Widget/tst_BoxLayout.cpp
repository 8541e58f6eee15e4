/*
 * Checks three helpers around box layouts: CHBoxLayout's inserting and appending calls, the item
 * search and removal in CLayoutFunction, and the centring done by CWidgetItem. The layout tests
 * start from a Fixture whose widgets are named "0" to "4", change the layout and compare the names
 * in order, with "-" for an item that holds no widget. Refused arguments have to print a warning
 * and leave that order as it was. The CWidgetItem tests build their own parent, since the result
 * depends on its width.
 */
#include "Widget/BoxLayout.h"
#include "TestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QSpacerItem>

using namespace OstraGUIToolkit;

namespace {

// A parent with five fixed-size child widgets, none in a layout yet.
struct Fixture
{
    QWidget parent;
    // The widgets are owned by the parent. The QPointers turn null when one is deleted, which lets
    // a test prove that removing items spares the widgets.
    QList<QPointer<QWidget>> widgets;

    Fixture()
    {
        for (int i = 0; i < 5; ++i) {
            auto* widget = new QWidget(&parent);
            widget->setObjectName(QString::number(i));
            widgets.append(widget);
        }
    }

    // Spacers and nested layouts return null from widget() and become "-", so their place in the
    // order can be checked too.
    QStringList Order(QLayout* layout) const
    {
        QStringList names;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            names.append(widget ? widget->objectName() : QStringLiteral("-"));
        }
        return names;
    }
};

} // namespace

class TestBoxLayout : public QObject
{
    Q_OBJECT

private slots:
    void insertBeforeWidget()
    {
        Fixture f;
        auto* layout = new CHBoxLayout(&f.parent);
        QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);
        layout->AddWidget(f.widgets[0]);
        layout->AddWidget(f.widgets[1]);
        // Goes in front of "1", so it takes index 1, and the stretch of 3 has to land on that same
        // index.
        layout->InsertWidget(f.widgets[1], f.widgets[2], 3);
        QCOMPARE(f.Order(layout), QStringList({"0", "2", "1"}));
        QCOMPARE(layout->stretch(1), 3);

        // A `before` outside the layout appends.
        QWidget stranger;
        layout->InsertWidget(&stranger, f.widgets[3]);
        QCOMPARE(f.Order(layout), QStringList({"0", "2", "1", "3"}));

        // The literal 0 matches the int overload exactly, so this inserts by index and not before
        // a null widget.
        layout->InsertWidget(0, f.widgets[4]);
        QCOMPARE(f.Order(layout), QStringList({"4", "0", "2", "1", "3"}));
    }

    void nullArgumentsAreRefused()
    {
        Fixture f;
        auto* layout = new CHBoxLayout(&f.parent);
        layout->AddWidget(f.widgets[0]);
        // Each expected warning is registered before its call and used up by one message. If a
        // call stays silent the test fails, and the anchored pattern checks which method
        // complained.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CHBoxLayout::AddWidget: "));
        layout->AddWidget(nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CHBoxLayout::InsertWidget: "));
        layout->InsertWidget(0, nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CHBoxLayout::InsertWidget: "));
        // The cast selects the overload that takes a widget; a bare 0 would choose the index. A
        // null `before` is refused, whereas an unknown one appends.
        layout->InsertWidget(static_cast<QWidget*>(nullptr), f.widgets[1]);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CHBoxLayout::InsertItem: "));
        layout->InsertItem(f.widgets[0], nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CHBoxLayout::AddLayout: "));
        layout->AddLayout(nullptr);
        // Also shows that widget "1", passed as a valid argument along with a null `before`, was
        // not added.
        QCOMPARE(f.Order(layout), QStringList({"0"}));
    }

    void items()
    {
        Fixture f;
        auto* layout = new CHBoxLayout(&f.parent);
        layout->AddWidget(f.widgets[0]);
        layout->AddWidget(f.widgets[1]);
        auto* spacer = new QSpacerItem(10, 10);
        layout->InsertSpacerItem(f.widgets[1], spacer);
        QCOMPARE(f.Order(layout), QStringList({"0", "-", "1"}));
        QCOMPARE(layout->IndexOfItem(spacer), 1);

        auto* item = new QWidgetItem(f.widgets[2]);
        // Inserted before "0", so the item takes index 0 and pushes the spacer from 1 to 2.
        layout->InsertItem(f.widgets[0], item, 2);
        QCOMPARE(f.Order(layout), QStringList({"2", "0", "-", "1"}));
        QCOMPARE(layout->stretch(0), 2);

        auto* last = new QSpacerItem(5, 5);
        // Four items are present, so the appended spacer gets index 4. Its stretch happens to be 4
        // as well.
        layout->AddItem(last, 4);
        QCOMPARE(layout->IndexOfItem(last), 4);
        QCOMPARE(layout->stretch(4), 4);

        layout->SetLayoutContentsMargins(1, 2, 3, 4);
        QCOMPARE(layout->contentsMargins(), QMargins(1, 2, 3, 4));
        layout->SetLayoutSpacing(7);
        QCOMPARE(layout->spacing(), 7);
    }

    void indexAndTake()
    {
        Fixture f;
        auto* layout = new CHBoxLayout(&f.parent);
        layout->AddWidget(f.widgets[0]);
        layout->AddWidget(f.widgets[1]);
        // A null layout answers -1, the same as an item that is not found.
        QCOMPARE(CLayoutFunction::IndexOfItem(nullptr, layout->itemAt(0)), -1);
        QCOMPARE(CLayoutFunction::IndexOfItem(layout, layout->itemAt(1)), 1);
        // Lives on the stack and must not enter the layout, which would delete it as its own.
        QSpacerItem outside(1, 1);
        QCOMPARE(CLayoutFunction::IndexOfItem(layout, &outside), -1);

        // This widget is a child of the same parent but not in the layout, so nothing may be
        // taken.
        QCOMPARE(CLayoutFunction::TakeItem(layout, f.widgets[2]), nullptr);
        QCOMPARE(CLayoutFunction::TakeItem(nullptr, f.widgets[0]), nullptr);
        QCOMPARE(f.Order(layout), QStringList({"0", "1"}));

        layout->InsertSpacerItem(f.widgets[0], new QSpacerItem(1, 1));
        // A null widget must not take the spacer.
        QCOMPARE(CLayoutFunction::TakeItem(layout, nullptr), nullptr);
        QLayoutItem* taken = CLayoutFunction::TakeItem(layout, f.widgets[1]);
        QVERIFY(taken);
        QCOMPARE(taken->widget(), f.widgets[1].data());
        QCOMPARE(f.Order(layout), QStringList({"-", "0"}));
        // A taken item belongs to the caller. Deleting a QWidgetItem leaves its widget alone, as
        // the next check confirms.
        delete taken;
        QVERIFY(f.widgets[1]);
    }

    void removeAllKeepsWidgets()
    {
        Fixture f;
        auto* layout = new CHBoxLayout(&f.parent);
        layout->AddWidget(f.widgets[0]);
        layout->AddWidget(f.widgets[1]);
        auto* sub = new QHBoxLayout;
        sub->addWidget(f.widgets[2]);
        sub->addWidget(f.widgets[3]);
        layout->AddLayout(sub);
        layout->AddItem(new QSpacerItem(3, 3));
        layout->AddWidget(f.widgets[4]);
        QPointer<QLayout> watchSub(sub);

        // Clearing has to go down into the nested layout, delete it together with the spacer and
        // still keep the widgets from both levels as children of the parent. The nested layout is
        // checked without running events, so it has to be deleted directly.
        CLayoutFunction::RemoveAllItem(layout);
        CLayoutFunction::RemoveAllItem(nullptr);
        QCOMPARE(layout->count(), 0);
        QVERIFY(!watchSub);
        for (const auto& widget : f.widgets) {
            QVERIFY(widget);
            QCOMPARE(widget->parentWidget(), &f.parent);
        }
    }

    void widgetItemCentresOnParent_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QRect>("expected");
        // Parent 600 wide, widget 40 x 20: centred at x = 599 / 2 - 20 = 279.
        QTest::newRow("whole width") << int(Qt::AlignHCenter) << QRect(0, 0, 600, 100) << QRect(279, 40, 40, 20);
        QTest::newRow("left cell: the parent's centre, not the cell's")
            << int(Qt::AlignHCenter) << QRect(100, 0, 300, 100) << QRect(279, 40, 40, 20);
        // The parent's centre would give x = 279, left of a cell that starts at 400, so the cell's
        // edge wins.
        QTest::newRow("right half: the cell's left edge")
            << int(Qt::AlignHCenter) << QRect(400, 0, 200, 100) << QRect(400, 40, 40, 20);
        // The cell ends at 10 + 100, less the height of 20 gives y = 90.
        QTest::newRow("bottom") << int(Qt::AlignHCenter | Qt::AlignBottom) << QRect(0, 10, 600, 100)
                                << QRect(279, 90, 40, 20);
        QTest::newRow("top") << int(Qt::AlignHCenter | Qt::AlignTop) << QRect(0, 10, 600, 100)
                             << QRect(279, 10, 40, 20);
        QTest::newRow("without AlignHCenter: the plain item") << int(Qt::AlignLeft) << QRect(400, 0, 200, 100)
                                                              << QRect(400, 40, 40, 20);
    }

    void widgetItemCentresOnParent()
    {
        QFETCH(int, alignment);
        QFETCH(QRect, cell);
        QFETCH(QRect, expected);
        QWidget parent;
        parent.resize(600, 120);
        auto* widget = new QWidget(&parent);
        widget->setFixedSize(40, 20);
        // The item is never put into a layout; the test calls setGeometry() itself, as a layout
        // would.
        CWidgetItem item(widget, Qt::Alignment(alignment));
        // The item keeps its alignment to itself and reports none, so a layout that asks for it
        // sees an unaligned item.
        QCOMPARE(item.alignment(), Qt::Alignment());
        item.setGeometry(cell);
        QCOMPARE(widget->geometry(), expected);
    }

    void widgetItemInLayout()
    {
        QWidget parent;
        parent.resize(600, 50);
        auto* layout = new CHBoxLayout(&parent);
        layout->SetLayoutContentsMargins(0, 0, 0, 0);
        layout->SetLayoutSpacing(0);
        layout->AddItem(new QSpacerItem(400, 10, QSizePolicy::Fixed), 0);
        // The cell takes the rest, 400 to 600; the label keeps its preferred width.
        auto* widget = new QLabel(QStringLiteral("X"), &parent);
        // With this policy a plain unaligned item would stretch the label over the 200 wide cell.
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->AddItem(new CWidgetItem(widget, Qt::AlignHCenter), 1);
        // Computes the geometry now, without showing the parent. The parent's centre lies left of
        // the cell, so the label starts at 400.
        layout->activate();
        QCOMPARE(widget->x(), 400);
        QCOMPARE(widget->width(), widget->sizeHint().width());
    }
};

OSTRA_TEST_MAIN(TestBoxLayout)
#include "tst_BoxLayout.moc"
