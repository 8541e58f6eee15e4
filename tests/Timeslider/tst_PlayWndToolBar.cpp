/*
 * Checks how CPlayWndToolBar shares its width between a left group, a spacer and a right group,
 * and how it moves what does not fit into a pop-up behind the extend button. ToolBarFixture sets
 * the bar's width itself and makes widgets of known widths, and Row() turns a layout into a string
 * of names that can be compared. The bar lays out when shown or when its width changes, so tests
 * add widgets first and then call Show() or resize. The later tests cover where the pop-up opens
 * and what hides it.
 */
#include "Timeslider/PlayWndToolBar.h"
#include "TestSupport.h"

#include <QBoxLayout>
#include <QCursor>
#include <QFocusEvent>
#include <QScopedPointer>
#include <QToolButton>

using namespace OstraGUIToolkit;

using Widths = QList<int>;

namespace {

// A bar inside a plain window, so that its width is what the test sets and
// not what its own layout asks for.
struct ToolBarFixture
{
    // The host owns the bar and the test widgets, and they stay below it when the bar takes them
    // into its own frames, so deleting the host frees everything. The button gets a fixed width
    // because the layout has to reserve room for it, which would otherwise depend on the style.
    explicit ToolBarFixture(int nBarWidth = 200, int nButtonWidth = 20)
        : host(new QWidget)
    {
        host->resize(900, 100);
        host->move(100, 100);
        bar = new CPlayWndToolBar(host.data());
        bar->resize(nBarWidth, 40);
        ExtendButton()->setFixedWidth(nButtonWidth);
    }

    QToolButton* ExtendButton() const { return bar->findChild<QToolButton*>("m_pBtnExtend"); }

    // The pop-up is a child of the bar but a window of its own, and that is how it is told apart
    // from the bar's frames. The bar's children include layouts too, hence the cast. Returns null
    // if there is no such child.
    QWidget* Popup() const
    {
        for (QObject* child : bar->children()) {
            QWidget* widget = qobject_cast<QWidget*>(child);
            if (widget && widget->isWindow())
                return widget;
        }
        return nullptr;
    }

    // A widget's name holds its position in the list, so "L5" in a row string is the sixth left
    // widget wherever it ended up.
    QList<QWidget*> MakeWidgets(const QString& prefix, const Widths& widths)
    {
        QList<QWidget*> widgets;
        for (int i = 0; i < widths.size(); ++i)
            widgets.append(MakeWidget(prefix + QString::number(i), widths.at(i)));
        return widgets;
    }

    QWidget* MakeWidget(const QString& name, int nWidth)
    {
        auto* widget = new QWidget(host.data());
        widget->setObjectName(name);
        // A fixed size keeps the layout from stretching or squeezing the widget, so the sums in
        // the tests use exactly this width.
        widget->setFixedSize(nWidth, 20);
        return widget;
    }

    // The row as names: "~" the spacer, ">" the extend button when shown.
    QString Row(const char* layoutName) const
    {
        auto* layout = bar->findChild<QBoxLayout*>(layoutName);
        QStringList names;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->spacerItem())
                names << "~";
            else if (item->widget() == ExtendButton())
                names << (item->widget()->isHidden() ? QString() : QStringLiteral(">"));
            else if (item->widget())
                names << item->widget()->objectName();
        }
        names.removeAll(QString());
        return names.join(' ');
    }

    // Six 30-px left widgets: on a 200-px bar the last goes to the pop-up.
    QList<QWidget*> ShowSixLeftWidgets()
    {
        QList<QWidget*> widgets = MakeWidgets("L", {30, 30, 30, 30, 30, 30});
        bar->AddWidgets(CPlayWndToolBar::Left, widgets);
        Show();
        return widgets;
    }

    // QVERIFY leaves only this function when it fails: the test is marked as failed, but the
    // caller carries on. The macro returns without a value, so the function has to stay void.
    void Show()
    {
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.data()));
    }

    QScopedPointer<QWidget> host;
    CPlayWndToolBar* bar = nullptr;
};

} // namespace

class TestPlayWndToolBar : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        ToolBarFixture f;
        CPlayWndToolBar* bar = f.bar;
        QCOMPARE(bar->objectName(), QString("CPlayWndToolBarUi"));
        QCOMPARE(bar->windowTitle(), QString("Form"));
        QVERIFY(bar->autoFillBackground());
        // The other tests find their layouts and frames by these names, so a rename in the form
        // shows up here first, with the missing name as the message.
        for (const char* name : {"gridLayout", "m_pToolBarLayout", "hlayoutToolBtns", "verticalLayout",
                                 "hlayoutExtendTop", "hlayoutExtendBottom"})
            QVERIFY2(bar->findChild<QLayout*>(name), name);
        for (const char* name : {"m_pFrameToolBtns", "m_pFrameExtend", "m_pFrameExtendTop", "m_pFrameExtendBottom"})
            QVERIFY2(bar->findChild<QFrame*>(name), name);
        QVERIFY(f.ExtendButton());
        QVERIFY(f.ExtendButton()->text().isEmpty());

        QWidget* popup = f.Popup();
        QVERIFY(popup);
        QCOMPARE(int(popup->windowFlags()), 0x40803);
        // The frame is found from the bar although it sits in the pop-up, because findChild also
        // searches below child windows.
        auto* frameExtend = bar->findChild<QFrame*>("m_pFrameExtend");
        QCOMPARE(frameExtend->parentWidget(), popup);
        QCOMPARE(frameExtend->maximumSize(), QSize(300, 16000000));
        QCOMPARE(bar->findChild<QFrame*>("m_pFrameToolBtns")->maximumSize(), QSize(16777215, 60));
        QCOMPARE(bar->findChild<QLayout*>("m_pToolBarLayout")->contentsMargins().left(), 9);
    }

    void layout_data()
    {
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<Widths>("left");
        QTest::addColumn<Widths>("right");
        QTest::addColumn<int>("buttonWidth");
        QTest::addColumn<int>("turning");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QSize>("popupSize");

        // A = 182 for a 200-wide bar; every widget takes its width + 1.
        const Widths six = {30, 30, 30, 30, 30, 30};
        // The sums run 31, 62, 93, 124, 155, 186, and the sixth passes 182. The turning index is
        // the first widget that moves: its position for the left group, 100 plus its position for
        // the right group, -1 if all fit. The pop-up's width is the moved widgets plus 18 for its
        // side margins, here 31 + 18 = 49.
        QTest::newRow("sixth left widget overflows")
            << 200 << six << Widths() << 20 << 5 << "L0 L1 L2 L3 L4 ~ >" << "~" << "L5 ~" << QSize(49, 57);
        QTest::newRow("five left widgets fit")
            << 200 << six.mid(1) << Widths() << 20 << -1 << "L0 L1 L2 L3 L4 ~" << "~" << "~" << QSize();
        // The two groups treat the limit differently: 91 + 91 = 182 already overflows on the left,
        // while on the right the same sum still fits and 183 is the first that does not.
        QTest::newRow("left reaches A exactly")
            << 200 << Widths{90, 90} << Widths() << 20 << 1 << "L0 ~ >" << "~" << "L1 ~" << QSize(109, 57);
        QTest::newRow("left one short of A")
            << 200 << Widths{90, 89} << Widths() << 20 << -1 << "L0 L1 ~" << "~" << "~" << QSize();
        // After the 150-wide widget 182 - 151 = 31 pixels are left. A 32-wide button does not fit
        // there, so the turning point steps back one more and both widgets move; a 31-wide one
        // fits exactly.
        QTest::newRow("no room for the button on the left")
            << 200 << Widths{150, 30} << Widths() << 32 << 0 << "~ >" << "~" << "L0 L1 ~" << QSize(200, 57);
        QTest::newRow("room for the button on the left exactly")
            << 200 << Widths{150, 30} << Widths() << 31 << 1 << "L0 ~ >" << "~" << "L1 ~" << QSize(49, 57);
        QTest::newRow("only the right group overflows")
            << 200 << Widths() << Widths{100, 100} << 20 << 101 << "~ R0 >" << "R1 ~" << "~" << QSize(119, 31);
        QTest::newRow("right reaches A exactly")
            << 200 << Widths() << Widths{90, 90} << 20 << -1 << "~ R0 R1" << "~" << "~" << QSize();
        QTest::newRow("right one past A")
            << 200 << Widths() << Widths{90, 91} << 20 << 101 << "~ R0 >" << "R1 ~" << "~" << QSize(110, 31);
        // The right group is one pixel stricter about the button: with the same 31 pixels left, a
        // 31-wide button is refused and a 30-wide one accepted.
        QTest::newRow("no room for the button on the right")
            << 200 << Widths() << Widths{150, 40} << 31 << 100 << "~ >" << "R0 R1 ~" << "~" << QSize(210, 31);
        QTest::newRow("room for the button on the right exactly")
            << 200 << Widths() << Widths{150, 40} << 30 << 101 << "~ R0 >" << "R1 ~" << "~" << QSize(59, 31);
        // Once the left group overflows, the whole right group goes to the pop-up's top row, even
        // though R0 is small. The wider row sets the pop-up's width: 49 for L5 against 39 for R0.
        QTest::newRow("both groups, the left overflows")
            << 200 << six << Widths{20} << 20 << 5 << "L0 L1 L2 L3 L4 ~ >" << "R0 ~" << "L5 ~" << QSize(49, 57);
        QTest::newRow("both groups, the right overflows")
            << 200 << Widths{50, 50} << Widths{50, 50} << 20 << 101 << "L0 L1 ~ R0 >" << "R1 ~" << "~"
            << QSize(69, 31);
    }

    void layout()
    {
        QFETCH(int, barWidth);
        QFETCH(Widths, left);
        QFETCH(Widths, right);
        QFETCH(int, buttonWidth);
        QFETCH(int, turning);
        QFETCH(QString, row);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(QSize, popupSize);

        ToolBarFixture f(barWidth, buttonWidth);
        QList<QWidget*> leftWidgets = f.MakeWidgets("L", left);
        QList<QWidget*> rightWidgets = f.MakeWidgets("R", right);
        f.bar->AddWidgets(leftWidgets, rightWidgets);
        // Taken before the first layout, as a bar where everything fits must leave the pop-up's
        // size alone.
        const QSize initialPopupSize = f.Popup()->size();
        f.Show();

        QCOMPARE(f.Row("hlayoutToolBtns"), row);
        QCOMPARE(f.Row("hlayoutExtendTop"), top);
        QCOMPARE(f.Row("hlayoutExtendBottom"), bottom);
        QCOMPARE(f.bar->minimumHeight(), 26);
        if (popupSize.isValid()) {
            QCOMPARE(f.Popup()->size(), popupSize);
            // Height 31 means that just the top row is in use, so the bottom frame has to be
            // hidden. A left overflow uses the bottom row and keeps both, even with an empty top
            // row.
            QCOMPARE(f.bar->findChild<QFrame*>("m_pFrameExtendBottom")->isHidden(), popupSize.height() == 31);
            QCOMPARE(f.bar->findChild<QLayout*>("hlayoutExtendTop")->contentsMargins(), QMargins(9, 1, 9, 1));
        } else {
            QCOMPARE(f.Popup()->size(), initialPopupSize);
        }

        // The pop-up opens with its right edge at the button's right.
        if (popupSize.isValid()) {
            const QRect button = f.ExtendButton()->geometry();
            f.bar->ShowExtendWnd();
            QCOMPARE(f.Popup()->pos(), f.bar->mapToGlobal(button.bottomRight() - QPoint(popupSize.width(), 0)));
            f.Popup()->hide();
        }

        // Asked again on the laid-out bar, the answer stays.
        QCOMPARE(f.bar->GetTurningIndex(left.size(), right.size()), turning);
    }

    // Widening the bar brings the pop-up's widgets back and its width to 0.
    void widthChangeBringsWidgetsBack()
    {
        ToolBarFixture f;
        const QList<QWidget*> leftWidgets = f.ShowSixLeftWidgets();
        QCOMPARE(f.Row("hlayoutExtendBottom"), QString("L5 ~"));

        f.bar->resize(400, 40);
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("L0 L1 L2 L3 L4 L5 ~"));
        QCOMPARE(f.Row("hlayoutExtendBottom"), QString("~"));
        // Coming back also means a change of parent, from the pop-up's frame to the bar's;
        // otherwise the widget would be listed in the row but shown in the wrong window.
        QCOMPARE(leftWidgets.at(5)->parentWidget(), f.bar->findChild<QFrame*>("m_pFrameToolBtns"));
        const QRect button = f.ExtendButton()->geometry();
        f.bar->ShowExtendWnd();
        // No width is subtracted here, unlike in layout(), because the stored pop-up width has
        // gone back to 0.
        QCOMPARE(f.Popup()->pos(), f.bar->mapToGlobal(button.bottomRight()));
    }

    void layoutWaitsForShowOrWidthChange()
    {
        ToolBarFixture f;
        QList<QWidget*> leftWidgets = f.MakeWidgets("L", {30, 30});
        f.bar->AddWidgets(CPlayWndToolBar::Left, leftWidgets);
        // The width changes while the bar is hidden, and Qt holds back the resize event until the
        // widget is shown. So nothing is laid out yet: the row is empty and the widgets still
        // belong to the host.
        f.bar->resize(210, 40);
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("~ >"));
        QCOMPARE(leftWidgets.at(0)->parentWidget(), f.host.data());
        f.Show();
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("L0 L1 ~"));

        QWidget* extraLeft = f.MakeWidget("X", 30);
        QWidget* extraRight = f.MakeWidget("Y", 30);
        f.bar->AddExtraWidgets(CPlayWndToolBar::Left, extraLeft);
        f.bar->AddExtraWidgets(CPlayWndToolBar::Right, extraRight);
        // A null widget and a side that is neither Left nor Right are both ignored, so Z must not
        // turn up in the final row.
        f.bar->AddExtraWidgets(CPlayWndToolBar::Right, nullptr);
        QList<QWidget*> ignored = {f.MakeWidget("Z", 30)};
        f.bar->AddWidgets(static_cast<CPlayWndToolBar::Side>(2), ignored);
        // Only the height changes, which is no reason for a new layout. The next resize changes
        // the width, and then X appears in front of the left group.
        f.bar->resize(210, 60);
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("L0 L1 ~"));
        QCOMPARE(extraLeft->parentWidget(), f.host.data());

        f.bar->resize(220, 60);
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("X L0 L1 ~ Y"));
    }

    void deleteWidgetsLeavesTheLists()
    {
        ToolBarFixture f;
        QList<QWidget*> leftWidgets = f.MakeWidgets("L", {30, 30, 30});
        f.bar->AddWidgets(CPlayWndToolBar::Left, leftWidgets);
        f.Show();
        QList<QWidget*> removed = {leftWidgets.at(1), nullptr};
        // The widget leaves the row at once but stays in the bar's list, so the next width change,
        // even by one pixel, puts L1 back. The null entry checks that the loop skips it.
        f.bar->DeleteWidgets(removed);
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("L0 L2 ~"));
        f.bar->resize(201, 40);
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("L0 L1 L2 ~"));
    }

    void deletedHostWidgetIsDropped()
    {
        ToolBarFixture f;
        QList<QWidget*> leftWidgets = f.MakeWidgets("L", {30, 30, 30, 30, 30, 30});
        QList<QWidget*> rightWidgets = f.MakeWidgets("R", {30});
        f.bar->AddWidgets(leftWidgets, rightWidgets);
        f.Show();
        QCOMPARE(f.Row("hlayoutExtendBottom"), QString("L5 ~"));

        // Deleted from outside without telling the bar, so the next layout has to notice that both
        // are gone. For a width of 170 the limit is 152, and the five left widgets that remain
        // need 155, so L5 still overflows.
        delete leftWidgets.at(2);
        delete rightWidgets.at(0);
        f.bar->resize(170, 40);
        QCOMPARE(f.Row("hlayoutToolBtns"), QString("L0 L1 L3 L4 ~ >"));
        QCOMPARE(f.Row("hlayoutExtendBottom"), QString("L5 ~"));
        QCOMPARE(f.Row("hlayoutExtendTop"), QString("~"));
        // Counts beyond the lists are clamped.
        QCOMPARE(f.bar->GetTurningIndex(50, 50), 4);
    }

    void popupPlacement_data()
    {
        QTest::addColumn<QPoint>("hostPos");
        QTest::addColumn<bool>("movedX");
        QTest::addColumn<bool>("movedY");
        QTest::newRow("room below") << QPoint(100, 100) << false << false;
        QTest::newRow("near the bottom: above the bar") << QPoint(100, 540) << false << true;
        // Lifted by a bar height although only the x had to change.
        QTest::newRow("past the right edge: shifted left and lifted") << QPoint(650, 100) << true << true;
    }

    void popupPlacement()
    {
        QFETCH(QPoint, hostPos);
        QFETCH(bool, movedX);
        QFETCH(bool, movedY);
        ToolBarFixture f;
        f.host->move(hostPos);
        const QList<QWidget*> leftWidgets = f.ShowSixLeftWidgets();

        // The expected places hold for a screen of 800 by 600 at the origin, so the tests depend
        // on a platform with that size.
        const QRect screen(0, 0, 800, 600);
        const QSize size = f.Popup()->size();
        const QRect button = f.ExtendButton()->geometry();
        const QPoint g = f.bar->mapToGlobal(QPoint(button.right() - size.width(), button.bottom()));
        QTest::mouseClick(f.ExtendButton(), Qt::LeftButton);
        QVERIFY(f.Popup()->isVisible());

        // Kept on the screen (right and bottom edge exclusive).
        const int x = movedX ? screen.right() - size.width() : g.x();
        const int y = movedY ? qMin(g.y(), screen.bottom() - size.height()) - f.bar->height() : g.y();
        QCOMPARE(f.Popup()->pos(), QPoint(x, y));
        if (hostPos.y() == 540)
            QVERIFY(f.Popup()->geometry().top() < f.bar->mapToGlobal(QPoint(0, 0)).y());
    }

    void popupEvents_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::addColumn<bool>("cursorOnBar");
        QTest::addColumn<bool>("barVisible");
        QTest::newRow("leave towards the bar") << int(QEvent::Leave) << true << true;
        QTest::newRow("leave elsewhere hides the bar") << int(QEvent::Leave) << false << false;
        QTest::newRow("focus out") << int(QEvent::FocusOut) << false << true;
    }

    void popupEvents()
    {
        QFETCH(int, eventType);
        QFETCH(bool, cursorOnBar);
        QFETCH(bool, barVisible);
        ToolBarFixture f;
        const QList<QWidget*> leftWidgets = f.ShowSixLeftWidgets();
        f.bar->ShowExtendWnd();
        QVERIFY(f.Popup()->isVisible());

        // The handler decides by the cursor's real position and not by the event, so the cursor is
        // placed first. The corner point lies well outside the bar, which covers x 100 to 299.
        QCursor::setPos(cursorOnBar ? f.bar->mapToGlobal(QPoint(5, 5)) : QPoint(790, 590));
        // sendEvent runs the handler before it returns, so the visibility can be checked without
        // waiting. Losing the focus hides just the pop-up, even with the cursor away from the bar,
        // whereas a leave with the cursor there hides both.
        if (eventType == QEvent::FocusOut) {
            QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(f.Popup(), &event);
        } else {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(f.Popup(), &event);
        }
        QVERIFY(!f.Popup()->isVisible());
        QCOMPARE(f.bar->isVisible(), barVisible);
    }

    void leaveAndHide()
    {
        ToolBarFixture f;
        const QList<QWidget*> leftWidgets = f.ShowSixLeftWidgets();
        QSignalSpy leaveSpy(f.bar, SIGNAL(SignalLeaveToolBar()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.bar, &leave);
        QCOMPARE(leaveSpy.count(), 1);

        f.bar->ShowExtendWnd();
        QVERIFY(f.Popup()->isVisible());
        // Qt does not hide a child that is a window together with its parent widget, so the bar
        // has to hide the pop-up itself.
        f.bar->hide();
        QVERIFY(!f.Popup()->isVisible());
    }

    void mouseEnterExtend()
    {
        ToolBarFixture f;
        const QList<QWidget*> leftWidgets = f.ShowSixLeftWidgets();
        f.bar->ShowExtendWnd();
        QWidget* popup = f.Popup();
        // The answer is true only while the pop-up is the active window and the cursor is inside
        // it. The steps change one condition at a time: cursor inside but host active, then both
        // met, then the cursor 3 pixels left of the edge.
        QCursor::setPos(popup->mapToGlobal(QPoint(3, 3)));
        f.host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.host.data()));
        QVERIFY(!f.bar->IsMouseEnterExtend());
        // The pop-up's window counts as active through its transient parent
        // already, so wait for the widget.
        popup->activateWindow();
        QTRY_VERIFY(popup->isActiveWindow());
        QVERIFY(f.bar->IsMouseEnterExtend());
        QCursor::setPos(popup->mapToGlobal(QPoint(-3, 3)));
        QVERIFY(!f.bar->IsMouseEnterExtend());
    }
};

// The test class has Q_OBJECT inside a .cpp, so moc's output is included after it; without that
// include the meta-object would be missing at link time.
OSTRA_TEST_MAIN(TestPlayWndToolBar)
#include "tst_PlayWndToolBar.moc"
