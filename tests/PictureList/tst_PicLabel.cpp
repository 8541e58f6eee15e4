/*
 * Checks how a CPicLabel paints, reacts to the mouse and keeps its picture, serial and tips,
 * mostly by comparing single pixels of grab(), which paints a cell without showing it. CTestCell
 * opens protected members and counts paint events; CWarningCatcher collects Qt warnings during
 * painting. A typical test puts a picture, then sets the size, then the switches, and grabs last.
 * Pictures of one flat colour and placeholders of known colour make it possible to tell which
 * layer a pixel came from.
 */
#include "Core/InitGuiModule.h"
#include "MouseSequence.h"
#include "PictureList/PicLabel.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace OstraGUIToolkit;

namespace {

const QColor kSample(10, 200, 30); // the colour of the sample picture beside the tests
// Painted in place of the cell's picture while the animation state is not 0.
const QString kBusy = QStringLiteral(":/OstraGUIToolkit/Picture/Images/Picture/ImportStream.png");

// Takes 1 to 8. The tests use 0 as their mark for no frame and do not pass it here.
QString FramePath(int frame)
{
    return QStringLiteral(":/OstraGUIToolkit/Picture/Images/Picture/Animation%1.png").arg(frame);
}

// The base colour of a placeholder: its lighter quarter is top left.
QColor PlaceholderBase(const QString& path)
{
    const QImage image = OstraTest::PlaceholderImage(path);
    return image.pixelColor(image.width() - 1, image.height() - 1);
}

// A new QPixmap has undefined contents until it is filled. One flat colour lets a test find the
// picture's edges by comparing pixels.
QPixmap Filled(const QSize& size, const QColor& color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Opens the protected settings the lists set on the cells they build.
class CTestCell : public CPicLabel
{
public:
    using CPicLabel::CPicLabel;

    // Writes the member without asking for a repaint, so the change shows with the next paint,
    // which grab() brings about.
    void SetKeepAspect(bool bKeep) { m_bKeepAspectRatio = bKeep; }
    void SetHoverWidgets(bool bSearch, bool bBar)
    {
        m_bShowSearchButton = bSearch;
        m_bShowPicLabelWidget = bBar;
    }
    QPushButton* Search() { return &m_btnSearch; }
    CPicLabelWidget* Bar() { return &m_picLabelWidget; }
    QString StoredTips() const { return m_strTips; }

    // Counts the paints caused by grab() too. Set it back to 0 once the first paints are over to
    // count later ones.
    int m_iPaints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++m_iPaints;
        CPicLabel::paintEvent(event);
    }
};

// Painter warnings from paint events, collected while it lives.
class CWarningCatcher
{
public:
    // The pointer is set before the handler goes in, so a message that arrives at once finds its
    // catcher. The handler serves the whole process and there is one pointer, so let one catcher
    // live at a time.
    CWarningCatcher() { s_pCatcher = this, m_previous = qInstallMessageHandler(Handler); }
    // The old handler goes back first. With the pointer cleared earlier, Handler would drop a
    // message arriving in between.
    ~CWarningCatcher()
    {
        qInstallMessageHandler(m_previous);
        s_pCatcher = nullptr;
    }
    QStringList m_listWarnings;

private:
    // Qt takes a plain function pointer, so this is static and reaches its object through
    // s_pCatcher. Warnings are kept and not printed; messages of other types go on to the previous
    // handler.
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && s_pCatcher)
            s_pCatcher->m_listWarnings.append(message);
        else if (s_pCatcher)
            s_pCatcher->m_previous(type, context, message);
    }
    static CWarningCatcher* s_pCatcher;
    QtMessageHandler m_previous = nullptr;
};
CWarningCatcher* CWarningCatcher::s_pCatcher = nullptr;

// Compares without tolerance, which suits flat colours but not pixels blended along an edge.
bool IsColor(const QImage& image, const QPoint& point, const QColor& color)
{
    return image.pixelColor(point) == color;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, once for each row if there is a
// _data partner. Each test builds its own cell, so none relies on an earlier one.
class TestPicLabel : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void pictureArea_data();
    void pictureArea();
    void caption();
    void keepAspectWithNullSource();
    void selectionFrame();
    void animation_data();
    void animation();
    void putPictureBackslashPath();
    void putPictureMissingFile();
    void putPixmap();
    void hover_data();
    void hover();
    void signalOrder();
    void checkBox();
    void sameSelectionDoesNotRepaint();
    void captionIsToolTip();
    void translationContext();
};

// Pins a cell as built: the sample picture, a yellow selection colour, serial 0, and the search
// button, the bar and the check box out of sight.
void TestPicLabel::construction()
{
    CTestCell cell;
    QCOMPARE(cell.property("m_colorSel").value<QColor>(), QColor(255, 255, 0, 255));
    QCOMPARE(cell.GetPixmap().toImage().pixelColor(0, 0), kSample);
    QCOMPARE(cell.Search()->size(), QSize(20, 20));
    QVERIFY(cell.Search()->isHidden());
    QVERIFY(cell.Bar()->isHidden());
    QCOMPARE(cell.Search()->styleSheet(),
             QStringLiteral("QPushButton{border-image:url(:/Pellor/Icon/Images/Public/Icon/SecondSearch_nor.png); "
                            "border: none;} "
                            "QPushButton:hover{border-image:url(:/Pellor/Icon/Images/Public/Icon/SecondSearch_hov.png); } "
                            "QPushButton:pressed{border-image:url(:/Pellor/Icon/Images/Public/Icon/SecondSearch_sel.png); }"));
    QCOMPARE(cell.Search()->toolTip(), QStringLiteral("Second Search"));
    QVERIFY(!cell.GetCheckBoxVisible());
    QCOMPARE(cell.GetPicLsh(), 0u);
    cell.setProperty("m_colorSel", QColor(Qt::red));
    QCOMPARE(cell.property("m_colorSel").value<QColor>(), QColor(Qt::red));
}

// The expected rectangle is the picture area in cell coordinates. In a 120 x 100 cell zero margins
// give 117 x 97 from (1, 1). The default margins take 2 more from each side: 1 + 2 = 3 and 117 - 4
// = 113.
void TestPicLabel::pictureArea_data()
{
    QTest::addColumn<QSize>("cellSize");
    QTest::addColumn<bool>("margins0");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("default margins") << QSize(120, 100) << false << false << false << QSize(40, 30)
                                     << QRect(3, 3, 113, 93);
    QTest::newRow("zero margins") << QSize(120, 100) << true << false << false << QSize(40, 30)
                                  << QRect(1, 1, 117, 97);
    QTest::newRow("editable") << QSize(120, 200) << false << true << false << QSize(40, 30)
                              << QRect(5, 5, 110, 105);
    // The area is 110 x 90 from (3, 3). A 200 x 100 source shrinks to 110 x 55 and is centred: (90
    // - 55) / 2 = 17, and 3 + 17 = 20.
    QTest::newRow("keep aspect, wide") << QSize(117, 97) << false << false << true << QSize(200, 100)
                                       << QRect(3, 20, 110, 55);
    // Here the height decides: 50 x 100 becomes 45 x 90, and (110 - 45) / 2 = 32 puts the left
    // edge at 3 + 32 = 35.
    QTest::newRow("keep aspect, tall") << QSize(117, 97) << false << false << true << QSize(50, 100)
                                       << QRect(35, 3, 45, 90);
}

void TestPicLabel::pictureArea()
{
    QFETCH(QSize, cellSize);
    QFETCH(bool, margins0);
    QFETCH(bool, editable);
    QFETCH(bool, keepAspect);
    QFETCH(QSize, sourceSize);
    QFETCH(QRect, expected);

    QScopedPointer<CTestCell> cell(margins0 ? new CTestCell(0, 0, 0, 0) : new CTestCell);
    cell->PutPicture(Filled(sourceSize, Qt::red));
    // Comes after PutPicture, since a pixmap put into a cell can set the cell to the pixmap's
    // size, as putPixmap shows.
    cell->resize(cellSize);
    cell->SetKeepAspect(keepAspect);
    cell->SetPicLabelbEdit(editable);
    const QImage image = cell->grab().toImage();

    const QColor red(Qt::red);
    // bottomRight() of a QRect is the last pixel inside, so in the first row 3 + 113 - 1 = 115 is
    // still red. The four points one pixel further out must not be.
    QVERIFY(IsColor(image, expected.topLeft(), red));
    QVERIFY(IsColor(image, expected.bottomRight(), red));
    QVERIFY(!IsColor(image, expected.topLeft() - QPoint(1, 1), red));
    QVERIFY(!IsColor(image, expected.bottomRight() + QPoint(1, 1), red));
    QVERIFY(!IsColor(image, expected.topRight() + QPoint(1, 0), red));
    QVERIFY(!IsColor(image, expected.bottomLeft() + QPoint(0, 1), red));
}

// With a caption the picture area becomes a square of 75, centred across the cell: (120 - 75) / 2
// = 22. The text is much longer than 120 pixels, so the test also shows that it does not spill out
// of its row.
void TestPicLabel::caption()
{
    CTestCell cell;
    cell.PutPicture(Filled(QSize(40, 30), Qt::red));
    cell.resize(120, 100);
    cell.SetText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    const QImage image = cell.grab().toImage();
    const QRect square(22, 5, 75, 75);
    QVERIFY(IsColor(image, square.topLeft(), Qt::red));
    QVERIFY(IsColor(image, square.bottomRight(), Qt::red));
    QVERIFY(!IsColor(image, square.topLeft() - QPoint(1, 0), Qt::red));
    QVERIFY(!IsColor(image, square.bottomRight() + QPoint(1, 0), Qt::red));

    // The caption is drawn in black inside the row (0, 79, 120, 20) only.
    int inRow = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The red picture does not count as dark: qGray gives it 255 * 11 / 32 = 87, which is
            // above 60.
            if (qGray(image.pixel(x, y)) < 60)
                (y >= 79 && y < 99 ? inRow : outside)++;
        }
    }
    QVERIFY(inRow > 0);
    QCOMPARE(outside, 0);
}

// A null pixmap has no width or height to take a ratio from. The cell has to paint without a Qt
// warning, and it leaves out the selection frame although it is selected.
void TestPicLabel::keepAspectWithNullSource()
{
    CWarningCatcher catcher;
    CTestCell cell;
    cell.PutPicture(QPixmap());
    cell.resize(120, 100);
    cell.SetKeepAspect(true);
    cell.SetSelected(true);
    const QImage image = cell.grab().toImage();
    QVERIFY(!IsColor(image, QPoint(1, 1), QColor(255, 255, 0)));
    QVERIFY(!IsColor(image, QPoint(60, 1), QColor(255, 255, 0)));
    QVERIFY2(catcher.m_listWarnings.isEmpty(), qPrintable(catcher.m_listWarnings.join('\n')));
}

// The points are a corner and one pixel in from each edge: 120 - 2 = 118 on the right, 100 - 2 =
// 98 at the bottom. The middle must still show the picture.
void TestPicLabel::selectionFrame()
{
    CTestCell cell;
    cell.resize(120, 100);
    QVERIFY(!IsColor(cell.grab().toImage(), QPoint(1, 50), QColor(255, 255, 0)));
    cell.SetSelected(true);
    const QImage image = cell.grab().toImage();
    for (const QPoint& point : {QPoint(0, 0), QPoint(1, 50), QPoint(60, 1), QPoint(118, 50), QPoint(60, 98)})
        QVERIFY2(IsColor(image, point, QColor(255, 255, 0)), qPrintable(QString::number(point.x())));
    QVERIFY(IsColor(image, QPoint(60, 50), kSample));
}

// The frame number falls as the state rises, as 8 minus the remainder of state divided by 8: state
// 3 gives 5, state 8 gives 8 and state 9 gives 7.
void TestPicLabel::animation_data()
{
    QTest::addColumn<int>("state");
    // 0: no frame drawn.
    QTest::addColumn<int>("frame");

    QTest::newRow("1") << 1 << 7;
    QTest::newRow("3") << 3 << 5;
    QTest::newRow("7") << 7 << 1;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("9") << 9 << 7;
    QTest::newRow("-8") << -8 << 8;
    // The remainder keeps the sign: frame 9 does not exist.
    QTest::newRow("-1") << -1 << 0;
}

// Both test points lie in the lower right quarter of the picture area, away from a placeholder's
// lighter quarter: the area runs from 3 to 115 and 3 to 95, so its middle is at 59 and 49.
void TestPicLabel::animation()
{
    QFETCH(int, state);
    QFETCH(int, frame);

    CTestCell cell;
    cell.resize(120, 100);
    cell.SetAnimationState(state);
    const QImage image = cell.grab().toImage();
    // The busy picture fills the picture area, the frame the corner 44 x 44.
    QCOMPARE(image.pixelColor(100, 52), PlaceholderBase(kBusy));
    QCOMPARE(image.pixelColor(115, 95), frame ? PlaceholderBase(FramePath(frame)) : PlaceholderBase(kBusy));
    // The busy picture is painted but not stored. The cell keeps its own pixmap, which is why
    // state 0 can bring it back.
    QCOMPARE(cell.GetPixmap().toImage().pixelColor(0, 0), kSample);

    cell.SetAnimationState(0);
    const QImage stopped = cell.grab().toImage();
    QCOMPARE(stopped.pixelColor(100, 52), kSample);
    QCOMPARE(stopped.pixelColor(115, 95), kSample);
}

void TestPicLabel::putPictureBackslashPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // On Linux the backslash is a plain file-name character: the existence
    // test sees one file, the load reads another.
    const QString literal = dir.path() + QStringLiteral("/a\\b.png");
    QFile marker(literal);
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")));
    // The marker file is empty and cannot load as a picture, so a blue pixel means that this file
    // was read. GetPicPath still returns the form with the backslash.
    QVERIFY(Filled(QSize(8, 8), Qt::blue).save(dir.path() + QStringLiteral("/a/b.png")));

    CTestCell cell;
    cell.PutPicture(5, literal);
    QCOMPARE(cell.GetPicLsh(), 5u);
    QCOMPARE(cell.GetPicPath(), literal);
    QCOMPARE(cell.GetPixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

// The serial is taken although the file does not exist; the path stays empty and the sample
// picture stays in place.
void TestPicLabel::putPictureMissingFile()
{
    CTestCell cell;
    cell.PutPicture(6, QStringLiteral("/nonexistent/picture.png"));
    QCOMPARE(cell.GetPicLsh(), 6u);
    QVERIFY(cell.GetPicPath().isEmpty());
    QCOMPARE(cell.GetPixmap().toImage().pixelColor(0, 0), kSample);
}

// A pixmap put with a serial sets the cell to its own size, here 30 x 20 instead of 120 x 100.
void TestPicLabel::putPixmap()
{
    CTestCell cell;
    cell.resize(120, 100);
    cell.PutPicture(9, Filled(QSize(30, 20), Qt::red));
    QCOMPARE(cell.GetPicLsh(), 9u);
    QCOMPARE(cell.size(), QSize(30, 20));
    // A null pixmap leaves the size alone.
    cell.PutPicture(QPixmap());
    QCOMPARE(cell.size(), QSize(30, 20));
    QVERIFY(cell.GetPixmap().isNull());
}

void TestPicLabel::hover_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("bar");
    QTest::newRow("none") << false << false;
    QTest::newRow("search") << true << false;
    QTest::newRow("bar") << false << true;
    QTest::newRow("both") << true << true;
}

// Each switch works alone or with the other, and leaving hides both parts again. The positions are
// compared in each row, so they have to be set even for a part that stays hidden.
void TestPicLabel::hover()
{
    QFETCH(bool, search);
    QFETCH(bool, bar);

    CTestCell cell(1, 3, 5, 7);
    cell.resize(120, 100);
    cell.SetHoverWidgets(search, bar);
    QSignalSpy enterSpy(&cell, SIGNAL(SignalEnterEvent()));
    QSignalSpy leaveSpy(&cell, SIGNAL(SignalLeaveEvent()));

    OstraTest::Mouse::Enter(&cell, QPoint(10, 10));
    QCOMPARE(enterSpy.count(), 1);
    QCOMPARE(cell.Search()->isHidden(), !search);
    QCOMPARE(cell.Bar()->isHidden(), !bar);
    // In numbers the button is at (99, 71) and the bar at (0, 24).
    QCOMPARE(cell.Search()->pos(), QPoint(120 - 20 - 1, 100 - 19 - 3 - 7));
    QCOMPARE(cell.Bar()->pos(), QPoint(0, 100 - 76));

    OstraTest::Mouse::Leave(&cell);
    QCOMPARE(leaveSpy.count(), 1);
    QVERIFY(cell.Search()->isHidden());
    QVERIFY(cell.Bar()->isHidden());
}

// A double click also reports the clicks around it, so a host hears clicked, then the double click
// with the serial, then clicked again.
void TestPicLabel::signalOrder()
{
    CTestCell cell;
    cell.resize(120, 100);
    cell.PutPicture(4, QString());
    QStringList events;
    connect(&cell, &CPicLabel::SignalPicLabelClicked, this, [&events]() { events << QStringLiteral("clicked"); });
    connect(&cell, &CPicLabel::SignalDoubleClicked, this,
            [&events](uint uLsh) { events << QStringLiteral("double %1").arg(uLsh); });

    OstraTest::Mouse::Click(&cell, QPoint(20, 20));
    QCOMPARE(events, QStringList{"clicked"});
    events.clear();
    OstraTest::Mouse::DoubleClick(&cell, QPoint(20, 20));
    QCOMPARE(events, (QStringList{"clicked", "double 4", "clicked"}));
}

// Setting the state it already has does not signal, hence one signal after two calls with true.
// The box gets its place during painting, so each position is read after a grab(): (2, 81), and
// (96, 7) when editing.
void TestPicLabel::checkBox()
{
    CTestCell cell;
    cell.resize(120, 100);
    auto* box = cell.findChild<CCheckBox*>();
    QVERIFY(box);
    QVERIFY(box->isHidden());
    cell.SetCheckBoxVisible(true);
    QVERIFY(cell.GetCheckBoxVisible());
    QVERIFY(!box->isHidden());

    QSignalSpy spy(&cell, SIGNAL(SignalPicCheckStateChanged()));
    cell.SetChckBoxState(true);
    QVERIFY(cell.GetChckBoxState());
    cell.SetChckBoxState(true);
    QCOMPARE(spy.count(), 1);
    cell.SetChckBoxState(false);
    QCOMPARE(spy.count(), 2);

    // Painting puts it in the bottom-left corner, or top right when editing.
    cell.grab();
    QCOMPARE(box->pos(), QPoint(2, 100 - 15 - 2 - 2));
    cell.SetPicLabelbEdit(true);
    cell.grab();
    QCOMPARE(box->pos(), QPoint(120 - 20 - 2 - 2, 2 + 5));
}

void TestPicLabel::sameSelectionDoesNotRepaint()
{
    CTestCell cell;
    cell.resize(120, 100);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    // Showing the window causes paints of its own. The test waits for them, empties the event
    // queue and sets the count to 0, so that a later paint can be put down to the setter.
    QTRY_VERIFY(cell.m_iPaints > 0);
    QCoreApplication::processEvents();
    cell.m_iPaints = 0;
    cell.SetSelected(false);
    QCoreApplication::processEvents();
    QCOMPARE(cell.m_iPaints, 0);
    cell.SetSelected(true);
    QTRY_VERIFY(cell.m_iPaints > 0);
    QCoreApplication::processEvents();
    cell.m_iPaints = 0;
    cell.SetSelected(true);
    // Writing the colour property does not repaint either.
    cell.setProperty("m_colorSel", QColor(Qt::blue));
    QCoreApplication::processEvents();
    QCOMPARE(cell.m_iPaints, 0);
}

// SetTips writes the tool tip and leaves m_strTips empty, while a new caption replaces the tool
// tip. Whichever was set last is therefore the one shown.
void TestPicLabel::captionIsToolTip()
{
    CTestCell cell;
    cell.SetTips(QStringLiteral("tip"));
    QCOMPARE(cell.toolTip(), QStringLiteral("tip"));
    QVERIFY(cell.StoredTips().isEmpty());
    cell.SetText(QStringLiteral("caption"));
    QCOMPARE(cell.toolTip(), QStringLiteral("caption"));
    // The same caption again does not touch the tool tip.
    cell.SetTips(QStringLiteral("tip"));
    cell.SetText(QStringLiteral("caption"));
    QCOMPARE(cell.toolTip(), QStringLiteral("tip"));
}

void TestPicLabel::translationContext()
{
    // Installed before the cell is built, since the tool tip has to be looked up during
    // construction.
    OstraTest::CRecordingTranslator translator;
    translator.Install();
    CTestCell cell;
    QVERIFY(translator.Contains(QStringLiteral("CPicLabel"), QStringLiteral("Second Search")));
}

OSTRA_TEST_MAIN(TestPicLabel)
#include "tst_PicLabel.moc"
