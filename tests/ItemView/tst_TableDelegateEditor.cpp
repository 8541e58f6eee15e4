/*
 * Checks the in-place editors that CTableDelegate opens in a table cell: which widget the cell's
 * roles call for, what it starts with, and what a commit writes back. The combo, path and date
 * tests follow one path through Fixture: put roles on cell (0, 0), Open() the editor through the
 * view, Commit() it through the delegate, then compare model roles and recorded signals. Combo and
 * path editors report a commit, date editors stay silent, and a line editor reports its text first
 * and the commit later from the event loop.
 */
#include "Calendar/DateTimeEdit.h"
#include "ComboBox/ComboBox.h"
#include "ComboBox/PathComboBox.h"
#include "Core/InitGuiModule.h"
#include "Core/PairData.h"
#include "ItemView/TableDelegate.h"
#include "ItemView/TableView.h"
#include "ItemView/TableWidget.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "TestSupport.h"

#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTextCodec>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

using Roles = QMap<int, QVariant>;
using PairList = QList<CMultiPairData>;

// Keys 0 and 1 hold text and icon, 368 the extra data. Icon and data are inserted only when given,
// so that Entry("y") really lacks them; combo_data() needs such an entry to show what a commit
// then does.
CMultiPairData Entry(const QString& strText, const QVariant& varData = QVariant(), const QIcon& icon = QIcon())
{
    CMultiPairData entry;
    entry.InsertPairData(0, strText);
    if (!icon.isNull())
        entry.InsertPairData(1, icon);
    if (varData.isValid())
        entry.InsertPairData(368, varData);
    return entry;
}

QIcon RedIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// The texts of a role-366 value, in either form, and which form it is.
QStringList ItemTexts(const QVariant& value)
{
    // The appended mark makes the form part of the comparison: "A" as a string list gives "A",
    // "(texts)". Without it, a list converted from one form to the other would look unchanged.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList() << QStringLiteral("(texts)");
    QStringList lst;
    for (const CMultiPairData& entry : qvariant_cast<PairList>(value))
        lst << entry.GetPairData(0).toString();
    return lst << QStringLiteral("(pairs)");
}

QStringList ComboTexts(const QComboBox* pCombo)
{
    QStringList lst;
    for (int i = 0; i < pCombo->count(); ++i)
        lst << pCombo->itemText(i);
    return lst;
}

// A shown table with the cell (0, 0) under test.
struct Fixture
{
    // The order of these members matters: the model outlives the view, and pDelegate is
    // initialised from a view that must exist by then.
    QStandardItemModel model{2, 2};
    CTableView view;
    CTableDelegate* pDelegate = qobject_cast<CTableDelegate*>(view.itemDelegate());
    QStringList lstSignals;

    explicit Fixture(const QString& strText, const Roles& roles = Roles(), bool bCheckable = false)
    {
        // The cell is complete before any signal is connected, so setting it up leaves nothing in
        // lstSignals.
        auto* pItem = new QStandardItem(strText);
        pItem->setCheckable(bCheckable);
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            pItem->setData(it.value(), it.key());
        model.setItem(0, 0, pItem);
        view.setModel(&model);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The view linked itself to the delegate when it was built, and Qt calls slots in the
        // order of connection. A commit therefore records "view combo 0" before "delegate combo
        // 0".
        QObject::connect(pDelegate, &CTableDelegate::SignalComboBoxTextChanged,
                         [this](const QModelIndex& mi) { lstSignals << QStringLiteral("delegate combo %1").arg(mi.row()); });
        QObject::connect(&view, &CAbstractItemView::SignalComboBoxTextChanged,
                         [this](const QModelIndex& mi) { lstSignals << QStringLiteral("view combo %1").arg(mi.row()); });
        QObject::connect(&view, &CAbstractItemView::SignalTextChanged,
                         [this](const QString& str) { lstSignals << QStringLiteral("view text ") + str; });
        QObject::connect(&view, &CAbstractItemView::SignalEditingFinished,
                         [this](const QModelIndex& mi) { lstSignals << QStringLiteral("view finished %1").arg(mi.row()); });
    }

    QModelIndex Cell() const { return model.index(0, 0); }
    QVariant Role(int nRole) const { return model.data(Cell(), nRole); }
    QWidget* Open()
    {
        // The cast reaches the public edit(index) of QAbstractItemView, whatever the derived view
        // declares under that name. indexWidget() then returns the editor, or null if none was
        // opened.
        static_cast<QAbstractItemView&>(view).edit(Cell());
        return view.indexWidget(Cell());
    }
    // Calls the delegate directly and leaves the editor open, so a test can check the write by
    // itself, apart from the view's own closing of editors.
    void Commit(QWidget* pEditor) { pDelegate->setModelData(pEditor, &model, Cell()); }
};

// The GUI text codec for one test, restored after it.
struct CodecScope
{
    // Read before the constructor's body replaces the codec. The destructor also runs when a
    // failed check leaves the test early, so the next test does not inherit this codec.
    QTextCodec* pOld = GetGuiTextCodec();
    explicit CodecScope(const char* name) { InitGuiTextCodec(QTextCodec::codecForName(name)); }
    ~CodecScope() { InitGuiTextCodec(pOld); }
};

void TypeText(QWidget* pWidget, const QString& strText)
{
    // QTest::keyClicks handles ASCII only.
    for (const QChar ch : strText) {
        // The key code is 0: the line edit takes the character from the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &release);
    }
}

} // namespace

// The macro specialises a Qt template and needs global scope, so it stands outside the unnamed
// namespace, after the alias.
Q_DECLARE_METATYPE(Roles)

class TestTableDelegateEditor : public QObject
{
    Q_OBJECT

private slots:
    void editorChoice_data()
    {
        QTest::addColumn<Roles>("roles");
        QTest::addColumn<QString>("strClass");
        const QVariant varList = QStringList{"A"};
        const QVariant varPath = QStringList{"/data", "T", "*.txt"};
        const QVariant varDateTime = QDateTime(QDate(2024, 5, 1), QTime(13, 45));
        const QVariant varDate = QDate(2024, 5, 1);
        // The roles count in the order 366, 371, 369, 370, and the first one present decides. The
        // "over" rows set later ones as well, to pin that order down.
        QTest::newRow("366") << Roles{{366, varList}} << "OstraGUIToolkit::CComboBox";
        QTest::newRow("366 over all") << Roles{{366, varList}, {371, varPath}, {369, varDateTime}, {370, varDate}}
                                      << "OstraGUIToolkit::CComboBox";
        QTest::newRow("371") << Roles{{371, varPath}} << "OstraGUIToolkit::CPathComboBox";
        QTest::newRow("371 over dates") << Roles{{371, varPath}, {369, varDateTime}, {370, varDate}}
                                        << "OstraGUIToolkit::CPathComboBox";
        QTest::newRow("369") << Roles{{369, varDateTime}} << "OstraGUIToolkit::CDateTimeEdit";
        QTest::newRow("369 over 370") << Roles{{369, varDateTime}, {370, varDate}} << "OstraGUIToolkit::CDateTimeEdit";
        QTest::newRow("370") << Roles{{370, varDate}} << "OstraGUIToolkit::CYearMonthDayEdit";
        QTest::newRow("none") << Roles() << "OstraGUIToolkit::CLineEdit";
        // 376 and 377 do not choose a widget; they restrict what the line edit accepts, as
        // lineValidator() shows.
        QTest::newRow("376 and 377") << Roles{{376, QRegExp("x")}, {377, 4}} << "OstraGUIToolkit::CLineEdit";
    }

    void editorChoice()
    {
        QFETCH(Roles, roles);
        QFETCH(QString, strClass);
        Fixture f(QStringLiteral("A"), roles);
        QWidget* pEditor = f.Open();
        QVERIFY(pEditor);
        // The class name is compared because a cast would also accept a subclass.
        QCOMPARE(QString::fromLatin1(pEditor->metaObject()->className()), strClass);
        QCOMPARE(pEditor->parentWidget(), f.view.viewport());
    }

    void noEditorForAnInvalidIndex()
    {
        Fixture f(QStringLiteral("A"));
        QWidget parent;
        // The parent is empty to begin with, so a widget created and then abandoned would show up
        // among its children.
        QVERIFY(!f.pDelegate->createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
        QVERIFY(parent.children().isEmpty());
    }

    void combo_data()
    {
        QTest::addColumn<QVariant>("varItems");
        QTest::addColumn<QString>("strText");
        QTest::addColumn<QVariant>("varCurrent");
        QTest::addColumn<QStringList>("lstItems");
        QTest::addColumn<int>("nCurrent");
        QTest::addColumn<QStringList>("lstModelItems");
        QTest::addColumn<int>("nChoose");
        QTest::addColumn<QString>("strCommitted");
        QTest::addColumn<QVariant>("varData");

        const QVariant varABC = QStringList{"A", "B", "C"};
        const QVariant varOld = QStringLiteral("old");
        // "B" is found at 1, so the list stays as it is. Choosing 2 commits "C"; plain strings
        // carry no data, so role 368 keeps "old".
        QTest::newRow("text found") << varABC << "B" << QVariant() << QStringList{"A", "B", "C"} << 1
                                    << QStringList{"A", "B", "C", "(texts)"} << 2 << "C" << varOld;
        QTest::newRow("found exactly, case counts") << varABC << "b" << QVariant()
                                                    << QStringList{"A", "B", "C", "b"} << 3
                                                    << QStringList{"A", "B", "C", "b", "(texts)"} << 3 << "b"
                                                    << varOld;
        QTest::newRow("text appended") << varABC << "D" << QVariant() << QStringList{"A", "B", "C", "D"} << 3
                                       << QStringList{"A", "B", "C", "D", "(texts)"} << 3 << "D" << varOld;
        // A 367 of -1 is a value, not a missing one: nothing is selected although "B" is in the
        // list, and the commit writes -1 back.
        QTest::newRow("367 = -1") << varABC << "B" << QVariant(-1) << QStringList{"A", "B", "C"} << -1
                                  << QStringList{"A", "B", "C", "(texts)"} << -1 << "" << varOld;
        // By its text the cell would start at 2; role 367 puts it at 0.
        QTest::newRow("367 wins over the text") << varABC << "C" << QVariant(0) << QStringList{"A", "B", "C"} << 0
                                                << QStringList{"A", "B", "C", "(texts)"} << 0 << "A" << varOld;
        const QVariant varPairs = QVariant::fromValue(PairList{Entry("x", "dx", RedIcon()), Entry("y")});
        // The chosen "x" carries data and an icon. The commit moves both into the cell, so 368
        // turns from "old" to "dx".
        QTest::newRow("pairs, data written") << varPairs << "y" << QVariant() << QStringList{"x", "y"} << 1
                                             << QStringList{"x", "y", "(pairs)"} << 0 << "x" << QVariant("dx");
        // "y" has no data, and the commit leaves the old 368 in place rather than clearing it.
        QTest::newRow("pairs, no data kept") << varPairs << "x" << QVariant() << QStringList{"x", "y"} << 0
                                             << QStringList{"x", "y", "(pairs)"} << 1 << "y" << varOld;
        // The appended text becomes a pair entry too, so the list keeps its form.
        QTest::newRow("pairs, text appended") << varPairs << "z" << QVariant() << QStringList{"x", "y", "z"} << 2
                                              << QStringList{"x", "y", "z", "(pairs)"} << 2 << "z" << varOld;
        // A single string is neither form: the list starts empty.
        QTest::newRow("other type") << QVariant(QStringLiteral("A")) << "D" << QVariant() << QStringList{"D"} << 0
                                    << QStringList{"D", "(pairs)"} << 0 << "D" << varOld;
    }

    void combo()
    {
        QFETCH(QVariant, varItems);
        QFETCH(QString, strText);
        QFETCH(QVariant, varCurrent);
        QFETCH(QStringList, lstItems);
        QFETCH(int, nCurrent);
        QFETCH(QStringList, lstModelItems);
        QFETCH(int, nChoose);
        QFETCH(QString, strCommitted);
        QFETCH(QVariant, varData);
        Roles roles{{366, varItems}, {368, QStringLiteral("old")}};
        if (varCurrent.isValid())
            roles.insert(367, varCurrent);
        Fixture f(strText, roles);
        auto* pCombo = qobject_cast<CComboBox*>(f.Open());
        QVERIFY(pCombo);
        QCOMPARE(ComboTexts(pCombo), lstItems);
        QCOMPARE(pCombo->currentIndex(), nCurrent);
        // The model holds the extended list before any commit.
        QCOMPARE(ItemTexts(f.Role(366)), lstModelItems);
        QCOMPARE(pCombo->size(), f.view.visualRect(f.Cell()).size());
        // Equal minimum and maximum fix the size, so a long entry cannot widen the combo beyond
        // its cell.
        QCOMPARE(pCombo->minimumSize(), pCombo->maximumSize());
        QCOMPARE(pCombo->geometry(), f.view.visualRect(f.Cell()));
        // Appending a text and selecting the start entry must not be reported as a change.
        QVERIFY(f.lstSignals.isEmpty());

        // In some rows this entry is already current and the call changes nothing; the commit
        // still has to write and report it.
        pCombo->setCurrentIndex(nChoose);
        f.Commit(pCombo);
        QCOMPARE(f.Role(Qt::EditRole).toString(), strCommitted);
        QCOMPARE(f.Role(367), QVariant(nChoose));
        QCOMPARE(f.Role(368), varData);
        const QVariant varIcon = f.Role(Qt::DecorationRole);
        QCOMPARE(varIcon.userType(), qMetaTypeId<QIcon>());
        // A commit sets an icon in every row, a null one if the entry has none. "dx" marks the one
        // entry that has an icon.
        QCOMPARE(varIcon.value<QIcon>().isNull(), varData != QVariant("dx"));
        QCOMPARE(f.lstSignals, QStringList({"view combo 0", "delegate combo 0"}));
    }

    void path_data()
    {
        QTest::addColumn<QVariant>("varPath");
        QTest::addColumn<QStringList>("lstItems");
        // The first string alone becomes an item; title and filter may be missing.
        QTest::newRow("path, title, filter") << QVariant(QStringList{"/data", "T", "*.txt"}) << QStringList{"/data"};
        QTest::newRow("path only") << QVariant(QStringList{"/data"}) << QStringList{"/data"};
        QTest::newRow("path and title") << QVariant(QStringList{"/data", "T"}) << QStringList{"/data"};
        QTest::newRow("empty path") << QVariant(QStringList{"", "T", "*"}) << QStringList{GetTargetPath()};
        // With no path in the list, the combo offers GetTargetPath() instead.
        QTest::newRow("empty list") << QVariant(QStringList()) << QStringList{GetTargetPath()};
        // A single string is not taken as a path, even if it looks like one: the combo stays
        // empty.
        QTest::newRow("not a list") << QVariant(QStringLiteral("/data")) << QStringList();
    }

    void path()
    {
        QFETCH(QVariant, varPath);
        QFETCH(QStringList, lstItems);
        Fixture f(QStringLiteral("cell"), Roles{{371, varPath}});
        auto* pPath = qobject_cast<CPathComboBox*>(f.Open());
        QVERIFY(pPath);
        QCOMPARE(ComboTexts(pPath), lstItems);
        QCOMPARE(pPath->geometry(), f.view.visualRect(f.Cell()));
        f.Commit(pPath);
        QCOMPARE(f.Role(Qt::EditRole).toString(), lstItems.value(0));
        QCOMPARE(f.lstSignals, QStringList({"view combo 0", "delegate combo 0"}));
    }

    void dates_data()
    {
        QTest::addColumn<int>("nRole");
        QTest::addColumn<QVariant>("varValue");
        QTest::addColumn<QVariant>("varCommitted");
        QTest::addColumn<QString>("strText");
        const QDateTime dateTime(QDate(2024, 5, 1), QTime(13, 45));
        QTest::newRow("date-time keeps its time out of the text") << 369 << QVariant(dateTime) << QVariant(dateTime)
                                                                  << "2024-05-01";
        // 1960 lies below the editor's lower limit, so the commit writes the epoch. The expected
        // text is computed at run time because the epoch is taken in local time: west of Greenwich
        // it falls on 1969-12-31.
        QTest::newRow("date-time before the epoch is clamped")
            << 369 << QVariant(QDateTime(QDate(1960, 1, 1), QTime(8, 0)))
            << QVariant(QDateTime::fromSecsSinceEpoch(0)) << QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd");
        QTest::newRow("date") << 370 << QVariant(QDate(2023, 2, 3)) << QVariant(QDate(2023, 2, 3)) << "2023-02-03";
    }

    void dates()
    {
        QFETCH(int, nRole);
        QFETCH(QVariant, varValue);
        QFETCH(QVariant, varCommitted);
        QFETCH(QString, strText);
        Fixture f(QStringLiteral("cell"), Roles{{nRole, varValue}});
        // QDateTimeEdit is the common base of both date editors, so one cast serves roles 369 and
        // 370.
        auto* pEdit = qobject_cast<QDateTimeEdit*>(f.Open());
        QVERIFY(pEdit);
        f.Commit(pEdit);
        QCOMPARE(f.Role(nRole), varCommitted);
        QCOMPARE(f.Role(Qt::EditRole).toString(), strText);
        QVERIFY(f.lstSignals.isEmpty());
    }

    void dateEdited()
    {
        Fixture f(QStringLiteral("cell"), Roles{{370, QDate(2023, 2, 3)}});
        auto* pEdit = qobject_cast<CYearMonthDayEdit*>(f.Open());
        QVERIFY(pEdit);
        pEdit->setDate(QDate(2025, 12, 31));
        f.Commit(pEdit);
        QCOMPARE(f.Role(370), QVariant(QDate(2025, 12, 31)));
        // QStandardItem keeps one value for EditRole and DisplayRole, so this text is the same one
        // that dates() reads through the other role.
        QCOMPARE(f.Role(Qt::DisplayRole).toString(), QStringLiteral("2025-12-31"));
    }

    void lineValidator_data()
    {
        QTest::addColumn<Roles>("roles");
        QTest::addColumn<bool>("bValidator");
        QTest::addColumn<QString>("strTyped");
        QTest::addColumn<QString>("strKept");
        QTest::newRow("neither role") << Roles() << false << "abcdefghijkl" << "cellabcdefghijkl";
        // The limit counts bytes in the GUI codec. "cell" already uses 4, so six of the twelve
        // letters fit into 10.
        QTest::newRow("377 = 10, ASCII") << Roles{{377, 10}} << true << "abcdefghijkl" << "cellabcdef";
        // This letter takes 2 bytes in UTF-8: 4 + 3 * 2 = 10, and the fourth one is refused.
        QTest::newRow("377 = 10, two-byte letters") << Roles{{377, 10}} << true
                                                    << QString::fromUtf8("ééééééé") << QString::fromUtf8("cellééé");
        // A limit of -1 means none: no validator is installed.
        QTest::newRow("377 = -1") << Roles{{377, -1}} << false << "abcdefghijkl" << "cellabcdefghijkl";
        // The expression names what is forbidden, not what is allowed. Digits are dropped one by
        // one and typing goes on after them.
        QTest::newRow("376 forbids digits") << Roles{{376, QRegExp("[0-9]")}} << true << "a1b2" << "cellab";
        // Both apply at once: the digits are refused, "ab" brings the text to 6 bytes and "c" no
        // longer fits.
        QTest::newRow("376 and 377") << Roles{{376, QRegExp("[0-9]")}, {377, 6}} << true << "a1b2c" << "cellab";
    }

    void lineValidator()
    {
        QFETCH(Roles, roles);
        QFETCH(bool, bValidator);
        QFETCH(QString, strTyped);
        QFETCH(QString, strKept);
        // The byte counts depend on this codec. Declared before the fixture, it stays in force
        // until the editor is gone.
        CodecScope codec("UTF-8");
        Fixture f(QStringLiteral("cell"), roles);
        auto* pEdit = qobject_cast<CLineEdit*>(f.Open());
        QVERIFY(pEdit);
        QCOMPARE(pEdit->validator() != nullptr, bValidator);
        if (bValidator) {
            QVERIFY(qobject_cast<const CRegExpValidator*>(pEdit->validator()));
            QCOMPARE(pEdit->validator()->parent(), pEdit);
        }
        QCOMPARE(pEdit->text(), QStringLiteral("cell"));
        // Puts the cursor behind "cell" and drops any selection; otherwise the first letter typed
        // would replace the selected text.
        pEdit->end(false);
        TypeText(pEdit, strTyped);
        QCOMPARE(pEdit->text(), strKept);
    }

    void startTextIsCut()
    {
        CodecScope codec("UTF-8");
        Fixture f(QStringLiteral("start"), Roles{{377, 4}});
        auto* pEdit = qobject_cast<QLineEdit*>(f.Open());
        QVERIFY(pEdit);
        // The limit also holds for the text the cell already had: "start" is 5 bytes, so its last
        // letter goes.
        QCOMPARE(pEdit->text(), QStringLiteral("star"));
    }

    void returnReportsTextThenCommit()
    {
        Fixture f(QStringLiteral("cell"));
        auto* pEdit = qobject_cast<QLineEdit*>(f.Open());
        QVERIFY(pEdit);
        pEdit->setText(QStringLiteral("new"));
        // The text is reported while this call runs; the commit needs the event loop, which does
        // not turn again until the waiting check below.
        QTest::keyClick(pEdit, Qt::Key_Return);
        QVERIFY(!f.lstSignals.isEmpty());
        QCOMPARE(f.lstSignals.first(), QStringLiteral("view text new"));
        QVERIFY(!f.lstSignals.contains(QStringLiteral("view finished 0")));
        // The commit comes through a queued call.
        QTRY_VERIFY(f.lstSignals.contains(QStringLiteral("view finished 0")));
        QCOMPARE(f.lstSignals.indexOf(QStringLiteral("view finished 0")), 1);
        QCOMPARE(f.Role(Qt::DisplayRole).toString(), QStringLiteral("new"));
    }

    void viewGoesWithAFocusedEditor()
    {
        // Held by pointer, so the test can destroy it at a chosen moment, with the editor still
        // open and focused.
        auto pView = std::make_unique<CTableView>();
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("cell")));
        pView->setModel(&model);
        pView->show();
        QVERIFY(QTest::qWaitForWindowExposed(pView.get()));
        // A widget has the focus only while its window is active, and activation may take a while;
        // hence the waiting check on hasFocus().
        pView->activateWindow();
        static_cast<QAbstractItemView*>(pView.get())->edit(model.index(0, 0));
        auto* pEdit = qobject_cast<QLineEdit*>(pView->indexWidget(model.index(0, 0)));
        QVERIFY(pEdit);
        pEdit->setFocus();
        QTRY_VERIFY(pEdit->hasFocus());
        auto* pDelegate = qobject_cast<CTableDelegate*>(pView->itemDelegate());
        QSignalSpy spyDelegate(pDelegate, &CTableDelegate::SignalEditTextChanged);
        QSignalSpy spyView(pView.get(), &CAbstractItemView::SignalTextChanged);
        // The editor reports its text as it loses the focus on the way out;
        // the half-destroyed view must not be reached.
        pView.reset();
        // The spies keep their own lists, so they can be read after the view is gone. The 1 from
        // the delegate shows that the focus loss was reported at all; without it the 0 for the
        // view would prove nothing.
        QCOMPARE(spyView.count(), 0);
        QCOMPARE(spyDelegate.count(), 1);
    }

    void checkableLineEditorSitsRightOfTheBox_data()
    {
        QTest::addColumn<bool>("bCheckable");
        QTest::addColumn<int>("nShift");
        // 24 is the decoration width of 20 plus 4. The editor moves right by that and gets as much
        // narrower: (34, 5, 176, 30), with its right edge still at 209.
        QTest::newRow("checkable") << true << 24;
        QTest::newRow("plain") << false << 0;
    }

    void checkableLineEditorSitsRightOfTheBox()
    {
        QFETCH(bool, bCheckable);
        QFETCH(int, nShift);
        Fixture f(QStringLiteral("cell"), Roles(), bCheckable);
        auto* pEdit = qobject_cast<QLineEdit*>(f.Open());
        QVERIFY(pEdit);
        QStyleOptionViewItem option;
        option.rect = QRect(10, 5, 200, 30);
        option.decorationSize = QSize(20, 20);
        f.pDelegate->updateEditorGeometry(pEdit, option, f.Cell());
        // Without a check box the exact place is left open, and just the missing shift is checked.
        if (bCheckable)
            QCOMPARE(pEdit->geometry(), QRect(10 + nShift, 5, 200 - nShift, 30));
        else
            QVERIFY(pEdit->geometry().left() < 10 + 24);
    }

    void tableWidgetLineEditorsLeaveTheBoxSpace()
    {
        CTableWidget widget;
        widget.SetColumnCount(1);
        widget.AddTopLevelItem();
        widget.SetText(0, 0, QStringLiteral("abc"));
        // edit() opens nothing for a cell that is not editable. The flags already set are kept,
        // among them the check box flag that the next line confirms.
        widget.SetFlags(0, 0, widget.GetFlags(0, 0) | Qt::ItemIsEditable);
        QVERIFY(widget.GetFlags(0, 0) & Qt::ItemIsUserCheckable);
        widget.resize(300, 200);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QModelIndex miCell = widget.GetIndex(0, 0);
        static_cast<QAbstractItemView&>(widget).edit(miCell);
        auto* pEdit = qobject_cast<QLineEdit*>(widget.indexWidget(miCell));
        QVERIFY(pEdit);
        // A view without an icon size of its own takes its decoration size from this metric, so it
        // stands where the previous test had 20.
        const int nBox = widget.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &widget);
        QCOMPARE(pEdit->geometry().left(), widget.visualRect(miCell).left() + nBox + 4);
    }
};

OSTRA_TEST_MAIN(TestTableDelegateEditor)
#include "tst_TableDelegateEditor.moc"
