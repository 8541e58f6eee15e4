// Public calls given the extremes of their number types, as a careless host
// may: each must return without undefined behaviour (the sanitizer build
// aborts on any) and leave the widget usable.
#include "Button/SegmentButton.h"
#include "Core/InitGuiModule.h"
#include "Core/InputCheck.h"
#include "Label/Label.h"
#include "Timeslider/SingleTimeSlider.h"
#include "ToolTip/ToolTip.h"
#include "TestSupport.h"

#include <QMouseEvent>

#include <cmath>
#include <limits>

using namespace OstraGUIToolkit;

namespace {

// Picks the branch of extremes() that a data row runs. It crosses the table as an int and is cast
// back in the switch, so a new value also needs a case there, or its rows would call nothing.
enum Call { Call_FileSize, Call_RankCount, Call_RoundedRect, Call_ColorLabel, Call_ToolTip, Call_TimeSliderSpan };

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

class TestExtremeNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, so a tip shown by one row is not still up when the
    // next one starts.
    void cleanup() { CToolTip::HideTipImmediately(); }

    void extremes_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<double>("span");
        QTest::addColumn<QStringList>("warnings"); // patterns of the warnings expected

        // QTestData checks a streamed value's type against its column, which is why the int limits
        // are held as qint64 and the zeros are written 0LL.
        const qint64 max = INT_MAX;
        const qint64 min = INT_MIN;
        QTest::newRow("GetFileSize, INT_MAX decimals") << int(Call_FileSize) << max << 0LL << 0.0
            << QStringList{"^GetFileSize: 2147483647 decimals"};
        QTest::newRow("GetFileSize, INT_MIN decimals") << int(Call_FileSize) << min << 0LL << 0.0
            << QStringList{};
        QTest::newRow("SetRankCount(INT_MAX)") << int(Call_RankCount) << max << 0LL << 0.0
            << QStringList{"^CRankButton::SetRankCount: "};
        QTest::newRow("SetRankCount(INT_MIN)") << int(Call_RankCount) << min << 0LL << 0.0
            << QStringList{};
        // The branch calls four functions and each warns under its own name, so four patterns are
        // needed, at both extremes.
        QTest::newRow("RoundedRect, INT_MAX") << int(Call_RoundedRect) << max << 0LL << 0.0
            << QStringList{"^RoundedRect: ", "^RoundedLeftRect: ", "^RoundedRightRect: ", "^RoundedTopRect: "};
        QTest::newRow("RoundedRect, INT_MIN") << int(Call_RoundedRect) << min << 0LL << 0.0
            << QStringList{"^RoundedRect: ", "^RoundedLeftRect: ", "^RoundedRightRect: ", "^RoundedTopRect: "};
        QTest::newRow("SetColor, INT_MIN") << int(Call_ColorLabel) << min << 0LL << 0.0
            << QStringList{"^CColorLabel::SetColor: "};
        QTest::newRow("SetColor, INT_MAX") << int(Call_ColorLabel) << max << 0LL << 0.0
            << QStringList{"^CColorLabel::SetColor: "};
        QTest::newRow("ShowText at (INT_MAX, 0)") << int(Call_ToolTip) << max << 0LL << 0.0
            << QStringList{};
        // Mapping to a host at (100, 100) would compute INT_MIN - 100, which an int cannot hold.
        QTest::newRow("ShowText at (INT_MIN, INT_MIN)") << int(Call_ToolTip) << min << min << 0.0
            << QStringList{};
        QTest::newRow("ShowText at (INT_MAX, INT_MAX)") << int(Call_ToolTip) << max << max << 0.0
            << QStringList{};
        // NaN makes every ordered comparison false, so a check that only looks for too small or
        // too large would let it pass. The finite 1e300 below fails differently: it exceeds any
        // 64-bit integer, and converting it is undefined.
        QTest::newRow("SetMinMaxBySpan(NaN)") << int(Call_TimeSliderSpan) << 0LL << 0LL << kNaN
            << QStringList{"^CTimeSlider::SetMinMaxBySpan: "};
        QTest::newRow("SetMinMaxBySpan(1e300)") << int(Call_TimeSliderSpan) << 0LL << 0LL << 1e300
            << QStringList{"^CTimeSlider::SetMinMaxBySpan: "};
        QTest::newRow("SetMinMaxBySpan(-1e300)") << int(Call_TimeSliderSpan) << 0LL << 0LL << -1e300
            << QStringList{"^CTimeSlider::SetMinMaxBySpan: "};
        QTest::newRow("SetMinMaxBySpan(infinity)") << int(Call_TimeSliderSpan) << 0LL << 0LL << kInfinity
            << QStringList{"^CTimeSlider::SetMinMaxBySpan: "};
    }

    void extremes()
    {
        QFETCH(int, call);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(double, span);
        QFETCH(QStringList, warnings);
        // Patterns have to be registered before the call. Each one swallows a single matching
        // warning, and one that never arrives fails the row; an empty list demands nothing.
        for (const QString& warning : qAsConst(warnings))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const int n = int(a);
        const int m = int(b);

        switch (Call(call)) {
        case Call_FileSize: {
            const QString text = GetFileSize(1, "TB", n);
            QVERIFY(text.endsWith(" TB"));
            // Bounds the result although 2147483647 decimals may be asked for.
            QVERIFY(text.size() <= 110);
            break;
        }
        case Call_RankCount: {
            CRankButton button;
            button.resize(200, 30);
            // The extreme count goes in first, so rank 3 is set against it. The move and click
            // then hit the middle of the 200 by 30 button, and only a non-negative rank is
            // required because the outcome depends on the count.
            button.SetRankCount(n);
            button.SetCurrentRank(3);
            button.show();
            QVERIFY(QTest::qWaitForWindowExposed(&button));
            button.grab();
            QTest::mouseMove(&button, QPoint(100, 15));
            QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
            QVERIFY(button.GetCurrentRank() >= 0);
            break;
        }
        case Call_RoundedRect: {
            const QRect rect(10, 20, 100, 60);
            for (const QRegion& region : {RoundedRect(rect, n), RoundedLeftRect(rect, n), RoundedRightRect(rect, n),
                                          RoundedTopRect(rect, n)})
                QVERIFY(!region.isEmpty());
            break;
        }
        case Call_ColorLabel: {
            CColorLabel label;
            label.SetColor(n, n, n);
            // Starting from -1, outside the accepted 0 to 255, a GetColor that wrote nothing would
            // fail the check.
            int red = -1, green = -1, blue = -1;
            label.GetColor(red, green, blue);
            for (int component : {red, green, blue})
                QVERIFY(component >= 0 && component <= 255);
            label.grab();
            break;
        }
        case Call_ToolTip: {
            // Away from the origin, so mapping a global position subtracts.
            QWidget host;
            host.setGeometry(100, 100, 100, 100);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            // The same point goes through the three forms: no widget, a host to map into, and a
            // host with a rectangle.
            CToolTip::ShowText(QPoint(n, m), "tip", nullptr);
            CToolTip::ShowText(QPoint(n, m), "tip, again", &host);
            CToolTip::ShowText(QPoint(n, m), "tip in a rectangle", &host, QRect(0, 0, 50, 50));
            QCoreApplication::processEvents();
            break;
        }
        case Call_TimeSliderSpan: {
            CSingleTimeSlider slider;
            slider.resize(600, 60);
            slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
            slider.show();
            QVERIFY(QTest::qWaitForWindowExposed(&slider));
            // The range is valid and on screen before the bad span arrives. The moves and the grab
            // then work with whatever range is left, so a NaN that had slipped into it would reach
            // the arithmetic and the painting.
            slider.SetMinMaxBySpan(span);
            slider.MoveRight();
            slider.MoveLeft();
            slider.grab();
            QCoreApplication::processEvents();
            break;
        }
        }
    }
};

OSTRA_TEST_MAIN(TestExtremeNumbers)
#include "tst_ExtremeNumbers.moc"
