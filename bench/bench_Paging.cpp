// What paging 100,000 rows costs in the paged table and the paged tree,
// against one plain QSortFilterProxyModel filter pass over the same rows.
//
// Set-up: two QStandardItemModels of 100,000 rows x 3 columns as the
// callers' models, one in an 800 x 600 CMultiPageTableView at 100 rows a
// page, the other in an 800 x 600 CMultiPageTreeView. The table switches
// between 50 and 100 rows a page through its combo box (every tag is
// rewritten); the tree is resized between 600 and 450 pixels high (rows per
// page change). The baseline is a QSortFilterProxyModel (filter role 356,
// key column 0) over an equal model whose rows already carry their tags,
// shown in an 800 x 600 CTableView, given one page's tag with
// setFilterFixedString. Each step is timed until the posted events are
// processed; medians of 5 runs.

#include "ItemView/PageTableView.h"
#include "ItemView/PageTreeView.h"
#include "ItemView/TableView.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using OstraGUIToolkit::CMultiPageTableView;
using OstraGUIToolkit::CMultiPageTreeView;
using OstraGUIToolkit::CTableView;

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 5;
constexpr int kTableTagRole = 356;

std::unique_ptr<QStandardItemModel> MakeModel(bool bTagged)
{
    auto pModel = std::make_unique<QStandardItemModel>(kRows, 3);
    for (int r = 0; r < kRows; ++r) {
        auto* pItem = new QStandardItem(QStringLiteral("row %1").arg(r));
        if (bTagged)
            pItem->setData(QStringLiteral("Page%1").arg(r / 100 + 1, 3, 10, QLatin1Char('0')), kTableTagRole);
        pModel->setItem(r, 0, pItem);
        pModel->setItem(r, 1, new QStandardItem(QStringLiteral("b")));
        pModel->setItem(r, 2, new QStandardItem(QStringLiteral("c")));
    }
    return pModel;
}

double Median(QVector<double> vecTimes)
{
    std::sort(vecTimes.begin(), vecTimes.end());
    const int n = vecTimes.size();
    return n % 2 ? vecTimes.at(n / 2) : (vecTimes.at(n / 2 - 1) + vecTimes.at(n / 2)) / 2;
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

double TimeMs(const std::function<void()>& measured)
{
    QElapsedTimer timer;
    timer.start();
    measured();
    Settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

bool Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    return false;
}

QString LabelText(const QWidget& widget, const char* name)
{
    const auto* pLabel = widget.findChild<QLabel*>(QLatin1String(name));
    return pLabel ? pLabel->text() : QString();
}

// Page 1 shows rows 0 .. nPerPage - 1 of an unsorted model.
bool CheckFirstPage(const QAbstractItemModel* pShown, int nPerPage)
{
    return pShown && pShown->rowCount() == nPerPage
           && pShown->index(0, 0).data().toString() == QLatin1String("row 0")
           && pShown->index(nPerPage - 1, 0).data().toString() == QStringLiteral("row %1").arg(nPerPage - 1);
}

bool CheckTable(const CMultiPageTableView& widget, int nPerPage)
{
    const int nPages = (kRows + nPerPage - 1) / nPerPage;
    if (LabelText(widget, "pPageLabel") != QStringLiteral("1/%1").arg(nPages)
        || LabelText(widget, "pSumLabel") != QString::number(kRows))
        return Fail("the table's labels are wrong");
    return CheckFirstPage(widget.GetPageProxyModel(), nPerPage) || Fail("the table shows the wrong rows");
}

bool CheckTree(const CMultiPageTreeView& widget)
{
    const auto* pTree = widget.findChild<QTreeView*>(QStringLiteral("m_pTreeView"));
    const int nPerPage = (pTree->height() - pTree->header()->height()) / pTree->sizeHintForRow(0);
    const int nPages = (kRows + nPerPage - 1) / nPerPage;
    if (nPerPage < 2 || LabelText(widget, "m_pLabelCurPage") != QStringLiteral("1/%1").arg(nPages))
        return Fail("the tree's label is wrong");
    return CheckFirstPage(pTree->model(), nPerPage) || Fail("the tree shows the wrong rows");
}

bool Expose(QWidget& widget, int nX)
{
    widget.move(nX, 40);
    widget.resize(800, 600);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return Fail("a widget was not exposed");
    Settle();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    std::unique_ptr<QStandardItemModel> pTableModel = MakeModel(false);
    std::unique_ptr<QStandardItemModel> pTreeModel = MakeModel(false);
    std::unique_ptr<QStandardItemModel> pBaseModel = MakeModel(true);

    CMultiPageTableView table;
    auto* pCombo = table.findChild<QComboBox*>(QStringLiteral("pPageCmbBox"));
    const int nIndex50 = pCombo->findData(50);
    const int nIndex100 = pCombo->findData(100);
    pCombo->setCurrentIndex(nIndex100);
    if (!Expose(table, 0))
        return 1;
    table.SetModel(pTableModel.get());
    Settle();
    if (!CheckTable(table, 100))
        return 1;

    CMultiPageTreeView tree;
    if (!Expose(tree, 40))
        return 1;
    tree.SetModel(pTreeModel.get());
    // The first paging comes with a resize; the second sees real rows.
    tree.resize(800, 601);
    Settle();
    tree.resize(800, 600);
    Settle();
    if (!CheckTree(tree))
        return 1;

    QSortFilterProxyModel baseProxy;
    baseProxy.setFilterRole(kTableTagRole);
    baseProxy.setFilterKeyColumn(0);
    baseProxy.setSourceModel(pBaseModel.get());
    baseProxy.setFilterFixedString(QStringLiteral("Page001"));
    CTableView baseView;
    baseView.setModel(&baseProxy);
    if (!Expose(baseView, 80))
        return 1;

    QVector<double> vecTable50;
    QVector<double> vecTable100;
    QVector<double> vecTree450;
    QVector<double> vecTree600;
    QVector<double> vecBase;
    for (int i = 0; i < kRuns; ++i) {
        vecTable50.append(TimeMs([&] { pCombo->setCurrentIndex(nIndex50); }));
        if (!CheckTable(table, 50))
            return 1;
        vecTable100.append(TimeMs([&] { pCombo->setCurrentIndex(nIndex100); }));
        if (!CheckTable(table, 100))
            return 1;

        vecTree450.append(TimeMs([&] { tree.resize(800, 450); }));
        if (!CheckTree(tree))
            return 1;
        vecTree600.append(TimeMs([&] { tree.resize(800, 600); }));
        if (!CheckTree(tree))
            return 1;

        const QString strTag = QStringLiteral("Page%1").arg(2 + 37 * i, 3, 10, QLatin1Char('0'));
        vecBase.append(TimeMs([&] { baseProxy.setFilterFixedString(strTag); }));
        if (baseProxy.rowCount() != 100) {
            Fail("the baseline shows the wrong rows");
            return 1;
        }
    }

    const double dTable = std::max(Median(vecTable50), Median(vecTable100));
    const double dTree = std::max(Median(vecTree450), Median(vecTree600));
    const double dBase = Median(vecBase);
    std::printf("rows %d, widgets 800 x 600, medians of %d runs\n", kRows, kRuns);
    std::printf("table, 100 -> 50 rows a page:  %9.2f ms\n", Median(vecTable50));
    std::printf("table, 50 -> 100 rows a page:  %9.2f ms\n", Median(vecTable100));
    std::printf("tree, 600 -> 450 pixels high:  %9.2f ms\n", Median(vecTree450));
    std::printf("tree, 450 -> 600 pixels high:  %9.2f ms\n", Median(vecTree600));
    std::printf("QSortFilterProxyModel filter:  %9.2f ms\n", dBase);
    const double dRatio = dBase > 0 ? std::max(dTable, dTree) / dBase : 0;
    std::printf("paging/qsfpm: %.3f\n", dRatio);
    return 0;
}
