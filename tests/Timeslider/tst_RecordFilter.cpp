/*
 * Drives CTimeSliderFilterPopup with simulated mouse input and checks its layout, its tri-state
 * "All" box and the levels it reports. Most tests start from struPopupFixture, which fills the
 * popup with three ticked levels and finds boxes and buttons by their text. A click on a box
 * changes ticks alone; "OK" emits SignalFilter with the ticked levels and makes them the applied
 * state, while "Cancel" or a press outside goes back to the applied state without a signal. These
 * three ways out close the popup, so a test that goes on clicking has to call Show again.
 */
#include "RecordingTranslator.h"
#include "TestSupport.h"
#include "Button/PushButton.h"
#include "Timeslider/RecordFilter.h"
#include "Widget/CheckBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QSpacerItem>

#include <algorithm>

using namespace OstraGUIToolkit;
using namespace OstraTest;

// QTest columns store values by metatype, so the enum has to be declared before addColumn and
// QFETCH are used with it.
Q_DECLARE_METATYPE(Qt::CheckState)

namespace {

QIcon ColourIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    // The content of a new QPixmap is undefined until it is filled.
    pixmap.fill(color);
    return QIcon(pixmap);
}

// A pop-up with the levels 1 "Plan", 2 "Alarm" and 3 "Manual", shown so that
// its boxes have their real geometry.
struct struPopupFixture
{
    // Passing false leaves the window closed, which is enough for a test that reads layout items
    // and does not click.
    explicit struPopupFixture(bool bShow = true)
    {
        popup.AddFilter(ColourIcon(Qt::red), "Plan", 1);
        popup.AddFilter(ColourIcon(Qt::green), "Alarm", 2);
        popup.AddFilter(ColourIcon(Qt::blue), "Manual", 3);
        if (bShow)
            Show();
    }

    // Runs also when a failed QCOMPARE returns early from a test, so no open popup is left behind
    // for the next one.
    ~struPopupFixture() { popup.hide(); }

    // Used again by tests after "OK" or "Cancel" has closed the popup.
    void Show()
    {
        // Has to come after the AddFilter calls, so that the window is sized for the boxes it now
        // holds.
        popup.adjustSize();
        popup.move(100, 100);
        popup.show();
        // Clicks are sent to widget positions, so the window must be on screen before a test goes
        // on.
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
    }

    // Searches nested children too and compares the exact text, with ampersands as the box stores
    // them. Returns the first match, or null if there is none; some tests use null as proof that
    // no such box exists. With two boxes of the same text only the first one found can be reached.
    QCheckBox* Box(const QString& strText) const
    {
        const QList<QCheckBox*> lstBoxes = popup.findChildren<QCheckBox*>();
        for (QCheckBox* pBox : lstBoxes) {
            if (pBox->text() == strText)
                return pBox;
        }
        return nullptr;
    }

    QCheckBox* All() const { return Box("All"); }

    // Same search as Box, for the push buttons.
    QPushButton* Button(const QString& strText) const
    {
        const QList<QPushButton*> lstButtons = popup.findChildren<QPushButton*>();
        for (QPushButton* pButton : lstButtons) {
            if (pButton->text() == strText)
                return pButton;
        }
        return nullptr;
    }

    // The order is fixed: Plan, Alarm, Manual. All three boxes must exist, so this cannot be
    // called after ClearFilter.
    QVector<bool> Ticks() const
    {
        return {Box("Plan")->isChecked(), Box("Alarm")->isChecked(), Box("Manual")->isChecked()};
    }

    // With no position given, QTest clicks the centre of the widget.
    static void Click(QWidget* pWidget) { QTest::mouseClick(pWidget, Qt::LeftButton); }

    CTimeSliderFilterPopup popup;
};

// Works on its own copy. It lets a test compare the emitted levels without depending on their
// order.
QList<int> Sorted(QList<int> lst)
{
    std::sort(lst.begin(), lst.end());
    return lst;
}

// The form is not the direct layout of "widget" but sits inside a grid there, so the recursive
// findChild is needed.
QFormLayout* FormLayout(const CTimeSliderFilterPopup& popup)
{
    return popup.findChild<QWidget*>("widget")->findChild<QFormLayout*>();
}

} // namespace

// Each test function builds its own popup, so ticks and applied levels do not carry over from one
// to the next.
class TestRecordFilter : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CRecordingTranslator translator;
        // Must be installed before the popup is built, because the texts checked below are looked
        // up during its construction.
        translator.Install();
        QWidget host;
        CTimeSliderFilterPopup popup(&host);
        QCOMPARE(popup.parentWidget(), &host);
        QVERIFY(popup.windowFlags().testFlag(Qt::Popup));
        // Empty means without levels: the "All" box already exists here, as the form's single item
        // shows further down.
        QVERIFY(popup.IsEmpty());
        for (const char* pszText : {"All", "OK", "Cancel"})
            QVERIFY2(translator.Contains("CTimeSliderFilterPopup", pszText), pszText);

        // From here the layout tree is walked from the outside in. qobject_cast gives null for
        // another type, so the QVERIFY after each cast ends the test before the pointer is used.
        auto* pGrid = qobject_cast<QGridLayout*>(popup.layout());
        QVERIFY(pGrid);
        auto* pWidget = popup.findChild<QWidget*>("widget");
        QVERIFY(pWidget);
        QCOMPARE(pGrid->itemAtPosition(0, 0)->widget(), pWidget);
        auto* pInner = qobject_cast<QGridLayout*>(pWidget->layout());
        QVERIFY(pInner);
        auto* pForm = qobject_cast<QFormLayout*>(pInner->itemAtPosition(0, 0)->layout());
        QVERIFY(pForm);
        QCOMPARE(pForm->contentsMargins(), QMargins(1, 1, 1, 1));
        QCOMPARE(pForm->spacing(), 12);
        QCOMPARE(pForm->labelAlignment(), Qt::AlignLeft);
        QCOMPARE(pForm->count(), 1);
        auto* pAll = qobject_cast<CCheckBox*>(pForm->itemAt(0, QFormLayout::LabelRole)->widget());
        QVERIFY(pAll);
        QCOMPARE(pAll->text(), QString("All"));

        auto* pButtons = qobject_cast<QHBoxLayout*>(pGrid->itemAtPosition(1, 0)->layout());
        QVERIFY(pButtons);
        QCOMPARE(pButtons->objectName(), QString("horizontalLayout"));
        QCOMPARE(pButtons->count(), 3);
        // The expanding spacer comes first and takes the spare width, which pushes both buttons to
        // the right.
        QSpacerItem* pSpacer = pButtons->itemAt(0)->spacerItem();
        QVERIFY(pSpacer);
        QCOMPARE(pSpacer->sizeHint(), QSize(40, 20));
        QCOMPARE(pSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(pSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        const QStringList lstTexts = {"OK", "Cancel"};
        for (int i = 0; i < 2; ++i) {
            // Index 0 is the spacer, so "OK" is item 1 and "Cancel" item 2.
            auto* pButton = qobject_cast<CPushButton*>(pButtons->itemAt(i + 1)->widget());
            QVERIFY(pButton);
            QCOMPARE(pButton->parentWidget(), &popup);
            QCOMPARE(pButton->text(), lstTexts.at(i));
            QCOMPARE(pButton->minimumWidth(), 80);
        }
    }

    // After "All" in row 0 the boxes fill two columns: rows 1, 1, 2, 2.
    void addFilterPlacesBoxes()
    {
        struPopupFixture fixture(false);
        QVERIFY(!fixture.popup.IsEmpty());
        // A fourth level is needed to fill the second cell of row 2.
        fixture.popup.AddFilter(QIcon(), "Motion", 4);
        QFormLayout* pForm = FormLayout(fixture.popup);
        const QStringList lstNames = {"Plan", "Alarm", "Manual", "Motion"};
        // Level i, counted from 0, goes to row i / 2 + 1, in the label column if i is even and the
        // field column if odd. "Motion" has i = 3: row 3 / 2 + 1 = 2, field column.
        const int aRows[] = {1, 1, 2, 2};
        const QFormLayout::ItemRole aRoles[] = {QFormLayout::LabelRole, QFormLayout::FieldRole,
                                                QFormLayout::LabelRole, QFormLayout::FieldRole};
        for (int i = 0; i < lstNames.size(); ++i) {
            QLayoutItem* pItem = pForm->itemAt(aRows[i], aRoles[i]);
            QVERIFY2(pItem, qPrintable(lstNames.at(i)));
            auto* pBox = qobject_cast<CCheckBox*>(pItem->widget());
            QVERIFY(pBox);
            QCOMPARE(pBox->text(), lstNames.at(i));
            QVERIFY(pBox->isChecked());
        }
        QVERIFY(!fixture.Box("Plan")->icon().isNull());
        QCOMPARE(fixture.All()->checkState(), Qt::Checked);

        // A level already there adds nothing.
        fixture.popup.AddFilter(QIcon(), "Plan again", 1);
        // Still "All" plus four boxes. The level number decides what counts as a duplicate, not
        // the name.
        QCOMPARE(pForm->count(), 5);
        QVERIFY(!fixture.Box("Plan again"));
    }

    // Qt takes a single "&" in a button text as the shortcut marker and "&&" as a literal
    // ampersand. Just the first one is doubled: "A&B&C" becomes "A&&B&C", which shows as "A&BC"
    // with C as the shortcut.
    void ampersands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << "Plan" << "Plan";
        QTest::newRow("one shows literally") << "Plan&Alarm" << "Plan&&Alarm";
        QTest::newRow("second keeps the shortcut") << "A&B&C" << "A&&B&C";
    }

    void ampersands()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        CTimeSliderFilterPopup popup;
        popup.AddFilter(QIcon(), name, 1);
        const QList<QCheckBox*> lstBoxes = popup.findChildren<QCheckBox*>();
        QCOMPARE(lstBoxes.size(), 2);
        // The order of findChildren is not relied on: whichever box is not "All" is the one under
        // test.
        QCheckBox* pBox = lstBoxes.at(0)->text() == "All" ? lstBoxes.at(1) : lstBoxes.at(0);
        QCOMPARE(pBox->text(), text);
    }

    // Clicks, in order, on boxes by name; then the state of "All" and of the
    // three level boxes.
    void allBoxFollowsTheBoxes_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Qt::CheckState>("all");
        QTest::addColumn<QVector<bool>>("ticks");
        // Boxes start ticked, so the first click on a name unticks it and a second one ticks it
        // again.
        QTest::newRow("untick one: partial") << QStringList{"Alarm"} << Qt::PartiallyChecked
                                             << QVector<bool>{true, false, true};
        QTest::newRow("untick the last: unchecked") << QStringList{"Plan", "Alarm", "Manual"} << Qt::Unchecked
                                                    << QVector<bool>{false, false, false};
        QTest::newRow("tick all again: checked")
            << QStringList{"Plan", "Alarm", "Manual", "Plan", "Alarm", "Manual"} << Qt::Checked
            << QVector<bool>{true, true, true};
        // A partial "All" goes to checked, not to unchecked. Unticking everything takes a click on
        // a fully checked "All".
        QTest::newRow("click a partial All: all checked") << QStringList{"Alarm", "All"} << Qt::Checked
                                                           << QVector<bool>{true, true, true};
        QTest::newRow("click an unchecked All: all checked")
            << QStringList{"Plan", "Alarm", "Manual", "All"} << Qt::Checked << QVector<bool>{true, true, true};
        QTest::newRow("click a checked All: all unchecked") << QStringList{"All"} << Qt::Unchecked
                                                             << QVector<bool>{false, false, false};
    }

    void allBoxFollowsTheBoxes()
    {
        QFETCH(QStringList, clicks);
        QFETCH(Qt::CheckState, all);
        QFETCH(QVector<bool>, ticks);
        struPopupFixture fixture;
        for (const QString& strName : qAsConst(clicks))
            struPopupFixture::Click(fixture.Box(strName));
        QCOMPARE(fixture.All()->checkState(), all);
        QCOMPARE(fixture.Ticks(), ticks);
    }

    // A box added while another is unticked leaves "All" partial, not
    // unchecked.
    void addFilterRecomputesAll()
    {
        struPopupFixture fixture;
        for (const char* pszName : {"Plan", "Alarm", "Manual"})
            struPopupFixture::Click(fixture.Box(pszName));
        QCOMPARE(fixture.All()->checkState(), Qt::Unchecked);
        // The new box arrives ticked, so one of four is ticked and "All" has to leave the
        // unchecked state.
        fixture.popup.AddFilter(QIcon(), "Motion", 4);
        QCOMPARE(fixture.All()->checkState(), Qt::PartiallyChecked);
    }

    void okAndCancelRoundTrip()
    {
        struPopupFixture fixture;
        // The string form is matched against the signal's signature at run time, so isValid also
        // checks that the argument is spelled QList<int>.
        QSignalSpy spy(&fixture.popup, SIGNAL(SignalFilter(QList<int>)));
        QVERIFY(spy.isValid());

        struPopupFixture::Click(fixture.Box("Alarm"));
        struPopupFixture::Click(fixture.Button("OK"));
        QCOMPARE(spy.count(), 1);
        // "Alarm" is level 2, which leaves 1 and 3.
        QCOMPARE(Sorted(spy.at(0).at(0).value<QList<int>>()), QList<int>({1, 3}));
        QVERIFY(!fixture.popup.isVisible());

        // Ticked and unticked, then cancelled: back to the applied levels.
        fixture.Show();
        // One box is ticked and one unticked, so Cancel has to undo a change in each direction.
        struPopupFixture::Click(fixture.Box("Alarm"));
        struPopupFixture::Click(fixture.Box("Plan"));
        struPopupFixture::Click(fixture.Button("Cancel"));
        // Still the one signal from "OK"; Cancel emits nothing.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!fixture.popup.isVisible());
        QCOMPARE(fixture.Ticks(), QVector<bool>({true, false, true}));
    }

    void okWithNothingTickedEmitsEmpty()
    {
        struPopupFixture fixture;
        QSignalSpy spy(&fixture.popup, &CTimeSliderFilterPopup::SignalFilter);
        struPopupFixture::Click(fixture.All());
        QCOMPARE(fixture.Ticks(), QVector<bool>({false, false, false}));
        struPopupFixture::Click(fixture.Button("OK"));
        QCOMPARE(spy.count(), 1);
        // The signal is sent even with no level ticked, and carries an empty list.
        QVERIFY(spy.at(0).at(0).value<QList<int>>().isEmpty());
    }

    void pressOutsideRestoresAndCloses()
    {
        struPopupFixture fixture;
        // This tick is changed but not applied, so the outside press has something to undo.
        struPopupFixture::Click(fixture.Box("Manual"));

        // Inside: nothing happens.
        QTest::mousePress(&fixture.popup, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(fixture.popup.isVisible());
        QCOMPARE(fixture.Ticks(), QVector<bool>({true, true, false}));
        // Qt may replay the press that closes a popup to the widget below it; this attribute stops
        // that. It must still be unset after a press inside.
        QVERIFY(!fixture.popup.testAttribute(Qt::WA_NoMouseReplay));

        QSignalSpy spy(&fixture.popup, &CTimeSliderFilterPopup::SignalFilter);
        // Positions are relative to the popup, so width + 10 and height + 10 lie beyond its lower
        // right corner.
        QTest::mousePress(&fixture.popup, Qt::LeftButton, Qt::NoModifier,
                          QPoint(fixture.popup.width() + 10, fixture.popup.height() + 10));
        QVERIFY(!fixture.popup.isVisible());
        QVERIFY(fixture.popup.testAttribute(Qt::WA_NoMouseReplay));
        // No "OK" came before, so the applied state is the one AddFilter left: everything ticked.
        QCOMPARE(fixture.Ticks(), QVector<bool>({true, true, true}));
        QCOMPARE(spy.count(), 0);
    }

    // After "OK" without level 2 the level is no longer applied: Cancel
    // re-ticks nothing for it, and adding it again gives a second box.
    void levelUntickedAtOkCanBeAddedTwice()
    {
        struPopupFixture fixture;
        struPopupFixture::Click(fixture.Box("Alarm"));
        struPopupFixture::Click(fixture.Button("OK"));
        fixture.Show();
        struPopupFixture::Click(fixture.Button("Cancel"));
        QVERIFY(!fixture.Box("Alarm")->isChecked());

        fixture.popup.AddFilter(QIcon(), "Alarm", 2);
        // Counted by text, since Box would return just one of the two.
        int nAlarmBoxes = 0;
        for (QCheckBox* pBox : fixture.popup.findChildren<QCheckBox*>())
            nAlarmBoxes += pBox->text() == "Alarm" ? 1 : 0;
        QCOMPARE(nAlarmBoxes, 2);
        // "All", the three boxes of the fixture and the second "Alarm".
        QCOMPARE(FormLayout(fixture.popup)->count(), 5);
    }

    void clearFilter()
    {
        struPopupFixture fixture;
        struPopupFixture::Click(fixture.Box("Plan"));
        QCOMPARE(fixture.All()->checkState(), Qt::PartiallyChecked);
        // A QPointer turns null when its object is destroyed. No event loop runs before the check,
        // so ClearFilter has to delete the boxes at once, not through deleteLater.
        QPointer<QCheckBox> pPlan = fixture.Box("Plan");

        fixture.popup.ClearFilter();
        QVERIFY(fixture.popup.IsEmpty());
        QVERIFY(pPlan.isNull());
        QCOMPARE(fixture.popup.findChildren<QCheckBox*>().size(), 1);
        // The state from before the clear stays: removing the boxes does not recompute "All".
        QCOMPARE(fixture.All()->checkState(), Qt::PartiallyChecked);

        // The levels are gone too: the same level comes back, in row 1.
        fixture.popup.AddFilter(QIcon(), "Plan", 1);
        QFormLayout* pForm = FormLayout(fixture.popup);
        // "All" and the new box. Placement starts over at row 1 instead of going on after the
        // removed rows.
        QCOMPARE(pForm->count(), 2);
        QVERIFY(pForm->itemAt(1, QFormLayout::LabelRole));
        QCOMPARE(pForm->itemAt(1, QFormLayout::LabelRole)->widget(), fixture.Box("Plan"));
    }
};

OSTRA_TEST_MAIN(TestRecordFilter)
#include "tst_RecordFilter.moc"
