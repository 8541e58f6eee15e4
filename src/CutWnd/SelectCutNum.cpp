/*
 * Builds a pop-up grid of layout buttons and turns a click into a signal carrying the split type.
 * Two constant tables drive the standard and wide groups, while the custom group has one button
 * per configurable type, shown or hidden according to what the layout manager reports. The
 * constructor creates the buttons, maps them to types, then styles, places and connects them;
 * texts are filled in separately through SetBtnText. Limits and reloads later change visibility
 * and repack the custom row. Window counts and custom names are asked of the manager each time,
 * not cached here.
 */
#include "CutWnd/SelectCutNum.h"

#include "Core/InitGuiModule.h"
#include "CutWnd/WidgetLayoutMgr.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QtGlobal>

namespace OstraGUIToolkit {

namespace {

const char* const kImagePath = ":/OstraGUIToolkit/CutWnd/Images/CutWnd/";

// Table entry i describes button i of the matching list, so the tables and the lists must keep the
// same order and length.
struct ButtonPlace
{
    int iType;
    const char* pszImage;
    int iRow;
    int iColumn;
};

// In the order of the button list; the grid places differ (5 before 4,
// 104 before 102).
const ButtonPlace kStandardButtons[] = {
    {1, "Cut_1_1.png", 1, 0},   {2, "Cut_2_4.png", 1, 1},   {3, "Cut_3_6.png", 1, 2},
    {4, "Cut_3_9.png", 1, 4},   {5, "Cut_4_8.png", 1, 3},   {7, "Cut_4_13.png", 1, 5},
    {8, "Cut_4_16.png", 2, 0},  {15, "Cut_5_25.png", 2, 1}, {16, "Cut_7_32.png", 2, 2},
    {18, "Cut_6_36.png", 2, 3}, {17, "Cut_8_64.png", 2, 4},
};
// Rows 4 and 5 follow the wide-screen caption in row 3; the standard buttons fill rows 1 and 2
// under the caption in row 0.
const ButtonPlace kWideButtons[] = {
    {100, "Cut_3_4_4.png", 4, 0},  {101, "Cut_3_4_6.png", 4, 1},  {102, "Cut_3_4_9.png", 4, 3},
    {103, "Cut_3_4_12.png", 4, 4}, {104, "Cut_6_8_7.png", 4, 2},  {105, "Cut_6_8_16.png", 4, 5},
    {106, "Cut_6_8_24.png", 5, 0}, {107, "Cut_6_8_36.png", 5, 1}, {108, "Cut_6_8_48.png", 5, 2},
};
// Passed as the column span of the captions, so that they stretch over grid columns 0 to 5.
constexpr int kCaptionRowCount = 6;
// Directly below the custom caption in row 6. Column 0 belongs to the edit button and the layouts
// start at column 1.
constexpr int kCustomRow = 7;

// Looks texts up in the context "CSelectCutNum", without the namespace. tr() would use the
// namespace-qualified class name, so switching to it would miss translations stored under this
// context.
QString Translate(const char* pszText)
{
    return QCoreApplication::translate("CSelectCutNum", pszText);
}

QIcon Image(const char* pszFile)
{
    return QIcon(QLatin1String(kImagePath) + QLatin1String(pszFile));
}

void StyleButton(QToolButton* pButton, const char* pszImage, int iHeight)
{
    pButton->setIcon(Image(pszImage));
    pButton->setIconSize(QSize(21, 19));
    pButton->setFixedSize(40, iHeight);
    pButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

} // namespace

CSelectCutNum::CSelectCutNum(CWidgetLayoutMgr* pLayoutMgr, QWidget* parent)
    : QFrame(parent)
    , m_pLayoutMgr(pLayoutMgr)
{
    m_pStanderdLabel = new QLabel(Translate("Standard Screen Layout:"), this);
    m_pStanderdLabel->setObjectName(QStringLiteral("m_pStanderdLabel"));
    for (int i = 0; i < int(sizeof(kStandardButtons) / sizeof(kStandardButtons[0])); ++i)
        m_listStandardBtns.append(new QToolButton(this));
    m_pWideLabel = new QLabel(Translate("Wide Screen Layout:"), this);
    m_pWideLabel->setObjectName(QStringLiteral("m_pWideLabel"));
    for (int i = 0; i < int(sizeof(kWideButtons) / sizeof(kWideButtons[0])); ++i)
        m_listWideBtns.append(new QToolButton(this));
    m_pCustomLabel = new QLabel(Translate("Custom Screen Layout") + QLatin1Char(':'), this);
    m_pCustomLabel->setObjectName(QStringLiteral("m_pCustomLabel"));
    m_pEditBtn = new QToolButton(this);
    // Both ends of the range are included. A button exists for each configurable type even when no
    // layout is loaded for it, so that a reload only has to show or hide buttons.
    for (int i = struSplitTypeData::SplitType_ConfigurableCustomFirst;
         i <= struSplitTypeData::SplitType_ConfigurableCustomLast; ++i) {
        auto* pButton = new QToolButton(this);
        m_listCustomBtns.append(pButton);
        m_mapCustomBtns.insert(static_cast<struSplitTypeData::SplitType>(i), pButton);
    }
    m_pGridLayout = new QGridLayout(this);

    // The index links the list to its table, and the map then gives the type from the button
    // alone. Custom buttons stay out of m_listBtns and m_mapBtnTypes, which is why they have
    // separate loops elsewhere.
    for (int i = 0; i < m_listStandardBtns.size(); ++i) {
        m_mapBtnTypes.insert(m_listStandardBtns.at(i), kStandardButtons[i].iType);
        m_listBtns.append(m_listStandardBtns.at(i));
    }
    for (int i = 0; i < m_listWideBtns.size(); ++i) {
        m_mapBtnTypes.insert(m_listWideBtns.at(i), kWideButtons[i].iType);
        m_listBtns.append(m_listWideBtns.at(i));
    }

    // Qt::Popup makes the frame a window of its own even with a parent. Its geometry() is
    // therefore in screen coordinates, which IsMouseIn and event() rely on.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetBtnIcon();
    LayoutBtn();

    for (QToolButton* pButton : qAsConst(m_listBtns))
        connect(pButton, SIGNAL(clicked()), this, SLOT(OnBtnClicked()));
    for (QToolButton* pButton : qAsConst(m_listCustomBtns))
        connect(pButton, SIGNAL(clicked()), this, SLOT(OnBtnClicked()));
    // Forwarded signal to signal: the edit button has no split type, so it does not pass through
    // OnBtnClicked.
    connect(m_pEditBtn, SIGNAL(clicked()), this, SIGNAL(SignalClickedEditCustomBtn()));
}

CSelectCutNum::~CSelectCutNum() = default;

void CSelectCutNum::SetBtnIcon()
{
    m_pStanderdLabel->setFixedHeight(30);
    m_pWideLabel->setFixedHeight(30);
    for (int i = 0; i < m_listStandardBtns.size(); ++i)
        StyleButton(m_listStandardBtns.at(i), kStandardButtons[i].pszImage, 32);
    for (int i = 0; i < m_listWideBtns.size(); ++i)
        StyleButton(m_listWideBtns.at(i), kWideButtons[i].pszImage, 32);
    SetCustomLayoutBtnIcon();
}

// These buttons are 37 pixels high against 32 for the others. All custom layouts share one
// picture, so it is their text that tells them apart.
void CSelectCutNum::SetCustomLayoutBtnIcon()
{
    m_pCustomLabel->setFixedHeight(30);
    StyleButton(m_pEditBtn, "UserEdit.png", 37);
    for (QToolButton* pButton : qAsConst(m_listCustomBtns))
        StyleButton(pButton, "UserDefined.png", 37);
}

// Places are taken from the tables by index. The custom row is left to its own method because it
// has to be laid out again whenever its contents change.
void CSelectCutNum::LayoutBtn()
{
    m_pGridLayout->addWidget(m_pStanderdLabel, 0, 0, 1, kCaptionRowCount);
    for (int i = 0; i < m_listStandardBtns.size(); ++i)
        m_pGridLayout->addWidget(m_listStandardBtns.at(i), kStandardButtons[i].iRow, kStandardButtons[i].iColumn);
    m_pGridLayout->addWidget(m_pWideLabel, 3, 0, 1, kCaptionRowCount);
    for (int i = 0; i < m_listWideBtns.size(); ++i)
        m_pGridLayout->addWidget(m_listWideBtns.at(i), kWideButtons[i].iRow, kWideButtons[i].iColumn);
    LayoutCustomLayoutBtn();
    m_pGridLayout->setContentsMargins(3, 3, 3, 3);
    m_pGridLayout->setHorizontalSpacing(0);
    m_pGridLayout->setVerticalSpacing(0);
}

// Works in two passes: visibility is decided for all custom buttons first, then the visible ones
// are placed side by side in the order the manager lists their types.
void CSelectCutNum::LayoutCustomLayoutBtn()
{
    if (!m_pLayoutMgr) {
        // An empty custom group, with nothing left unplaced over the grid.
        for (QToolButton* pButton : qAsConst(m_listCustomBtns))
            pButton->hide();
        m_pGridLayout->addWidget(m_pCustomLabel, 6, 0, 1, kCaptionRowCount);
        m_pGridLayout->addWidget(m_pEditBtn, kCustomRow, 0);
        qWarning("CSelectCutNum::LayoutCustomLayoutBtn: m_pLayoutMgr == NULL");
        return;
    }
    QVector<struSplitTypeData::SplitType> vecTypes;
    m_pLayoutMgr->GetCustomLayoutType(vecTypes);
    for (auto it = m_mapCustomBtns.cbegin(); it != m_mapCustomBtns.cend(); ++it) {
        // A layout must be known to the manager and, while the limit applies, have no more windows
        // than allowed. With a limit of 9, a layout of 9 windows is shown and one of 12 is hidden
        // unless m_bLimitCustom is false. The limit is on from the start, at 64.
        const bool bShown = vecTypes.contains(it.key())
                            && (!m_bLimitCustom || m_pLayoutMgr->GetWndCountByType(it.key()) <= m_iMaxWndNum);
        it.value()->setVisible(bShown);
    }
    // Adding a widget the grid already holds moves it instead of duplicating it, so this method
    // can run repeatedly.
    m_pGridLayout->addWidget(m_pCustomLabel, 6, 0, 1, kCaptionRowCount);
    m_pGridLayout->addWidget(m_pEditBtn, kCustomRow, 0);
    // The column advances only for a button that is placed, so hidden ones leave no gap: if the
    // second of three layouts is hidden, the first and third take columns 1 and 2.
    int iColumn = 1;
    for (struSplitTypeData::SplitType eType : qAsConst(vecTypes)) {
        QToolButton* pButton = m_mapCustomBtns.value(eType);
        // isHidden() is needed here, not !isVisible(): while the pop-up itself is closed,
        // isVisible() is false for all its buttons and none would be placed. A type outside the
        // configurable range has no button and is skipped.
        if (pButton && !pButton->isHidden())
            m_pGridLayout->addWidget(pButton, kCustomRow, iColumn++);
    }
}

void CSelectCutNum::SetBtnText()
{
    if (!m_pLayoutMgr) {
        qWarning("CSelectCutNum::SetBtnText: m_pLayoutMgr == NULL");
        return;
    }
    for (QToolButton* pButton : qAsConst(m_listBtns)) {
        const auto eType = static_cast<struSplitTypeData::SplitType>(m_mapBtnTypes.value(pButton));
        pButton->setText(QString::number(m_pLayoutMgr->GetWndCountByType(eType)));
    }
    SetCustomLayoutBtnText();
}

void CSelectCutNum::SetCustomLayoutBtnText()
{
    if (!m_pLayoutMgr) {
        qWarning("CSelectCutNum::SetCustomLayoutBtnText: m_pLayoutMgr == NULL");
        return;
    }
    m_pEditBtn->setText(Translate("Edit"));
    // Hidden buttons get their names too, so they are up to date when a later layout pass shows
    // them.
    for (auto it = m_mapCustomBtns.cbegin(); it != m_mapCustomBtns.cend(); ++it)
        it.value()->setText(m_pLayoutMgr->GetLayoutNameByType(it.key()));
}

void CSelectCutNum::SetMaxWndNum(int iMaxWndNum, bool bLimitCustom)
{
    // Both values are stored before the manager is checked, because LayoutCustomLayoutBtn reads
    // them from the members.
    m_iMaxWndNum = iMaxWndNum;
    m_bLimitCustom = bLimitCustom;
    if (!m_pLayoutMgr) {
        qWarning("CSelectCutNum::SetMaxWndNum: m_pLayoutMgr == NULL");
        return;
    }
    for (QToolButton* pButton : qAsConst(m_listBtns)) {
        const auto eType = static_cast<struSplitTypeData::SplitType>(m_mapBtnTypes.value(pButton));
        // A count equal to the limit stays visible. Unlike the custom buttons, these keep their
        // grid places when others are hidden.
        pButton->setVisible(m_pLayoutMgr->GetWndCountByType(eType) <= m_iMaxWndNum);
    }
    LayoutCustomLayoutBtn();
}

void CSelectCutNum::UpdatetCustomLayoutBtns()
{
    if (!m_pLayoutMgr) {
        qWarning("CSelectCutNum::UpdatetCustomLayoutBtns: m_pLayoutMgr == NULL");
        return;
    }
    // The reload has to come first, since the names and the visibility set below are read from the
    // manager. The limits from the last SetMaxWndNum still apply.
    m_pLayoutMgr->ReLoadCustomLayout(GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml")));
    SetCustomLayoutBtnText();
    LayoutCustomLayoutBtn();
}

// Lists the types the pop-up has buttons for, in button order with the custom range last. Hidden
// buttons and custom types with no loaded layout are included.
void CSelectCutNum::GetSupportSplitType(QVector<struSplitTypeData::SplitType>& vecTypes)
{
    vecTypes.clear();
    for (QToolButton* pButton : qAsConst(m_listBtns))
        vecTypes.append(static_cast<struSplitTypeData::SplitType>(m_mapBtnTypes.value(pButton)));
    for (int i = struSplitTypeData::SplitType_ConfigurableCustomFirst;
         i <= struSplitTypeData::SplitType_ConfigurableCustomLast; ++i)
        vecTypes.append(static_cast<struSplitTypeData::SplitType>(i));
}

bool CSelectCutNum::IsMouseIn()
{
    // QCursor::pos() is a screen position and can be compared directly because the frame is a
    // top-level window.
    return geometry().contains(QCursor::pos());
}

void CSelectCutNum::OnBtnClicked()
{
    // sender() is null when the slot is called directly rather than by a signal, and then nothing
    // is emitted.
    auto* pButton = qobject_cast<QToolButton*>(sender());
    if (!pButton)
        return;
    auto it = m_mapBtnTypes.constFind(pButton);
    if (it != m_mapBtnTypes.cend()) {
        emit SignalClickedBtn(it.value());
        return;
    }
    // This map is keyed by type, so the button has to be searched for by value. The pop-up is not
    // hidden here after a choice; that is left to whoever receives the signal.
    for (auto custom = m_mapCustomBtns.cbegin(); custom != m_mapCustomBtns.cend(); ++custom) {
        if (custom.value() == pButton) {
            emit SignalClickedBtn(custom.key());
            return;
        }
    }
}

// An open pop-up receives mouse presses made outside it as well, which is how an outside press
// gets here. Presses on a button go to the button first.
bool CSelectCutNum::event(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QFrame::event(event);
    auto* pMouseEvent = dynamic_cast<QMouseEvent*>(event);
    if (pMouseEvent && !geometry().contains(pMouseEvent->globalPos())) {
        // Not replayed to the widget under the mouse.
        setAttribute(Qt::WA_NoMouseReplay);
        // The attribute above has to be set before this call, because Qt decides about replaying
        // the press when the pop-up closes.
        hide();
    }
    // Presses on the frame's bare area are consumed too, so they neither close the pop-up nor
    // reach QFrame's handling.
    return true;
}

void CSelectCutNum::showEvent(QShowEvent* /*event*/)
{
}

} // namespace OstraGUIToolkit
