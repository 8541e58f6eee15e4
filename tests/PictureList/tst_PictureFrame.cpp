/*
 * Tests picture frames, which combine a picture, a tick box, a title and rows of text, both alone
 * and as the cells of a paged CPicFrameList. Most list tests go through FrameList, whose fixed
 * sizes give nine frames a page, so 12 pictures make a page of nine and one of three. Ticks are
 * followed from the box through the frame's signal to the list's signal, where the picture's
 * serial is added. Texts are set on the list by serial and read back from the labels of whichever
 * page is shown. Other tests read the grid layouts item by item to check rows and spacers.
 */
#include "MouseSequence.h"
#include "PictureList/PictureFrame.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"
#include "Widget/CheckBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>

using namespace OstraGUIToolkit;

namespace {

// Gives distinct names numbered from 0, while the serials the lists hand out start at 1. Nothing
// here creates the files; the tests using these paths look at cells, texts and signals, not at
// image content.
QList<QString> Paths(int count)
{
    QList<QString> paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/pictures/%1.png").arg(i);
    return paths;
}

CCheckBox* TickBox(QWidget* frame)
{
    return frame->findChild<CCheckBox*>(QStringLiteral("m_pCheckBox"));
}

QLabel* Child(QWidget* frame, const char* name)
{
    return frame->findChild<QLabel*>(QLatin1String(name));
}

// Frames of 242 x 104 in a list 750 x 350: 3 x 3 a page.
struct FrameList
{
    // Three columns need 3 x 242 plus two gaps of 5, which is 736 of the 750 available; a fourth
    // would not fit. Three rows need 3 x 104 + 10 = 322 of 350. Tests that name serials on page 2
    // depend on these numbers.
    CPicFrameList list{242, 104};
    explicit FrameList(int count)
    {
        list.resize(750, 350);
        list.AddPics(Paths(count));
    }
    // The result is a snapshot of the shown page. Call it again after a page change: with 12
    // pictures it goes from nine entries on page 1 to three on page 2.
    QList<CPicBaseLabel*> Cells()
    {
        QList<CPicBaseLabel*> cells;
        list.GetPicLabels(&cells);
        return cells;
    }
};

// The texts of the labels the grid holds in a row (the form's spacer
// shares row 2).
QStringList RowLabels(QGridLayout* grid, int row)
{
    QStringList texts;
    // Walks all items by index instead of using itemAtPosition(), which returns a single item per
    // cell and could hit the spacer. A spacer has no widget, so qobject_cast gets null and the
    // item is skipped.
    for (int i = 0; i < grid->count(); ++i) {
        int itemRow, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &itemRow, &column, &rowSpan, &columnSpan);
        if (itemRow == row && column == 1)
            if (auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget()))
                texts << label->text();
    }
    return texts;
}

// Warnings written while it lives.
QStringList* g_pWarnings = nullptr;
// A Qt message handler is a plain function without user data, so the target list has to be reached
// through the global pointer. Messages of other types are dropped while it is installed.
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && g_pWarnings)
        g_pWarnings->append(message);
}

} // namespace

class TestPictureFrame : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void translationContext();
    void ticking_data();
    void ticking();
    void textsOnShownPage();
    void noCaptions();
    void rowTextsReplaceEarlierRows();
    void missingValuesAreEmpty();
    void spacers();
    void showPage();
    void clicksReportNothing();
    void baseOperationsBuildFrames_data();
    void baseOperationsBuildFrames();
    void framesKeepTheirSize();
    void pixmapPicture();
};

void TestPictureFrame::form()
{
    CPictureFrame frame;
    QCOMPARE(frame.objectName(), QStringLiteral("PictureFrame"));
    QCOMPARE(frame.size(), QSize(242, 104));
    QCOMPARE(frame.frameShape(), QFrame::NoFrame);
    auto* picture = frame.findChild<CPicLabel*>(QStringLiteral("m_pPicLabel"));
    QVERIFY(picture);
    QCOMPARE(picture->minimumSize(), QSize(100, 96));
    CCheckBox* box = TickBox(&frame);
    // The box is a child of the picture, not of the frame, so its geometry is relative to the
    // picture's top left corner.
    QCOMPARE(box->parentWidget(), picture);
    QCOMPARE(box->geometry(), QRect(2, 3, 18, 18));
    QVERIFY(frame.findChild<QGridLayout*>(QStringLiteral("m_pGridLayout")));
    QVERIFY(frame.findChild<QGridLayout*>(QStringLiteral("gridLayout_2")));
    QVERIFY(Child(&frame, "m_pTitleLabel"));
    // The first text row stays hidden until AddRowTexts() gives it something to show.
    QVERIFY(Child(&frame, "m_pLabelFirstRow")->isHidden());

    // Putting a picture in replaces the form's minimum of 100 x 96 by equal minimum and maximum
    // sizes, which fixes the picture at 110 x 95. The serial is passed on to the inner label as
    // well.
    frame.PutPicture(4, QStringLiteral("/pictures/x.png"));
    QCOMPARE(picture->minimumSize(), QSize(110, 95));
    QCOMPARE(picture->maximumSize(), QSize(110, 95));
    QCOMPARE(frame.GetPicLsh(), 4u);
    QCOMPARE(frame.GetPicPath(), QStringLiteral("/pictures/x.png"));
    QCOMPARE(picture->GetPicLsh(), 4u);
    // Only a path was given, so the frame has no pixmap to hand back.
    QVERIFY(frame.GetPixmap().isNull());
}

void TestPictureFrame::translationContext()
{
    OstraTest::CRecordingTranslator translator;
    translator.Install();
    CPictureFrame frame;
    // The context is the form's name, without the C of the class. Qt looks up translations by
    // context and source text together, so another context would no longer find the existing
    // entries.
    QVERIFY(translator.Contains(QStringLiteral("PictureFrame"), QStringLiteral("Frame")));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Frame"));
}

void TestPictureFrame::ticking_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("selected");
    QTest::newRow("ticked") << int(Qt::Checked) << true;
    // A partly ticked box is reported like any change, but it counts as not selected; only
    // Qt::Checked selects.
    QTest::newRow("partly") << int(Qt::PartiallyChecked) << false;
}

void TestPictureFrame::ticking()
{
    QFETCH(int, state);
    QFETCH(bool, selected);

    FrameList f(3);
    f.list.ShowPage(1);
    // Index 1 is the second frame, and serials start at 1, hence the serial 2 expected from the
    // list.
    CPicBaseLabel* frame = f.Cells().at(1);
    QSignalSpy frameSpy(frame, SIGNAL(SignalFrameSelected(bool)));
    QSignalSpy listSpy(&f.list, SIGNAL(SignalPicFrameSelected(uint, bool)));
    // One state change must run through both levels exactly once: the frame reports only the flag,
    // and the list adds the serial. The "partly" row expects this signal too, although the
    // selection stays false.
    TickBox(frame)->setCheckState(Qt::CheckState(state));
    QCOMPARE(frameSpy.count(), 1);
    QCOMPARE(frameSpy.at(0).at(0).toBool(), selected);
    QCOMPARE(listSpy.count(), 1);
    QCOMPARE(listSpy.at(0).at(0).toUInt(), 2u);
    QCOMPARE(listSpy.at(0).at(1).toBool(), selected);
    QCOMPARE(frame->IsSelected(), selected);
    // The list's own check-box operations do not see the tick box.
    QCOMPARE(f.list.GetCheckedPicCount(), 0);
    QCOMPARE(f.list.GetSelectedPicCount(), selected ? 1 : 0);

    TickBox(frame)->setCheckState(Qt::Unchecked);
    QCOMPARE(listSpy.last().at(1).toBool(), false);
    QVERIFY(!frame->IsSelected());
}

void TestPictureFrame::textsOnShownPage()
{
    FrameList f(12);
    // Set before any page is built, so the list has to keep the text by serial and apply it when
    // page 1 appears.
    f.list.SetPicTitle(2, QStringLiteral("early"));
    f.list.ShowPage(2);
    f.list.SetPicTitle(11, QStringLiteral("title"));
    f.list.AddRowTexts(11, {"age", "sex"}, {"30", "m"});
    // Serial 3 is on page 1 while page 2 with serials 10 to 12 is shown. No visible frame may
    // change, yet the title has to be there after the switch back.
    f.list.SetPicTitle(3, QStringLiteral("elsewhere"));
    const QList<CPicBaseLabel*> cells = f.Cells();
    QCOMPARE(cells.size(), 3);
    for (CPicBaseLabel* frame : cells) {
        const bool target = frame->GetPicLsh() == 11;
        QCOMPARE(Child(frame, "m_pTitleLabel")->text(), target ? QStringLiteral("title") : QString());
        QCOMPARE(Child(frame, "m_pLabelFirstRow")->isHidden(), !target);
    }
    // Name and value are joined with one space. The second pair, "sex" and "m", gets a row of its
    // own and does not appear in this label.
    QCOMPARE(Child(f.list.GetPicLabel(11), "m_pLabelFirstRow")->text(), QStringLiteral("age 30"));
    QCOMPARE(Child(f.list.GetPicLabel(11), "m_pLabelFirstRow")->toolTip(), QStringLiteral("age 30"));

    f.list.ShowPage(1);
    QCOMPARE(Child(f.list.GetPicLabel(2), "m_pTitleLabel")->text(), QStringLiteral("early"));
    QCOMPARE(Child(f.list.GetPicLabel(3), "m_pTitleLabel")->text(), QStringLiteral("elsewhere"));
}

void TestPictureFrame::noCaptions()
{
    FrameList f(1);
    f.list.ShowPage(1);
    QVERIFY(Child(f.Cells().first(), "m_pLabelFirstRow")->isHidden());
}

// A second call replaces the rows of the first.
void TestPictureFrame::rowTextsReplaceEarlierRows()
{
    CPictureFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.AddRowTexts({"a", "b", "c"}, {"1", "2", "3"});
    frame.AddRowTexts({"x", "y"}, {"8", "9"});
    QCOMPARE(Child(&frame, "m_pLabelFirstRow")->text(), QStringLiteral("x 8"));
    auto* grid = frame.findChild<QGridLayout*>(QStringLiteral("m_pGridLayout"));
    QCOMPARE(RowLabels(grid, 2), QStringList{"y 9"});
    // QGridLayout never lowers rowCount() after items are removed, so the loop still covers the
    // row that "c 3" used before. Row 2 now holds "y 9", and everything from row 3 on must be
    // empty.
    for (int row = 3; row < grid->rowCount(); ++row)
        QVERIFY(!grid->itemAtPosition(row, 1));
    // A label of the first call that was only taken out of the grid, but not destroyed, would
    // still be a direct child and raise this count.
    QCOMPARE(frame.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
    QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
}

void TestPictureFrame::missingValuesAreEmpty()
{
    CPictureFrame frame;
    // The names decide the number of rows. With three names and one value, the second and third
    // rows show the name and the joining space, with nothing after it.
    frame.AddRowTexts({"n1", "n2", "n3"}, {"v1"});
    QCOMPARE(Child(&frame, "m_pLabelFirstRow")->text(), QStringLiteral("n1 v1"));
    auto* grid = frame.findChild<QGridLayout*>(QStringLiteral("m_pGridLayout"));
    QCOMPARE(RowLabels(grid, 2), QStringList{"n2 "});
    QCOMPARE(RowLabels(grid, 3), QStringList{"n3 "});
    QCOMPARE(grid->itemAtPosition(3, 1)->widget()->minimumWidth(), 80);
}

void TestPictureFrame::spacers()
{
    FrameList f(7);
    f.list.ShowPage(1);
    auto* grid = qobject_cast<QGridLayout*>(f.list.layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 5);
    // Points are stored as column, row. Seven pictures in three columns fill rows 0 and 1 and put
    // one in row 2, so the horizontal spacers follow at columns 3, 3 and 1. The vertical spacer
    // closes the grid in row 3.
    QList<QPoint> horizontal;
    QList<QPoint> vertical;
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (QSpacerItem* spacer = grid->itemAt(i)->spacerItem())
            (spacer->expandingDirections() & Qt::Horizontal ? horizontal : vertical) << QPoint(column, row);
    }
    QCOMPARE(horizontal, (QList<QPoint>{{3, 0}, {3, 1}, {1, 2}}));
    QCOMPARE(vertical, (QList<QPoint>{{0, 3}}));
}

void TestPictureFrame::showPage()
{
    FrameList f(12);
    // False does not mean that nothing was shown: page 2 is the last page and is built with its
    // three frames. Pages 0 and 3 are out of range, also give false, and leave page 2 as it is,
    // starting at serial 10.
    QVERIFY(!f.list.ShowPage(2));
    QCOMPARE(f.Cells().size(), 3);
    QVERIFY(!f.list.ShowPage(0));
    QVERIFY(!f.list.ShowPage(3));
    QCOMPARE(f.Cells().size(), 3);
    QCOMPARE(f.Cells().first()->GetPicLsh(), 10u);
    f.list.OnShowPage(1);
    QCOMPARE(f.Cells().size(), 9);
}

void TestPictureFrame::clicksReportNothing()
{
    FrameList f(3);
    f.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    f.list.ShowPage(1);
    // The cells are created after the list became visible, so the layout is activated by hand and
    // pending events are run. Otherwise the click could arrive before the frames have their
    // places.
    f.list.layout()->activate();
    QCoreApplication::processEvents();
    QSignalSpy clicked(&f.list, SIGNAL(SignalLabelClicked()));
    QSignalSpy doubled(&f.list, SIGNAL(SignalLabelDbClicked(uint)));
    QSignalSpy changed(&f.list, SIGNAL(SignalPicSelectChanged()));
    QSignalSpy framed(&f.list, SIGNAL(SignalPicFrameSelected(uint, bool)));
    auto* picture = f.Cells().first()->findChild<CPicLabel*>(QStringLiteral("m_pPicLabel"));
    // The point 50, 50 is well outside the tick box, which covers 18 x 18 pixels near the corner.
    // Only the picture itself gets the clicks.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    OstraTest::Mouse::DoubleClick(picture, QPoint(50, 50));
    // Counts cannot be negative, so a sum of 0 proves that none of the four signals was sent.
    QCOMPARE(clicked.count() + doubled.count() + changed.count() + framed.count(), 0);
    QVERIFY(!f.Cells().first()->IsSelected());
}

void TestPictureFrame::baseOperationsBuildFrames_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("RefreshCurrentPage") << "refresh";
    QTest::newRow("SetPictureSize") << "size";
    QTest::newRow("SetPicLabelGap") << "gap";
    QTest::newRow("SetPictureMargin") << "margin";
}

void TestPictureFrame::baseOperationsBuildFrames()
{
    QFETCH(QString, operation);

    FrameList f(4);
    f.list.ShowPage(1);
    QStringList warnings;
    // The pointer is set before the handler goes in and cleared after it comes out, so the handler
    // never writes to a list that is gone.
    g_pWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    if (operation == QLatin1String("refresh"))
        f.list.RefreshCurrentPage();
    else if (operation == QLatin1String("size"))
        f.list.SetPictureSize(200, 100);
    else if (operation == QLatin1String("gap"))
        f.list.SetPicLabelGap(6);
    else
        f.list.SetPictureMargin(1, 1, 1, 1);
    // The old handler has to be back before the first check. A failing QVERIFY returns from the
    // function at once, which would leave the handler pointing at a destroyed local list.
    qInstallMessageHandler(previous);
    g_pWarnings = nullptr;
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    QCOMPARE(f.Cells().size(), 4);
    // The four operations belong to the base list and rebuild the page. The cast gives null for a
    // plain base label, so this proves that the rebuilt cells are still frames.
    for (CPicBaseLabel* cell : f.Cells())
        QVERIFY(qobject_cast<CPictureFrame*>(cell));
}

// The paging follows the new size; the frames keep the constructor's.
void TestPictureFrame::framesKeepTheirSize()
{
    FrameList f(12);
    QSignalSpy spy(&f.list, SIGNAL(SignalSetPageInfo(uint, uint)));
    f.list.SetPictureSize(100, 80);
    // At 100 x 80 with gaps of 5, seven columns take 730 and four rows take 335. That is room for
    // 28 cells, so all 12 pictures fall on one page, although each frame is still 242 x 104.
    QCOMPARE(spy.last().at(0).toUInt(), 1u);
    QCOMPARE(f.Cells().size(), 12);
    for (CPicBaseLabel* cell : f.Cells())
        QCOMPARE(cell->size(), QSize(242, 104));
}

void TestPictureFrame::pixmapPicture()
{
    CPicFrameList list(242, 104);
    list.resize(750, 350);
    QPixmap red(30, 20);
    red.fill(Qt::red);
    list.AddPic(red);
    list.ShowPage(1);
    QList<CPicBaseLabel*> cells;
    list.GetPicLabels(&cells);
    auto* picture = cells.first()->findChild<CPicLabel*>(QStringLiteral("m_pPicLabel"));
    QCOMPARE(picture->size(), QSize(110, 95));
    // 55, 47 is the middle of the 110 x 95 label, so the test holds whether the 30 x 20 pixmap is
    // stretched or centred. grab() renders the label without showing it.
    QCOMPARE(picture->grab().toImage().pixelColor(55, 47), QColor(Qt::red));
    QVERIFY(cells.first()->GetPicPath().isEmpty());
    QCOMPARE(cells.first()->GetPicLsh(), 1u);
}

OSTRA_TEST_MAIN(TestPictureFrame)
#include "tst_PictureFrame.moc"
