/*
 * Drives the dialog that asks for a layout name, mostly as a user would by typing and clicking,
 * and checks how it ends. The names and the edit type given to the constructor decide which input
 * is refused; an accepted name arrives trimmed in m_strLayoutName and the dialog closes, while a
 * refusal shows a tip and leaves it open. The tip is reached through static calls and so is shared
 * between tests, which is why it is hidden before and after each one. Size, form, byte limit,
 * modal use, keys and translation contexts have tests of their own.
 */
#include "CutWnd/LayoutNameEdit.h"

#include "Button/PushButton.h"
#include "Core/InitGuiModule.h"
#include "LineEdit/LineEdit.h"
#include "ToolTip/ToolTip.h"
#include "ModalDriver.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextCodec>
#include <QToolButton>

using namespace OstraGUIToolkit;

namespace {

// The lookup goes by object name, so renaming the field in the form makes this return null. form()
// checks the result for that reason.
CLineEdit* NameEdit(const CLayoutNameEdit& dialog)
{
    return dialog.findChild<CLineEdit*>("m_pNameEdit");
}

// Key presses carrying the text, also for characters QTest has no key for.
void Type(QWidget* pWidget, const QString& strText)
{
    for (const QChar& ch : strText) {
        // The key code is 0 and the text alone carries the character. sendEvent() delivers at
        // once, so the field has handled each character before the next is sent.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &press);
    }
}

} // namespace

class TestLayoutNameEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row too, so a tip left by one row cannot
    // satisfy or spoil the visibility check of the next.
    void init() { CToolTip::HideTipImmediately(); }
    void cleanup() { CToolTip::HideTipImmediately(); }

    void form()
    {
        CLayoutNameEdit dialog({}, CLayoutNameEdit::EditType_Add, nullptr);
        QCOMPARE(dialog.minimumSize(), QSize(300, 170));
        QCOMPARE(dialog.maximumSize(), QSize(300, 170));
        QVERIFY(!dialog.GetCloseBtn()->isHidden());
        QCOMPARE(dialog.GetTitle(), QString("Add Custom Layout"));
        QVERIFY(dialog.m_strLayoutName.isEmpty());

        // The form sits on the content frame, which keeps its own name.
        QWidget* pFrame = dialog.GetSetUpUiWidget();
        QCOMPARE(pFrame->objectName(), QString("m_pContentFrame"));
        QCOMPARE(pFrame->windowTitle(), QString("CViewNameEdit"));
        auto* pLayout = qobject_cast<QHBoxLayout*>(pFrame->layout());
        QVERIFY(pLayout);
        QCOMPARE(pLayout->objectName(), QString("horizontalLayout"));
        QCOMPARE(pLayout->spacing(), 6);
        QCOMPARE(pLayout->contentsMargins().top(), 30);
        QCOMPARE(pLayout->contentsMargins().bottom(), 30);

        auto* pLabel = dialog.findChild<QLabel*>("m_pLabelName");
        QVERIFY(pLabel);
        // contexts() finds both "Layout Name:" and "LayoutName" being looked up; the text shown is
        // the second one with a colon added.
        QCOMPARE(pLabel->text(), QString("LayoutName:"));
        QCOMPARE(pLabel->minimumWidth(), 90);
        QCOMPARE(pLabel->maximumWidth(), 90);
        CLineEdit* pEdit = NameEdit(dialog);
        QVERIFY(pEdit);
        QCOMPARE(pEdit->minimumWidth(), 160);
        QCOMPARE(pEdit->maximumWidth(), 160);
        QVERIFY(pEdit->text().isEmpty());
        // focusWidget() also answers for a dialog that is not shown yet, where hasFocus() on the
        // field would still be false.
        QCOMPARE(dialog.focusWidget(), pEdit);

        QCOMPARE(dialog.GetConfirmBtn()->text(), QString("Confirm"));
        QCOMPARE(dialog.GetCancelBtn()->text(), QString("Cancel"));
        QVERIFY(!dialog.GetCancelBtn()->isHidden());

        // The value 1 stands for an edit type other than adding, for which no title is set.
        CLayoutNameEdit other({}, static_cast<CLayoutNameEdit::EditType>(1), nullptr);
        QVERIFY(other.GetTitle().isEmpty());
    }

    void saveName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("accepted");

        const QString empty = "Name cannot be empty.";
        const QString exists = "Layout name is exist.";
        // An empty tip column means that the name is accepted. Type 0 is compared with the list of
        // existing names, type 1 is not.
        QTest::newRow("empty") << 0 << "" << empty << "";
        QTest::newRow("blanks") << 0 << "   " << empty << "";
        QTest::newRow("in the list") << 0 << "Big" << exists << "";
        // "Big " becomes "Big" before the comparison and so counts as taken. The next row shows
        // that the comparison respects case.
        QTest::newRow("in the list, trimmed first") << 0 << "Big " << exists << "";
        QTest::newRow("case differs") << 0 << "big" << "" << "big";
        QTest::newRow("blanks around") << 0 << "  X  " << "" << "X";
        // "Small" is in the list given to the dialog, yet this type accepts it.
        QTest::newRow("other type: no list check") << 1 << "Small" << "" << "Small";
        QTest::newRow("other type: still not empty") << 1 << " " << empty << "";
    }

    void saveName()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(QString, accepted);

        CLayoutNameEdit dialog({"Big", "Small"}, static_cast<CLayoutNameEdit::EditType>(type), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        NameEdit(dialog)->setText(text);
        // Takes the focus off the field, so that the check below can tell whether a refusal put it
        // back there.
        dialog.GetConfirmBtn()->setFocus();

        // The confirm button runs the check instead of accept().
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

        QCOMPARE(CToolTip::IsVisible(), !tip.isEmpty());
        if (!tip.isEmpty()) {
            QCOMPARE(CToolTip::Text(), tip);
            QVERIFY(dialog.isVisible());
            // A QDialog that has not finished also reports Rejected, so the visibility check above
            // is what proves it is still open.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(dialog.m_strLayoutName.isEmpty());
            // Only an empty name takes the focus back to the field.
            QCOMPARE(dialog.focusWidget() == NameEdit(dialog), tip == "Name cannot be empty.");
        } else {
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.m_strLayoutName, accepted);
        }
    }

    void byteLimit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("fitting");
        // Both rows fit one limit of 16 bytes: sixteen letters of one byte fill it, while five
        // characters of three bytes take 15 and a sixth would need 18.
        QTest::newRow("single-byte") << "a" << 16;
        QTest::newRow("three bytes each") << QString::fromUtf8("大") << 5;
    }

    // The limit counts bytes of the codec taken when the dialog is built.
    void byteLimit()
    {
        QFETCH(QString, unit);
        QFETCH(int, fitting);
        // The codec is global, so the former one is restored as soon as the dialog is built. The
        // typing below then also shows that the dialog does not consult the global codec again.
        QTextCodec* pSaved = GetGuiTextCodec();
        InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
        CLayoutNameEdit dialog({}, CLayoutNameEdit::EditType_Add, nullptr);
        InitGuiTextCodec(pSaved);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CLineEdit* pEdit = NameEdit(dialog);
        pEdit->setFocus();
        // One character more than fits is sent, and the last has to be refused while the earlier
        // ones stay.
        Type(pEdit, unit.repeated(fitting + 1));
        QCOMPARE(pEdit->text(), unit.repeated(fitting));
    }

    void exec_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("name");
        QTest::newRow("cancel") << "New" << "m_pCancelBtn" << int(QDialog::Rejected) << "";
        QTest::newRow("close button") << "New" << "m_pDialogCloseBtn" << int(QDialog::Rejected) << "";
        QTest::newRow("confirm") << " New " << "m_pConfirmBtn" << int(QDialog::Accepted) << "New";
    }

    void exec()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(QString, name);

        CLayoutNameEdit dialog({"Big"}, CLayoutNameEdit::EditType_Add, nullptr);
        // The guard has to be set up before exec(), which returns only after the dialog has
        // closed, so the typing and clicking must happen in this callback.
        auto guard = OstraTest::GuardNextModal([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<CLayoutNameEdit*>(pModal);
            QVERIFY(pDialog);
            NameEdit(*pDialog)->setText(typed);
            QTest::mouseClick(pDialog->findChild<QAbstractButton*>(button), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), result);
        OSTRA_VERIFY_MODAL(guard);
        QCOMPARE(dialog.m_strLayoutName, name);
    }

    void keys()
    {
        CLayoutNameEdit dialog({}, CLayoutNameEdit::EditType_Add, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        NameEdit(dialog)->setText("N");
        // Escape would reject a plain QDialog, but here it must leave the dialog open. Return then
        // acts like the confirm button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_strLayoutName, QString("N"));
    }

    void contexts()
    {
        OstraTest::CRecordingTranslator translator;
        // Has to be installed before the dialog is built, since the form and title texts are
        // looked up during construction.
        translator.Install();
        CLayoutNameEdit dialog({"Big"}, CLayoutNameEdit::EditType_Add, nullptr);
        // Two contexts are in use, the bare class name for texts of the form and the qualified one
        // for the others. A translation filed under the wrong one would not be found.
        QVERIFY(translator.Contains("CLayoutNameEdit", "CViewNameEdit"));
        QVERIFY(translator.Contains("CLayoutNameEdit", "Layout Name:"));
        QVERIFY(translator.Contains("OstraGUIToolkit::CLayoutNameEdit", "LayoutName"));
        QVERIFY(translator.Contains("OstraGUIToolkit::CLayoutNameEdit", "Add Custom Layout"));
        // The field is still empty, so this call looks up the first message; the call after
        // setText("Big") meets the existing name and looks up the second.
        dialog.OnSaveName();
        QVERIFY(translator.Contains("OstraGUIToolkit::CLayoutNameEdit", "Name cannot be empty."));
        NameEdit(dialog)->setText("Big");
        dialog.OnSaveName();
        QVERIFY(translator.Contains("OstraGUIToolkit::CLayoutNameEdit", "Layout name is exist."));
    }
};

OSTRA_TEST_MAIN(TestLayoutNameEdit)
#include "tst_LayoutNameEdit.moc"
