/*
 * Tests CRadioEditComb, a frame that keeps one text in a radio button, an edit field and a label.
 * Parts fetches the three children, so a test can act on the frame and look at the children, or
 * act on a child and look at the frame. The checks cover text syncing, which part is shown, the
 * selected look, focus, reported ids and the field's validator and tool tip. Tests that need real
 * focus host the frame in a CFocusWindow and activate it first.
 */
#include "Button/RadioButton.h"
#include "FocusWindow.h"
#include "Label/Label.h"
#include "LineEdit/RadioEditComb.h"
#include "LineEdit/ValidateLineEdit.h"
#include "TestSupport.h"
#include "ToolTip/ToolTip.h"

#include <QIntValidator>
#include <QHBoxLayout>

using namespace OstraGUIToolkit;

namespace {

// Finds the children by type, since they are looked up from outside. A pointer is null if no such
// child exists; none is owned here, and all are valid only as long as the comb lives.
struct Parts
{
    explicit Parts(CRadioEditComb& comb)
        : pRadio(comb.findChild<CRadioButton*>())
        , pEdit(comb.findChild<CValidateLineEdit*>())
        , pLabel(comb.findChild<CLabel*>())
    {
    }

    CRadioButton* pRadio;
    CValidateLineEdit* pEdit;
    CLabel* pLabel;
};

} // namespace

class TestRadioEditComb : public QObject
{
    Q_OBJECT

private slots:
    void freshEntryShowsAllParts()
    {
        CRadioEditComb comb;
        Parts parts(comb);
        // A failed check leaves the test here, before the pointers are used below.
        QVERIFY(parts.pRadio && parts.pEdit && parts.pLabel);
        // The casts give the braced list a single element type; three different pointer types
        // would not compile.
        for (QWidget* pPart : {static_cast<QWidget*>(parts.pRadio), static_cast<QWidget*>(parts.pEdit),
                               static_cast<QWidget*>(parts.pLabel)}) {
            // The comb is never shown, so isVisible would be false for each part; isHidden tells
            // whether a part was hidden explicitly.
            QVERIFY(!pPart->isHidden());
            QCOMPARE(pPart->minimumWidth(), 90);
        }
        QCOMPARE(comb.layout()->contentsMargins(), QMargins());
        QCOMPARE(comb.GetText(), QString());
    }

    void setTextFillsEveryPart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("radioText");
        QTest::newRow("plain") << QString("Week plan") << QString("Week plan");
        // A button takes a single ampersand as a shortcut marker, so each one is doubled for the
        // radio: "&" becomes "&&" and "&&" becomes "&&&&". The field, the label and the tool tip
        // keep the raw text.
        QTest::newRow("ampersands") << QString("Day & Night &&") << QString("Day && Night &&&&");
    }

    void setTextFillsEveryPart()
    {
        QFETCH(QString, text);
        QFETCH(QString, radioText);
        CRadioEditComb comb;
        Parts parts(comb);
        comb.SetText(text);
        QCOMPARE(comb.GetText(), text);
        QCOMPARE(parts.pEdit->text(), text);
        QCOMPARE(parts.pLabel->text(), text);
        QCOMPARE(parts.pRadio->text(), radioText);
        QCOMPARE(parts.pRadio->toolTip(), text);
    }

    void sameTextDoesNothing()
    {
        CRadioEditComb comb;
        Parts parts(comb);
        comb.SetText("one");
        {
            // With the field's signals blocked the comb does not notice the edit, so it still
            // holds "one" while the field shows "edited".
            const QSignalBlocker blocker(parts.pEdit);
            parts.pEdit->setText("edited");
        }
        // Equal to the stored text, so the call returns without writing to the parts. A rewrite
        // would have replaced "edited".
        comb.SetText("one");
        QCOMPARE(parts.pEdit->text(), QString("edited"));
        QCOMPARE(comb.GetText(), QString("one"));
    }

    // The stored text and the shown texts start out different. Setting the constructor's text
    // again counts as no change and leaves the parts empty; the first different text fills them.
    void constructorTextIsStoredButNotShown()
    {
        CRadioEditComb comb("Template 1", nullptr);
        Parts parts(comb);
        QCOMPARE(comb.GetText(), QString("Template 1"));
        comb.SetText("Template 1");
        QCOMPARE(parts.pEdit->text(), QString());
        QCOMPARE(parts.pLabel->text(), QString());
        QCOMPARE(parts.pRadio->text(), QString());
        comb.SetText("Template 2");
        QCOMPARE(parts.pEdit->text(), QString("Template 2"));
        QCOMPARE(parts.pLabel->text(), QString("Template 2"));
    }

    void typingRenamesAndKeepsTheCursor()
    {
        CRadioEditComb comb;
        Parts parts(comb);
        comb.SetText("abcd");
        parts.pEdit->setCursorPosition(2);
        QTest::keyClick(parts.pEdit, Qt::Key_X);
        QCOMPARE(parts.pEdit->text(), QString("abxcd"));
        // The cursor moves from 2 to 3, just behind the typed letter. Writing the text back into
        // the field with setText would send it to the end, at 5.
        QCOMPARE(parts.pEdit->cursorPosition(), 3);
        QCOMPARE(comb.GetText(), QString("abxcd"));
        QCOMPARE(parts.pLabel->text(), QString("abxcd"));
        QCOMPARE(parts.pRadio->text(), QString("abxcd"));
        // QLineEdit::setText clears the undo history, so an available undo also shows that the
        // field was not rewritten.
        QVERIFY(parts.pEdit->isUndoAvailable());
        parts.pEdit->undo();
        QCOMPARE(parts.pEdit->text(), QString("abcd"));
        // Undo changes the field's text like typing does, so the comb follows it back to "abcd".
        QCOMPARE(comb.GetText(), QString("abcd"));
    }

    void returnKeysAreTakenOver_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("select") << int(Qt::Key_Select);
    }

    void returnKeysAreTakenOver()
    {
        QFETCH(int, key);
        CRadioEditComb comb;
        Parts parts(comb);
        comb.SetText("old");
        {
            // Blocking keeps the comb at "old" while the field holds "new", so only the key press
            // below can bring the new text over.
            const QSignalBlocker blocker(parts.pEdit);
            parts.pEdit->setText("new");
        }
        QSignalSpy returnPressed(parts.pEdit, SIGNAL(returnPressed()));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QVERIFY(QApplication::sendEvent(parts.pEdit, &press));
        QCOMPARE(comb.GetText(), QString("new"));
        QCOMPARE(parts.pLabel->text(), QString("new"));
        // The key is consumed before the field handles it, so the field's own returnPressed is not
        // emitted.
        QCOMPARE(returnPressed.count(), 0);

        // Other keys still reach the field.
        QTest::keyClick(parts.pEdit, Qt::Key_S);
        QCOMPARE(parts.pEdit->text(), QString("news"));
    }

    // The second column is the index of the expected part in the order radio, edit, label,
    // matching the widget list in the test.
    void showOptionShowsOnePart_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("shown");
        QTest::newRow("radio") << int(CRadioEditComb::ShowRadio) << 0;
        QTest::newRow("edit") << int(CRadioEditComb::ShowEdit) << 1;
        QTest::newRow("label") << int(CRadioEditComb::ShowLabel) << 2;
    }

    void showOptionShowsOnePart()
    {
        QFETCH(int, option);
        QFETCH(int, shown);
        CRadioEditComb comb;
        Parts parts(comb);
        const QList<QWidget*> widgets = {parts.pRadio, parts.pEdit, parts.pLabel};
        // The shown part's minimum width is derived from the comb's width when the option is set:
        // 200 gives 190. The hidden parts keep their initial 90.
        comb.resize(200, 30);
        comb.SetShowOption(CRadioEditComb::ShowOption(option));
        for (int i = 0; i < widgets.size(); ++i) {
            QCOMPARE(widgets[i]->isHidden(), i != shown);
            QCOMPARE(widgets[i]->minimumWidth(), i == shown ? 190 : 90);
        }

        // Neither the same option nor ShowAll changes anything.
        comb.resize(300, 30);
        comb.SetShowOption(CRadioEditComb::ShowOption(option));
        comb.SetShowOption(CRadioEditComb::ShowAll);
        for (int i = 0; i < widgets.size(); ++i) {
            QCOMPARE(widgets[i]->isHidden(), i != shown);
            QCOMPARE(widgets[i]->minimumWidth(), i == shown ? 190 : 90);
        }
    }

    void selectedStateNamesAndRepolishesTheFrame()
    {
        auto* pHost = new QWidget;
        // The two rules match by object name and set different line widths, so the width reveals
        // which rule was last applied. Such qproperty values take effect when a widget is
        // polished, so a new name alone would not change the width.
        pHost->setStyleSheet("#SelectRadioEditComb { qproperty-lineWidth: 3; }"
                           "#RadioEditComb { qproperty-lineWidth: 2; }");
        auto* pComb = new CRadioEditComb(pHost);
        new QHBoxLayout(pHost);
        pHost->layout()->addWidget(pComb);
        Parts parts(*pComb);
        auto* pEdit = parts.pEdit;
        OstraTest::CFocusWindow fixture(pHost);
        QVERIFY(fixture.Activate());
        // Starts with a width that neither rule sets, so the later 3 and 2 must come from the
        // style sheet.
        QCOMPARE(pComb->lineWidth(), 1);

        pComb->SetSelected(true, true);
        QVERIFY(parts.pRadio->isChecked());
        QCOMPARE(pComb->objectName(), QString("SelectRadioEditComb"));
        QCOMPARE(pComb->lineWidth(), 3);

        // The field needs the focus first, because deselecting is expected to take it away.
        pEdit->setFocus();
        QVERIFY(pEdit->hasFocus());
        pComb->SetSelected(false, true);
        QVERIFY(!parts.pRadio->isChecked());
        QCOMPARE(pComb->objectName(), QString("RadioEditComb"));
        QCOMPARE(pComb->lineWidth(), 2);
        QVERIFY(!pEdit->hasFocus());

        // With false as second argument only the radio changes; the object name and the width stay
        // as the deselection left them.
        pComb->SetSelected(true, false);
        QVERIFY(parts.pRadio->isChecked());
        QCOMPARE(pComb->objectName(), QString("RadioEditComb"));
        QCOMPARE(pComb->lineWidth(), 2);
    }

    void setFocusGoesToTheShownPart()
    {
        auto* pComb = new CRadioEditComb;
        Parts parts(*pComb);
        OstraTest::CFocusWindow fixture(pComb);
        QVERIFY(fixture.Activate());
        // While all three parts are shown there is no single target, so SetFocus leaves the focus
        // on the other widget.
        fixture.Other()->setFocus();
        pComb->SetFocus();
        QVERIFY(fixture.Other()->hasFocus());

        pComb->resize(200, 30);
        // With only the field shown, the same call now has a target.
        pComb->SetShowOption(CRadioEditComb::ShowEdit);
        pComb->SetFocus();
        QVERIFY(parts.pEdit->hasFocus());
    }

    void selectionIsReportedWithTheId()
    {
        auto* pComb = new CRadioEditComb;
        Parts parts(*pComb);
        OstraTest::CFocusWindow fixture(pComb);
        QVERIFY(fixture.Activate());
        pComb->SetId(7);
        QSignalSpy selected(pComb, SIGNAL(SignalSelected(int)));

        // A click on the checked radio keeps it checked.
        parts.pRadio->setChecked(true);
        parts.pRadio->click();
        QVERIFY(parts.pRadio->isChecked());
        // Exactly one entry: setChecked and click together report once, with the id given to
        // SetId.
        QCOMPARE(OstraTest::SpyArguments<int>(selected), QList<int>({7}));

        // A focus-in of the field reports without checking the radio.
        selected.clear();
        parts.pRadio->setChecked(false);
        // Focus alone counts as a selection for the signal, while the radio stays unchecked until
        // something else checks it.
        parts.pEdit->setFocus();
        QCOMPARE(OstraTest::SpyArguments<int>(selected), QList<int>({7}));
        QVERIFY(!parts.pRadio->isChecked());
    }

    void validatorAndToolTipGoToTheField()
    {
        auto* pComb = new CRadioEditComb;
        Parts parts(*pComb);
        OstraTest::CFocusWindow fixture(pComb);
        QVERIFY(fixture.Activate());
        QIntValidator validator;
        pComb->SetValidator(&validator);
        // Addresses are compared, so the comb and the field must both hand back this very
        // validator and not a copy.
        QCOMPARE(pComb->Validator(), &validator);
        QCOMPARE(parts.pEdit->validator(), &validator);

        pComb->ShowTooltip("Name in use");
        // The tip is queried through static functions of CToolTip and not through the comb, so it
        // is hidden at the end to keep it from outliving this test.
        QVERIFY(CToolTip::IsVisible());
        QCOMPARE(CToolTip::Text(), QString("Name in use"));
        CToolTip::HideTipImmediately();
    }
};

OSTRA_TEST_MAIN(TestRadioEditComb)
#include "tst_RadioEditComb.moc"
