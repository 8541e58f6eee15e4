/*
 * Pins down the results of small free helpers: the text given for an event type, two yes/no
 * questions about split types, and the orderings used to sort rectangles and model indexes. Qt
 * Test calls a slot ending in _data first, then runs the slot of the same name once per row, so
 * eventName and splitTypes hold just the fetch and the comparison. The column names and types must
 * match the QFETCH lines, or the test aborts at run time. The comparators slot has no table and
 * checks its cases in one run, where the second rectangle sort starts from the result of the
 * first.
 */
#include "Core/InitGuiModule.h"
#include "TestSupport.h"

#include <QStandardItemModel>

#include <algorithm>

using namespace OstraGUIToolkit;

class TestGuiHelpers : public QObject
{
    Q_OBJECT

private slots:
    void eventName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");

        // The second member serves as both row label and expected text, so a failing row names the
        // event it was about.
        const std::pair<int, const char*> named[] = {
            {0, "None"},           {1, "Timer"},           {2, "MouseButtonPress"}, {3, "MouseButtonRelease"},
            {4, "MouseButtonDblClick"}, {5, "MouseMove"},  {6, "KeyPress"},         {7, "KeyRelease"},
            {8, "FocusIn"},        {9, "FocusOut"},        {10, "Enter"},           {11, "Leave"},
            {12, "Paint"},         {13, "Move"},           {14, "Resize"},          {17, "Show"},
            {18, "Hide"},          {19, "Close"},          {24, "WindowActivate"},  {25, "WindowDeactivate"},
            {27, "HideToParent"},  {31, "Wheel"},          {60, "DragEnter"},       {61, "DragMove"},
            {62, "DragLeave"},     {63, "Drop"},           {64, "DragResponse"},    {68, "ChildAdded"},
            {69, "ChildPolished"}, {77, "UpdateRequest"},  {127, "HoverEnter"},     {128, "HoverLeave"},
            {129, "HoverMove"}};
        for (const auto& entry : named)
            QTest::newRow(entry.second) << entry.first << QString(entry.second);

        // Types outside the list give their number.
        for (int type : {15, 16, 26, 51, 70, 71, 126, 1000, 65535})
            QTest::addRow("number %d", type) << type << QString::number(type);
    }

    void eventName()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(GetEventName(static_cast<QEvent::Type>(type)), name);
    }

    void splitTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("configurable");

        // The values sit on both sides of each edge: 200/201, 205/206, 299/300, 303/304 and
        // 400/401. In 201 to 205 both answers are true; 300, 303 and 400 are custom but not
        // configurable.
        const std::tuple<int, bool, bool> rows[] = {
            {-1, false, false},  {0, false, false},   {1, false, false},   {18, false, false},
            {100, false, false}, {108, false, false}, {200, false, false}, {201, true, true},
            {203, true, true},   {205, true, true},   {206, false, false}, {299, false, false},
            {300, true, false},  {303, true, false},  {304, false, false}, {399, false, false},
            {400, true, false},  {401, false, false}};
        for (const auto& row : rows)
            QTest::addRow("%d", std::get<0>(row)) << std::get<0>(row) << std::get<1>(row) << std::get<2>(row);
    }

    void splitTypes()
    {
        QFETCH(int, type);
        QFETCH(bool, custom);
        QFETCH(bool, configurable);

        const auto splitType = static_cast<struSplitTypeData::SplitType>(type);
        QCOMPARE(IsCustomSplitType(splitType), custom);
        QCOMPARE(IsConfigurableCustomSplitType(splitType), configurable);
    }

    void comparators()
    {
        // Ties are built in: b and d share x = 10, a and d share y = 5.
        QRect a(30, 5, 1, 1), b(10, 40, 1, 1), c(20, 20, 1, 1), d(10, 5, 2, 2);
        QList<const QRect*> rects{&a, &b, &c, &d};
        std::stable_sort(rects.begin(), rects.end(), SortRectByX);
        QCOMPARE(rects, (QList<const QRect*>{&b, &d, &c, &a}));
        // This sorts the order left by the x sort, so d stays ahead of a at y = 5. Starting from
        // the original list, a would come first.
        std::stable_sort(rects.begin(), rects.end(), SortRectByY);
        QCOMPARE(rects, (QList<const QRect*>{&d, &a, &c, &b}));
        // Equal keys must compare false both ways. The standard sort algorithms need a strict
        // ordering, and a comparator that says true for equals makes their behaviour undefined.
        QVERIFY(!SortRectByX(&b, &d) && !SortRectByX(&d, &b));
        QVERIFY(!SortRectByY(&a, &d) && !SortRectByY(&d, &a));

        QStandardItemModel model(4, 2);
        // The rows are all different, so std::sort, which does not keep the order of ties, has one
        // possible result.
        QModelIndexList indexes{model.index(2, 0), model.index(0, 1), model.index(3, 0), model.index(1, 1)};
        std::sort(indexes.begin(), indexes.end(), SortIndexByRow);
        QCOMPARE(indexes, (QModelIndexList{model.index(0, 1), model.index(1, 1), model.index(2, 0), model.index(3, 0)}));
        // Same row, different column: the column must not count.
        QVERIFY(!SortIndexByRow(model.index(1, 0), model.index(1, 1)));
    }
};

OSTRA_TEST_MAIN(TestGuiHelpers)
#include "tst_GuiHelpers.moc"
