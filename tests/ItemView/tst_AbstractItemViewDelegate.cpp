/*
 * Tests the delegate by calling it directly: it paints into an image, gets null pointers for mouse
 * and hover, and receives help events built by hand. A tool tip belongs to the whole application,
 * not to one view, so init clears it before each test and the tests then check both the answer of
 * helpEvent and what is visible. The tables pair each kind of item data with the expected answer.
 */
#include "ItemView/AbstractItemViewDelegate.h"
#include "TestSupport.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QToolTip>
#include <QTreeView>

using namespace OstraGUIToolkit;

class TestAbstractItemViewDelegate : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each of its data rows. hideText closes the
    // tip only after a short delay, so without the wait a tip from the previous row could be taken
    // for a new one.
    void init()
    {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void rowOptionDefaults()
    {
        QStyleOptionViewItem base;
        base.version = 4;
        base.text = QStringLiteral("kept");
        // The fields of the base option, version included, must be carried over, while the added
        // fields start with their defaults.
        const CStyleOptionViewItemV5 option(base);
        QCOMPARE(option.version, 4);
        QCOMPARE(option.text, QStringLiteral("kept"));
        QCOMPARE(option.bShowGridLine, true);
        QCOMPARE(option.colorGridLine, QColor(214, 214, 214));
        QVERIFY(option.mapColumnWidth.isEmpty());
        QCOMPARE(option.bShowColumnLine, false);
    }

    void gridLine_data()
    {
        QTest::addColumn<bool>("bShow");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void gridLine()
    {
        QFETCH(bool, bShow);
        QImage image(40, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        CStyleOptionViewItemV5 option{QStyleOptionViewItem()};
        // With round brackets this would declare a function instead of an option.
        option.rect = QRect(0, 0, 40, 10);
        option.bShowGridLine = bShow;
        CAbstractItemViewDelegate delegate;
        {
            // The painter lives in a scope of its own so that it has finished with the image
            // before the pixels are read.
            QPainter painter(&image);
            delegate.PaintOther(&painter, option, QModelIndex());
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The rectangle spans y 0 to 9, so the line is expected on y 9 over the full
                // width. Any other changed pixel fails the test.
                const QColor expected = (bShow && y == 9) ? QColor(214, 214, 214) : QColor(Qt::white);
                if (image.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void mouseAndHoverDoNothing()
    {
        CAbstractItemViewDelegate delegate;
        // The first two arguments are null, so both calls have to manage without using them.
        QCOMPARE(int(delegate.OnMouseEvent(nullptr, nullptr, QStyleOptionViewItem(), QModelIndex())), 356);
        delegate.OnHoverEvent(nullptr, nullptr, QStyleOptionViewItem(), QModelIndex());
    }

    void toolTips_data()
    {
        QTest::addColumn<bool>("bHeader");
        QTest::addColumn<QVariant>("varTip");
        QTest::addColumn<QVariant>("varDisplay");
        QTest::addColumn<bool>("bAnswer");
        QTest::addColumn<QString>("strShown"); // null: nothing visible

        const QVariant none;
        const QVariant pixmap = QPixmap(4, 4);
        QTest::newRow("view, tip text") << false << QVariant("tip") << QVariant("shown") << true << "tip";
        QTest::newRow("view, display only") << false << none << QVariant("shown") << true << "shown";
        // A tip need not be a string: the number 5 converts to "5" and is shown.
        QTest::newRow("view, int tip") << false << QVariant(5) << none << true << "5";
        // An empty string is still a tip. It counts as answered, shows nothing and does not fall
        // back to the display text.
        QTest::newRow("view, empty tip") << false << QVariant(QString("")) << QVariant("shown") << true << QString();
        // A pixmap does not convert to a string, so neither role gives a text and the event stays
        // unanswered.
        QTest::newRow("view, no strings") << false << pixmap << pixmap << false << QString();
        QTest::newRow("view, neither") << false << none << none << false << QString();
        // A header shows the option's text, here the display text.
        QTest::newRow("header, text") << true << none << QVariant("section") << true << "section";
        QTest::newRow("header, empty") << true << none << QVariant(QString("")) << true << QString();
    }

    void toolTips()
    {
        QFETCH(bool, bHeader);
        QFETCH(QVariant, varTip);
        QFETCH(QVariant, varDisplay);
        QFETCH(bool, bAnswer);
        QFETCH(QString, strShown);

        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), varTip, Qt::ToolTipRole);
        model.setData(model.index(0, 0), varDisplay, Qt::DisplayRole);
        QTreeView view;
        view.setModel(&model);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The cast is needed because header and tree view pointers do not convert to each other in
        // a conditional expression.
        QAbstractItemView* pTarget = bHeader ? static_cast<QAbstractItemView*>(view.header()) : &view;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 50, 20);
        if (bHeader)
            option.text = varDisplay.toString();
        const QPoint ptLocal(5, 5);
        QHelpEvent event(QEvent::ToolTip, ptLocal, pTarget->mapToGlobal(ptLocal));
        CAbstractItemViewDelegate delegate;
        // A header gets the invalid index, so its text can only come from the option. The tree
        // view's option has no text, so there the tip has to come from the model.
        QCOMPARE(delegate.helpEvent(&event, pTarget, option, bHeader ? QModelIndex() : model.index(0, 0)), bAnswer);
        if (strShown.isNull()) {
            // Waits rather than checks once, as a tip may take a moment to close.
            QTRY_VERIFY(!QToolTip::isVisible());
        } else {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), strShown);
        }
    }

    // A missing event or a missing view must each give false and leave no tip on screen.
    void nullArgumentsAnswerFalse()
    {
        QTreeView view;
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        CAbstractItemViewDelegate delegate;
        QVERIFY(!delegate.helpEvent(nullptr, &view, QStyleOptionViewItem(), QModelIndex()));
        QVERIFY(!delegate.helpEvent(&event, nullptr, QStyleOptionViewItem(), QModelIndex()));
        QVERIFY(!QToolTip::isVisible());
    }

    void whatsThisGoesToTheStandardHandling_data()
    {
        QTest::addColumn<QVariant>("varWhatsThis");
        QTest::addColumn<bool>("bAnswer");
        QTest::newRow("with what's-this data") << QVariant("help") << true;
        QTest::newRow("without") << QVariant() << false;
    }

    void whatsThisGoesToTheStandardHandling()
    {
        QFETCH(QVariant, varWhatsThis);
        QFETCH(bool, bAnswer);
        QStandardItemModel model(1, 1);
        // Both rows have display text, so the answer can only depend on the what's-this data.
        model.setData(model.index(0, 0), "text", Qt::DisplayRole);
        model.setData(model.index(0, 0), varWhatsThis, Qt::WhatsThisRole);
        QTreeView view;
        view.setModel(&model);
        QHelpEvent event(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        CAbstractItemViewDelegate delegate;
        // The standard delegate accepts this event when the index has valid what's-this data, and
        // refuses it otherwise.
        QCOMPARE(delegate.helpEvent(&event, &view, QStyleOptionViewItem(), model.index(0, 0)), bAnswer);
    }
};

OSTRA_TEST_MAIN(TestAbstractItemViewDelegate)
#include "tst_AbstractItemViewDelegate.moc"
