/*
 * Drives the custom layout dialog as a user would and checks the list, the file on disk, the
 * messages and the change signal against one another. A test opens the dialog on a prepared file,
 * then types, drags and clicks; the file is read back by a separate editor, so the dialog's own
 * state cannot hide a missing write. Questions and the name dialog are modal and block the click
 * that opens them, so the answer has to be armed before that click. Messages are recognised by the
 * texts requested from a recording translator, and refused names by the visible tool tip. The
 * layout file, the tool tip and the recorder outlive a dialog, so they are reset around each test.
 */
#include "CutWnd/CustomLayoutEdit.h"

#include "Button/PushButton.h"
#include "Core/InitGuiModule.h"
#include "CutWnd/ConfigurableLayoutWidget.h"
#include "CutWnd/LayoutNameEdit.h"
#include "Dialog/InformationDlg.h"
#include "ItemView/ListView.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "ToolTip/ToolTip.h"
#include "EditorProbe.h"
#include "FileSizeLimit.h"
#include "LayoutFixtures.h"
#include "ModalDriver.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace OstraGUIToolkit;
using namespace LayoutFixtures;

namespace {

using Type = struSplitTypeData::SplitType;
using Changed = CCustomLayoutEdit::ConfigChangedType;

// Both texts are compared with the tool tip and also looked up as translation sources, so they
// must match the dialog's strings letter for letter.
const QString kEmpty = "Name cannot be empty.";
const QString kExists = "Layout name is exist.";
// The context of the texts that the dialog requests itself. Those of its form are found under the
// class name without the namespace, as contexts() shows.
const QString kOwnContext = "OstraGUIToolkit::CCustomLayoutEdit";

// A grid of single cells under a name of its own.
QByteArray Named(int iType, const QString& strName, int iRows, int iColumns)
{
    QByteArray config = Grid(iType, iRows, iColumns);
    // Grid() names a layout after its type number, and that text is what gets swapped. The name
    // goes in unescaped, so it must not contain XML special characters.
    config.replace("<Name>" + QByteArray::number(iType) + "</Name>", "<Name>" + strName.toUtf8() + "</Name>");
    return config;
}

// A (201) 4 x 4 and B (202) 2 x 3, a shape the combo box does not offer.
QByteArray Fixture()
{
    return Document(Named(201, "A", 4, 4) + Named(202, "B", 2, 3));
}

// Names and types run in step, L0 with 201, L1 with 202 and so on. Five is the most the dialog
// takes before it disables Add.
QByteArray Layouts(int iCount)
{
    QByteArray body;
    for (int i = 0; i < iCount; ++i)
        body += Named(201 + i, QString("L%1").arg(i), 3, 3);
    return Document(body);
}

} // namespace

// The dialog works on one fixed file, so these tests share it and depend on init and cleanup to
// restore it between them.
class TestCustomLayoutEdit : public QObject
{
    Q_OBJECT

private:
    // The place where the dialog itself looks, not a temporary path. Set once and removed after
    // each test.
    QString m_strFile;
    // Remembers the texts requested since the last Clear(), which is how tests tell whether a
    // notice or a question was raised.
    OstraTest::CRecordingTranslator m_translator;
    // Null until Open() is called, so the helpers below that reach into the dialog need that call
    // first.
    std::unique_ptr<CCustomLayoutEdit> m_pDialog;

    CCustomLayoutEdit& Open(const QByteArray& file = Fixture())
    {
        // A null array means that no file is to be written; opensWithoutLayouts uses that after
        // deleting the one from init().
        if (!file.isNull())
            WriteFile(m_strFile, file);
        m_pDialog = std::make_unique<CCustomLayoutEdit>(nullptr);
        m_pDialog->show();
        // The clicks need a window that is on screen and laid out. A timeout only warns, and the
        // checks of the test then decide.
        if (!QTest::qWaitForWindowExposed(m_pDialog.get()))
            qWarning("dialog not exposed");
        return *m_pDialog;
    }

    // The widgets are found by object name, so a renamed one gives null here.
    CListWidget* List() const { return m_pDialog->findChild<CListWidget*>("m_pLayoutListWidget"); }
    CLineEdit* NameEdit() const { return m_pDialog->findChild<CLineEdit*>("m_pEdtLayoutName"); }
    QComboBox* Combo() const { return m_pDialog->findChild<QComboBox*>("m_pCboRowColType"); }
    CConfigurableLayoutWidget* Editor() const
    {
        // The spelling of this object name is the dialog's own and has to be kept; a corrected one
        // would find nothing.
        return m_pDialog->findChild<CConfigurableLayoutWidget*>("m_pConfiguarbleLayoutWidget");
    }
    CPushButton* Button(const char* name) const { return m_pDialog->findChild<CPushButton*>(name); }
    void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // The dialog's confirm button is the one labelled "Save"; pressing it leaves the dialog open.
    void Save() const { QTest::mouseClick(m_pDialog->GetConfirmBtn(), Qt::LeftButton); }

    QStringList Texts() const
    {
        QStringList texts;
        for (int i = 0; i < List()->count(); ++i)
            texts << List()->item(i)->text();
        return texts;
    }

    // "name type" of every custom layout of the file, in file order.
    QStringList Stored() const
    {
        // A fresh editor reads the file from disk, so the result does not depend on what the
        // dialog holds. Entries that are not custom layouts are left out.
        CConfigurableLayoutWidget reader;
        reader.Init(m_strFile);
        QVector<LayoutConfigStruct> configs;
        reader.GetCustomLayoutConfigs(configs);
        QStringList list;
        for (const LayoutConfigStruct& config : configs)
            list << QString("%1 %2").arg(config.strName).arg(int(config.eType));
        return list;
    }

    // A press and release on the list's viewport, as a user's click.
    void PressAt(const QPoint& pos) const
    {
        OstraTest::Mouse::Press(List()->viewport(), pos);
        OstraTest::Mouse::Release(List()->viewport(), pos);
    }

    QPoint RowCentre(int iRow) const
    {
        // The item's rectangle stays empty until that layout pass, and a click at its centre would
        // miss the row.
        QListWidgetItem* pItem = List()->item(iRow);
        // The icon view lays its items out on a later pass.
        if (!QTest::qWaitFor([&] { return !List()->visualItemRect(pItem).isEmpty(); }, 2000))
            qWarning("list items not laid out");
        // The rectangle is in viewport coordinates, the same that PressAt() sends its events to.
        return List()->visualItemRect(pItem).center();
    }

    void ClickRow(int iRow) const { PressAt(RowCentre(iRow)); }

    // Runs fn with a driver that answers no to a question; true when one came.
    bool Asked(const std::function<void()>& fn) const
    {
        // Armed before fn, which would otherwise block in the modal dialog. The wait below is
        // longer than the driver's 200, so an unused driver cannot answer a dialog opened by a
        // later step. When a question does come it is answered with no, so pending changes are
        // dropped.
        auto asked = OstraTest::RejectNextModal(200);
        fn();
        if (!*asked)
            QTest::qWait(300); // until the unused driver has given up
        return *asked;
    }

    // A drag across unit cells (0, 0) to (1, 1) of the 4 x 4 grid, then Merge.
    void MergeTopLeft() const
    {
        // Needs layout A or another 4 x 4 grid to be shown, since the drag points are computed for
        // that size.
        OstraTest::Mouse::Drag(Editor(), EditorProbe::Centre(4, 4, 0, 0), EditorProbe::Centre(4, 4, 1, 1));
        Click("m_pBtnMerge");
    }

    // Answers the name dialog with the name.
    static std::shared_ptr<const OstraTest::ModalGuard> NameNextDialog(const QString& strName)
    {
        // The name is captured by value, because the handler runs after this function has
        // returned.
        return OstraTest::GuardNextModal([strName](QWidget* pModal) {
            auto* pNameEdit = qobject_cast<CLayoutNameEdit*>(pModal);
            // Leaves a wrong dialog unanswered, so the guard has to deal with it and the failure
            // shows in the test.
            if (!pNameEdit) {
                qWarning() << "not the name dialog:" << pModal;
                return;
            }
            pNameEdit->findChild<CLineEdit*>("m_pNameEdit")->setText(strName);
            QTest::mouseClick(pNameEdit->GetConfirmBtn(), Qt::LeftButton);
        });
    }

private slots:
    void initTestCase()
    {
        m_strFile = GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml");
        // The file's directory need not exist before the first run, and writing the fixture would
        // fail without it.
        QVERIFY(QDir().mkpath(QFileInfo(m_strFile).path()));
        // Installed before the first dialog is built, since the form requests its texts while it
        // is created.
        m_translator.Install();
    }

    void init()
    {
        // A test that needs other content replaces this through Open(); one that needs no file has
        // to delete it first.
        QVERIFY(WriteFile(m_strFile, Fixture()));
        // The tool tip is shared by the whole program, so one left by an earlier test would look
        // like a refusal in the next.
        CToolTip::HideTipImmediately();
        m_translator.Clear();
    }

    void cleanup()
    {
        m_pDialog.reset(); // the notification pop-up goes with it
        // A static flag that survives the dialog, so it is put back by hand for the next test.
        CInformationDlg::m_bInfoDlgShow = false;
        CToolTip::HideTipImmediately();
        QFile::remove(m_strFile);
    }

    void form()
    {
        CCustomLayoutEdit& dialog = Open();
        QCOMPARE(dialog.GetTitle(), QString("Edit Custom Layout"));
        // Equal minimum and maximum sizes make the dialog fixed, which in turn keeps the editor at
        // the size its grid positions are computed for.
        QCOMPARE(dialog.minimumSize(), QSize(900, 620));
        QCOMPARE(dialog.maximumSize(), QSize(900, 620));
        QVERIFY(!dialog.GetCloseBtn()->isHidden());
        QCOMPARE(dialog.GetConfirmBtn()->text(), QString("Save"));
        QVERIFY(dialog.GetCancelBtn()->isHidden());

        QWidget* pFrame = dialog.GetSetUpUiWidget();
        QCOMPARE(pFrame->objectName(), QString("m_pContentFrame"));
        QCOMPARE(pFrame->windowTitle(), QString("CViewNameEdit"));
        auto* pGrid = qobject_cast<QGridLayout*>(pFrame->layout());
        QVERIFY(pGrid);
        QCOMPARE(pGrid->spacing(), 6);
        QCOMPARE(pGrid->contentsMargins(), QMargins(9, 9, 9, 9));
        int r = 0, c = 0, rs = 0, cs = 0;
        pGrid->getItemPosition(pGrid->indexOf(List()), &r, &c, &rs, &cs);
        // Row, column, row span and column span: the list fills the left column over three rows,
        // and the editor stands beside the last of them.
        QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({1, 0, 3, 1}));
        pGrid->getItemPosition(pGrid->indexOf(Editor()), &r, &c, &rs, &cs);
        QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({3, 1, 1, 1}));

        // The size that EditorProbe::Centre() needs for its points to hit the right cells.
        QCOMPARE(Editor()->size(), QSize(676, 450));
        QCOMPARE(List()->minimumWidth(), 186);
        QCOMPARE(List()->maximumWidth(), 186);
        QCOMPARE(List()->viewMode(), QListView::IconMode);
        QCOMPARE(List()->flow(), QListView::TopToBottom);
        QCOMPARE(List()->resizeMode(), QListView::Adjust);
        QCOMPARE(List()->textElideMode(), Qt::ElideRight);
        QCOMPARE(List()->spacing(), 2);
        QCOMPARE(List()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(dialog.findChild<QLabel*>("m_pLabelLayoutName")->text(), QString("LayoutName:"));
        QCOMPARE(NameEdit()->size(), QSize(140, 24));
        // The cast also fails for a null pointer, so this covers both the presence and the kind of
        // the validator.
        QVERIFY(qobject_cast<const CRegExpValidator*>(NameEdit()->validator()));
        QCOMPARE(Combo()->size(), QSize(140, 24));
        // Found as a QComboBox, so the class name is compared to make sure that the toolkit's own
        // one is used.
        QCOMPARE(QString(Combo()->metaObject()->className()), QString("OstraGUIToolkit::CComboBox"));

        const struct
        {
            const char* name;
            const char* text;
            const char* image;
        } buttons[] = {{"m_pBtnAdd", "Add", ":/OstraGUIToolkit/Icon/Images/Icon/Add.png"},
                       {"m_pBtnRemove", "Remove", ":/OstraGUIToolkit/Icon/Images/Icon/Delete.png"},
                       {"m_pBtnMerge", "Merge", ":/OstraGUIToolkit/CutWnd/Images/CutWnd/Merge.png"},
                       {"m_pBtnUndoMerge", "Undo Merge", ":/OstraGUIToolkit/CutWnd/Images/CutWnd/Separate.png"}};
        for (const auto& b : buttons) {
            QVERIFY2(Button(b.name), b.name);
            QCOMPARE(Button(b.name)->text(), QString(b.text));
            QVERIFY2(OstraTest::IsPlaceholder(Button(b.name)->icon().pixmap(16, 16), b.image), b.name);
        }

        QStringList combo;
        for (int i = 0; i < Combo()->count(); ++i)
            combo << QString("%1 %2").arg(Combo()->itemText(i)).arg(Combo()->itemData(i).toInt());
        // The number behind each text is the split type of that grid, the same pairs as in
        // gridMappings_data().
        QCOMPARE(combo, (QStringList{"3 x 3 4", "4 x 4 8", "5 x 5 15", "6 x 6 18"}));

        // Tab order of the form, the widgets' own children skipped.
        const QList<QWidget*> order{Button("m_pBtnAdd"), Button("m_pBtnRemove"), List(), NameEdit(), Combo(),
                                    Button("m_pBtnMerge"), Button("m_pBtnUndoMerge")};
        QList<QWidget*> chain;
        // The focus chain is a ring. If a widget were missing, the walk would meet the others
        // again, still reach seven entries and stop, and the comparison would then fail.
        for (QWidget* pWidget = order.first(); chain.size() < order.size(); pWidget = pWidget->nextInFocusChain()) {
            if (order.contains(pWidget))
                chain << pWidget;
        }
        QCOMPARE(chain, order);
    }

    void opensOnFirstLayout()
    {
        Open();
        QCOMPARE(Texts(), (QStringList{"A", "B"}));
        QCOMPARE(List()->currentRow(), 0);
        QCOMPARE(NameEdit()->text(), QString("A"));
        QCOMPARE(Combo()->currentText(), QString("4 x 4"));
        QVERIFY(Button("m_pBtnAdd")->isEnabled());
        QVERIFY(Button("m_pBtnRemove")->isEnabled());
        QVERIFY(m_pDialog->GetConfirmBtn()->isEnabled());
        QVERIFY(Editor()->isEnabled());
        for (int i = 0; i < 2; ++i) {
            QListWidgetItem* pItem = List()->item(i);
            QCOMPARE(pItem->data(Qt::ToolTipRole).toString(), pItem->text());
            // The row's layout type travels in the user data, 201 for the first row and 202 for
            // the second.
            QCOMPARE(pItem->data(Qt::UserRole).toUInt(), 201u + i);
            QCOMPARE(pItem->data(Qt::SizeHintRole).toSize(), QSize(180, 60));
            // 68 is Qt's AlignBottom (64) plus AlignHCenter (4): the name stands centred below the
            // picture.
            QCOMPARE(pItem->data(Qt::TextAlignmentRole).toInt(), 68);
            QVERIFY(OstraTest::IsPlaceholder(pItem->icon().pixmap(16, 16),
                                             ":/OstraGUIToolkit/CutWnd/Images/CutWnd/UserDefinedList.png"));
        }
        // B's 2 x 3 shape has no combo entry, and the grid is left as loaded.
        QVERIFY(!Asked([&] { ClickRow(1); }));
        QCOMPARE(NameEdit()->text(), QString("B"));
        // No entry is selected for 2 x 3. The click back to A must not raise a question either, so
        // an empty combo box does not count as a change.
        QCOMPARE(Combo()->currentIndex(), -1);
        QVERIFY(!Asked([&] { ClickRow(0); }));
        QCOMPARE(Combo()->currentText(), QString("4 x 4"));
    }

    void opensWithoutLayouts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no layouts") << Document("");
        // 4 and 300 are not custom layout types, so the list stays empty although the file has
        // entries.
        QTest::newRow("only other types") << Document(Named(4, "S", 3, 3) + Named(300, "C", 2, 2));
        QTest::newRow("no file") << QByteArray();
    }

    void opensWithoutLayouts()
    {
        QFETCH(QByteArray, file);
        // init() has written the fixture, which would still be there in the "no file" case.
        QFile::remove(m_strFile);
        Open(file);
        QCOMPARE(List()->count(), 0);
        QVERIFY(Button("m_pBtnAdd")->isEnabled());
        // Without a current layout there is nothing to edit, save or remove, so Add is the one way
        // on.
        for (QWidget* pWidget : {static_cast<QWidget*>(m_pDialog->GetConfirmBtn()), static_cast<QWidget*>(NameEdit()),
                                 static_cast<QWidget*>(Combo()), static_cast<QWidget*>(Button("m_pBtnMerge")),
                                 static_cast<QWidget*>(Button("m_pBtnUndoMerge")), static_cast<QWidget*>(Editor()),
                                 static_cast<QWidget*>(Button("m_pBtnRemove"))})
            QVERIFY2(!pWidget->isEnabled(), qPrintable(pWidget->objectName()));
        QVERIFY(NameEdit()->text().isEmpty());
        // The combo box falls back to its first entry, which is also the size a new layout gets.
        QCOMPARE(Combo()->currentText(), QString("3 x 3"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("name of B") << "B" << kExists;
        // Blanks are trimmed before the check, so they count as an empty name.
        QTest::newRow("blanks") << "   " << kEmpty;
        QTest::newRow("empty") << "" << kEmpty;
    }

    void saveRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        Open();
        const QByteArray before = ReadFile(m_strFile);
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        NameEdit()->setText(name);
        Save();
        QVERIFY(CToolTip::IsVisible());
        QCOMPARE(CToolTip::Text(), tip);
        // The focus goes back to the name, so the user can correct it at once.
        QCOMPARE(m_pDialog->focusWidget(), NameEdit());
        // A refused name must stop the save before the file is touched, and neither the signal nor
        // the notice may follow.
        QCOMPARE(ReadFile(m_strFile), before);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(Texts(), (QStringList{"A", "B"}));
        QVERIFY(!m_translator.Contains(kOwnContext, "Saved."));
    }

    void saveTrimmed()
    {
        Open();
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        // Trimmed, this is the layout's own name, which is no clash. The stored name has lost the
        // blank.
        NameEdit()->setText("A ");
        Save();
        QVERIFY(!CToolTip::IsVisible());
        QCOMPARE(Stored(), (QStringList{"A 201", "B 202"}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Changed>(), CCustomLayoutEdit::ConfigChangedType_Save);
        // The signal names the kind of change and the type it concerns, so a listener can update
        // that one layout.
        QCOMPARE(spy.at(0).at(1).value<Type>(), Type(201));
        QVERIFY(m_translator.Contains(kOwnContext, "Saved."));
        QVERIFY(!m_translator.Contains(kOwnContext, "Saving the layout failed."));
        // Clean again: another row asks nothing.
        QVERIFY(!Asked([&] { ClickRow(1); }));
        QCOMPARE(NameEdit()->text(), QString("B"));
    }

    void renameAndSave()
    {
        Open();
        NameEdit()->setText("Big");
        MergeTopLeft();
        Save();
        QCOMPARE(Stored(), (QStringList{"Big 201", "B 202"}));
        QCOMPARE(Texts(), (QStringList{"Big", "B"}));
        // The tool tip repeats the name, as a long one is cut off in the narrow list, so both have
        // to change together.
        QCOMPARE(List()->item(0)->data(Qt::ToolTipRole).toString(), QString("Big"));
        QCOMPARE(EditorProbe::WrittenCells(m_strFile).first(), QString("0,0,2,2"));
        QVERIFY(!m_pDialog->isHidden()); // saving leaves the dialog open
    }

    void gridSizeIsAChange()
    {
        Open();
        Combo()->setCurrentIndex(2); // "5 x 5"
        // Armed first, because the click on the row blocks until the question is answered.
        auto asked = OstraTest::RejectNextModal();
        ClickRow(1);
        QVERIFY(*asked);
        QVERIFY(m_translator.Contains(kOwnContext, "Do you want to save the modified layout settings?"));
        QVERIFY(m_translator.Contains(kOwnContext, "Information"));
        QCOMPARE(NameEdit()->text(), QString("B")); // no: the row changes, nothing saved
        // Answering no leaves the stored 4 x 4 grid, although 5 x 5 was already shown.
        QCOMPARE(EditorProbe::WrittenCells(m_strFile), EditorProbe::Units(4, 4));

        // Picked again and saved: the file holds a fresh 5 x 5 grid.
        ClickRow(0);
        Combo()->setCurrentIndex(2);
        Save();
        QCOMPARE(EditorProbe::WrittenCells(m_strFile), EditorProbe::Units(5, 5));
        QCOMPARE(Combo()->currentText(), QString("5 x 5"));
    }

    void questionOnRowChange_data()
    {
        // Columns: the answer, the name typed before it, the row that is current afterwards, the
        // first cell then in the file, and the tool tip expected, if there is one.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("firstCell");
        QTest::addColumn<QString>("tip");
        QTest::newRow("yes, empty name: the row stays") << true << " " << 0 << "0,0,1,1" << kEmpty;
        QTest::newRow("yes, name of B: the row stays") << true << "B" << 0 << "0,0,1,1" << kExists;
        QTest::newRow("yes: saved, then the row changes") << true << "A" << 1 << "0,0,2,2" << "";
        QTest::newRow("no: the merge is dropped") << false << "A" << 1 << "0,0,1,1" << "";
    }

    void questionOnRowChange()
    {
        QFETCH(bool, yes);
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QString, firstCell);
        QFETCH(QString, tip);
        Open();
        // The merge alone is a pending change, so the question comes even in the rows where the
        // name stays "A".
        MergeTopLeft();
        NameEdit()->setText(name);
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        auto answered = yes ? OstraTest::AcceptNextModal() : OstraTest::RejectNextModal();
        const QPoint pos = RowCentre(1);
        PressAt(pos);
        QVERIFY(*answered);
        // A refused name holds the user on the old row, where the edit can still be put right.
        QCOMPARE(List()->currentRow(), row);
        QCOMPARE(CToolTip::IsVisible(), !tip.isEmpty());
        if (!tip.isEmpty())
            QCOMPARE(CToolTip::Text(), tip);
        QCOMPARE(EditorProbe::WrittenCells(m_strFile).first(), firstCell);
        // A first cell of 0,0,2,2 means that the merge was written, and just then the signal may
        // come, once.
        QCOMPARE(spy.count(), firstCell == "0,0,2,2" ? 1 : 0);
        // The notice and the signal go together: both follow a write and neither comes without
        // one.
        QCOMPARE(m_translator.Contains(kOwnContext, "Saved."), spy.count() == 1);
        // Coming back loads A afresh. If the dropped merge were still there, leaving or returning
        // would ask again.
        if (row == 1) {
            // Back on A: what the file holds, without a question.
            QVERIFY(!Asked([&] { ClickRow(0); }));
            QCOMPARE(NameEdit()->text(), QString("A"));
        }
    }

    void pressesThatChangeNothing_data()
    {
        QTest::addColumn<bool>("onCurrentRow");
        QTest::newRow("current row") << true;
        QTest::newRow("empty space") << false;
    }

    void pressesThatChangeNothing()
    {
        QFETCH(bool, onCurrentRow);
        Open();
        // Something must be pending, or a press that wrongly changed the row would raise no
        // question and could slip through.
        MergeTopLeft();
        const QRect viewport = List()->viewport()->rect();
        // Near the lower edge of the list, where its two entries do not reach.
        const QPoint pos = onCurrentRow ? RowCentre(0) : QPoint(viewport.center().x(), viewport.bottom() - 3);
        // Checks the position itself. Both sides are negated to turn the pointer into a bool: an
        // item must be there exactly when the case asks for one.
        QVERIFY(!List()->itemAt(pos) == !onCurrentRow);
        QVERIFY(!Asked([&] { PressAt(pos); }));
        QCOMPARE(List()->currentRow(), 0);
        QCOMPARE(NameEdit()->text(), QString("A"));
    }

    // A double click alone would act as a press on another item.
    void doubleClickDoesNothing()
    {
        Open();
        QSignalSpy spy(List(), &QListWidget::itemDoubleClicked);
        const QPoint pos = RowCentre(1);
        QVERIFY(!Asked([&] {
            // Sent by hand, because QTest::mouseDClick would send ordinary presses as well, and
            // those do change the row.
            QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(List()->viewport(), &dbl);
        }));
        QCOMPARE(List()->currentRow(), 0);
        QCOMPARE(spy.count(), 0);
    }

    void addLimit()
    {
        Open(Layouts(5));
        QCOMPARE(List()->count(), 5);
        // Five layouts use up the types 201 to 205, so Add is off until one of them goes.
        QVERIFY(!Button("m_pBtnAdd")->isEnabled());
        auto confirmed = OstraTest::AcceptNextModal();
        Click("m_pBtnRemove");
        QVERIFY(*confirmed);
        QCOMPARE(List()->count(), 4);
        QVERIFY(Button("m_pBtnAdd")->isEnabled());
    }

    void removeRows_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("current");
        // The row before the removed one becomes current, and row 0 stays at 0: removing 2 leads
        // to 1, removing 1 to 0, and removing 0 to 0, where the next layout has moved up.
        QTest::newRow("row 2 of 3") << 2 << QStringList{"L0", "L1"} << 1;
        QTest::newRow("row 1 of 3") << 1 << QStringList{"L0", "L2"} << 0;
        QTest::newRow("row 0 of 3") << 0 << QStringList{"L1", "L2"} << 0;
    }

    void removeRows()
    {
        QFETCH(int, removed);
        QFETCH(QStringList, left);
        QFETCH(int, current);
        Open(Layouts(3));
        ClickRow(removed);
        QCOMPARE(List()->currentRow(), removed);
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        auto confirmed = OstraTest::AcceptNextModal();
        Click("m_pBtnRemove");
        QVERIFY(*confirmed);
        QCOMPARE(Texts(), left);
        QCOMPARE(List()->currentRow(), current);
        // The form has to follow the list; a name left from the removed layout could be saved over
        // another one.
        QCOMPARE(NameEdit()->text(), left.at(current));
        QCOMPARE(Stored().size(), 2);
        // The layout that is gone must be the chosen one by name and type, for row 1 "L1 202".
        QVERIFY(!Stored().contains(QString("L%1 %2").arg(removed).arg(201 + removed)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Changed>(), CCustomLayoutEdit::ConfigChangedType_Remove);
        // The signal carries the type that was removed, not that of the row selected afterwards.
        QCOMPARE(spy.at(0).at(1).value<Type>(), Type(201 + removed));
        QVERIFY(m_translator.Contains(kOwnContext, "Are you sure to delete the selected custom layout?"));
    }

    void removeDeclined()
    {
        Open();
        const QByteArray before = ReadFile(m_strFile);
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        auto declined = OstraTest::RejectNextModal();
        Click("m_pBtnRemove");
        QVERIFY(*declined);
        QCOMPARE(Texts(), (QStringList{"A", "B"}));
        QCOMPARE(ReadFile(m_strFile), before);
        QCOMPARE(spy.count(), 0);
    }

    // Pinned: the grid keeps the removed layout's cells, disabled.
    void removeLast()
    {
        Open(Document(Named(201, "A", 4, 4)));
        // The merge makes the cells recognisable, so the check at the end can tell kept cells from
        // a fresh grid.
        MergeTopLeft();
        auto confirmed = OstraTest::AcceptNextModal();
        Click("m_pBtnRemove");
        QVERIFY(*confirmed);
        QCOMPARE(List()->count(), 0);
        QVERIFY(Stored().isEmpty());
        QVERIFY(!Editor()->isEnabled());
        QVERIFY(!m_pDialog->GetConfirmBtn()->isEnabled());
        QVERIFY(NameEdit()->text().isEmpty());
        QVERIFY(Button("m_pBtnAdd")->isEnabled());
        // Keeps the removed layout's size, unlike a dialog opened without layouts, which shows 3 x
        // 3.
        QCOMPARE(Combo()->currentText(), QString("4 x 4"));
        // Reading the editor's cells writes a file, which goes to a directory of its own and not
        // over the layout file.
        QTemporaryDir probe;
        QCOMPARE(EditorProbe::Cells(*Editor(), probe.filePath("probe.xml")).first(), QString("0,0,2,2"));
    }

    void add()
    {
        Open();
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        auto named = NameNextDialog("N");
        Click("m_pBtnAdd");
        OSTRA_VERIFY_MODAL(named);
        QCOMPARE(Texts(), (QStringList{"A", "B", "N"}));
        QCOMPARE(List()->currentRow(), 2);
        // 132 is Qt's AlignVCenter (128) plus AlignHCenter (4). A new item thus differs from those
        // read on opening, which have 68.
        QCOMPARE(List()->item(2)->data(Qt::TextAlignmentRole).toInt(), 132);
        // 201 and 202 are in use, so the new layout takes the next free type.
        QCOMPARE(List()->item(2)->data(Qt::UserRole).toUInt(), 203u);
        QCOMPARE(List()->item(2)->data(Qt::ToolTipRole).toString(), QString("N"));
        QCOMPARE(NameEdit()->text(), QString("N"));
        QCOMPARE(Combo()->currentText(), QString("3 x 3"));
        QCOMPARE(Stored(), (QStringList{"A 201", "B 202", "N 203"}));
        // Index 2 is the third layout in the file. It is written at once as nine single cells,
        // without a press on Save.
        QCOMPARE(EditorProbe::WrittenCells(m_strFile, 2), EditorProbe::Units(3, 3));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Changed>(), CCustomLayoutEdit::ConfigChangedType_Add);
        QCOMPARE(spy.at(0).at(1).value<Type>(), Type(203));
        // The new layout is clean.
        QVERIFY(!Asked([&] { ClickRow(0); }));
    }

    void addCancelled()
    {
        Open();
        const QByteArray before = ReadFile(m_strFile);
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        // Cancelling the name dialog must leave the list and the file as they were, so no
        // half-made layout remains.
        auto cancelled = OstraTest::GuardClickOnNextModal("m_pCancelBtn");
        Click("m_pBtnAdd");
        OSTRA_VERIFY_MODAL(cancelled);
        QCOMPARE(Texts(), (QStringList{"A", "B"}));
        QCOMPARE(ReadFile(m_strFile), before);
        QCOMPARE(spy.count(), 0);
    }

    void addAfterQuestion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("firstStored");
        QTest::newRow("valid name: saved, then added") << "X" << true << "X 201";
        QTest::newRow("empty name: nothing added") << "" << false << "A 201";
    }

    void addAfterQuestion()
    {
        QFETCH(QString, name);
        QFETCH(bool, added);
        QFETCH(QString, firstStored);
        Open();
        // Changing the name is a pending change, so Add asks about it before the name dialog can
        // open.
        NameEdit()->setText(name);
        std::shared_ptr<const OstraTest::ModalGuard> named;
        // Two dialogs follow each other within one click. The handler for the second is armed
        // inside the first, just before accepting; armed earlier, it would meet the question
        // instead of the name dialog.
        auto answered = OstraTest::OnNextModal([&](QWidget* pQuestion) {
            if (added)
                named = NameNextDialog("N");
            qobject_cast<QDialog*>(pQuestion)->accept();
        });
        Click("m_pBtnAdd");
        QVERIFY(*answered);
        // With an empty name the save is refused and no name dialog opens, so there is no guard to
        // check.
        if (added)
            OSTRA_VERIFY_MODAL(named);
        QCOMPARE(Stored().first(), firstStored);
        QCOMPARE(List()->count(), added ? 3 : 2);
        // The tip appears just in the refused case, where it explains why nothing was added.
        QCOMPARE(CToolTip::IsVisible(), !added);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("firstStored");
        // The name is the one already shown, so setting it again must not count as a change.
        QTest::newRow("unchanged") << false << -1 << "A" << true << "A 201";
        QTest::newRow("no") << true << 0 << "X" << true << "A 201";
        QTest::newRow("yes") << true << 1 << "X" << true << "X 201";
        // The refused name cancels the closing, since the edit would be lost otherwise.
        QTest::newRow("yes, empty name: stays open") << true << 1 << "" << false << "A 201";
    }

    void closing()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, name);
        QFETCH(bool, closed);
        QFETCH(QString, firstStored);
        Open();
        if (changed)
            MergeTopLeft();
        NameEdit()->setText(name);
        if (answer < 0) {
            // A question here would be answered with no and reported, so the test fails instead of
            // hanging.
            QVERIFY(!Asked([&] { m_pDialog->GetCloseBtn()->click(); }));
        } else {
            auto answered = answer == 1 ? OstraTest::AcceptNextModal() : OstraTest::RejectNextModal();
            m_pDialog->GetCloseBtn()->click();
            QVERIFY(*answered);
        }
        QCOMPARE(m_pDialog->isVisible(), !closed);
        // Answering no closes the dialog but drops the new name: the file still begins with A.
        QCOMPARE(Stored().first(), firstStored);
        // A save on closing shows no notice.
        QVERIFY(!m_translator.Contains(kOwnContext, "Saved."));
    }

    void keys()
    {
        Open();
        NameEdit()->setText("K");
        // Escape neither closes the dialog nor drops the typed name, which the next key press
        // saves.
        QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
        QVERIFY(m_pDialog->isVisible());
        // Return acts as Save and, like the button, leaves the dialog open.
        QTest::keyClick(m_pDialog.get(), Qt::Key_Return);
        QVERIFY(m_pDialog->isVisible());
        QCOMPARE(Stored().first(), QString("K 201"));
    }

    void gridMappings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("cells");
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("8") << 8 << 4;
        QTest::newRow("15") << 15 << 5;
        QTest::newRow("18") << 18 << 6;
        // This and the two rows below have no square grid in the combo box, a custom type
        // included, and give 0 for both numbers.
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("201") << 201 << 0;
        QTest::newRow("0") << 0 << 0;
    }

    void gridMappings()
    {
        QFETCH(int, type);
        QFETCH(int, cells);
        Open();
        // Values that no case expects, so the check notices if an unknown type left the outputs
        // unwritten.
        int iRow = -7, iCol = -7;
        m_pDialog->SplitTypeToRowColNum(iRow, iCol, Type(type));
        QCOMPARE(iRow, cells);
        QCOMPARE(iCol, cells);
        // The way back is unique for the four offered grids alone; with 0 x 0 there is no type to
        // return to.
        if (cells > 0)
            QCOMPARE(int(m_pDialog->RowColNumToSplitType(cells, cells)), type);
    }

    void gridMappingsBack_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("type");
        QTest::newRow("3 x 3") << 3 << 3 << 4;
        QTest::newRow("6 x 6") << 6 << 6 << 18;
        // Only squares from 3 to 6 have a type. Other shapes give 0, which is why a 2 x 3 layout
        // has no combo box entry.
        QTest::newRow("3 x 4") << 3 << 4 << 0;
        QTest::newRow("2 x 2") << 2 << 2 << 0;
        QTest::newRow("7 x 7") << 7 << 7 << 0;
    }

    void gridMappingsBack()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, type);
        Open();
        QCOMPARE(int(m_pDialog->RowColNumToSplitType(rows, columns)), type);
    }

    void enableConfigLayout()
    {
        Open();
        // Switches the parts that edit a layout. Add and Remove act on the list and keep their
        // state.
        m_pDialog->EnableConfigLayout(false);
        for (QWidget* pWidget : QList<QWidget*>{NameEdit(), Combo(), Button("m_pBtnMerge"),
                                                Button("m_pBtnUndoMerge"), Editor()})
            QVERIFY(!pWidget->isEnabled());
        QVERIFY(Button("m_pBtnAdd")->isEnabled());
        QVERIFY(Button("m_pBtnRemove")->isEnabled());
        m_pDialog->EnableConfigLayout(true);
        QVERIFY(Editor()->isEnabled());
    }

    void contexts()
    {
        Open();
        // Translations are looked up by context and text, so a form text that moved to the other
        // context would lose its translation.
        for (const char* text : {"CViewNameEdit", "Add", "Remove", "Merge", "Undo Merge", "LayoutName:"})
            QVERIFY2(m_translator.Contains("CCustomLayoutEdit", text), text);
        for (const char* text : {"Edit Custom Layout", "Save", "LayoutName"})
            QVERIFY2(m_translator.Contains(kOwnContext, text), text);
        // The refusal texts are requested when they are needed, so both refusals have to be
        // provoked first.
        NameEdit()->clear();
        Save();
        QVERIFY(m_translator.Contains(kOwnContext, kEmpty));
        NameEdit()->setText("B");
        Save();
        QVERIFY(m_translator.Contains(kOwnContext, kExists));
        QVERIFY(!m_translator.Contains("CCustomLayoutEdit", "3 x 3")); // untranslated
    }

    void stringConnection()
    {
        Open();
        // A string connection matches the signature as text. The parameter types must be written
        // as the signal declares them, without the namespace, or the spy is not valid.
        QSignalSpy spy(m_pDialog.get(),
                       SIGNAL(SignalConfigChanged(CCustomLayoutEdit::ConfigChangedType, struSplitTypeData::SplitType)));
        QVERIFY(spy.isValid());
        // Nothing was edited, yet Save still writes and signals; the button does not depend on a
        // pending change.
        Save();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Changed>(), CCustomLayoutEdit::ConfigChangedType_Save);
        QCOMPARE(spy.at(0).at(1).value<Type>(), Type(201));
    }

    // Mend: "Saved." and the signal only after a write that succeeded.
    void failedSave()
    {
        Open();
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        // Saving works on the existing file and does not create one, so deleting it makes the
        // write fail.
        QVERIFY(QFile::remove(m_strFile));
        NameEdit()->setText("X");
        Save();
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_translator.Contains(kOwnContext, "Saving the layout failed."));
        QVERIFY(!m_translator.Contains(kOwnContext, "Saved."));
        // The list takes over a new name only after a successful write, so A is still shown.
        QCOMPARE(Texts(), (QStringList{"A", "B"}));
        QVERIFY(!QFile::exists(m_strFile));

        // Still pending: the next row change asks.
        m_translator.Clear();
        // With the file back, a second Save goes through without typing anything again: the name X
        // outlived the failure.
        QVERIFY(WriteFile(m_strFile, Fixture()));
        Save();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Changed>(), CCustomLayoutEdit::ConfigChangedType_Save);
        QCOMPARE(spy.at(0).at(1).value<Type>(), Type(201));
        QVERIFY(m_translator.Contains(kOwnContext, "Saved."));
        QVERIFY(!m_translator.Contains(kOwnContext, "Saving the layout failed."));
        QCOMPARE(Texts(), (QStringList{"X", "B"}));
    }

    void failedSaveOnQuestion_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("row change") << "row";
        QTest::newRow("close") << "close";
    }

    void failedSaveOnQuestion()
    {
        QFETCH(QString, via);
        Open();
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        NameEdit()->setText("X");
        const QPoint pos = RowCentre(1);
        // Makes the save fail after the user has said yes, when the row change or the closing is
        // already under way.
        QVERIFY(QFile::remove(m_strFile));
        auto yes = OstraTest::AcceptNextModal();
        if (via == "row")
            PressAt(pos);
        else
            m_pDialog->GetCloseBtn()->click();
        QVERIFY(*yes);
        QCOMPARE(spy.count(), 0);
        // A failed write is reported but does not hold the user back, unlike a refused name, which
        // keeps the row and the dialog.
        QVERIFY(m_translator.Contains(kOwnContext, "Saving the layout failed."));
        QVERIFY(!m_translator.Contains(kOwnContext, "Saved."));
        QCOMPARE(Texts(), (QStringList{"A", "B"}));
        // What comes next is unchanged: the row changes, the dialog closes.
        if (via == "row")
            QCOMPARE(List()->currentRow(), 1);
        else
            QVERIFY(!m_pDialog->isVisible());
    }

    void failedAdd()
    {
        Open();
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        // The name dialog still works without the file; the failure comes afterwards, when the
        // named layout is to be written.
        QVERIFY(QFile::remove(m_strFile));
        auto named = NameNextDialog("N");
        Click("m_pBtnAdd");
        OSTRA_VERIFY_MODAL(named);
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_translator.Contains(kOwnContext, "Saving the layout failed."));
        // The item stays until the dialog is opened again.
        QCOMPARE(Texts(), (QStringList{"A", "B", "N"}));
        QCOMPARE(List()->currentRow(), 2);
    }

    // Pinned: the item leaves the list although the file kept the layout.
    void failedRemove()
    {
        Open();
        const QByteArray before = ReadFile(m_strFile);
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        bool bDone = false;
        auto confirmed = OstraTest::AcceptNextModal();
        // 32 bytes are less than the file that would remain with B, so the removal cannot be
        // written. The result is copied out, as a check inside the lambda would leave just the
        // lambda.
        QVERIFY(OstraTest::WithFileSizeLimit(32, [&] { Click("m_pBtnRemove"); bDone = *confirmed; }));
        QVERIFY(bDone);
        QCOMPARE(ReadFile(m_strFile), before);
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_translator.Contains(kOwnContext, "Saving the layout failed."));
        QCOMPARE(Texts(), (QStringList{"B"}));
        // The form moves on to the remaining row just as after a removal that was written.
        QCOMPARE(NameEdit()->text(), QString("B"));
    }

    // After a removal that failed to write, the file may hold five layouts
    // while four are listed: Add must not save over the shown one.
    void addWithoutFreeType()
    {
        // The full number of layouts. The failed removal below takes one from the list but not
        // from the file, so no type is free although Add is enabled.
        Open(Layouts(5));
        auto confirmed = OstraTest::AcceptNextModal();
        QVERIFY(OstraTest::WithFileSizeLimit(32, [&] { Click("m_pBtnRemove"); }));
        QVERIFY(*confirmed);
        QCOMPARE(List()->count(), 4);
        const QByteArray before = ReadFile(m_strFile);
        QSignalSpy spy(m_pDialog.get(), &CCustomLayoutEdit::SignalConfigChanged);
        // The failed removal requested the same failure text. Without clearing, the last check
        // would pass even if Add reported nothing.
        m_translator.Clear();
        auto named = NameNextDialog("N");
        Click("m_pBtnAdd");
        OSTRA_VERIFY_MODAL(named);
        // With no free type there is nothing to store under. The layout shown must not be written
        // in place of the new one, and no item may appear.
        QCOMPARE(ReadFile(m_strFile), before);
        QCOMPARE(Texts(), (QStringList{"L1", "L2", "L3", "L4"}));
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_translator.Contains(kOwnContext, "Saving the layout failed."));
    }

    // Mend: names are checked against the list, one just saved included.
    void namesFollowTheList()
    {
        Open();
        NameEdit()->setText("X");
        Save();
        QCOMPARE(Texts(), (QStringList{"X", "B"}));

        // Shared with the handler, which holds its own copy of the pointer, so the flag stays
        // valid whichever of the two ends first.
        auto bRefused = std::make_shared<bool>(false);
        auto named = OstraTest::GuardNextModal([bRefused](QWidget* pModal) {
            auto* pNameEdit = qobject_cast<CLayoutNameEdit*>(pModal);
            if (!pNameEdit) {
                qWarning() << "not the name dialog:" << pModal;
                return; // the guard rejects it
            }
            // X is known from the list alone, as it was saved after the dialog opened. It must be
            // refused with the tip while the name dialog stays open.
            pNameEdit->findChild<CLineEdit*>("m_pNameEdit")->setText("X");
            QTest::mouseClick(pNameEdit->GetConfirmBtn(), Qt::LeftButton);
            *bRefused = pNameEdit->isVisible() && CToolTip::IsVisible() && CToolTip::Text() == kExists;
            // A was the first layout's name until the rename, so it is free again and accepted on
            // the second try.
            pNameEdit->findChild<CLineEdit*>("m_pNameEdit")->setText("A");
            QTest::mouseClick(pNameEdit->GetConfirmBtn(), Qt::LeftButton);
        });
        Click("m_pBtnAdd");
        OSTRA_VERIFY_MODAL(named);
        QVERIFY(*bRefused);
        QCOMPARE(Texts(), (QStringList{"X", "B", "A"}));

        // The shown layout's own name is no clash; another's is.
        ClickRow(1);
        NameEdit()->setText("A");
        Save();
        QCOMPARE(CToolTip::Text(), kExists);
        NameEdit()->setText("B");
        Save();
        QCOMPARE(Stored(), (QStringList{"X 201", "B 202", "A 203"}));
    }

    // Mend: a save in answer to the question counts as saved.
    void questionSaveIsClean()
    {
        Open();
        NameEdit()->setText("X");
        auto answered = OstraTest::OnNextModal([](QWidget* pQuestion) {
            // Armed before the question is accepted, because the name dialog opens straight after
            // the save. It is cancelled, so the save is the one effect left to check.
            OstraTest::ClickOnNextModal("m_pCancelBtn");
            qobject_cast<QDialog*>(pQuestion)->accept();
        });
        Click("m_pBtnAdd");
        QVERIFY(*answered);
        QCOMPARE(Stored(), (QStringList{"X 201", "B 202"}));
        QCOMPARE(Texts(), (QStringList{"X", "B"}));
        // X is already stored. If that save had not cleared the pending change, this click would
        // ask about it a second time.
        QVERIFY(!Asked([&] { ClickRow(1); }));
        QCOMPARE(NameEdit()->text(), QString("B"));
    }
};

OSTRA_TEST_MAIN(TestCustomLayoutEdit)
#include "tst_CustomLayoutEdit.moc"
