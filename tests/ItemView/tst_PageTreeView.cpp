/*
 * Checks a tree widget that splits the top-level rows of a model into pages. Paging writes a page
 * tag into the source rows, and a proxy between model and tree lets through those tagged with the
 * current page. Fixture pins the header and tree heights so the rows per page are known in
 * advance. A typical test sets a model, nudges the widget's size to make it page, then compares
 * the labels, the pager's range, the proxy's rows and the tags. Order matters: tags come from the
 * latest paging, so changes to the model show up in the page count after the next one.
 */
#include "Button/SegmentButton.h"
#include "ItemView/PageTreeView.h"
#include "ItemView/PagedView_p.h"
#include "LineEdit/LineEdit.h"
#include "ModelTester.h"
#include "MouseSequence.h"
#include "PictureList/PagerCtrl.h"
#include "RandomMutator.h"
#include "RecordingTranslator.h"
#include "SegmentGeometry.h"
#include "TestSupport.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// The page tags are read under this role from column 0 of the source model. It lies one above
// Qt::UserRole, clear of Qt's own roles.
constexpr int kTagRole = 257;
constexpr int kRowHeight = 25;

// The explicit size hint fixes the row height whatever the font or style, and the page arithmetic
// of the tests rests on that. The caller owns the item until a model or a parent item takes it.
QStandardItem* MakeItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setData(QSize(80, kRowHeight), Qt::SizeHintRole);
    return pItem;
}

// Top-level rows "row r" (column 1 counting down), each with `nChildren`
// children "row r.c".
std::unique_ptr<QStandardItemModel> MakeTree(int nRows, int nChildren = 0)
{
    auto pModel = std::make_unique<QStandardItemModel>(0, 2);
    for (int r = 0; r < nRows; ++r) {
        // The zero padding makes text order equal to number order: with 45 rows, row 0 holds
        // "00045" and row 44 holds "00001", so sorting column 1 upwards reverses the rows.
        QList<QStandardItem*> lstRow{MakeItem(QStringLiteral("row %1").arg(r)),
                                     MakeItem(QStringLiteral("%1").arg(nRows - r, 5, 10, QLatin1Char('0')))};
        for (int c = 0; c < nChildren; ++c)
            lstRow.first()->appendRow(MakeItem(QStringLiteral("row %1.%2").arg(r).arg(c)));
        pModel->appendRow(lstRow);
    }
    return pModel;
}

// A shown paged tree whose view is 300 high with a 25-pixel header: with
// 25-pixel rows, 11 rows a page.
struct Fixture
{
    // Must stay the first member: the two pointers below are initialised by searching this widget
    // for its children.
    CMultiPageTreeView widget;
    QTreeView* pTree = widget.findChild<QTreeView*>(QStringLiteral("m_pTreeView"));
    CPagerCtrl* pPager = widget.findChild<CPagerCtrl*>(QStringLiteral("m_pPageCtrl"));

    explicit Fixture(int nViewHeight = 300)
    {
        // Fixing the tree's own height, not just the widget's, keeps the page size the same when
        // Nudge or the layout changes the widget.
        pTree->setFixedHeight(nViewHeight);
        pTree->header()->setFixedHeight(kRowHeight);
        widget.resize(751, 431);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    QString PageText() const { return widget.findChild<QLabel*>("m_pLabelCurPage")->text(); }
    QString TotalText() const { return widget.findChild<QLabel*>("m_pLabelTotalItem")->text(); }
    // A resize of the widget pages it.
    void Nudge()
    {
        // The width grows by one pixel per call, so the size really differs and Qt delivers a
        // resize event. The height stays, so the rows per page do not change.
        widget.resize(widget.width() + 1, widget.height());
        QCoreApplication::processEvents();
    }
    // Asks the tree anew on each call, so it needs a model to be set first. A model that is no
    // sort/filter proxy would give null.
    QSortFilterProxyModel* Proxy() const { return qobject_cast<QSortFilterProxyModel*>(pTree->model()); }
    QStringList Shown() const
    {
        // Lists the top-level rows that pass the proxy's filter, whether or not they are scrolled
        // into view.
        QStringList lst;
        for (int r = 0; r < Proxy()->rowCount(); ++r)
            lst << Proxy()->index(r, 0).data().toString();
        return lst;
    }
    // The pager's page count is the top of its go-to field's range.
    int PagerCount() const
    {
        auto* pEdit = pPager->findChild<CLineEdit*>(QStringLiteral("m_pEditPage"));
        return qobject_cast<const QIntValidator*>(pEdit->validator())->top();
    }
    // Clicks with the mouse, in contrast to ShowSelectedPage, which tests call directly. The page
    // must be among the nine segment texts at that moment. The click point is worked out from
    // those same texts, so they are read afresh here.
    void ClickPagerPage(int nPage) const
    {
        auto* pPages = pPager->findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn"));
        QStringList lstTexts;
        for (int i = 0; i < 9; ++i)
            lstTexts << pPages->GetButtonText(i);
        const int nSegment = lstTexts.indexOf(QString::number(nPage));
        QVERIFY(nSegment >= 0);
        OstraTest::Mouse::Click(pPages, OstraTest::SegmentCentre(lstTexts, nSegment, pPages->height()));
    }
};

// Both ends are included: RowTexts(0, 10) gives 11 texts, a full page of the default fixture.
QStringList RowTexts(int nFirst, int nLast)
{
    QStringList lst;
    for (int r = nFirst; r <= nLast; ++r)
        lst << QStringLiteral("row %1").arg(r);
    return lst;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. The
// tests build their own widgets and models, so none depends on what another left behind.
class TestPageTreeView : public QObject
{
    Q_OBJECT

private slots:
    // The result is (height - header) / hint in integer division: (300 - 25) / 25 = 11.
    void rowsPerPage_data()
    {
        QTest::addColumn<int>("nHeight");
        QTest::addColumn<int>("nHeader");
        QTest::addColumn<int>("nHint");
        QTest::addColumn<int>("nRows");
        QTest::newRow("300 - 25 over 25") << 300 << 25 << 25 << 11;
        // A hint of 0 has to be caught before the division.
        QTest::newRow("hint 0 stops") << 300 << 25 << 0 << 0;
        // A negative hint is divided like any other: 275 / -1 = -275. The paging treats such a
        // count as one page for everything, which pageWithoutRowsPutsAllOnPageOne shows.
        QTest::newRow("no row shown") << 300 << 25 << -1 << -275;
        QTest::newRow("no room stops") << 40 << 25 << 25 << 0;
        // 20 - 25 = -5, and -5 / 25 truncates towards zero, so no separate case is needed for a
        // header taller than the view.
        QTest::newRow("negative room truncates to 0") << 20 << 25 << 25 << 0;
    }

    void rowsPerPage()
    {
        QFETCH(int, nHeight);
        QFETCH(int, nHeader);
        QFETCH(int, nHint);
        QFETCH(int, nRows);
        QCOMPARE(CalcTreeRowsPerPage(nHeight, nHeader, nHint), nRows);
    }

    void form()
    {
        OstraTest::CRecordingTranslator translator;
        // Installed before the widget is built, since the texts are looked up during its
        // construction.
        translator.Install();
        CMultiPageTreeView widget;
        QCOMPARE(widget.objectName(), QStringLiteral("CMultiPageTreeView"));
        QCOMPARE(widget.size(), QSize(751, 431));
        QCOMPARE(widget.windowTitle(), QStringLiteral("CMultiPageTreeView"));
        for (const char* text : {"CMultiPageTreeView", "Total", "Page"})
            QVERIFY2(translator.Contains("CMultiPageTreeView", text), text);
        QVERIFY(widget.findChild<QTreeView*>("m_pTreeView"));
        auto* pFrame = widget.findChild<QFrame*>("m_pFramePage");
        QCOMPARE(pFrame->frameShape(), QFrame::NoFrame);
        QCOMPARE(pFrame->frameShadow(), QFrame::Plain);
        QCOMPARE(widget.findChild<QLabel*>("label")->text(), QStringLiteral("Total"));
        QCOMPARE(widget.findChild<QLabel*>("m_pLabelTotalItem")->text(), QStringLiteral("1"));
        QCOMPARE(widget.findChild<QLabel*>("label_10")->text(), QStringLiteral("Page"));
        QCOMPARE(widget.findChild<QLabel*>("m_pLabelCurPage")->text(), QStringLiteral("1/1"));
        auto* pPager = widget.findChild<CPagerCtrl*>("m_pPageCtrl");
        QCOMPARE(pPager->minimumWidth(), 400);
        QCOMPARE(pPager->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        auto* pRow = widget.findChild<QHBoxLayout*>("horizontalLayout");
        QCOMPARE(pRow->contentsMargins(), QMargins(9, 2, 9, 5));
        // Being last in the row layout puts the pager after the labels.
        QCOMPARE(pRow->indexOf(pPager), pRow->count() - 1);
    }

    void paging45()
    {
        Fixture f;
        auto pModel = MakeTree(45);
        f.widget.SetModel(pModel.get());
        // Without sorting the first paging waits for a resize.
        QCOMPARE(f.TotalText(), QStringLiteral("45"));
        QVERIFY(!pModel->index(0, 0).data(kTagRole).isValid());
        QCOMPARE(f.PageText(), QStringLiteral("1/1"));
        // 45 rows at 11 a page make four full pages and a fifth with one row.
        f.Nudge();
        QCOMPARE(f.PageText(), QStringLiteral("1/5"));
        QCOMPARE(f.PagerCount(), 5);
        QCOMPARE(f.Shown(), RowTexts(0, 10));
        // Integer division gives the page: row 10 is on 10 / 11 + 1 = 1, row 11 on page 2, row 44
        // on page 5.
        for (int r = 0; r < 45; ++r)
            QCOMPARE(pModel->index(r, 0).data(kTagRole).toString(), PageTag(quint32(r / 11 + 1)));

        f.ClickPagerPage(3);
        QCOMPARE(f.PageText(), QStringLiteral("3/5"));
        QCOMPARE(f.Shown(), RowTexts(22, 32));

        // The current page again changes nothing.
        QSignalSpy spyReset(f.Proxy(), &QAbstractItemModel::rowsRemoved);
        // Going to another page would take rows 22 to 32 out of the proxy, so a count of 0
        // removals means the filter result was left alone.
        f.pPager->ShowSelectedPage(3);
        QCOMPARE(spyReset.count(), 0);
        QCOMPARE(f.PageText(), QStringLiteral("3/5"));

        f.pPager->ShowSelectedPage(5);
        QCOMPARE(f.Shown(), RowTexts(44, 44));
        // Taller: 24 rows a page, 2 pages, and page 5 becomes page 2.
        f.pTree->setFixedHeight(625);
        f.widget.resize(751, 800);
        QCoreApplication::processEvents();
        QCOMPARE(f.PageText(), QStringLiteral("2/2"));
        QCOMPARE(f.PagerCount(), 2);
        // 45 rows at 24 a page leave 21 for the last page, rows 24 to 44.
        QCOMPARE(f.Shown(), RowTexts(24, 44));
    }

    void emptyModel()
    {
        Fixture f;
        // Declared after the fixture and therefore destroyed before it, so the widget has to
        // outlive its model. The same holds for the models of the other tests.
        QStandardItemModel model(0, 2);
        f.widget.SetModel(&model);
        f.Nudge();
        // No rows still count as one page, which keeps "1/1" and a valid range for the pager,
        // while the total shows the true 0.
        QCOMPARE(f.PageText(), QStringLiteral("1/1"));
        QCOMPARE(f.TotalText(), QStringLiteral("0"));
        QCOMPARE(f.PagerCount(), 1);
    }

    void pageWithoutRowsPutsAllOnPageOne()
    {
        Fixture f;
        auto pModel = MakeTree(45);
        f.widget.SetModel(pModel.get());
        f.Nudge();
        f.pPager->ShowSelectedPage(5);
        // Row 44 is the sole row of page 5, so removing it leaves the current page empty.
        pModel->removeRow(44);
        QCOMPARE(f.Proxy()->rowCount(), 0);
        // No row shows, so the row hint is -1: one page for all.
        f.Nudge();
        QCOMPARE(f.PageText(), QStringLiteral("1/1"));
        QCOMPARE(f.Shown(), RowTexts(0, 43));
        // Now rows show again and the hint is back at 25, so this second paging splits the 44 rows
        // into exactly 4 pages of 11. Recovery thus takes two pagings.
        f.Nudge();
        QCOMPARE(f.PageText(), QStringLiteral("1/4"));
        QCOMPARE(f.Shown(), RowTexts(0, 10));
    }

    void insertsWaitForTheNextPaging()
    {
        Fixture f;
        auto pModel = MakeTree(45);
        f.widget.SetModel(pModel.get());
        f.Nudge();
        for (int i = 0; i < 12; ++i)
            pModel->appendRow(MakeItem(QStringLiteral("row %1").arg(45 + i)));
        QCOMPARE(f.TotalText(), QStringLiteral("45"));
        QCOMPARE(f.PageText(), QStringLiteral("1/5"));
        // 57 rows need 6 pages: five full ones hold 55, the last holds 2.
        f.Nudge();
        QCOMPARE(f.PageText(), QStringLiteral("1/6"));
        // The total is the one of SetModel.
        QCOMPARE(f.TotalText(), QStringLiteral("45"));
    }

    void childRowsShowUnderTheirRow()
    {
        // A height of 275 less the header leaves 250, which is 10 rows a page and 3 pages for 30
        // rows.
        Fixture f(10 * kRowHeight + kRowHeight);
        auto pModel = MakeTree(30, 2);
        f.widget.SetModel(pModel.get());
        f.Nudge();
        QCOMPARE(f.PageText(), QStringLiteral("1/3"));
        f.ClickPagerPage(2);
        QCOMPARE(f.Shown(), RowTexts(10, 19));
        // Expanded after the page change, because the rows of page 2 have only now entered the
        // proxy. Under a collapsed parent visualRect would give an empty rectangle.
        f.pTree->expandAll();
        int nChildren = 0;
        for (int r = 0; r < f.Proxy()->rowCount(); ++r) {
            const QModelIndex miRow = f.Proxy()->index(r, 0);
            QCOMPARE(f.Proxy()->rowCount(miRow), 2);
            for (int c = 0; c < 2; ++c) {
                const QModelIndex miChild = f.Proxy()->index(c, 0, miRow);
                // Page 2 starts at source row 10, so proxy row r stands for source row 10 + r.
                QCOMPARE(miChild.data().toString(), QStringLiteral("row %1.%2").arg(10 + r).arg(c));
                QVERIFY(f.pTree->visualRect(miChild).isValid());
                ++nChildren;
            }
        }
        // Guards against loops that ran over nothing: 10 rows with 2 children each.
        QCOMPARE(nChildren, 20);
        // Tags on top-level rows only.
        QVERIFY(!pModel->index(0, 0, pModel->index(12, 0)).data(kTagRole).isValid());
    }

    void thousandPages()
    {
        Fixture f;
        auto pModel = MakeTree(11000);
        f.widget.SetModel(pModel.get());
        f.Nudge();
        QCOMPARE(f.PageText(), QStringLiteral("1/1000"));
        // Page 100 is the telling one: its number is also the start of 1000, so a filter that
        // matched tags by their beginning could let rows of page 1000 in. Exactly 11 rows may
        // show.
        f.pPager->ShowSelectedPage(100);
        QCOMPARE(f.PageText(), QStringLiteral("100/1000"));
        QCOMPARE(f.Proxy()->rowCount(), 11);
        for (int r = 0; r < f.Proxy()->rowCount(); ++r)
            QCOMPARE(f.Proxy()->index(r, 0).data(kTagRole).toString(), QStringLiteral("Page100"));
    }

    void styleChangePages()
    {
        Fixture f;
        auto pModel = MakeTree(45);
        f.widget.SetModel(pModel.get());
        QVERIFY(!pModel->index(0, 0).data(kTagRole).isValid());
        // No resize here: the style change by itself has to page, and does so before setStyleSheet
        // returns, as the checks follow without any event processing.
        f.pTree->setStyleSheet(QStringLiteral("QTreeView { border: none; }"));
        QCOMPARE(pModel->index(0, 0).data(kTagRole).toString(), QStringLiteral("Page001"));
        QCOMPARE(f.PageText(), QStringLiteral("1/5"));
    }

    void sorting()
    {
        Fixture f;
        auto pModel = MakeTree(45);
        QSignalSpy spyHeader(&f.widget, &CMultiPageTreeView::SignalTableHeaderClicked);
        QHeaderView* pHeader = f.pTree->header();

        // Without sorting, a header click reaches nothing.
        f.widget.SetModel(pModel.get());
        f.Nudge();
        // Ten pixels into column 1, halfway down the header, well away from the column edge where
        // a press would start a resize.
        const QPoint ptColumn1(pHeader->sectionViewportPosition(1) + 10, kRowHeight / 2);
        OstraTest::Mouse::Click(pHeader->viewport(), ptColumn1);
        QCOMPARE(spyHeader.count(), 0);

        // Switched on twice on purpose: if the second call connected the header again, the single
        // click below would be reported twice.
        f.widget.SetSortingEnabled(true, Qt::DisplayRole);
        f.widget.SetSortingEnabled(true, Qt::DisplayRole);
        OstraTest::Mouse::Click(pHeader->viewport(), ptColumn1);
        QCOMPARE(spyHeader.count(), 1);
        QCOMPARE(spyHeader.first().first().toInt(), 1);
        // The caller's model itself is sorted by column 1, then re-paged.
        const bool bAscending = pHeader->sortIndicatorOrder() == Qt::AscendingOrder;
        // Column 1 counts down, so ascending order brings row 44 to the top. Either direction is
        // accepted, as the first click's direction is left to the header.
        QCOMPARE(pModel->index(0, 0).data().toString(), bAscending ? QStringLiteral("row 44") : "row 0");
        for (int r = 0; r < 45; ++r)
            QCOMPARE(pModel->index(r, 0).data(kTagRole).toString(), PageTag(quint32(r / 11 + 1)));

        // SetModel with sorting on pages at once. The new rows carry no
        // tag yet, so none shows, the row hint is -1 and all go on page 1.
        auto pOther = MakeTree(30);
        f.widget.SetModel(pOther.get());
        QCOMPARE(pOther->index(29, 0).data(kTagRole).toString(), QStringLiteral("Page001"));
        QCOMPARE(f.PageText(), QStringLiteral("1/1"));
        QCOMPARE(f.TotalText(), QStringLiteral("30"));
        f.Nudge();
        QCOMPARE(pOther->index(29, 0).data(kTagRole).toString(), QStringLiteral("Page003"));
        QCOMPARE(f.PageText(), QStringLiteral("1/3"));

        // Called by name through the meta-object, this sorts without a click. The signal count
        // stays at 1, so the signal belongs to the click and not to the sort.
        QVERIFY(QMetaObject::invokeMethod(&f.widget, "OnSortTable", Q_ARG(int, 0)));
        QCOMPARE(spyHeader.count(), 1);
    }

    void underTheModelTester()
    {
        Fixture f;
        auto pModel = MakeTree(40);
        f.widget.SetModel(pModel.get());
        // Attached once SetModel has run, because Proxy() needs the tree's model. The loop below
        // compares nothing itself; the tester on the proxy does the checking.
        OstraTest::CModelTester testerShown(f.Proxy());
        OstraTest::CRandomMutator mutator(pModel.get());
        mutator.bMoves = false;
        mutator.nMaxRows = 60;
        for (int i = 0; i < 40; ++i) {
            // Three changes, then by turns a fresh paging or a request for page 1 to 4, since
            // bounded(4) gives 0 to 3. Requests thus also meet rows that were changed since the
            // last paging.
            mutator.Steps(3);
            if (i % 2)
                f.Nudge();
            else
                f.pPager->ShowSelectedPage(uint(1 + mutator.Random().bounded(4)));
        }
    }
};

OSTRA_TEST_MAIN(TestPageTreeView)
#include "tst_PageTreeView.moc"
