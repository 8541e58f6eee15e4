/*
 * Checks the default values of the two record types and the lookup, replace, delete and clear
 * behaviour of the picture data model. Table rows hold short scripts that Run plays on a fresh
 * model, after which one serial is looked up and the entries are counted. A separate test puts the
 * same item in two models and keeps writing to it, to show that the models do not own what they
 * hold.
 */
#include "PictureList/PictureInfo.h"
#include "TestSupport.h"

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Operations on a model, written as a small script: "a<serial>:<item>"
// adds, "d<serial>" deletes, "c" clears. Items are named by number.
void Run(CPicDataModel& model, CDataItem* items, const QStringList& script)
{
    for (const QString& step : script) {
        if (step.startsWith(QLatin1Char('a'))) {
            const QStringList parts = step.mid(1).split(QLatin1Char(':'));
            model.AddItem(parts[0].toUInt(), &items[parts[1].toInt()]);
        } else if (step.startsWith(QLatin1Char('m'))) {
            // The "m" step has the form of "a": "m4:2" passes serial 4 and the third item of the
            // array.
            const QStringList parts = step.mid(1).split(QLatin1Char(':'));
            model.ModifyItem(parts[0].toUInt(), &items[parts[1].toInt()]);
        } else if (step.startsWith(QLatin1Char('d'))) {
            model.DelItem(step.mid(1).toUInt());
        } else if (step == QLatin1String("c")) {
            model.ClearAll();
        }
    }
}

} // namespace

class TestPictureRecords : public QObject
{
    Q_OBJECT

private slots:
    void recordDefaults();
    void model_data();
    void model();
    void itemsOutliveTheModel();
};

void TestPictureRecords::recordDefaults()
{
    const tagPictureInfo info;
    QCOMPARE(info.uiPicLsh, 0u);
    QVERIFY(info.pixmap.isNull());
    QVERIFY(!info.bPixmap);
    const tagPicGroupInfo page;
    QVERIFY(page.listPicLsh.isEmpty());
}

void TestPictureRecords::model_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<uint>("lookup");
    // -1: no item.
    QTest::addColumn<int>("expectedItem");
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("add") << QStringList{"a1:0", "a2:1"} << 2u << 1 << 2;
    // Serial 1 is added twice, so the second item takes the first one's place: the lookup gives
    // item 1 and the count stays 1.
    QTest::newRow("replace keeps one entry") << QStringList{"a1:0", "a1:1"} << 1u << 1 << 1;
    QTest::newRow("modify inserts") << QStringList{"m4:2"} << 4u << 2 << 1;
    QTest::newRow("missing serial") << QStringList{"a1:0"} << 7u << -1 << 1;
    QTest::newRow("delete") << QStringList{"a1:0", "a2:1", "d1"} << 1u << -1 << 1;
    QTest::newRow("delete missing serial") << QStringList{"a1:0", "d9"} << 1u << 0 << 1;
    QTest::newRow("clear") << QStringList{"a1:0", "a2:1", "c"} << 2u << -1 << 0;
}

void TestPictureRecords::model()
{
    QFETCH(QStringList, script);
    QFETCH(uint, lookup);
    QFETCH(int, expectedItem);
    QFETCH(int, expectedCount);

    // Declared before the model, so the borrowed items are destroyed after it.
    CDataItem items[3];
    CPicDataModel model;
    Run(model, items, script);
    // Compares addresses, so the model must hand back the very object that was added; -1 stands
    // for a null result.
    QCOMPARE(model.GetItem(lookup), expectedItem < 0 ? nullptr : &items[expectedItem]);
    QCOMPARE(model.GetItemNum(), expectedCount);
}

// The model borrows its items: under ASan any deletion would show as a
// use after free below.
void TestPictureRecords::itemsOutliveTheModel()
{
    std::unique_ptr<CDataItem> item(new CDataItem);
    std::unique_ptr<CDataItem> other(new CDataItem);
    {
        CPicDataModel first;
        CPicDataModel second;
        first.AddItem(1, item.get());
        second.AddItem(5, item.get());
        // Pushes item out of first while second still holds it under serial 5; the write that
        // follows would touch freed memory if replacing deleted the old item.
        first.AddItem(1, other.get());
        item->InsertPairData(1, QStringLiteral("replaced"));
        second.DelItem(5);
        item->InsertPairData(2, QStringLiteral("deleted"));
        second.AddItem(5, item.get());
        second.ClearAll();
        item->InsertPairData(3, QStringLiteral("cleared"));
        // Leaves item in both models as the block ends, so each destructor runs with it still
        // listed.
        first.AddItem(2, item.get());
        second.AddItem(2, item.get());
    }
    QCOMPARE(item->GetPairData(1).toString(), QStringLiteral("replaced"));
    QCOMPARE(item->GetPairData(3).toString(), QStringLiteral("cleared"));
    item->InsertPairData(4, QStringLiteral("destroyed"));
    QCOMPARE(item->GetPairData(4).toString(), QStringLiteral("destroyed"));
    QVERIFY(!other->GetPairData(1).isValid());
}

OSTRA_TEST_MAIN(TestPictureRecords)
#include "tst_PictureRecords.moc"
