/*
 * Checks a pager that shows up to five widgets at a time, with an arrow on either side. The
 * fixture adds numbered labels, runs short text commands against the pager and turns the outcome
 * into strings: the labels shown, the last report of the group's signal and the arrows' enabled
 * state. The table in paging_data() holds such commands with their expected strings, while the
 * other tests look at layout, properties, deleted widgets and real clicks. Labels are numbered
 * from 1, as are the pager's positions.
 */
#include "Button/PushButton.h"
#include "TestSupport.h"
#include "Window/WidgetChoosen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>

using namespace OstraGUIToolkit;

namespace {

const QString kLeftIcon = ":/OstraGUIToolkit/Timeslider/Images/Timeslider/MultiMoveLeft.png";
const QString kRightIcon = ":/OstraGUIToolkit/Timeslider/Images/Timeslider/MultiMoveRight.png";

// A pager with n numbered host widgets, added in order.
struct CPagerFixture
{
    // The order of these members matters: the group is looked up in the pager and the spy is
    // attached to the group, before the constructor adds the first label. The reports caused by
    // adding are therefore recorded too.
    CWidgetChoosen m_choosen;
    CWidgetGroup* m_pGroup = m_choosen.findChild<CWidgetGroup*>();
    QSignalSpy m_spy{m_pGroup, SIGNAL(SignalUpdateGroupIndex(int, int))};
    // Guarded pointers turn null when a label is deleted, but the entry stays, so the later labels
    // keep their numbers.
    QList<QPointer<QLabel>> m_listWidget;

    explicit CPagerFixture(int count)
    {
        for (int i = 1; i <= count; ++i) {
            auto* widget = new QLabel(QString::number(i));
            m_listWidget.append(widget);
            m_choosen.AddWidget(widget);
        }
    }

    ~CPagerFixture()
    {
        // Widgets added to the group die with it; the others here.
        for (const QPointer<QLabel>& widget : qAsConst(m_listWidget)) {
            // This runs while the pager still exists. A label with a parent is left to that
            // parent; deleting the others here keeps labels that were never taken over from
            // leaking.
            if (widget && !widget->parent())
                delete widget.data();
        }
    }

    // Relies on the children being listed in the order they were created, left arrow first.
    // construction() checks this against the layout.
    CPushButton* Left() const { return m_choosen.findChildren<CPushButton*>().value(0); }
    CPushButton* Right() const { return m_choosen.findChildren<CPushButton*>().value(1); }
    // Numbers start at 1. A number out of range, such as 0, gives null because value() returns a
    // default entry.
    QLabel* Widget(int number) const { return m_listWidget.value(number - 1); }

    // The numbers of the widgets that are not hidden, in order.
    QString Shown() const
    {
        QStringList shown;
        for (const QPointer<QLabel>& widget : m_listWidget) {
            // isHidden() reflects what the pager asked for even while the pager itself is not on
            // screen, as in most of these tests.
            if (widget && !widget->isHidden())
                shown.append(widget->text());
        }
        return shown.join(' ');
    }

    // "count,index" of the last report.
    QString LastReport() const
    {
        // An empty string means that nothing has been reported yet, which no real report can look
        // like.
        if (m_spy.isEmpty())
            return QString();
        return QString("%1,%2").arg(m_spy.last().at(0).toInt()).arg(m_spy.last().at(1).toInt());
    }

    QString Arrows() const
    {
        // The left arrow comes first: "01" means that only the right one is enabled, as on the
        // first page.
        return QString("%1%2").arg(Left()->isEnabled() ? 1 : 0).arg(Right()->isEnabled() ? 1 : 0);
    }

    // "next", "prev", "group N", "hide N", "show N", "add N", "add null",
    // "clear" and "delete N".
    void Run(const QString& operation)
    {
        const QStringList words = operation.split(' ');
        const QString verb = words.at(0);
        // A missing or non-numeric second word gives 0, so "next" or "add null" need no special
        // case here. An unknown verb does nothing at all.
        const int number = words.value(1).toInt();
        if (verb == "next") {
            m_pGroup->NextGroup();
        } else if (verb == "prev") {
            m_pGroup->PreviousGroup();
        } else if (verb == "group") {
            m_pGroup->GroupControl(number);
        } else if (verb == "hide" || verb == "show") {
            m_choosen.SetWidgetVisible(Widget(number), verb == "show");
        } else if (verb == "add") {
            // Adding a number that is already in the pager is the way to test a duplicate, since
            // the same label is passed again.
            m_choosen.AddWidget(words.value(1) == "null" ? nullptr : Widget(number));
        } else if (verb == "clear") {
            m_pGroup->Clear();
        } else if (verb == "delete") {
            // The label is deleted behind the pager's back, without telling it.
            delete Widget(number);
        }
    }
};

} // namespace

class TestWidgetChoosen : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CWidgetChoosen choosen;
        auto* layout = qobject_cast<QHBoxLayout*>(choosen.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->spacing(), 0);
        // Left arrow, spacer, group, spacer, right arrow.
        QCOMPARE(layout->count(), 5);

        const QList<CPushButton*> arrows = choosen.findChildren<CPushButton*>();
        QCOMPARE(arrows.size(), 2);
        QCOMPARE(layout->itemAt(0)->widget(), arrows.at(0));
        QCOMPARE(layout->itemAt(4)->widget(), arrows.at(1));
        const QStringList icons = {kLeftIcon, kRightIcon};
        for (int i = 0; i < 2; ++i) {
            // Equal minimum and maximum sizes mean that the layout cannot stretch or shrink the
            // arrows.
            QCOMPARE(arrows.at(i)->minimumSize(), QSize(15, 32));
            QCOMPARE(arrows.at(i)->maximumSize(), QSize(15, 32));
            // With no widgets added yet both arrows are still enabled. They are switched off only
            // once the pager has something to work out, as the row "three" shows.
            QVERIFY(arrows.at(i)->isEnabled());
            QVERIFY(arrows.at(i)->text().isEmpty());
            QVERIFY(OstraTest::IsPlaceholder(arrows.at(i)->icon().pixmap(16, 16), icons.at(i)));
        }
        for (int i : {1, 3}) {
            QSpacerItem* spacer = layout->itemAt(i)->spacerItem();
            QVERIFY(spacer);
            QCOMPARE(spacer->sizeHint(), QSize(8, 10));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        }

        auto* group = qobject_cast<CWidgetGroup*>(layout->itemAt(2)->widget());
        QVERIFY(group);
        // The group is the only expanding part, so it takes the width that the arrows and spacers
        // leave.
        QCOMPARE(group->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(group->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        auto* strip = qobject_cast<QHBoxLayout*>(group->layout());
        QVERIFY(strip);
        QCOMPARE(strip->contentsMargins(), QMargins());
        QCOMPARE(strip->spacing(), 2);
    }

    // Widget count and operations → the widgets shown, the last report
    // (highest useful index, index) and the arrows (left, right).
    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("arrows");

        QTest::newRow("three") << 3 << QStringList() << "1 2 3" << "-1,1" << "00";
        // With five on a page, seven labels need index 3 to reach the last one: 7 - 4 = 3. Three
        // labels give 3 - 4 = -1, so neither arrow is of use.
        QTest::newRow("seven") << 7 << QStringList() << "1 2 3 4 5" << "3,1" << "01";
        QTest::newRow("seven, next") << 7 << QStringList{"next"} << "2 3 4 5 6" << "3,2" << "11";
        QTest::newRow("seven, to the end") << 7 << QStringList{"next", "next"} << "3 4 5 6 7" << "3,3" << "10";
        // Six labels are left, so 6 - 4 = 2. Index 2 is the hidden place itself, and the page
        // starts at the next label, 3.
        QTest::newRow("seven, hide 2") << 7 << QStringList{"hide 2"} << "1 3 4 5 6" << "2,1" << "01";
        QTest::newRow("seven, hide 2, to the end")
            << 7 << QStringList{"hide 2", "next"} << "3 4 5 6 7" << "2,2" << "10";
        // Positions count the hidden widget 1: the end is at index 3.
        QTest::newRow("hide 1") << 7 << QStringList{"hide 1"} << "2 3 4 5 6" << "3,1" << "01";
        // Index 2 starts at label 2, just as index 1 did, because label 1 is hidden. The page does
        // not change, but the index and the left arrow do.
        QTest::newRow("hide 1, next") << 7 << QStringList{"hide 1", "next"} << "2 3 4 5 6" << "3,2" << "11";
        QTest::newRow("hide 1, to the end")
            << 7 << QStringList{"hide 1", "next", "next"} << "3 4 5 6 7" << "3,3" << "10";
        // Past the highest useful index the arrows stay as they were.
        QTest::newRow("past the end")
            << 7 << QStringList{"next", "next", "next"} << "4 5 6 7" << "3,4" << "10";
        // Hiding a label lowers the highest useful index to 2 but leaves the current index at 3,
        // so the page holds just four labels. One step back, in the next row, fills it again.
        QTest::newRow("at the end, hide 7")
            << 7 << QStringList{"next", "next", "hide 7"} << "3 4 5 6" << "2,3" << "10";
        QTest::newRow("at the end, hide 7, back")
            << 7 << QStringList{"next", "next", "hide 7", "prev"} << "2 3 4 5 6" << "2,2" << "10";
        // A label shown again while the page is elsewhere must be back in its old place when the
        // pager returns to index 1.
        QTest::newRow("re-shown after paging")
            << 7 << QStringList{"hide 2", "next", "next", "prev", "show 2", "prev"} << "1 2 3 4 5" << "3,1"
            << "01";
        QTest::newRow("re-shown, paged past")
            << 7 << QStringList{"hide 2", "next", "show 2", "next", "prev", "prev"} << "1 2 3 4 5" << "3,1"
            << "01";
        // Counting label 3 twice would make eight entries and report 4 instead of 3.
        QTest::newRow("duplicate add") << 7 << QStringList{"add 3"} << "1 2 3 4 5" << "3,1" << "01";
        QTest::newRow("null add") << 7 << QStringList{"add null"} << "1 2 3 4 5" << "3,1" << "01";
        // Clear leaves the widgets as they were; the next add is position 1.
        QTest::newRow("clear, add") << 7 << QStringList{"clear", "add 7"} << "1 2 3 4 5 7" << "-3,1" << "00";
        // Label 6 was hidden on request, and this survives both the clearing and the new add. It
        // is not counted either: only label 7 counts, so 1 - 4 = -3.
        QTest::newRow("hidden by the caller, cleared, added")
            << 7 << QStringList{"hide 6", "clear", "add 6", "add 7"} << "1 2 3 4 5 7" << "-3,1" << "00";
        // The deleted label does not count: six are left, so 6 - 4 = 2. The "group 1" command is
        // there to make the pager work out the page again.
        QTest::newRow("deleted widget") << 7 << QStringList{"delete 3", "group 1"} << "1 2 4 5 6" << "2,1" << "01";
        // Below 1 the index is kept unless it lies above count - 4.
        QTest::newRow("negative index") << 7 << QStringList{"group -2"} << "1 2 3 4 5" << "3,-2" << "01";
        // The step is counted from the kept index, so -2 becomes -1 and the page stays the first
        // one.
        QTest::newRow("negative index, next") << 7 << QStringList{"group -2", "next"} << "1 2 3 4 5" << "3,-1"
                                              << "01";
        // Here 2 - 4 = -2 and -1 lies above it, so the index becomes 1 and the step leads to 2,
        // with only label 2 left. Had -1 been kept, the step would have given 0.
        QTest::newRow("negative index above count - 4")
            << 2 << QStringList{"group -1", "next"} << "2" << "-2,2" << "00";
    }

    void paging()
    {
        QFETCH(int, count);
        QFETCH(QStringList, operations);
        QFETCH(QString, shown);
        QFETCH(QString, report);
        QFETCH(QString, arrows);
        CPagerFixture pager(count);
        for (const QString& operation : operations)
            pager.Run(operation);
        QCOMPARE(pager.Shown(), shown);
        QCOMPARE(pager.LastReport(), report);
        QCOMPARE(pager.Arrows(), arrows);
    }

    void positionsAndProperties()
    {
        CPagerFixture pager(3);
        for (int i = 1; i <= 3; ++i) {
            // The position is stored on the widget itself, counted from 1.
            QCOMPARE(pager.Widget(i)->property("__tarvel_widgetIndex__").toInt(), i);
            // This property is absent until a caller asks for a visibility, which tells "never
            // asked" apart from "asked to show" and "asked to hide".
            QVERIFY(!pager.Widget(i)->property("__control_by_outside__").isValid());
            QCOMPARE(pager.Widget(i)->parentWidget(), pager.m_pGroup);
        }
        pager.Run("hide 2");
        // Comparing with QVariant(false) also requires the property to exist; toBool() would
        // accept a missing one.
        QCOMPARE(pager.Widget(2)->property("__control_by_outside__"), QVariant(false));
        pager.Run("show 2");
        QCOMPARE(pager.Widget(2)->property("__control_by_outside__"), QVariant(true));

        pager.Run("clear");
        // Clearing takes the widgets out of the layout but neither deletes, hides nor reparents
        // them.
        QCOMPARE(pager.m_pGroup->layout()->count(), 0);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(pager.Widget(i)->parentWidget(), pager.m_pGroup);
            QVERIFY(!pager.Widget(i)->isHidden());
        }
        pager.Run("add 3");
        // The old position 3 is overwritten: after clearing, counting starts again at 1.
        QCOMPARE(pager.Widget(3)->property("__tarvel_widgetIndex__").toInt(), 1);
        QCOMPARE(pager.m_pGroup->layout()->count(), 1);
    }

    // A deleted widget keeps its place and is never touched again.
    void deletedWidget()
    {
        CPagerFixture pager(7);
        pager.Run("delete 3");
        pager.Run("group 1");
        QCOMPARE(pager.Shown(), QString("1 2 4 5 6"));
        QCOMPARE(pager.LastReport(), QString("2,1"));

        auto* late = new QLabel("8");
        pager.m_listWidget.append(late);
        pager.m_choosen.AddWidget(late);
        // Position 8 and not 7, because the deleted label's place is not given away.
        QCOMPARE(late->property("__tarvel_widgetIndex__").toInt(), 8);
        // Seven labels are alive again, so the highest useful index rises from 2 to 3.
        QCOMPARE(pager.LastReport(), QString("3,1"));
        pager.Run("hide 4");
        pager.Run("next");
        // Places 3 and 4 are out of use, one deleted and one hidden. Index 2 then takes label 2
        // and skips to 5, which still makes a full page.
        QCOMPARE(pager.Shown(), QString("2 5 6 7 8"));
        // Clearing walks over the deleted entry as well, and must do so without using it.
        pager.Run("clear");
        QCOMPARE(pager.m_pGroup->layout()->count(), 0);
    }

    // Clicked through the arrows, every widget can be reached.
    void arrowsReachEveryWidget()
    {
        CPagerFixture pager(7);
        // The first label is hidden because positions still count it, so the end is reached at
        // index 3 and not 2.
        pager.Run("hide 1");
        pager.m_choosen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pager.m_choosen));
        // The limit of 10 ends the loop should the arrow never be disabled; the check after it
        // then fails instead of hanging. Two clicks are enough here, from index 1 to 3.
        for (int i = 0; i < 10 && pager.Right()->isEnabled(); ++i)
            QTest::mouseClick(pager.Right(), Qt::LeftButton);
        QVERIFY(!pager.Right()->isEnabled());
        QCOMPARE(pager.Shown(), QString("3 4 5 6 7"));
        // A disabled arrow ignores the click.
        const int reports = pager.m_spy.count();
        QTest::mouseClick(pager.Right(), Qt::LeftButton);
        // An unchanged number of reports shows that the group was not asked to page at all, which
        // the labels alone would not prove.
        QCOMPARE(pager.m_spy.count(), reports);

        for (int i = 0; i < 10 && pager.Left()->isEnabled(); ++i)
            QTest::mouseClick(pager.Left(), Qt::LeftButton);
        QVERIFY(!pager.Left()->isEnabled());
        // Label 1 is hidden, so the first page starts at 2. Together with the last page, 3 to 7,
        // this covers every label that can be shown.
        QCOMPARE(pager.Shown(), QString("2 3 4 5 6"));
        QCOMPARE(pager.LastReport(), QString("3,1"));
    }
};

OSTRA_TEST_MAIN(TestWidgetChoosen)
#include "tst_WidgetChoosen.moc"
