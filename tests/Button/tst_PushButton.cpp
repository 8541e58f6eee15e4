/*
 * Tests a push button by what it asks the style to draw, and a delaying button by when its signal
 * comes. For drawing, a recording style is set on the button, grab() forces a paint, and the last
 * recorded push button is compared with the expected text and icon. For timing, signal spies count
 * while the event loop runs, with waits chosen so that an early, repeated or missing signal fails.
 */
#include "Button/PushButton.h"
#include "MouseSequence.h"
#include "RecordingStyle.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QStyleOptionButton>

using namespace OstraGUIToolkit;
using OstraTest::CRecordingStyle;

namespace {

// Exposes the contents rectangle the button's paint tests against.
class CContentsButton : public CPushButton
{
public:
    using CPushButton::CPushButton;

    // initStyleOption() is protected, so a derived class is needed to ask for this width. It holds
    // for the button's size at the moment of the call.
    int ContentsWidth()
    {
        QStyleOptionButton option;
        QPushButton::initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    }
};

QPixmap SolidPixmap(const QColor& color, int size = 16)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TestPushButton : public QObject
{
    Q_OBJECT

private slots:
    void ampersandShownLiterally()
    {
        CRecordingStyle style;
        CPushButton button(QStringLiteral("Save && E&xit"));
        // setStyle() takes no ownership, so the style is declared before the button in order to
        // outlive it.
        button.setStyle(&style);
        button.resize(200, 30);
        button.grab();

        const auto records = style.Records(QStyle::CE_PushButton);
        QVERIFY(!records.isEmpty());
        // Every ampersand is doubled for drawing, so the label shows the text just as it was set.
        // The stored text is unchanged, and its &x still makes Alt+X the shortcut.
        QCOMPARE(records.last().text, QStringLiteral("Save &&&& E&&xit"));
        QCOMPARE(button.text(), QStringLiteral("Save && E&xit"));
        QCOMPARE(button.shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    }

    void iconDroppedWhenTight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spare");
        QTest::addColumn<bool>("iconShown");
        // The icon needs more than pixmap, text and 4 pixels: with a text of 60, a contents width
        // of 80 drops it and 81 keeps it.
        QTest::newRow("exactly pixmap + text + 4") << QStringLiteral("Play & go") << 0 << false;
        QTest::newRow("one pixel more") << QStringLiteral("Play & go") << 1 << true;
        QTest::newRow("far too narrow") << QStringLiteral("Play & go") << -30 << false;
        // The width needed is 16 + 0 + 4 - 30 = -10, yet the icon stays, as there is no text for
        // it to crowd out.
        QTest::newRow("empty text keeps the icon") << QString() << -30 << true;
    }

    void iconDroppedWhenTight()
    {
        QFETCH(QString, text);
        QFETCH(int, spare);
        QFETCH(bool, iconShown);

        CRecordingStyle style;
        CContentsButton button(QIcon(SolidPixmap(Qt::red)), text);
        button.setStyle(&style);
        button.resize(200, 30);
        // What the style takes up beside the contents, measured at a roomy 200 and added back
        // below to reach an exact contents width.
        const int frame = button.width() - button.ContentsWidth();
        // The escaped text is what gets measured.
        QString shown = text;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const int textWidth = button.fontMetrics().boundingRect(shown).width();
        const int needed = 16 + textWidth + 4 + spare;
        // The lower limit of 10 keeps the button's width positive for the row with a negative
        // need; the check that follows is skipped there.
        button.resize(qMax(needed + frame, 10), 30);
        if (needed > 0)
            QCOMPARE(button.ContentsWidth(), needed);

        button.grab();
        const auto records = style.Records(QStyle::CE_PushButton);
        QVERIFY(!records.isEmpty());
        QCOMPARE(!records.last().iconNull, iconShown);
        if (!iconShown)
            QCOMPARE(records.last().iconSize, QSize(-1, -1));
        QCOMPARE(records.last().text, shown);
        // The button keeps its icon; only the drawing drops it.
        QVERIFY(!button.icon().isNull());
    }

    void enterAndLeaveSignals()
    {
        CPushButton button;
        QSignalSpy enter(&button, &CPushButton::SignalMouseEnter);
        QSignalSpy leave(&button, &CPushButton::SignalMouseLeave);
        OstraTest::Mouse::Enter(&button, QPoint(5, 5));
        // Both counters are read after both steps, so a signal sent on the wrong event fails too.
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 0);
        OstraTest::Mouse::Leave(&button);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }

    void delayedReleaseOncePerSeries()
    {
        CDelayButton button(QStringLiteral("Go"));
        button.resize(80, 30);
        button.SetResponseTime(200);
        QSignalSpy delayed(&button, &CDelayButton::SignalDelayRelease);
        QSignalSpy clicked(&button, &CDelayButton::clicked);

        // Clicks come about 50 ms apart, well within the 200 ms response time, so they form one
        // series.
        for (int i = 0; i < 3; ++i) {
            OstraTest::Mouse::Click(&button, QPoint(10, 10));
            QTest::qWait(50);
        }
        QElapsedTimer sinceLast;
        sinceLast.start();
        QCOMPARE(clicked.count(), 3);
        QCOMPARE(delayed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(delayed.count(), 1, 2000);
        // The clock starts some 50 ms after the last click, leaving about 150 ms if that click
        // restarted the delay; 140 allows a little slack. Counted from the first click, only about
        // 50 ms would remain.
        QVERIFY2(sinceLast.elapsed() >= 140, qPrintable(QString::number(sinceLast.elapsed())));
        // Twice the response time, long enough for a wrongly repeated signal to show up.
        QTest::qWait(400);
        QCOMPARE(delayed.count(), 1);
    }

    void checkedButtonReportsOnceUnchecked()
    {
        CDelayButton button(QStringLiteral("Go"));
        button.resize(80, 30);
        button.setCheckable(true);
        button.SetResponseTime(100);
        QSignalSpy delayed(&button, &CDelayButton::SignalDelayRelease);

        OstraTest::Mouse::Click(&button, QPoint(10, 10));
        QVERIFY(button.isChecked());
        // More than three response times pass in silence, as the report is held back while the
        // button is checked.
        QTest::qWait(350);
        QCOMPARE(delayed.count(), 0);

        button.setChecked(false);
        QTRY_COMPARE_WITH_TIMEOUT(delayed.count(), 1, 1000);
        QTest::qWait(250);
        QCOMPARE(delayed.count(), 1);
    }

    void initButtonRestoresTwoSeconds()
    {
        CDelayButton button(QStringLiteral("Go"));
        button.resize(80, 30);
        button.SetResponseTime(50);
        button.InitButton();
        QSignalSpy delayed(&button, &CDelayButton::SignalDelayRelease);
        OstraTest::Mouse::Click(&button, QPoint(10, 10));
        // Eight times the 50 ms set earlier, so silence shows that InitButton() replaced that
        // value.
        QTest::qWait(400);
        QCOMPARE(delayed.count(), 0);
    }
};

OSTRA_TEST_MAIN(TestPushButton)
#include "tst_PushButton.moc"
