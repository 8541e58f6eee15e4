/*
 * Exercises the check box in section 0 of a CHeaderView against real item models, from the rows'
 * check states to the header's own state and back through mouse clicks. Fill() builds the usual
 * model, ViewFixture puts it behind a view and logs header signals in order, and Recount() works
 * out the expected state independently. Row changes are made on the model and the result is read
 * back from its header data. Other tests cover read counts, painting, section widths and tool
 * tips. Signal spies and logs start after the header is attached, so they hold only later events.
 */
#include "ItemView/AbstractItemView.h"
#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/HeaderView.h"
#include "MouseSequence.h"
#include "RecordingStyle.h"
#include "TestSupport.h"

#include <QHelpEvent>
#include <QIdentityProxyModel>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QToolTip>

using namespace OstraGUIToolkit;

namespace {

// Header data under this role names a checked count that is as good as all rows: with 3 of 5 rows
// checked, a value of 3 gives Checked and 4 gives PartiallyChecked. It matters only while both
// checked and unchecked rows exist.
constexpr int kRoleExpected = 257;
// The header box reacts to a click only while this role holds true; the click table expects false
// and a missing value to behave alike.
constexpr int kRoleCheckable = 386;
// Header data under this role gives a section's width in pixels; the width test stores it as an
// unsigned integer.
constexpr int kRoleWidth = 388;

// Makes the inherited members callable from a test, so sizes and event results can be checked
// directly, without going through event delivery.
class CTestHeader : public CHeaderView
{
public:
    using CHeaderView::CHeaderView;
    using CHeaderView::sectionSizeFromContents;
    using CHeaderView::viewportEvent;
};

// Counts the check-state reads that pass through it.
class CCountingProxy : public QIdentityProxyModel
{
public:
    // Mutable because data() is const. Reads made straight on the source model bypass this
    // counter.
    mutable int nCheckReads = 0;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::CheckStateRole)
            ++nCheckReads;
        return QIdentityProxyModel::data(index, role);
    }
};

// The caller receives a new item without a parent and must hand it to a model, which then owns it.
QStandardItem* CheckItem(const QVariant& varState)
{
    auto* pItem = new QStandardItem(QStringLiteral("row"));
    pItem->setCheckable(true);
    // setCheckable() gives an item without a check state the value Unchecked. An invalid varState
    // therefore has to be written out to remove that value; skipping the write would leave a 0
    // where the test wants no data.
    if (varState.isValid())
        pItem->setData(varState, Qt::CheckStateRole);
    else
        pItem->setData(QVariant(), Qt::CheckStateRole);
    return pItem;
}

// A model of `nRows` rows x 3 columns, column 0 checkable and unchecked, the
// header box in section 0 unchecked and clickable.
void Fill(QStandardItemModel& model, int nRows)
{
    // The columns must exist first, because QStandardItemModel rejects header data for a section
    // it does not have. With nRows of 0 no appended row would create them.
    model.setColumnCount(3);
    for (int r = 0; r < nRows; ++r)
        model.appendRow({CheckItem(int(Qt::Unchecked)), new QStandardItem("b"), new QStandardItem("c")});
    model.setHeaderData(0, Qt::Horizontal, "Name");
    model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, kRoleCheckable);
}

int HeaderState(const QAbstractItemModel& model)
{
    // A missing state converts to 0 and so reads the same as Unchecked.
    return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
}

QList<int> RowStates(const QAbstractItemModel& model)
{
    QList<int> lstStates;
    for (int r = 0; r < model.rowCount(); ++r)
        lstStates.append(model.index(r, 0).data(Qt::CheckStateRole).toInt());
    return lstStates;
}

// A shown view whose header signals go into one list, in order.
struct ViewFixture
{
    // Declared before the view so that it is destroyed after it; the view keeps pointing at the
    // model until then.
    QStandardItemModel model;
    CAbstractItemView view;
    // Not owned here: this is the view's own header.
    CHeaderView* pHeader = nullptr;
    QStringList lstSignals;

    explicit ViewFixture(int nRows)
    {
        Fill(model, nRows);
        view.setModel(&model);
        view.resize(400, 300);
        pHeader = qobject_cast<CHeaderView*>(view.header());
        // Connected after the model is set, so the list starts without signals from attaching it.
        // Row changes a test makes later are logged, even before Show(), so tests that care only
        // about a click clear the list first.
        QObject::connect(pHeader, &CHeaderView::SignalHeadClicked,
                         [this](Qt::CheckState s) { lstSignals.append(QStringLiteral("head %1").arg(s)); });
        QObject::connect(pHeader, &CHeaderView::SignalCheckStateChanged,
                         [this](Qt::CheckState s) { lstSignals.append(QStringLiteral("state %1").arg(s)); });
        QObject::connect(pHeader, &QHeaderView::sectionClicked,
                         [this](int s) { lstSignals.append(QStringLiteral("section %1").arg(s)); });
    }

    // Clicks and paint checks need an exposed window, so tests verify this result before going on.
    bool Show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // Asks the style where it places the check indicator, using the header's own item option for
    // section 0. The click thus follows the style in use instead of a fixed pixel position.
    QPoint BoxCentre() const
    {
        QStyleOptionViewItem option;
        pHeader->InitStyleOptionViewItemV4(&option, 0);
        return pHeader->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pHeader).center();
    }
};

// The header state the rows give: the reference for the incremental count.
int Recount(const QAbstractItemModel& model)
{
    int nChecked = 0;
    int nUnchecked = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        // The unsigned read sorts out odd values: -1 wraps to a huge number and counts for neither
        // side, as do 3 and 5. A missing state becomes 0 and counts as unchecked, and so does a
        // partly checked row with value 1.
        const uint uValue = model.index(r, 0).data(Qt::CheckStateRole).toUInt();
        if (uValue == 2)
            ++nChecked;
        else if (uValue < 2)
            ++nUnchecked;
    }
    // This test has to come first. With no rows, or only rows of value 5, both counts are 0 and
    // the answer must be Unchecked, not Checked.
    if (nChecked == 0)
        return Qt::Unchecked;
    // Values that count for neither side do not stand in the way: rows 2 and 5 give one checked,
    // none unchecked, hence Checked.
    if (nUnchecked == 0)
        return Qt::Checked;
    // Reached only for a mix of both kinds, which is why an expected count of 7 has no effect on
    // two checked rows.
    const QVariant varExpected = model.headerData(0, Qt::Horizontal, kRoleExpected);
    if (varExpected.isValid())
        return varExpected.toInt() == nChecked ? Qt::Checked : Qt::PartiallyChecked;
    return Qt::PartiallyChecked;
}

} // namespace

// Each test builds its own model and header, so the only state carried from one to the next is the
// application-wide tool tip, which init() clears. A slot ending in _data supplies the table for
// the slot of the same name.
class TestHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record the orientation argument of headerDataChanged only if its type is
        // registered.
        qRegisterMetaType<Qt::Orientation>();
    }

    void init()
    {
        // The tip may stay visible for a moment after hideText(), so the wait keeps one test's tip
        // from being taken for the next one's.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void defaults()
    {
        // A plain QHeaderView starts with both settings off, so these checks show that CHeaderView
        // turns them on itself.
        CHeaderView header(Qt::Horizontal);
        QVERIFY(header.stretchLastSection());
        QVERIFY(header.sectionsClickable());
        QVERIFY(qobject_cast<CAbstractItemViewDelegate*>(header.itemDelegate()));
    }

    void recount_data()
    {
        QTest::addColumn<QVariantList>("lstRows");
        QTest::addColumn<QVariant>("varExpected");
        QTest::addColumn<int>("nState");

        // An invalid variant serves two purposes: as the expected count it leaves the role unset,
        // and as a row it makes an item without a check state.
        const QVariant none;
        const QVariantList lstThreeOfFive{2, 2, 2, 0, 0};
        QTest::newRow("three of five") << lstThreeOfFive << none << int(Qt::PartiallyChecked);
        QTest::newRow("three of five, 257 = 3") << lstThreeOfFive << QVariant(3) << int(Qt::Checked);
        QTest::newRow("three of five, 257 = 4") << lstThreeOfFive << QVariant(4) << int(Qt::PartiallyChecked);
        QTest::newRow("partly checked row counts unchecked") << QVariantList{2, 1} << none << int(Qt::PartiallyChecked);
        QTest::newRow("all checked") << QVariantList{2, 2} << none << int(Qt::Checked);
        QTest::newRow("all checked, 257 ignored") << QVariantList{2, 2} << QVariant(7) << int(Qt::Checked);
        QTest::newRow("none checked") << QVariantList{0, 1} << none << int(Qt::Unchecked);
        QTest::newRow("row without check data") << QVariantList{2, none} << none << int(Qt::PartiallyChecked);
        QTest::newRow("value 5 counts for neither") << QVariantList{2, 5} << none << int(Qt::Checked);
        QTest::newRow("only value 5") << QVariantList{5} << none << int(Qt::Unchecked);
        QTest::newRow("negative counts for neither") << QVariantList{2, -1} << none << int(Qt::Checked);
        QTest::newRow("no rows") << QVariantList{} << none << int(Qt::Unchecked);
    }

    void recount()
    {
        QFETCH(QVariantList, lstRows);
        QFETCH(QVariant, varExpected);
        QFETCH(int, nState);

        QStandardItemModel model;
        // Starts without rows so that every row arrives while the header is attached and the spy
        // is listening.
        Fill(model, 0);
        // Set before the rows, so the count made on the last insertion already sees it.
        model.setHeaderData(0, Qt::Horizontal, varExpected, kRoleExpected);
        CHeaderView header(Qt::Horizontal);
        header.setModel(&model);
        QSignalSpy spyState(&header, &CHeaderView::SignalCheckStateChanged);
        // Every insertion recounts; the last one gives the state.
        for (const QVariant& varRow : qAsConst(lstRows))
            model.appendRow({CheckItem(varRow), new QStandardItem, new QStandardItem});
        // An empty table would pass on the Unchecked that Fill() wrote. Adding a checked row and
        // removing it again makes the header leave that state and return to it through a removal.
        if (lstRows.isEmpty()) {
            model.appendRow(CheckItem(int(Qt::Checked)));
            model.removeRow(0);
        }
        QCOMPARE(HeaderState(model), nState);
        // A signal only on a change, so never twice in a row for one state.
        const QList<Qt::CheckState> lstEmitted = OstraTest::SpyArguments<Qt::CheckState>(spyState);
        // For rows 2, 2, 2, 0, 0 without an expected count, the first row gives Checked and the
        // fourth PartiallyChecked; the second, third and fifth change nothing and must stay
        // silent.
        for (int i = 1; i < lstEmitted.size(); ++i)
            QVERIFY(lstEmitted.at(i) != lstEmitted.at(i - 1));
        // The list may be empty, since a state that never leaves the initial Unchecked has nothing
        // to announce.
        if (!lstEmitted.isEmpty())
            QCOMPARE(int(lstEmitted.last()), nState);
    }

    void changesFollowTheRows()
    {
        QStandardItemModel model;
        Fill(model, 3);
        CHeaderView header(Qt::Horizontal);
        header.setModel(&model);
        QSignalSpy spyState(&header, &CHeaderView::SignalCheckStateChanged);
        QSignalSpy spyHeaderData(&model, &QAbstractItemModel::headerDataChanged);

        // The checked count goes 1, 2, 3 out of 3, so the state goes partial, partial, checked.
        // The middle step changes the count but not the state.
        model.item(0)->setCheckState(Qt::Checked);
        QCOMPARE(HeaderState(model), int(Qt::PartiallyChecked));
        model.item(1)->setCheckState(Qt::Checked);
        QCOMPARE(HeaderState(model), int(Qt::PartiallyChecked));
        model.item(2)->setCheckState(Qt::Checked);
        QCOMPARE(HeaderState(model), int(Qt::Checked));
        // A text change in column 1 carries no check state: ignored.
        model.item(0, 1)->setText("changed");
        // Three row changes, yet two signals: the second left the state as it was.
        QCOMPARE(OstraTest::SpyArguments<Qt::CheckState>(spyState),
                 (QList<Qt::CheckState>{Qt::PartiallyChecked, Qt::Checked}));
        // The write is hidden from headerDataChanged listeners.
        QCOMPARE(spyHeaderData.count(), 0);
    }

    void hostBlockIsKept()
    {
        // The click's rows are written unheard; the header's own write must
        // leave the host's block in place.
        ViewFixture f(2);
        QVERIFY(f.Show());
        // With the model blocked, the click's row writes reach no listener, so the final states
        // cannot depend on change signals coming back from the model.
        f.model.blockSignals(true);
        OstraTest::Mouse::Click(f.pHeader->viewport(), f.BoxCentre());
        // Checked before the block is lifted below; afterwards it could no longer be seen whether
        // the header had removed it.
        QVERIFY(f.model.signalsBlocked());
        f.model.blockSignals(false);
        QCOMPARE(RowStates(f.model), (QList<int>{2, 2}));
        QCOMPARE(HeaderState(f.model), int(Qt::Checked));
    }

    void ignoredRangeCountsLater()
    {
        // Row 1 is cleared without a signal, then announced through column 1
        // only, which the header ignores; the next counted change still sees
        // it, as a full recount would.
        QStandardItemModel model;
        Fill(model, 3);
        for (int r = 0; r < 3; ++r)
            model.item(r)->setCheckState(Qt::Checked);
        CHeaderView header(Qt::Horizontal);
        header.setModel(&model);
        // Inserting a row makes the header count all of them: four checked and none unchecked, so
        // the test starts from a known Checked.
        model.appendRow({CheckItem(int(Qt::Checked)), new QStandardItem, new QStandardItem});
        QCOMPARE(HeaderState(model), int(Qt::Checked));

        model.blockSignals(true);
        model.item(1)->setCheckState(Qt::Unchecked);
        model.blockSignals(false);
        // The announced range begins in column 1, whose cells hold no check state, so the header
        // keeps its now outdated Checked.
        emit model.dataChanged(model.index(1, 1), model.index(1, 2));
        QCOMPARE(HeaderState(model), int(Qt::Checked));

        // Switching row 2 off and on again has no net effect. A count adjusted by this row alone
        // would end at four of four; the right answer is three of four, because row 1 was cleared
        // unheard.
        model.item(2)->setCheckState(Qt::Unchecked);
        model.item(2)->setCheckState(Qt::Checked);
        QCOMPARE(HeaderState(model), Recount(model));
        // Pins the value itself, so the comparison above does not rest on Recount() alone.
        QCOMPARE(HeaderState(model), int(Qt::PartiallyChecked));
    }

    void randomChangesMatchARecount()
    {
        // OSTRA_TEST_SEED replays a failed run.
        const quint32 uSeed = qEnvironmentVariableIsSet("OSTRA_TEST_SEED")
                                  ? quint32(qEnvironmentVariableIntValue("OSTRA_TEST_SEED"))
                                  : QRandomGenerator::global()->generate();
        // The seed fixes the whole sequence of steps, which is why the failure message prints it.
        QRandomGenerator random(uSeed);
        QStandardItemModel model;
        Fill(model, 40);
        CHeaderView header(Qt::Horizontal);
        header.setModel(&model);
        // The header counts only on a change whose first cell has a check
        // state; a write that changes nothing announces nothing.
        bool bCounted = false;
        connect(&model, &QAbstractItemModel::dataChanged, this, [&bCounted](const QModelIndex& miTopLeft) {
            bCounted = bCounted || miTopLeft.data(Qt::CheckStateRole).isValid();
        });
        for (int nStep = 0; nStep < 400; ++nStep) {
            // Cleared for each step, so that an earlier announcement cannot trigger a comparison
            // for a step that announced nothing.
            bCounted = false;
            const int nRow = random.bounded(model.rowCount());
            // Kinds 0 to 5 change one row, 6 changes a row unheard, 7 alters the expected count, 8
            // changes a block of rows, and 9 announces a new layout before changing a row.
            const int nKind = random.bounded(10);
            if (nKind < 6) {
                // The bound is exclusive, giving 0 to 3; the 3 counts as neither checked nor
                // unchecked.
                model.item(nRow)->setData(random.bounded(4), Qt::CheckStateRole);
            } else if (nKind == 6) {
                // Unannounced change, then a range whose first cell has no
                // check state.
                model.blockSignals(true);
                model.item(nRow)->setData(random.bounded(3), Qt::CheckStateRole);
                model.blockSignals(false);
                // The last row is 39, so the range is cut there. The step then skips the
                // comparison, because the header may rightly be out of date until the next counted
                // change.
                emit model.dataChanged(model.index(nRow, 1), model.index(qMin(nRow + 2, 39), 2));
                continue;
            } else if (nKind == 7) {
                // Half the time a count from 0 to 39 is stored, otherwise the role is cleared. The
                // comparison waits for the next counted change, which has to take the new value
                // into account.
                model.setHeaderData(0, Qt::Horizontal,
                                    random.bounded(2) ? QVariant(random.bounded(40)) : QVariant(), kRoleExpected);
                continue;
            } else if (nKind == 8) {
                // A range over several rows, announced at once.
                model.blockSignals(true);
                // Covers up to six rows: starting at 10 it ends at 15, starting at 37 it ends at
                // 39.
                const int nLast = qMin(nRow + 5, 39);
                for (int r = nRow; r <= nLast; ++r)
                    model.item(r)->setData(random.bounded(3), Qt::CheckStateRole);
                model.blockSignals(false);
                emit model.dataChanged(model.index(nRow, 0), model.index(nLast, 0));
            } else {
                // The row change after the layout signal must still give the right state, whatever
                // the header does with its counts on a new layout.
                emit model.layoutChanged();
                model.item(nRow)->setData(random.bounded(3), Qt::CheckStateRole);
            }
            // arg() fills the lowest-numbered placeholder first, so the values go in by number and
            // not by position in the text: the seed is the second argument although it is printed
            // third.
            if (bCounted && HeaderState(model) != Recount(model))
                QFAIL(qPrintable(QStringLiteral("step %1, kind %3, seed %2, header %4, recount %5")
                                     .arg(nStep)
                                     .arg(uSeed)
                                     .arg(nKind)
                                     .arg(HeaderState(model))
                                     .arg(Recount(model))));
        }
    }

    void hostTicksCostAFewReads()
    {
        constexpr int kRows = 2000;
        QStandardItemModel source;
        Fill(source, kRows);
        CCountingProxy proxy;
        proxy.setSourceModel(&source);
        CHeaderView header(Qt::Horizontal);
        header.setModel(&proxy);
        // The changes are made in the source and reach the header through the proxy, so the
        // header's reads of check states are counted.
        for (int r = 0; r < kRows; ++r)
            source.item(r)->setCheckState(Qt::Checked);
        // Reading the header state goes through headerData() and adds nothing to the counter. The
        // limit below is 12000 reads for 2000 changes.
        QCOMPARE(HeaderState(proxy), int(Qt::Checked));
        // One recount after the first change, then a few reads per change; a
        // recount on each would read about four million times.
        QVERIFY2(proxy.nCheckReads < 6 * kRows, qPrintable(QString::number(proxy.nCheckReads)));
    }

    void clickReadsEachRowBoundedTimes()
    {
        constexpr int kRows = 2000;
        QStandardItemModel source;
        Fill(source, kRows);
        CCountingProxy proxy;
        proxy.setSourceModel(&source);
        CAbstractItemView view;
        view.setModel(&proxy);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* pHeader = qobject_cast<CHeaderView*>(view.header());
        QStyleOptionViewItem option;
        pHeader->InitStyleOptionViewItemV4(&option, 0);
        const QPoint ptBox =
            pHeader->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pHeader).center();
        // Reset after the window is shown, so reads made while attaching and first painting are
        // left out.
        proxy.nCheckReads = 0;
        OstraTest::Mouse::Click(pHeader->viewport(), ptBox);
        // Lets work queued by the click run now, so that its reads fall under the limit too.
        QCoreApplication::processEvents();
        QCOMPARE(HeaderState(proxy), int(Qt::Checked));
        // Looks at the source rather than the proxy; checking 2000 rows through the proxy would
        // itself use up a quarter of the 8000 reads allowed.
        QCOMPARE(RowStates(source).count(int(Qt::Checked)), kRows);
        QVERIFY2(proxy.nCheckReads < 4 * kRows, qPrintable(QString::number(proxy.nCheckReads)));
    }

    void clicks_data()
    {
        QTest::addColumn<QList<int>>("lstStart");
        QTest::addColumn<bool>("bAuto");
        QTest::addColumn<QVariant>("varCheckable");
        QTest::addColumn<bool>("bOnBox");
        QTest::addColumn<QStringList>("lstSignals");
        QTest::addColumn<QList<int>>("lstRows");
        QTest::addColumn<int>("nHeader");

        // One checked row of three, so the header stands at 1 before the click.
        const QList<int> lstPartial{2, 0, 0};
        // The order matters as well: the click is reported first, then the new state, then the
        // ordinary section click.
        QTest::newRow("partly checked: check all")
            << lstPartial << true << QVariant(true) << true
            << QStringList{"head 2", "state 2", "section 0"} << QList<int>{2, 2, 2} << 2;
        QTest::newRow("all checked: clear all")
            << QList<int>{2, 2, 2} << true << QVariant(true) << true
            << QStringList{"head 0", "state 0", "section 0"} << QList<int>{0, 0, 0} << 0;
        // The click still reports the state it asks for, 2, but neither the rows nor the header
        // change, so no state signal follows.
        QTest::newRow("automatic change off")
            << lstPartial << false << QVariant(true) << true << QStringList{"head 2", "section 0"} << lstPartial << 1;
        // Without permission the box is inert and the click counts as a plain section click.
        QTest::newRow("386 false") << lstPartial << true << QVariant(false) << true << QStringList{"section 0"}
                                   << lstPartial << 1;
        QTest::newRow("386 missing") << lstPartial << true << QVariant() << true << QStringList{"section 0"}
                                     << lstPartial << 1;
        QTest::newRow("outside the box")
            << lstPartial << true << QVariant(true) << false << QStringList{"section 0"} << lstPartial << 1;
    }

    void clicks()
    {
        QFETCH(QList<int>, lstStart);
        QFETCH(bool, bAuto);
        QFETCH(QVariant, varCheckable);
        QFETCH(bool, bOnBox);
        QFETCH(QStringList, lstSignals);
        QFETCH(QList<int>, lstRows);
        QFETCH(int, nHeader);

        ViewFixture f(lstStart.size());
        // Sorting is on so that the test can also see whether a click on the box still reaches the
        // normal sort handling.
        f.view.setSortingEnabled(true);
        for (int r = 0; r < lstStart.size(); ++r)
            f.model.item(r)->setCheckState(Qt::CheckState(lstStart.at(r)));
        // Replaces the true that Fill() stored; an invalid value removes the role.
        f.model.setHeaderData(0, Qt::Horizontal, varCheckable, kRoleCheckable);
        f.pHeader->SetAutoChangeCheckbox(bAuto);
        QVERIFY(f.Show());
        // Setting the start rows has already produced state signals, which do not belong to the
        // click.
        f.lstSignals.clear();
        const Qt::SortOrder enumOrder = f.pHeader->sortIndicatorOrder();

        // The point outside the box lies 5 pixels inside the right edge of section 0, at the same
        // height as the box, so only the horizontal position differs.
        const QPoint ptPos = bOnBox ? f.BoxCentre() : QPoint(f.pHeader->sectionSize(0) - 5, f.BoxCentre().y());
        OstraTest::Mouse::Click(f.pHeader->viewport(), ptPos);
        QCOMPARE(f.lstSignals, lstSignals);
        // Sorting of the same rows: compare states as a multiset.
        QList<int> lstActual = RowStates(f.model);
        std::sort(lstActual.begin(), lstActual.end());
        std::sort(lstRows.begin(), lstRows.end());
        QCOMPARE(lstActual, lstRows);
        QCOMPARE(HeaderState(f.model), nHeader);
        // The section click still sorts.
        QCOMPARE(f.pHeader->sortIndicatorSection(), 0);
        // The direction must have flipped from the one saved before the click.
        QVERIFY(f.pHeader->sortIndicatorOrder() != enumOrder);
    }

    void secondClickClears()
    {
        ViewFixture f(3);
        f.model.item(0)->setCheckState(Qt::Checked);
        QVERIFY(f.Show());
        OstraTest::Mouse::Click(f.pHeader->viewport(), f.BoxCentre());
        QCOMPARE(RowStates(f.model), (QList<int>{2, 2, 2}));
        OstraTest::Mouse::Click(f.pHeader->viewport(), f.BoxCentre());
        QCOMPARE(RowStates(f.model), (QList<int>{0, 0, 0}));
        QCOMPARE(HeaderState(f.model), int(Qt::Unchecked));
        // The leading entry comes from checking row 0 during setup. After that each click gives
        // one group of three, with a single state signal although several rows change.
        QCOMPARE(f.lstSignals, (QStringList{"state 1", "head 2", "state 2", "section 0", "head 0", "state 0",
                                            "section 0"}));
    }

    void paintsCheckableSectionAsItem()
    {
        ViewFixture f(2);
        f.model.item(0)->setCheckState(Qt::Checked);
        OstraTest::CRecordingStyle style;
        f.pHeader->setStyle(&style);
        QVERIFY(f.Show());
        // Drops what was drawn while the window appeared; grab() then paints the header at once,
        // so the records belong to one known painting.
        style.Clear();
        f.pHeader->grab();
        const QList<OstraTest::CRecordingStyle::Record> lstRecords = style.Records();
        int nHeaderAt = -1;
        int nItemAt = -1;
        QStringList lstOtherTexts;
        for (int i = 0; i < lstRecords.size(); ++i) {
            const auto& record = lstRecords.at(i);
            // Keeps the index of the first match only; -1 means not seen yet. The two indexes are
            // compared later to prove the drawing order.
            if (record.element == QStyle::CE_Header && record.section == 0 && nHeaderAt < 0)
                nHeaderAt = i;
            if (record.element == QStyle::CE_ItemViewItem && nItemAt < 0) {
                nItemAt = i;
                QCOMPARE(record.features,
                         QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay);
                // One of the two rows is checked, hence the partial state.
                QCOMPARE(record.checkState, Qt::PartiallyChecked);
                QCOMPARE(record.text, QStringLiteral("Name"));
            }
            if (record.element == QStyle::CE_Header && record.section > 0)
                lstOtherTexts.append(record.text);
        }
        // Also guards the list access below, which an index of -1 would put out of range.
        QVERIFY(nHeaderAt >= 0);
        // The section background has to be drawn before the item, or it would cover the box and
        // the label.
        QVERIFY(nItemAt > nHeaderAt);
        // The section is drawn without text because the item drawn over it supplies the label;
        // otherwise it would appear twice.
        QCOMPARE(lstRecords.at(nHeaderAt).text, QString());
        // The base painting of unlabelled sections: section + 1.
        QVERIFY(lstOtherTexts.contains("2"));
        QVERIFY(lstOtherTexts.contains("3"));
    }

    void stateWriteRepaintsTheBox()
    {
        ViewFixture f(2);
        OstraTest::CRecordingStyle style;
        f.pHeader->setStyle(&style);
        QVERIFY(f.Show());
        QSignalSpy spyHeaderData(&f.model, &QAbstractItemModel::headerDataChanged);
        // Only paintings after this point count, so the first one cannot satisfy the wait below.
        style.Clear();
        f.model.item(0)->setCheckState(Qt::Checked);
        // No header signal goes out, so the view gets no repaint from that side and the header has
        // to ask for its own.
        QCOMPARE(spyHeaderData.count(), 0);
        // Painting happens later through the event loop, so the check is repeated until a record
        // with the new state turns up or the wait times out.
        QTRY_VERIFY([&] {
            for (const auto& record : style.Records(QStyle::CE_ItemViewItem)) {
                if (record.checkState == Qt::PartiallyChecked)
                    return true;
            }
            return false;
        }());
    }

    void widthsFromTheModel()
    {
        QStandardItemModel model(2, 3);
        model.setHeaderData(1, Qt::Horizontal, 120u, kRoleWidth);
        CHeaderView header(Qt::Horizontal);
        header.setModel(&model);
        QCOMPARE(header.sectionSize(1), 120);
    }

    void boldWidthForSizeHintOfNoSize()
    {
        QStandardItemModel model(1, 2);
        model.setHeaderData(0, Qt::Horizontal, "Name");
        // The variant is valid but the size in it is not, so the hint is present without giving
        // any dimensions.
        model.setHeaderData(0, Qt::Horizontal, QSize(), Qt::SizeHintRole);
        // Only section 0 gets a check state; section 1 has the same label and serves as the
        // comparison.
        model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        model.setHeaderData(1, Qt::Horizontal, "Name");
        model.setHeaderData(1, Qt::Horizontal, QSize(), Qt::SizeHintRole);
        CTestHeader header(Qt::Horizontal);
        header.setModel(&model);
        // The heavier copy is used for measuring alone; the header keeps its own font.
        QFont font = header.font();
        font.setWeight(75);
        QStyleOptionHeader option;
        option.initFrom(&header);
        // If the text were 30 pixels wide and the margin 4, section 1 would need 30 + 4 + 4 = 38
        // pixels, and section 0, with its box, 56.
        const int nBase = QFontMetrics(font).horizontalAdvance("Name") + 4
                          + header.style()->pixelMetric(QStyle::PM_HeaderMargin, &option, &header);
        QCOMPARE(header.sectionSizeFromContents(0).width(), nBase + 18);
        QCOMPARE(header.sectionSizeFromContents(1).width(), nBase);
    }

    void toolTips_data()
    {
        QTest::addColumn<QVariant>("varTip");
        QTest::addColumn<QString>("strShown");
        QTest::newRow("tool tip") << QVariant("about names") << "about names";
        // Without a tool tip of its own the section falls back to its display text.
        QTest::newRow("display text") << QVariant() << "Name";
    }

    void toolTips()
    {
        QFETCH(QVariant, varTip);
        QFETCH(QString, strShown);
        QStandardItemModel model;
        Fill(model, 1);
        model.setHeaderData(0, Qt::Horizontal, varTip, Qt::ToolTipRole);
        CAbstractItemView view;
        // Put in place of the view's default header so that viewportEvent() can be called from
        // here.
        auto* pHeader = new CTestHeader(Qt::Horizontal);
        view.setHeader(pHeader);
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPoint ptPos(10, 5);
        QHelpEvent event(QEvent::ToolTip, ptPos, pHeader->viewport()->mapToGlobal(ptPos));
        // Called directly because the return value is part of the check: true means the header
        // handled the request itself.
        QVERIFY(pHeader->viewportEvent(&event));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), strShown);
    }

    void noSectionNoTip_data()
    {
        QTest::addColumn<int>("nColumns");
        QTest::newRow("no columns") << 0;
        QTest::newRow("beyond the last section") << 2;
    }

    void noSectionNoTip()
    {
        QFETCH(int, nColumns);
        QStandardItemModel model(1, nColumns);
        CTestHeader header(Qt::Horizontal);
        // Stretching is on by default and would extend the last section across the point being
        // tested.
        header.setStretchLastSection(false);
        header.setModel(&model);
        header.resize(400, 30);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        const QPoint ptPos(390, 5);
        // Confirms the precondition first: no section lies at this position, with or without
        // columns.
        QCOMPARE(header.logicalIndexAt(ptPos.x()), -1);
        QHelpEvent event(QEvent::ToolTip, ptPos, header.viewport()->mapToGlobal(ptPos));
        QVERIFY(!header.viewportEvent(&event));
        // init() has waited for any earlier tip to vanish, so a visible one could only come from
        // this event.
        QVERIFY(!QToolTip::isVisible());
    }

    void withoutModelEverythingAnswersFalse()
    {
        // No model is set, so the header has to turn down both the tool tip and the mouse press
        // without looking up any section data.
        CTestHeader header(Qt::Horizontal);
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QVERIFY(!header.viewportEvent(&help));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!header.viewportEvent(&press));
    }
};

OSTRA_TEST_MAIN(TestHeaderView)
#include "tst_HeaderView.moc"
