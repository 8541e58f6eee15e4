/*
 * Sends mouse and hover input to an item view and compares what its delegate received with the
 * signals the view emitted. A recording delegate answers each mouse event with role 437, so a
 * click that passed through it leaves a mark in the signals. The fixture owns a model, a view and
 * one ordered list of signal texts. The order of steps matters: the delegate is installed first,
 * then the view is shown, then a cell position is asked for and clicked. Further cases call the
 * delegate's slots by name and delete the view from inside its own signal.
 */
#include "ItemView/AbstractItemView.h"
#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/ItemDataRole.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <type_traits>

using namespace OstraGUIToolkit;

// The tests cast 437 into this enum and back to int. A one-byte underlying type could not hold
// that number, and the comparisons below would then mean nothing.
static_assert(std::is_same<std::underlying_type_t<CItemDataRole>, int>::value,
              "every role number must be a value of CItemDataRole");

namespace {

// Answers 437 for every mouse event and records what reached it.
class CRecordingDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT

public:
    using CAbstractItemViewDelegate::CAbstractItemViewDelegate;

    // The three mouse lists grow together, one entry per event in arrival order, so the same
    // position in each list describes the same event.
    QList<int> lstMouseTypes;
    QList<QModelIndex> lstMouseIndexes;
    QList<QRect> lstMouseRects;
    QList<int> lstHoverTypes;

public slots:
    // The return type is written with its namespace although the using directive makes that
    // needless for the compiler. moc stores the type as it is spelled, and a call by name compares
    // that text with the one given in Q_RETURN_ARG.
    OstraGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                const QStyleOptionViewItem& option, const QModelIndex& miIndex)
    {
        Q_UNUSED(pView)
        lstMouseTypes.append(pMouseEvent->type());
        lstMouseIndexes.append(miIndex);
        lstMouseRects.append(option.rect);
        return CItemDataRole(437);
    }

    void OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                      const QModelIndex& miIndex)
    {
        Q_UNUSED(pView)
        Q_UNUSED(option)
        Q_UNUSED(miIndex)
        lstHoverTypes.append(pHoverEvent->type());
    }
};

// Makes viewportEvent public, so that a test can hand an event straight to the view's own handler.
class CTestView : public CAbstractItemView
{
public:
    using CAbstractItemView::CAbstractItemView;
    using CAbstractItemView::viewportEvent;
};

// An invalid index has row and column -1, so a click on empty space shows up as "(-1,-1)" in the
// signal list.
QString Name(const QModelIndex& miIndex)
{
    return QStringLiteral("(%1,%2)").arg(miIndex.row()).arg(miIndex.column());
}

// A shown view over 3 x 2 texts; every SignalClicked and
// SignalDoubleClicked goes into one list, in order.
struct Fixture
{
    // The model is declared before the view. Members are destroyed in reverse order, so the view
    // goes first and does not outlive the model it shows.
    QStandardItemModel model{3, 2};
    CTestView view;
    QStringList lstSignals;

    // Fills the model, which takes ownership of the items, and connects the recorders. A click on
    // row 1, column 0 adds "clicked(1,0)" from the signal without a role and "clicked(1,0)437"
    // from the one with a role, so the list shows both the overload and the order.
    Fixture()
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("cell %1 %2").arg(r).arg(c)));
        view.setModel(&model);
        view.resize(300, 200);
        // SignalClicked has two overloads, so qOverload has to name the argument list. Without it
        // the address of the signal would be ambiguous.
        QObject::connect(&view, qOverload<QModelIndex>(&CAbstractItemView::SignalClicked),
                         [this](const QModelIndex& i) { lstSignals.append("clicked" + Name(i)); });
        QObject::connect(&view, qOverload<QModelIndex, CItemDataRole>(&CAbstractItemView::SignalClicked),
                         [this](const QModelIndex& i, CItemDataRole r) {
                             lstSignals.append("clicked" + Name(i) + QString::number(r));
                         });
        QObject::connect(&view, &CAbstractItemView::SignalDoubleClicked,
                         [this](const QModelIndex& i) { lstSignals.append("double" + Name(i)); });
    }

    // Returns false when the window is not exposed in time, which is why callers wrap it in
    // QVERIFY: mouse input to a window that is not up would give misleading failures.
    bool Show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // The point is in viewport coordinates, so it has to be used with view.viewport() as the
    // target and not with the view itself.
    QPoint CellCentre(int row, int column) const
    {
        return view.visualRect(model.index(row, column)).center();
    }
};

} // namespace

class TestViewProtocol : public QObject
{
    Q_OBJECT

private slots:
    void roleTravelsThroughMetaTypes()
    {
        // Registered when the library was loaded, before any view exists.
        QVERIFY(QMetaType::type("OstraGUIToolkit::CItemDataRole") != QMetaType::UnknownType);
        // A QVariant can carry the enum only if it is declared as a metatype. The signal spy below
        // stores its arguments the same way.
        const QVariant value = QVariant::fromValue(CItemDataRole(437));
        QCOMPARE(int(value.value<CItemDataRole>()), 437);

        Fixture f;
        // The string form must match the signature moc recorded, namespace included. On a mismatch
        // the spy is invalid and would count nothing, hence the isValid check before it is used.
        QSignalSpy spy(&f.view, SIGNAL(SignalClicked(QModelIndex,OstraGUIToolkit::CItemDataRole)));
        QVERIFY(spy.isValid());
        f.view.setItemDelegate(new CRecordingDelegate(&f.view));
        QVERIFY(f.Show());
        OstraTest::Mouse::Click(f.view.viewport(), f.CellCentre(1, 0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(int(spy.at(0).at(1).value<CItemDataRole>()), 437);
    }

    // The two rows tell apart which class answered: the base delegate returns 356, the recording
    // subclass 437.
    void slotsAreFoundByName_data()
    {
        QTest::addColumn<bool>("bSubclass");
        QTest::addColumn<int>("nExpected");
        QTest::newRow("base delegate") << false << 356;
        QTest::newRow("redeclared slot") << true << 437;
    }

    // Calls the slot by its name through a pointer to the base class. metaObject() is virtual and
    // the lookup starts in the most derived class, so a slot redeclared in a subclass is found
    // before the base one. The signatures are then checked as text, since a caller that works by
    // name depends on their exact spelling.
    void slotsAreFoundByName()
    {
        QFETCH(bool, bSubclass);
        QFETCH(int, nExpected);
        std::unique_ptr<CAbstractItemViewDelegate> pDelegate(bSubclass ? new CRecordingDelegate
                                                                       : new CAbstractItemViewDelegate);
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        CTestView view;
        // Starts at 1, which neither row expects, so a call that left the return value unset would
        // be noticed.
        CItemDataRole enumRole = CItemDataRole(1);
        // Delegate and caller live in the same thread, so the automatic connection becomes a
        // direct call. A queued call could not give back a return value, and it would outlive the
        // event on the stack.
        QVERIFY(QMetaObject::invokeMethod(pDelegate.get(), "OnMouseEvent", Qt::AutoConnection,
                                          Q_RETURN_ARG(OstraGUIToolkit::CItemDataRole, enumRole),
                                          Q_ARG(QMouseEvent*, &event), Q_ARG(QAbstractItemView*, &view),
                                          Q_ARG(QStyleOptionViewItem, QStyleOptionViewItem()),
                                          Q_ARG(QModelIndex, QModelIndex())));
        QCOMPARE(int(enumRole), nExpected);

        const QMetaObject* pMeta = pDelegate->metaObject();
        // indexOfMethod wants the normalised signature: no spaces and no "const &". The parameter
        // declared as const QStyleOptionViewItem& therefore appears as plain QStyleOptionViewItem.
        const int nMouse =
            pMeta->indexOfMethod("OnMouseEvent(QMouseEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)");
        QVERIFY(nMouse >= 0);
        QCOMPARE(QByteArray(pMeta->method(nMouse).typeName()), QByteArray("OstraGUIToolkit::CItemDataRole"));
        QVERIFY(pMeta->indexOfMethod(
                    "OnHoverEvent(QHoverEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)") >= 0);
        const int nHelp =
            pMeta->indexOfMethod("helpEvent(QHelpEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)");
        QVERIFY(nHelp >= 0);
        QCOMPARE(QByteArray(pMeta->method(nHelp).typeName()), QByteArray("bool"));
    }

    // Each row names a gesture, where it lands, whether the view is enabled, the signals expected
    // in order and the event types the delegate should see.
    void releaseTable_data()
    {
        QTest::addColumn<QString>("strGesture");
        QTest::addColumn<bool>("bOverCell");
        QTest::addColumn<bool>("bEnabled");
        QTest::addColumn<QStringList>("lstExpected");
        QTest::addColumn<QList<int>>("lstDelegateCalls");

        const QList<int> lstClick{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
        QTest::newRow("left over a cell")
            << "click" << true << true << QStringList{"clicked(1,0)", "clicked(1,0)437"} << lstClick;
        // As the protocol says: empty space reaches the delegate with an
        // invalid index, and the signals carry it.
        QTest::newRow("left over empty space")
            << "click" << false << true << QStringList{"clicked(-1,-1)", "clicked(-1,-1)437"} << lstClick;
        // The delegate sees the press and the release of the right button, yet no click signal
        // follows.
        QTest::newRow("right button") << "right" << true << true << QStringList() << lstClick;
        QTest::newRow("press only") << "press" << true << true << QStringList()
                                    << QList<int>{QEvent::MouseButtonPress};
        // The gesture is press, release, double-click, release. Both releases give a pair of click
        // signals and the double-click event gives one signal between them, so five signals come
        // from four delegate calls.
        QTest::newRow("double click")
            << "double" << true << true
            << QStringList{"clicked(1,0)", "clicked(1,0)437", "double(1,0)", "clicked(1,0)", "clicked(1,0)437"}
            << QList<int>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                          QEvent::MouseButtonRelease};
        // Disabling the view silences the signals but not the delegate, which still receives both
        // events.
        QTest::newRow("disabled view") << "click" << true << false << QStringList() << lstClick;
    }

    void releaseTable()
    {
        QFETCH(QString, strGesture);
        QFETCH(bool, bOverCell);
        QFETCH(bool, bEnabled);
        QFETCH(QStringList, lstExpected);
        QFETCH(QList<int>, lstDelegateCalls);

        Fixture f;
        // setItemDelegate does not take ownership, so the view is made the parent and deletes the
        // delegate with itself.
        auto* pDelegate = new CRecordingDelegate(&f.view);
        f.view.setItemDelegate(pDelegate);
        QVERIFY(f.Show());
        f.view.setEnabled(bEnabled);
        // The empty point lies 5 pixels above the bottom of the viewport. This relies on three
        // rows being shorter than a view 200 pixels high; with more rows or a smaller view it
        // could hit a cell.
        const QPoint ptPos = bOverCell ? f.CellCentre(1, 0) : QPoint(10, f.view.viewport()->height() - 5);
        QWidget* pViewport = f.view.viewport();
        if (strGesture == "click")
            OstraTest::Mouse::Click(pViewport, ptPos);
        else if (strGesture == "right")
            OstraTest::Mouse::Click(pViewport, ptPos, Qt::RightButton);
        else if (strGesture == "press")
            OstraTest::Mouse::Press(pViewport, ptPos);
        else
            OstraTest::Mouse::DoubleClick(pViewport, ptPos);

        QCOMPARE(f.lstSignals, lstExpected);
        QCOMPARE(pDelegate->lstMouseTypes, lstDelegateCalls);
        const QModelIndex miExpected = bOverCell ? f.model.index(1, 0) : QModelIndex();
        for (const QModelIndex& miIndex : qAsConst(pDelegate->lstMouseIndexes))
            QCOMPARE(miIndex, miExpected);
        // The delegate must get the cell's own rectangle. Over empty space the expected value is
        // what visualRect returns for an invalid index.
        for (const QRect& rc : qAsConst(pDelegate->lstMouseRects))
            QCOMPARE(rc, f.view.visualRect(miExpected));
    }

    // A QStyledItemDelegate has no OnMouseEvent slot to give a role, so the click yields the
    // signal without a role and nothing more.
    void plainDelegateIsNotAsked()
    {
        Fixture f;
        CRecordingDelegate unused;
        f.view.setItemDelegate(new QStyledItemDelegate(&f.view));
        QVERIFY(f.Show());
        OstraTest::Mouse::Click(f.view.viewport(), f.CellCentre(0, 1));
        QCOMPARE(f.lstSignals, QStringList{"clicked(0,1)"});
        QVERIFY(unused.lstMouseTypes.isEmpty());
    }

    // The fixture installs no delegate, so this covers the one the view starts with: a click gives
    // the plain signal and none with a role.
    void baseDelegateGivesOneSignal()
    {
        Fixture f;
        QVERIFY(f.Show());
        OstraTest::Mouse::Click(f.view.viewport(), f.CellCentre(2, 1));
        QCOMPARE(f.lstSignals, QStringList{"clicked(2,1)"});
    }

    // A slot connected to the first click signal may destroy the view. The view has to notice this
    // before it emits the signal with the role, or it would go on working in a deleted object. It
    // lives on the heap so that the slot can delete it, and the QPointer becomes null when that
    // has happened.
    void receiverMayDeleteTheView()
    {
        QStandardItemModel model(2, 1);
        model.setItem(0, 0, new QStandardItem("a"));
        QPointer<CTestView> pView = new CTestView;
        pView->setModel(&model);
        pView->setItemDelegate(new CRecordingDelegate(pView));
        pView->resize(200, 100);
        int nRoleSignals = 0;
        connect(pView.data(), qOverload<QModelIndex>(&CAbstractItemView::SignalClicked), pView.data(),
                [&pView] { delete pView.data(); });
        connect(pView.data(), qOverload<QModelIndex, CItemDataRole>(&CAbstractItemView::SignalClicked),
                [&nRoleSignals] { ++nRoleSignals; });
        const QPointF ptPos = pView->visualRect(model.index(0, 0)).center();
        QMouseEvent release(QEvent::MouseButtonRelease, ptPos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // A release without a press before it is enough to start the signals.
        pView->viewportEvent(&release);
        QVERIFY(pView.isNull());
        QCOMPARE(nRoleSignals, 0);
    }

    void hoverReachesTheDelegate_data()
    {
        QTest::addColumn<bool>("bNewViewport");
        QTest::newRow("first viewport") << false;
        QTest::newRow("viewport set later") << true;
    }

    // Hover events come only from a widget with WA_Hover set, and the attribute belongs to the
    // viewport, not to the view. A viewport set later must therefore be given it again, which the
    // second row checks.
    void hoverReachesTheDelegate()
    {
        QFETCH(bool, bNewViewport);
        Fixture f;
        auto* pDelegate = new CRecordingDelegate(&f.view);
        f.view.setItemDelegate(pDelegate);
        if (bNewViewport)
            f.view.setViewport(new QWidget);
        QVERIFY(f.view.viewport()->testAttribute(Qt::WA_Hover));
        QVERIFY(f.Show());
        // A real cursor move: on offscreen it is delivered to the window.
        QTest::mouseMove(f.view.viewport(), f.CellCentre(0, 0));
        // The first move enters the viewport and gives HoverEnter; this second one, to another
        // cell, gives HoverMove.
        QTest::mouseMove(f.view.viewport(), f.CellCentre(1, 0));
        // The moves come back through the window system, so the test polls for up to two seconds.
        // More events may follow, and just the first two are compared.
        QTRY_VERIFY_WITH_TIMEOUT(pDelegate->lstHoverTypes.size() >= 2, 2000);
        QCOMPARE(pDelegate->lstHoverTypes.mid(0, 2), (QList<int>{QEvent::HoverEnter, QEvent::HoverMove}));
    }
};

OSTRA_TEST_MAIN(TestViewProtocol)
#include "tst_ViewProtocol.moc"
