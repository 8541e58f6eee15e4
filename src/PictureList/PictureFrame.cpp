/*
 * Builds captioned picture tiles and the paged list that shows them. A frame hands its picture to
 * an inner cell and keeps the serial and path; the list stores titles and rows per serial, so they
 * outlive the frames of one page. BuildPage finds the page record and lays out new frames in a
 * grid, filled from those maps. A tick travels from the check box through the frame's signal to
 * the list, which adds the serial.
 */
#include "PictureList/PictureFrame.h"

#include "ui_PictureFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>

namespace OstraGUIToolkit {

CPictureFrame::CPictureFrame(QWidget* parent)
    : CPicBaseLabel(parent)
    , m_pUi(new Ui_PictureFrame)
{
    m_pUi->setupUi(this);
    // The first caption label comes from the form and stays hidden until AddRowTexts has a row for
    // it.
    m_pUi->m_pLabelFirstRow->hide();
    connect(m_pUi->m_pCheckBox, SIGNAL(stateChanged(int)), this, SLOT(OnCheckBoxStateChanged(int)));
}

CPictureFrame::~CPictureFrame()
{
    delete m_pUi;
}

void CPictureFrame::PutPicture(uint uLsh, QString strPicPath)
{
    m_pUi->m_pPicLabel->setFixedSize(110, 95);
    m_pUi->m_pPicLabel->PutPicture(uLsh, strPicPath);
    m_uiPicLsh = uLsh;
    m_strPicPath = strPicPath;
}

void CPictureFrame::PutPicture(uint uLsh, const QPixmap& pixmap)
{
    // The fixed size keeps the inner cell from taking the pixmap's size.
    m_pUi->m_pPicLabel->setFixedSize(110, 95);
    m_pUi->m_pPicLabel->PutPicture(uLsh, pixmap);
    m_uiPicLsh = uLsh;
    // A path left from an earlier PutPicture would no longer match the picture shown.
    m_strPicPath.clear();
}

void CPictureFrame::SetAnimationState(int n)
{
    m_pUi->m_pPicLabel->SetAnimationState(n);
}

void CPictureFrame::SetPicTitle(const QString& strTitle)
{
    m_pUi->m_pTitleLabel->setText(strTitle);
}

void CPictureFrame::AddRowTexts(const QStringList& listNames, const QStringList& listValues)
{
    // Deleting a label also takes it out of the grid, so its cell is free for the new rows.
    qDeleteAll(m_listExtraRows);
    m_listExtraRows.clear();
    for (int i = 0; i < listNames.size(); ++i) {
        const QString strText = listNames.at(i) + QLatin1Char(' ') + listValues.value(i);
        if (i == 0) {
            m_pUi->m_pLabelFirstRow->setText(strText);
            m_pUi->m_pLabelFirstRow->setToolTip(strText);
            m_pUi->m_pLabelFirstRow->show();
            continue;
        }
        auto* pRow = new QLabel(strText, this);
        // Ignored keeps a long text from widening the tile: the label takes the width the grid
        // gives it, but not less than 80.
        pRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        pRow->setMinimumWidth(80);
        // Index 0 uses the form's label; index 1 goes to grid row 2, index 2 to row 3.
        m_pUi->m_pGridLayout->addWidget(pRow, i + 1, 1);
        m_listExtraRows.append(pRow);
    }
    m_pUi->m_pGridLayout->setContentsMargins(0, 0, 0, 0);
}

void CPictureFrame::OnCheckBoxStateChanged(int iState)
{
    const bool bSelected = (iState == Qt::Checked);
    SetSelected(bSelected);
    emit SignalFrameSelected(bSelected);
}

void CPictureFrame::OnPicLabelClicked()
{
    if (IsSelected())
        return;
    SetSelected(true);
    m_pUi->m_pPicLabel->update();
    emit SignalFrameSelected(true);
}

// ---------------------------------------------------------------------------

CPicFrameList::CPicFrameList(uint uiPicWidth, uint uiPicHeight, QWidget* parent)
    : CPicLabelList(uiPicWidth, uiPicHeight, parent)
    , m_uiFrameWidth(uiPicWidth)
    , m_uiFrameHeight(uiPicHeight)
{
}

CPictureFrame* CPicFrameList::ShownFrame(uint uLsh) const
{
    // The cast turns a missing cell, or one of another class, into null; callers then update only
    // the maps.
    return qobject_cast<CPictureFrame*>(GetPicLabel(uLsh));
}

void CPicFrameList::SetPicTitle(uint uLsh, const QString& strTitle)
{
    m_mapTitles.insert(uLsh, strTitle);
    if (CPictureFrame* pFrame = ShownFrame(uLsh))
        pFrame->SetPicTitle(strTitle);
}

void CPicFrameList::AddRowTexts(uint uLsh, const QStringList& listNames, const QStringList& listValues)
{
    m_mapRowNames.insert(uLsh, listNames);
    m_mapRowValues.insert(uLsh, listValues);
    if (CPictureFrame* pFrame = ShownFrame(uLsh))
        pFrame->AddRowTexts(listNames, listValues);
}

bool CPicFrameList::ShowPage(uint uiPageNO)
{
    CPicLabelList::ShowPage(uiPageNO);
    return false;
}

void CPicFrameList::OnShowPage(uint uiPageNO)
{
    ShowPage(uiPageNO);
}

void CPicFrameList::BuildPage(uint uiPageNO)
{
    for (tagPicGroupInfo& page : m_listPicGroupInfo) {
        if (page.uiPageNO == uiPageNO)
            PutPicture(&page);
    }
}

void CPicFrameList::PutPicture(tagPicGroupInfo* pPage)
{
    if (!pPage)
        return;
    // A widget holds one layout, so the old grid goes before the new one is installed. Deleting a
    // layout leaves the widgets it placed alive.
    delete m_pGridLayout;
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(5);
    const int iColumns = qMax(1, pPage->iColumns);
    // The smaller count guards at(i) if the page claims more pictures than it lists serials.
    const int iCount = qMin(pPage->iPicCount, pPage->listPicLsh.size());
    for (int i = 0; i < iCount; ++i) {
        auto* pFrame = new CPictureFrame(this);
        m_listPicLabels.append(pFrame);
        connect(pFrame, SIGNAL(SignalFrameSelected(bool)), this, SLOT(OnPicFrameSelected(bool)));

        const uint uLsh = pPage->listPicLsh.at(i);
        const tagPictureInfo* pInfo = FindRecord(uLsh);
        if (pInfo && pInfo->bPixmap)
            pFrame->PutPicture(uLsh, pInfo->pixmap);
        else
            pFrame->PutPicture(uLsh, pInfo ? pInfo->strPicPath : QString());
        pFrame->SetPicTitle(m_mapTitles.value(uLsh));
        pFrame->AddRowTexts(m_mapRowNames.value(uLsh), m_mapRowValues.value(uLsh));
        pFrame->setFixedSize(int(m_uiFrameWidth), int(m_uiFrameHeight));

        const int iRow = i / iColumns;
        const int iColumn = i % iColumns;
        m_pGridLayout->addWidget(pFrame, iRow, iColumn, Qt::AlignLeft | Qt::AlignTop);
        // Takes the spare width after each row: 5 pictures in 3 columns put spacers at row 0,
        // column 3 and row 1, column 2.
        if ((i + 1) % iColumns == 0 || i + 1 == iCount)
            m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), iRow,
                                   iColumn + 1);
    }
    // Takes the spare height: 5 pictures in 3 columns use rows 0 and 1, so this goes to row 5 / 3
    // + 1 = 2.
    m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                           iCount / iColumns + 1, 0);
    if (layout() != m_pGridLayout)
        setLayout(m_pGridLayout);
}

void CPicFrameList::OnPicFrameSelected(bool bSelected)
{
    // The frame's signal carries no serial, so the sender has to supply it; called outside a
    // signal, this does nothing.
    auto* pFrame = qobject_cast<CPictureFrame*>(sender());
    if (!pFrame)
        return;
    emit SignalPicFrameSelected(pFrame->GetPicLsh(), bSelected);
}

void CPicFrameList::mousePressEvent(QMouseEvent* event)
{
    // No selection or rubber band on frames: ticking selects.
    QWidget::mousePressEvent(event);
}

} // namespace OstraGUIToolkit
