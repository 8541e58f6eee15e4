/*
 * Exercises the three text rows of a picture cell, each a label that gives way to a line edit when
 * pressed. Fixture puts such a cell into a window beside a second line edit, so tests can open a
 * row, type, and finish by Return or by moving the focus. Two spies record the outcome: one counts
 * openings, the other the commits with the serial and all three row texts. A finish commits and
 * closes the row if the text differs from the start text; otherwise the row stays open.
 */
#include "FocusWindow.h"
#include "LineEdit/LineEdit.h"
#include "PictureList/PicLabel.h"
#include "TestSupport.h"
#include "ToolTip/ToolTip.h"

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Opens the cell's row widgets to the tests and inherits all its constructors.
class CRowsCell : public CPicLabel
{
public:
    using CPicLabel::CPicLabel;

    // Row 0 is the name, 1 the virtual card, and any other value the identity card, so callers
    // must keep to 0 to 2.
    CLabel* Label(int iRow) { return iRow == 0 ? &m_labelName : iRow == 1 ? &m_labelVirtualCard : &m_labelIdentityCard; }
    CLineEdit* Edit(int iRow) { return iRow == 0 ? m_pNameEdit : iRow == 1 ? m_pVirtualCardEdit : m_pIdentityCardEdit; }
};

// A shown, active window holding an editable cell (serial 7, row texts
// n, v, i) and a line edit that takes the focus away.
struct Fixture
{
    // Passed to the window and not deleted here. Members are destroyed in reverse order, so both
    // spies go before the window.
    CRowsCell* cell = nullptr;
    std::unique_ptr<OstraTest::CFocusWindow> window;
    std::unique_ptr<QSignalSpy> modified;
    std::unique_ptr<QSignalSpy> opened;

    // Needs three start texts, one per row. They differ from the label texts n, v and i, so a test
    // can tell whether a value came from an editor or a label. With validating false the cell is
    // built through the four-number constructor, which gives the plain editors.
    explicit Fixture(const QStringList& startTexts = {"en", "ev", "ei"}, bool validating = true)
    {
        cell = validating ? new CRowsCell : new CRowsCell(2, 2, 2, 2);
        cell->setFixedSize(120, 200);
        cell->PutPicture(7, QString());
        cell->SetPicLableText(QStringLiteral("n"), QStringLiteral("v"), QStringLiteral("i"));
        cell->SetPicEditText(startTexts[0], startTexts[1], startTexts[2]);
        cell->SetPicLabelbEdit(true);
        // The spies start after the texts are set, so only what a test does itself is counted.
        modified.reset(new QSignalSpy(cell, SIGNAL(SignalModifyPicInfo(uint, QString, QString, QString))));
        opened.reset(new QSignalSpy(cell, SIGNAL(SignalShowPiclables(uint))));
        window.reset(new OstraTest::CFocusWindow(cell));
    }

    void Open(int iRow) { QTest::mouseClick(cell->Label(iRow), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); }
    QLineEdit* Other() { return window->Other(); }

    // isHidden() looks at the widget's own hidden state and not at its parents, so the answer also
    // holds before the window is shown.
    bool IsOpen(int iRow) { return !cell->Edit(iRow)->isHidden() && cell->Label(iRow)->isHidden(); }
    // Gives the serial first and then the three row texts, so row r is at position r + 1. The
    // serial becomes a string as well, hence "7" in the expected lists.
    QStringList Emission(int i) const
    {
        const QList<QVariant> arguments = modified->at(i);
        return {arguments[0].toString(), arguments[1].toString(), arguments[2].toString(), arguments[3].toString()};
    }
};

} // namespace

class TestPicLabelRows : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void unchangedFinishKeepsRowOpen();
    void changedFinishCommits_data();
    void changedFinishCommits();
    void keystrokesDoNotCommit();
    void otherRowOpeningCommitsOnce();
    void showEditControlsUnknownRow();
    void setLableTextUnknownRow();
    void setPicEditTextWhileOpen();
    void showLablesClosesWithoutCommit();
    void showLablesInHiddenWindowShowsAll();
    void refusedStartTextIsKept();
};

void TestPicLabelRows::opening_data()
{
    QTest::addColumn<int>("row");
    // Stored as int and cast back to Qt::MouseButton in opening().
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("startText");

    QTest::newRow("name") << 0 << int(Qt::LeftButton) << "en";
    QTest::newRow("virtual card") << 1 << int(Qt::LeftButton) << "ev";
    QTest::newRow("identity card") << 2 << int(Qt::LeftButton) << "ei";
    // The label reports a press of any button.
    QTest::newRow("right press") << 0 << int(Qt::RightButton) << "en";
}

void TestPicLabelRows::opening()
{
    QFETCH(int, row);
    QFETCH(int, button);
    QFETCH(QString, startText);

    Fixture f;
    QVERIFY(f.window->Activate());
    QTest::mouseClick(f.cell->Label(row), Qt::MouseButton(button), Qt::NoModifier, QPoint(2, 2));
    QVERIFY(f.IsOpen(row));
    QCOMPARE(f.cell->Edit(row)->text(), startText);
    QVERIFY(f.cell->Edit(row)->hasFocus());
    for (int other = 0; other < 3; ++other) {
        if (other != row)
            QVERIFY(!f.cell->Label(other)->isHidden() && f.cell->Edit(other)->isHidden());
    }
    // One opening is reported once, with the cell's serial, and does not count as a modification.
    QCOMPARE(f.opened->count(), 1);
    QCOMPARE(f.opened->at(0).at(0).toUInt(), 7u);
    QCOMPARE(f.modified->count(), 0);
}

void TestPicLabelRows::unchangedFinishKeepsRowOpen()
{
    Fixture f;
    QVERIFY(f.window->Activate());
    f.Open(0);
    // Return and the focus loss after it both finish the edit, but the text is still "en", so
    // neither commits nor closes the row.
    QTest::keyClick(f.cell->Edit(0), Qt::Key_Return);
    f.Other()->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(f.modified->count(), 0);
    QVERIFY(f.IsOpen(0));
}

void TestPicLabelRows::changedFinishCommits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<bool>("validating");
    QTest::addColumn<QStringList>("expected");

    // Only the edited row takes its text from the editor. The other two come from their labels, so
    // "v" and "i" are expected here and not the start texts "ev" and "ei".
    QTest::newRow("name, Return") << 0 << true << true << QStringList{"7", "enx", "v", "i"};
    QTest::newRow("virtual card, focus loss") << 1 << false << true << QStringList{"7", "n", "evx", "i"};
    QTest::newRow("identity card, plain editor") << 2 << true << false << QStringList{"7", "n", "v", "eix"};
}

// One commit, also with a second focusable widget that takes the focus
// when the editor hides.
void TestPicLabelRows::changedFinishCommits()
{
    QFETCH(int, row);
    QFETCH(bool, byReturn);
    QFETCH(bool, validating);
    QFETCH(QStringList, expected);

    Fixture f({"en", "ev", "ei"}, validating);
    QVERIFY(f.window->Activate());
    f.Open(row);
    // The start text leaves the cursor at its end, so "en" becomes "enx". Typing alone must not
    // commit yet.
    QTest::keyClicks(f.cell->Edit(row), QStringLiteral("x"));
    QCOMPARE(f.modified->count(), 0);
    if (byReturn)
        QTest::keyClick(f.cell->Edit(row), Qt::Key_Return);
    else
        f.Other()->setFocus();
    // Lets pending events run before counting, so that a second commit caused by the editor hiding
    // would show up.
    QCoreApplication::processEvents();
    QCOMPARE(f.modified->count(), 1);
    QCOMPARE(f.Emission(0), expected);
    QVERIFY(!f.IsOpen(row));
    QVERIFY(!f.cell->Label(row)->isHidden());
    QCOMPARE(f.cell->Label(row)->text(), expected[row + 1]);
    // The label's stored text value keeps the old row text.
    QCOMPARE(f.cell->Label(row)->property("strText").toString(), (QStringList{"n", "v", "i"}[row]));

    // Later focus changes commit nothing more.
    f.cell->Edit(row)->setFocus();
    f.Other()->setFocus();
    QCOMPARE(f.modified->count(), 1);
}

void TestPicLabelRows::keystrokesDoNotCommit()
{
    // With empty start texts the first character is already a change, and still nothing is sent
    // until Return.
    Fixture f({"", "", ""});
    QVERIFY(f.window->Activate());
    f.Open(0);
    QTest::keyClicks(f.cell->Edit(0), QStringLiteral("abc"));
    QCOMPARE(f.modified->count(), 0);
    QVERIFY(f.IsOpen(0));
    QTest::keyClick(f.cell->Edit(0), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(f.modified->count(), 1);
    QCOMPARE(f.Emission(0), (QStringList{"7", "abc", "v", "i"}));
}

void TestPicLabelRows::otherRowOpeningCommitsOnce()
{
    Fixture f;
    QVERIFY(f.window->Activate());
    f.Open(0);
    QTest::keyClicks(f.cell->Edit(0), QStringLiteral("x"));
    // Pressing another label takes the focus from the first editor, which commits "enx" once while
    // row 1 opens and gets the focus.
    f.Open(1);
    QCoreApplication::processEvents();
    QCOMPARE(f.modified->count(), 1);
    QCOMPARE(f.Emission(0), (QStringList{"7", "enx", "v", "i"}));
    QVERIFY(f.IsOpen(1));
    QVERIFY(f.cell->Edit(1)->hasFocus());
    QCOMPARE(f.opened->count(), 2);
    // Row 1 still holds its start text "ev", so losing the focus adds no second commit.
    f.Other()->setFocus();
    QCOMPARE(f.modified->count(), 1);
}

void TestPicLabelRows::showEditControlsUnknownRow()
{
    Fixture f;
    // An unknown row opens no editor, yet the opening signal is still sent.
    f.cell->ShowEditControls(7);
    QCOMPARE(f.opened->count(), 1);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!f.IsOpen(row));
    f.cell->ShowEditControls(2);
    QCOMPARE(f.opened->count(), 2);
    QVERIFY(f.IsOpen(2));
}

void TestPicLabelRows::setLableTextUnknownRow()
{
    Fixture f;
    // Rows count from 0, so 3 matches none: the text is dropped, but the signal goes out with the
    // texts as they were.
    f.cell->SetLableText(3, QStringLiteral("ignored"));
    QCOMPARE(f.modified->count(), 1);
    QCOMPARE(f.Emission(0), (QStringList{"7", "n", "v", "i"}));
    f.cell->SetLableText(1, QStringLiteral("new"));
    QCOMPARE(f.Emission(1), (QStringList{"7", "n", "new", "i"}));
}

void TestPicLabelRows::setPicEditTextWhileOpen()
{
    Fixture f;
    QVERIFY(f.window->Activate());
    f.Open(2);
    // New start texts reach the open editor as well as the closed ones, and the open row stays
    // open.
    f.cell->SetPicEditText(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    QCOMPARE(f.cell->Edit(2)->text(), QStringLiteral("c"));
    QCOMPARE(f.cell->Edit(0)->text(), QStringLiteral("a"));
    QVERIFY(f.IsOpen(2));
    // The new start text counts as unchanged.
    QTest::keyClick(f.cell->Edit(2), Qt::Key_Return);
    QCOMPARE(f.modified->count(), 0);
}

void TestPicLabelRows::showLablesClosesWithoutCommit()
{
    Fixture f;
    QVERIFY(f.window->Activate());
    f.Open(0);
    QTest::keyClicks(f.cell->Edit(0), QStringLiteral("zz"));
    // Closing this way drops the typed "enzz": the label keeps "n", and the later focus change has
    // nothing to commit.
    f.cell->ShowLables();
    QCoreApplication::processEvents();
    f.Other()->setFocus();
    QCOMPARE(f.modified->count(), 0);
    QVERIFY(!f.IsOpen(0));
    QCOMPARE(f.cell->Label(0)->text(), QStringLiteral("n"));
}

// Goes by visibility: in a hidden window every label counts as hidden.
void TestPicLabelRows::showLablesInHiddenWindowShowsAll()
{
    // Stands alone without a Fixture because it must never be shown.
    CRowsCell cell;
    cell.ShowLables();
    for (int row = 0; row < 3; ++row) {
        QVERIFY(!cell.Label(row)->isHidden());
        QVERIFY(cell.Edit(row)->isHidden());
    }
}

// Start texts go in unchecked: no tip while the page is built, and the
// refused character stays until the user removes it.
void TestPicLabelRows::refusedStartTextIsKept()
{
    Fixture f({"a/b", "ev", "ei"});
    // The label gets "r" so that the check below can tell it from the editor's "a/b" and from the
    // fixture's "n".
    f.cell->SetPicLableText(QStringLiteral("r"), QStringLiteral("v"), QStringLiteral("i"));
    QVERIFY(!CToolTip::IsVisible());
    QVERIFY(f.window->Activate());
    f.Open(0);
    QVERIFY(!CToolTip::IsVisible());
    QCOMPARE(f.cell->Edit(0)->text(), QStringLiteral("a/b"));
    // "a/b" equals the start text, so the focus loss commits nothing and the row stays open, which
    // lets the test go on typing in it below.
    f.Other()->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(f.modified->count(), 0);
    QCOMPARE(f.cell->Label(0)->text(), QStringLiteral("r"));

    f.cell->Edit(0)->setFocus();
    QTest::keyClick(f.cell->Edit(0), Qt::Key_End);
    // A typed colon is refused at once, while the slash that came in with the start text remains.
    QTest::keyClicks(f.cell->Edit(0), QStringLiteral(":"));
    QCOMPARE(f.cell->Edit(0)->text(), QStringLiteral("a/b"));
    QCOMPARE(f.modified->count(), 0);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
OSTRA_TEST_MAIN(TestPicLabelRows)
#include "tst_PicLabelRows.moc"
