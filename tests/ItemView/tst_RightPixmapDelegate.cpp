/*
 * Checks where delegates place small pixmap buttons inside a cell, which button a point hits, when
 * a button is painted and which tooltip is shown. The geometry tests put pixmaps into numbered
 * item roles of a one-cell model, ask the delegate for a rectangle and feed points back into
 * CheckMousePos, so layout and hit test are held to the same numbers. Hover painting and tooltips
 * are tested with a shown view. Qt Test runs init() before each test row, which clears the
 * application-wide tooltip.
 */
#include "ItemView/AbstractItemView.h"
#include "ItemView/RightPixmapDelegate.h"
#include "TestSupport.h"

#include <QHelpEvent>
#include <QStandardItemModel>
#include <QToolTip>

using namespace OstraGUIToolkit;

using RoleMap = QMap<int, QVariant>;
// The alias keeps the comma between the template arguments out of this macro, which would
// otherwise take them for two arguments.
Q_DECLARE_METATYPE(RoleMap)

namespace {

QPixmap Solid(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

bool NearlyRed(const QColor& color)
{
    return color.red() >= 200 && color.green() <= 60 && color.blue() <= 60;
}

} // namespace

class TestRightPixmapDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // hideText() may take the tip down only after a delay, so the next line waits for it. A
        // tip left over from one row could otherwise be read by the next.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void moreRightGeometry_data()
    {
        QTest::addColumn<RoleMap>("mapRoles");
        QTest::addColumn<QRect>("rcCell");
        QTest::addColumn<int>("nRole");
        QTest::addColumn<int>("nLeft");
        QTest::addColumn<int>("nRight");
        const QPixmap pixmap = Solid(Qt::red);
        const RoleMap mapRight{{436, pixmap}, {439, pixmap}, {426, uint(Qt::AlignRight)}};
        const RoleMap mapLeft{{436, pixmap}, {439, pixmap}};
        const QRect rcRight(100, 0, 200, 20);
        const QRect rcLeft(100, 0, 400, 20);
        // The pixmaps are 16 wide and start 27 apart: 436 covers 239 to 254 and 439 covers 266 to
        // 281, which leaves 18 pixels up to the cell's last column at 299. QRect::right() is left
        // + width - 1, hence 254 and not 255.
        QTest::newRow("right, 436") << mapRight << rcRight << 436 << 239 << 254;
        QTest::newRow("right, 439") << mapRight << rcRight << 439 << 266 << 281;
        QTest::newRow("left, 436") << mapLeft << rcLeft << 436 << 116 << 131;
        QTest::newRow("left, 439") << mapLeft << rcLeft << 439 << 143 << 158;
        // Without 436 the first button starts 12 pixels into the cell instead of 16, so 439 and
        // 440 both land on 112 when alone. With both set, 439 keeps the first place and 440
        // follows 27 further on, at 139.
        QTest::newRow("only 439") << RoleMap{{439, pixmap}} << rcLeft << 439 << 112 << 127;
        QTest::newRow("440 after 439") << RoleMap{{439, pixmap}, {440, pixmap}} << rcLeft << 440 << 139 << 154;
        QTest::newRow("only 440") << RoleMap{{440, pixmap}} << rcLeft << 440 << 112 << 127;
    }

    void moreRightGeometry()
    {
        QFETCH(RoleMap, mapRoles);
        QFETCH(QRect, rcCell);
        QFETCH(int, nRole);
        QFETCH(int, nLeft);
        QFETCH(int, nRight);
        QStandardItemModel model(1, 1);
        for (auto it = mapRoles.cbegin(); it != mapRoles.cend(); ++it)
            model.setData(model.index(0, 0), it.value(), it.key());
        CMoreRightPixmapDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        option.rect = rcCell;
        const QModelIndex index = model.index(0, 0);
        const QRect rc = delegate.GetItemPixmapRect(CItemDataRole(nRole), option, index,
                                                    delegate.ItemPixmapAlignment(option, index));
        QCOMPARE(rc.left(), nLeft);
        QCOMPARE(rc.right(), nRight);
        // The hit test finds it at its middle.
        QCOMPARE(int(delegate.CheckMousePos(rc.center(), option, index)), nRole);
    }

    void hitAtX270()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), Solid(Qt::red), 436);
        model.setData(model.index(0, 0), Solid(Qt::red), 439);
        model.setData(model.index(0, 0), uint(Qt::AlignRight), 426);
        CMoreRightPixmapDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        option.rect = QRect(100, 0, 200, 20);
        // x = 270 lies inside 439's span of 266 to 281. x = 260 falls in the gap after 254, where
        // neither button is hit and 356 comes back.
        QCOMPARE(int(delegate.CheckMousePos(QPoint(270, 10), option, model.index(0, 0))), 439);
        QCOMPARE(int(delegate.CheckMousePos(QPoint(260, 10), option, model.index(0, 0))), 356);
    }

    void treeDelegateAlignmentAndState()
    {
        QStandardItemModel model(1, 1);
        // Neither 426 nor 427 is read.
        model.setData(model.index(0, 0), uint(Qt::AlignLeft), 426);
        model.setData(model.index(0, 0), 0u, 427);
        model.setData(model.index(0, 0), Solid(Qt::red), 436);
        CTreeViewWithRightPixmapDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        option.rect = QRect(100, 0, 200, 20);
        option.direction = Qt::LeftToRight;
        QCOMPARE(delegate.ItemPixmapAlignment(option, model.index(0, 0)), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(int(delegate.ItemPixmapShowStateFlag(model.index(0, 0))), 8192);
        // A hidden button is still hit.
        QCOMPARE(int(delegate.CheckMousePos(QPoint(270, 10), option, model.index(0, 0))), 436);
        // Reversing the layout direction moves the button to the left side, so the point that hits
        // it moves from x = 270 to x = 120.
        option.direction = Qt::RightToLeft;
        QCOMPARE(delegate.ItemPixmapAlignment(option, model.index(0, 0)), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(int(delegate.CheckMousePos(QPoint(120, 10), option, model.index(0, 0))), 436);
    }

    void buttonsFollowThePointer()
    {
        QStandardItemModel model(2, 1);
        for (int r = 0; r < 2; ++r) {
            model.setData(model.index(r, 0), QStringLiteral("row %1").arg(r));
            model.setData(model.index(r, 0), Solid(Qt::red), 436);
        }
        CAbstractItemView view;
        view.setItemDelegate(new CTreeViewWithRightPixmapDelegate(&view));
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* pDelegate = qobject_cast<CTableDelegate*>(view.itemDelegate());
        // Grabs the viewport afresh on each call and samples the centre of the rectangle the
        // delegate gives for 436, so the check follows the delegate's own geometry.
        const auto redIn = [&](int row) {
            const QImage image = view.viewport()->grab().toImage();
            QStyleOptionViewItem option;
            option.rect = view.visualRect(model.index(row, 0));
            option.widget = &view;
            const QRect rc =
                pDelegate->GetItemPixmapRect(CItemDataRole(436), option, model.index(row, 0), Qt::AlignRight);
            return NearlyRed(image.pixelColor(rc.center()));
        };
        // x = 5 is far from the button at the right: being over the row is enough to show it. The
        // repaint comes through the event loop, so the entered row is polled before the other one
        // is checked.
        QTest::mouseMove(view.viewport(), QPoint(5, view.visualRect(model.index(0, 0)).center().y()));
        QTRY_VERIFY(redIn(0));
        QVERIFY(!redIn(1));
        QTest::mouseMove(view.viewport(), QPoint(5, view.visualRect(model.index(1, 0)).center().y()));
        QTRY_VERIFY(redIn(1));
        QVERIFY(!redIn(0));
        // Three pixels above the bottom of the viewport is below both rows, so the pointer is over
        // no item and row 1 loses its button.
        QTest::mouseMove(view.viewport(), QPoint(5, view.viewport()->height() - 3));
        QTRY_VERIFY(!redIn(1));
    }

    void extraPixmapTips_data()
    {
        QTest::addColumn<QVariant>("varExtraTip");
        QTest::addColumn<QString>("strShown");
        QTest::newRow("tip of 440") << QVariant("second extra") << "second extra";
        // An invalid QVariant in 470 leaves the button without a tip of its own, so the cell's
        // Qt::ToolTipRole text is shown.
        QTest::newRow("falls back to the cell") << QVariant() << "cell tip";
    }

    void extraPixmapTips()
    {
        QFETCH(QVariant, varExtraTip);
        QFETCH(QString, strShown);
        QStandardItemModel model(1, 1);
        const QModelIndex index = model.index(0, 0);
        model.setData(index, Solid(Qt::red), 440);
        model.setData(index, varExtraTip, 470);
        model.setData(index, "cell tip", Qt::ToolTipRole);
        CAbstractItemView view;
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        CMoreRightPixmapDelegate delegate(&view);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 20);
        const QPoint ptPos(20, 10); // 440 alone spans 12 to 27
        QHelpEvent event(QEvent::ToolTip, ptPos, view.viewport()->mapToGlobal(ptPos));
        QVERIFY(delegate.helpEvent(&event, &view, option, index));
        QCOMPARE(QToolTip::text(), strShown);
    }
};

OSTRA_TEST_MAIN(TestRightPixmapDelegate)
#include "tst_RightPixmapDelegate.moc"
