/*
 * Checks actions linked to tool buttons, menus tied to actions, a language menu that paints a
 * pixmap over an entry, a menu used as a plain widget, and a menu bar that hands unused mouse
 * events to its parent. The results are read from outside: button properties, signal counts,
 * recorded events and pixels of a grabbed image. Each test builds its own objects, so no state
 * passes between them. Tests that open a menu or window wait for it to be exposed before they go
 * on.
 */
#include "Menu/Action.h"
#include "Menu/Menu.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <QVBoxLayout>

using namespace OstraGUIToolkit;

namespace {

QIcon SolidIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// qRgb sets alpha to 255, so the value can be compared directly with what QImage::pixel returns
// for an opaque pixel. A plain integer can also be a global, while a QPixmap needs the application
// object first.
const QRgb kFlagColor = qRgb(0, 200, 0);

// A one-colour language pixmap, 10x6.
QPixmap Flag()
{
    QPixmap flag(10, 6);
    flag.fill(QColor(kFlagColor));
    return flag;
}

// Opens the style option of an entry to the test.
class CProbeLanguageMenu : public CLanguageMenu
{
public:
    using CLanguageMenu::CLanguageMenu;

    // initStyleOption is protected in QMenu, so a derived class has to pass the result on. The
    // position test needs its maxIconWidth.
    QStyleOptionMenuItem Option(QAction* action)
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option;
    }
};

// Records the mouse events that reach it.
class CPressRecorder : public QWidget
{
public:
    QList<QEvent::Type> m_listEvents;

protected:
    // None of the three handlers calls the base class, whose versions ignore the event, so the
    // events end here.
    void mousePressEvent(QMouseEvent* event) override { m_listEvents.append(event->type()); }
    void mouseMoveEvent(QMouseEvent* event) override { m_listEvents.append(event->type()); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_listEvents.append(event->type()); }
};

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    // Sets the properties before linking, so the link itself has to copy them, then changes some
    // to check that the button follows. The last step goes the other way, from button to action.
    void linkedButtonTakesActionState()
    {
        QWidget bar;
        auto* button = new QToolButton(&bar);
        CAction action(SolidIcon(Qt::red), "Record", nullptr);
        action.setToolTip("Start recording");
        action.setStatusTip("Records the channel");
        action.setWhatsThis("Recording");
        action.setCheckable(true);
        action.setChecked(true);

        action.SetLinkButton(button);
        QCOMPARE(button->text(), QString("Record"));
        // Equal cache keys mean that both icons share the same data, which is stricter than
        // looking alike.
        QCOMPARE(button->icon().cacheKey(), action.icon().cacheKey());
        QCOMPARE(button->toolTip(), QString("Start recording"));
        QCOMPARE(button->statusTip(), QString("Records the channel"));
        QCOMPARE(button->whatsThis(), QString("Recording"));
        QVERIFY(button->isCheckable());
        QVERIFY(button->isChecked());
        QVERIFY(button->isEnabled());
        // bar is never shown, so isVisible() would be false in any case; isHidden() reads the
        // button's own state.
        QVERIFY(!button->isHidden());

        // Changes reach the button at once.
        action.setEnabled(false);
        QVERIFY(!button->isEnabled());
        action.setVisible(false);
        QVERIFY(button->isHidden());
        action.setVisible(true);
        action.setEnabled(true);
        action.setText("Stop");
        QCOMPARE(button->text(), QString("Stop"));

        // The action is checkable and checked here, so the click also toggles it. Exactly one
        // triggered signal must come out of that.
        QSignalSpy triggered(&action, SIGNAL(triggered(bool)));
        button->click();
        QCOMPARE(triggered.count(), 1);
    }

    // Deletes a button that is still linked. Later changes of the action must not reach the dead
    // pointer, nor the sibling button, which was never linked.
    void deletedButtonIsLeftAlone()
    {
        QWidget bar;
        auto* button = new QToolButton(&bar);
        auto* other = new QToolButton(&bar);
        other->setText("other");
        CAction action("Record", nullptr);
        action.SetLinkButton(button);
        delete button;
        action.setEnabled(false);
        action.setText("Stop");
        QVERIFY(other->isEnabled());
        QCOMPARE(other->text(), QString("other"));
    }

    void relinkCutsOnlyTheFirstButtonsConnections()
    {
        QWidget bar;
        auto* first = new QToolButton(&bar);
        auto* second = new QToolButton(&bar);
        CAction action("Record", nullptr);
        int firstClicks = 0;
        connect(first, &QToolButton::clicked, &bar, [&firstClicks]() { ++firstClicks; });
        QSignalSpy triggered(&action, SIGNAL(triggered(bool)));

        action.SetLinkButton(first);
        action.SetLinkButton(second);
        first->click();
        QCOMPARE(triggered.count(), 0);
        QCOMPARE(firstClicks, 1); // connections to others stay
        second->click();
        QCOMPARE(triggered.count(), 1);

        // The first button no longer follows the action.
        action.setText("Stop");
        QCOMPARE(first->text(), QString("Record"));
        QCOMPARE(second->text(), QString("Stop"));

        // The same button twice still triggers once per click.
        action.SetLinkButton(second);
        // The count goes from 1 to 2. Had the repeated linking added another connection, this
        // click would have made it 3.
        second->click();
        QCOMPARE(triggered.count(), 2);
    }

    void unlinking_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("ClearLinkButton") << 0;
        QTest::newRow("null button") << 1;
        QTest::newRow("action destroyed") << 2;
    }

    // Runs three ways to end a link, chosen by how: 0 clears it, 1 links a null button, 2 deletes
    // the action. After each, a click must trigger nothing and the button must stay enabled.
    void unlinking()
    {
        QFETCH(int, how);
        QWidget bar;
        auto* button = new QToolButton(&bar);
        // QPointer turns null when the action is deleted, so the check further down skips the
        // action in the third case. In the other two the test deletes it itself, as it has no
        // parent.
        QPointer<CAction> action = new CAction("Record", nullptr);
        action->SetLinkButton(button);
        QSignalSpy triggered(action.data(), SIGNAL(triggered(bool)));
        if (how == 0)
            action->ClearLinkButton();
        else if (how == 1)
            action->SetLinkButton(nullptr);
        else
            delete action.data();

        button->click();
        QCOMPARE(triggered.count(), 0);
        if (action) {
            action->setText("Stop");
            QCOMPARE(button->text(), QString("Record"));
            delete action.data();
        }
        QVERIFY(button->isEnabled()); // the button itself stays
    }

    void hidingActionHidesItsMenu_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hidden") << true;
        QTest::newRow("disabled") << false;
    }

    void hidingActionHidesItsMenu()
    {
        QFETCH(bool, hide);
        CMenu subMenu(nullptr);
        subMenu.addAction("entry");
        CAction action("More", nullptr);
        action.setMenu(&subMenu);
        subMenu.popup(QPoint(100, 100));
        // Without this wait the last check could pass on a menu that was never on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&subMenu));
        if (hide)
            action.setVisible(false);
        else
            action.setEnabled(false);
        QVERIFY(!subMenu.isVisible());
    }

    void actionCarriesPairData()
    {
        CAction action(nullptr);
        // The assignment compiles only while CMultiPairData is an accessible base of CAction.
        // Writing through the base and reading through the action shows that both reach the same
        // data.
        CMultiPairData* data = &action;
        data->InsertPairData("channel", 4);
        QCOMPARE(action.GetPairData("channel"), QVariant(4));
    }

    void addLanguageAction_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("pixmap") << false;
        QTest::newRow("icon and pixmap") << true;
    }

    void addLanguageAction()
    {
        QFETCH(bool, withIcon);
        OstraTest::CRecordingTranslator translator;
        // Installed before the menu adds its entry, so that the lookup of the entry's text is
        // recorded.
        translator.Install();
        CLanguageMenu menu(nullptr);
        const QPixmap flag = Flag();
        const QIcon icon = SolidIcon(Qt::blue);
        CLanguageAction* action = withIcon ? menu.AddLanguageAction(icon, flag) : menu.AddLanguageAction(flag);
        QVERIFY(action);
        QCOMPARE(action->parent(), &menu);
        QCOMPARE(menu.actions(), QList<QAction*>{action});
        QCOMPARE(action->text(), QString("  English"));
        QVERIFY(translator.Contains("OstraGUIToolkit::CLanguageMenu", "  English"));
        QVERIFY(!action->autoRepeat());
        QCOMPARE(action->icon().isNull(), !withIcon);
    }

    // The pixmap sits over the entry's text, 5 pixels after the icon column.
    void languagePixmapPosition_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("no icon") << false;
        QTest::newRow("with icon") << true;
    }

    void languagePixmapPosition()
    {
        QFETCH(bool, withIcon);
        CProbeLanguageMenu menu(nullptr);
        menu.addAction("A plain entry that is wide");
        CLanguageAction* action = withIcon ? menu.AddLanguageAction(SolidIcon(Qt::blue), Flag())
                                           : menu.AddLanguageAction(Flag());
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        const QRect entry = menu.actionGeometry(action);
        // The icon column counts as at least 12 pixels. With a maxIconWidth of 0 the flag starts
        // 12 + 5 = 17 pixels right of the entry's left edge, with 20 it starts at 25.
        const int column = qMax(menu.Option(action).maxIconWidth, 12);
        const QPoint topLeft(entry.left() + column + 5, entry.top());
        const QImage image = menu.grab().toImage();
        const QRgb green = kFlagColor;
        QCOMPARE(image.pixel(topLeft), green);
        // The flag is 10 x 6, so its last pixel is at offset (9, 5). The offsets -1 and 10 across
        // and 6 down lie just outside it.
        QCOMPARE(image.pixel(topLeft + QPoint(9, 5)), green);
        QVERIFY(image.pixel(topLeft - QPoint(1, 0)) != green);
        QVERIFY(image.pixel(topLeft + QPoint(10, 0)) != green);
        QVERIFY(image.pixel(topLeft + QPoint(0, 6)) != green);
        menu.hide();
    }

    void hiddenLanguageEntryDrawsNothing()
    {
        CLanguageMenu menu(nullptr);
        menu.addAction("A plain entry that is wide");
        menu.AddLanguageAction(Flag())->setVisible(false);
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage image = menu.grab().toImage();
        // A hidden entry has no useful geometry, so the whole image is searched rather than one
        // spot.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixel(x, y) != kFlagColor);
        }
        menu.hide();
    }

    void widgetMenuIsPlainWidget()
    {
        CWidgetMenu menu(nullptr);
        auto* layout = new QVBoxLayout(&menu);
        // Without margins the size hint is exactly that of the content, 120 x 40, and the added
        // entry must not change it.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* content = new QWidget;
        content->setFixedSize(120, 40);
        layout->addWidget(content);
        menu.addAction("An entry that a menu would paint");
        QCOMPARE(menu.sizeHint(), QSize(120, 40));

        menu.resize(120, 40);
        // No frame and no entries: one colour throughout.
        const QImage image = menu.grab().toImage();
        // The first pixel serves as the reference, so the test does not depend on the style's
        // background colour.
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), first);
        }
    }

    void menuBarPassesEmptySpaceToParent()
    {
        CPressRecorder window;
        window.resize(300, 100);
        auto* bar = new CMenuBar(&window);
        bar->setGeometry(0, 0, 300, 30);
        CMenu fileMenu("File", nullptr);
        fileMenu.addAction("Quit");
        // addMenu does not take ownership. fileMenu is declared after window and so is destroyed
        // before the bar.
        bar->addMenu(&fileMenu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QPoint empty(280, 15);
        QVERIFY(!bar->actionAt(empty));
        OstraTest::Mouse::Press(bar, empty);
        OstraTest::Mouse::Move(bar, empty + QPoint(-10, 0), Qt::LeftButton);
        OstraTest::Mouse::Release(bar, empty + QPoint(-10, 0));
        QCOMPARE(window.m_listEvents, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove,
                                                            QEvent::MouseButtonRelease}));
        QVERIFY(!fileMenu.isVisible());

        // A press on an entry opens its menu and stays with the bar.
        window.m_listEvents.clear();
        const QPoint entry = bar->actionGeometry(fileMenu.menuAction()).center();
        OstraTest::Mouse::Press(bar, entry);
        QVERIFY(window.m_listEvents.isEmpty());
        // QTRY_VERIFY keeps the event loop running while it waits, so a menu that opens a little
        // later also passes.
        QTRY_VERIFY(fileMenu.isVisible());
        fileMenu.hide();
    }
};

OSTRA_TEST_MAIN(TestMenu)
#include "tst_Menu.moc"
