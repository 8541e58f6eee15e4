// What "check all" through the header box costs on a shown view of 100,000
// rows, against writing the same states with no view at all.
//
// Set-up: an 800 x 600 CAbstractItemView over a QStandardItemModel of
// 100,000 rows x 3 columns, column 0 checkable and unchecked, header section
// 0 holding Qt::Unchecked and role 386 true. A click at the centre of the
// header's box checks every row, the next clears them; each is timed until
// the posted events are processed. The baseline writes the same states with
// setData on an equal model without a view. Medians of 5 runs.

#include "BenchTiming.h"
#include "ItemView/AbstractItemView.h"
#include "ItemView/HeaderView.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using OstraGUIToolkit::CAbstractItemView;
using OstraGUIToolkit::CHeaderView;

using OstraBench::Median;
using OstraBench::TimeMs;

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 5;
constexpr int kRoleCheckable = 386;

std::unique_ptr<QStandardItemModel> MakeModel()
{
    auto pModel = std::make_unique<QStandardItemModel>(kRows, 3);
    for (int r = 0; r < kRows; ++r) {
        auto* pItem = new QStandardItem(QStringLiteral("row %1").arg(r));
        pItem->setCheckable(true);
        pItem->setCheckState(Qt::Unchecked);
        pModel->setItem(r, 0, pItem);
        pModel->setItem(r, 1, new QStandardItem(QStringLiteral("b")));
        pModel->setItem(r, 2, new QStandardItem(QStringLiteral("c")));
    }
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    pModel->setHeaderData(0, Qt::Horizontal, true, kRoleCheckable);
    return pModel;
}

bool AllRowsAre(const QStandardItemModel& model, Qt::CheckState enumState)
{
    for (int r = 0; r < kRows; ++r) {
        if (model.item(r)->checkState() != enumState)
            return false;
    }
    return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == enumState;
}

void Click(QWidget* pWidget, const QPoint& ptPos)
{
    QMouseEvent press(QEvent::MouseButtonPress, ptPos, pWidget->mapToGlobal(ptPos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, ptPos, pWidget->mapToGlobal(ptPos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &release);
    // The delayed layout runs from a timer and posts the repaint it needs;
    // that repaint belongs to this click, not to the next one.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void DirectWrite(QStandardItemModel& model, Qt::CheckState enumState)
{
    for (int r = 0; r < kRows; ++r)
        model.setData(model.index(r, 0), enumState, Qt::CheckStateRole);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCursor::setPos(5, 5);

    std::unique_ptr<QStandardItemModel> pViewModel = MakeModel();
    std::unique_ptr<QStandardItemModel> pDirectModel = MakeModel();
    CAbstractItemView view;
    view.setModel(pViewModel.get());
    view.move(40, 40);
    view.resize(800, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the view was not exposed\n");
        return 1;
    }
    QCoreApplication::processEvents();
    auto* pHeader = qobject_cast<CHeaderView*>(view.header());
    QStyleOptionViewItem option;
    pHeader->InitStyleOptionViewItemV4(&option, 0);
    const QPoint ptBox =
        pHeader->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pHeader).center();

    QVector<double> vecCheck;
    QVector<double> vecClear;
    QVector<double> vecDirectCheck;
    QVector<double> vecDirectClear;
    for (int i = 0; i < kRuns; ++i) {
        vecCheck.append(TimeMs([&] { Click(pHeader->viewport(), ptBox); }));
        if (!AllRowsAre(*pViewModel, Qt::Checked)) {
            std::fprintf(stderr, "the click did not check every row\n");
            return 1;
        }
        vecClear.append(TimeMs([&] { Click(pHeader->viewport(), ptBox); }));
        if (!AllRowsAre(*pViewModel, Qt::Unchecked)) {
            std::fprintf(stderr, "the click did not clear every row\n");
            return 1;
        }
        vecDirectCheck.append(TimeMs([&] { DirectWrite(*pDirectModel, Qt::Checked); }));
        vecDirectClear.append(TimeMs([&] { DirectWrite(*pDirectModel, Qt::Unchecked); }));
    }

    const double dCheck = Median(vecCheck);
    const double dClear = Median(vecClear);
    const double dDirectCheck = Median(vecDirectCheck);
    const double dDirectClear = Median(vecDirectClear);
    std::printf("rows %d, view 800 x 600, medians of %d runs\n", kRows, kRuns);
    std::printf("header click, check all:  %9.2f ms\n", dCheck);
    std::printf("header click, clear all:  %9.2f ms\n", dClear);
    std::printf("setData loop, check all:  %9.2f ms\n", dDirectCheck);
    std::printf("setData loop, clear all:  %9.2f ms\n", dDirectClear);
    const double dRatioCheck = dDirectCheck > 0 ? dCheck / dDirectCheck : 0;
    const double dRatioClear = dDirectClear > 0 ? dClear / dDirectClear : 0;
    std::printf("check-all/direct: %.3f\n", std::max(dRatioCheck, dRatioClear));
    return 0;
}
