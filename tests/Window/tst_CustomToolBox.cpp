/*
 * Tests a tool box that keeps its own pages, each a title button followed by a page widget in one
 * vertical layout, and lets several be open at once. Each test gets a fresh tool box from init(),
 * fills it mostly through AddPages() and reads the titles back from the layout with Buttons().
 * Compile-time checks come first and show that the page functions of the Qt base class can't be
 * reached from outside. The rest covers signals, index shifts, page lifetime, painting and size
 * hints.
 */
#include "RecordingStyle.h"
#include "TestSupport.h"
#include "Window/CustomToolBox.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QStyle>

#include <type_traits>
#include <utility>

using namespace OstraGUIToolkit;

namespace {

// The page functions of QToolBox, seen from outside the class. An
// inaccessible member is a substitution failure, not an error.
template <typename T, typename = void>
struct HasAddItem : std::false_type {};
// The call is never run, it only has to compile. If it does, void_t yields void, which equals the
// default second argument, and this specialization wins over the false one.
template <typename T>
struct HasAddItem<T, std::void_t<decltype(std::declval<T&>().addItem(std::declval<QWidget*>(), QString()))>>
    : std::true_type {};
template <typename T, typename = void>
struct HasInsertItem : std::false_type {};
template <typename T>
struct HasInsertItem<T,
                     std::void_t<decltype(std::declval<T&>().insertItem(0, std::declval<QWidget*>(), QString()))>>
    : std::true_type {};
template <typename T, typename = void>
struct HasRemoveItem : std::false_type {};
template <typename T>
struct HasRemoveItem<T, std::void_t<decltype(std::declval<T&>().removeItem(0))>> : std::true_type {};

// The control for the three checks below: a detector with a mistake in its expression would answer
// false for every class, and the "hidden" checks would then pass without proving anything.
static_assert(HasAddItem<QToolBox>::value && HasInsertItem<QToolBox>::value && HasRemoveItem<QToolBox>::value,
              "the detection sees QToolBox's page functions");
static_assert(!HasAddItem<CCustomToolBox>::value, "QToolBox::addItem is hidden");
static_assert(!HasInsertItem<CCustomToolBox>::value, "QToolBox::insertItem is hidden");
static_assert(!HasRemoveItem<CCustomToolBox>::value, "QToolBox::removeItem is hidden");

const char* const kButtonName = "wod_CustomToolBox_toolboxbutton";
// QTest::ignoreMessage() compares the whole text, so this has to match the emitted warning
// character for character.
const char* const kWarning = "CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box";

// A page widget of its own class: when it dies, destroyed() comes from a
// plain QWidget.
class CPageLabel : public QLabel
{
public:
    using QLabel::QLabel;
};

// Records both click signals in the order they come.
class CClickLog : public QObject
{
    Q_OBJECT

public:
    // The signal is overloaded, and the SIGNAL and SLOT strings pick each overload by its argument
    // list. Both connections are direct, so the log holds the order of emission.
    explicit CClickLog(CCustomToolBox* toolBox)
    {
        connect(toolBox, SIGNAL(SignalClickedItem(int)), this, SLOT(OnClicked(int)));
        connect(toolBox, SIGNAL(SignalClickedItem(int, bool)), this, SLOT(OnClicked(int, bool)));
    }

    // One list for both overloads; two separate logs would lose the order between them.
    QStringList m_listLog;

public slots:
    void OnClicked(int index) { m_listLog.append(QString::number(index)); }
    // The bool is promoted to int, so a collapsed page 1 is logged as "1,0" and an expanded one as
    // "1,1".
    void OnClicked(int index, bool expanded) { m_listLog.append(QString("%1,%2").arg(index).arg(expanded)); }
};

} // namespace

class TestCustomToolBox : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and again for each data row, so no pages carry
    // over.
    void init()
    {
        m_pToolBox = new CCustomToolBox;
        m_pToolBox->resize(200, 400);
    }

    // A test may have deleted the tool box already; the guarded pointer is then null and the
    // delete does nothing.
    void cleanup()
    {
        delete m_pToolBox.data();
    }

    void construction()
    {
        QCOMPARE(m_pToolBox->backgroundRole(), QPalette::Button);
        auto* layout = qobject_cast<QVBoxLayout*>(m_pToolBox->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(m_pToolBox->GetItemCount(), 0);
        // The base's page list stays empty.
        AddPages(2);
        QCOMPARE(m_pToolBox->count(), 0);
        QCOMPARE(m_pToolBox->currentIndex(), -1);
        QCOMPARE(m_pToolBox->widget(0), nullptr);

        QList<CToolBoxButton*> buttons = Buttons();
        QCOMPARE(buttons.size(), 2);
        for (CToolBoxButton* button : buttons) {
            QCOMPARE(button->objectName(), QString(kButtonName));
            QCOMPARE(button->parentWidget(), m_pToolBox.data());
            QCOMPARE(button->backgroundRole(), QPalette::Window);
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
            QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            // isHidden() looks at the button's own state. isVisible() would be false here in any
            // case, because the tool box is never shown.
            QVERIFY(!button->isHidden());
        }
    }

    void inserts()
    {
        QSignalSpy inserted(m_pToolBox, SIGNAL(SingnalItemInserted(int)));
        AddPages(2);
        // An index past the end appends: 5 with two pages gives 2.
        QCOMPARE(m_pToolBox->InsertItem(5, new QLabel("c"), "c"), 2);
        QCOMPARE(m_pToolBox->InsertItem(0, new QLabel("z"), QIcon(), "z"), 0);
        // A null widget is refused with -1, adds no page and emits no signal.
        QCOMPARE(m_pToolBox->InsertItem(1, nullptr, "none"), -1);
        QCOMPARE(m_pToolBox->AddItem(nullptr, "none"), -1);
        // 0 and 1 come from AddPages(), 2 from the append and the last 0 from the insert at the
        // front. Each value is the index at the time of insertion, not the final one.
        QCOMPARE(OstraTest::SpyArguments<int>(inserted), QList<int>({0, 1, 2, 0}));
        QCOMPARE(m_pToolBox->GetItemCount(), 4);

        // Button, then widget, for each page in order.
        const QStringList texts = {"z", "a", "b", "c"};
        QLayout* layout = m_pToolBox->layout();
        QCOMPARE(layout->count(), 8);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(m_pToolBox->GetItemText(i), texts.at(i));
            // Page i owns layout items 2i and 2i + 1, so "b", page 2, has its button at item 4 and
            // its widget at item 5.
            auto* button = qobject_cast<CToolBoxButton*>(layout->itemAt(2 * i)->widget());
            QVERIFY(button);
            QCOMPARE(button->text(), texts.at(i));
            QCOMPARE(layout->itemAt(2 * i + 1)->widget(), m_pToolBox->GetWidget(i));
            QCOMPARE(static_cast<QLabel*>(m_pToolBox->GetWidget(i))->text(), texts.at(i));
            QCOMPARE(m_pToolBox->IndexOf(m_pToolBox->GetWidget(i)), i);
            // A new page is closed.
            QVERIFY(!m_pToolBox->IsExpanded(i));
            QVERIFY(m_pToolBox->GetWidget(i)->isHidden());
        }
    }

    // A click on a title leaves the page as it is and only reports the index and the present
    // state; expanding is up to whoever receives the signal.
    void titleClickOnlyReports()
    {
        AddPages(2);
        m_pToolBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pToolBox));
        CClickLog log(m_pToolBox);
        QSignalSpy expand(m_pToolBox, SIGNAL(SignalExpandOrCollapse(int, bool)));
        QTest::mouseClick(Buttons().at(1), Qt::LeftButton);
        // One click emits both overloads, the plain index first. The 0 says that the page is still
        // collapsed.
        QCOMPARE(log.m_listLog, QStringList({"1", "1,0"}));
        QVERIFY(!m_pToolBox->IsExpanded(1));
        QVERIFY(m_pToolBox->GetWidget(1)->isHidden());
        QCOMPARE(expand.count(), 0);

        m_pToolBox->SetExpandOrCollapseIndex(1, true);
        // Drops the entries of the first click, so the next comparison sees the second one alone.
        log.m_listLog.clear();
        QTest::mouseClick(Buttons().at(1), Qt::LeftButton);
        QCOMPARE(log.m_listLog, QStringList({"1", "1,1"}));
        QVERIFY(m_pToolBox->IsExpanded(1));
    }

    void expandAndCollapse()
    {
        AddPages(3);
        QSignalSpy expand(m_pToolBox, SIGNAL(SignalExpandOrCollapse(int, bool)));
        m_pToolBox->SetExpandOrCollapseIndex(1, true);
        // Asking for the state a page already has emits nothing, so these three calls give two
        // signals.
        m_pToolBox->SetExpandOrCollapseIndex(1, true);
        m_pToolBox->SetExpandOrCollapseWidget(m_pToolBox->GetWidget(2), true);
        QCOMPARE(expand.count(), 2);
        QCOMPARE(expand.at(0), QList<QVariant>({1, true}));
        QCOMPARE(expand.at(1), QList<QVariant>({2, true}));
        // Several pages open at once.
        QVERIFY(m_pToolBox->IsExpanded(1));
        QVERIFY(m_pToolBox->IsExpanded(2));
        QVERIFY(!m_pToolBox->GetWidget(1)->isHidden());
        QVERIFY(!m_pToolBox->GetWidget(2)->isHidden());
        QVERIFY(m_pToolBox->GetWidget(0)->isHidden());

        m_pToolBox->SetExpandOrCollapseIndex(1, false);
        QCOMPARE(expand.count(), 3);
        QCOMPARE(expand.at(2), QList<QVariant>({1, false}));
        QVERIFY(m_pToolBox->GetWidget(1)->isHidden());
        // Index 9 is out of range with three pages: no signal and no change.
        m_pToolBox->SetExpandOrCollapseIndex(9, true);
        QCOMPARE(expand.count(), 3);
    }

    void expandForeignWidgetWarns_data()
    {
        QTest::addColumn<bool>("null");
        QTest::newRow("null") << true;
        QTest::newRow("foreign") << false;
    }

    void expandForeignWidgetWarns()
    {
        QFETCH(bool, null);
        AddPages(1);
        QLabel foreign;
        QSignalSpy expand(m_pToolBox, SIGNAL(SignalExpandOrCollapse(int, bool)));
        // Has to come before the call that warns. QtTest also fails the test if the announced
        // message never arrives, so this line is the check that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, kWarning);
        m_pToolBox->SetExpandOrCollapseWidget(null ? nullptr : &foreign, true);
        QCOMPARE(expand.count(), 0);
        QVERIFY(!m_pToolBox->IsExpanded(0));
    }

    // The widget shows only while its page is expanded.
    void itemVisibility_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("collapsed") << false;
        QTest::newRow("expanded") << true;
    }

    // Hiding a page hides title and widget but keeps its expanded state, so showing it again
    // brings the widget back only if it was expanded before.
    void itemVisibility()
    {
        QFETCH(bool, expanded);
        AddPages(1);
        m_pToolBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pToolBox));
        m_pToolBox->SetExpandOrCollapseIndex(0, expanded);
        m_pToolBox->SetItemVisible(0, false);
        QVERIFY(!m_pToolBox->IsItemVisible(0));
        QVERIFY(Buttons().at(0)->isHidden());
        QVERIFY(m_pToolBox->GetWidget(0)->isHidden());
        m_pToolBox->SetItemVisible(0, true);
        QVERIFY(m_pToolBox->IsItemVisible(0));
        QCOMPARE(m_pToolBox->GetWidget(0)->isHidden(), !expanded);

        // Hides the title alone. IsItemVisible() follows the title button, so it turns false while
        // the widget of an expanded page stays shown.
        m_pToolBox->SetItemTitleVisible(0, false);
        QVERIFY(!m_pToolBox->IsItemVisible(0));
        QCOMPARE(m_pToolBox->GetWidget(0)->isHidden(), !expanded);
    }

    void itemProperties()
    {
        AddPages(2);
        // Disabling a page reaches both its title button and its widget, and leaves the neighbour
        // alone.
        m_pToolBox->SetItemEnabled(1, false);
        QVERIFY(!m_pToolBox->IsItemEnabled(1));
        QVERIFY(!Buttons().at(1)->isEnabled());
        QVERIFY(!m_pToolBox->GetWidget(1)->isEnabled());
        QVERIFY(m_pToolBox->IsItemEnabled(0));

        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        m_pToolBox->SetItemText(0, "renamed");
        m_pToolBox->SetItemIcon(0, QIcon(pixmap));
        m_pToolBox->SetItemToolTip(0, "tip");
        QCOMPARE(m_pToolBox->GetItemText(0), QString("renamed"));
        QCOMPARE(Buttons().at(0)->text(), QString("renamed"));
        QVERIFY(!m_pToolBox->GetItemIcon(0).isNull());
        QCOMPARE(m_pToolBox->GetItemToolTip(0), QString("tip"));

        // Out of range: nothing, and empty answers.
        for (int index : {-1, 2}) {
            // With two pages, -1 and 2 are the nearest indexes outside the valid 0 to 1. Setters
            // and RemoveItem() ignore them.
            m_pToolBox->SetItemText(index, "x");
            m_pToolBox->SetItemEnabled(index, false);
            m_pToolBox->SetItemVisible(index, false);
            m_pToolBox->RemoveItem(index);
            QCOMPARE(m_pToolBox->GetWidget(index), nullptr);
            // isNull() is stricter than isEmpty(): a missing page gives a null string, not merely
            // an empty one.
            QVERIFY(m_pToolBox->GetItemText(index).isNull());
            QVERIFY(m_pToolBox->GetItemIcon(index).isNull());
            QVERIFY(m_pToolBox->GetItemToolTip(index).isNull());
            QVERIFY(!m_pToolBox->IsExpanded(index));
            QVERIFY(!m_pToolBox->IsItemEnabled(index));
            QVERIFY(!m_pToolBox->IsItemVisible(index));
        }
        QCOMPARE(m_pToolBox->GetItemCount(), 2);
        QCOMPARE(m_pToolBox->IndexOf(nullptr), -1);
    }

    // RemoveItem() takes the title button and both layout items away but does not delete the page
    // widget.
    void removeKeepsWidget()
    {
        AddPages(3);
        QPointer<QWidget> widget = m_pToolBox->GetWidget(1);
        m_pToolBox->RemoveItem(1);
        QVERIFY(widget);
        // The widget remains a child of the tool box, so it would still be deleted along with it
        // if no one took it over.
        QCOMPARE(widget->parentWidget(), m_pToolBox.data());
        QCOMPARE(m_pToolBox->GetItemCount(), 2);
        QCOMPARE(m_pToolBox->IndexOf(widget), -1);
        QCOMPARE(Buttons().size(), 2);
        // "c" moves down from index 2 to 1 to close the gap.
        QCOMPARE(m_pToolBox->GetItemText(1), QString("c"));
        QCOMPARE(m_pToolBox->layout()->count(), 4);
        QCOMPARE(m_pToolBox->layout()->indexOf(widget), -1);
        // No longer a page: its end touches nothing.
        delete widget.data();
        QCOMPARE(m_pToolBox->GetItemCount(), 2);
    }

    // Deleting a page's widget directly, without RemoveItem(), has to remove its title, its layout
    // items and its entry as well.
    void deletedWidgetRemovesPage()
    {
        AddPages(1);
        auto* label = new CPageLabel("own class");
        m_pToolBox->AddItem(label, "own");
        AddPages(1, "after");
        QCOMPARE(m_pToolBox->GetItemCount(), 3);
        delete label;
        QCOMPARE(m_pToolBox->GetItemCount(), 2);
        QCOMPARE(Buttons().size(), 2);
        // "after" was page 2 and takes the place of the deleted page.
        QCOMPARE(m_pToolBox->GetItemText(1), QString("after"));
        QCOMPARE(m_pToolBox->IndexOf(m_pToolBox->GetWidget(1)), 1);
        QCOMPARE(m_pToolBox->layout()->count(), 4);
    }

    void destroyedWithPages()
    {
        AddPages(2);
        QPointer<QWidget> first = m_pToolBox->GetWidget(0);
        // Page widgets belong to the tool box and die with it, even if they were never expanded.
        delete m_pToolBox.data();
        QVERIFY(first.isNull());
    }

    void styleChangeRestoresRoles()
    {
        AddPages(2);
        // Sets a wrong role first, otherwise the check below would pass without anything being
        // restored.
        for (CToolBoxButton* button : Buttons())
            button->setBackgroundRole(QPalette::Base);
        // sendEvent() delivers at once, so the roles can be checked right after it.
        QEvent event(QEvent::StyleChange);
        QApplication::sendEvent(m_pToolBox, &event);
        for (CToolBoxButton* button : Buttons())
            QCOMPARE(button->backgroundRole(), QPalette::Window);

        // Expanding page 1 also restores the button of page 0: the refresh covers the other titles
        // too, not just the one that changed.
        Buttons().at(0)->setBackgroundRole(QPalette::Base);
        m_pToolBox->SetExpandOrCollapseIndex(1, true);
        QCOMPARE(Buttons().at(0)->backgroundRole(), QPalette::Window);
    }

    void titlePainting()
    {
        OstraTest::CRecordingStyle style;
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        m_pToolBox->AddItem(new QLabel("a"), QIcon(pixmap), "first");
        m_pToolBox->AddItem(new QLabel("b"), "second");
        m_pToolBox->setStyle(&style);
        // A style set on a parent is not passed on to its children, so each button needs it set as
        // well. The pages therefore have to exist before this loop.
        for (CToolBoxButton* button : Buttons())
            button->setStyle(&style);
        m_pToolBox->SetExpandOrCollapseIndex(0, true);
        m_pToolBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pToolBox));

        // Forgets what was painted while the window appeared, so only the repaints below are
        // counted.
        style.Clear();
        // repaint() paints before it returns, unlike update(), so the records come in the order of
        // these two calls. It needs a visible widget, hence the wait above.
        Buttons().at(0)->repaint();
        Buttons().at(1)->repaint();
        QList<OstraTest::CRecordingStyle::Record> records = style.Records(QStyle::CE_ToolBoxTab);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).text, QString("first"));
        QVERIFY(!records.at(0).iconNull);
        // State_Selected is how the style learns that a page is expanded.
        QVERIFY(records.at(0).state & QStyle::State_Selected);
        QCOMPARE(records.at(1).text, QString("second"));
        QVERIFY(records.at(1).iconNull);
        QVERIFY(!(records.at(1).state & QStyle::State_Selected));

        m_pToolBox->SetExpandOrCollapseIndex(0, false);
        style.Clear();
        Buttons().at(0)->repaint();
        records = style.Records(QStyle::CE_ToolBoxTab);
        QCOMPARE(records.size(), 1);
        QVERIFY(!(records.at(0).state & QStyle::State_Selected));

        // The widgets must not outlive the style with it set.
        delete m_pToolBox.data();
    }

    void sizeHints_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << false << "Title";
        QTest::newRow("mnemonic") << false << "&Title";
        QTest::newRow("icon") << true << "Title";
    }

    // Rebuilds the expected hint from the style's icon size and the font, so the test holds with
    // other styles and fonts.
    void sizeHints()
    {
        QFETCH(bool, withIcon);
        QFETCH(QString, text);
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        m_pToolBox->AddItem(new QLabel("a"), withIcon ? QIcon(pixmap) : QIcon(), text);
        CToolBoxButton* button = Buttons().at(0);
        const int small = button->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_pToolBox);
        // With a small icon size of 16 the icon part is 26 by 24; without an icon it is a plain 8
        // by 8 margin.
        const QSize iconPart = withIcon ? QSize(small + 10, small + 8) : QSize(8, 8);
        // Qt::TextShowMnemonic leaves the ampersand out of the measured width, so "&Title" is as
        // wide as "Title".
        const QSize textPart = button->fontMetrics().size(Qt::TextShowMnemonic, text) + QSize(0, 8);
        // Widths add up and the larger height wins. For a 30 by 15 text and an icon size of 16
        // that is 56 by 24 with the icon, and 38 by 23 without.
        QCOMPARE(button->sizeHint(),
                 QSize(iconPart.width() + textPart.width(), qMax(iconPart.height(), textPart.height())));
        // Without an icon the minimum hint is the default QSize(), which is -1 by -1 and so
        // invalid: the button sets no minimum of its own.
        QCOMPARE(button->minimumSizeHint(), withIcon ? QSize(small + 8, small + 8) : QSize());
        QCOMPARE(button->minimumSizeHint().isValid(), withIcon);
    }

private:
    // Titles continue the alphabet from the present page count: with two pages, the next is "c". A
    // non-empty first replaces the title of the first new page only. The label gets the same text
    // as the title, so a test can tell which widget belongs to which page.
    void AddPages(int count, const QString& first = QString())
    {
        const int start = m_pToolBox->GetItemCount();
        for (int i = 0; i < count; ++i) {
            const QString text = i == 0 && !first.isEmpty() ? first : QString(QChar('a' + start + i));
            m_pToolBox->AddItem(new QLabel(text), text);
        }
    }

    // The title buttons in page order.
    QList<CToolBoxButton*> Buttons() const
    {
        // Read from the layout on every call, so removed pages drop out and inserted ones appear
        // in place. The cast skips the page widgets in between. Needs a living tool box.
        QList<CToolBoxButton*> buttons;
        QLayout* layout = m_pToolBox->layout();
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* button = qobject_cast<CToolBoxButton*>(layout->itemAt(i)->widget()))
                buttons.append(button);
        }
        return buttons;
    }

    // Guarded, because some tests delete the tool box themselves; it turns null then, and
    // cleanup() relies on that.
    QPointer<CCustomToolBox> m_pToolBox;
};

OSTRA_TEST_MAIN(TestCustomToolBox)
#include "tst_CustomToolBox.moc"
