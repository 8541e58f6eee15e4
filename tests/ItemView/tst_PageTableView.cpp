/*
 * Exercises a paged table widget and the helpers it pages with: the tag text, the rows-per-page
 * calculation, the filter proxy and the guard around a paging. A Fixture shows the widget, a
 * caller's model is handed to it, and paging writes a tag such as "Page002" into column 0 of that
 * model under kTagRole. The page proxy then lets through the rows whose tag matches the shown
 * page, so the tests check both ends, the tags in the source and the rows in the proxy, along with
 * labels, buttons and signals. The page size is normally chosen before SetModel, so that the first
 * paging already uses it. The widget works on a raw pointer to the model, so each test keeps its
 * model alive for as long as it uses the widget.
 */
#include "ComboBox/ComboBox.h"
#include "ItemView/PageTableView.h"
#include "ItemView/PagedView_p.h"
#include "ItemView/TableView.h"
#include "LineEdit/LineEdit.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "ModelTester.h"
#include "MouseSequence.h"
#include "RandomMutator.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QValidator>

#include <limits>
#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Must equal the role the widget writes its tags under, because Tag() and the proxy checks read
// them back through it. pagingKeepsTheProxyFollowingTheModel also expects it as the one role named
// in the dataChanged signals of a paging.
constexpr int kTagRole = 356;
// Prefix of the images named in the buttons' style sheets. The icons set on the same buttons come
// from the other prefix, kIcons, so the two are checked separately.
const QString kImages = QStringLiteral(":/Brindle/ToolKit/Images/OstraGUIToolKit/Dialog/");
const QString kIcons = QStringLiteral(":/Pellor/Dialog/Images/Public/Control/Dialog/");

// Column 0 holds "row 0", "row 1" and so on, which lets a test name the source rows it expects to
// see. Further columns hold (nRows - r) % 7, so their texts repeat and do not follow the row
// order: with 250 rows, row 0 gets "5" and row 1 gets "4". That makes column 1 a real change of
// order when it is sorted. The model owns the items.
std::unique_ptr<QStandardItemModel> MakeRows(int nRows, int nColumns = 2)
{
    auto pModel = std::make_unique<QStandardItemModel>(nRows, nColumns);
    for (int r = 0; r < nRows; ++r) {
        pModel->setItem(r, 0, new QStandardItem(QStringLiteral("row %1").arg(r)));
        for (int c = 1; c < nColumns; ++c)
            pModel->setItem(r, c, new QStandardItem(QString::number((nRows - r) % 7)));
    }
    return pModel;
}

// A shown paged table; rows per page chosen through the combo box.
struct Fixture
{
    CMultiPageTableView widget;

    Fixture()
    {
        widget.resize(726, 435);
        widget.show();
        // Sizes and the delayed layout are settled once the window is exposed; the adaptive page
        // size depends on the view's height.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    // Finds a descendant at any depth by object name and type. T may be a base class, so QLabel
    // also finds a CLabel; form() asks for the derived types where the exact class matters. The
    // names are part of what is tested, so renaming a widget in the form breaks these lookups.
    template <typename T>
    T* Child(const char* name) const
    {
        return widget.findChild<T*>(QLatin1String(name));
    }
    QString PageText() const { return Child<QLabel>("pPageLabel")->text(); }
    QString SumText() const { return Child<QLabel>("pSumLabel")->text(); }
    QComboBox* Combo() const { return Child<QComboBox>("pPageCmbBox"); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
    QLineEdit* PageEdit() const { return Child<QLineEdit>("pPageEdit"); }
    // A model of nRows rows shown at nPerPage rows a page.
    std::unique_ptr<QStandardItemModel> Page(int nRows, int nPerPage, int nColumns = 2)
    {
        auto pModel = MakeRows(nRows, nColumns);
        // Comes before SetModel so that the model is paged once, at the wanted size. The other way
        // round, the tags would first be written for the adaptive size and then rewritten.
        ChoosePerPage(nPerPage);
        widget.SetModel(pModel.get());
        return pModel;
    }
    // Selects by item data, not by text, so 0 stands for the adaptive entry. findData gives -1 for
    // a count that is not among the choices, which fails here instead of clearing the combo box.
    void ChoosePerPage(int nCount) const
    {
        const int nIndex = Combo()->findData(nCount);
        QVERIFY(nIndex >= 0);
        Combo()->setCurrentIndex(nIndex);
    }
    // Home, Previous, Next, Last.
    QList<bool> Buttons() const
    {
        return {Button("pHomePageBtn")->isEnabled(), Button("pPreviousBtn")->isEnabled(),
                Button("pNextBtn")->isEnabled(), Button("pLastPageBtn")->isEnabled()};
    }
    // Source rows shown, by their column-0 text.
    QStringList Shown() const
    {
        // Read from the proxy and not from the view, so the list holds the whole page, including
        // rows scrolled out of sight.
        QSortFilterProxyModel* pProxy = widget.GetPageProxyModel();
        QStringList lstRows;
        for (int r = 0; r < pProxy->rowCount(); ++r)
            lstRows << pProxy->index(r, 0).data().toString();
        return lstRows;
    }
};

// Both ends are included. A last row below the first gives an empty list, which paging() relies on
// for an empty model: RowTexts(0, -1).
QStringList RowTexts(int nFirst, int nLast)
{
    QStringList lst;
    for (int r = nFirst; r <= nLast; ++r)
        lst << QStringLiteral("row %1").arg(r);
    return lst;
}

// Reads the caller's model directly, past the page proxy, so it also reaches rows that are not on
// the shown page. A row that has not been paged yet gives an empty string.
QString Tag(const QAbstractItemModel& model, int nRow)
{
    return model.index(nRow, 0).data(kTagRole).toString();
}

// The enabled state takes the file ending in Disabled.png and the :disabled state takes the plain
// one; enabledButtonShowsTheDisabledImage checks the same pairing in pixels. form() compares the
// whole string, so tabs, line breaks and blank lines count.
QString ButtonStyle(const QString& strName)
{
    return QStringLiteral("QPushButton\n{\n\tborder:none;\n\timage: url(") + kImages + strName +
           QStringLiteral("Disabled.png);\n}\n\nQPushButton:disabled\n{\n\timage: url(") + kImages + strName +
           QStringLiteral(".png);\n}\n");
}

// Clicks the middle of a section, as a user would, so the header's own signals drive the sorting.
// The section is a logical index, and its position already takes horizontal scrolling into
// account.
void ClickSection(QHeaderView* pHeader, int nSection)
{
    // The header gets its height with the view's delayed layout.
    QTRY_VERIFY(pHeader->height() > 0);
    const QPoint ptPos(pHeader->sectionViewportPosition(nSection) + pHeader->sectionSize(nSection) / 2,
                       pHeader->height() / 2);
    // Makes sure the point really lies in the wanted section before clicking, so a layout problem
    // shows up here and not as a puzzling sort result.
    QCOMPARE(pHeader->logicalIndexAt(ptPos), nSection);
    OstraTest::Mouse::Click(pHeader->viewport(), ptPos);
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name, which then runs once per row. The widget tests build a new Fixture each time, so no
// page, model or combo choice carries over. Q_OBJECT in a source file needs the .moc include at
// the end.
class TestPageTableView : public QObject
{
    Q_OBJECT

private slots:
    // The number is padded to three digits and simply grows beyond that. The tags therefore do not
    // all have the same length, and "Page100" is a prefix of "Page1000", which matters to the
    // filter.
    void pageTag_data()
    {
        QTest::addColumn<uint>("uiPage");
        QTest::addColumn<QString>("strTag");
        QTest::newRow("1") << 1u << "Page001";
        QTest::newRow("42") << 42u << "Page042";
        QTest::newRow("999") << 999u << "Page999";
        QTest::newRow("1000") << 1000u << "Page1000";
    }

    void pageTag()
    {
        QFETCH(uint, uiPage);
        QFETCH(QString, strTag);
        QCOMPARE(PageTag(uiPage), strTag);
    }

    // The available height in the row names is the view height less header, scroll bar and 4: 300
    // - 24 - 16 - 4 = 256. A stored count that is one of the combo choices wins over the
    // calculation; 0 and unknown counts fall back to it.
    void rowsPerPage_data()
    {
        QTest::addColumn<int>("nHeight");
        QTest::addColumn<int>("nHeader");
        QTest::addColumn<int>("nScroll");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nStored");
        QTest::addColumn<quint32>("uiRows");
        const quint32 uiMax = std::numeric_limits<quint32>::max();
        QTest::newRow("256 available") << 300 << 24 << 16 << 20 << 0 << 12u;
        // 240 / 20 is exactly 12, yet 11 rows are expected: an exact fit gives one row less than
        // the quotient. 256 / 20 is 12.8 and gives 12.
        QTest::newRow("240 available, exact") << 284 << 24 << 16 << 20 << 0 << 11u;
        // 50 - 44 leaves 6, less than one row of 20. The result is raised to 1, so a page is never
        // planned with no rows.
        QTest::newRow("room for less than one") << 50 << 24 << 16 << 20 << 0 << 1u;
        QTest::newRow("row height 0 counts as 1") << 300 << 24 << 16 << 0 << 0 << 255u;
        QTest::newRow("row height -1 counts as 1") << 300 << 24 << 16 << -1 << 0 << 255u;
        // Unsigned: no room at all puts every row on one page.
        QTest::newRow("0 available") << 44 << 24 << 16 << 20 << 0 << uiMax;
        // 10 - 44 is -34, which as an unsigned 32-bit value is uiMax - 33. Dividing that by 20
        // still gives far more rows than a table holds, so again everything lands on one page.
        QTest::newRow("negative available") << 10 << 24 << 16 << 20 << 0 << (uiMax - 33u) / 20u;
        QTest::newRow("stored 100") << 300 << 24 << 16 << 20 << 100 << 100u;
        QTest::newRow("stored 10000") << 300 << 24 << 16 << 20 << 10000 << 10000u;
        QTest::newRow("stored 7 is not a choice") << 300 << 24 << 16 << 20 << 7 << 12u;
    }

    void rowsPerPage()
    {
        QFETCH(int, nHeight);
        QFETCH(int, nHeader);
        QFETCH(int, nScroll);
        QFETCH(int, nRow);
        QFETCH(int, nStored);
        QFETCH(quint32, uiRows);
        QCOMPARE(CalcTableRowsPerPage(nHeight, nHeader, nScroll, nRow, nStored), uiRows);
    }

    // Works out the expected page size from the live view with the same function the test above
    // pins down, so it does not depend on the fonts or the style of the machine it runs on.
    void adaptiveFollowsTheShownView()
    {
        Fixture f;
        auto pModel = MakeRows(300);
        f.widget.SetModel(pModel.get());
        CTableView* pView = f.widget.GetTableView();
        const quint32 uiRows =
            CalcTableRowsPerPage(pView->height(), pView->header()->sizeHint().height(),
                                 pView->horizontalScrollBar()->sizeHint().height(), pView->sizeHintForRow(0), 0);
        // Guards the test itself: with one row a page, or all 300 on one page, the checks below
        // would show little.
        QVERIFY(uiRows > 1 && uiRows < 300);
        QCOMPARE(quint32(f.Shown().size()), uiRows);
        // Rounds up, so a partly filled last page counts: 300 rows at 14 a page would give 22
        // pages.
        const quint32 uiPages = (300 + uiRows - 1) / uiRows;
        QCOMPARE(f.PageText(), QStringLiteral("1/%1").arg(uiPages));

        // Taller: fewer pages, at once.
        f.widget.resize(726, 800);
        QCoreApplication::processEvents();
        const quint32 uiTaller =
            CalcTableRowsPerPage(pView->height(), pView->header()->sizeHint().height(),
                                 pView->horizontalScrollBar()->sizeHint().height(), pView->sizeHintForRow(0), 0);
        QVERIFY(uiTaller > uiRows);
        QCOMPARE(quint32(f.Shown().size()), uiTaller);

        // A style change of the view pages too, in adaptive mode only.
        pModel->appendRow(new QStandardItem(QStringLiteral("row 300")));
        // appendRow alone does not page again, so the total reaching 301 shows that the style
        // change did it.
        pView->setStyleSheet(QStringLiteral("QTreeView { border: none; }"));
        QCOMPARE(f.SumText(), QStringLiteral("301"));
        // Choosing a fixed size pages once more, with 301 rows. The row added next makes 302, and
        // the total staying at 301 shows that the second style change no longer pages.
        f.ChoosePerPage(100);
        pModel->appendRow(new QStandardItem(QStringLiteral("row 301")));
        pView->setStyleSheet(QString());
        QCOMPARE(f.SumText(), QStringLiteral("301"));
    }

    void form()
    {
        OstraTest::CRecordingTranslator translator;
        // Has to be installed before the Fixture is built, because the texts are looked up while
        // the widget is being set up.
        translator.Install();
        Fixture f;
        QCOMPARE(f.widget.objectName(), QStringLiteral("MultiPageTableViewUi"));
        QCOMPARE(f.widget.windowTitle(), QStringLiteral("CMultiPageTreeView"));
        QVERIFY(translator.Contains("MultiPageTableViewUi", "CMultiPageTreeView"));
        QVERIFY(translator.Contains("MultiPageTableViewUi", "Item Per Page"));
        QVERIFY(translator.Contains("MultiPageTableViewUi", "Home Page"));
        QVERIFY(translator.Contains("OstraGUIToolkit::CMultiPageTableView", "Adaptive"));
        // "Adaptive" is translated in the context of the class and not of the form. Translation
        // files find a text by its context, so moving it would lose the existing translation.
        QVERIFY(!translator.Contains("MultiPageTableViewUi", "Adaptive"));

        QVERIFY(f.Child<CTableView>("m_pTableView"));
        QCOMPARE(f.Child<QWidget>("m_pFramePage")->height(), 30);
        QCOMPARE(f.Child<CLabel>("OstraGUIToolkit__CLabel_3")->text(), QStringLiteral("Total:"));
        QCOMPARE(f.Child<CLabel>("OstraGUIToolkit__CLabel")->text(), QStringLiteral("Page:"));
        QCOMPARE(f.Child<CLabel>("OstraGUIToolkit__CLabel_2")->text(), QStringLiteral("Item Per Page:"));
        QCOMPARE(f.SumText(), QStringLiteral("0"));
        QCOMPARE(f.PageText(), QStringLiteral("1/1"));
        QCOMPARE(f.Child<QLabel>("label_2")->text(), QStringLiteral("Page"));
        QVERIFY(f.Child<CLineEdit>("pPageEdit"));
        QCOMPARE(f.Child<CPushButton>("pJumpBtn")->text(), QStringLiteral("Go"));
        QVERIFY(qobject_cast<CComboBox*>(f.Combo()));
        QCOMPARE(f.Combo()->width(), 100);
        QVERIFY(!f.Combo()->isEditable());

        QStringList lstTexts;
        QList<int> lstData;
        for (int i = 0; i < f.Combo()->count(); ++i) {
            lstTexts << f.Combo()->itemText(i);
            lstData << f.Combo()->itemData(i).toInt();
        }
        QCOMPARE(lstTexts, QStringList({"Adaptive", "50", "100", "200", "500", "1000", "2000", "5000", "10000"}));
        // The number behind each entry is what the page size is taken from. Adaptive carries 0,
        // the value that makes CalcTableRowsPerPage work from the height.
        QCOMPARE(lstData, QList<int>({0, 50, 100, 200, 500, 1000, 2000, 5000, 10000}));
        QCOMPARE(f.Combo()->currentIndex(), 0);

        const QList<QPair<const char*, QString>> lstButtons{{"pHomePageBtn", "HomePage"},
                                                            {"pPreviousBtn", "PreviousPage"},
                                                            {"pNextBtn", "NextPage"},
                                                            {"pLastPageBtn", "LastPage"}};
        const QStringList lstTips{"Home Page", "Previous", "Next", "Last Page"};
        for (int i = 0; i < lstButtons.size(); ++i) {
            QPushButton* pButton = f.Button(lstButtons.at(i).first);
            QCOMPARE(pButton->size(), QSize(24, 24));
            QVERIFY(pButton->text().isEmpty());
            QCOMPARE(pButton->toolTip(), lstTips.at(i));
            QCOMPARE(pButton->styleSheet(), ButtonStyle(lstButtons.at(i).second));
            const QString strIcon = kIcons + lstButtons.at(i).second + QStringLiteral("Disabled.png");
            QVERIFY2(OstraTest::IsPlaceholder(pButton->icon().pixmap(16, 16), strIcon), qPrintable(strIcon));
        }

        // Tab order: table, combo, Home, Previous, Next, Last, page field, Go.
        const QStringList lstOrder{"pPageCmbBox", "pHomePageBtn", "pPreviousBtn", "pNextBtn",
                                   "pLastPageBtn", "pPageEdit", "pJumpBtn"};
        QWidget* pWidget = f.Child<QWidget>("m_pTableView");
        for (const QString& strNext : lstOrder) {
            pWidget = pWidget->nextInFocusChain();
            // The focus chain also runs through widgets the user never tabs to, such as viewports
            // and Qt's own helpers with names starting in "qt_". They are passed over, so just the
            // named controls are compared with the expected order.
            while (pWidget->focusPolicy() == Qt::NoFocus || pWidget->objectName().isEmpty()
                   || pWidget->objectName().startsWith(QLatin1String("qt_")))
                pWidget = pWidget->nextInFocusChain();
            QCOMPARE(pWidget->objectName(), strNext);
        }
    }

    void enabledButtonShowsTheDisabledImage()
    {
        Fixture f;
        auto pModel = f.Page(250, 100);
        // Page 1: Home disabled, Next enabled.
        QPushButton* pHome = f.Button("pHomePageBtn");
        // One button in each state is enough to see both rules of the style sheet: the disabled
        // Home shows HomePage.png and the enabled Next shows NextPageDisabled.png.
        QPushButton* pNext = f.Button("pNextBtn");
        // The icon is drawn over the style sheet's image.
        pHome->setIcon(QIcon());
        pNext->setIcon(QIcon());
        const QImage imageHome = pHome->grab().toImage();
        const QImage imageNext = pNext->grab().toImage();
        const QColor colorHome = OstraTest::PlaceholderImage(kImages + "HomePage.png").pixelColor(8, 8);
        const QColor colorNext = OstraTest::PlaceholderImage(kImages + "NextPageDisabled.png").pixelColor(8, 8);
        // The 16 x 16 image sits centred; (15, 15) is in its plain quarter.
        QCOMPARE(imageHome.pixelColor(15, 15), colorHome);
        // In a 24 x 24 button a centred 16 x 16 image starts at (4, 4), so button pixel (15, 15)
        // is image pixel (11, 11). That lies in the same quarter as the (8, 8) the expected colour
        // is taken from.
        QCOMPARE(imageNext.pixelColor(15, 15), colorNext);
    }

    void paging_data()
    {
        QTest::addColumn<int>("nRows");
        QTest::addColumn<int>("nPerPage");
        QTest::addColumn<QString>("strPage");
        QTest::addColumn<QList<bool>>("lstButtons");
        QTest::addColumn<QStringList>("lstTags");
        // No rows still count as one page, so the label reads "1/1" and not "1/0" or "0/0", and
        // none of the four buttons has anywhere to go.
        QTest::newRow("empty") << 0 << 100 << "1/1" << QList<bool>{false, false, false, false} << QStringList();
        QTest::newRow("empty, adaptive") << 0 << 0 << "1/1" << QList<bool>{false, false, false, false}
                                         << QStringList();
        QStringList lst250;
        for (int r = 0; r < 250; ++r)
            lst250 << PageTag(quint32(r / 100 + 1));
        // The expected tags come from r / 100 + 1: rows 0-99 get Page001, rows 100-199 Page002 and
        // rows 200-249 Page003.
        QTest::newRow("250 at 100") << 250 << 100 << "1/3" << QList<bool>{false, false, true, true} << lst250;
        const QStringList lst200 = lst250.mid(0, 200);
        // An exact multiple must not add an empty third page.
        QTest::newRow("200 at 100") << 200 << 100 << "1/2" << QList<bool>{false, false, true, true} << lst200;
        QTest::newRow("50 at 50") << 50 << 50 << "1/1" << QList<bool>{false, false, false, false}
                                  << QStringList(lst250.mid(0, 50));
    }

    void paging()
    {
        QFETCH(int, nRows);
        QFETCH(int, nPerPage);
        QFETCH(QString, strPage);
        QFETCH(QList<bool>, lstButtons);
        QFETCH(QStringList, lstTags);
        Fixture f;
        auto pModel = MakeRows(nRows);
        // 0 leaves the combo box on its initial adaptive entry. The rows shown are then not
        // compared further down, since their number would depend on the height of the view.
        if (nPerPage)
            f.ChoosePerPage(nPerPage);
        QSignalSpy spyPage(&f.widget, &CMultiPageTableView::SignalPageChanged);
        f.widget.SetModel(pModel.get());
        QCOMPARE(f.PageText(), strPage);
        QCOMPARE(f.SumText(), QString::number(nRows));
        QCOMPARE(f.Buttons(), lstButtons);
        QStringList lstWritten;
        for (int r = 0; r < nRows; ++r)
            lstWritten << Tag(*pModel, r);
        QCOMPARE(lstWritten, lstTags);
        if (nPerPage)
            QCOMPARE(f.Shown(), RowTexts(0, qMin(nRows, nPerPage) - 1));
        // Setting a model pages and shows page 1 without announcing a page change; the signal is
        // kept for what the user does.
        QCOMPARE(spyPage.count(), 0);
    }

    void buttons()
    {
        Fixture f;
        auto pModel = f.Page(250, 100);
        QSignalSpy spyPage(&f.widget, &CMultiPageTableView::SignalPageChanged);

        struct Step
        {
            const char* button;
            QString page;
            QList<bool> buttons;
            int first;
            int last;
        };
        // The steps build on each other, starting from page 1 of 3, so their order matters. Home
        // and Previous are enabled together, as are Next and Last: both pairs on page 2, just one
        // pair at either end.
        const QList<Step> lstSteps{
            {"pNextBtn", "2/3", {true, true, true, true}, 100, 199},
            {"pLastPageBtn", "3/3", {true, true, false, false}, 200, 249},
            {"pPreviousBtn", "2/3", {true, true, true, true}, 100, 199},
            {"pHomePageBtn", "1/3", {false, false, true, true}, 0, 99},
        };
        int nSignals = 0;
        for (const Step& step : lstSteps) {
            QTest::mouseClick(f.Button(step.button), Qt::LeftButton);
            // Exactly one signal per click; the running count would also catch a second signal
            // sent by an earlier step.
            QCOMPARE(spyPage.count(), ++nSignals);
            QCOMPARE(f.PageText(), step.page);
            QCOMPARE(f.Buttons(), step.buttons);
            QCOMPARE(f.Shown(), RowTexts(step.first, step.last));
        }
        // A disabled button does nothing.
        QTest::mouseClick(f.Button("pPreviousBtn"), Qt::LeftButton);
        QCOMPARE(spyPage.count(), nSignals);
        QCOMPARE(f.PageText(), QStringLiteral("1/3"));
    }

    // Each row starts from page 2, so a refused number is seen as "2/3" staying in place. Pages
    // count from 1, and 0, negative numbers and anything above 3 are refused, not moved to the
    // nearest page.
    void showPage_data()
    {
        QTest::addColumn<int>("nPage");
        QTest::addColumn<QString>("strPage");
        QTest::addColumn<int>("nFirst");
        QTest::newRow("page 3") << 3 << "3/3" << 200;
        QTest::newRow("page 1") << 1 << "1/3" << 0;
        QTest::newRow("page 2 again") << 2 << "2/3" << 100;
        QTest::newRow("page 0 refused") << 0 << "2/3" << 100;
        QTest::newRow("above the count") << 4 << "2/3" << 100;
        QTest::newRow("negative") << -1 << "2/3" << 100;
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "2/3" << 100;
    }

    void showPage()
    {
        QFETCH(int, nPage);
        QFETCH(QString, strPage);
        QFETCH(int, nFirst);
        Fixture f;
        auto pModel = f.Page(250, 100);
        f.widget.ShowPage(2);
        QCOMPARE(f.PageText(), QStringLiteral("2/3"));
        QSignalSpy spyPage(&f.widget, &CMultiPageTableView::SignalPageChanged);
        f.widget.ShowPage(nPage);
        QCOMPARE(f.PageText(), strPage);
        // The last page is short: from row 200 the plain sum would be 299, so it is cut at 249.
        QCOMPARE(f.Shown(), RowTexts(nFirst, qMin(nFirst + 99, 249)));
        const bool bFirst = nFirst == 0;
        const bool bLast = nFirst == 200;
        QCOMPARE(f.Buttons(), QList<bool>({!bFirst, !bFirst, !bLast, !bLast}));
        // Changing the page from code stays silent even when it succeeds, unlike a click on a
        // button.
        QCOMPARE(spyPage.count(), 0);
    }

    // strField is what remains in the field after typing, since unsuitable keys are dropped one at
    // a time: of "02" the 0 is refused and the 2 stays, which then jumps to page 2. An empty field
    // and the current page lead to no jump and no signal.
    void jump_data()
    {
        QTest::addColumn<QString>("strTyped");
        QTest::addColumn<QString>("strField");
        QTest::addColumn<QString>("strPage");
        QTest::addColumn<int>("nSignals");
        QTest::newRow("empty") << "" << "" << "1/3" << 0;
        QTest::newRow("blank refused") << " " << "" << "1/3" << 0;
        QTest::newRow("current page") << "1" << "1" << "1/3" << 0;
        QTest::newRow("page 3") << "3" << "3" << "3/3" << 1;
        QTest::newRow("above the count refused") << "4" << "" << "1/3" << 0;
        QTest::newRow("leading zero refused") << "02" << "2" << "2/3" << 1;
    }

    void jump()
    {
        QFETCH(QString, strTyped);
        QFETCH(QString, strField);
        QFETCH(QString, strPage);
        QFETCH(int, nSignals);
        Fixture f;
        auto pModel = f.Page(250, 100);
        QSignalSpy spyPage(&f.widget, &CMultiPageTableView::SignalPageChanged);
        // The key clicks go through the field's input checks, which setText would bypass.
        f.PageEdit()->setFocus();
        QTest::keyClicks(f.PageEdit(), strTyped);
        QCOMPARE(f.PageEdit()->text(), strField);
        QTest::mouseClick(f.Child<QPushButton>("pJumpBtn"), Qt::LeftButton);
        QCOMPARE(f.PageText(), strPage);
        QCOMPARE(spyPage.count(), nSignals);
    }

    void oneValidatorFollowsThePageCount()
    {
        Fixture f;
        auto pModel = MakeRows(1000);
        f.widget.SetModel(pModel.get());
        // 1000 rows give 20, 10, 5 and 2 pages. The closing 0 returns to adaptive mode, which the
        // second half of the loop needs: resizing changes the page count only there.
        const QList<int> lstPerPage{50, 100, 200, 500, 0};
        for (int i = 0; i < 10; ++i) {
            if (i < 5)
                f.ChoosePerPage(lstPerPage.at(i));
            else
                f.widget.resize(726, 300 + 40 * i);
            QCoreApplication::processEvents();
            const QList<QValidator*> lstValidators = f.widget.findChildren<QValidator*>();
            // Paging over and over must not leave old validators behind as children of the widget;
            // the next check makes sure the one that remains is the one the field uses.
            QCOMPARE(lstValidators.size(), 1);
            auto* pValidator = qobject_cast<const QIntValidator*>(f.PageEdit()->validator());
            QCOMPARE(pValidator, lstValidators.first());
            // The page count is the part after the slash, so the validator's upper limit is
            // compared with what the user reads.
            const QString strPages = f.PageText().section(QLatin1Char('/'), 1);
            QCOMPARE(pValidator->top(), strPages.toInt());
            QCOMPARE(pValidator->bottom(), 1);
            QVERIFY(f.PageEdit()->text().isEmpty());
        }
        // At 50 a page, 20 pages: "21" stops at "2".
        f.ChoosePerPage(50);
        f.PageEdit()->setFocus();
        QTest::keyClicks(f.PageEdit(), QStringLiteral("21"));
        QCOMPARE(f.PageEdit()->text(), QStringLiteral("2"));
    }

    void rePagingKeepsThePageInRange()
    {
        Fixture f;
        auto pModel = f.Page(500, 100);
        QTest::mouseClick(f.Button("pLastPageBtn"), Qt::LeftButton);
        QCOMPARE(f.PageText(), QStringLiteral("5/5"));
        // Leaves 250 rows, which is 3 pages of 100. Page 5 no longer exists, so UpdatePage has to
        // fall back to the last page there is, showing rows 200-249.
        pModel->removeRows(250, 250);
        // Not re-paged until asked.
        QCOMPARE(f.PageText(), QStringLiteral("5/5"));
        f.widget.UpdatePage();
        QCOMPARE(f.PageText(), QStringLiteral("3/3"));
        QCOMPARE(f.SumText(), QStringLiteral("250"));
        QCOMPARE(f.Shown(), RowTexts(200, 249));
        QCOMPARE(f.Buttons(), QList<bool>({true, true, false, false}));
    }

    void thousandPages()
    {
        Fixture f;
        auto pModel = f.Page(50000, 50, 1);
        QCOMPARE(f.PageText(), QStringLiteral("1/1000"));
        // These two tags are a prefix pair. A filter that matched just the beginning would also
        // let the 50 rows of Page1000 through on page 100, and the row count would be 100 instead
        // of 50.
        for (int nPage : {100, 1000}) {
            f.widget.ShowPage(nPage);
            QSortFilterProxyModel* pProxy = f.widget.GetPageProxyModel();
            QCOMPARE(pProxy->rowCount(), 50);
            for (int r = 0; r < pProxy->rowCount(); ++r)
                QCOMPARE(pProxy->index(r, 0).data(kTagRole).toString(), PageTag(quint32(nPage)));
            // Page 100 starts at row 99 * 50 = 4950 and page 1000 at row 49950.
            QCOMPARE(f.Shown().first(), QStringLiteral("row %1").arg((nPage - 1) * 50));
        }
    }

    void filterIgnoresCaseAndMatchesWholeText_data()
    {
        QTest::addColumn<QString>("strStored");
        QTest::addColumn<bool>("bShown");
        QTest::newRow("same") << "Page002" << true;
        QTest::newRow("other case") << "PAGE002" << true;
        QTest::newRow("longer") << "Page0020" << false;
        QTest::newRow("shorter") << "Page2" << false;
        QTest::newRow("none") << QString() << false;
    }

    // Tests the filter proxy without the widget, so the role and the key column, which the widget
    // otherwise deals with, are set here.
    void filterIgnoresCaseAndMatchesWholeText()
    {
        QFETCH(QString, strStored);
        QFETCH(bool, bShown);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), strStored, kTagRole);
        CPageTagFilterModel proxy;
        proxy.setFilterRole(kTagRole);
        proxy.setFilterKeyColumn(0);
        proxy.setSourceModel(&model);
        // Before a tag is set the proxy lets the row through, whatever it holds.
        QCOMPARE(proxy.rowCount(), 1);
        proxy.SetPageTag(PageTag(2));
        QCOMPARE(proxy.rowCount(), bShown ? 1 : 0);
    }

    void sorting()
    {
        Fixture f;
        auto pModel = MakeRows(250);
        // The caller's model is itself a sorting proxy here, so the chain is item model,
        // sortModel, page proxy. The page tags have to follow the order of sortModel, not that of
        // the item model underneath.
        QSortFilterProxyModel sortModel;
        sortModel.setSourceModel(pModel.get());
        f.ChoosePerPage(100);
        f.widget.SetSortingEnabled(true, Qt::DisplayRole);
        // Called twice on purpose of the count below: one header click must still be reported
        // once, so a second call may not connect the header again.
        f.widget.SetSortingEnabled(true, Qt::DisplayRole);
        f.widget.SetModel(&sortModel);
        QSignalSpy spyHeader(&f.widget, &CMultiPageTableView::SignalTableHeaderClicked);
        QHeaderView* pHeader = f.widget.GetTableView()->header();
        ClickSection(pHeader, 1);
        QCOMPARE(spyHeader.count(), 1);
        QCOMPARE(spyHeader.first().first().toInt(), 1);
        // The caller's model is sorted by column 1, and the pages follow.
        const Qt::SortOrder order = pHeader->sortIndicatorOrder();
        QCOMPARE(sortModel.sortColumn(), 1);
        QCOMPARE(sortModel.sortOrder(), order);
        // Read through sortModel, so the first 100 rows in the new order are on page 1. Tags left
        // over from before the sorting would be scattered through this list.
        for (int r = 0; r < 250; ++r)
            QCOMPARE(sortModel.index(r, 0).data(kTagRole).toString(), PageTag(quint32(r / 100 + 1)));
        QVERIFY(f.Shown().size() == 100);
        const QString strFirst = sortModel.index(0, 1).data().toString();
        QCOMPARE(f.widget.GetPageProxyModel()->index(0, 1).data().toString(), strFirst);

        // Only a header counts as sender.
        QVERIFY(QMetaObject::invokeMethod(&f.widget, "OnSortTable", Q_ARG(int, 0)));
        QCOMPARE(spyHeader.count(), 1);
    }

    // The counterpart of sorting(): with a plain item model as the source a header click is
    // reported, but neither the rows, the tags nor the page change.
    void headerClickOnAPlainModel()
    {
        Fixture f;
        auto pModel = MakeRows(250);
        f.ChoosePerPage(100);
        f.widget.SetSortingEnabled(true, Qt::DisplayRole);
        f.widget.SetModel(pModel.get());
        f.widget.ShowPage(2);
        // SetModel sorted the caller's model by column 0 (text order).
        QCOMPARE(pModel->item(2, 0)->text(), QStringLiteral("row 10"));
        QStringList lstBefore;
        for (int r = 0; r < 250; ++r)
            lstBefore << pModel->item(r, 0)->text();
        QSignalSpy spyHeader(&f.widget, &CMultiPageTableView::SignalTableHeaderClicked);
        // Set up after SetModel, whose tag writing would otherwise be counted. A count of 0 then
        // means that the click wrote no tag at all.
        QSignalSpy spyData(pModel.get(), &QAbstractItemModel::dataChanged);
        QHeaderView* pHeader = f.widget.GetTableView()->header();
        ClickSection(pHeader, 1);
        QCOMPARE(spyHeader.count(), 1);
        QCOMPARE(spyData.count(), 0);
        QCOMPARE(f.PageText(), QStringLiteral("2/3"));
        QStringList lstAfter;
        for (int r = 0; r < 250; ++r)
            lstAfter << pModel->item(r, 0)->text();
        QCOMPARE(lstAfter, lstBefore);
    }

    void setModelNullAndMapping()
    {
        Fixture f;
        auto pModel = f.Page(250, 100);
        f.widget.ShowPage(2);
        // A null model is ignored: the page, the proxy's source and the view's model all stay as
        // they were.
        f.widget.SetModel(nullptr);
        QCOMPARE(f.PageText(), QStringLiteral("2/3"));
        QCOMPARE(f.widget.GetPageProxyModel()->sourceModel(), pModel.get());
        QCOMPARE(f.widget.GetTableView()->model(), f.widget.GetPageProxyModel());

        // Row 0 of page 2 at 100 rows a page is source row 100; the column passes through
        // unchanged.
        const QModelIndex miSource = f.widget.MapToSourceIndex(f.widget.GetTableView()->model()->index(0, 1));
        QCOMPARE(miSource.model(), pModel.get());
        QCOMPARE(miSource.row(), 100);
        QCOMPARE(miSource.column(), 1);
        QVERIFY(!f.widget.MapToSourceIndex(QModelIndex()).isValid());

        f.widget.HideBottom();
        QVERIFY(!f.Child<QWidget>("m_pFramePage")->isVisible());
    }

    // The scope of a paging, on a bare proxy: while it lasts the proxy takes
    // no notice of its source's data changes, and afterwards it follows its
    // (current) source exactly once again.
    void pagingScope_data()
    {
        QTest::addColumn<QString>("strCase");
        QTest::newRow("detached and restored") << "plain";
        QTest::newRow("listener already gone") << "gone";
        QTest::newRow("source replaced meanwhile") << "replaced";
        QTest::newRow("source deleted meanwhile") << "deleted";
    }

    void pagingScope()
    {
        QFETCH(QString, strCase);
        auto pModel = MakeRows(4);
        auto pOther = MakeRows(4);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(pModel.get());
        if (strCase == QLatin1String("gone")) {
            // As with a Qt whose proxy listens through another slot.
            QVERIFY(QObject::disconnect(pModel.get(), SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)),
                                        &proxy, SLOT(_q_sourceDataChanged(QModelIndex,QModelIndex,QVector<int>))));
        }
        QSignalSpy spyChanged(&proxy, &QAbstractItemModel::dataChanged);
        QAbstractItemModel* pFollowed = pModel.get();
        {
            CPagingScope scope(&proxy);
            // Dynamic filtering is switched off only where nothing was detached.
            QCOMPARE(proxy.dynamicSortFilter(), strCase != QLatin1String("gone"));
            // Writing under the tag role is what a paging does, and in every case the proxy must
            // not pass the change on while the scope lasts.
            pModel->setData(pModel->index(0, 0), QStringLiteral("x"), kTagRole);
            QCOMPARE(spyChanged.count(), 0);
            if (strCase == QLatin1String("replaced")) {
                // setSourceModel connects the proxy to the new source by itself. If the scope then
                // connected it too, the single change at the end would be reported twice.
                proxy.setSourceModel(pOther.get());
                pFollowed = pOther.get();
            } else if (strCase == QLatin1String("deleted")) {
                // The source is gone before the scope ends, so leaving the scope must not touch
                // it.
                pModel.reset();
                pFollowed = nullptr;
            }
        }
        QVERIFY(proxy.dynamicSortFilter());
        // True just for the replaced case. The scope started on the old source, and ending it must
        // not tie the proxy to that source again.
        if (pModel && pFollowed != pModel.get()) {
            pModel->setData(pModel->index(1, 0), QStringLiteral("old"));
            QCOMPARE(spyChanged.count(), 0);
        }
        if (!pFollowed)
            return;
        spyChanged.clear();
        pFollowed->setData(pFollowed->index(2, 0), QStringLiteral("changed"));
        // In the "gone" case there was no listener to begin with, and the scope must not add one,
        // hence 0.
        QCOMPARE(spyChanged.count(), strCase == QLatin1String("gone") ? 0 : 1);
    }

    // Paging tells the caller's model's listeners of every tag, and the page
    // proxy's of the new page only; afterwards the proxy follows host edits
    // of the shown rows again, once each.
    void pagingKeepsTheProxyFollowingTheModel()
    {
        Fixture f;
        auto pModel = f.Page(250, 50);
        QSortFilterProxyModel* pProxy = f.widget.GetPageProxyModel();
        QSignalSpy spySource(pModel.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy spyProxy(pProxy, &QAbstractItemModel::dataChanged);
        // QSignalSpy can record arguments only of registered types, so both types of layoutChanged
        // are registered before its spy is made.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
        QSignalSpy spyLayout(pProxy, &QAbstractItemModel::layoutChanged);
        f.ChoosePerPage(100);
        // Rows 50-249 move to another page; rows 0-49 keep "Page001".
        QCOMPARE(spySource.count(), 200);
        for (const QList<QVariant>& args : qAsConst(spySource))
            QCOMPARE(args.at(2).value<QVector<int>>(), QVector<int>{kTagRole});
        // The first 50 shown rows keep their tag and the next 50 join them, so the proxy has no
        // change to report for a row it already showed.
        QCOMPARE(spyProxy.count(), 0);
        QCOMPARE(spyLayout.count(), 0);
        QCOMPARE(f.Shown(), RowTexts(0, 99));
        f.ChoosePerPage(50);
        f.widget.UpdatePage();
        QVERIFY(pProxy->dynamicSortFilter());

        spyProxy.clear();
        pModel->setData(pModel->index(3, 0), QStringLiteral("edited"));
        // After several pagings in a row a connection restored twice would give 2 here, and one
        // that was never restored would give 0.
        QCOMPARE(spyProxy.count(), 1);
        QCOMPARE(pProxy->index(3, 0).data().toString(), QStringLiteral("edited"));
    }

    void underTheModelTester()
    {
        Fixture f;
        auto pModel = MakeRows(120, 3);
        // Both testers are attached before the model is set, so the first paging is watched as
        // well, on the source and on the proxy.
        OstraTest::CModelTester testerSource(pModel.get());
        OstraTest::CModelTester testerProxy(f.widget.GetPageProxyModel());
        f.ChoosePerPage(50);
        f.widget.SetModel(pModel.get());
        OstraTest::CRandomMutator mutator(pModel.get());
        mutator.bMoves = false;
        mutator.nMaxRows = 160;
        // Each round changes the source at random and then acts on the widget in one of four ways,
        // so paging also meets rows that were added or removed since the last one.
        for (int i = 0; i < 40; ++i) {
            mutator.Steps(3);
            switch (i % 4) {
            case 0:
                f.widget.UpdatePage();
                break;
            case 1:
                // Alternates between 100 and 50, so the combo box really changes and pages again
                // each time.
                f.ChoosePerPage(i % 8 == 1 ? 100 : 50);
                break;
            case 2:
                // Draws 0 to 3. Page 0 and pages above the count are refused, so refusals are part
                // of the mix.
                f.widget.ShowPage(int(mutator.Random().bounded(4)));
                break;
            default:
                QTest::mouseClick(f.Button("pNextBtn"), Qt::LeftButton);
                break;
            }
            // The shown rows are exactly those tagged with the shown page.
            const QString strTag = PageTag(f.PageText().section(QLatin1Char('/'), 0, 0).toUInt());
            int nTagged = 0;
            for (int r = 0; r < pModel->rowCount(); ++r)
                nTagged += Tag(*pModel, r).compare(strTag, Qt::CaseInsensitive) == 0;
            QCOMPARE(f.widget.GetPageProxyModel()->rowCount(), nTagged);
        }
    }
};

OSTRA_TEST_MAIN(TestPageTableView)
#include "tst_PageTableView.moc"
