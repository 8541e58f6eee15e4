/*
 * Tests the tree view's scroll bars, header, signals, delayed column resizing and row lines, and
 * the list views, with real widgets on standard item models. Each test builds its own view and
 * model, so none depends on another having run. The resize tests read times from a ResizeLog
 * connected to the header. The line tests show the view, grab its viewport and then look at
 * recorded options or at pixels.
 */
#include "ItemView/AbstractItemView.h"
#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/HeaderView.h"
#include "ItemView/ListView.h"
#include "TestSupport.h"
#include "Widget/ScrollBar.h"

#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

using namespace OstraGUIToolkit;

namespace {

// The option fields a paint call received, copied so that they can be compared after the call has
// returned.
struct PaintRecord
{
    int version = 0;
    bool bShowGridLine = false;
    QColor colorGridLine;
    bool bShowColumnLine = false;
    QMap<int, int> mapColumnWidth;
};

// Records the option of each PaintOther call and then lets the base class paint as usual, so the
// view looks the same as without it.
class CRecordingPaintDelegate : public CAbstractItemViewDelegate
{
public:
    using CAbstractItemViewDelegate::CAbstractItemViewDelegate;

    // Mutable because PaintOther is const and still has to append.
    mutable QList<PaintRecord> lstRecords;

    void PaintOther(QPainter* pPainter, const CStyleOptionViewItemV5& option, const QModelIndex& miIndex) const override
    {
        // The values are matched to PaintRecord by position, so they must keep the order of its
        // fields.
        lstRecords.append({option.version, option.bShowGridLine, option.colorGridLine, option.bShowColumnLine,
                           option.mapColumnWidth});
        CAbstractItemViewDelegate::PaintOther(pPainter, option, miIndex);
    }
};

// Appends rows whose cells name their place, such as "r1c0" for row 1, column 0. The model takes
// ownership of the items.
void FillTexts(QStandardItemModel& model, int nRows, int nColumns)
{
    model.setColumnCount(nColumns);
    for (int r = 0; r < nRows; ++r) {
        QList<QStandardItem*> lstRow;
        for (int c = 0; c < nColumns; ++c)
            lstRow.append(new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        model.appendRow(lstRow);
    }
}

// Sizes of one section as they were resized, with the milliseconds since
// `timer` started.
struct ResizeLog
{
    QElapsedTimer timer;
    QList<qint64> lstAt;

    // Stores the time of each resize of one section and ignores the others. Times logged before
    // the timer is started mean nothing and have to be cleared by the test.
    void Watch(QHeaderView* pHeader, int nSection)
    {
        QObject::connect(pHeader, &QHeaderView::sectionResized, [this, nSection](int s) {
            if (s == nSection)
                lstAt.append(timer.elapsed());
        });
    }
};

} // namespace

class TestAbstractItemView : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CAbstractItemView view;
        QVERIFY(qobject_cast<CHorScrollBar*>(view.horizontalScrollBar()));
        QVERIFY(qobject_cast<CVerScrollBar*>(view.verticalScrollBar()));
        auto* pHeader = qobject_cast<CHeaderView*>(view.header());
        QVERIFY(pHeader);
        QVERIFY(pHeader->sectionsClickable());
        QVERIFY(!pHeader->sectionsMovable());
        QVERIFY(view.allColumnsShowFocus());
        QVERIFY(qobject_cast<CAbstractItemViewDelegate*>(view.itemDelegate()));
        // Reading the property by name also proves that it exists under the name a style sheet
        // uses with qproperty.
        QCOMPARE(view.property("m_colorGridLine").value<QColor>(), QColor(214, 214, 214));
        view.SetGridLineColor(Qt::red);
        QCOMPARE(view.GetGridLineColor(), QColor(Qt::red));

    }

    void headerStateIsRelayed()
    {
        QStandardItemModel model;
        FillTexts(model, 1, 1);
        model.item(0)->setCheckable(true);
        // The header starts out unchecked, so checking the only row is a change it has to report.
        model.setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
        CAbstractItemView view;
        view.setModel(&model);
        QSignalSpy spy(&view, SIGNAL(SignalHeaderCheckStateChanged(Qt::CheckState)));
        // A signal given as a string is looked up only at run time, and a misspelt signature would
        // leave the spy invalid.
        QVERIFY(spy.isValid());
        model.item(0)->setCheckState(Qt::Checked);
        QCOMPARE(OstraTest::SpyArguments<Qt::CheckState>(spy), QList<Qt::CheckState>{Qt::Checked});
    }

    void currentChangeIsReported()
    {
        QStandardItemModel model;
        FillTexts(model, 2, 1);
        CAbstractItemView view;
        view.setModel(&model);
        QSignalSpy spy(&view, &CAbstractItemView::SignalCurrentChanged);
        view.setCurrentIndex(model.index(1, 0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QModelIndex>(), model.index(1, 0));
        // Nothing was current before, so the previous index is the invalid one.
        QCOMPARE(spy.at(0).at(1).value<QModelIndex>(), QModelIndex());
    }

    void burstGivesOneResize()
    {
        QStandardItemModel model;
        FillTexts(model, 3, 2);
        CAbstractItemView view;
        view.setModel(&model);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        ResizeLog log;
        log.Watch(view.header(), 0);
        view.SetColumnResizeToContents(0);
        // Asking for the resize brings a first one by itself. It is waited for, with 100 ms more
        // for stragglers, and then dropped so that only the burst is counted.
        QTRY_COMPARE_WITH_TIMEOUT(log.lstAt.size(), 1, 5000);
        QTest::qWait(100);
        log.lstAt.clear();

        QString strText = QStringLiteral("x");
        qint64 nLastChange = 0;
        log.timer.start();
        // Ten changes about 10 ms apart, each making the text longer, have to end in a single
        // resize.
        for (int i = 0; i < 10; ++i) {
            strText += QStringLiteral("wider text ");
            model.item(1)->setText(strText);
            nLastChange = log.timer.elapsed();
            QTest::qWait(10);
        }
        QTRY_COMPARE_WITH_TIMEOUT(log.lstAt.size(), 1, 5000);
        // The delay must run from the last change. If it ran from the first, a 50 ms delay would
        // fire in the middle of a burst of roughly 100 ms, and the difference would be negative.
        QVERIFY2(log.lstAt.first() - nLastChange >= 45,
                 qPrintable(QStringLiteral("%1 ms after the last change").arg(log.lstAt.first() - nLastChange)));
        // Leaves time for a second resize, which the wait above would not notice as it stops at
        // the first.
        QTest::qWait(150);
        QCOMPARE(log.lstAt.size(), 1);
        // The width has to fit the final text, not one from earlier in the burst.
        QVERIFY(view.columnWidth(0) >= view.fontMetrics().horizontalAdvance(strText));
    }

    void emptyModelResizesNothingUntilARowComes()
    {
        QStandardItemModel model(0, 3);
        CAbstractItemView view;
        // A stretched last section is resized by the header's own layout, which would add entries
        // to the log for column 2.
        view.header()->setStretchLastSection(false);
        view.setModel(&model);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        ResizeLog log;
        log.timer.start();
        log.Watch(view.header(), 2);
        view.SetColumnResizeToContents(2);
        // Long enough for a delayed resize to have fired if the request had started one without
        // rows.
        QTest::qWait(200);
        QVERIFY(log.lstAt.isEmpty());

        const qint64 nInserted = log.timer.elapsed();
        model.appendRow({new QStandardItem("a"), new QStandardItem("b"),
                         new QStandardItem(QStringLiteral("a rather long text for the last column"))});
        QTRY_COMPARE_WITH_TIMEOUT(log.lstAt.size(), 1, 5000);
        // The inserted row goes through the same delay and does not resize the column at once.
        QVERIFY(log.lstAt.first() - nInserted >= 45);
    }

    void rowOptionReachesPaintOther_data()
    {
        QTest::addColumn<bool>("bColumnLines");
        QTest::addColumn<bool>("bGridLines");
        QTest::newRow("column lines on") << true << true;
        QTest::newRow("column lines off") << false << false;
    }

    void rowOptionReachesPaintOther()
    {
        QFETCH(bool, bColumnLines);
        QFETCH(bool, bGridLines);
        QStandardItemModel model;
        FillTexts(model, 2, 4);
        CAbstractItemView view;
        // The view does not take ownership of a delegate, so the view is given as its parent to
        // have it deleted.
        auto* pDelegate = new CRecordingPaintDelegate(&view);
        view.setItemDelegate(pDelegate);
        view.setModel(&model);
        view.resize(500, 200);
        view.ShowColumnLine(bColumnLines);
        view.ShowGridLine(bGridLines);
        view.SetGridLineColor(QColor(1, 2, 3));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Drops the records of the first showing. The grab then repaints the whole viewport before
        // it returns.
        pDelegate->lstRecords.clear();
        view.viewport()->grab();
        QVERIFY(!pDelegate->lstRecords.isEmpty());
        // Maps each column to its width, and must stay empty when column lines are off.
        QMap<int, int> mapExpected;
        if (bColumnLines) {
            for (int i = 0; i < 4; ++i)
                mapExpected.insert(i, view.columnWidth(i));
        }
        for (const PaintRecord& record : qAsConst(pDelegate->lstRecords)) {
            QCOMPARE(record.version, 5);
            QCOMPARE(record.bShowGridLine, bGridLines);
            QCOMPARE(record.colorGridLine, QColor(1, 2, 3));
            QCOMPARE(record.bShowColumnLine, bColumnLines);
            QCOMPARE(record.mapColumnWidth, mapExpected);
        }
    }

    void gridLineColour_data()
    {
        QTest::addColumn<QString>("strHow");
        QTest::addColumn<QColor>("colorExpected");
        QTest::newRow("default") << "default" << QColor(214, 214, 214);
        QTest::newRow("setter") << "setter" << QColor(255, 0, 0);
        QTest::newRow("style sheet") << "sheet" << QColor(0, 255, 0);
        // An invalid colour means that no line is expected, since the standard delegate knows
        // nothing of grid lines.
        QTest::newRow("plain delegate") << "plain" << QColor();
    }

    void gridLineColour()
    {
        QFETCH(QString, strHow);
        QFETCH(QColor, colorExpected);
        QStandardItemModel model;
        FillTexts(model, 2, 2);
        CAbstractItemView view;
        view.setModel(&model);
        view.resize(300, 200);
        // Style sheets write the namespace separator as two dashes. The default row matches none
        // of these branches and leaves the view as constructed.
        if (strHow == "setter")
            view.SetGridLineColor(Qt::red);
        else if (strHow == "sheet")
            view.setStyleSheet("OstraGUIToolkit--CAbstractItemView { qproperty-m_colorGridLine: #00ff00; }");
        else if (strHow == "plain")
            view.setItemDelegate(new QStyledItemDelegate(&view));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect rcRow = view.visualRect(model.index(1, 1));
        const QImage image = view.viewport()->grab().toImage();
        // The line lies on the lowest pixel row of the item, so it is sampled there, halfway
        // across column 1.
        const QColor colorLine = image.pixelColor(rcRow.center().x(), rcRow.bottom());
        if (colorExpected.isValid()) {
            QCOMPARE(colorLine, colorExpected);
        } else {
            // No line: the row's own background continues to its bottom.
            QCOMPARE(colorLine, image.pixelColor(rcRow.center().x(), rcRow.bottom() - 1));
        }
    }

    void listViews()
    {
        CListView list;
        QVERIFY(qobject_cast<CHorScrollBar*>(list.horizontalScrollBar()));
        QVERIFY(qobject_cast<CVerScrollBar*>(list.verticalScrollBar()));
        QStandardItemModel model;
        QSignalSpy spy(&list, &CListView::SignalModelChanged);
        list.setModel(&model);
        // Setting a model once must give exactly one signal.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(list.model(), &model);

        CListWidget widget;
        QVERIFY(qobject_cast<CHorScrollBar*>(widget.horizontalScrollBar()));
        QVERIFY(qobject_cast<CVerScrollBar*>(widget.verticalScrollBar()));
    }
};

// The moc output is included after the class, because a Q_OBJECT class defined in a source file
// must be visible to it.
OSTRA_TEST_MAIN(TestAbstractItemView)
#include "tst_AbstractItemView.moc"
