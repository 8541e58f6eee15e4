/*
 * Steps a group list through each pixel width from 200 to 2200, walks its pages and adds up the
 * cells found in the part lists. The data function cuts the widths into bands, and the test builds
 * one fixture per band and resizes it. Each group's total must equal its size, so a picture lost
 * or shown twice changes a total.
 */
#include "PictureGroupFixture.h"
#include "TestSupport.h"

using namespace OstraGUIToolkit;

// Every picture of every group shows on exactly one page, at every width:
// the part lists page with the group's own column count.
class TestPictureGroupSweep : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureOnePage_data();
    void everyPictureOnePage();
};

void TestPictureGroupSweep::everyPictureOnePage_data()
{
    // Bands of widths, each within the test-function time limit.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Both ends count, so rows run 200-449, 450-699 and so on to 1950-2199; the last is 2200
    // alone.
    for (int from = 200; from <= 2200; from += 250)
        QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(from).arg(qMin(from + 249, 2200))))
            << from << qMin(from + 249, 2200);
}

void TestPictureGroupSweep::everyPictureOnePage()
{
    QFETCH(int, from);
    QFETCH(int, to);

    GroupFixture f(QSize(from, 400));
    const QList<int> sizes{25, 3};
    for (int size : sizes)
        f.group.AddPicGroup(QStringLiteral("group"), GroupFixture::Paths(size));

    for (int width = from; width <= to; ++width) {
        f.Resize(QSize(width, 400));
        QList<int> shown{0, 0};
        for (uint page = 1;; ++page) {
            // A false result marks the last page, whose cells are still added before the break.
            const bool more = f.group.ShowGroupPage(page);
            QCOMPARE(f.group.GetPageNO(), page);
            for (int group = 0; group < sizes.size(); ++group) {
                CPicLabelList* list = nullptr;
                if (f.group.GetPicListbyLsh(uint(group + 1), &list))
                    shown[group] += GroupFixture::Cells(list).size();
            }
            if (!more)
                break;
        }
        QVERIFY2(shown == sizes, qPrintable(QStringLiteral("width %1").arg(width)));
        GroupFixture::Settle();
    }
}

OSTRA_TEST_MAIN(TestPictureGroupSweep)
#include "tst_PictureGroupSweep.moc"
