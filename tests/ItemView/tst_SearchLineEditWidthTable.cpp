/*
 * Exercises a line edit frame that offers suggestions in a table below it. Text typed into the
 * edit is reported by SignalFocusInOrDataChanged, the owner answers with SetTextList, and the
 * arrow keys then walk through the rows while the edit shows the current one. The tests check that
 * suggestions put in by the frame are not reported as typing, since that would trigger a new
 * search. The table is a child of the frame's parent, not of the frame, so several tests cover who
 * deletes it and in which order.
 */
#include "FocusWindow.h"
#include "ItemView/SearchLineEditWidthTable.h"
#include "ItemView/TableWidget.h"
#include "LineEdit/LineEdit.h"
#include "TestSupport.h"

#include <QHeaderView>
#include <QVBoxLayout>

using namespace OstraGUIToolkit;

namespace {

const QStringList kSuggestions{"abc", "abd", "abe"};

// A frame inside a plain parent, which also holds the suggestion table.
struct Fixture
{
    // The order of these members matters: the frame needs its parent and the spy needs the frame.
    // Destruction runs backwards, so the spy goes first and the parent then deletes the frame.
    QWidget parent;
    CSearchLineEditWidthTable* pFrame = new CSearchLineEditWidthTable(&parent);
    QSignalSpy spy{pFrame, SIGNAL(SignalFocusInOrDataChanged(QString))};

    CLineEdit* Edit() const { return pFrame->findChild<CLineEdit*>(); }
    // Searched from the parent because the table is the frame's sibling; a search below pFrame
    // would not find it.
    CTableWidget* Table() const { return parent.findChild<CTableWidget*>(); }
    int CurrentRow() const
    {
        const QModelIndex miCurrent = Table()->currentIndex();
        return miCurrent.isValid() ? miCurrent.row() : -1;
    }
    // QTest has no text for Key_Select, so the event is sent as it is.
    void Key(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Edit(), &press);
    }
};

// The frame in a parent with a layout, shown in a window whose other line
// edit can take the focus.
struct FocusFixture
{
    QWidget* pContainer = new QWidget;
    CSearchLineEditWidthTable* pFrame = new CSearchLineEditWidthTable(pContainer);
    OstraTest::CFocusWindow window{pContainer};

    FocusFixture()
    {
        // Only the frame goes into the layout. The table stays a free child of the container, so
        // the layout does not place it.
        auto* pLayout = new QVBoxLayout(pContainer);
        pLayout->addWidget(pFrame);
    }
    CLineEdit* Edit() const { return pFrame->findChild<CLineEdit*>(); }
    CTableWidget* Table() const { return pContainer->findChild<CTableWidget*>(); }
};

// A table created by a frame without a parent has no parent either and is a top-level widget, so
// this is how the tests find it.
QList<QWidget*> TopLevelTables()
{
    QList<QWidget*> lstTables;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (qobject_cast<CTableWidget*>(pWidget))
            lstTables.append(pWidget);
    return lstTables;
}

} // namespace

class TestSearchLineEditWidthTable : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        Fixture f;
        QVERIFY(f.Edit());
        QVERIFY(f.Table());
        QCOMPARE(f.Table()->parentWidget(), &f.parent);
        QCOMPARE(f.pFrame->focusPolicy(), Qt::StrongFocus);
        QVERIFY(f.Table()->isHidden());
        QVERIFY(f.Table()->isHeaderHidden() || f.Table()->header()->isHidden());
        QCOMPARE(f.Table()->model()->columnCount(), 1);
        QCOMPARE(f.Table()->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(f.Edit()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(f.Edit()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void typingReportsEachChange()
    {
        Fixture f;
        QTest::keyClicks(f.Edit(), "ab");
        // One signal per keystroke, each with the whole text so far and not just the new
        // character.
        QCOMPARE(OstraTest::SpyArguments<QString>(f.spy), (QStringList{"a", "ab"}));
        QCOMPARE(f.pFrame->GetText(), QString("ab"));
    }

    void focusInReports()
    {
        FocusFixture f;
        f.Edit()->setText("cam");
        QSignalSpy spy(f.pFrame, SIGNAL(SignalFocusInOrDataChanged(QString)));
        QVERIFY(f.window.Activate());
        // Activating the window may already put the focus into the edit. Moving it away and
        // clearing the spy makes sure that the one report counted comes from the setFocus() below.
        f.window.Other()->setFocus();
        spy.clear();
        f.Edit()->setFocus();
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), QStringList{"cam"});
    }

    void setTextList_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("shown");

        QTest::newRow("three rows") << QStringList() << kSuggestions << true;
        QTest::newRow("empty hides an open table") << kSuggestions << QStringList() << false;
        QTest::newRow("replaces the rows") << QStringList{"x", "y", "z", "w"} << QStringList{"q"} << true;
    }

    void setTextList()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, texts);
        QFETCH(bool, shown);

        Fixture f;
        // isVisible() is true only when the ancestors are shown as well, so without this the table
        // would count as invisible even after SetTextList opened it.
        f.parent.show();
        if (!before.isEmpty()) {
            f.pFrame->SetTextList(before);
            QVERIFY(f.Table()->isVisible());
        }
        f.pFrame->SetTextList(texts);
        QCOMPARE(f.Table()->isVisible(), shown);
        QCOMPARE(f.Table()->GetRowCount(), texts.size());
        for (int r = 0; r < texts.size(); ++r)
            QCOMPARE(f.Table()->GetText(r, 0), texts.at(r));
        QCOMPARE(f.spy.count(), 0);
    }

    // Keys are sent to the line edit, as a user types them; "D" is Down and
    // "U" is Up.
    void walking_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("currentRow");

        // The walk is a ring of the three rows plus the typed text "ab", which stands for no
        // current row (-1). "DDDD" goes abc, abd, abe and back to "ab"; "U" from "ab" enters at
        // the last row; "UUD" goes abe, abd, abe.
        QTest::newRow("down to the first") << "D" << "abc" << 0;
        QTest::newRow("down to the last") << "DDD" << "abe" << 2;
        QTest::newRow("past the last") << "DDDD" << "ab" << -1;
        QTest::newRow("up after past the last") << "DDDDU" << "abe" << 2;
        QTest::newRow("up from nothing") << "U" << "abe" << 2;
        QTest::newRow("above the first") << "DU" << "ab" << -1;
        QTest::newRow("down again after the reset") << "DUD" << "abc" << 0;
        QTest::newRow("up and down") << "UUD" << "abe" << 2;
    }

    void walking()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, currentRow);

        Fixture f;
        QTest::keyClicks(f.Edit(), "ab");
        f.pFrame->SetTextList(kSuggestions);
        // Typing "ab" has already been reported twice. After clearing, a count of zero shows that
        // the walk itself reports nothing, not even when it puts the typed text back.
        f.spy.clear();
        for (const QChar ch : keys)
            f.Key(ch == 'D' ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(f.pFrame->GetText(), shown);
        QCOMPARE(f.CurrentRow(), currentRow);
        QCOMPARE(f.spy.count(), 0);
        // Leaving the rows must clear the selection too, or a row would stay highlighted while the
        // edit shows the typed text.
        if (currentRow < 0)
            QVERIFY(f.Table()->selectionModel()->selectedIndexes().isEmpty());
    }

    void walkingAnEmptyTable()
    {
        Fixture f;
        QTest::keyClicks(f.Edit(), "ab");
        f.spy.clear();
        // SetTextList was never called, so there is no row to enter: both keys leave the typed
        // text alone.
        f.Key(Qt::Key_Down);
        f.Key(Qt::Key_Up);
        QCOMPARE(f.pFrame->GetText(), QString("ab"));
        QCOMPARE(f.CurrentRow(), -1);
        QCOMPARE(f.spy.count(), 0);
    }

    void confirmKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Select") << int(Qt::Key_Select);
    }

    // The shown suggestion becomes the typed text: walking past the end now
    // brings it back.
    void confirmKeys()
    {
        QFETCH(int, key);

        Fixture f;
        f.parent.show();
        QTest::keyClicks(f.Edit(), "ab");
        f.pFrame->SetTextList(kSuggestions);
        f.Key(Qt::Key_Down);
        f.Key(Qt::Key_Down);
        f.spy.clear();
        f.Key(Qt::Key(key));
        QVERIFY(!f.Table()->isVisible());
        QCOMPARE(f.pFrame->GetText(), QString("abd"));
        QCOMPARE(f.spy.count(), 0);
        // Two Downs had reached row 1, "abd", and confirming keeps that row current. The next Down
        // goes to row 2, "abe", and the one after it passes the end, which restores "abd" and no
        // longer "ab".
        f.Key(Qt::Key_Down);
        f.Key(Qt::Key_Down);
        QCOMPARE(f.pFrame->GetText(), QString("abd"));
        QCOMPARE(f.CurrentRow(), -1);
    }

    void keysReachTheParent()
    {
        // A key event that a child leaves unaccepted is passed on to its parent widget. Recording
        // the keys here shows that the frame acts on Down and Return without swallowing them, so
        // an enclosing dialog can still react.
        struct KeyParent : QWidget
        {
            QList<int> keys;
            void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
        } parent;
        auto* pFrame = new CSearchLineEditWidthTable(&parent);
        CLineEdit* pEdit = pFrame->findChild<CLineEdit*>();
        QTest::keyClick(pEdit, Qt::Key_Down);
        QTest::keyClick(pEdit, Qt::Key_Return);
        QCOMPARE(parent.keys, (QList<int>{Qt::Key_Down, Qt::Key_Return}));
    }

    // Only the frame's own connections are lifted while a suggestion is put
    // in: the line edit still reports its text changes.
    void suggestionsReachTheLineEditSignals()
    {
        FocusFixture f;
        QVERIFY(f.window.Activate());
        f.Edit()->setFocus();
        QTest::keyClicks(f.Edit(), "ab");
        f.pFrame->SetTextList(kSuggestions);
        // Both spies start after the typing and the filling, so they hold only what the Down key
        // causes.
        QSignalSpy editSpy(f.Edit(), SIGNAL(SignalEditingFinished(QString)));
        QSignalSpy frameSpy(f.pFrame, SIGNAL(SignalFocusInOrDataChanged(QString)));
        QTest::keyClick(f.Edit(), Qt::Key_Down);
        QCOMPARE(OstraTest::SpyArguments<QString>(editSpy), QStringList{"abc"});
        QCOMPARE(frameSpy.count(), 0);
    }

    void focusOutHides()
    {
        FocusFixture f;
        QVERIFY(f.window.Activate());
        f.Edit()->setFocus();
        QVERIFY(f.Edit()->hasFocus());
        f.pFrame->SetTextList(kSuggestions);
        QVERIFY(f.Table()->isVisible());
        f.window.Other()->setFocus();
        // Checked without waiting: the table is hidden while the focus changes, not later through
        // the event loop.
        QVERIFY(!f.Table()->isVisible());
    }

    void geometryAfterShow()
    {
        QWidget parent;
        parent.resize(400, 400);
        auto* pFrame = new CSearchLineEditWidthTable(&parent);
        pFrame->setGeometry(30, 40, 200, 24);
        parent.show();
        CLineEdit* pEdit = pFrame->findChild<CLineEdit*>();
        CTableWidget* pTable = parent.findChild<CTableWidget*>();
        QCOMPARE(pEdit->size(), QSize(200, 24));
        // The table sits directly under the frame with the same left edge and width: its top is 40
        // + 24 = 64.
        QCOMPARE(pTable->geometry(), QRect(30, 64, 200, 240));
    }

    void deletingTheFrameInAParent()
    {
        QWidget parent;
        auto* pSibling = new QWidget(&parent);
        auto* pFrame = new CSearchLineEditWidthTable(&parent);
        // A QPointer becomes null when its object is deleted, so it can be tested afterwards where
        // a plain pointer would dangle.
        QPointer<CTableWidget> pTable = parent.findChild<CTableWidget*>();
        QVERIFY(pTable);
        delete pFrame;
        QVERIFY(!pTable);
        QCOMPARE(parent.children(), (QObjectList{pSibling}));
    }

    void deletingTheFrameWithoutParent()
    {
        const QList<QWidget*> lstBefore = TopLevelTables();
        auto* pFrame = new CSearchLineEditWidthTable;
        QCOMPARE(TopLevelTables().size(), lstBefore.size() + 1);
        // The table is filled before the deletion, so the frame must also get rid of one that is
        // in use. With no parent to do it, the frame is the table's only owner.
        pFrame->SetTextList(kSuggestions);
        delete pFrame;
        QCOMPARE(TopLevelTables(), lstBefore);
    }

    // The parent deletes the table first or the frame first, depending on
    // the order of its children; both are clean.
    void deletingTheParent_data()
    {
        QTest::addColumn<bool>("tableFirst");
        QTest::newRow("frame first") << false;
        QTest::newRow("table first") << true;
    }

    void deletingTheParent()
    {
        QFETCH(bool, tableFirst);

        auto* pParent = new QWidget;
        auto* pFrame = new CSearchLineEditWidthTable(pParent);
        CTableWidget* pTable = pParent->findChild<CTableWidget*>();
        // raise() moves a widget to the end of its parent's child list, and a QObject deletes its
        // children from the front. Raising the frame therefore makes the table go first, and the
        // other way round.
        if (tableFirst)
            pFrame->raise();
        else
            pTable->raise();
        QPointer<CSearchLineEditWidthTable> frameGuard = pFrame;
        QPointer<CTableWidget> tableGuard = pTable;
        delete pParent;
        QVERIFY(!frameGuard);
        QVERIFY(!tableGuard);
    }
};

OSTRA_TEST_MAIN(TestSearchLineEditWidthTable)
#include "tst_SearchLineEditWidthTable.moc"
