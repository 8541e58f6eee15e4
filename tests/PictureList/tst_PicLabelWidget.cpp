/*
 * Checks the picture label bar from outside: child widgets are found by object name, and their
 * styles, sizes, texts and visibility are compared with fixed values. Each test builds its own
 * CPicLabelWidget, so no state passes between them. Clicks are sent as real mouse events and
 * counted with signal spies, which ties each of the three buttons to one of two signals. The
 * table-driven tests take their inputs and expected values from the _data slot that stands before
 * them.
 */
#include "Button/ToolButton.h"
#include "PictureList/PicLabelWidget.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QFrame>
#include <QGridLayout>

using namespace OstraGUIToolkit;

namespace {

// findChild searches the whole subtree, so callers need not know which inner widget or layout
// holds the button. Both the object name and the class must match.
CToolButton* Button(CPicLabelWidget& bar, const char* name)
{
    return bar.findChild<CToolButton*>(QLatin1String(name));
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data is not a test of its
// own; it fills the table for the slot with the same stem, which then runs once per row.
class TestPicLabelWidget : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void clicks_data();
    void clicks();
    void mode_data();
    void mode();
    void translucentBackground_data();
    void translucentBackground();
    void textsAndTips();
    void translationContext();
};

void TestPicLabelWidget::form()
{
    CPicLabelWidget bar;
    QCOMPARE(bar.objectName(), QStringLiteral("CPicLabelWidget"));
    QCOMPARE(bar.size(), QSize(138, 48));
    auto* frame = bar.findChild<QFrame*>(QStringLiteral("frame"));
    QVERIFY(frame);
    QVERIFY(bar.findChild<QGridLayout*>(QStringLiteral("gridLayout_2")));
    QVERIFY(frame->findChild<QGridLayout*>(QStringLiteral("gridLayout")));
    QCOMPARE(Button(bar, "m_pTbtDetail")->styleSheet(), QStringLiteral("border:none;"));
    QCOMPARE(Button(bar, "m_pTbtAdd")->styleSheet(), QStringLiteral("border:none;"));
    QCOMPARE(Button(bar, "m_pAddToLibTbt")->styleSheet(),
             QStringLiteral("border:none;\ncolor: rgb(255, 255, 255);"));
    QCOMPARE(Button(bar, "m_pAddToLibTbt")->maximumHeight(), 26);
    QCOMPARE(Button(bar, "m_pTbtDetail")->maximumSize(), QSize(20, 20));
    QVERIFY(!Button(bar, "m_pTbtAdd")->isCheckable());
}

// The detail and add columns hold the signal counts expected after one click. The icon and the
// text button for adding share a row pattern of 0 and 1, since both must raise the same signal.
void TestPicLabelWidget::clicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("detail");
    QTest::addColumn<int>("add");

    QTest::newRow("detail") << "m_pTbtDetail" << 1 << 0;
    QTest::newRow("add icon") << "m_pTbtAdd" << 0 << 1;
    QTest::newRow("add text") << "m_pAddToLibTbt" << 0 << 1;
}

void TestPicLabelWidget::clicks()
{
    QFETCH(QString, button);
    QFETCH(int, detail);
    QFETCH(int, add);

    CPicLabelWidget bar;
    bar.show();
    // Showing the bar activates its layouts, so the centre of the target used below comes from its
    // final geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy detailSpy(&bar, SIGNAL(SignalVeskDetailClicked()));
    QSignalSpy addSpy(&bar, SIGNAL(SignalVeskAddFDLibClicked()));
    auto* target = bar.findChild<CToolButton*>(button);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCOMPARE(detailSpy.count(), detail);
    QCOMPARE(addSpy.count(), add);
    // The second click must add exactly one more signal of the same kind. For the "detail" row the
    // counts go from 1 and 0 to 2 and 0, so a button that reacted only to every other click would
    // fail here.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCOMPARE(detailSpy.count(), 2 * detail);
    QCOMPARE(addSpy.count(), 2 * add);
}

void TestPicLabelWidget::mode_data()
{
    QTest::addColumn<bool>("detail");
    QTest::newRow("icons") << true;
    QTest::newRow("text") << false;
}

void TestPicLabelWidget::mode()
{
    QFETCH(bool, detail);

    // The bar is never shown, so isVisible() would be false for all its children. isHidden()
    // reports only whether a child itself was hidden, which is what the mode changes.
    CPicLabelWidget bar;
    // Before any choice all rows show.
    QVERIFY(!Button(bar, "m_pTbtDetail")->isHidden());
    QVERIFY(!Button(bar, "m_pAddToLibTbt")->isHidden());

    bar.SetVeskOrDetail(detail);
    QCOMPARE(Button(bar, "m_pTbtDetail")->isHidden(), !detail);
    QCOMPARE(Button(bar, "m_pTbtAdd")->isHidden(), !detail);
    QCOMPARE(Button(bar, "m_pAddToLibTbt")->isHidden(), detail);
    // The separator stays in both modes; only the buttons are switched.
    QVERIFY(!bar.findChild<QFrame*>(QStringLiteral("line"))->isHidden());
}

void TestPicLabelWidget::translucentBackground_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestPicLabelWidget::translucentBackground()
{
    QFETCH(bool, enabled);

    CPicLabelWidget bar;
    bar.setEnabled(enabled);
    auto* frame = bar.findChild<QFrame*>(QStringLiteral("frame"));
    // Without autoFillBackground a plain child widget does not paint its Window colour, so the
    // palette values below would have no effect on screen.
    QVERIFY(frame->autoFillBackground());
    // A palette stores its colours per group, and a disabled widget paints from the Disabled one.
    // Checking all three keeps the look the same in either state; alpha 153 of 255 is 60 percent
    // opaque.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(frame->palette().color(group, QPalette::Window), QColor(0, 0, 0, 153));
}

void TestPicLabelWidget::textsAndTips()
{
    CPicLabelWidget bar;
    QCOMPARE(Button(bar, "m_pTbtDetail")->toolTip(), QStringLiteral("Detail"));
    QCOMPARE(Button(bar, "m_pTbtAdd")->toolTip(), QStringLiteral("Add To Face Library"));
    QVERIFY(Button(bar, "m_pTbtDetail")->text().isEmpty());
    QVERIFY(Button(bar, "m_pTbtAdd")->text().isEmpty());
    QVERIFY(!Button(bar, "m_pTbtDetail")->icon().isNull());
    QVERIFY(!Button(bar, "m_pTbtAdd")->icon().isNull());
    QCOMPARE(Button(bar, "m_pAddToLibTbt")->text(), QStringLiteral("Add To Face Library"));
    QVERIFY(Button(bar, "m_pAddToLibTbt")->toolTip().isEmpty());
}

void TestPicLabelWidget::translationContext()
{
    OstraTest::CRecordingTranslator translator;
    // The translator has to be installed before the bar is built, because the texts are requested
    // during construction. It is also declared first, so it outlives the bar.
    translator.Install();
    CPicLabelWidget bar;
    QVERIFY(translator.Contains(QStringLiteral("CPicLabelWidget"), QStringLiteral("Detail")));
    QVERIFY(translator.Contains(QStringLiteral("CPicLabelWidget"), QStringLiteral("Add To Face Library")));
    QVERIFY(translator.Contains(QStringLiteral("CPicLabelWidget"), QStringLiteral("CPicLabelWidget")));
}

// The .moc file is included below because a class with Q_OBJECT is defined in this source file,
// and the generated code needs to see that definition.
OSTRA_TEST_MAIN(TestPicLabelWidget)
#include "tst_PicLabelWidget.moc"
