/*
 * Checks a title bar from the outside, through its child widgets, its layout and its signals. Two
 * helpers find the buttons: the expand button by whichever object name it carries at the time, and
 * the role buttons by their lack of a name. Role buttons are added by number, and the bar reports
 * their clicks together with its own index, while the expand button, double clicks and the mouse
 * entering or leaving have signals of their own. Each test builds its own parentless bar, so no
 * bar state passes from one to the next.
 */
#include "Button/PushButton.h"
#include "MouseSequence.h"
#include "PictureList/TitleBar.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace OstraGUIToolkit;

namespace {

QPushButton* Expand(CTitleBar& bar)
{
    // The button's object name follows its state, so both names are tried; a name kept from before
    // UpdateExpandBtn may no longer match. The result is null if neither is found.
    if (auto* button = bar.findChild<QPushButton*>(QStringLiteral("m_pExpandButton")))
        return button;
    return bar.findChild<QPushButton*>(QStringLiteral("m_pFoldButton"));
}

// Role buttons in creation order (they have no object name).
QList<QPushButton*> RoleButtons(CTitleBar& bar)
{
    QList<QPushButton*> buttons;
    // Only direct children count, and the info and expand buttons drop out because they are named.
    for (QPushButton* button : bar.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->objectName().isEmpty())
            buttons << button;
    }
    return buttons;
}

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void layoutOrder();
    void roleButtons();
    void duplicateRole();
    void unknownRole();
    void expandButton_data();
    void expandButton();
    void expandClick();
    void doubleClick();
    void extraInformation();
    void enterAndLeave();
    void translationContext();
};

void TestTitleBar::construction()
{
    CTitleBar bar(24, QStringLiteral("Group A"), 7, nullptr);
    QCOMPARE(bar.objectName(), QStringLiteral("CTitleBar"));
    QCOMPARE(bar.GetIndex(), 7u);
    auto* label = bar.findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(label->text(), QStringLiteral("Group A"));
    QCOMPARE(label->toolTip(), QStringLiteral("Group A"));
    auto* info = bar.findChild<QPushButton*>(QStringLiteral("m_pExInfoButton"));
    QVERIFY(info->isHidden());
    QCOMPARE(info->maximumSize(), QSize(24, 24));
    QCOMPARE(info->minimumSize(), QSize(24, 24));
    QCOMPARE(Expand(bar)->objectName(), QStringLiteral("m_pExpandButton"));
    // A new bar starts expanded, and the tip names the action on offer, not the current state.
    QCOMPARE(Expand(bar)->toolTip(), QStringLiteral("Shrink"));
    QCOMPARE(Expand(bar)->size(), QSize(22, 22));
    auto* layout = qobject_cast<QHBoxLayout*>(bar.layout());
    QCOMPARE(layout->spacing(), 3);
    QCOMPARE(layout->contentsMargins(), QMargins(6, 0, 6, 0));
    // Places 0 and 1 hold the info button and the label; the spacer takes spare width and so
    // pushes later widgets to the right.
    QSpacerItem* spacer = layout->itemAt(2)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(6, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

void TestTitleBar::layoutOrder()
{
    CTitleBar bar(24, QStringLiteral("t"), 1, nullptr);
    bar.AddButton(1, QStringLiteral("one"), QString(), QIcon());
    bar.AddButton(2, QStringLiteral("two"), QString(), QIcon());
    QLayout* layout = bar.layout();
    // Role buttons go between the spacer and the expand button in the order they are added: with
    // two of them they sit at 3 and 4, and the expand button moves to 5.
    const QList<QPushButton*> roles = RoleButtons(bar);
    QCOMPARE(layout->indexOf(bar.findChild<QPushButton*>(QStringLiteral("m_pExInfoButton"))), 0);
    QCOMPARE(layout->indexOf(bar.findChild<QLabel*>(QStringLiteral("label"))), 1);
    QVERIFY(layout->itemAt(2)->spacerItem());
    QCOMPARE(layout->indexOf(roles[0]), 3);
    QCOMPARE(layout->indexOf(roles[1]), 4);
    QCOMPARE(layout->indexOf(Expand(bar)), 5);
}

void TestTitleBar::roleButtons()
{
    CTitleBar bar(24, QStringLiteral("t"), 4, nullptr);
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    bar.AddButton(3, QStringLiteral("text"), QStringLiteral("tip"), QIcon(pixmap));
    bar.AddButton(5, QString(), QString(), QIcon());
    const QList<QPushButton*> roles = RoleButtons(bar);
    QCOMPARE(roles.size(), 2);
    QCOMPARE(roles[0]->text(), QStringLiteral("text"));
    QCOMPARE(roles[0]->toolTip(), QStringLiteral("tip"));
    QVERIFY(!roles[0]->icon().isNull());
    // A blank button is still made.
    QCOMPARE(roles[1]->size(), QSize(32, 24));
    QVERIFY(roles[1]->text().isEmpty() && roles[1]->toolTip().isEmpty() && roles[1]->icon().isNull());

    QSignalSpy spy(&bar, SIGNAL(SignalBtnClicked(int, uint)));
    roles[1]->click();
    roles[0]->click();
    // The first argument is the role, in click order, and the second the bar's index, 4 for both.
    QCOMPARE(OstraTest::SpyArguments<int>(spy), (QList<int>{5, 3}));
    QCOMPARE(OstraTest::SpyArguments<uint>(spy, 1), (QList<uint>{4, 4}));

    bar.SetButtonEnabled(3, false);
    QVERIFY(!roles[0]->isEnabled());
    bar.SetButtonEnabled(3, true);
    QVERIFY(roles[0]->isEnabled());
}

void TestTitleBar::duplicateRole()
{
    CTitleBar bar(24, QStringLiteral("t"), 9, nullptr);
    bar.AddButton(2, QStringLiteral("old"), QString(), QIcon());
    bar.AddButton(2, QStringLiteral("new"), QString(), QIcon());
    const QList<QPushButton*> roles = RoleButtons(bar);
    QCOMPARE(roles.size(), 2);
    // The role now belongs to the newer button alone. The older one stays in the bar and still
    // emits, but with role 0 and the usual index 9.
    bar.SetButtonEnabled(2, false);
    QVERIFY(roles[0]->isEnabled());
    QVERIFY(!roles[1]->isEnabled());
    QSignalSpy spy(&bar, SIGNAL(SignalBtnClicked(int, uint)));
    roles[0]->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toUInt(), 9u);
}

void TestTitleBar::unknownRole()
{
    CTitleBar bar(24, QStringLiteral("t"), 1, nullptr);
    bar.AddButton(1, QStringLiteral("one"), QString(), QIcon());
    bar.SetButtonEnabled(8, false);
    QVERIFY(RoleButtons(bar).first()->isEnabled());
    QVERIFY(Expand(bar)->isEnabled());
}

void TestTitleBar::expandButton_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("folded") << false << "m_pFoldButton" << "Expand";
    QTest::newRow("expanded") << true << "m_pExpandButton" << "Shrink";
}

void TestTitleBar::expandButton()
{
    QFETCH(bool, expanded);
    QFETCH(QString, name);
    QFETCH(QString, tip);

    CTitleBar bar(24, QStringLiteral("t"), 1, nullptr);
    // Sets the opposite state first, so the second call has to change the button. Without it the
    // expanded row would pass on the state the bar starts with.
    bar.UpdateExpandBtn(!expanded);
    bar.UpdateExpandBtn(expanded);
    QCOMPARE(Expand(bar)->objectName(), name);
    QCOMPARE(Expand(bar)->toolTip(), tip);
}

// The bar only reports the click; its look stays.
void TestTitleBar::expandClick()
{
    CTitleBar bar(24, QStringLiteral("t"), 1, nullptr);
    QSignalSpy spy(&bar, SIGNAL(SignalExpandBtnClicked()));
    QSignalSpy roles(&bar, SIGNAL(SignalBtnClicked(int, uint)));
    Expand(bar)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(roles.count(), 0);
    // The bar started expanded, so the same name after the click shows that folding is left to
    // whoever receives the signal and calls UpdateExpandBtn.
    QCOMPARE(Expand(bar)->objectName(), QStringLiteral("m_pExpandButton"));
}

void TestTitleBar::doubleClick()
{
    CTitleBar bar(24, QStringLiteral("a title"), 6, nullptr);
    bar.resize(300, 24);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, SIGNAL(SignalDbClicked(uint)));
    auto* label = bar.findChild<QLabel*>(QStringLiteral("label"));
    OstraTest::Mouse::DoubleClick(label, QPoint(3, 3));
    // A double click on the title counts as one on the bar and arrives once, with index 6.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 6u);
    OstraTest::Mouse::DoubleClick(&bar, QPoint(200, 12));
    QCOMPARE(spy.count(), 2);
    // A push button takes a double click as a press.
    OstraTest::Mouse::DoubleClick(Expand(bar), QPoint(5, 5));
    QCOMPARE(spy.count(), 2);
}

void TestTitleBar::extraInformation()
{
    CTitleBar bar(24, QStringLiteral("t"), 1, nullptr);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.SetExInfoEnable(true);
    auto* info = bar.findChild<QPushButton*>(QStringLiteral("m_pExInfoButton"));
    QVERIFY(!info->isHidden());
    QSignalSpy show(&bar, SIGNAL(SignalShowExInfo()));
    QSignalSpy hide(&bar, SIGNAL(SignalHideExInfo()));
    OstraTest::Mouse::Enter(info, QPoint(3, 3));
    // Entering the button asks for the extra information and leaving it asks to hide it, one
    // signal for each.
    QCOMPARE(show.count(), 1);
    QCOMPARE(hide.count(), 0);
    OstraTest::Mouse::Leave(info);
    QCOMPARE(hide.count(), 1);
    bar.SetExInfoEnable(false);
    QVERIFY(info->isHidden());
}

void TestTitleBar::enterAndLeave()
{
    CTitleBar bar(24, QStringLiteral("t"), 1, nullptr);
    QSignalSpy enter(&bar, SIGNAL(SignalEnter()));
    QSignalSpy leave(&bar, SIGNAL(SignalLeave()));
    OstraTest::Mouse::Enter(&bar, QPoint(3, 3));
    OstraTest::Mouse::Leave(&bar);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
}

void TestTitleBar::translationContext()
{
    OstraTest::CRecordingTranslator translator;
    // Installed before the bar is built, since the bar looks up "Shrink" while it is set up and
    // "Expand" only once it is folded.
    translator.Install();
    CTitleBar bar(24, QStringLiteral("t"), 1, nullptr);
    bar.UpdateExpandBtn(false);
    // The context is the bare class name, without the namespace; translation files must use the
    // same one.
    QVERIFY(translator.Contains(QStringLiteral("CTitleBar"), QStringLiteral("Shrink")));
    QVERIFY(translator.Contains(QStringLiteral("CTitleBar"), QStringLiteral("Expand")));
}

OSTRA_TEST_MAIN(TestTitleBar)
#include "tst_TitleBar.moc"
