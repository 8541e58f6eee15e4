/*
 * Drives a CPagerCtrl through its page strip, its two step buttons and its page field, and
 * compares the reported page, the strip's texts and the parts on view with expected values. The
 * Pager fixture builds the control, finds its parts by object name and sets the page count. Tests
 * then show a page, click or type, and read the outcome from a QSignalSpy on SignalShowPage. Where
 * a later step is under test, the spy is made after the start page, so that page is not counted.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "Button/PushButton.h"
#include "Button/SegmentButton.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "MouseSequence.h"
#include "PictureList/PageInfo.h"
#include "RecordingTranslator.h"
#include "SegmentGeometry.h"
#include "TestSupport.h"

#include <QGridLayout>
#include <QLabel>

using namespace OstraGUIToolkit;

namespace {

// The pager and its named parts.
struct Pager
{
    // Has to stay the first member: members are initialised in declaration order, and the pointers
    // below are looked up among this object's children. It also owns the widgets they point to.
    CPagerCtrl pager;
    CSelfDrawnButton* pages;
    CPushButton* previous;
    CPushButton* next;
    CPushButton* go;
    CLineEdit* edit;

    // A name that findChild does not find leaves a null pointer, which form() checks for.
    // SetPageCount runs for the default count of 0 as well, which gives a pager without pages.
    explicit Pager(unsigned int count = 0)
        : pages(pager.findChild<CSelfDrawnButton*>("m_pPageBtn"))
        , previous(pager.findChild<CPushButton*>("m_pBtnPrevious"))
        , next(pager.findChild<CPushButton*>("m_pBtnNext"))
        , go(pager.findChild<CPushButton*>("m_pBtnGotoPage"))
        , edit(pager.findChild<CLineEdit*>("m_pEditPage"))
    {
        pager.SetPageCount(count);
    }

    // Reads nine segments whatever the page count, those beyond the last page included: with 6
    // pages the strip still holds the texts 1 to 9.
    QStringList TextList() const
    {
        QStringList texts;
        for (int i = 0; i < 9; ++i)
            texts << pages->GetButtonText(i);
        return texts;
    }

    QString Texts() const
    {
        return TextList().join(QLatin1Char(' '));
    }

    // The point is worked out from the texts now in the strip, so ask for it after showing the
    // page whose strip is to be clicked. An index counts from 0 and includes the gaps.
    QPoint SegmentCentre(int index) const
    {
        return OstraTest::SegmentCentre(TextList(), index, pages->height());
    }
};

} // namespace

class TestPagerCtrl : public QObject
{
    Q_OBJECT

private slots:
    // Pins names, grid positions, sizes, icons and texts. With no page count and no page shown,
    // the strip already holds 1 to 9.
    void form()
    {
        // Has to be installed before the pager is built, because the two lookups are expected to
        // have happened by the end of construction.
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        Pager p;
        QVERIFY(translator.Contains("CPagerCtrl", "Page"));
        QVERIFY(translator.Contains("CPagerCtrl", "Go"));
        QCOMPARE(p.pager.objectName(), QStringLiteral("CPagerCtrl"));
        QCOMPARE(p.pager.windowTitle(), QStringLiteral("PagerCtrl"));
        QCOMPARE(p.pager.size(), QSize(536, 46));
        QCOMPARE(p.pager.frameShape(), QFrame::NoFrame);
        QCOMPARE(p.pager.frameShadow(), QFrame::Plain);
        // QVERIFY leaves the function on failure, so the dereferences further down are reached
        // with these pointers set.
        QVERIFY(p.pages && p.previous && p.next && p.go && p.edit);

        auto* outer = p.pager.findChild<QGridLayout*>("gridLayout_4");
        auto* middle = p.pager.findChild<QGridLayout*>("gridLayout_3");
        auto* strip = p.pager.findChild<QGridLayout*>("gridLayout");
        auto* field = p.pager.findChild<QGridLayout*>("gridLayout_2");
        QVERIFY(outer && middle && strip && field);
        QCOMPARE(p.pager.layout(), outer);
        QCOMPARE(outer->contentsMargins().left(), 0);
        QCOMPARE(outer->contentsMargins().right(), 0);
        QCOMPARE(middle->spacing(), 0);
        QCOMPARE(strip->horizontalSpacing(), 6);
        QCOMPARE(strip->verticalSpacing(), 0);
        QVERIFY(strip->itemAtPosition(0, 0)->spacerItem());
        QCOMPARE(strip->itemAtPosition(0, 1)->widget(), p.previous);
        QCOMPARE(strip->itemAtPosition(0, 2)->widget(), p.pages);
        QCOMPARE(strip->itemAtPosition(0, 3)->widget(), p.next);
        QCOMPARE(field->itemAtPosition(0, 1)->widget(), p.edit);
        QCOMPARE(field->itemAtPosition(0, 2)->widget(), p.go);

        // Equal minimum and maximum sizes fix the button at 30 x 24, so the grid cannot stretch
        // it.
        QCOMPARE(p.previous->minimumSize(), QSize(30, 24));
        QCOMPARE(p.previous->maximumSize(), QSize(30, 24));
        QCOMPARE(p.next->maximumSize(), QSize(30, 24));
        QVERIFY(p.previous->text().isEmpty());
        QVERIFY(OstraTest::IsPlaceholder(p.previous->icon().pixmap(16, 16),
                                         ":/OstraGUIToolkit/Toolbar/Images/Toolbar/Backward.png"));
        QVERIFY(OstraTest::IsPlaceholder(p.next->icon().pixmap(16, 16),
                                         ":/OstraGUIToolkit/Toolbar/Images/Toolbar/Forward.png"));
        QCOMPARE(p.pages->height(), 22);
        QCOMPARE(p.pages->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(p.edit->minimumSize(), QSize(42, 22));
        QCOMPARE(p.edit->maximumSize(), QSize(42, 22));
        QCOMPARE(p.go->maximumSize(), QSize(40, 24));
        QCOMPARE(p.go->text(), QStringLiteral("Go"));

        auto* label = p.pager.findChild<QLabel*>("label");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Page"));
        QCOMPARE(label->minimumWidth(), 40);
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(p.Texts(), QStringLiteral("1 2 3 4 5 6 7 8 9"));
    }

    // The last column is the number of segments that make up the strip's width. With 6 pages that
    // is 6, although the texts still run to 9; with 10 or 20 pages all nine segments count.
    void changePager_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("page");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<int>("shownSegments");

        const QString nine = QStringLiteral("1 2 3 4 5 6 7 8 9");
        QTest::newRow("6 pages, 1") << 6u << 1u << nine << 6;
        QTest::newRow("6 pages, 4") << 6u << 4u << nine << 6;
        QTest::newRow("6 pages, 6") << 6u << 6u << nine << 6;
        // Ten pages need one gap, and its side changes between pages 5 and 6: page 5 has it after
        // 7, page 6 has it after 1.
        QTest::newRow("10 pages, 1") << 10u << 1u << "1 2 3 4 5 6 7 ... 10" << 9;
        QTest::newRow("10 pages, 5") << 10u << 5u << "1 2 3 4 5 6 7 ... 10" << 9;
        QTest::newRow("10 pages, 6") << 10u << 6u << "1 ... 4 5 6 7 8 9 10" << 9;
        QTest::newRow("10 pages, 10") << 10u << 10u << "1 ... 4 5 6 7 8 9 10" << 9;
        QTest::newRow("20 pages, 3") << 20u << 3u << "1 2 3 4 5 6 7 ... 20" << 9;
        // In the middle both gaps appear around the page and two neighbours on either side: page 8
        // gives 8 - 2 = 6 up to 8 + 2 = 10. Page 15 still follows this with 13 to 17, while page
        // 16 goes over to the closing run 14 to 20.
        QTest::newRow("20 pages, 6") << 20u << 6u << "1 ... 4 5 6 7 8 ... 20" << 9;
        QTest::newRow("20 pages, 8") << 20u << 8u << "1 ... 6 7 8 9 10 ... 20" << 9;
        QTest::newRow("20 pages, 15") << 20u << 15u << "1 ... 13 14 15 16 17 ... 20" << 9;
        QTest::newRow("20 pages, 16") << 20u << 16u << "1 ... 14 15 16 17 18 19 20" << 9;
        QTest::newRow("20 pages, 17") << 20u << 17u << "1 ... 14 15 16 17 18 19 20" << 9;
        QTest::newRow("20 pages, 20") << 20u << 20u << "1 ... 14 15 16 17 18 19 20" << 9;
    }

    void changePager()
    {
        QFETCH(uint, count);
        QFETCH(uint, page);
        QFETCH(QString, texts);
        QFETCH(int, shownSegments);

        Pager p(count);
        // Made before ShowSelectedPage here, because the one signal from that very call is what
        // the test looks at.
        QSignalSpy spy(&p.pager, &CPagerCtrl::SignalShowPage);
        p.pager.ShowSelectedPage(page);

        QCOMPARE(OstraTest::SpyArguments<uint>(spy), QList<uint>{page});
        QCOMPARE(p.Texts(), texts);
        QCOMPARE(p.pages->GetCurSelText(), QString::number(page));
        // The pager itself is not shown in this test, so isVisible() would be false for its
        // children in any case; isHidden() tells whether the button was hidden on its own account.
        // Previous goes on page 1, next on the last page.
        QCOMPARE(!p.previous->isHidden(), page != 1);
        QCOMPARE(!p.next->isHidden(), page != count);
        QCOMPARE(p.pages->width(), OstraTest::SegmentsWidth(p.TextList(), shownSegments));
    }

    void outOfRangeShowsNothing_data()
    {
        QTest::addColumn<uint>("page");
        QTest::newRow("0") << 0u;
        QTest::newRow("past the last") << 21u;
    }

    // Pages 0 and 21 of 20 are refused without a signal. Starting from page 17 makes it visible if
    // the refusal touched the selection or the run 14 to 20.
    void outOfRangeShowsNothing()
    {
        QFETCH(uint, page);
        Pager p(20);
        p.pager.ShowSelectedPage(17);
        QSignalSpy spy(&p.pager, &CPagerCtrl::SignalShowPage);
        p.pager.ShowSelectedPage(page);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(p.pages->GetCurSelText(), QStringLiteral("17"));
        QCOMPARE(p.Texts(), QStringLiteral("1 ... 14 15 16 17 18 19 20"));
    }

    // The segment column is a position in the strip of the start page. A number reports itself, a
    // gap reports the page that follows or precedes the run of numbers beside it.
    void clicks_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("start");
        QTest::addColumn<int>("segment");
        QTest::addColumn<uint>("reported");
        QTest::addColumn<QString>("texts");

        // Page 3 shows 1 2 3 4 5 6 7 ... 20, so segment 7 is the gap and leads to 7 + 1 = 8, which
        // then stands in the middle of 6 to 10.
        QTest::newRow("right gap from 3") << 20u << 3u << 7 << 8u << "1 ... 6 7 8 9 10 ... 20";
        QTest::newRow("left gap from 10") << 20u << 10u << 1 << 7u << "1 ... 5 6 7 8 9 ... 20";
        QTest::newRow("right gap from 10") << 20u << 10u << 7 << 13u << "1 ... 11 12 13 14 15 ... 20";
        // Page 17 shows 14 to 20 behind the left gap, which therefore leads to 14 - 1 = 13.
        QTest::newRow("left gap from 17") << 20u << 17u << 1 << 13u << "1 ... 11 12 13 14 15 ... 20";
        // Page 10 shows 1 ... 8 9 10 11 12 ... 20. Segment 5 is 11, and the run moves on to 9 to
        // 13.
        QTest::newRow("number that recentres") << 20u << 10u << 5 << 11u << "1 ... 9 10 11 12 13 ... 20";
        QTest::newRow("number at the end") << 20u << 3u << 8 << 20u << "1 ... 14 15 16 17 18 19 20";
        QTest::newRow("first page from the end") << 20u << 20u << 0 << 1u << "1 2 3 4 5 6 7 ... 20";
        QTest::newRow("few pages") << 6u << 2u << 4 << 5u << "1 2 3 4 5 6 7 8 9";
    }

    void clicks()
    {
        QFETCH(uint, count);
        QFETCH(uint, start);
        QFETCH(int, segment);
        QFETCH(uint, reported);
        QFETCH(QString, texts);

        Pager p(count);
        // The click goes to a position inside the strip, so the window is shown and exposed first,
        // which gives the widgets their final places.
        p.pager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.pager));
        p.pager.ShowSelectedPage(start);
        QSignalSpy spy(&p.pager, &CPagerCtrl::SignalShowPage);

        OstraTest::Mouse::Click(p.pages, p.SegmentCentre(segment));
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), QList<uint>{reported});
        QCOMPARE(p.Texts(), texts);
        QCOMPARE(p.pages->GetCurSelText(), QString::number(reported));
        QCOMPARE(!p.previous->isHidden(), reported != 1);
        QCOMPARE(!p.next->isHidden(), reported != count);
    }

    // Segment 4 of 1 ... 8 9 10 11 12 ... 20 is page 10, the selected one. Clicking it again must
    // not report the page a second time.
    void clickOnMarkedSegment()
    {
        Pager p(20);
        p.pager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.pager));
        p.pager.ShowSelectedPage(10);
        QSignalSpy spy(&p.pager, &CPagerCtrl::SignalShowPage);
        OstraTest::Mouse::Click(p.pages, p.SegmentCentre(4));
        QCOMPARE(spy.count(), 0);
    }

    // A start of 0 means that no page has been shown yet. An empty list stands for a step that
    // must report nothing: at either end, before the first page, and with no pages.
    void previousAndNext_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QList<uint>>("reported");

        QTest::newRow("6 pages, next from 2") << 6u << 2u << true << QList<uint>{3};
        QTest::newRow("20 pages, next from 10") << 20u << 10u << true << QList<uint>{11};
        QTest::newRow("20 pages, previous from 10") << 20u << 10u << false << QList<uint>{9};
        QTest::newRow("20 pages, previous from 6") << 20u << 6u << false << QList<uint>{5};
        QTest::newRow("20 pages, next from 5") << 20u << 5u << true << QList<uint>{6};
        QTest::newRow("20 pages, next from 16") << 20u << 16u << true << QList<uint>{17};
        QTest::newRow("previous on the first page") << 20u << 1u << false << QList<uint>{};
        QTest::newRow("next on the last page") << 20u << 20u << true << QList<uint>{};
        QTest::newRow("next before any page") << 20u << 0u << true << QList<uint>{};
        QTest::newRow("previous before any page") << 20u << 0u << false << QList<uint>{};
        QTest::newRow("next without pages") << 0u << 0u << true << QList<uint>{};
        QTest::newRow("previous without pages") << 0u << 0u << false << QList<uint>{};
    }

    // Calls the slots by name instead of clicking, because at the ends the button in question is
    // hidden and the slot still has to hold its limit. invokeMethod returns false for a name it
    // does not find, so a renamed slot fails the QVERIFY.
    void previousAndNext()
    {
        QFETCH(uint, count);
        QFETCH(uint, start);
        QFETCH(bool, forward);
        QFETCH(QList<uint>, reported);

        Pager p(count);
        if (start > 0)
            p.pager.ShowSelectedPage(start);
        QSignalSpy spy(&p.pager, &CPagerCtrl::SignalShowPage);
        QVERIFY(QMetaObject::invokeMethod(&p.pager, forward ? "OnBtnNextClicked" : "OnBtnPreviousClicked"));
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), reported);
        if (!reported.isEmpty())
            QCOMPARE(p.pages->GetCurSelText(), QString::number(reported.first()));
    }

    // Covers the connections that previousAndNext goes round: clicks on the buttons lead from 10
    // to 11, on to 12 and back to 11.
    void buttonsAreConnected()
    {
        Pager p(20);
        p.pager.ShowSelectedPage(10);
        QSignalSpy spy(&p.pager, &CPagerCtrl::SignalShowPage);
        p.next->click();
        p.next->click();
        p.previous->click();
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), (QList<uint>{11, 12, 11}));
    }

    // The field column is the text left after typing and before the page is asked for, since input
    // is refused key by key.
    void goToPage_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<uint>>("reported");

        QTest::newRow("empty") << "" << false << "" << QList<uint>{};
        QTest::newRow("0 is refused") << "0" << false << "" << QList<uint>{};
        // The 2 is accepted, but the 1 would make 21 with 20 pages and is refused. The field keeps
        // 2, and Go leads to page 2.
        QTest::newRow("past the last is refused") << "21" << false << "2" << QList<uint>{2};
        QTest::newRow("a page, by Go") << "15" << false << "15" << QList<uint>{15};
        QTest::newRow("a page, by Return") << "15" << true << "15" << QList<uint>{15};
        // The test starts on page 4, so asking for it again reports nothing.
        QTest::newRow("the current page") << "4" << false << "4" << QList<uint>{};
    }

    void goToPage()
    {
        QFETCH(QString, keys);
        QFETCH(bool, byReturn);
        QFETCH(QString, field);
        QFETCH(QList<uint>, reported);

        Pager p(20);
        p.pager.ShowSelectedPage(4);
        QSignalSpy spy(&p.pager, &CPagerCtrl::SignalShowPage);
        QTest::keyClicks(p.edit, keys);
        // Checked before Go or Return, so a wrong result can be traced either to the typing or to
        // the request.
        QCOMPARE(p.edit->text(), field);
        if (byReturn)
            QTest::keyClick(p.edit, Qt::Key_Return);
        else
            p.go->click();
        QCOMPARE(OstraTest::SpyArguments<uint>(spy), reported);
        if (!reported.isEmpty())
            QCOMPARE(p.pages->GetCurSelText(), QString::number(reported.first()));
        else
            QCOMPARE(p.pages->GetCurSelText(), QStringLiteral("4"));
    }

    // Repeated calls of SetPageCount must not pile up validators: after four calls the pager has
    // one, and it is the one the field uses.
    void oneValidatorFollowsTheCount()
    {
        Pager p;
        // The last step goes down from 30 to 12. An upper limit left over from 30 would let the 13
        // below pass.
        for (unsigned int count : {5u, 12u, 30u, 12u})
            p.pager.SetPageCount(count);
        const QList<CIntValidator*> validators = p.pager.findChildren<CIntValidator*>();
        QCOMPARE(validators.size(), 1);
        QCOMPARE(p.edit->validator(), validators.first());

        // Both 0 and 13 have to be Invalid, not Intermediate, because a line edit refuses a key at
        // once just for Invalid.
        QString text = QStringLiteral("0");
        int pos = 1;
        QCOMPARE(p.edit->validator()->validate(text, pos), QValidator::Invalid);
        text = QStringLiteral("13");
        QCOMPARE(p.edit->validator()->validate(text, pos), QValidator::Invalid);
        text = QStringLiteral("12");
        QCOMPARE(p.edit->validator()->validate(text, pos), QValidator::Acceptable);
    }

    // A changed count drops a number already typed, while setting the same count leaves it: 20 to
    // 20 keeps the 7, 20 to 30 empties the field.
    void pageCountClearsTheField()
    {
        Pager p(20);
        QTest::keyClicks(p.edit, "7");
        p.pager.SetPageCount(20);
        QCOMPARE(p.edit->text(), QStringLiteral("7"));
        p.pager.SetPageCount(30);
        QVERIFY(p.edit->text().isEmpty());
    }
};

OSTRA_TEST_MAIN(TestPagerCtrl)
#include "tst_PagerCtrl.moc"
