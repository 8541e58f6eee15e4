/*
 * Checks how CTableDelegate lays out, paints and answers for cells whose roles are plain integers
 * such as 436 or 596. Geometry and hit tests call the delegate directly with a one-cell model and
 * a hand-made style option, so expected pixels can be computed by hand. Tests of clicks and tips
 * show a real CTableView and send the input to its viewport, from where it reaches the delegate
 * and comes back as signals or a tip. Data functions supply the role maps, one row per case.
 */
#include "Dialog/ProgressDialog.h"
#include "ItemView/RightPixmapDelegate.h"
#include "ItemView/TableDelegate.h"
#include "ItemView/TableView.h"
#include "MouseSequence.h"
#include "RecordingStyle.h"
#include "TestSupport.h"

#include <QHelpEvent>
#include <QHoverEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QToolTip>

using namespace OstraGUIToolkit;

using RoleMap = QMap<int, QVariant>;
// The alias is needed for this macro: the comma in QMap<int, QVariant> would otherwise split its
// argument in two. It also has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RoleMap)

namespace {

// Within the translucent hover panel that Fusion draws over the hovered row.
bool NearlyBlue(const QColor& color)
{
    // Each channel may be 30 away from pure blue. A 10% white veil gives about (25, 25, 255) and
    // passes; white, black and the red of the buttons fail.
    return color.red() <= 30 && color.green() <= 30 && color.blue() >= 225;
}

// The default size is built into the expected numbers: the button rectangles below are 16 by 16
// because of it.
QPixmap Solid(const QColor& color, int nWidth = 16, int nHeight = 16)
{
    QPixmap pixmap(nWidth, nHeight);
    pixmap.fill(color);
    return pixmap;
}

// One cell holding the given roles.
struct Cell
{
    QStandardItemModel model{1, 1};

    explicit Cell(const RoleMap& mapRoles = RoleMap())
    {
        for (auto it = mapRoles.cbegin(); it != mapRoles.cend(); ++it)
            model.setData(model.index(0, 0), it.value(), it.key());
    }

    QModelIndex Index() const { return model.index(0, 0); }
};

// The date rectangle is given, to check the call-type square alone.
class CFixedDateDelegate : public CTableDelegate
{
public:
    using CTableDelegate::CTableDelegate;
    // Replacing this one virtual method is enough because GetCallTypeRect() places its square from
    // the date rectangle. The arguments are ignored, so the test can pass an empty option and an
    // invalid index.
    QRect GetDateRect(CItemDataRole, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QRect(QPoint(10, 20), QPoint(60, 35));
    }
};

// A shown table over rows of one cell each.
struct ViewFixture
{
    // Declared before the view and so destroyed after it: the view never outlives its model.
    QStandardItemModel model;
    CTableView view;
    // Both overloads of SignalClicked write here, "row" from the one and "row:role" from the
    // other, so their relative order is recorded too.
    QStringList lstSignals;

    ViewFixture()
    {
        model.setColumnCount(1);
        view.setModel(&model);
        view.resize(400, 300);
        QObject::connect(&view, qOverload<QModelIndex>(&CAbstractItemView::SignalClicked),
                         [this](const QModelIndex& i) { lstSignals.append(QString::number(i.row())); });
        QObject::connect(&view, qOverload<QModelIndex, CItemDataRole>(&CAbstractItemView::SignalClicked),
                         [this](const QModelIndex& i, CItemDataRole r) {
                             lstSignals.append(QStringLiteral("%1:%2").arg(i.row()).arg(int(r)));
                         });
    }

    QModelIndex Add(const RoleMap& mapRoles)
    {
        model.appendRow(new QStandardItem);
        const QModelIndex index = model.index(model.rowCount() - 1, 0);
        for (auto it = mapRoles.cbegin(); it != mapRoles.cend(); ++it)
            model.setData(index, it.value(), it.key());
        return index;
    }

    // Returns false if the window is not exposed in time. Call it after the rows are added and
    // before a position is taken from visualRect(), so that the layout measured is the one on
    // screen.
    bool Show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
};

} // namespace

class TestTableDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Tips are shared by the whole application. One left by the previous test would spoil
        // callRecordTipAnswersTrue(), which requires that none is visible. Hiding may be delayed,
        // hence the wait.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void construction()
    {
        CTableView view;
        auto* pDelegate = qobject_cast<CTableDelegate*>(view.itemDelegate());
        QVERIFY(pDelegate);
        QCOMPARE(pDelegate->parent(), &view);
        // The bar is a child of the view but stays hidden: progressCell() finds it the same way
        // and sees it drawn into the cell.
        auto* pBar = view.findChild<CProgressBar*>();
        QVERIFY(pBar);
        QVERIFY(pBar->isHidden());

        QSignalSpy spyText(&view, &CAbstractItemView::SignalTextChanged);
        QSignalSpy spyEdited(&view, &CAbstractItemView::SignalEditingFinished);
        QSignalSpy spyCombo(&view, &CAbstractItemView::SignalComboBoxTextChanged);
        QLineEdit edit;
        edit.setText("typed");
        // OnEditTextFinished() takes the text from its sender, so it has to be reached through a
        // connected signal. The text then arrives as the view's SignalTextChanged.
        QObject::connect(&edit, &QLineEdit::editingFinished, pDelegate, &CTableDelegate::OnEditTextFinished);
        emit edit.editingFinished();
        QCOMPARE(OstraTest::SpyArguments<QString>(spyText), QStringList{"typed"});
        // Called without a line edit as sender: nothing.
        pDelegate->OnEditTextFinished();
        QCOMPARE(spyText.count(), 1);
        // The view passes these signals of its delegate on. An invalid index is enough, as only
        // the arrival is counted.
        emit pDelegate->SignalEditingFinished(QModelIndex());
        emit pDelegate->SignalComboBoxTextChanged(QModelIndex());
        QCOMPARE(spyEdited.count(), 1);
        QCOMPARE(spyCombo.count(), 1);
    }

    // Without text, the first left-aligned button starts at cell left + 4 + 12, so 100 gives 116.
    // Further buttons follow in steps of 27 (116, 143, 170): 16 for the pixmap and 11 of space.
    void buttonGeometry_data()
    {
        QTest::addColumn<RoleMap>("mapRoles");
        QTest::addColumn<QRect>("rcCell");
        QTest::addColumn<int>("nRole");
        QTest::addColumn<int>("nLeft");   // -1: a null rectangle
        QTest::addColumn<int>("nRight");

        const QPixmap pixmap = Solid(Qt::red);
        const QRect rcWide(100, 0, 500, 21);
        const RoleMap mapOne{{436, pixmap}};
        const RoleMap mapRightOne{{436, pixmap}, {426, uint(Qt::AlignRight)}};
        const RoleMap mapRightThree{{436, pixmap}, {437, pixmap}, {438, pixmap}, {426, uint(Qt::AlignRight)}};
        QTest::newRow("left, one") << mapOne << rcWide << 436 << 116 << 131;
        // Role 616 replaces the 4 in that sum: 100 + 30 + 12 = 142.
        QTest::newRow("left, offset 30") << RoleMap{{436, pixmap}, {616, 30}} << rcWide << 436 << 142 << 157;
        QTest::newRow("left, second") << RoleMap{{436, pixmap}, {437, pixmap}} << rcWide << 437 << 143 << 158;
        // A role without a pixmap takes no space, so 437 moves up to the first place.
        QTest::newRow("left, second alone") << RoleMap{{437, pixmap}} << rcWide << 437 << 116 << 131;
        QTest::newRow("left, third") << RoleMap{{436, pixmap}, {437, pixmap}, {438, pixmap}} << rcWide << 438
                                     << 170 << 185;
        QTest::newRow("left, absent role") << mapOne << rcWide << 437 << -1 << -1;
        // These cells end at 299, as QRect::right() is left + width - 1. One button ends 17 before
        // that, at 282; the last of two 18 before, at 281; the last of three 19 before, at 280.
        QTest::newRow("right, one") << mapRightOne << QRect(100, 0, 200, 21) << 436 << 267 << 282;
        QTest::newRow("right, two, second")
            << RoleMap{{436, pixmap}, {437, pixmap}, {426, uint(Qt::AlignRight)}} << QRect(100, 0, 200, 21) << 437
            << 266 << 281;
        // The step of 27 holds here too: 265 - 2 * 27 = 211. The order stays 436 to 438 from left
        // to right, although the group sits at the right.
        QTest::newRow("right, three, first") << mapRightThree << QRect(100, 0, 200, 21) << 436 << 211 << 226;
        QTest::newRow("right, three, last") << mapRightThree << QRect(100, 0, 200, 21) << 438 << 265 << 280;
        // Counting back from the right would leave the cell, so the start is held at its left edge
        // and 12 is added: 112. The button then ends at 127, past the cell's own edge at 119.
        QTest::newRow("right, narrow cell") << mapRightOne << QRect(100, 0, 20, 21) << 436 << 112 << 127;
        QTest::newRow("centre alignment") << RoleMap{{436, pixmap}, {426, uint(Qt::AlignHCenter)}} << rcWide << 436
                                          << -1 << -1;
    }

    void buttonGeometry()
    {
        QFETCH(RoleMap, mapRoles);
        QFETCH(QRect, rcCell);
        QFETCH(int, nRole);
        QFETCH(int, nLeft);
        QFETCH(int, nRight);
        Cell cell(mapRoles);
        CTableDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        option.rect = rcCell;
        const QRect rc = delegate.GetItemPixmapRect(CItemDataRole(nRole), option, cell.Index(),
                                                    delegate.ItemPixmapAlignment(option, cell.Index()));
        if (nLeft < 0) {
            QCOMPARE(rc, QRect());
            return;
        }
        QCOMPARE(rc.left(), nLeft);
        QCOMPARE(rc.right(), nRight);
        // Centred, truncating: (21 - 16) / 2.
        QCOMPARE(rc.top(), 2);
        QCOMPARE(rc.height(), 16);
    }

    void buttonsFollowTheText_data()
    {
        QTest::addColumn<int>("nCellRight");
        QTest::addColumn<bool>("bRunsIntoButtons");
        // The outcome depends on the text's width: its 28 characters must fit into 500 pixels
        // together with the button, and must overrun 100.
        QTest::newRow("room after the text") << 599 << false;
        QTest::newRow("text runs into the buttons") << 199 << true;
    }

    void buttonsFollowTheText()
    {
        QFETCH(int, nCellRight);
        QFETCH(bool, bRunsIntoButtons);
        const QString strText = QStringLiteral("a display text of some width");
        Cell cell({{Qt::DisplayRole, strText}, {441, true}, {436, Solid(Qt::red)}});
        CTableDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(100, 0), QPoint(nCellRight, 20));
        // With role 441 true the text's width goes in front of the button. It is measured with the
        // option's own metrics, so the expected value follows the font in use.
        const int nTextWidth = option.fontMetrics.horizontalAdvance(strText);
        const QRect rc = delegate.GetItemPixmapRect(CItemDataRole(436), option, cell.Index(), Qt::AlignLeft);
        // When the text reaches the buttons, the button goes back to the
        // visible right edge less twice the 436 pixmap's width and the margin.
        const int nExpected = bRunsIntoButtons ? qMax(nCellRight - 2 * 16 - 4, 100) + 12 : 100 + nTextWidth + 4 + 12;
        // In the narrow cell this is 199 - 32 - 4 = 163, then + 12, so the button starts at 175.
        // The qMax() holds the start at the cell's left edge if the cell is narrower still.
        QCOMPARE(rc.left(), nExpected);
    }

    void visibleRightEdgeOfAView()
    {
        CTableView view;
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Cell cell({{436, Solid(Qt::red)}, {426, uint(Qt::AlignRight)}});
        CTableDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        // initFrom() overwrites the rectangle with the widget's own and leaves the option's widget
        // pointer alone, so both are set after it.
        option.initFrom(&view);
        option.widget = &view;
        // The cell's own right edge, 1999, is out of sight. The button has to end 17 before the
        // viewport's edge instead, the same distance as in a cell that fits.
        option.rect = QRect(0, 0, 2000, 20);
        const int nRight = view.viewport()->width() - 1;
        QCOMPARE(delegate.GetItemPixmapRect(CItemDataRole(436), option, cell.Index(), Qt::AlignRight).right(),
                 nRight - 17);
    }

    void callTypeSquare()
    {
        CFixedDateDelegate delegate(nullptr);
        // The square is 12 by 12, starts 6 right of the date (60 + 6 = 66) and is centred on its
        // height of 16: 20 + (16 - 12) / 2 = 22.
        QCOMPARE(delegate.GetCallTypeRect(CItemDataRole(598), QStyleOptionViewItem(), QModelIndex()),
                 QRect(QPoint(66, 22), QPoint(77, 33)));
    }

    void hyperlinkHits_data()
    {
        QTest::addColumn<RoleMap>("mapRoles");
        QTest::addColumn<bool>("bInside");
        QTest::addColumn<int>("nExpected");
        // 356 comes back when there is no hit. A hit on 559 needs three things together: the role
        // set to true, a font in Qt::FontRole and a point on the text itself, not merely in the
        // cell.
        const RoleMap mapLink{{Qt::DisplayRole, "link text"}, {Qt::FontRole, QFont()}, {559, true}};
        QTest::newRow("no font role") << RoleMap{{Qt::DisplayRole, "link text"}, {559, true}} << true << 356;
        QTest::newRow("inside the text") << mapLink << true << 559;
        QTest::newRow("right of the text") << mapLink << false << 356;
        QTest::newRow("559 false") << RoleMap{{Qt::DisplayRole, "link text"}, {Qt::FontRole, QFont()}, {559, false}}
                                   << true << 356;
    }

    void hyperlinkHits()
    {
        QFETCH(RoleMap, mapRoles);
        QFETCH(bool, bInside);
        QFETCH(int, nExpected);
        Cell cell(mapRoles);
        CTableDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        option.rect = QRect(50, 0, 400, 30);
        // Measured with the default font that the cell also carries, so the outside point lies 5
        // beyond the text's width whatever that font is.
        const int nWidth = QFontMetrics(QFont()).boundingRect("link text").width();
        const QPoint ptPos(bInside ? 52 : 50 + nWidth + 5, 15);
        QCOMPARE(int(delegate.CheckMousePos(ptPos, option, cell.Index())), nExpected);
    }

    void releasesReportTheRole_data()
    {
        QTest::addColumn<RoleMap>("mapRoles");
        QTest::addColumn<int>("nX");
        QTest::addColumn<QStringList>("lstSignals");
        const QPixmap pixmap = Solid(Qt::red);
        // A lone button without text starts 16 from the cell's left and is 16 wide, so x = 20 hits
        // it.
        QTest::newRow("436") << RoleMap{{436, pixmap}} << 20 << QStringList{"0", "0:436"};
        QTest::newRow("437") << RoleMap{{437, pixmap}} << 20 << QStringList{"0", "0:437"};
        QTest::newRow("438") << RoleMap{{438, pixmap}} << 20 << QStringList{"0", "0:438"};
        QTest::newRow("439") << RoleMap{{439, pixmap}} << 20 << QStringList{"0", "0:439"};
        QTest::newRow("440") << RoleMap{{440, pixmap}} << 20 << QStringList{"0", "0:440"};
        QTest::newRow("hyperlink")
            << RoleMap{{Qt::DisplayRole, "a link"}, {Qt::FontRole, QFont()}, {559, true}} << 3
            << QStringList{"0", "0:559"};
        QTest::newRow("plain text") << RoleMap{{Qt::DisplayRole, "plain"}} << 3 << QStringList{"0"};
    }

    void releasesReportTheRole()
    {
        QFETCH(RoleMap, mapRoles);
        QFETCH(int, nX);
        QFETCH(QStringList, lstSignals);
        ViewFixture f;
        const QModelIndex index = f.Add(mapRoles);
        QVERIFY(f.Show());
        const QRect rcCell = f.view.visualRect(index);
        OstraTest::Mouse::Click(f.view.viewport(), QPoint(rcCell.left() + nX, rcCell.center().y()));
        // Comparing whole lists fixes the order, the row first and then row and role, and would
        // also show a click that is reported twice.
        QCOMPARE(f.lstSignals, lstSignals);
    }

    void hoverCursor_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<RoleMap>("mapRoles");
        QTest::addColumn<bool>("bValid");
        QTest::addColumn<int>("nShape");
        const RoleMap mapButton{{436, Solid(Qt::red)}};
        // Entering and leaving give the arrow even at a point over the button; it is the move that
        // looks for a target.
        QTest::newRow("enter") << int(QEvent::HoverEnter) << mapButton << true << int(Qt::ArrowCursor);
        QTest::newRow("leave") << int(QEvent::HoverLeave) << mapButton << true << int(Qt::ArrowCursor);
        QTest::newRow("over a button") << int(QEvent::HoverMove) << mapButton << true << int(Qt::PointingHandCursor);
        // Role 255 holds item flags. The editable flag makes the cell a target without any button,
        // while the enabled flag alone does not.
        QTest::newRow("editable flag") << int(QEvent::HoverMove) << RoleMap{{255, int(Qt::ItemIsEditable)}} << true
                                       << int(Qt::PointingHandCursor);
        QTest::newRow("role 476") << int(QEvent::HoverMove) << RoleMap{{476, 1}} << true
                                  << int(Qt::PointingHandCursor);
        QTest::newRow("plain cell") << int(QEvent::HoverMove) << RoleMap{{255, int(Qt::ItemIsEnabled)}} << true
                                    << int(Qt::ArrowCursor);
        QTest::newRow("invalid index") << int(QEvent::HoverMove) << mapButton << false << int(Qt::ArrowCursor);
    }

    void hoverCursor()
    {
        QFETCH(int, nType);
        QFETCH(RoleMap, mapRoles);
        QFETCH(bool, bValid);
        QFETCH(int, nShape);
        Cell cell(mapRoles);
        CTableView view;
        auto* pDelegate = qobject_cast<CTableDelegate*>(view.itemDelegate());
        // A start shape that no row expects. Otherwise an arrow that was never touched would pass
        // for one set by the handler.
        view.setCursor(Qt::CrossCursor);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 20);
        // In a cell 20 high the button covers x 16 to 31 and y 2 to 17, so this point lies on it.
        QHoverEvent event(QEvent::Type(nType), QPointF(20, 10), QPointF(-1, -1));
        pDelegate->OnHoverEvent(&event, &view, option, bValid ? cell.Index() : QModelIndex());
        QCOMPARE(int(view.cursor().shape()), nShape);
    }

    void progressCell()
    {
        ViewFixture f;
        const QModelIndex index = f.Add({{516, 42}, {Qt::DisplayRole, "hidden"}});
        OstraTest::CRecordingStyle styleBar;
        OstraTest::CRecordingStyle styleView;
        // Separate styles tell the two apart: the bar is drawn with its own, the view's cells with
        // the other.
        f.view.findChild<CProgressBar*>()->setStyle(&styleBar);
        f.view.setStyle(&styleView);
        QVERIFY(f.Show());
        // Showing the window may already have painted. Cleared here, the records hold just the
        // grab below, so exactly one bar can be required.
        styleBar.Clear();
        styleView.Clear();
        f.view.viewport()->grab();
        const auto lstBars = styleBar.Records(QStyle::CE_ProgressBar);
        QCOMPARE(lstBars.size(), 1);
        const auto& bar = lstBars.first();
        // The bar fills the cell less 2 on each side. With a range of 0 to 100, the role's 42 is
        // also the percentage in the text.
        QCOMPARE(bar.rect, f.view.visualRect(index).adjusted(2, 2, -2, -2));
        QCOMPARE(bar.minimum, 0);
        QCOMPARE(bar.maximum, 100);
        QCOMPARE(bar.progress, 42);
        QCOMPARE(bar.text, QStringLiteral("42%"));
        QCOMPARE(bar.textAlignment, Qt::Alignment(Qt::AlignCenter));
        QVERIFY(bar.textVisible);
        QVERIFY(bar.state & QStyle::State_Horizontal);
        // No standard painting of the cell: neither its text nor selection.
        for (const auto& record : styleView.Records(QStyle::CE_ItemViewItem))
            QVERIFY(record.row != 0);
    }

    void buttonsByKindAndState_data()
    {
        QTest::addColumn<RoleMap>("mapRoles");
        QTest::addColumn<bool>("bMouseOver");
        QTest::addColumn<bool>("bRed");
        const QPixmap pixmap = Solid(Qt::red);
        QTest::newRow("ordinary cell") << RoleMap{{Qt::DisplayRole, "x"}, {436, pixmap}} << false << true;
        // Role 596 makes the cell a call record, which is painted without the 436 button; 595 set
        // to 1 brings the ordinary painting back, button included.
        QTest::newRow("call record") << RoleMap{{596, "Alice"}, {436, pixmap}} << false << false;
        QTest::newRow("call record shown as ordinary")
            << RoleMap{{596, "Alice"}, {595, 1}, {436, pixmap}} << false << true;
        // Role 427 ties the button to a state: it is drawn only while the option passed to paint()
        // has State_MouseOver.
        const RoleMap mapHover{{Qt::DisplayRole, "x"}, {436, pixmap}, {427, uint(QStyle::State_MouseOver)}};
        QTest::newRow("hover only, pointer away") << mapHover << false << false;
        QTest::newRow("hover only, pointer over") << mapHover << true << true;
    }

    void buttonsByKindAndState()
    {
        QFETCH(RoleMap, mapRoles);
        QFETCH(bool, bMouseOver);
        QFETCH(bool, bRed);
        Cell cell(mapRoles);
        CTableDelegate delegate(nullptr);
        QImage image(200, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        if (bMouseOver)
            option.state |= QStyle::State_MouseOver;
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, cell.Index());
        }
        // In an image 30 high the button covers y 7 to 22, and 16 is its left offset, so this
        // point is near its middle.
        QCOMPARE(image.pixelColor(16 + 8, 15) == QColor(Qt::red), bRed);
    }

    void backgroundCoversTheCell()
    {
        // As the delegate is meant to: the fill covers button, check box and
        // selection; the text is drawn over it.
        ViewFixture f;
        const QModelIndex index = f.Add({{Qt::DisplayRole, "WWWW"},
                                         {Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter)},
                                         {436, Solid(Qt::red)},
                                         {416, QColor(Qt::blue)}});
        f.model.itemFromIndex(index)->setCheckable(true);
        f.model.itemFromIndex(index)->setCheckState(Qt::Checked);
        QVERIFY(f.Show());
        // Selected, so that the highlight would show wherever the fill left a gap.
        f.view.selectionModel()->select(index, QItemSelectionModel::Select);
        const QImage image = f.view.viewport()->grab().toImage();
        const QRect rcCell = f.view.visualRect(index);
        auto* pDelegate = qobject_cast<CTableDelegate*>(f.view.itemDelegate());
        QStyleOptionViewItem option;
        option.rect = rcCell;
        const QRect rcButton = pDelegate->GetItemPixmapRect(CItemDataRole(436), option, index, Qt::AlignLeft);
        QVERIFY(NearlyBlue(image.pixelColor(rcButton.center())));
        // The check box would show 3 inside the left edge; the point at 60 lies well past it.
        QVERIFY(NearlyBlue(image.pixelColor(rcCell.left() + 3, rcCell.center().y())));
        QVERIFY(NearlyBlue(image.pixelColor(rcCell.left() + 60, rcCell.center().y())));
        // Counting over the whole cell avoids guessing where a glyph lands, which varies with the
        // font.
        int nOther = 0;
        for (int x = rcCell.left(); x <= rcCell.right(); ++x) {
            for (int y = rcCell.top(); y <= rcCell.bottom(); ++y) {
                if (!NearlyBlue(image.pixelColor(x, y)))
                    ++nOther;
            }
        }
        QVERIFY2(nOther > 0, "the display text is drawn over the fill");
    }

    void buttonTips_data()
    {
        QTest::addColumn<RoleMap>("mapRoles");
        QTest::addColumn<QString>("strShown");
        const QPixmap pixmap = Solid(Qt::red);
        // Tip roles run beside the pixmap roles: 466 belongs to 436 and 470 to 440. Without one
        // the cell's own tip is shown, and without that its display text.
        QTest::newRow("button tip") << RoleMap{{436, pixmap}, {466, "button"}, {Qt::ToolTipRole, "cell"}} << "button";
        QTest::newRow("no button tip") << RoleMap{{436, pixmap}, {Qt::ToolTipRole, "cell"}} << "cell";
        QTest::newRow("extra pixmap tip") << RoleMap{{440, pixmap}, {470, "extra"}, {Qt::ToolTipRole, "cell"}}
                                          << "extra";
        QTest::newRow("extra without tip") << RoleMap{{440, pixmap}, {Qt::DisplayRole, "text"}} << "text";
    }

    void buttonTips()
    {
        QFETCH(RoleMap, mapRoles);
        QFETCH(QString, strShown);
        ViewFixture f;
        const QModelIndex index = f.Add(mapRoles);
        QVERIFY(f.Show());
        const QRect rcCell = f.view.visualRect(index);
        const QPoint ptPos(rcCell.left() + 20, rcCell.center().y());
        // The position is given twice: local to the viewport, to find the cell, and global, to
        // place the tip on the screen.
        QHelpEvent event(QEvent::ToolTip, ptPos, f.view.viewport()->mapToGlobal(ptPos));
        QApplication::sendEvent(f.view.viewport(), &event);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), strShown);
    }

    void callRecordTipAnswersTrue()
    {
        Cell cell({{596, "Alice"}, {597, "2024-05-01"}});
        CTableView view;
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* pDelegate = qobject_cast<CTableDelegate*>(view.itemDelegate());
        QStyleOptionViewItem option;
        option.widget = &view;
        option.rect = QRect(0, 0, 200, 40);
        // Far from both lines: nothing shows, and the answer is still true.
        QHelpEvent event(QEvent::ToolTip, QPoint(150, 100), view.viewport()->mapToGlobal(QPoint(150, 100)));
        QVERIFY(pDelegate->helpEvent(&event, &view, option, cell.Index()));
        QVERIFY(!QToolTip::isVisible());
    }

    void nullArguments()
    {
        CTableDelegate delegate(nullptr);
        CTableView view;
        QMouseEvent mouse(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        Cell cell({{436, Solid(Qt::red)}});
        // Each call leaves out one argument and keeps the others, so every check is reached on its
        // own. The answer is the same 356 as for a point that hits nothing.
        QCOMPARE(int(delegate.OnMouseEvent(nullptr, &view, QStyleOptionViewItem(), cell.Index())), 356);
        QCOMPARE(int(delegate.OnMouseEvent(&mouse, nullptr, QStyleOptionViewItem(), cell.Index())), 356);
        QCOMPARE(int(delegate.OnMouseEvent(&mouse, &view, QStyleOptionViewItem(), QModelIndex())), 356);
        QVERIFY(!delegate.helpEvent(nullptr, &view, QStyleOptionViewItem(), cell.Index()));
        // There is no result to compare here: the test requires just that the call returns.
        delegate.OnHoverEvent(nullptr, &view, QStyleOptionViewItem(), cell.Index());
    }
};

OSTRA_TEST_MAIN(TestTableDelegate)
#include "tst_TableDelegate.moc"
