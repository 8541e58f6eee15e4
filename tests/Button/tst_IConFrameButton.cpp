/*
 * Tests an icon button mainly by the pixels it paints. Each state gets a pixmap of its own solid
 * colour, an action is played on the button, and the grabbed image is searched for the pixmap and
 * text colours expected in that state. Mouse actions go through the OstraTest::Mouse helpers while
 * the real cursor is parked away from the window, since its position can affect the hover look.
 * Further tests cover fitted sizes, the style sheet text, placement of the content and whether a
 * shown button stops repainting.
 */
#include "Button/IConFrameButton.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QCursor>

using namespace OstraGUIToolkit;

namespace {

// The pixmap and text colours all differ from one another, so finding one exact colour is enough
// to tell which pixmap or text was drawn.
const QColor kNormalPixmap(0, 0, 255);
const QColor kDisablePixmap(0, 200, 0);
const QColor kHoverPixmap(255, 200, 0);
const QColor kSelectedPixmap(200, 0, 200);
// The normal, disabled and hover text colours are what the button is expected to use by itself; of
// the four, only kSelectedText is set by the fixture.
const QColor kNormalText(QStringLiteral("#666666"));
const QColor kDisableText(QStringLiteral("#cccccc"));
const QColor kHoverText(QStringLiteral("#d11f24"));
const QColor kSelectedText(QStringLiteral("#2040c0"));

QPixmap Solid(const QColor& color, int size = 16)
{
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(color);
    return pixmap;
}

// The match is exact apart from alpha, so blended pixels at the edge of a glyph do not count and
// the text needs some fully covered pixels.
bool HasColor(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

// Leftmost and topmost pixel of a colour, (-1, -1) when absent.
QPoint FirstOf(const QImage& image, const QColor& color)
{
    // x and y are tracked separately, so the result is the corner of the bounding box and need not
    // be a coloured pixel itself: pixels at (5, 2) and (3, 4) give (3, 2).
    QPoint found(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() != color.rgb())
                continue;
            if (found.x() < 0 || x < found.x())
                found.setX(x);
            if (found.y() < 0 || y < found.y())
                found.setY(y);
        }
    }
    return found;
}

// The first colour found in list order wins. With none present the result is an invalid QColor,
// which equals no expected colour and so fails the comparison.
QColor ShownPixmap(const QImage& image)
{
    for (const QColor& color : {kNormalPixmap, kDisablePixmap, kHoverPixmap, kSelectedPixmap}) {
        if (HasColor(image, color))
            return color;
    }
    return QColor();
}

void MoveCursorAway()
{
    // The test windows are placed at (100, 100) with 300 x 120 pixels, so they end near (400,
    // 220), well short of this point. Processing events delivers what the move caused before the
    // test goes on.
    QCursor::setPos(790, 590);
    QCoreApplication::processEvents();
}

// A shown button with a pixmap and a text colour per state, the cursor far
// from it. The large bold font leaves fully covered text pixels.
struct Fixture
{
    // Declared before the button because the constructor passes its address as the parent; the
    // window then also deletes the button.
    QWidget window;
    CIConButton* button;

    // Passing false leaves the selected pixmap unset, to test what a press shows without one.
    explicit Fixture(bool storeSelected = true)
        : button(new CIConButton(QStringLiteral("HW"), CIConButton::IconBeforeText, &window))
    {
        MoveCursorAway();
        window.setGeometry(100, 100, 300, 120);
        button->move(20, 20);
        button->setFont(QFont(QStringLiteral("DejaVu Sans"), 26, QFont::Bold));
        button->SetNormalPixmap(Solid(kNormalPixmap));
        button->SetDisablePixmap(Solid(kDisablePixmap));
        button->SetHoverPixmap(Solid(kHoverPixmap));
        if (storeSelected)
            button->SetSelectedPixmap(Solid(kSelectedPixmap));
        button->SetSelectedTextColor(kSelectedText);
    }

    bool Show()
    {
        window.show();
        // Returns false on a timeout, so callers wrap Show() in QVERIFY.
        return QTest::qWaitForWindowExposed(&window);
    }

    // Inside the frame's border, which the style sheet may colour.
    QImage Render()
    {
        // This grab is thrown away because painting can fit the button to its content and change
        // its size; the second grab shows the settled result.
        button->grab();
        const QImage image = button->grab().toImage();
        // Two pixels are cut from each side. The hover border and the hover text share #d11f24, so
        // an uncropped border could pass for text.
        return image.copy(image.rect().adjusted(2, 2, -2, -2));
    }
};

} // namespace

class TestIConFrameButton : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so no row inherits a
        // cursor position from the one before.
        MoveCursorAway();
    }

    void initialState()
    {
        CIConButton button(QStringLiteral("Export"), CIConButton::TextBeforeIcon);
        QCOMPARE(button.objectName(), QStringLiteral("CIConButton"));
        QCOMPARE(button.toolTip(), QStringLiteral("Export"));
        QVERIFY(button.hasMouseTracking());
        // The button has not been shown or painted, so the height is still the fixed 26 of
        // construction; shownButtonSettles() checks the fitted height that replaces it.
        QCOMPARE(button.height(), 26);
        QCOMPARE(button.minimumHeight(), 26);
        QCOMPARE(button.maximumHeight(), 26);
    }

    void stateTable_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("storeSelected");
        QTest::addColumn<QColor>("pixmap");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("clicks");
        QTest::newRow("show") << "show" << true << kNormalPixmap << kNormalText << 0;
        QTest::newRow("move") << "move" << true << kHoverPixmap << kHoverText << 0;
        QTest::newRow("leave after move") << "leave" << true << kNormalPixmap << kNormalText << 0;
        QTest::newRow("left press") << "press" << true << kSelectedPixmap << kSelectedText << 0;
        // Without a selected pixmap the press falls back to the normal pixmap, while the text
        // still takes the selected colour.
        QTest::newRow("left press, no selected pixmap") << "press" << false << kNormalPixmap << kSelectedText << 0;
        QTest::newRow("release inside") << "releaseInside" << true << kHoverPixmap << kHoverText << 1;
        // Letting go outside the button gives no click, yet the hover look stays, as no leave
        // event is sent.
        QTest::newRow("release outside") << "releaseOutside" << true << kHoverPixmap << kHoverText << 0;
        QTest::newRow("right press") << "rightPress" << true << kNormalPixmap << kNormalText << 0;
        QTest::newRow("disabled") << "disable" << true << kDisablePixmap << kDisableText << 0;
        QTest::newRow("enabled again") << "reenable" << true << kNormalPixmap << kNormalText << 0;
    }

    void stateTable()
    {
        QFETCH(QString, action);
        QFETCH(bool, storeSelected);
        QFETCH(QColor, pixmap);
        QFETCH(QColor, text);
        QFETCH(int, clicks);

        Fixture f(storeSelected);
        QVERIFY(f.Show());
        // Must exist before the action, or the clicks it causes would go uncounted.
        QSignalSpy clicked(f.button, &CIConButton::SignalClicked);
        const QPoint inside(5, 5);
        if (action == "move") {
            OstraTest::Mouse::Move(f.button, inside);
        } else if (action == "leave") {
            OstraTest::Mouse::Move(f.button, inside);
            OstraTest::Mouse::Leave(f.button);
        } else if (action == "press") {
            OstraTest::Mouse::Press(f.button, inside);
        } else if (action == "releaseInside") {
            OstraTest::Mouse::Click(f.button, inside);
        } else if (action == "releaseOutside") {
            OstraTest::Mouse::Press(f.button, inside);
            // Five pixels left of the button and five below it, so outside in both directions.
            OstraTest::Mouse::Release(f.button, QPoint(-5, f.button->height() + 5));
        } else if (action == "rightPress") {
            OstraTest::Mouse::Press(f.button, inside, Qt::RightButton);
            // The release is part of this action as well, so the row checks that a complete right
            // click leaves look and click count alone.
            OstraTest::Mouse::Release(f.button, inside, Qt::RightButton);
        } else if (action == "disable") {
            f.button->setEnabled(false);
        } else if (action == "reenable") {
            // Disabling first makes the row prove that the normal look comes back, not merely that
            // it was there from the start.
            f.button->setEnabled(false);
            f.button->setEnabled(true);
        }
        const QImage image = f.Render();
        QCOMPARE(ShownPixmap(image), pixmap);
        QVERIFY2(HasColor(image, text), qPrintable(text.name()));
        QCOMPARE(clicked.count(), clicks);
    }

    void textOnlyColours()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 120);
        // No pixmap is set, so the text colour alone has to show the state.
        auto* button = new CIConButton(QStringLiteral("HW"), CIConButton::IconBeforeText, &window);
        button->setFont(QFont(QStringLiteral("DejaVu Sans"), 26, QFont::Bold));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(HasColor(button->grab().toImage(), kNormalText));
        OstraTest::Mouse::Move(button, QPoint(5, 5));
        const QImage hovered = button->grab().toImage();
        QVERIFY(HasColor(hovered.copy(hovered.rect().adjusted(2, 2, -2, -2)), kHoverText));
    }

    void hoverPixmapFollowsCursor_data()
    {
        QTest::addColumn<bool>("cursorOn");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("shown");
        // Cyan is the replacement that the test sets as hover pixmap, so seeing it proves that the
        // new pixmap is in use rather than the fixture's.
        QTest::newRow("cursor on the button") << true << false << QColor(Qt::cyan);
        QTest::newRow("cursor on, pressed") << true << true << kSelectedPixmap;
        QTest::newRow("cursor away") << false << false << kNormalPixmap;
    }

    // Replaces the hover pixmap on a live button. In the first row a leave event is sent although
    // the real cursor is over the button, and the hover pixmap still appears; with the cursor
    // away, the same leave gives the normal one. A press outranks both.
    void hoverPixmapFollowsCursor()
    {
        QFETCH(bool, cursorOn);
        QFETCH(bool, pressed);
        QFETCH(QColor, shown);

        Fixture f;
        QVERIFY(f.Show());
        if (cursorOn) {
            QCursor::setPos(f.button->mapToGlobal(QPoint(3, 3)));
            // Delivers the events from the real cursor move first, so that they cannot arrive
            // after the press or leave below and undo it.
            QCoreApplication::processEvents();
        }
        if (pressed)
            OstraTest::Mouse::Press(f.button, QPoint(3, 3));
        else
            OstraTest::Mouse::Leave(f.button);
        f.button->SetHoverPixmap(Solid(Qt::cyan));
        const QImage image = f.Render();
        // ShownPixmap() does not know cyan, hence the direct search for the expected colour.
        QVERIFY2(HasColor(image, shown), qPrintable(shown.name()));
    }

    void setTextKeepsFlagsForSameText()
    {
        CIConButton button(QStringLiteral("Abc"), CIConButton::IconBeforeText);
        // Turns both fit flags off along with a changed text.
        button.SetText(QStringLiteral("Abcd"), false, false);
        // Opens the width limits so that resize() is not clamped; a width still at 300 after
        // painting then shows that no fitting took place.
        button.setMinimumWidth(0);
        button.setMaximumWidth(QWIDGETSIZE_MAX);
        button.resize(300, 26);
        button.grab();
        QCOMPARE(button.width(), 300);

        // Same text: the fit flags stay off.
        button.SetText(QStringLiteral("Abcd"), true, true);
        button.grab();
        QCOMPARE(button.width(), 300);

        // A different text does take the flags over, and the next paint fits the width.
        button.SetText(QStringLiteral("Abcde"), true, true);
        button.grab();
        // With no pixmap the fitted width is the text's box plus 20, so a box of 40 pixels gives a
        // button of 60.
        const int content = button.fontMetrics().boundingRect(QStringLiteral("Abcde")).width() + 4 + 6 + 10;
        QCOMPARE(button.width(), content);
        QCOMPARE(button.toolTip(), QStringLiteral("Abcde"));
    }

    void styleSheet()
    {
        CIConButton button;
        const QString sheet = QStringLiteral("QFrame:hover\n{\nborder-radius: 2px;border: 1px solid #d11f24;\n}\n"
                                             "QFrame:pressed\n{\nborder-radius: 2px;border: 1px solid #1234ab;\n}\n");
        // The three components return as #1234ab in the pressed rule, while the hover rule keeps
        // its own colour.
        button.SetSelectedTextColor(QColor(0x12, 0x34, 0xab));
        QCOMPARE(button.styleSheet(), sheet);
        button.SetBorderVisible(false);
        // The prefix runs into the first selector and makes it m_bBorderVisibleQFrame:hover, which
        // no longer names QFrame, so the hover border rule stops matching.
        QCOMPARE(button.styleSheet(), QStringLiteral("m_bBorderVisible") + sheet);
        button.SetBorderVisible(true);
        QCOMPARE(button.styleSheet(), sheet);
    }

    void placement_data()
    {
        // An int column needs no meta-type registration for the enum; placement() casts the value
        // back.
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("fitWidth");
        QTest::newRow("icon before text") << int(CIConButton::IconBeforeText) << true;
        QTest::newRow("text before icon") << int(CIConButton::TextBeforeIcon) << true;
        QTest::newRow("centred without fit") << int(CIConButton::IconBeforeText) << false;
    }

    void placement()
    {
        QFETCH(int, direction);
        QFETCH(bool, fitWidth);

        CIConButton button;
        button.setFont(QFont());
        button.SetText(QStringLiteral("Ab"), fitWidth, false);
        button.SetLayoutDirection(CIConButton::LayoutDirection(direction));
        // Left, top, right and bottom all differ, so a mix-up of two sides shifts the result.
        button.SetMargins(2, 3, 8, 1);
        button.SetSpace(5);
        button.SetNormalPixmap(Solid(kNormalPixmap));
        if (!fitWidth)
            button.resize(200, 26);
        button.grab();
        const QPoint first = FirstOf(button.grab().toImage(), kNormalPixmap);
        const QFontMetrics metrics = button.fontMetrics();
        // Starts at the left margin. Text placed first adds its advance and the space: an advance
        // of 20 gives 2 + 20 + 5 = 27. Without fit, half the spare width is added: a text box of
        // 19 makes 50 of content, so (200 - 50) / 2 = 75 and x is 77.
        int expectedX = 2;
        if (direction == CIConButton::TextBeforeIcon)
            expectedX += metrics.horizontalAdvance(QStringLiteral("Ab")) + 5;
        // Content: margins 2 and 8, pixmap 16, space 5 and the text box.
        if (!fitWidth)
            expectedX += (200 - (metrics.boundingRect(QStringLiteral("Ab")).width() + 16 + 5 + 2 + 8)) / 2;
        QCOMPARE(first.x(), expectedX);
        // Height 26 without fit, larger than the content: both move down.
        const int textHeight = button.fontMetrics().boundingRect(QStringLiteral("Ab")).height();
        const int contentHeight = qMax(16, textHeight) + 3 + 1;
        // The pixmap is centred against taller text, then the whole content within 26. Text 18
        // high gives a content height of 22, an offset of 1 + 2 = 3 and a y of 6.
        const int pixmapOffset = (textHeight > 16 ? (textHeight - 16) / 2 : 0) + (26 - contentHeight) / 2;
        QCOMPARE(first.y(), 3 + pixmapOffset);
    }

    void sizeHintFollowsContent()
    {
        CIConButton button(QStringLiteral("Ab"), CIConButton::IconBeforeText);
        button.SetNormalPixmap(Solid(kNormalPixmap, 20));
        const QFontMetrics metrics(button.font());
        // The width uses the text's advance rather than its box: an advance of 18 gives 18 + 20 +
        // 6 + 10 + 4 = 58. The hint is right before the button has been shown or painted.
        const QSize expected(metrics.horizontalAdvance(QStringLiteral("Ab")) + 20 + 6 + 10 + 4,
                             qMax(20, metrics.boundingRect(QStringLiteral("Ab")).height()));
        QCOMPARE(button.sizeHint(), expected);
    }

    void shownButtonSettles()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 120);
        auto* button = new CIConButton(QStringLiteral("Settle"), CIConButton::IconBeforeText, &window);
        button->SetNormalPixmap(Solid(kNormalPixmap, 20));
        int paints = 0;
        int resizes = 0;
        // Counts events on their way to the button. Being declared after the window, it is
        // destroyed first, and QObject then drops it as a filter.
        struct Counter : QObject
        {
            int* paints;
            int* resizes;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    ++*paints;
                else if (event->type() == QEvent::Resize)
                    ++*resizes;
                // False passes the event on; true would keep the button from painting and
                // resizing.
                return false;
            }
        } counter;
        counter.paints = &paints;
        counter.resizes = &resizes;
        button->installEventFilter(&counter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(paints > 0);
        // Gives resizes and repaints that follow the first paint time to finish before the height
        // is read.
        QTest::qWait(100);
        // Fit height: the content's height, not the 26 of construction.
        QCOMPARE(button->height(), qMax(20, button->fontMetrics().boundingRect(QStringLiteral("Settle")).height()));
        // If the content happened to be 26 high, the comparison above could not tell a fitted
        // height from the initial one.
        QVERIFY(button->height() != 26);
        // Counting starts afresh on the settled button. If painting kept changing the size and so
        // caused another paint, the 300 ms of idling would show it.
        paints = 0;
        resizes = 0;
        QTest::qWait(300);
        QCOMPARE(paints, 0);
        QCOMPARE(resizes, 0);
    }
};

OSTRA_TEST_MAIN(TestIConFrameButton)
#include "tst_IConFrameButton.moc"
