/*
 * Checks an item model that can redirect reads to another column and role, and items whose
 * displayed text, icon and colour can be overridden through extra roles. The mapping table is
 * tested alone first and then through the model. Item tests follow for overrides, the enabled bit
 * and merged writes, and model tests for keyword highlighting, the signal for removed roles and
 * the type of items created on demand. The final test applies random changes under a model tester.
 */
#include "ItemView/ModelKeyMapping.h"
#include "ItemView/StandardItemModel.h"
#include "ModelTester.h"
#include "RandomMutator.h"
#include "TestSupport.h"

#include <QPalette>

using namespace OstraGUIToolkit;

using Mapping = QVector<int>; // column, role, mapped column, mapped role
using MappingList = QList<Mapping>;
// The macro specialises a Qt template, so it has to stay at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(MappingList)

namespace {

const QColor kHighlight(220, 82, 82, 255);

} // namespace

class TestStandardItemModel : public QObject
{
    Q_OBJECT

private slots:
    // Column -1 in an entry is a wildcard. The lookup walks the entries in order: a wildcard
    // records its target and the walk goes on, while an exact column match records its target and
    // ends it. For column 1 the mixed list first yields 2 and then the exact 3; for column 5 only
    // the wildcard applies, giving 2. So the last wildcard wins, but the first exact entry beats
    // everything.
    void getMapping_data()
    {
        QTest::addColumn<MappingList>("lstEntries");
        QTest::addColumn<int>("nColumn");
        QTest::addColumn<bool>("bFound");
        QTest::addColumn<int>("nMappedColumn"); // -7: outputs untouched
        QTest::addColumn<int>("nMappedRole");

        QTest::newRow("no entries") << MappingList() << 1 << false << -7 << -7;
        const MappingList lstMixed{{-1, 0, 2, 0}, {1, 0, 3, 0}};
        QTest::newRow("exact entry") << lstMixed << 1 << true << 3 << 0;
        QTest::newRow("wildcard entry") << lstMixed << 5 << true << 2 << 0;
        QTest::newRow("last wildcard wins") << MappingList{{-1, 0, 2, 0}, {-1, 0, 4, 0}} << 1 << true << 4 << 0;
        QTest::newRow("first exact wins") << MappingList{{1, 0, 3, 0}, {1, 0, 6, 0}} << 1 << true << 3 << 0;
        // The exact entry stops the walk at 3, so the wildcard behind it never gets to write 4.
        QTest::newRow("exact before a later wildcard") << MappingList{{1, 0, 3, 0}, {-1, 0, 4, 0}} << 1 << true << 3
                                                       << 0;
        // The entry is for role 6 and the lookup asks for role 0, so nothing matches even though
        // the column does.
        QTest::newRow("other role") << MappingList{{1, 6, 3, 0}} << 1 << false << -7 << -7;
        // A wildcard entry never ends the walk, even for column -1.
        QTest::newRow("read of column -1") << MappingList{{-1, 0, 2, 0}, {-1, 0, 5, 9}} << -1 << true << 5 << 9;
    }

    void getMapping()
    {
        QFETCH(MappingList, lstEntries);
        QFETCH(int, nColumn);
        QFETCH(bool, bFound);
        QFETCH(int, nMappedColumn);
        QFETCH(int, nMappedRole);
        CModelKeyMapping mapping;
        for (const Mapping& entry : lstEntries)
            mapping.AddMapping(entry.at(0), entry.at(1), entry.at(2), entry.at(3));
        // Starting from a value that no entry maps to makes it visible whether a failed lookup
        // leaves the outputs alone.
        int nOutColumn = -7;
        int nOutRole = -7;
        QCOMPARE(mapping.GetMapping(nColumn, 0, nOutColumn, nOutRole), bFound);
        QCOMPARE(nOutColumn, nMappedColumn);
        QCOMPARE(nOutRole, nMappedRole);
    }

    // Mappings apply to reads made through the model's indexes. Items read directly, as at the
    // end, show what is really stored in each cell.
    void modelReadsThroughTheMapping()
    {
        CStandardItemModel model;
        model.setColumnCount(4);
        model.appendRow({new CStandardItem("a"), new CStandardItem("b"), new CStandardItem("c"),
                         new CStandardItem("d")});
        model.setData(model.index(0, 0), "override", 359);
        // Keeps the column and changes only the role, so display reads of column 0 return what is
        // stored under 359.
        model.AddMapping(0, 0, 0, 359);
        // Keeps the role and changes the column: cell 1 shows "d" from column 3, while its own "b"
        // stays stored.
        model.AddMapping(1, 0, 3, 0);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("override"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("d"));
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("c"));
        // Writes are not redirected.
        model.setData(model.index(0, 1), "written");
        QCOMPARE(model.item(0, 1)->text(), QStringLiteral("written"));
        QCOMPARE(model.item(0, 3)->text(), QStringLiteral("d"));
    }

    // A value under 359 takes precedence over the display text, and one under 358 over the
    // decoration. The original is not overwritten.
    void itemOverrides()
    {
        CStandardItem item("A");
        item.setData("B", 359);
        QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("B"));
        // Storing an invalid QVariant removes the override, and the text "A" shows again.
        item.setData(QVariant(), 359);
        QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("A"));
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        item.setData(QIcon(pixmap), 358);
        QVERIFY(item.data(Qt::DecorationRole).isValid());
        // The qualified call bypasses the item's own data(), showing that the icon was never
        // copied into the decoration role.
        QVERIFY(!item.QStandardItem::data(Qt::DecorationRole).isValid());
    }

    // SetEnabled() changes only bit 0x20 of the value under 361 and keeps the others: 0x41 | 0x20
    // is 0x61, and clearing the bit gives 0x41 again. An unset value counts as 0.
    void enabledState_data()
    {
        QTest::addColumn<QVariant>("varStart");
        QTest::addColumn<bool>("bEnabled");
        QTest::addColumn<int>("nStored");
        QTest::addColumn<bool>("bGreyed");
        QTest::newRow("unset, disable") << QVariant() << false << 0 << true;
        QTest::newRow("0x41, enable") << QVariant(0x41) << true << 0x61 << false;
        QTest::newRow("0x61, disable") << QVariant(0x61) << false << 0x41 << true;
        QTest::newRow("unset, enable") << QVariant() << true << 0x20 << false;
    }

    void enabledState()
    {
        QFETCH(QVariant, varStart);
        QFETCH(bool, bEnabled);
        QFETCH(int, nStored);
        QFETCH(bool, bGreyed);
        CStandardItem item("text");
        item.setData(QColor(Qt::green), Qt::ForegroundRole);
        item.setData(varStart, 361);
        // Remembered because SetEnabled() must leave Qt's own enabled flag on the item as it was.
        const bool bItemEnabled = item.isEnabled();
        item.SetEnabled(bEnabled);
        QCOMPARE(item.data(361).toInt(), nStored);
        QCOMPARE(item.isEnabled(), bItemEnabled);
        const QVariant varForeground = item.data(Qt::ForegroundRole);
        // With the bit clear, the foreground read is the palette's disabled text brush in place of
        // the stored green. With the bit set, the green comes through, so it was not lost.
        if (bGreyed)
            QCOMPARE(varForeground.value<QBrush>(), QPalette().brush(QPalette::Disabled, QPalette::WindowText));
        else
            QCOMPARE(varForeground.value<QColor>(), QColor(Qt::green));
    }

    // Values are merged into the item: role 300 is absent from the map and survives. The base
    // class's text() reads through the virtual data(), so it returns the override "shown" and not
    // the stored "text".
    void setItemData()
    {
        CStandardItem item;
        item.setData("kept", 300);
        QVERIFY(item.SetItemData({{Qt::DisplayRole, "text"}, {359, "shown"}}));
        QCOMPARE(item.data(300).toString(), QStringLiteral("kept"));
        QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("shown"));
        QCOMPARE(item.text(), QStringLiteral("shown"));
    }

    // Keywords are matched as substrings without regard to case, so "cam" is found in "Front
    // CAMERA". A plain string works like a list with one keyword.
    void highlight_data()
    {
        QTest::addColumn<QVariant>("varKeywords");
        QTest::addColumn<QString>("strText");
        QTest::addColumn<bool>("bHighlighted");
        QTest::newRow("keyword in the text") << QVariant(QStringList{"cam"}) << "Front CAMERA" << true;
        QTest::newRow("keyword elsewhere") << QVariant(QStringList{"cam"}) << "Door" << false;
        QTest::newRow("single string") << QVariant(QString("door")) << "Door" << true;
        QTest::newRow("unset") << QVariant() << "Front CAMERA" << false;
        // A null keyword is passed over, but the empty, non-null one in the next row occurs in
        // every text and therefore highlights.
        QTest::newRow("null keyword skipped") << QVariant(QStringList{QString(), "zz"}) << "Door" << false;
        QTest::newRow("empty keyword matches all") << QVariant(QStringList{QString("")}) << "Door" << true;
        QTest::newRow("cleared search") << QVariant(QStringList()) << "Front CAMERA" << false;
    }

    void highlight()
    {
        QFETCH(QVariant, varKeywords);
        QFETCH(QString, strText);
        QFETCH(bool, bHighlighted);
        CStandardItemModel model;
        model.setColumnCount(2);
        auto* pItem = new CStandardItem(strText);
        pItem->setData(QColor(Qt::green), Qt::ForegroundRole);
        model.appendRow({pItem, new CStandardItem("x")});
        // The keywords are stored on the header of the column they apply to, not on the items.
        model.setHeaderData(0, Qt::Horizontal, varKeywords, 407);
        const QVariant value = model.index(0, 0).data(Qt::ForegroundRole);
        // A match puts the highlight ahead of the green stored in the item; otherwise the green is
        // returned unchanged.
        QCOMPARE(value.value<QColor>(), bHighlighted ? kHighlight : QColor(Qt::green));
    }

    // Writing an invalid QVariant counts as removing the role and emits the signal with the index
    // and the role. Writing a real value does not.
    void removedRolesAreAnnounced()
    {
        CStandardItemModel model;
        model.setRowCount(1);
        model.setColumnCount(1);
        QSignalSpy spy(&model, &CStandardItemModel::SignalRemoveKeyRole);
        model.setData(model.index(0, 0), "value", 400);
        QCOMPARE(spy.count(), 0);
        model.setData(model.index(0, 0), QVariant(), 400);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
        QCOMPARE(spy.at(0).at(1).toInt(), 400);
        // Also when the base refuses.
        model.setData(QModelIndex(), QVariant(), 401);
        // The index was invalid, so no cell could change, and the signal was still emitted. A
        // receiver must be ready for an invalid index.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(1).toInt(), 401);
    }

    // Setting the row and column counts leaves the cells without items. QStandardItemModel creates
    // one on the first write, for cells and headers alike, and it has to be a CStandardItem or the
    // role overrides would be missing.
    void itemsMadeByTheModel()
    {
        CStandardItemModel model;
        model.setRowCount(2);
        model.setColumnCount(2);
        model.setData(model.index(1, 1), "made");
        QVERIFY(dynamic_cast<CStandardItem*>(model.item(1, 1)));
        model.setHeaderData(0, Qt::Horizontal, "head");
        QVERIFY(dynamic_cast<CStandardItem*>(model.horizontalHeaderItem(0)));
        QVERIFY(dynamic_cast<CStandardItem*>(model.item(1, 1)->clone()) != nullptr);
        delete model.item(1, 1)->clone();
    }

    void removeAllRows()
    {
        CStandardItemModel model;
        QSignalSpy spy(&model, &QAbstractItemModel::rowsRemoved);
        // On an empty model the call must not announce any removal.
        model.OnRemoveAllRows();
        QCOMPARE(spy.count(), 0);
        model.appendRow(new CStandardItem("a"));
        model.appendRow(new CStandardItem("b"));
        model.OnRemoveAllRows();
        QCOMPARE(model.rowCount(), 0);
    }

    void underTheModelTester()
    {
        CStandardItemModel model;
        model.setRowCount(6);
        model.setColumnCount(3);
        // Sends reads of role 9 to column 1 from whatever column is asked, so the redirect is
        // exercised while columns come and go.
        model.AddMapping(-1, 9, 1, 9);
        // Gives column 0 a keyword, so foreground reads also go through the highlight check.
        model.setHeaderData(0, Qt::Horizontal, QStringList{"a"}, 407);
        OstraTest::CModelTester tester(&model);
        OstraTest::CRandomMutator mutator(&model);
        mutator.bMoves = false; // QStandardItemModel refuses moves
        mutator.bColumns = true;
        // clear() also drops the columns and the header with its keywords, so two columns are
        // restored to give later steps cells to work on.
        mutator.fnReset = [&model] { model.clear(); model.setColumnCount(2); };
        for (int i = 0; i < 150; ++i) {
            mutator.Step();
            // Ends the run at the first failing step, since failures reported inside the helpers
            // do not leave this loop.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

OSTRA_TEST_MAIN(TestStandardItemModel)
#include "tst_StandardItemModel.moc"
