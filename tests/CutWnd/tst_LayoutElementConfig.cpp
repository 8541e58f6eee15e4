/*
 * Exercises the layout configuration and the manager that holds several of them by split type. The
 * manager tests add, delete and clear configurations made by NewConfig, then compare two views of
 * the same state: the lookup by type and the ordered list that Order reads. Further tests use a
 * single configuration for item access by position, the summed window count and what Clear leaves
 * in place. The last test sends a split type through signals and slots that spell it differently.
 * A configuration handed to a manager is not deleted here, because the manager takes it over.
 */
#include "CutWnd/LayoutElementConfig.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

using namespace OstraGUIToolkit;

namespace OstraGUIToolkit {

// A library-side sender: signals inside the namespace spell the type short.
class CSplitTypeSender : public QObject
{
    Q_OBJECT
signals:
    // moc records the parameter type as written, so the SIGNAL() strings further down have to use
    // this short spelling.
    void SignalSplitType(struSplitTypeData::SplitType eType);
};

} // namespace OstraGUIToolkit

// A host-side receiver spelling the type in full.
class HostReceiver : public QObject
{
    Q_OBJECT
public:
    QList<int> received;
public slots:
    // The recorded slot signature carries the namespace, so a string-based connect must recognise
    // both spellings as one type.
    void OnSplitType(OstraGUIToolkit::struSplitTypeData::SplitType eType) { received.append(eType); }
};

namespace {

using Type = struSplitTypeData::SplitType;

Type T(int i)
{
    return static_cast<Type>(i);
}

CLayoutElementConfig* NewConfig(int iType)
{
    auto* pConfig = new CLayoutElementConfig;
    pConfig->SetLayoutSplitType(T(iType));
    return pConfig;
}

// The type is read from each configuration and not from the key it is held under, so a stale key
// shows up as a mismatch. A null entry becomes -1, which CheckConsistent rejects.
QVector<int> Order(LayoutElementMgr& mgr)
{
    QVector<CLayoutElementConfig*> configs;
    mgr.GetLayoutElementConfigs(configs);
    QVector<int> order;
    for (CLayoutElementConfig* p : configs)
        order.append(p ? int(p->m_eSplitType) : -1);
    return order;
}

// The map and the order hold the same types, each once.
void CheckConsistent(LayoutElementMgr& mgr, const QVector<int>& candidates)
{
    const QVector<int> order = Order(mgr);
    // The lookup decides whether one entry or none is expected in the order. Types outside the
    // candidates are not compared, so a caller has to list the ones it uses. A failed check
    // returns from this helper alone; the calling test runs on but is still recorded as failed.
    for (int t : candidates) {
        const bool bHeld = mgr.GetLayoutElementConfig(T(t)) != nullptr;
        QCOMPARE(int(order.count(t)), bHeld ? 1 : 0);
    }
    QVERIFY(!order.contains(-1));
}

struLayoutElementData Cell(int row, int column, int rowSpan, int columnSpan)
{
    return {QStringLiteral("QWidget"), 0, row, column, rowSpan, columnSpan};
}

} // namespace

// Test data columns hold their values by metatype, so virtualWndCount_data() needs this
// declaration, at global scope and ahead of its first use.
Q_DECLARE_METATYPE(QVector<struLayoutElementData>)

class TestLayoutElementConfig : public QObject
{
    Q_OBJECT

private slots:
    void addDeleteClear_data()
    {
        // Steps: "+t" adds a new configuration of type t, "-t" deletes type t,
        // "C" clears. Expected: the order after the last step.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QVector<int>>("expected");
        // Traced: +2 gives 2, +4 gives 2, 4, and the second +2 drops the old entry and appends the
        // new one, giving 4, 2.
        QTest::newRow("replace moves to end") << QStringList{"+2", "+4", "+2"} << QVector<int>{4, 2};
        // 201 stays ahead of 4, so the order is that of insertion and not of the type number.
        QTest::newRow("three types") << QStringList{"+201", "+4", "+100"} << QVector<int>{201, 4, 100};
        QTest::newRow("delete held") << QStringList{"+2", "+4", "-2"} << QVector<int>{4};
        QTest::newRow("delete not held") << QStringList{"+2", "+4", "-7"} << QVector<int>{2, 4};
        QTest::newRow("delete from empty") << QStringList{"-2"} << QVector<int>{};
        QTest::newRow("clear") << QStringList{"+2", "+4", "C"} << QVector<int>{};
        QTest::newRow("add after clear") << QStringList{"+2", "C", "+4"} << QVector<int>{4};
        QTest::newRow("type 0") << QStringList{"+0", "+0"} << QVector<int>{0};
    }

    void addDeleteClear()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVector<int>, expected);
        const QVector<int> candidates{0, 2, 4, 7, 100, 201};
        LayoutElementMgr mgr;
        // Mirrors what the manager should hold, the newest pointer per type. A replaced pointer is
        // overwritten here, so one that may already be freed is not used again.
        QMap<int, CLayoutElementConfig*> lastAdded;
        for (const QString& step : steps) {
            if (step == "C") {
                mgr.Clear();
                lastAdded.clear();
            } else if (step.startsWith('+')) {
                const int t = step.mid(1).toInt();
                lastAdded[t] = NewConfig(t);
                mgr.AddLayoutElementConfig(lastAdded[t]);
            } else {
                const int t = step.mid(1).toInt();
                mgr.DelLayoutElementConfig(T(t));
                lastAdded.remove(t);
            }
            // Checked after each step, so a later step cannot hide a state that was wrong in
            // between.
            CheckConsistent(mgr, candidates);
        }
        QCOMPARE(Order(mgr), expected);
        for (int t : expected)
            QCOMPARE(mgr.GetLayoutElementConfig(T(t)), lastAdded.value(t));
    }

    void addHeldPointer()
    {
        LayoutElementMgr mgr;
        CLayoutElementConfig* c = NewConfig(2);
        mgr.AddLayoutElementConfig(c);
        mgr.AddLayoutElementConfig(NewConfig(4));
        // The entry being replaced is c itself, so it must be moved to the end and not freed: 2, 4
        // becomes 4, 2.
        mgr.AddLayoutElementConfig(c);
        QCOMPARE(mgr.GetLayoutElementConfig(T(2)), c);
        QCOMPARE(Order(mgr), (QVector<int>{4, 2}));

        // Held under its old type: moves to the new one, never deleted.
        c->SetLayoutSplitType(T(7));
        mgr.AddLayoutElementConfig(c);
        QVERIFY(!mgr.GetLayoutElementConfig(T(2)));
        QCOMPARE(mgr.GetLayoutElementConfig(T(7)), c);
        QCOMPARE(Order(mgr), (QVector<int>{4, 7}));

        // Moving onto a type held by another configuration replaces that one.
        c->SetLayoutSplitType(T(4));
        // The order shrinks from 4, 7 to a single 4: the entry under 7 goes away and c takes the
        // place of the other configuration.
        mgr.AddLayoutElementConfig(c);
        QCOMPARE(mgr.GetLayoutElementConfig(T(4)), c);
        QCOMPARE(Order(mgr), (QVector<int>{4}));

        // Adding null is expected to change nothing.
        mgr.AddLayoutElementConfig(nullptr);
        QCOMPARE(Order(mgr), (QVector<int>{4}));
        CheckConsistent(mgr, {2, 4, 7});
    }

    void addSamePointerTwice()
    {
        LayoutElementMgr mgr;
        CLayoutElementConfig* c = NewConfig(2);
        mgr.AddLayoutElementConfig(c);
        mgr.AddLayoutElementConfig(c);
        QCOMPARE(Order(mgr), QVector<int>{2});
        QCOMPARE(mgr.GetLayoutElementConfig(T(2)), c);
        // Destruction frees c once (ASan), leaks nothing (LSan).
    }

    void virtualWndCount_data()
    {
        QTest::addColumn<QVector<struLayoutElementData>>("items");
        QTest::addColumn<int>("expected");
        // One 2x2 cell counts 2 * 2 = 4 and the five single cells add 5, giving 9. The sum ignores
        // that the cells share a position.
        QVector<struLayoutElementData> bigPlusFive{Cell(0, 0, 2, 2)};
        for (int i = 0; i < 5; ++i)
            bigPlusFive.append(Cell(0, 0, 1, 1));
        QTest::newRow("2x2 and five 1x1") << bigPlusFive << 9;
        QTest::newRow("no items") << QVector<struLayoutElementData>{} << 0;
        // The spacer spans 1x3 and adds 3 to the single cell's 1, so the item type plays no part
        // in the count.
        struLayoutElementData spacer = Cell(0, 0, 1, 3);
        spacer.type = "QSpacerItem";
        QTest::newRow("spacer counts") << QVector<struLayoutElementData>{Cell(0, 0, 1, 1), spacer} << 4;
        // One product is 65536 * 65536 = 2^32, which already exceeds int, so the sum has to be
        // formed in a wider type and clamped at the end.
        QTest::newRow("overflow clamps high")
            << QVector<struLayoutElementData>{Cell(0, 0, 65536, 65536), Cell(0, 0, 65536, 65536)}
            << std::numeric_limits<int>::max();
        QTest::newRow("overflow clamps low")
            << QVector<struLayoutElementData>{Cell(0, 0, -65536, 65536), Cell(0, 0, -65536, 65536)}
            << std::numeric_limits<int>::min();
    }

    void virtualWndCount()
    {
        QFETCH(QVector<struLayoutElementData>, items);
        QFETCH(int, expected);
        CLayoutElementConfig config;
        // The stored count of 1 matches none of the expected values, so returning it in place of
        // the computed sum would fail in each row.
        config.SetLayoutWndCount(1);
        for (const struLayoutElementData& item : items)
            config.AddElementItem(item);
        QCOMPARE(config.GetLayoutVirtualWndCount(), expected);
    }

    void itemsByPosition()
    {
        CLayoutElementConfig config;
        for (int i = 0; i < 3; ++i)
            config.AddElementItem(Cell(i, 0, 1, 1));
        // Three items occupy positions 0 to 2, so 3 is the first one out of range: reading gives
        // null and removing changes nothing.
        QVERIFY(!config.GetElementItem(3));
        config.RemoveElementItem(3);
        QCOMPARE(config.GetElementItems()->size(), 3);

        // In place through the pointer.
        config.GetElementItem(2)->id = 7;
        QCOMPARE(config.GetElementItems()->at(2).id, 7);

        // Later items move down by one: the item with row 1 is now at position 0, and the one
        // given id 7 goes from position 2 to 1.
        config.RemoveElementItem(0);
        QCOMPARE(config.GetElementItems()->size(), 2);
        QCOMPARE(config.GetElementItem(0)->row, 1);
        QCOMPARE(config.GetElementItem(1)->id, 7);
    }

    void configClearKeepsHeader()
    {
        CLayoutElementConfig config;
        config.SetLayoutName("Big+5");
        config.SetLayoutSplitType(T(201));
        config.SetLayoutWndCount(6);
        config.SetLayoutRowstretch("1,1,1");
        config.SetLayoutColumnstretch("2,1");
        config.AddElementItem(Cell(0, 0, 1, 1));
        // The header fields were set beforehand so that a reset of one of them would show; the
        // items alone are dropped.
        config.Clear();
        QVERIFY(config.GetElementItems()->isEmpty());
        QCOMPARE(config.m_strName, QString("Big+5"));
        QCOMPARE(int(config.m_eSplitType), 201);
        QCOMPARE(config.m_iWndCount, 6);
        QCOMPARE(config.m_strRowStretch, QString("1,1,1"));
        QCOMPARE(config.m_strColumnStretch, QString("2,1"));
    }

    void splitTypeTravelsThroughSignals()
    {
        CSplitTypeSender sender;
        HostReceiver direct;
        HostReceiver queued;
        QVERIFY(QObject::connect(&sender, SIGNAL(SignalSplitType(struSplitTypeData::SplitType)), &direct,
                                 SLOT(OnSplitType(OstraGUIToolkit::struSplitTypeData::SplitType))));
        // A queued call copies its argument into an event, which works only for a type known to
        // the metatype system.
        QVERIFY(QObject::connect(&sender, &CSplitTypeSender::SignalSplitType, &queued,
                                 &HostReceiver::OnSplitType, Qt::QueuedConnection));
        QSignalSpy spy(&sender, SIGNAL(SignalSplitType(struSplitTypeData::SplitType)));
        QVERIFY(spy.isValid());

        emit sender.SignalSplitType(T(203));
        // The direct slot has run by the time emit returns. The queued one needs the event loop,
        // which the waiting compare below keeps running.
        QCOMPARE(direct.received, QList<int>{203});
        QTRY_COMPARE_WITH_TIMEOUT(queued.received, QList<int>{203}, 2000);
        QCOMPARE(spy.count(), 1);
        // The spy keeps arguments as QVariant, so an unknown type would be recorded as an invalid
        // value.
        QVERIFY(spy.at(0).at(0).isValid());
        QCOMPARE(int(spy.at(0).at(0).value<struSplitTypeData::SplitType>()), 203);
    }
};

// Provides a QCoreApplication, enough for queued signals; a test added here must not create
// widgets.
QTEST_GUILESS_MAIN(TestLayoutElementConfig)
#include "tst_LayoutElementConfig.moc"
