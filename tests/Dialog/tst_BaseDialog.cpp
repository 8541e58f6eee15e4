/*
 * Drives the base dialog and its variant with a bottom bar through getters, child object names,
 * synthesized events and signal spies. Tests that cover both kinds build the dialog through one
 * factory and take their expectations from data rows, while tests of a single kind create it on
 * the stack. Keyboard, button and modal tests watch how a press travels through the confirm
 * button's clicked signal to the dialog's result. The maximize mode lives in a singleton that
 * outlasts each dialog, so it is put back after every test. Several expectations on geometry hold
 * only on an 800 by 600 screen.
 */
#include "Button/PushButton.h"
#include "Dialog/BaseDialog.h"
#include "Window/Frame.h"
#include "Window/TitleWidget.h"
#include "Window/WidgetMaximizeManager.h"
#include "ModalDriver.h"
#include "TestSupport.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QTranslator>

using namespace OstraGUIToolkit;

namespace {

// Dynamic property that records the maximized state on the dialog. It is invalid on a fresh
// dialog, then holds 1 after maximizing in mode 0 and 2 in mode 1.
const char* const kState = "_wod_WidgetSizeFactory_";

// Returns "[context]source", so a test sees which context a text came from.
class CContextTranslator : public QTranslator
{
public:
    // For context "CBaseDialogWithBottom" and source "Yes" the result is
    // "[CBaseDialogWithBottom]Yes". A lookup made under the wrong context therefore fails the
    // comparison even when the source text is right.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Qt looks up its own layout direction text in this context. A null string means "no
        // translation", so Qt falls back to the source text instead of reading a bracketed one.
        if (qstrcmp(context, "QGuiApplication") == 0)
            return QString();
        // The two-argument form of arg() fills both places in one pass, so a percent sign inside
        // the context cannot be taken for a marker.
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), QLatin1String(sourceText));
    }
    // No file is loaded, so the base class would report an empty translator, and Qt does not
    // announce a language change for an empty one.
    bool isEmpty() const override { return false; }
};

// A derived dialog following the contract: it takes the confirm button over
// and accepts only good input.
class CProbeDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    using CBaseDialogWithBottom::CBaseDialogWithBottom;

    // Call counters for the two slots. They show which slot the confirm button reached and that it
    // was reached once per press.
    int m_nPreview = 0;
    int m_nOther = 0;
    // Stands for the validation of a real dialog: while it is false, OnPreview leaves the dialog
    // open.
    bool m_bInputGood = false;

public slots:
    // Replaces the direct accept of the confirm button. Closing is now up to this slot, so a press
    // with bad input is counted but does not end the dialog.
    void OnPreview()
    {
        // Counted before the input check, so a refused press is visible to the test as well.
        ++m_nPreview;
        if (m_bInputGood)
            accept();
    }
    void OnOther() { ++m_nOther; }
};

// QTest::keyClick has no text for keys such as Qt::Key_Select.
void SendKey(QWidget* widget, int key)
{
    // The events can live on the stack because sendEvent delivers them before it returns and does
    // not take ownership. The text stays empty.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The caller owns the result. Both branches return a CBaseDialog or a class derived from it, which
// is what makes the static casts in the tests valid. A cast on to CBaseDialogWithBottom is valid
// only when withBottom was true.
QWidget* MakeDialog(bool withBottom)
{
    if (withBottom)
        return new CBaseDialogWithBottom;
    return new CBaseDialog;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Every row builds a new dialog, so rows do not depend on each other.
class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // maximize() changes the mode on a process-wide instance. Resetting it here, which also
        // happens after a failed row, keeps the last mode from leaking into titleDoubleClick and
        // other later tests.
        CWidgetMaximizeManager::Instance()->SetWidgetMaximizeMode(MaximizeMode_Maximized);
    }

    // Object names are style-sheet hooks: the names, their types and where
    // they hang are a public contract.
    void objectNames_data()
    {
        QTest::addColumn<bool>("withBottom");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");

        // Each entry holds name, class and parent name. An empty parent stands for the container
        // widget, whose own name depends on the kind of dialog and is filled in by the loop below.
        const QStringList common[] = {
            {"gridLayout_2", "QGridLayout", "CBaseDialogClass"},
            {"m_pGridBaseDialog", "QGridLayout", ""},
            {"m_pTitleWidget", "OstraGUIToolkit::CTitleWidget", ""},
            {"m_pDialogCloseBtn", "QToolButton", "m_pTitleWidget"},
            {"m_pContentFrame", "OstraGUIToolkit::CFrame", ""},
            {"pIconLabel", "QLabel", "m_pTitleWidget"},
            {"pTitleLabel", "OstraGUIToolkit::CTitleLabel", "m_pTitleWidget"},
        };
        // Gives eight rows per kind, one for the container and seven from the table, tagged for
        // example "plain: m_pTitleWidget".
        for (bool withBottom : {false, true}) {
            // The container is named after the presence of the bottom bar, so a style sheet can
            // tell the two forms apart.
            const QString container = withBottom ? "m_pWithBottomWidget" : "m_pNoBottomWidget";
            const char* kind = withBottom ? "bottom" : "plain";
            QTest::newRow(qPrintable(QString("%1: %2").arg(kind, container)))
                << withBottom << container << "QWidget" << "CBaseDialogClass";
            for (const QStringList& row : common) {
                const QString parent = row.at(2).isEmpty() ? container : row.at(2);
                QTest::newRow(qPrintable(QString("%1: %2").arg(kind, row.at(0))))
                    << withBottom << row.at(0) << row.at(1) << parent;
            }
        }
        // These exist only in the bottom form. No parent is listed: the frame hangs in the
        // container and the other five hang in the frame, as the loop works out.
        const QStringList bottom[] = {
            {"m_pBottomFrame", "OstraGUIToolkit::CFrame"}, {"m_pLeftBtn", "OstraGUIToolkit::CPushButton"},
            {"m_pCancelBtn", "OstraGUIToolkit::CPushButton"}, {"m_pConfirmBtn", "OstraGUIToolkit::CPushButton"},
            {"m_pSaveBtn", "OstraGUIToolkit::CPushButton"}, {"m_pLabelTips", "QLabel"},
        };
        for (const QStringList& row : bottom) {
            const QString parent = row.at(0) == "m_pBottomFrame" ? "m_pWithBottomWidget" : "m_pBottomFrame";
            QTest::newRow(qPrintable("bottom: " + row.at(0))) << true << row.at(0) << row.at(1) << parent;
        }
    }

    void objectNames()
    {
        QFETCH(bool, withBottom);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);

        // The scoped pointer deletes the dialog even when a comparison fails and returns early.
        QScopedPointer<QWidget> dialog(MakeDialog(withBottom));
        QCOMPARE(dialog->objectName(), QStringLiteral("CBaseDialogClass"));
        // The bottom form has two layouts called gridLayout_2, one on the dialog and one inside
        // the bottom frame. findChild prefers the more direct match, so this row gets the dialog's
        // own layout.
        QObject* child = dialog->findChild<QObject*>(name);
        QVERIFY(child);
        QCOMPARE(QString::fromLatin1(child->metaObject()->className()), className);
        // The table mixes widgets and layouts. A layout is not a widget, so its owner has to be
        // read through parent(), and the cast is made only after isWidgetType() has confirmed the
        // type.
        QObject* parent = child->isWidgetType() ? static_cast<QWidget*>(child)->parentWidget() : child->parent();
        QVERIFY(parent);
        QCOMPARE(parent->objectName(), parentName);
    }

    void bottomFormPlacement()
    {
        CBaseDialogWithBottom dialog;
        // The container takes the other name in this form, so the plain name must be absent and
        // not merely joined by a second container.
        QVERIFY(!dialog.findChild<QWidget*>("m_pNoBottomWidget"));
        QFrame* bottomFrame = dialog.findChild<QFrame*>("m_pBottomFrame");
        // Searched from the frame rather than the dialog, since the dialog's own layout bears the
        // same name and would be found first.
        QGridLayout* bottomGrid = bottomFrame->findChild<QGridLayout*>("gridLayout_2");
        QVERIFY(bottomGrid);
        QCOMPARE(bottomGrid->parentWidget(), bottomFrame);
        // Equal minimum and maximum fix the height at 49, so resizing the dialog gives no extra
        // height to the bar.
        QCOMPARE(bottomFrame->minimumHeight(), 49);
        QCOMPARE(bottomFrame->maximumHeight(), 49);
        QCOMPARE(bottomFrame->focusPolicy(), Qt::StrongFocus);

        QGridLayout* baseGrid = dialog.findChild<QGridLayout*>("m_pGridBaseDialog");
        // getItemPosition leaves its outputs alone for an index that is not in the layout.
        // Starting at -1 makes the first two comparisons fail if the frame was not placed in the
        // grid.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        baseGrid->getItemPosition(baseGrid->indexOf(bottomFrame), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 2);
        QCOMPARE(column, 0);

        // Columns 1, 2, 4 are left out because none of the named widgets starts there.
        const QList<QPair<QString, int>> columns = {{"m_pLeftBtn", 0}, {"m_pLabelTips", 3}, {"m_pSaveBtn", 5},
                                                    {"m_pConfirmBtn", 6}, {"m_pCancelBtn", 7}};
        for (const auto& entry : columns) {
            QWidget* widget = bottomFrame->findChild<QWidget*>(entry.first);
            bottomGrid->getItemPosition(bottomGrid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(column, entry.second);
        }
        QCOMPARE(dialog.GetTipLabel()->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));

        // Tab order: left, save, confirm, cancel.
        QCOMPARE(dialog.GetLeftBtn()->nextInFocusChain(), static_cast<QWidget*>(dialog.GetSaveBtn()));
        // nextInFocusChain steps through widgets whether or not they accept focus, so these checks
        // also demand that nothing else stands between the buttons, even though save is hidden at
        // this point.
        QCOMPARE(dialog.GetSaveBtn()->nextInFocusChain(), static_cast<QWidget*>(dialog.GetConfirmBtn()));
        QCOMPARE(dialog.GetConfirmBtn()->nextInFocusChain(), static_cast<QWidget*>(dialog.GetCancelBtn()));
    }

    void initialState_data()
    {
        QTest::addColumn<bool>("withBottom");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("windowTitle");

        QTest::newRow("plain") << false << QSize(680, 492) << QString("");
        QTest::newRow("bottom") << true << QSize(444, 150) << QString("Form");
    }

    void initialState()
    {
        QFETCH(bool, withBottom);
        QFETCH(QSize, size);
        QFETCH(QString, windowTitle);

        QScopedPointer<QWidget> widget(MakeDialog(withBottom));
        CBaseDialog* dialog = static_cast<CBaseDialog*>(widget.data());
        // 0x803 is Qt::Dialog (0x3) together with Qt::FramelessWindowHint (0x800). The exact
        // comparison also rejects any additional hint.
        QCOMPARE(int(dialog->windowFlags()), 0x803);
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->minimumHeight(), 150);
        QCOMPARE(dialog->windowTitle(), windowTitle);
        // isHidden() reports the explicit hidden state. isVisible() would be false for every child
        // here because the dialog has not been shown yet.
        QVERIFY(dialog->GetCloseBtn()->isHidden());
        QVERIFY(!dialog->GetCloseBtn()->icon().isNull());
        QCOMPARE(dialog->GetCloseBtn()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog->GetSetUpUiWidget(), dialog->findChild<QWidget*>("m_pContentFrame"));
        QVERIFY(!dialog->IsMaximize());
        // Reads as "never maximized". A stored 0 would be a valid variant and fail this check.
        QVERIFY(!dialog->property(kState).isValid());

        dialog->SetTitle(QStringLiteral("Devices"));
        QCOMPARE(dialog->GetTitle(), QStringLiteral("Devices"));
        QCOMPARE(dialog->findChild<CTitleWidget*>()->GetTitle(), QStringLiteral("Devices"));
        // SetTitle reaches the title bar text only. The window title keeps the value it had after
        // construction, empty for the plain form and "Form" for the other.
        QCOMPARE(dialog->windowTitle(), windowTitle);

        // The row's flag guards the downcast, since the plain dialog has none of these buttons.
        if (withBottom) {
            CBaseDialogWithBottom* bottom = static_cast<CBaseDialogWithBottom*>(dialog);
            QVERIFY(bottom->GetLeftBtn()->isHidden());
            QVERIFY(bottom->GetTipLabel()->isHidden());
            QVERIFY(bottom->GetSaveBtn()->isHidden());
            QVERIFY(!bottom->GetConfirmBtn()->isHidden());
            QVERIFY(!bottom->GetCancelBtn()->isHidden());
            // With no translator installed the captions are the source texts themselves.
            QCOMPARE(bottom->GetConfirmBtn()->text(), QStringLiteral("Confirm"));
            QCOMPARE(bottom->GetCancelBtn()->text(), QStringLiteral("Cancel"));
            QCOMPARE(bottom->GetSaveBtn()->text(), QStringLiteral("Save"));
            QCOMPARE(bottom->GetLeftBtn()->text(), QStringLiteral("Online Devices"));
            QVERIFY(bottom->GetTipLabel()->text().isEmpty());
        }
    }

    void keys_data()
    {
        QTest::addColumn<bool>("withBottom");
        QTest::addColumn<bool>("confirmVisible");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");

        const QList<QPair<const char*, int>> keys = {{"Escape", Qt::Key_Escape},
                                                     {"Return", Qt::Key_Return},
                                                     {"Enter", Qt::Key_Enter},
                                                     {"Select", Qt::Key_Select},
                                                     {"ordinary key", Qt::Key_A}};
        for (const auto& key : keys) {
            // Return, Enter and Select are meant to confirm. Escape and the ordinary key expect
            // "nothing" in every setup, which makes fifteen rows from five keys and three setups.
            const bool acceptKey = key.second != Qt::Key_Escape && key.second != Qt::Key_A;
            QTest::newRow(qPrintable(QString("plain, %1").arg(key.first)))
                << false << false << key.second << "nothing";
            QTest::newRow(qPrintable(QString("bottom, confirm shown, %1").arg(key.first)))
                << true << true << key.second << (acceptKey ? "accepted" : "nothing");
            // A hidden confirm button switches off the accept keys too: Return on this setup
            // leaves the dialog open.
            QTest::newRow(qPrintable(QString("bottom, confirm hidden, %1").arg(key.first)))
                << true << false << key.second << "nothing";
        }
    }

    void keys()
    {
        QFETCH(bool, withBottom);
        QFETCH(bool, confirmVisible);
        QFETCH(int, key);
        QFETCH(QString, outcome);

        QScopedPointer<QWidget> widget(MakeDialog(withBottom));
        CBaseDialog* dialog = static_cast<CBaseDialog*>(widget.data());
        // Stays null for the plain dialog, which has no confirm button. The last check of this
        // test depends on that.
        QScopedPointer<QSignalSpy> clicked;
        if (withBottom) {
            CBaseDialogWithBottom* bottom = static_cast<CBaseDialogWithBottom*>(dialog);
            bottom->SetConfirmBtnVisible(confirmVisible);
            clicked.reset(new QSignalSpy(bottom->GetConfirmBtn(), &QPushButton::clicked));
        }
        QSignalSpy accepted(dialog, &QDialog::accepted);
        QSignalSpy rejected(dialog, &QDialog::rejected);
        dialog->show();
        // Waiting for exposure makes sure the key reaches a dialog that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        SendKey(dialog, key);

        QCOMPARE(accepted.count(), outcome == "accepted" ? 1 : 0);
        // Holds for every row, Escape included, although a standard QDialog would reject on
        // Escape.
        QCOMPARE(rejected.count(), 0);
        // accept() hides the dialog, so it must still be visible exactly when the key did nothing.
        QCOMPARE(dialog->isVisible(), outcome == "nothing");
        // The key has to pass through the confirm button, with one click for an accepted key. A
        // dialog that called accept() directly would pass the earlier checks and fail here.
        if (clicked)
            QCOMPARE(clicked->count(), outcome == "accepted" ? 1 : 0);
    }

    void buttonsAcceptAndReject()
    {
        CBaseDialogWithBottom dialog;
        dialog.show();
        // One spy covers three closings of the same dialog, so the expected count grows from 1 to
        // 3. Closing only hides the object, which is why it can be shown again.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.GetConfirmBtn()->click();
        QCOMPARE(OstraTest::SpyArguments<int>(finished), QList<int>{QDialog::Accepted});

        dialog.show();
        dialog.GetCancelBtn()->click();
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.last().first().toInt(), int(QDialog::Rejected));

        // The close button is hidden by default and is made available before its click is tested.
        dialog.SetCloseBtnVisible(true);
        dialog.show();
        QVERIFY(!dialog.GetCloseBtn()->isHidden());
        dialog.GetCloseBtn()->click();
        QCOMPARE(finished.count(), 3);
        QCOMPARE(finished.last().first().toInt(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void modalRun()
    {
        CBaseDialogWithBottom dialog;
        bool visibleAfterEscape = false;
        // exec() blocks until the dialog closes, so the steps are set up beforehand and run inside
        // its event loop. Captured locals are safe to use because they outlive that call.
        auto cancelled = OstraTest::GuardNextModal([&](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_Escape);
            // Recorded before Cancel is clicked and checked after exec() returns. Without it a
            // dialog that closed on Escape would also return Rejected and look correct.
            visibleAfterEscape = modal->isVisible();
            static_cast<CBaseDialogWithBottom*>(modal)->GetCancelBtn()->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        OSTRA_VERIFY_MODAL(cancelled);
        QVERIFY(visibleAfterEscape);

        // The same object is run a second time, which shows that an earlier rejection does not
        // stick to the next result.
        auto confirmed = OstraTest::GuardClickOnNextModal(QStringLiteral("m_pConfirmBtn"));
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        OSTRA_VERIFY_MODAL(confirmed);
    }

    void reConnect()
    {
        CProbeDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The strings are spelled out the way Qt's SIGNAL and SLOT macros build them, with prefix
        // 2 for a signal and 1 for a slot. The later call uses the macros, so both spellings are
        // covered.
        CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), "2clicked()", &dialog, "1OnPreview()",
                                         Qt::AutoConnection);
        QSignalSpy accepted(&dialog, &QDialog::accepted);

        dialog.GetConfirmBtn()->click();
        QCOMPARE(dialog.m_nPreview, 1);
        // Input is still bad, so an accepted signal here would mean that the button's built-in
        // accept connection had survived the take-over.
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());

        // Return goes through the same slot.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.m_nPreview, 2);
        // From now on OnPreview accepts: the next Return raises the count from 2 to 3 and closes
        // the dialog.
        dialog.m_bInputGood = true;
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.m_nPreview, 3);
        QCOMPARE(accepted.count(), 1);

        // A second take-over replaces the first.
        dialog.show();
        CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), &dialog, SLOT(OnOther()),
                                         Qt::AutoConnection);
        dialog.GetConfirmBtn()->click();
        QCOMPARE(dialog.m_nOther, 1);
        // The old slot must stay at 3. If connections piled up, OnPreview would run again and,
        // with good input, accept a second time.
        QCOMPARE(dialog.m_nPreview, 3);
        QCOMPARE(accepted.count(), 1);
    }

    void titleWidgetsOrder()
    {
        CBaseDialog dialog;
        dialog.SetCloseBtnVisible(true);
        QWidget* a = new QWidget;
        QWidget* b = new QWidget;
        // An empty widget could be laid out with no width, which would leave the positions below
        // too close to tell apart.
        a->setFixedSize(20, 10);
        b->setFixedSize(20, 10);
        dialog.AddTitleWidget(a);
        dialog.AddTitleWidget(b);
        dialog.SetTitle(QStringLiteral("Order"));
        dialog.resize(500, 200);
        dialog.show();
        // The x positions mean something only after the layout has run, so the dialog is shown
        // before they are read.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Maps to dialog coordinates, so widgets can be compared whatever parent they have.
        auto x = [&](QWidget* widget) { return widget->mapTo(&dialog, QPoint(0, 0)).x(); };
        QWidget* title = dialog.findChild<QWidget*>("pTitleLabel");
        QWidget* icon = dialog.findChild<QWidget*>("pIconLabel");
        QVERIFY(x(dialog.GetCloseBtn()) < x(b));
        // The widget added last stands further left, so the order from the left is close button,
        // b, a, title.
        QVERIFY(x(b) < x(a));
        QVERIFY(x(a) < x(title));
        QCOMPARE(dialog.GetCloseBtn()->parentWidget(), dialog.findChild<QWidget*>("m_pTitleWidget"));
        // AddTitleWidget reparents the widget into the title bar, which then owns it. That is why
        // the test does not delete a or b.
        QCOMPARE(a->parentWidget(), dialog.findChild<QWidget*>("m_pTitleWidget"));
        QVERIFY(icon->isHidden());
    }

    void hideTitle()
    {
        CBaseDialog dialog;
        dialog.HideTitle();
        QVERIFY(dialog.findChild<QWidget*>("m_pTitleWidget")->isHidden());
    }

    void maximize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        // The stored state is not the mode itself: mode 0 gives 1 and mode 1 gives 2.
        QTest::newRow("mode 0: available area") << 0 << 1;
        QTest::newRow("mode 1: whole screen") << 1 << 2;
    }

    void maximize()
    {
        QFETCH(int, mode);
        QFETCH(int, state);

        CWidgetMaximizeManager::Instance()->SetWidgetMaximizeMode(WidgetMaximizeMode(mode));
        CBaseDialogWithBottom dialog;
        // Starts away from the origin, so reaching (0, 0) proves that Maximize moved the dialog.
        dialog.move(50, 60);
        dialog.Maximize();
        QVERIFY(dialog.IsMaximize());
        // Both modes expect the same rectangle on the test screen, so this property is what tells
        // them apart.
        QCOMPARE(dialog.property(kState).toInt(), state);
        QCOMPARE(dialog.geometry(), QRect(0, 0, 800, 600));
        // The dialog was not shown before, so Maximize has to show it as well.
        QVERIFY(dialog.isVisible());
        // Maximizing works through geometry and the property. Qt's own window state stays
        // untouched, so code must ask IsMaximize() instead of windowState().
        QCOMPARE(dialog.windowState(), Qt::WindowNoState);
    }

    void titleDoubleClick()
    {
        CBaseDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* title = dialog.findChild<QWidget*>("m_pTitleWidget");
        QSignalSpy status(&dialog, &CBaseDialog::SignalWndSizeStatusChanged);
        auto doubleClick = [&]() {
            const QPointF local(30, 10);
            QMouseEvent event(QEvent::MouseButtonDblClick, local, local, QPointF(title->mapToGlobal(QPoint(30, 10))),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(title, &event);
        };

        // Double click is off by default: the event must change neither the state nor emit the
        // status signal.
        doubleClick();
        QVERIFY(!dialog.IsMaximize());
        QVERIFY(status.isEmpty());

        dialog.SetTitleDoubleClickEnable(true);
        doubleClick();
        QVERIFY(dialog.IsMaximize());
        // Requires at least one signal and leaves the number open.
        QVERIFY(!status.isEmpty());
    }

    void titleDrag()
    {
        // The title bar's parent sits at the dialog's origin, so the point
        // pressed stays under the cursor.
        CBaseDialog dialog;
        dialog.setGeometry(100, 100, 400, 250);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* title = dialog.findChild<QWidget*>("m_pTitleWidget");
        const QPoint local(60, 12);
        // Offset of the pressed point from the dialog's corner, which must remain constant while
        // dragging.
        const QPoint inDialog = title->mapTo(&dialog, local);
        // A move event names no causing button but lists the held ones, so the button and the set
        // of buttons are passed separately.
        auto send = [&](QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(title, &event);
        };
        send(QEvent::MouseButtonPress, title->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(350, 300), Qt::NoButton, Qt::LeftButton);
        // With an offset of (60, 12), for example, the dialog's corner lands at (290, 288), which
        // keeps the pressed point under the cursor.
        QCOMPARE(dialog.pos(), QPoint(350, 300) - inDialog);
        send(QEvent::MouseButtonRelease, QPoint(350, 300), Qt::LeftButton, Qt::NoButton);
        // After the release a move must not drag the dialog any more, so the position compared
        // next is the old one.
        send(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog.pos(), QPoint(350, 300) - inDialog);
    }

    void contentWnd()
    {
        CBaseDialog dialog;
        // The expected warning has to be announced before the call. Qt Test fails the test if the
        // message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "CBaseDialog::SetContentWnd: Attempt to insert null QWidget");
        dialog.SetContentWnd(nullptr);
        QWidget* frame = dialog.GetSetUpUiWidget();
        // A null widget must be turned down before a layout is made, otherwise the real content
        // set next would be refused.
        QVERIFY(!frame->layout());

        QWidget* content = new QWidget;
        dialog.SetContentWnd(content);
        // The frame becomes the parent and deletes the content, so the test keeps no ownership.
        QCOMPARE(content->parentWidget(), frame);
        QGridLayout* grid = qobject_cast<QGridLayout*>(frame->layout());
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(grid->indexOf(content), 0);

        // The frame takes one layout; Qt refuses a second.
        QWidget second;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already has a layout"));
        dialog.SetContentWnd(&second);
        QCOMPARE(frame->layout(), grid);
        QCOMPARE(grid->count(), 1);
        // The refused widget remains without a parent, so its ownership stays with the caller,
        // here the stack.
        QVERIFY(!second.parentWidget());
    }

    void hideBottom()
    {
        CBaseDialogWithBottom dialog;
        dialog.HideBottom();
        // Hiding the bar renames the container back to the plain name, so style sheets treat the
        // dialog as the form without a bottom. The frame itself still exists and can be found.
        QVERIFY(dialog.findChild<QWidget*>("m_pNoBottomWidget"));
        QVERIFY(!dialog.findChild<QWidget*>("m_pWithBottomWidget"));
        QVERIFY(dialog.findChild<QWidget*>("m_pBottomFrame")->isHidden());
    }

    void setters()
    {
        CBaseDialogWithBottom dialog;
        // Each visibility is set to the opposite of its default, so a setter that does nothing is
        // caught.
        dialog.SetLeftBtnVisible(true);
        dialog.SetSaveBtnVisible(true);
        dialog.SetTipLabelVisible(true);
        dialog.SetConfirmBtnVisible(false);
        dialog.SetCancelBtnVisible(false);
        QVERIFY(!dialog.GetLeftBtn()->isHidden());
        QVERIFY(!dialog.GetSaveBtn()->isHidden());
        QVERIFY(!dialog.GetTipLabel()->isHidden());
        QVERIFY(dialog.GetConfirmBtn()->isHidden());
        QVERIFY(dialog.GetCancelBtn()->isHidden());

        dialog.SetConfirmBtnText(QStringLiteral("Apply"));
        dialog.SetCancelBtnText(QStringLiteral("Close"));
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Apply"));
        QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("Close"));
    }

    void translations()
    {
        CContextTranslator translator;
        // Installed before the dialog is built because the captions are looked up during
        // construction. It is also declared first, so it outlives the dialog.
        QCoreApplication::installTranslator(&translator);
        CBaseDialogWithBottom dialog;
        QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("[BaseDialogBottomUi]Cancel"));
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("[BaseDialogBottomUi]Confirm"));
        QCOMPARE(dialog.GetSaveBtn()->text(), QStringLiteral("[BaseDialogBottomUi]Save"));
        QCOMPARE(dialog.GetLeftBtn()->text(), QStringLiteral("[BaseDialogBottomUi]Online Devices"));
        QVERIFY(dialog.GetTipLabel()->text().isEmpty());
        // The window title comes without brackets, so it is not translated, unlike the button
        // captions.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Form"));

        dialog.SetYesAndNoText();
        // These texts use the dialog class as context, while the initial captions use the form's
        // context. A translation file needs both.
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("[CBaseDialogWithBottom]Yes"));
        QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("[CBaseDialogWithBottom]No"));
        QCoreApplication::removeTranslator(&translator);

        // Called again after the translator is gone, the same setter must give the bare source
        // texts.
        dialog.SetYesAndNoText();
        QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Yes"));
        QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("No"));
    }
};

OSTRA_TEST_MAIN(TestBaseDialog)
#include "tst_BaseDialog.moc"
