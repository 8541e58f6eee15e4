/*
 * Tests which source rows the filter proxies let through, using a table of five rows and three
 * columns with gaps in it. A proxy applies a primary expression, and two of the classes add a
 * secondary one; both look at one key column or, with -1, at all columns. Most expectations turn
 * on cells without data, which the classes treat differently. Setting a mode does not filter again
 * by itself, so the tests set it before the expression or key column that does. The last test
 * changes source and filters at random while a model tester watches the proxy.
 */
#include "EditableTestModel.h"
#include "ItemView/SortFilterModel.h"
#include "ModelTester.h"
#include "RandomMutator.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;

namespace {

// Row 2 has no data in column 1, row 3 none at all.
void FillSource(OstraTest::CEditableTestModel& source)
{
    source.SetTexts({{"abc1", "x abc", "z"},
                     {"q", "w", "abcz"},
                     {"q", QString(), "e"},
                     {QString(), QString(), QString()},
                     {"none", "none", "none"}});
}

// Gives the surviving rows as source row numbers. Sorting them makes the result independent of the
// order in which the proxy presents its rows.
QList<int> KeptRows(const QSortFilterProxyModel& proxy)
{
    QList<int> lstRows;
    for (int i = 0; i < proxy.rowCount(); ++i)
        lstRows.append(proxy.mapToSource(proxy.index(i, 0)).row());
    std::sort(lstRows.begin(), lstRows.end());
    return lstRows;
}

const QList<int> kAll{0, 1, 2, 3, 4};

} // namespace

class TestSortFilterModel : public QObject
{
    Q_OBJECT

private slots:
    void primary_data()
    {
        QTest::addColumn<QString>("strPattern");
        QTest::addColumn<int>("nKeyColumn");
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QList<int>>("lstKept");
        // An empty expression switches the filter off. Otherwise mode 1 would drop every row,
        // since an empty pattern matches any text.
        for (int nMode : {0, 1, 2})
            QTest::addRow("empty expression, mode %d", nMode) << QString() << -1 << nMode << kAll;
        // With a key column, a row without data in that column passes in both modes. Row 0 has "x
        // abc" and matches, rows 2 and 3 have nothing in column 1 and stay, rows 1 and 4 fail: {0,
        // 2, 3}. Mode 1 swaps 0 for 1 and 4 but still keeps 2 and 3.
        QTest::newRow("key 1, keep matches") << "abc" << 1 << 0 << QList<int>{0, 2, 3};
        QTest::newRow("key 1, keep others") << "abc" << 1 << 1 << QList<int>{1, 2, 3, 4};
        QTest::newRow("key 1, mode 2") << "abc" << 1 << 2 << kAll;
        QTest::newRow("all columns, keep matches") << "abc" << -1 << 0 << QList<int>{0, 1};
        QTest::newRow("all columns, keep others") << "abc" << -1 << 1 << QList<int>{2, 3, 4};
        QTest::newRow("all columns, mode 2") << "abc" << -1 << 2 << kAll;
        // A row without any data is dropped in mode 0 even though the
        // expression matches the empty text.
        QTest::newRow("empty-text match, no data") << "^$" << -1 << 0 << QList<int>{2};
        // The source has three columns, so column 7 does not exist; the filter then lets all rows
        // through instead of none.
        QTest::newRow("key column beyond the source") << "abc" << 7 << 0 << kAll;
    }

    void primary()
    {
        QFETCH(QString, strPattern);
        QFETCH(int, nKeyColumn);
        QFETCH(int, nMode);
        QFETCH(QList<int>, lstKept);
        OstraTest::CEditableTestModel source;
        FillSource(source);
        CSortFilterModel proxy;
        proxy.setSourceModel(&source);
        proxy.SetFilterMode(CSortFilterModel::FilterMode(nMode));
        proxy.setFilterKeyColumn(nKeyColumn);
        proxy.setFilterRegExp(QRegExp(strPattern));
        QCOMPARE(KeptRows(proxy), lstKept);
    }

    void modeAloneDoesNotRefilter()
    {
        OstraTest::CEditableTestModel source;
        FillSource(source);
        CSortFilterModel proxy;
        proxy.setSourceModel(&source);
        proxy.setFilterKeyColumn(1);
        proxy.setFilterRegExp(QRegExp("abc"));
        QCOMPARE(KeptRows(proxy), (QList<int>{0, 2, 3}));
        proxy.SetFilterMode(CSortFilterModel::KeepNonMatches);
        // The stored mode has no effect yet: the proxy still holds the rows of the earlier
        // filtering until invalidate() makes it ask again.
        QCOMPARE(KeptRows(proxy), (QList<int>{0, 2, 3}));
        proxy.invalidate();
        QCOMPARE(KeptRows(proxy), (QList<int>{1, 2, 3, 4}));
    }

    void regularExpressionPassesEverything()
    {
        // The filters read filterRegExp(), which a QRegularExpression leaves empty.
        OstraTest::CEditableTestModel source;
        FillSource(source);
        CSortFilterModel proxy;
        proxy.setSourceModel(&source);
        proxy.setFilterRegularExpression(QRegularExpression("abc"));
        QCOMPARE(KeptRows(proxy), kAll);
    }

    void secondary_data()
    {
        QTest::addColumn<QString>("strPrimary");
        QTest::addColumn<QString>("strSecondary");
        QTest::addColumn<int>("nSecondaryColumn");
        QTest::addColumn<QList<int>>("lstKept");
        // The primary expression leaves rows 0 and 1. Of these only row 0 has a cell starting with
        // "x", the "x abc" in column 1.
        QTest::newRow("both must pass") << "abc" << "^x" << -1 << QList<int>{0};
        QTest::newRow("primary refuses first") << "none" << "abc" << -1 << QList<int>{};
        // "abc1" in row 0 would match "^A" if case were ignored. Row 3 stays because this class
        // passes a row without any data, unlike the primary filter in mode 0.
        QTest::newRow("case-sensitive") << QString() << "^A" << -1 << QList<int>{3};
        // Row 1 matches with its "w"; rows 2 and 3 pass because column 1 holds no data there.
        QTest::newRow("key column") << QString() << "w" << 1 << QList<int>{1, 2, 3};
        QTest::newRow("empty-text match") << QString() << "^$" << -1 << QList<int>{2, 3};
        QTest::newRow("key column beyond the source") << QString() << "w" << 7 << kAll;
        QTest::newRow("secondary off") << "abc" << QString() << -1 << QList<int>{0, 1};
    }

    void secondary()
    {
        QFETCH(QString, strPrimary);
        QFETCH(QString, strSecondary);
        QFETCH(int, nSecondaryColumn);
        QFETCH(QList<int>, lstKept);
        OstraTest::CEditableTestModel source;
        FillSource(source);
        CSecondarySortFilterModel proxy;
        proxy.setSourceModel(&source);
        proxy.setFilterKeyColumn(-1);
        proxy.setFilterRegExp(QRegExp(strPrimary));
        proxy.SetSecondaryFilterKeyColumn(nSecondaryColumn);
        proxy.SetSecondaryFilterRegExp(strSecondary);
        QCOMPARE(KeptRows(proxy), lstKept);
    }

    void secondaryEx_data()
    {
        QTest::addColumn<QString>("strSecondary");
        QTest::addColumn<int>("nSecondaryColumn");
        QTest::addColumn<int>("nSecondaryMode");
        QTest::addColumn<QList<int>>("lstKept");
        QTest::newRow("all columns, drop matches") << "abc" << -1 << 1 << QList<int>{2, 3, 4};
        // Row 3 is dropped here: its empty text does not contain "abc", and this class makes no
        // exception for rows without data when all columns are searched.
        QTest::newRow("all columns, keep matches") << "abc" << -1 << 0 << QList<int>{0, 1};
        // No data test: the empty text of a row without data matches.
        QTest::newRow("empty-text match keeps empty rows") << "^$" << -1 << 0 << QList<int>{2, 3};
        QTest::newRow("key column, drop matches") << "abc" << 1 << 1 << QList<int>{1, 2, 3, 4};
        QTest::newRow("key column, mode 2") << "abc" << 1 << 2 << kAll;
        QTest::newRow("all columns, mode 2") << "abc" << -1 << 2 << kAll;
        QTest::newRow("key column beyond the source") << "abc" << 9 << 0 << kAll;
    }

    void secondaryEx()
    {
        QFETCH(QString, strSecondary);
        QFETCH(int, nSecondaryColumn);
        QFETCH(int, nSecondaryMode);
        QFETCH(QList<int>, lstKept);
        OstraTest::CEditableTestModel source;
        FillSource(source);
        CSecondarySortFilterModelEx proxy;
        QCOMPARE(proxy.sortCaseSensitivity(), Qt::CaseInsensitive);
        proxy.setSourceModel(&source);
        // The mode is only stored; the key column re-filters.
        proxy.SetSecondaryFilterMode(CSortFilterModel::FilterMode(nSecondaryMode));
        proxy.SetSecondaryFilterRegExp(strSecondary);
        proxy.SetSecondaryFilterKeyColumn(nSecondaryColumn);
        QCOMPARE(KeptRows(proxy), lstKept);
    }

    void underTheModelTester_data()
    {
        QTest::addColumn<int>("nClass");
        QTest::newRow("CSortFilterModel") << 0;
        QTest::newRow("CSecondarySortFilterModel") << 1;
        QTest::newRow("CSecondarySortFilterModelEx") << 2;
    }

    void underTheModelTester()
    {
        QFETCH(int, nClass);
        OstraTest::CEditableTestModel source;
        FillSource(source);
        // Held through the base class so that one loop can drive all three proxies. The source is
        // declared earlier and so outlives the proxy.
        std::unique_ptr<CSortFilterModel> pProxy;
        if (nClass == 0)
            pProxy = std::make_unique<CSortFilterModel>();
        else if (nClass == 1)
            pProxy = std::make_unique<CSecondarySortFilterModel>();
        else
            pProxy = std::make_unique<CSecondarySortFilterModelEx>();
        pProxy->setSourceModel(&source);
        // Dynamic sorting needs a sort column to work with, so sort(0) follows. From then on,
        // source changes can move rows in the proxy as well as add or remove them.
        pProxy->setDynamicSortFilter(true);
        pProxy->sort(0);
        OstraTest::CModelTester tester(pProxy.get());
        OstraTest::CRandomMutator mutator(&source);
        mutator.bColumns = true;
        // Gives the mutator the starting table to fill in again; the lambda holds the source by
        // reference, which outlives the mutator.
        mutator.fnReset = [&source] { FillSource(source); };
        const QStringList lstPatterns{QString(), "abc", "a", "^$", "e$"};
        for (int i = 0; i < 150; ++i) {
            mutator.Step();
            QRandomGenerator& random = mutator.Random();
            if (random.bounded(5) == 0) {
                pProxy->SetFilterMode(CSortFilterModel::FilterMode(random.bounded(3)));
                // bounded(4) - 1 gives -1 to 2, so both the search over all columns and single key
                // columns come up. Since the mutator may change the columns too, a key column can
                // also end up beyond the source.
                pProxy->setFilterKeyColumn(random.bounded(4) - 1);
                pProxy->setFilterRegExp(QRegExp(lstPatterns.at(random.bounded(lstPatterns.size()))));
            }
            if (random.bounded(5) == 0) {
                const QString strPattern = lstPatterns.at(random.bounded(lstPatterns.size()));
                const int nColumn = random.bounded(4) - 1;
                if (auto* pSecondary = qobject_cast<CSecondarySortFilterModel*>(pProxy.get())) {
                    pSecondary->SetSecondaryFilterKeyColumn(nColumn);
                    pSecondary->SetSecondaryFilterRegExp(strPattern);
                } else if (auto* pEx = qobject_cast<CSecondarySortFilterModelEx*>(pProxy.get())) {
                    // The mode goes first because it is only stored; the two calls after it make
                    // the proxy filter again.
                    pEx->SetSecondaryFilterMode(CSortFilterModel::FilterMode(random.bounded(3)));
                    pEx->SetSecondaryFilterKeyColumn(nColumn);
                    pEx->SetSecondaryFilterRegExp(strPattern);
                }
            }
            // A failed check inside a helper returns only from that helper, so the loop has to ask
            // for itself and stop at the first failing step.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

OSTRA_TEST_MAIN(TestSortFilterModel)
#include "tst_SortFilterModel.moc"
