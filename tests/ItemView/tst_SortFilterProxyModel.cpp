/*
 * Checks which source rows the two proxy models let through. Most tests build a one-row
 * QStandardItemModel, configure a proxy, force a fresh filter pass and ask whether the row is
 * still there. The table-driven tests pair a slot with a slot of the same name plus _data, which
 * supplies the inputs and the expected verdict. The last test instead mutates a source and the
 * filter settings at random while a model tester watches the proxy. Filter settings take effect
 * only on the next filter pass, so the helpers invalidate the proxy before reading its row count.
 */
#include "EditableTestModel.h"
#include "ItemView/SortFilterProxyModel.h"
#include "ItemView/TreeViewModel.h"
#include "ModelTester.h"
#include "RandomMutator.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QStandardItemModel>

#include <functional>
#include <memory>

using namespace OstraGUIToolkit;

using ValueLists = QVector<QStringList>;
using SkipFlags = QVector<bool>;

namespace {

// Goes to the model tester only when the source is a CTreeViewModel; the other sources get an
// empty list.
const QStringList kRootFlags{"flags == Qt::ItemIsDropEnabled || flags == 0"};

// One top-level row with the given display texts and a page tag in column 0.
void FillRow(QStandardItemModel& source, const QStringList& lstCells, const QString& strTag = QString())
{
    // The items are created without an owner. appendRow() hands them to the source model, which
    // deletes them.
    QList<QStandardItem*> lstItems;
    for (const QString& strCell : lstCells)
        lstItems.append(new QStandardItem(strCell));
    // An empty cell list still yields one item, so that first() below has something to return.
    if (lstItems.isEmpty())
        lstItems.append(new QStandardItem);
    // The test is for null, not for empty. A null tag leaves the role unset, while "" is stored as
    // a real but empty tag; pageTest() feeds both.
    if (!strTag.isNull())
        lstItems.first()->setData(strTag, Qt::WhatsThisRole);
    // The list becomes one row with one column per cell, and the model widens itself if the row
    // needs more columns.
    source.appendRow(lstItems);
}

// Filters again from scratch and reports whether the row survived. The source must hold exactly
// one top-level row, since 1 is read as accepted. The invalidate() is needed because neither the
// setters nor direct writes to the public vectors filter again.
bool AcceptsTheRow(QSortFilterProxyModel& proxy)
{
    proxy.invalidate();
    return proxy.rowCount() == 1;
}

// Writes straight into the proxy's public vectors, where entry i belongs to column i. Nothing is
// filtered again here, so a caller has to go through AcceptsTheRow() before it looks at the
// result.
void SetLists(CSortFilterProxyModel& proxy, const ValueLists& lstLists, const SkipFlags& lstSkips)
{
    proxy.m_lstFilterTextGroup.assign(lstLists.cbegin(), lstLists.cend());
    proxy.m_bSkipColumns.assign(lstSkips.cbegin(), lstSkips.cend());
}

} // namespace

class TestSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void constructed()
    {
        // No page test and no content filter: every row passes.
        QStandardItemModel source;
        // The row carries a tag although no page was set, so a new proxy that tested pages by
        // default would fail here.
        FillRow(source, {"a"}, "Page009");
        CSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        QVERIFY(AcceptsTheRow(proxy));
        // The multi-column proxy has not been given an expression either, and its empty default
        // must accept the row.
        CMutilColumnFilterProxyModel multi;
        multi.setSourceModel(&source);
        QVERIFY(AcceptsTheRow(multi));
    }

    // Column 0 and the later columns follow different rules. In column 0 the cell text must occur,
    // with matching case, inside the first string of list 0: "beta" is found in "alpha;beta". In a
    // later column the cell must equal one of the list's strings, ignoring case: "online" equals
    // "Online" but "on" does not. An empty cell counts as "(Blank)". A row passes when no tested
    // column fails.
    void valueLists_data()
    {
        QTest::addColumn<QStringList>("lstCells");
        QTest::addColumn<ValueLists>("lstLists");
        QTest::addColumn<SkipFlags>("lstSkips");
        QTest::addColumn<int>("nColumns");
        QTest::addColumn<bool>("bAccepted");

        const SkipFlags kNone{false, false, false};
        // Skips columns 0 and 2, so that the verdict rests on column 1 alone and list 0 may stay
        // empty.
        const SkipFlags kOnly1{true, false, true};
        QTest::newRow("column 0 inside the first string") << QStringList{"beta"} << ValueLists{{"alpha;beta"}} << kNone
                                                          << 1 << true;
        QTest::newRow("column 0 not inside") << QStringList{"gamma"} << ValueLists{{"alpha;beta"}} << kNone << 1
                                             << false;
        // The direction matters: "beta" would contain "be", but the cell is looked up in the list
        // string and "be" does not contain "beta".
        QTest::newRow("column 0: the string holds the text, not the reverse")
            << QStringList{"beta"} << ValueLists{{"be"}} << kNone << 1 << false;
        QTest::newRow("column 0 counts case") << QStringList{"Beta"} << ValueLists{{"alpha;beta"}} << kNone << 1
                                              << false;
        // List 0 holds an exact match as its second string, and it still does not count.
        QTest::newRow("column 0 reads only the first string")
            << QStringList{"beta"} << ValueLists{{"x", "beta"}} << kNone << 1 << false;
        QTest::newRow("column 1 equal ignoring case") << QStringList{"", "online"} << ValueLists{{}, {"Online"}}
                                                      << kOnly1 << 2 << true;
        QTest::newRow("column 1 not a substring") << QStringList{"", "on"} << ValueLists{{}, {"Online"}} << kOnly1 << 2
                                                  << false;
        QTest::newRow("empty cell with (Blank) listed")
            << QStringList{"", ""} << ValueLists{{}, {"Online", "(Blank)"}} << kOnly1 << 2 << true;
        QTest::newRow("empty cell without (Blank)") << QStringList{"", ""} << ValueLists{{}, {"Online"}} << kOnly1 << 2
                                                    << false;
        QTest::newRow("empty cell in column 0") << QStringList{""} << ValueLists{{"x;(Blank)"}} << kNone << 1 << true;
        // Columns 0 and 1 match, and "z" against "y" alone rejects the row. The next two rows
        // reuse these cells and lists and get the row accepted, once by skipping column 2 and once
        // by a column count of 2.
        QTest::newRow("every column must pass") << QStringList{"beta", "online", "z"}
                                                << ValueLists{{"beta"}, {"online"}, {"y"}} << kNone << 3 << false;
        QTest::newRow("skipped column") << QStringList{"beta", "online", "z"}
                                        << ValueLists{{"beta"}, {"online"}, {"y"}} << SkipFlags{false, false, true}
                                        << 3 << true;
        QTest::newRow("column beyond the count") << QStringList{"beta", "online", "z"}
                                                 << ValueLists{{"beta"}, {"online"}, {"y"}} << kNone << 2 << true;
        // "gamma" would fail against "beta", but with a count of 0 no column is tested, so nothing
        // can reject the row.
        QTest::newRow("column count 0") << QStringList{"gamma"} << ValueLists{{"beta"}} << kNone << 0 << true;
        // Short vectors: a column without an entry in either is not tested.
        QTest::newRow("empty vectors") << QStringList{"a", "b", "c"} << ValueLists() << SkipFlags() << 3 << true;
        // Only list 0 exists, so "b" and "c" have no list to fail against.
        QTest::newRow("lists shorter than the columns")
            << QStringList{"a", "b", "c"} << ValueLists{{"a"}} << kNone << 3 << true;
        // Lists 1 and 2 would reject "b" and "c". With a single skip flag those columns are left
        // untested, so a missing flag works like a set one.
        QTest::newRow("skip flags shorter than the columns")
            << QStringList{"a", "b", "c"} << ValueLists{{"a"}, {"x"}, {"y"}} << SkipFlags{false} << 3 << true;
        // One empty list is not the same as no list. Here column 0 has an entry with no first
        // string to search, which rejects the row, whereas the empty outer vector above accepts
        // it.
        QTest::newRow("empty list 0, column 0 tested") << QStringList{"a"} << ValueLists{{}} << kNone << 1 << false;
        QTest::newRow("empty list 0, column 0 skipped") << QStringList{"a"} << ValueLists{{}} << SkipFlags{true} << 1
                                                        << true;
    }

    void valueLists()
    {
        QFETCH(QStringList, lstCells);
        QFETCH(ValueLists, lstLists);
        QFETCH(SkipFlags, lstSkips);
        QFETCH(int, nColumns);
        QFETCH(bool, bAccepted);
        QStandardItemModel source;
        FillRow(source, lstCells);
        CSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.SetColumnNum(nColumns);
        // The expression matches none of the cells, yet several rows expect acceptance, which
        // shows that this mode does not consult it.
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterTextGroup, QRegExp("unused"));
        SetLists(proxy, lstLists, lstSkips);
        QCOMPARE(AcceptsTheRow(proxy), bAccepted);
    }

    // One matching column within the column count is enough here, unlike the value lists, where
    // the tested columns must all pass. The match may lie anywhere in the cell: a*c finds "AbC"
    // inside "xAbCx" when case is ignored.
    void expression_data()
    {
        QTest::addColumn<QStringList>("lstCells");
        QTest::addColumn<QRegExp>("regExp");
        QTest::addColumn<int>("nColumns");
        QTest::addColumn<bool>("bAccepted");

        const QRegExp regWildcard("a*c", Qt::CaseInsensitive, QRegExp::Wildcard);
        QTest::newRow("wildcard ignoring case in column 1") << QStringList{"q", "xAbCx"} << regWildcard << 2 << true;
        // With a count of 1 only "q" is looked at, so the match in column 1 goes unnoticed.
        QTest::newRow("match beyond the count") << QStringList{"q", "xAbCx"} << regWildcard << 1 << false;
        QTest::newRow("case counts") << QStringList{"q", "xAbCx"} << QRegExp("a*c", Qt::CaseSensitive, QRegExp::Wildcard)
                                     << 2 << false;
        QTest::newRow("no match") << QStringList{"q", "w"} << regWildcard << 2 << false;
        // With no column to search there can be no match, so the row is rejected although "abc"
        // fits the pattern. The value lists give the opposite verdict for a count of 0.
        QTest::newRow("column count 0") << QStringList{"abc"} << regWildcard << 0 << false;
    }

    void expression()
    {
        QFETCH(QStringList, lstCells);
        QFETCH(QRegExp, regExp);
        QFETCH(int, nColumns);
        QFETCH(bool, bAccepted);
        QStandardItemModel source;
        FillRow(source, lstCells);
        CSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.SetColumnNum(nColumns);
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterCustomStr, regExp);
        QCOMPARE(AcceptsTheRow(proxy), bAccepted);
    }

    // Walks one proxy through several modes in sequence, so each step starts from the state that
    // the previous one left behind.
    void modes()
    {
        QStandardItemModel source;
        FillRow(source, {"abc"});
        CSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.SetColumnNum(1);
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterCustomStr, QRegExp("abc"));
        QVERIFY(AcceptsTheRow(proxy));
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterCustomStr, QRegExp("zzz"));
        QCOMPARE(proxy.rowCount(), 1); // no re-filtering by the setter
        // The same expression takes effect once the proxy is invalidated, and "abc" no longer
        // passes.
        QVERIFY(!AcceptsTheRow(proxy));
        // Any other int means no content filter, and keeps the expression.
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterMode(42), QRegExp("abc"));
        QVERIFY(AcceptsTheRow(proxy));
        // Mode 0 must let the row through as well.
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterMode(0), QRegExp());
        QVERIFY(AcceptsTheRow(proxy));
    }

    // The tag has to equal the stored page string exactly. Case, padding and length all count, so
    // "Page1000" does not pass for "Page100", and a missing or empty tag does not pass for
    // "Page002".
    void pageTest_data()
    {
        QTest::addColumn<QString>("strStored");
        QTest::addColumn<QString>("strTag"); // null: no tag
        QTest::addColumn<bool>("bAccepted");
        QTest::newRow("equal") << "Page002" << "Page002" << true;
        QTest::newRow("case counts") << "Page002" << "page002" << false;
        QTest::newRow("no zero padding") << "Page002" << "Page2" << false;
        QTest::newRow("not a prefix") << "Page100" << "Page1000" << false;
        QTest::newRow("no tag") << "Page002" << QString() << false;
        QTest::newRow("empty tag") << "Page002" << "" << false;
        // No page string was ever given to this proxy, and the null one does not set any. With
        // nothing to compare against, the tagged row passes even though the page test is on.
        QTest::newRow("no stored tag") << QString() << "Page005" << true;
    }

    void pageTest()
    {
        QFETCH(QString, strStored);
        QFETCH(QString, strTag);
        QFETCH(bool, bAccepted);
        // Repeats each data row with a count of 1 and of 0, building a new source and proxy each
        // time so that no setting carries over.
        for (int nColumns : {1, 0}) {
            // The page test reads column 0 whatever the column count.
            QStandardItemModel source;
            FillRow(source, {"a", "b"}, strTag);
            CSortFilterProxyModel proxy;
            proxy.setSourceModel(&source);
            proxy.SetColumnNum(nColumns);
            proxy.SetPageRole(true, strStored);
            // The message names the column count, because the data row's name alone would not tell
            // which pass of the loop failed.
            QVERIFY2(AcceptsTheRow(proxy) == bAccepted, qPrintable(QString::number(nColumns)));
        }
    }

    // The steps build on each other: the stored page string outlives switching the page test off,
    // and a null string does not replace it.
    void pageTestSwitch()
    {
        QStandardItemModel source;
        FillRow(source, {"a"}, "Page001");
        CSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.SetPageRole(true, "Page002");
        QVERIFY(!AcceptsTheRow(proxy));
        // With the test off, the row passes although its tag "Page001" still differs from the
        // stored "Page002".
        proxy.SetPageRole(false, QString());
        QVERIFY(AcceptsTheRow(proxy));
        // The old tag was kept.
        proxy.SetPageRole(true, QString());
        // Were the stored string cleared by the null one, the row would be accepted here, as in
        // the "no stored tag" row of pageTest_data().
        QVERIFY(!AcceptsTheRow(proxy));
        proxy.SetPageRole(true, "Page001");
        QVERIFY(AcceptsTheRow(proxy));
        // The page and the content filter must both pass.
        proxy.SetColumnNum(1);
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterCustomStr, QRegExp("b"));
        // The page test passes by now, so only the expression "b", which does not occur in "a",
        // can reject the row.
        QVERIFY(!AcceptsTheRow(proxy));
    }

    // Children are judged by their own tag and do not inherit the parent's. The parent needs the
    // tag too, because a QSortFilterProxyModel hides the whole subtree of a rejected row by
    // default.
    void pageTestOnChildren()
    {
        QStandardItemModel source;
        FillRow(source, {"parent"}, "Page002");
        QStandardItem* pParent = source.item(0);
        pParent->appendRow(new QStandardItem("untagged"));
        auto* pTagged = new QStandardItem("tagged");
        pTagged->setData("Page002", Qt::WhatsThisRole);
        pParent->appendRow(pTagged);
        CSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.SetPageRole(true, "Page002");
        proxy.invalidate();
        // Fetched after invalidate(), so that the index belongs to the freshly filtered proxy.
        const QModelIndex miParent = proxy.index(0, 0);
        QCOMPARE(proxy.rowCount(miParent), 1);
        // The tagged item is row 1 in the source and moves up to row 0 in the proxy, because its
        // untagged sibling is filtered out.
        QCOMPARE(proxy.index(0, 0, miParent).data().toString(), QStringLiteral("tagged"));
    }

    // The text that an empty cell stands for is looked up through the translator during filtering.
    // The proxy exists before the translation is added, so a text fetched once in the constructor
    // would fail the later checks.
    void blankIsTranslated()
    {
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        QStandardItemModel source;
        FillRow(source, {"", ""});
        CSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.SetColumnNum(2);
        proxy.SetCoustomFilter(CSortFilterProxyModel::FilterTextGroup, QRegExp());
        // Column 0 is skipped, which leaves the empty cell in column 1 to decide.
        SetLists(proxy, {{}, {"(Blank)"}}, {true, false});
        QVERIFY(AcceptsTheRow(proxy));
        QVERIFY(translator.Contains("CSortFilterProxyModel", "(Blank)"));
        translator.AddTranslation("CSortFilterProxyModel", "(Blank)", "(Leer)");
        // The empty cell now counts as "(Leer)", and the list still says "(Blank)".
        QVERIFY(!AcceptsTheRow(proxy));
        // The lower-case spelling is deliberate input: later columns compare without regard to
        // case, so "(leer)" matches "(Leer)".
        SetLists(proxy, {{}, {"(leer)"}}, {true, false});
        QVERIFY(AcceptsTheRow(proxy));
    }

    // This proxy takes no column count, and a match in one column is enough, even the last. The
    // text searched is the one stored under the proxy's filter role.
    void multiColumn_data()
    {
        QTest::addColumn<QStringList>("lstCells");
        QTest::addColumn<QRegExp>("regExp");
        QTest::addColumn<int>("nRole");
        QTest::addColumn<bool>("bAccepted");
        QTest::newRow("empty expression") << QStringList{"a", "b"} << QRegExp() << int(Qt::DisplayRole) << true;
        QTest::newRow("empty expression, empty cells") << QStringList{"", ""} << QRegExp() << int(Qt::DisplayRole)
                                                       << true;
        QTest::newRow("match in the last column") << QStringList{"a", "b", "xyz"} << QRegExp("y")
                                                  << int(Qt::DisplayRole) << true;
        QTest::newRow("no match") << QStringList{"a", "b", "xyz"} << QRegExp("q") << int(Qt::DisplayRole) << false;
        // Only column 1 gets a value under Qt::UserRole, "role 1", and it matches while the
        // display texts "a" and "b" would not.
        QTest::newRow("filter role") << QStringList{"a", "b"} << QRegExp("^role") << int(Qt::UserRole) << true;
        QTest::newRow("filter role, display ignored") << QStringList{"role", "b"} << QRegExp("^a$")
                                                      << int(Qt::UserRole) << false;
    }

    void multiColumn()
    {
        QFETCH(QStringList, lstCells);
        QFETCH(QRegExp, regExp);
        QFETCH(int, nRole);
        QFETCH(bool, bAccepted);
        QStandardItemModel source;
        FillRow(source, lstCells);
        // Each data row must therefore have at least two cells, or item(0, 1) would be null.
        source.item(0, 1)->setData("role 1", Qt::UserRole);
        CMutilColumnFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.setFilterRole(nRole);
        proxy.SetCoustomFilter(regExp);
        QCOMPARE(AcceptsTheRow(proxy), bAccepted);
    }

    // Without columns there is no cell that could match, so both rows stay hidden even under the
    // empty expression. One inserted column, still without text, brings both back.
    void multiColumnWithoutColumns()
    {
        OstraTest::CEditableTestModel source(2, 0);
        CMutilColumnFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.invalidate();
        QCOMPARE(proxy.rowCount(), 0);
        source.insertColumns(0, 1);
        proxy.invalidate();
        QCOMPARE(proxy.rowCount(), 2);
    }

    void underTheModelTester_data()
    {
        QTest::addColumn<int>("nSource"); // 0 QStandardItemModel, 1 CTreeViewModel, 2 editable test model
        QTest::addColumn<bool>("bMulti");
        // Runs both proxy classes over the three kinds of source, giving six data rows.
        for (bool bMulti : {false, true}) {
            const char* pszClass = bMulti ? "CMutilColumnFilterProxyModel" : "CSortFilterProxyModel";
            QTest::addRow("%s over QStandardItemModel", pszClass) << 0 << bMulti;
            QTest::addRow("%s over CTreeViewModel", pszClass) << 1 << bMulti;
            QTest::addRow("%s over the editable model", pszClass) << 2 << bMulti;
        }
    }

    // Random changes to the source are mixed with random filter settings, and the proxy has to
    // stay a consistent model throughout. Locals are destroyed in reverse order, so the mutator
    // and tester go first, then the proxy, and the source last; keep the declarations in this
    // order.
    void underTheModelTester()
    {
        QFETCH(int, nSource);
        QFETCH(bool, bMulti);
        std::unique_ptr<QAbstractItemModel> pSource;
        std::function<void()> fnReset;
        if (nSource == 0) {
            auto* pModel = new QStandardItemModel(4, 3);
            // clear() drops the columns along with the rows, so both are set up again for the
            // steps that follow. The lambda holds a plain pointer, which stays valid because
            // pSource owns the model and outlives the mutator.
            fnReset = [pModel] {
                pModel->clear();
                pModel->setColumnCount(3);
                pModel->setRowCount(3);
            };
            pSource.reset(pModel);
        } else if (nSource == 1) {
            auto* pModel = new CTreeViewModel;
            pModel->insertColumns(0, 3);
            pModel->insertRows(0, 4);
            fnReset = [pModel] { pModel->Clear(); };
            pSource.reset(pModel);
        } else {
            auto* pModel = new OstraTest::CEditableTestModel(4, 3);
            fnReset = [pModel] { pModel->Reset(3, 3); };
            pSource.reset(pModel);
        }

        std::unique_ptr<QSortFilterProxyModel> pProxy;
        if (bMulti)
            pProxy = std::make_unique<CMutilColumnFilterProxyModel>();
        else
            pProxy = std::make_unique<CSortFilterProxyModel>();
        pProxy->setSourceModel(pSource.get());
        // Dynamic filtering makes the proxy follow source changes as they happen, so the tester
        // sees incremental inserts and removals and not just full rebuilds.
        pProxy->setDynamicSortFilter(true);
        // Dynamic sorting has an effect only once a sort column has been chosen.
        pProxy->sort(0);
        OstraTest::CModelTester tester(pProxy.get(), nSource == 1 ? kRootFlags : QStringList());
        OstraTest::CRandomMutator mutator(pSource.get());
        mutator.bMoves = nSource == 2;
        mutator.bColumns = true;
        mutator.fnReset = fnReset;
        // Taken by reference, so the choices below and the mutator's steps draw from one random
        // sequence.
        QRandomGenerator& random = mutator.Random();
        const QStringList lstTags{"Page001", "Page002", QString()};
        const QStringList lstPatterns{QString(), "a", "ab*", "e$"};
        for (int i = 0; i < 200; ++i) {
            mutator.Step();
            const int nRows = pSource->rowCount();
            const int nColumns = pSource->columnCount();
            // Draws 0 to 5, but only 0 to 2 have a case. On average half of the rounds change
            // nothing beyond the mutator's step.
            switch (random.bounded(6)) {
            case 0:
                // The mutator can remove every row or column, and bounded() needs a range above 0
                // to pick a row from.
                if (nRows > 0 && nColumns > 0)
                    pSource->setData(pSource->index(random.bounded(nRows), 0),
                                     lstTags.at(random.bounded(lstTags.size())), Qt::WhatsThisRole);
                break;
            case 1:
                pSource->sort(random.bounded(3), random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
                break;
            case 2: {
                const QRegExp regExp(lstPatterns.at(random.bounded(lstPatterns.size())), Qt::CaseInsensitive,
                                     QRegExp::Wildcard);
                if (auto* pMulti = qobject_cast<CMutilColumnFilterProxyModel*>(pProxy.get())) {
                    pMulti->SetCoustomFilter(regExp);
                } else {
                    // The proxy is one of just two classes created above, so a failed qobject_cast
                    // leaves only this one.
                    auto* pPaged = static_cast<CSortFilterProxyModel*>(pProxy.get());
                    pPaged->SetPageRole(random.bounded(2), lstTags.at(random.bounded(lstTags.size())));
                    // Counts from 0 to 4 can exceed the columns that the source has at that
                    // moment.
                    pPaged->SetColumnNum(random.bounded(5));
                    pPaged->SetCoustomFilter(CSortFilterProxyModel::FilterMode(random.bounded(4)), regExp);
                    // The two vectors get independent lengths from 0 to 3, so they are often
                    // shorter than the column count or unequal to each other.
                    pPaged->m_lstFilterTextGroup.assign(size_t(random.bounded(4)), QStringList{"alpha;Beta", "abc"});
                    pPaged->m_bSkipColumns.assign(size_t(random.bounded(4)), random.bounded(2));
                }
                // Applies the new settings at once. Without it the rows already mapped would still
                // reflect the old filter while later changes were judged by the new one.
                pProxy->invalidate();
                break;
            }
            default:
                break;
            }
            // A failed check inside a helper leaves only that helper, so the loop has to look for
            // the failure itself and stop at the first bad step.
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(tester.Unexpected().isEmpty());
    }
};

OSTRA_TEST_MAIN(TestSortFilterProxyModel)
#include "tst_SortFilterProxyModel.moc"
