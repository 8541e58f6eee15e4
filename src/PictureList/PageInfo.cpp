/*
 * Shows page numbers one block at a time and reports the page chosen. ShowSelectedPage() rebuilds
 * the strip around a page and emits it; the two block buttons work out a target page and go
 * through it. A click on a number stays within the block, so it only records and emits the page.
 * The page count has to be set before a page is selected, because the selection is clamped to it.
 */
#include "PictureList/PageInfo.h"

#include "Button/PushButton.h"
#include "Button/SegmentButton.h"

#include <QHBoxLayout>
#include <QSpacerItem>

namespace OstraGUIToolkit {

namespace {

const unsigned int kBlockSize = 10;

} // namespace

CPageInfo::CPageInfo(QWidget* parent)
    : QFrame(parent)
    , m_pPageBtn(new CSelfDrawnButton(int(kBlockSize), this))
    , m_pBtnPrevious(new CPushButton(tr("Previous"), this))
    , m_pBtnNext(new CPushButton(tr("Next"), this))
    , m_pLayout(new QHBoxLayout(this))
    , m_pSpacer(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    QStringList listText;
    for (unsigned int i = 0; i < kBlockSize; ++i)
        listText.append(QString::number(i));
    m_pPageBtn->SetTextList(listText);
    m_pPageBtn->setFixedHeight(22);
    m_pBtnPrevious->setFixedHeight(22);
    m_pBtnNext->setFixedHeight(22);

    m_pLayout->setContentsMargins(0, 2, 0, 2);
    m_pLayout->addItem(m_pSpacer);
    m_pLayout->addWidget(m_pBtnPrevious);
    m_pLayout->addWidget(m_pPageBtn);
    m_pLayout->addWidget(m_pBtnNext);
    resize(464, 32);
    HideAllPage();

    connect(m_pBtnPrevious, &QAbstractButton::clicked, this, &CPageInfo::OnClickedPrior);
    connect(m_pBtnNext, &QAbstractButton::clicked, this, &CPageInfo::OnClickedNext);
    connect(m_pPageBtn, &CSelfDrawnButton::SignalCurChanged, this, &CPageInfo::OnClickPage);
}

// Labels, selection and block buttons are not set here; they follow with the next
// ShowSelectedPage().
void CPageInfo::SetPageInfo(unsigned int count)
{
    if (count == m_uiPageCount)
        return;
    m_uiPageCount = count;
    m_pPageBtn->SetCurShowCount(int(qMin(count, kBlockSize)));
}

void CPageInfo::ShowSelectedPage(unsigned int page)
{
    if (page == 0 || m_uiPageCount == 0) {
        HideAllPage();
        return;
    }
    const unsigned int uiPage = qMin(page, m_uiPageCount);
    // Blocks count from 0. The subtraction keeps page 10 in block 0; page 11 is the first of block
    // 1.
    const unsigned int uiBlock = (uiPage - 1) / kBlockSize;
    // With 25 pages the last block is 2, so page 20 in block 1 shows "Next" and page 21 in block 2
    // hides it.
    m_pBtnNext->setVisible(uiBlock < (m_uiPageCount - 1) / kBlockSize);
    m_pBtnPrevious->setVisible(uiPage > kBlockSize);

    // Counted in 64 bits: the last block of the unsigned range ends past it.
    QStringList listText;
    // Page 23 of 25 lies in block 2: the labels run from 21 to min(30, 25) = 25, and the selected
    // segment is 23 - 20 - 1 = 2.
    const quint64 ullFirst = quint64(uiBlock) * kBlockSize + 1;
    const quint64 ullLast = qMin(ullFirst + kBlockSize - 1, quint64(m_uiPageCount));
    for (quint64 i = ullFirst; i <= ullLast; ++i)
        listText.append(QString::number(i));
    m_nCurSegment = int(uiPage - uiBlock * kBlockSize - 1);
    m_pPageBtn->SetCurShowCount(listText.size());
    m_pPageBtn->SetTextList(listText);
    {
        // The selection moved here is reported once, below.
        m_bSelecting = true;
        m_pPageBtn->SetCurIndex(m_nCurSegment);
        m_bSelecting = false;
    }
    m_pPageBtn->show();

    m_uiCurPage = listText.at(m_nCurSegment).toUInt();
    // Sent even if the page is the same as before, so a repeated call reports again.
    emit SignalShowPage(m_uiCurPage);
}

void CPageInfo::HideAllPage()
{
    m_pPageBtn->hide();
    m_pBtnPrevious->hide();
    m_pBtnNext->hide();
}

void CPageInfo::OnClickPage()
{
    if (m_bSelecting)
        return;
    // Text that is not a number converts to 0 and is dropped below.
    const unsigned int uiPage = m_pPageBtn->GetCurSelText().toUInt();
    if (uiPage == 0 || uiPage == m_uiCurPage)
        return;
    m_uiCurPage = uiPage;
    m_nCurSegment = int((uiPage - 1) % kBlockSize);
    emit SignalShowPage(m_uiCurPage);
}

void CPageInfo::OnClickedNext()
{
    if (m_uiPageCount == 0 || m_uiCurPage == 0)
        return;
    // From page 13 this is 12 / 10 * 10 + 10 + 1 = 21, the first page of the next block. The
    // 64-bit sum cannot wrap near the top of the unsigned range.
    const quint64 ullNext = quint64(m_uiCurPage - 1) / kBlockSize * kBlockSize + kBlockSize + 1;
    ShowSelectedPage(unsigned(qMin(ullNext, quint64(m_uiPageCount))));
}

void CPageInfo::OnClickedPrior()
{
    if (m_uiPageCount == 0 || m_uiCurPage == 0)
        return;
    const unsigned int uiBlock = (m_uiCurPage - 1) / kBlockSize;
    // The first block has no block before it.
    if (uiBlock == 0)
        return;
    // From page 23 the block is 2, so the target is 1 * 10 + 1 = 11, the first page of the block
    // before.
    ShowSelectedPage((uiBlock - 1) * kBlockSize + 1);
}

} // namespace OstraGUIToolkit
