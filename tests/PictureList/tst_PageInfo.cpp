/*
 * Checks a pager strip that shows page numbers in blocks of ten, with one button for the block
 * before and one for the block after. A page count is set first; choosing a page then fills the
 * number segments, decides which buttons are shown and reports the page through SignalShowPage.
 * The tests watch that signal and the texts, often with tables of cases. The expected values
 * follow one rule: the block of page p starts at (p - 1) / 10 * 10 + 1 in whole numbers, so page
 * 13 gives 11 to 20.
 */
#include "Button/PushButton.h"
#include "Button/SegmentButton.h"
#include "MouseSequence.h"
#include "PictureList/PageInfo.h"
#include "RecordingTranslator.h"
#include "SegmentGeometry.h"
#include "TestSupport.h"

#include <QHBoxLayout>

using namespace OstraGUIToolkit;

namespace {

// The strip and its parts, found by type and text.
struct Strip
{
    CPageInfo info;
    // The three pointers refer to widgets inside info, which owns them. One that is not found
    // stays null, and the construction test checks for that.
    CSelfDrawnButton* pages = nullptr;
    CPushButton* previous = nullptr;
    CPushButton* next = nullptr;

    explicit Strip(unsigned int count = 0)
    {
        pages = info.findChild<CSelfDrawnButton*>();
        for (CPushButton* button : info.findChildren<CPushButton*>()) {
            // The buttons are told apart by text, so this works only while they show the source
            // strings.
            if (button->text() == QLatin1String("Previous"))
                previous = button;
            else if (button->text() == QLatin1String("Next"))
                next = button;
        }
        info.SetPageInfo(count);
    }

    QStringList Texts(int count) const
    {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << pages->GetButtonText(i);
        return texts;
    }
};

QStringList Numbers(unsigned int from, unsigned int to)
{
    QStringList texts;
    // The counter is 64 bits wide because the upper end can be 4294967295. A 32-bit counter would
    // wrap to 0 after it and the loop would never end.
    for (quint64 i = from; i <= to; ++i)
        texts << QString::number(i);
    return texts;
}

// The largest 32-bit unsigned value. Its block starts at 4294967291, and a full block would end at
// 4294967300, which wraps to 4 in 32 bits. Cases near this value catch sums that overflow.
const unsigned int kLast = 4294967295u;

// The centre of a segment of the strip's numbers.
QPoint SegmentCentre(const CSelfDrawnButton* pages, int index)
{
    QStringList texts;
    // Collects the texts up to index only; those after it take no part in the calculation.
    for (int i = 0; i <= index; ++i)
        texts << pages->GetButtonText(i);
    return OstraTest::SegmentCentre(texts, index, pages->height());
}

} // namespace

class TestPageInfo : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        OstraTest::CRecordingTranslator translator;
        // Has to come before the strip, which looks its texts up while it is built.
        translator.Install();
        Strip strip;
        QVERIFY(translator.Contains("OstraGUIToolkit::CPageInfo", "Previous"));
        QVERIFY(translator.Contains("OstraGUIToolkit::CPageInfo", "Next"));
        QVERIFY(strip.pages);
        QVERIFY(strip.previous);
        QVERIFY(strip.next);
        QCOMPARE(strip.info.size(), QSize(464, 32));
        // Until a page is chosen the segments hold 0 to 9, and they are hidden.
        QCOMPARE(strip.Texts(10), Numbers(0, 9));
        QVERIFY(strip.pages->isHidden());
        QVERIFY(strip.previous->isHidden());
        QVERIFY(strip.next->isHidden());
        QCOMPARE(strip.pages->height(), 22);
        QCOMPARE(strip.previous->maximumHeight(), 22);
        QCOMPARE(strip.next->minimumHeight(), 22);

        auto* layout = qobject_cast<QHBoxLayout*>(strip.info.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 2, 0, 2));
        QVERIFY(layout->itemAt(0)->spacerItem());
        QCOMPARE(layout->itemAt(1)->widget(), strip.previous);
        QCOMPARE(layout->itemAt(2)->widget(), strip.pages);
        QCOMPARE(layout->itemAt(3)->widget(), strip.next);
    }

    // The shown column is the page that must be reported, which differs from the requested one
    // when that lies past the end. The previous button must appear when a block lies before, the
    // next button when pages remain after the block.
    void showSelectedPage_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("page");
        QTest::addColumn<uint>("shown");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");

        QTest::newRow("25 pages, 13") << 25u << 13u << 13u << Numbers(11, 20) << true << true;
        QTest::newRow("25 pages, 25") << 25u << 25u << 25u << Numbers(21, 25) << true << false;
        QTest::newRow("25 pages, 40 shows the last") << 25u << 40u << 25u << Numbers(21, 25) << true << false;
        QTest::newRow("25 pages, 4") << 25u << 4u << 4u << Numbers(1, 10) << false << true;
        QTest::newRow("25 pages, 11") << 25u << 11u << 11u << Numbers(11, 20) << true << true;
        // The block ends exactly at the page count, so there is no next block.
        QTest::newRow("10 pages, 10") << 10u << 10u << 10u << Numbers(1, 10) << false << false;
        QTest::newRow("3 pages, 2") << 3u << 2u << 2u << Numbers(1, 3) << false << false;
        // The last block of the unsigned range ends past it.
        QTest::newRow("all pages, the last") << kLast << kLast << kLast << Numbers(kLast - 4, kLast) << true << false;
        QTest::newRow("all pages, the last block's first") << kLast << kLast - 4 << kLast - 4
                                                           << Numbers(kLast - 4, kLast) << true << false;
        QTest::newRow("all pages, the block before") << kLast << kLast - 5 << kLast - 5
                                                     << Numbers(kLast - 14, kLast - 5) << true << true;
        // Page 4294967295 is cut to 4294967293, which leaves three numbers in the last block.
        QTest::newRow("all but two, past the end") << kLast - 2 << kLast << kLast - 2
                                                   << Numbers(kLast - 4, kLast - 2) << true << false;
    }

    void showSelectedPage()
    {
        QFETCH(uint, count);
        QFETCH(uint, page);
        QFETCH(uint, shown);
        QFETCH(QStringList, texts);
        QFETCH(bool, previous);
        QFETCH(bool, next);

        Strip strip(count);
        QSignalSpy spy(&strip.info, &CPageInfo::SignalShowPage);
        strip.info.ShowSelectedPage(page);

        QCOMPARE(OstraTest::SpyArguments<uint>(spy), QList<uint>{shown});
        QCOMPARE(strip.Texts(texts.size()), texts);
        QCOMPARE(strip.pages->GetCurSelText(), QString::number(shown));
        QVERIFY(!strip.pages->isHidden());
        QCOMPARE(!strip.previous->isHidden(), previous);
        QCOMPARE(!strip.next->isHidden(), next);

        // Again, and the same page again: one report each time.
        spy.clear();
        // Page 1 exists in each row. Choosing the current page again through this call still
        // reports it, unlike a click on its segment.
        strip.info.ShowSelectedPage(1);
        strip.info.ShowSelectedPage(1);
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), (QList<uint>{1, 1}));
    }

    void nothingToShow_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("page");
        QTest::newRow("page 0") << 25u << 0u;
        QTest::newRow("no pages") << 0u << 3u;
    }

    void nothingToShow()
    {
        QFETCH(uint, count);
        QFETCH(uint, page);

        Strip strip(25);
        // Page 5 is shown first, so the checks for hidden parts see a real change.
        strip.info.ShowSelectedPage(5);
        strip.info.SetPageInfo(count);
        QSignalSpy spy(&strip.info, &CPageInfo::SignalShowPage);
        strip.info.ShowSelectedPage(page);
        QCOMPARE(spy.count(), 0);
        QVERIFY(strip.pages->isHidden());
        QVERIFY(strip.previous->isHidden());
        QVERIFY(strip.next->isHidden());
    }

    // The reported column holds the first page of the neighbouring block, or is empty where no
    // signal may come. In the last block next still reports, 25 from 25.
    void previousAndNext_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QList<uint>>("reported");

        QTest::newRow("next from 13") << 25u << 13u << true << QList<uint>{21};
        QTest::newRow("previous from 13") << 25u << 13u << false << QList<uint>{1};
        QTest::newRow("previous from 25") << 25u << 25u << false << QList<uint>{11};
        QTest::newRow("next in the last block stays there") << 25u << 25u << true << QList<uint>{25};
        QTest::newRow("next into the last block of the range") << kLast << kLast - 5 << true << QList<uint>{kLast - 4};
        QTest::newRow("next in the last block of the range") << kLast << kLast << true << QList<uint>{kLast};
        QTest::newRow("previous in the first block") << 25u << 5u << false << QList<uint>{};
        QTest::newRow("next before any page") << 25u << 0u << true << QList<uint>{};
        QTest::newRow("previous before any page") << 25u << 0u << false << QList<uint>{};
        QTest::newRow("next without pages") << 0u << 0u << true << QList<uint>{};
        QTest::newRow("previous without pages") << 0u << 0u << false << QList<uint>{};
    }

    void previousAndNext()
    {
        QFETCH(uint, count);
        QFETCH(uint, start);
        QFETCH(bool, forward);
        QFETCH(QList<uint>, reported);

        Strip strip(count);
        // A start of 0 leaves the strip as it is before any page was chosen.
        if (start > 0)
            strip.info.ShowSelectedPage(start);
        QSignalSpy spy(&strip.info, &CPageInfo::SignalShowPage);
        // Calls the slot by name, so its access level does not matter. invokeMethod returns false
        // if no such slot exists.
        QVERIFY(QMetaObject::invokeMethod(&strip.info, forward ? "OnClickedNext" : "OnClickedPrior"));
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), reported);
        if (!reported.isEmpty())
            QCOMPARE(strip.pages->GetCurSelText(), QString::number(reported.first()));
    }

    void buttonsAreConnected()
    {
        Strip strip(25);
        strip.info.ShowSelectedPage(13);
        QSignalSpy spy(&strip.info, &CPageInfo::SignalShowPage);
        // From 13 next goes to 21. Previous then starts from 21, not 13, and gives 11.
        strip.next->click();
        strip.previous->click();
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), (QList<uint>{21, 11}));
    }

    void clickingSegments()
    {
        Strip strip(25);
        strip.info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip.info));
        strip.info.ShowSelectedPage(13);
        QSignalSpy spy(&strip.info, &CPageInfo::SignalShowPage);

        // The segments show 11 to 20, so index 2 is page 13, the current one, and a click on it
        // reports nothing. Index 6 is page 17.
        OstraTest::Mouse::Click(strip.pages, SegmentCentre(strip.pages, 2));
        QCOMPARE(spy.count(), 0);

        OstraTest::Mouse::Click(strip.pages, SegmentCentre(strip.pages, 6));
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), QList<uint>{17});
        QCOMPARE(strip.pages->GetCurSelText(), QStringLiteral("17"));

        // Next still knows the block of the clicked page.
        spy.clear();
        strip.next->click();
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), QList<uint>{21});
    }

    void hideAllPage()
    {
        Strip strip(25);
        // Page 13 lies in the middle block, so none of the three parts is hidden before the call.
        strip.info.ShowSelectedPage(13);
        strip.info.HideAllPage();
        QVERIFY(strip.pages->isHidden());
        QVERIFY(strip.previous->isHidden());
        QVERIFY(strip.next->isHidden());
    }
};

OSTRA_TEST_MAIN(TestPageInfo)
#include "tst_PageInfo.moc"
