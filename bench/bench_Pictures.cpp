// What adding pictures and showing a page of the paged picture list cost at
// 1,000 and at 10,000 pictures.
//
// Set-up: a shown list of 1060 x 850 with cells of 100 x 80 and gap 5, so
// 10 x 10 = 100 cells a page, with a data model attached. Case "add": N
// single AddPic calls with distinct paths on a fresh list (median of 5
// runs). Case "page": a list holding N pictures shows its last, full page,
// with the posted events processed until the page is shown and laid out,
// the deferred deletion of the page before included (median of 9 runs).
// Times in milliseconds.

#include "PictureList/PicLabelList.h"
#include "PictureList/PictureInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QList>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using OstraGUIToolkit::CPicDataModel;
using OstraGUIToolkit::CPicLabelList;

namespace {

constexpr int kAddRuns = 5;
constexpr int kPageRuns = 9;
constexpr int kSmall = 1000;
constexpr int kLarge = 10000;

// The list inside a window, as a host places it.
struct ShownList
{
    CPicDataModel model;
    QWidget window;
    CPicLabelList list{100, 80, &window};

    ShownList()
    {
        list.SetPicLabelGap(5);
        window.resize(1060, 850);
        list.resize(1060, 850);
        list.SetModel(&model);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "the list was not exposed\n");
        Settle();
    }

    void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (list.layout())
            list.layout()->activate();
        QCoreApplication::processEvents();
    }
};

QList<QString> Paths(int count)
{
    QList<QString> paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/bench/pictures/%1.png").arg(i);
    return paths;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double TimeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double AddTime(int count)
{
    const QList<QString> paths = Paths(count);
    QList<double> runs;
    for (int run = 0; run < kAddRuns; ++run) {
        ShownList shown;
        runs << TimeMs([&]() {
            for (const QString& path : paths)
                shown.list.AddPic(path);
        });
    }
    return Median(runs);
}

double PageTime(int count)
{
    ShownList shown;
    shown.list.AddPics(Paths(count));
    const uint last = uint(count / 100);
    // Alternate with the page before, so every run clears a full page.
    shown.list.ShowPage(last - 1);
    shown.Settle();
    QList<double> runs;
    for (int run = 0; run < kPageRuns; ++run) {
        const uint page = run % 2 == 0 ? last : last - 1;
        runs << TimeMs([&]() {
            shown.list.ShowPage(page);
            shown.Settle();
        });
    }
    return Median(runs);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    const double addSmall = AddTime(kSmall);
    const double addLarge = AddTime(kLarge);
    std::printf("add %d: %.2f ms (%.4f ms per add)\n", kSmall, addSmall, addSmall / kSmall);
    std::printf("add %d: %.2f ms (%.4f ms per add)\n", kLarge, addLarge, addLarge / kLarge);

    // The first pages also pay for loading styles and fonts.
    PageTime(kSmall);
    const double pageSmall = PageTime(kSmall);
    const double pageLarge = PageTime(kLarge);
    std::printf("page at %d: %.2f ms\n", kSmall, pageSmall);
    std::printf("page at %d: %.2f ms\n", kLarge, pageLarge);

    for (int count : {kSmall, kLarge}) {
        ShownList shown;
        QList<uint> serials;
        const double add = TimeMs([&]() { serials = shown.list.AddPics(Paths(count)); });
        QList<uint> half;
        for (int i = 0; i < serials.size(); i += 2)
            half << serials.at(i);
        const double del = TimeMs([&]() { shown.list.DelPics(half); });
        const double all = TimeMs([&]() { shown.list.DelAllPics(); });
        std::printf("AddPics %d: %.2f ms, DelPics of half: %.2f ms, DelAllPics: %.2f ms\n", count, add, del, all);
    }

    std::printf("add growth: %.2f\n", (addLarge / kLarge) / (addSmall / kSmall));
    std::printf("page growth: %.2f\n", pageLarge / pageSmall);
    return 0;
}
