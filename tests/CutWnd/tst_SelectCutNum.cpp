/*
 * Tests the pop-up that offers screen splits as a grid of buttons, with a last row for custom
 * layouts. Layout files are generated from kCounts and short lists, loaded into a new manager
 * before each test, and NewPicker builds a picker on that manager. The tests then find buttons by
 * grid cell or by icon and watch their texts, their hidden state and the signals they emit. A
 * second custom file at a fixed path feeds the update test and is written anew each time. Pickers
 * are local to a test, so they are gone before cleanup() destroys the manager they were given.
 */
#include "CutWnd/SelectCutNum.h"
#include "CutWnd/WidgetLayoutMgr.h"

#include "Core/InitGuiModule.h"
#include "LayoutFixtures.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <memory>

using namespace OstraGUIToolkit;
using namespace LayoutFixtures;

namespace {

using Type = struSplitTypeData::SplitType;

const QString kImages = ":/OstraGUIToolkit/CutWnd/Images/CutWnd/";

// Window counts of the fixture; 7 has no layout and counts 0.
const QMap<int, int> kCounts{{1, 1},    {2, 4},    {3, 6},    {4, 9},    {5, 8},   {8, 16},   {15, 25},
                             {16, 32},  {18, 36},  {17, 64},  {100, 4},  {101, 6}, {102, 9},  {103, 12},
                             {104, 7},  {105, 16}, {106, 24}, {107, 36}, {108, 48}};

// Type 7 is absent from the map, so the manager has no layout for it. The tests rely on that to
// cover a button without a loaded layout.
QByteArray StandardFile()
{
    QByteArray body;
    for (auto it = kCounts.cbegin(); it != kCounts.cend(); ++it)
        body += Config(it.key(), QString::number(it.key()), it.value(), "1", "1", {});
    return Document(body);
}

// Takes a list and not a map, because the custom buttons follow the order in the file: 203 before
// 201 must not be sorted.
QByteArray CustomFile(const QList<QPair<int, int>>& typesAndCounts)
{
    QByteArray body;
    for (const auto& tc : typesAndCounts)
        body += Config(tc.first, QString("L%1").arg(tc.first), tc.second, "1", "1", {});
    return Document(body);
}

QGridLayout* GridOf(CSelectCutNum& picker)
{
    return qobject_cast<QGridLayout*>(picker.layout());
}

// Gives null for an empty cell and also for a cell covered by a label, which lets a loop over rows
// and columns skip the gaps.
QToolButton* ButtonAt(CSelectCutNum& picker, int iRow, int iColumn)
{
    QLayoutItem* pItem = GridOf(picker)->itemAtPosition(iRow, iColumn);
    return pItem ? qobject_cast<QToolButton*>(pItem->widget()) : nullptr;
}

// Texts of the shown buttons of the custom row by column, edit button first.
// Hidden buttons may still sit in their old cells, so only shown ones count.
QStringList CustomRow(CSelectCutNum& picker)
{
    // Keyed by column, so values() returns the texts from left to right whatever the order in
    // which the layout stores its items.
    QMap<int, QString> texts;
    QGridLayout* pGrid = GridOf(picker);
    for (int i = 0; i < pGrid->count(); ++i) {
        auto* pButton = qobject_cast<QToolButton*>(pGrid->itemAt(i)->widget());
        int r = 0, c = 0, rs = 0, cs = 0;
        pGrid->getItemPosition(i, &r, &c, &rs, &cs);
        // isHidden() is used because the picker is often not shown in these tests, and isVisible()
        // would then be false for each button. Row 7 is the custom row.
        if (pButton && !pButton->isHidden() && r == 7)
            texts.insert(c, pButton->text());
    }
    return texts.values();
}

// Custom buttons have no object name, and hidden ones may sit in outdated cells, so the shared
// icon is what identifies them. The result includes hidden buttons.
QList<QToolButton*> CustomButtons(CSelectCutNum& picker)
{
    const QImage custom = QIcon(kImages + "UserDefined.png").pixmap(21, 19).toImage();
    QList<QToolButton*> list;
    for (QToolButton* pButton : picker.findChildren<QToolButton*>()) {
        if (pButton->icon().pixmap(21, 19).toImage() == custom)
            list << pButton;
    }
    return list;
}

class PressTarget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Counts the presses that reach this window; pressOutsideHides() expects none to get
        // through the open pop-up.
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

} // namespace

class TestSelectCutNum : public QObject
{
    Q_OBJECT

private:
    // Removes its files when the test object is destroyed. The fixed file lies outside it and is
    // deleted in cleanup().
    QTemporaryDir m_dir;
    QString m_strStandard;
    QString m_strCustom;
    std::unique_ptr<CWidgetLayoutMgr> m_pMgr;
    QString m_strFixedFile;

    std::unique_ptr<CSelectCutNum> NewPicker()
    {
        auto pPicker = std::make_unique<CSelectCutNum>(m_pMgr.get(), nullptr);
        // A picker starts with blank buttons, as build() checks, so the texts need this separate
        // call.
        pPicker->SetBtnText();
        return pPicker;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_strStandard = m_dir.filePath("standard.xml");
        m_strCustom = m_dir.filePath("custom.xml");
        QVERIFY(WriteFile(m_strStandard, StandardFile()));
        // 203 has 20 windows and 201 has 6, so a limit of 16 separates them. The reversed numbers
        // reveal sorting by type.
        QVERIFY(WriteFile(m_strCustom, CustomFile({{203, 20}, {201, 6}})));
        m_strFixedFile = GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml");
        QVERIFY(QDir().mkpath(QFileInfo(m_strFixedFile).path()));
    }

    void init()
    {
        // The fixed custom-layout file of this executable's own directory.
        QVERIFY(WriteFile(m_strFixedFile, CustomFile({{202, 4}, {205, 30}})));
        m_pMgr = std::make_unique<CWidgetLayoutMgr>();
        QVERIFY(m_pMgr->Load(m_strStandard));
        QVERIFY(m_pMgr->Load(m_strCustom));
    }

    void cleanup()
    {
        m_pMgr.reset();
        QFile::remove(m_strFixedFile);
    }

    void build()
    {
        CSelectCutNum picker(m_pMgr.get(), nullptr);
        // The mask limits the comparison to these three flags, so further window flags do not
        // matter.
        QCOMPARE(picker.windowFlags() & (Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QStringList names;
        for (QObject* pChild : picker.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!pChild->objectName().isEmpty())
                names << pChild->objectName();
        }
        // Sorted because the order in which the children were created is not part of the check.
        names.sort();
        QCOMPARE(names, (QStringList{"m_pCustomLabel", "m_pStanderdLabel", "m_pWideLabel"}));
        const QList<QLabel*> labels = picker.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 3);
        for (QLabel* pLabel : labels) {
            QCOMPARE(pLabel->minimumSize(), QSize(0, 30));
            // 16777215 is Qt's largest widget size, so the height is fixed while the width has no
            // limit.
            QCOMPARE(pLabel->maximumSize(), QSize(16777215, 30));
        }
        QCOMPARE(GridOf(picker)->itemAtPosition(0, 0)->widget()->objectName(), QString("m_pStanderdLabel"));
        // itemAtPosition() answers for each cell an item covers, so asking at column 5 also proves
        // that the label spans that far.
        QCOMPARE(GridOf(picker)->itemAtPosition(3, 5)->widget()->objectName(), QString("m_pWideLabel"));
        QCOMPARE(GridOf(picker)->itemAtPosition(6, 2)->widget()->objectName(), QString("m_pCustomLabel"));

        const QList<QToolButton*> buttons = picker.findChildren<QToolButton*>();
        // Twenty split buttons in rows 1, 2, 4 and 5, the edit button, and five custom buttons
        // whether or not they are in use.
        QCOMPARE(buttons.size(), 26);
        for (QToolButton* pButton : buttons) {
            QCOMPARE(pButton->iconSize(), QSize(21, 19));
            QCOMPARE(pButton->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(pButton->text().isEmpty()); // texts come with SetBtnText()
            // The edit button and the custom group are 37 high, the others 32. The check after the
            // size shows that it is fixed.
            const bool bTall = CustomButtons(picker).contains(pButton) || pButton == ButtonAt(picker, 7, 0);
            QCOMPARE(pButton->size(), bTall ? QSize(40, 37) : QSize(40, 32));
            QCOMPARE(pButton->minimumSize(), pButton->maximumSize());
        }
        QCOMPARE(GridOf(picker)->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(GridOf(picker)->horizontalSpacing(), 0);
        QCOMPARE(GridOf(picker)->verticalSpacing(), 0);
    }

    void clickEveryButton_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("image");
        // Places do not follow the type number: type 5 with 8 windows stands before type 4 with 9,
        // and 18 with 36 before 17 with 64. Type 0 marks the edit button, which has no split type.
        const struct
        {
            int row, column, type;
            const char* image;
        } places[] = {
            {1, 0, 1, "Cut_1_1"},     {1, 1, 2, "Cut_2_4"},     {1, 2, 3, "Cut_3_6"},
            {1, 3, 5, "Cut_4_8"},     {1, 4, 4, "Cut_3_9"},     {1, 5, 7, "Cut_4_13"},
            {2, 0, 8, "Cut_4_16"},    {2, 1, 15, "Cut_5_25"},   {2, 2, 16, "Cut_7_32"},
            {2, 3, 18, "Cut_6_36"},   {2, 4, 17, "Cut_8_64"},   {4, 0, 100, "Cut_3_4_4"},
            {4, 1, 101, "Cut_3_4_6"}, {4, 2, 104, "Cut_6_8_7"}, {4, 3, 102, "Cut_3_4_9"},
            {4, 4, 103, "Cut_3_4_12"}, {4, 5, 105, "Cut_6_8_16"}, {5, 0, 106, "Cut_6_8_24"},
            {5, 1, 107, "Cut_6_8_36"}, {5, 2, 108, "Cut_6_8_48"}, {7, 0, 0, "UserEdit"},
        };
        for (const auto& p : places)
            QTest::addRow("%d,%d type %d", p.row, p.column, p.type)
                << p.row << p.column << p.type << kImages + p.image + ".png";
    }

    void clickEveryButton()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, type);
        QFETCH(QString, image);
        auto pPicker = NewPicker();
        QToolButton* pButton = ButtonAt(*pPicker, row, column);
        QVERIFY(pButton);
        QVERIFY(OstraTest::IsPlaceholder(QIcon(image).pixmap(21, 19), image));
        QCOMPARE(pButton->icon().pixmap(21, 19).toImage(), QIcon(image).pixmap(21, 19).toImage());

        // The spies must exist before the click, since click() emits synchronously.
        QSignalSpy picked(pPicker.get(), SIGNAL(SignalClickedBtn(int)));
        QSignalSpy edit(pPicker.get(), SIGNAL(SignalClickedEditCustomBtn()));
        pButton->click();
        if (type == 0) {
            QCOMPARE(pButton->text(), QString("Edit"));
            QCOMPARE(edit.count(), 1);
            QCOMPARE(picked.count(), 0);
        } else {
            // For type 7 the map lookup yields 0, so its button is expected to show "0" and still
            // report its type when clicked.
            QCOMPARE(pButton->text(), QString::number(kCounts.value(type)));
            QCOMPARE(OstraTest::SpyArguments<int>(picked), QList<int>{type});
            QCOMPARE(edit.count(), 0);
        }
    }

    void customRow()
    {
        auto pPicker = NewPicker();
        QCOMPARE(CustomRow(*pPicker), (QStringList{"Edit", "L203", "L201"}));
        const QList<QToolButton*> custom = CustomButtons(*pPicker);
        QCOMPARE(custom.size(), 5);
        int iHidden = 0;
        for (QToolButton* pButton : custom)
            iHidden += pButton->isHidden() ? 1 : 0;
        // Two custom layouts are loaded, so 5 - 2 = 3 buttons stay hidden.
        QCOMPARE(iHidden, 3);

        QSignalSpy picked(pPicker.get(), SIGNAL(SignalClickedBtn(int)));
        QSignalSpy hidden(pPicker.get(), SIGNAL(SignalHide()));
        ButtonAt(*pPicker, 7, 1)->click();
        ButtonAt(*pPicker, 7, 2)->click();
        // The signal carries the split type and not the position in the row. Picking a layout does
        // not emit SignalHide.
        QCOMPARE(OstraTest::SpyArguments<int>(picked), (QList<int>{203, 201}));
        QCOMPARE(hidden.count(), 0);
    }

    void maxWndNum_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("limitCustom");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QStringList>("customRow");
        // Listed in grid order, the order in which maxWndNum() collects them. Type 105 with
        // exactly 16 windows is missing because the limit is inclusive.
        const QList<int> over16{15, 16, 18, 17, 106, 107, 108};
        // With custom layouts limited too, L203 with 20 windows goes and L201 with 6 stays. The
        // next row leaves both, as the limit then applies to the fixed buttons alone.
        QTest::newRow("16, custom limited") << 16 << true << over16 << QStringList{"Edit", "L201"};
        QTest::newRow("16, custom free") << 16 << false << over16 << QStringList{"Edit", "L203", "L201"};
        // Type 7 counts 0 windows and is not above a limit of 0, so it is the one split button
        // that stays.
        QTest::newRow("0 keeps unloaded types")
            << 0 << true << QList<int>{1, 2, 3, 5, 4, 8, 15, 16, 18, 17, 100, 101, 104, 102, 103, 105, 106, 107, 108}
            << QStringList{"Edit"};
        // The largest layout has exactly 64 windows, so nothing is hidden.
        QTest::newRow("64") << 64 << true << QList<int>{} << QStringList{"Edit", "L203", "L201"};
    }

    void maxWndNum()
    {
        QFETCH(int, max);
        QFETCH(bool, limitCustom);
        QFETCH(QList<int>, hidden);
        QFETCH(QStringList, customRow);
        auto pPicker = NewPicker();
        pPicker->SetMaxWndNum(max, limitCustom);
        QList<int> actual;
        QSignalSpy picked(pPicker.get(), SIGNAL(SignalClickedBtn(int)));
        for (int r : {1, 2, 4, 5}) {
            for (int c = 0; c < 6; ++c) {
                QToolButton* pButton = ButtonAt(*pPicker, r, c);
                if (!pButton)
                    continue;
                // click() works on a hidden button as well, and the signal it emits is how the
                // test learns the button's type. The click therefore has to come before the spy's
                // last entry is read.
                pButton->click();
                if (pButton->isHidden())
                    actual << picked.last().at(0).toInt();
            }
        }
        QCOMPARE(actual, hidden);
        QCOMPARE(CustomRow(*pPicker), customRow);
    }

    void supportedTypes()
    {
        CWidgetLayoutMgr empty;
        CSelectCutNum picker(&empty, nullptr);
        // The vector starts with a 9 that must not survive, so the call replaces the content and
        // does not append to it.
        QVector<Type> types{Type(9)};
        picker.GetSupportSplitType(types);
        QVector<int> numbers;
        for (Type t : types)
            numbers << t;
        // The manager has loaded nothing, so the list does not depend on the files: twenty fixed
        // types, with 18 before 17, followed by the five custom ones.
        QCOMPARE(numbers, (QVector<int>{1,   2,   3,   4,   5,   7,   8,   15,  16,  18,  17,  100, 101,
                                        102, 103, 104, 105, 106, 107, 108, 201, 202, 203, 204, 205}));
        // The single empty text is the edit button, which is shown but has had no SetBtnText()
        // call; the custom buttons are hidden.
        QCOMPARE(CustomRow(picker), QStringList{""});
    }

    void translationContexts()
    {
        OstraTest::CRecordingTranslator translator;
        // The source text has no colon, yet the label reads "Eigene:", so the colon is added after
        // translation. The standard and wide labels carry theirs inside the source text.
        translator.AddTranslation("CSelectCutNum", "Custom Screen Layout", "Eigene");
        translator.Install();
        auto pPicker = NewPicker();
        for (const char* text : {"Standard Screen Layout:", "Wide Screen Layout:", "Custom Screen Layout", "Edit"})
            QVERIFY2(translator.Contains("CSelectCutNum", text), text);
        QCOMPARE(pPicker->findChild<QLabel*>("m_pCustomLabel")->text(), QString("Eigene:"));
        QCOMPARE(pPicker->findChild<QLabel*>("m_pStanderdLabel")->text(), QString("Standard Screen Layout:"));
    }

    void nullManager()
    {
        const QRegularExpression warning("^CSelectCutNum::\\w+: m_pLayoutMgr == NULL$");
        // Each ignoreMessage() covers one warning, and one that never arrives fails the test. This
        // one belongs to the constructor, the five below to the calls after it.
        QTest::ignoreMessage(QtWarningMsg, warning);
        CSelectCutNum picker(nullptr, nullptr);
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtWarningMsg, warning);
        picker.SetBtnText();
        picker.SetCustomLayoutBtnText();
        picker.SetMaxWndNum(4, false);
        picker.UpdatetCustomLayoutBtns();
        picker.LayoutCustomLayoutBtn();
        picker.SetBtnIcon();
        picker.SetCustomLayoutBtnIcon();
        QVector<Type> types;
        picker.GetSupportSplitType(types);
        // The list is as long as with a manager, so it can be asked for without one.
        QCOMPARE(types.size(), 25);
        picker.IsMouseIn();
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        for (QToolButton* pButton : CustomButtons(picker))
            QVERIFY(pButton->isHidden());
        QVERIFY(ButtonAt(picker, 7, 0));
        QCOMPARE(GridOf(picker)->itemAtPosition(6, 0)->widget()->objectName(), QString("m_pCustomLabel"));
    }

    void pressOutsideHides()
    {
        PressTarget target;
        // The window reaches from 0 to 600 and the picker is put at 300, 300 above it, so the
        // points pressed outside the picker still lie over this window.
        target.setGeometry(0, 0, 600, 600);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        auto pPicker = NewPicker();
        pPicker->move(300, 300);
        pPicker->show();
        QVERIFY(QTest::qWaitForWindowExposed(pPicker.get()));
        QSignalSpy hidden(pPicker.get(), SIGNAL(SignalHide()));

        const QPoint inside = pPicker->geometry().center();
        // Carries both the local and the global position, and sendEvent() returns after handling.
        // A press inside must leave the picker open.
        QMouseEvent pressIn(QEvent::MouseButtonPress, pPicker->mapFromGlobal(inside), inside, Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(pPicker.get(), &pressIn));
        QVERIFY(pPicker->isVisible());

        // Lies 20 pixels above and left of the corner, which makes the local position negative.
        const QPoint outside = pPicker->geometry().topLeft() - QPoint(20, 20);
        QMouseEvent pressOut(QEvent::MouseButtonPress, pPicker->mapFromGlobal(outside), outside, Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(pPicker.get(), &pressOut));
        QVERIFY(!pPicker->isVisible());
        // With this attribute Qt does not pass the press that closed the pop-up on to the widget
        // beneath it.
        QVERIFY(pPicker->testAttribute(Qt::WA_NoMouseReplay));

        // Through the window system: the pop-up takes the press, the window
        // under it never sees it.
        pPicker->show();
        QVERIFY(QTest::qWaitForWindowExposed(pPicker.get()));
        QTest::mousePress(target.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QTRY_VERIFY_WITH_TIMEOUT(!pPicker->isVisible(), 2000);
        // Balances the press, so that no button remains held for later tests. Pending events are
        // then processed, so that a press arriving late would still be counted.
        QTest::mouseRelease(target.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QCoreApplication::processEvents();
        QCOMPARE(target.presses, 0);
        // The picker was closed twice by presses outside, and neither emitted SignalHide.
        QCOMPARE(hidden.count(), 0);
    }

    void mouseIn()
    {
        auto pPicker = NewPicker();
        pPicker->show();
        QVERIFY(QTest::qWaitForWindowExposed(pPicker.get()));
        // Moves the real cursor. The picker is a top-level window without a frame, so its geometry
        // is already in screen coordinates.
        QCursor::setPos(pPicker->geometry().center());
        QVERIFY(pPicker->IsMouseIn());
        // Just past the lower right corner, close enough to notice a test area that is too large.
        QCursor::setPos(pPicker->geometry().bottomRight() + QPoint(5, 5));
        QVERIFY(!pPicker->IsMouseIn());
    }

    void updateFromTheFixedFile()
    {
        auto pPicker = NewPicker();
        pPicker->UpdatetCustomLayoutBtns();
        // The buttons change from 203 and 201 to the types of the fixed file, although the manager
        // had loaded the other custom file.
        QCOMPARE(CustomRow(*pPicker), (QStringList{"Edit", "L202", "L205"}));
        pPicker->SetMaxWndNum(16, true);
        // 205 has 30 windows and exceeds 16, while 202 has 4 and stays.
        QCOMPARE(CustomRow(*pPicker), (QStringList{"Edit", "L202"}));

        // A missing file empties the custom group.
        QVERIFY(QFile::remove(m_strFixedFile));
        pPicker->UpdatetCustomLayoutBtns();
        for (QToolButton* pButton : CustomButtons(*pPicker))
            QVERIFY(pButton->isHidden());
        // The manager reports the missing file by returning false, while the update above simply
        // left the custom buttons hidden.
        QVERIFY(!m_pMgr->ReLoadCustomLayout(m_strFixedFile));
    }
};

OSTRA_TEST_MAIN(TestSelectCutNum)
#include "tst_SelectCutNum.moc"
