/*
 * Tests two buttons that draw themselves as a row of segments. A recording style captures one push
 * button drawing per segment, and Paint() turns these into rectangles, texts and lit flags to
 * compare with the expected lists. Clicks are aimed at positions worked out from the same widths
 * and 6-pixel gaps, and slots read the button's state while clicked is being emitted, which shows
 * that the selection changes before the signal. Out-of-range counts, ranks and indexes, and text
 * lists of the wrong length, are covered as well.
 */
#include "Button/SegmentButton.h"
#include "MouseSequence.h"
#include "RecordingStyle.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;
using OstraTest::CRecordingStyle;

// Test data columns and QFETCH pass values through the meta-type system. The declarations belong
// at global scope, ahead of the first use of these types.
Q_DECLARE_METATYPE(QList<QRect>)
Q_DECLARE_METATYPE(QList<bool>)
Q_DECLARE_METATYPE(OstraGUIToolkit::CSelfDrawnButton::DrawType)

namespace {

// Parallel lists: the same position in all three describes one segment, in the order of painting.
struct Painted
{
    QList<QRect> rects;
    QStringList texts;
    QList<bool> lit;
};

Painted Paint(QWidget& widget, CRecordingStyle& style)
{
    // Drops records of earlier paints, so that the lists hold just the segments drawn by this
    // grab.
    style.Clear();
    widget.grab();
    Painted painted;
    for (const auto& record : style.Records(QStyle::CE_PushButton)) {
        painted.rects.append(record.rect);
        painted.texts.append(record.text);
        painted.lit.append(record.IsLit());
    }
    return painted;
}

// Repeats the button's own measuring with the same font, so the two must change together. The 10
// is added to the text's advance: 14 gives a segment of 24, and an empty text gives 10.
int SegmentWidth(const QString& text)
{
    QFont font(QStringLiteral("Arial"), 13);
    font.setWeight(QFont::Normal);
    return QFontMetrics(font).horizontalAdvance(text) + 10;
}

// A rank button of 300 x 30 with three 96-pixel segments at 0, 102 and 204.
struct RankFixture
{
    // Declared before the button so that it is destroyed after it, since setStyle() takes no
    // ownership.
    CRecordingStyle style;
    CRankButton button;

    RankFixture()
    {
        button.setStyle(&style);
        button.resize(300, 30);
    }
};

// A self-drawn button of three segments "1", "22", "333".
struct SelfDrawnFixture
{
    CRecordingStyle style;
    CSelfDrawnButton button{3};

    SelfDrawnFixture()
    {
        button.setStyle(&style);
        // The width of 10 does not last: SetTextList() fixes the width to suit the texts. The
        // height of 30 stays.
        button.resize(10, 30);
        button.SetTextList({QStringLiteral("1"), QStringLiteral("22"), QStringLiteral("333")});
    }

    // Adds up the segments and gaps to the left, then half of the segment itself. Widths of 17, 24
    // and 31 put the middle of index 2 at 17 + 6 + 24 + 6 + 15 = 68; y is half of the height of
    // 30.
    QPoint Center(int index) const
    {
        int left = 0;
        for (int i = 0; i < index; ++i)
            left += SegmentWidth(button.GetButtonText(i)) + 6;
        return QPoint(left + SegmentWidth(button.GetButtonText(index)) / 2, 15);
    }
};

} // namespace

class TestSegmentButton : public QObject
{
    Q_OBJECT

private slots:
    void rankDefaultsAreTranslated()
    {
        OstraTest::CRecordingTranslator translator;
        // Installed before the fixture, so that texts looked up while the button is being
        // constructed are recorded too.
        translator.Install();
        RankFixture f;
        QCOMPARE(f.button.GetCurrentRank(), 1);
        for (const char* text : {"Low", "Middle", "High"})
            QVERIFY2(translator.Contains(QStringLiteral("OstraGUIToolkit::CRankButton"), QLatin1String(text)), text);
        const Painted painted = Paint(f.button, f.style);
        QCOMPARE(painted.texts, QStringList({"Low", "Middle", "High"}));
        // Rank 1 lights the first segment: ranks count from 1 and light everything up to
        // themselves.
        QCOMPARE(painted.lit, QList<bool>({true, false, false}));
    }

    void rankSegments_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<QList<bool>>("lit");
        // A segment is the width less the gaps, divided by the count: (300 - 2 * 6) / 3 = 96, so
        // the left edges are 102 apart.
        QTest::newRow("three of 300, rank 2")
            << 300 << 3 << 2 << QList<QRect>{{0, 0, 96, 30}, {102, 0, 96, 30}, {204, 0, 96, 30}}
            << QList<bool>{true, true, false};
        // (301 - 3 * 6) / 4 is 70.75 and is cut to 70. The last segment ends at 298, and the
        // remaining 3 pixels stay empty.
        QTest::newRow("four of 301 round down, rank 4")
            << 301 << 4 << 4 << QList<QRect>{{0, 0, 70, 30}, {76, 0, 70, 30}, {152, 0, 70, 30}, {228, 0, 70, 30}}
            << QList<bool>{true, true, true, true};
        QTest::newRow("one segment") << 50 << 1 << 1 << QList<QRect>{{0, 0, 50, 30}} << QList<bool>{true};
        QTest::newRow("count 0 draws nothing") << 300 << 0 << 1 << QList<QRect>() << QList<bool>();
        QTest::newRow("count -1 draws nothing") << 300 << -1 << 1 << QList<QRect>() << QList<bool>();
    }

    void rankSegments()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, rank);
        QFETCH(QList<QRect>, rects);
        QFETCH(QList<bool>, lit);

        RankFixture f;
        f.button.resize(width, 30);
        // The count goes first because a rank above it is refused: rank 4 would be lost against
        // the initial count of 3.
        f.button.SetRankCount(count);
        f.button.SetCurrentRank(rank);
        const Painted painted = Paint(f.button, f.style);
        QCOMPARE(painted.rects, rects);
        QCOMPARE(painted.lit, lit);
    }

    void rankShortTextListRepeatsLastText()
    {
        RankFixture f;
        f.button.SetRankTextList({QStringLiteral("A"), QStringLiteral("B")});
        // The third segment has no text of its own and paints the last one again. Its tool tip
        // does not do so, as rankToolTipFollowsCursor() shows.
        QCOMPARE(Paint(f.button, f.style).texts, QStringList({"A", "B", "B"}));
    }

    void setCurrentRankRange_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 refused") << 0 << 2;
        QTest::newRow("count + 1 refused") << 4 << 2;
        QTest::newRow("negative refused") << -1 << 2;
        QTest::newRow("count accepted") << 3 << 3;
        QTest::newRow("1 accepted") << 1 << 1;
    }

    void setCurrentRankRange()
    {
        QFETCH(int, rank);
        QFETCH(int, expected);
        CRankButton button;
        // Starting from 2 tells the outcomes apart: a refused rank leaves 2, while the accepted
        // ones give 1 or 3.
        button.SetCurrentRank(2);
        button.SetCurrentRank(rank);
        QCOMPARE(button.GetCurrentRank(), expected);
    }

    void rankRelease_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("clicks");
        QTest::newRow("third segment") << 3 << QPoint(250, 10) << int(Qt::LeftButton) << 3 << 1;
        // The first segment covers 0 to 95 and the gap 96 to 101, so 102 is the edge where the
        // second begins.
        QTest::newRow("first pixel of second") << 3 << QPoint(102, 10) << int(Qt::LeftButton) << 2 << 1;
        // x = 100 lies in that gap: no segment is hit, so the rank stays, but the button as a
        // whole was still clicked.
        QTest::newRow("gap keeps rank, still clicks") << 3 << QPoint(100, 10) << int(Qt::LeftButton) << 1 << 1;
        QTest::newRow("right button changes nothing") << 3 << QPoint(250, 10) << int(Qt::RightButton) << 1 << 0;
        // A count of 0 or -1 leaves no segments to hit, and the release must cope with it: the
        // rank stays at 1 and clicked is still sent.
        QTest::newRow("count 0") << 0 << QPoint(250, 10) << int(Qt::LeftButton) << 1 << 1;
        QTest::newRow("count -1") << -1 << QPoint(250, 10) << int(Qt::LeftButton) << 1 << 1;
    }

    void rankRelease()
    {
        QFETCH(int, count);
        QFETCH(QPoint, pos);
        QFETCH(int, button);
        QFETCH(int, rank);
        QFETCH(int, clicks);

        RankFixture f;
        f.button.SetRankCount(count);
        QList<int> rankInSlot;
        // Reads the rank while the signal is being sent, to prove that listeners already see the
        // new one.
        connect(&f.button, &CRankButton::clicked, [&] { rankInSlot.append(f.button.GetCurrentRank()); });
        OstraTest::Mouse::Click(&f.button, pos, Qt::MouseButton(button));
        QCOMPARE(f.button.GetCurrentRank(), rank);
        // The button must not stay pressed after the release, whichever mouse button was used.
        QVERIFY(!f.button.isDown());
        QCOMPARE(rankInSlot.size(), clicks);
        if (clicks)
            QCOMPARE(rankInSlot.first(), rank);
        // A move over the button must not divide by the count either.
        OstraTest::Mouse::Move(&f.button, QPoint(150, 10));
        QCOMPARE(f.button.GetCurrentRank(), rank);
    }

    void rankToolTipFollowsCursor_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("tip");
        QTest::newRow("first") << QPoint(10, 5) << QStringLiteral("A");
        QTest::newRow("second") << QPoint(150, 5) << QStringLiteral("B");
        // x = 99 lies between the first and second segments.
        QTest::newRow("gap") << QPoint(99, 5) << QString();
        QTest::newRow("segment without text") << QPoint(250, 5) << QString();
    }

    void rankToolTipFollowsCursor()
    {
        QFETCH(QPoint, pos);
        QFETCH(QString, tip);
        RankFixture f;
        f.button.SetRankTextList({QStringLiteral("A"), QStringLiteral("B")});
        // A leftover tip makes the empty results meaningful: the move has to clear it, not merely
        // leave it alone.
        f.button.setToolTip(QStringLiteral("stale"));
        OstraTest::Mouse::Move(&f.button, pos);
        QCOMPARE(f.button.toolTip(), tip);
    }

    void selfDrawnWidths_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("texts");
        // The texts that decide the widths, kept apart from the painted ones because the two
        // differ when a text is missing.
        QTest::addColumn<QStringList>("measured");
        QTest::addColumn<QStringList>("painted");
        QTest::newRow("one text per segment")
            << 3 << QStringList{"1", "22", "333"} << QStringList{"1", "22", "333"} << QStringList{"1", "22", "333"};
        // The third text has no segment, so it adds neither width nor drawing.
        QTest::newRow("extra texts are not measured")
            << 2 << QStringList{"1", "22", "333"} << QStringList{"1", "22"} << QStringList{"1", "22"};
        // The third segment is measured as an empty text, 10 wide, yet paints the last text,
        // "Next".
        QTest::newRow("missing text measures empty")
            << 3 << QStringList{"Page", "Next"} << QStringList{"Page", "Next", ""}
            << QStringList{"Page", "Next", "Next"};
    }

    void selfDrawnWidths()
    {
        QFETCH(int, count);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, measured);
        QFETCH(QStringList, painted);

        CRecordingStyle style;
        CSelfDrawnButton button(count);
        button.setStyle(&style);
        button.resize(10, 30);
        button.SetTextList(texts);

        QList<QRect> rects;
        int left = 0;
        for (const QString& text : measured) {
            rects.append(QRect(left, 0, SegmentWidth(text), 30));
            // The gap is added after the last segment too, so the final value is the total width
            // expected below: three segments carry 18 pixels of gaps.
            left += SegmentWidth(text) + 6;
        }
        // Equal limits mean that the width is fixed, so the 10 given to resize() no longer counts.
        QCOMPARE(button.minimumWidth(), left);
        QCOMPARE(button.maximumWidth(), left);
        const Painted result = Paint(button, style);
        QCOMPARE(result.rects, rects);
        QCOMPARE(result.texts, painted);
    }

    void selfDrawnMarks_data()
    {
        QTest::addColumn<CSelfDrawnButton::DrawType>("type");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<bool>>("lit");
        // Indexes count from 0 here, unlike the ranks above: index 1 is the second segment.
        QTest::newRow("current only, 1") << CSelfDrawnButton::DrawCurrentOnly << 1 << QList<bool>{false, true, false};
        QTest::newRow("current only, 0") << CSelfDrawnButton::DrawCurrentOnly << 0 << QList<bool>{true, false, false};
        QTest::newRow("up to current, 1") << CSelfDrawnButton::DrawUpToCurrent << 1 << QList<bool>{true, true, false};
        QTest::newRow("up to current, 2") << CSelfDrawnButton::DrawUpToCurrent << 2 << QList<bool>{true, true, true};
        // For a value that neither marking rule handles, the segments are still drawn but none is
        // lit.
        QTest::newRow("other type marks nothing")
            << CSelfDrawnButton::DrawType(2) << 1 << QList<bool>{false, false, false};
    }

    void selfDrawnMarks()
    {
        QFETCH(CSelfDrawnButton::DrawType, type);
        QFETCH(int, current);
        QFETCH(QList<bool>, lit);
        SelfDrawnFixture f;
        f.button.SetDrawType(type);
        f.button.SetCurIndex(current);
        QCOMPARE(Paint(f.button, f.style).lit, lit);
    }

    void selfDrawnRelease_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("clicks");
        QTest::newRow("another segment") << 2 << int(Qt::LeftButton) << 2 << 1 << 1;
        // A click on the segment already selected sends clicked but no change signal, since the
        // index stays at 0.
        QTest::newRow("the current segment") << 0 << int(Qt::LeftButton) << 0 << 0 << 1;
        QTest::newRow("right button") << 2 << int(Qt::RightButton) << 0 << 0 << 0;
    }

    void selfDrawnRelease()
    {
        QFETCH(int, segment);
        QFETCH(int, button);
        QFETCH(int, index);
        QFETCH(int, changes);
        QFETCH(int, clicks);

        SelfDrawnFixture f;
        QSignalSpy changed(&f.button, &CSelfDrawnButton::SignalCurChanged);
        QStringList textInSlot;
        // Collects the text as seen by a listener, to prove that the selection is updated before
        // clicked goes out.
        connect(&f.button, &CSelfDrawnButton::clicked, [&] { textInSlot.append(f.button.GetCurSelText()); });
        OstraTest::Mouse::Click(&f.button, f.Center(segment), Qt::MouseButton(button));
        QCOMPARE(changed.count(), changes);
        // The three texts differ, so comparing texts is enough to identify the selected index.
        QCOMPARE(f.button.GetCurSelText(), f.button.GetButtonText(index));
        QVERIFY(!f.button.isDown());
        QCOMPARE(textInSlot.size(), clicks);
        if (clicks)
            QCOMPARE(textInSlot.first(), f.button.GetButtonText(index));
    }

    void setCurIndex()
    {
        SelfDrawnFixture f;
        QSignalSpy changed(&f.button, &CSelfDrawnButton::SignalCurChanged);
        // Index 0 is selected from the start, so setting it again is no change and sends nothing.
        f.button.SetCurIndex(0);
        QCOMPARE(changed.count(), 0);
        f.button.SetCurIndex(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.button.GetCurSelText(), QStringLiteral("22"));
        // No range check: an index past the texts reads as empty.
        f.button.SetCurIndex(7);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(f.button.GetCurSelText(), QString());
        QCOMPARE(f.button.GetButtonText(-1), QString());
    }

    void setCurShowCount()
    {
        SelfDrawnFixture f;
        QSignalSpy changed(&f.button, &CSelfDrawnButton::SignalCurChanged);
        f.button.SetCurIndex(2);
        // Forgets the change caused by the set-up, so that the final count covers
        // SetCurShowCount() alone.
        changed.clear();
        const int fullWidth = f.button.maximumWidth();

        // Index 2 still exists among three segments, so the selection survives.
        f.button.SetCurShowCount(3);
        QCOMPARE(f.button.GetCurSelText(), QStringLiteral("333"));

        // With two segments index 2 is gone, and the selection falls back to the first. The count
        // of 0 at the end shows that this reset sends no change signal.
        f.button.SetCurShowCount(2);
        QCOMPARE(f.button.GetCurSelText(), QStringLiteral("1"));
        // The 12 is one gap of 6 after each of the two segments.
        QCOMPARE(f.button.maximumWidth(), 12 + SegmentWidth("1") + SegmentWidth("22"));
        QCOMPARE(Paint(f.button, f.style).rects.size(), 2);

        // More segments than measured widths: the width stays.
        f.button.SetCurShowCount(5);
        QCOMPARE(f.button.maximumWidth(), 12 + SegmentWidth("1") + SegmentWidth("22"));
        f.button.SetCurShowCount(3);
        // The third width was kept while hidden, so showing three segments again restores the full
        // width without setting the texts anew.
        QCOMPARE(f.button.maximumWidth(), fullWidth);
        QCOMPARE(changed.count(), 0);
    }
};

OSTRA_TEST_MAIN(TestSegmentButton)
#include "tst_SegmentButton.moc"
