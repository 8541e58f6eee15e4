/*
 * Runs a strip of nine segments that holds the first page, the last page and a window around the
 * current one, with gaps between. A page change ends in ShowCurrentPage(), which sets the buttons,
 * rebuilds the strip and emits the page. "Previous" and "Next" only move the strip's selection;
 * its change signal then leads through OnPageClicked(). The rebuild moves the selection too, and
 * m_bChangingPager keeps that from being taken for a click. The page count has to be set before a
 * page is selected.
 */
#include "PictureList/PagerCtrl.h"

#include "Button/SegmentButton.h"
#include "LineEdit/Validator.h"
#include "ui_PagerCtrl.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include <limits>

namespace OstraGUIToolkit {

namespace {

const int kSegmentCount = 9;
// Clicks on a gap are recognised by this very text, so the labels and the comparison must share
// it.
const QString kGap = QStringLiteral("...");

} // namespace

CPagerCtrl::CPagerCtrl(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new ::Ui::CPagerCtrl)
    , m_pValidator(nullptr)
{
    m_pUi->setupUi(this);

    QStringList listText;
    for (int i = 1; i <= kSegmentCount; ++i)
        listText.append(QString::number(i));
    m_pUi->m_pPageBtn->SetButtonCount(kSegmentCount);
    m_pUi->m_pPageBtn->SetTextList(listText);
    m_pUi->m_pPageBtn->setFixedHeight(22);
    // The filter records where the mouse was released, which SelectedSegment() needs to tell the
    // two gaps apart.
    m_pUi->m_pPageBtn->installEventFilter(this);

    // One validator for the pager's life; page-count changes move its range.
    m_pValidator = new CIntValidator(1, 0, this);
    m_pUi->m_pEditPage->setValidator(m_pValidator);

    connect(m_pUi->m_pPageBtn, &CSelfDrawnButton::SignalCurChanged, this, &CPagerCtrl::OnPageClicked);
    connect(m_pUi->m_pBtnPrevious, &QAbstractButton::clicked, this, &CPagerCtrl::OnBtnPreviousClicked);
    connect(m_pUi->m_pBtnNext, &QAbstractButton::clicked, this, &CPagerCtrl::OnBtnNextClicked);
    connect(m_pUi->m_pBtnGotoPage, &QAbstractButton::clicked, this, &CPagerCtrl::OnBtnGotoPageClicked);
    connect(m_pUi->m_pEditPage, &QLineEdit::returnPressed, this, &CPagerCtrl::OnBtnGotoPageClicked);
}

CPagerCtrl::~CPagerCtrl()
{
    // Frees only the structure of pointers; the widgets are children of this frame and go with it.
    delete m_pUi;
}

void CPagerCtrl::SetPageCount(unsigned int count)
{
    if (count == m_uiPageCount)
        return;
    m_uiPageCount = count;
    m_pUi->m_pEditPage->clear();
    // The validator works with int, so a larger count is capped instead of turning negative.
    m_pValidator->setRange(1, int(qMin<unsigned int>(count, std::numeric_limits<int>::max())));
    m_pUi->m_pPageBtn->SetCurShowCount(int(qMin<unsigned int>(count, kSegmentCount)));
}

void CPagerCtrl::ShowSelectedPage(unsigned int page)
{
    if (page == 0 || page > m_uiPageCount)
        return;
    m_uiCurPage = page;
    ShowCurrentPage();
}

void CPagerCtrl::ShowCurrentPage()
{
    m_pUi->m_pBtnPrevious->setVisible(m_uiCurPage != 1);
    m_pUi->m_pBtnNext->setVisible(m_uiCurPage != m_uiPageCount);
    // Runs before the signal, so a receiver finds the strip already on the new page.
    ChangePager();
    emit SignalShowPage(m_uiCurPage);
}

void CPagerCtrl::ChangePager()
{
    // Signed, so that no difference wraps around.
    const qint64 n = m_uiPageCount;
    const qint64 c = m_uiCurPage;
    QStringList listText;
    qint64 nSelected = 0;
    if (n <= kSegmentCount) {
        // All nine labels are written even for fewer pages; the count to show was passed on in
        // SetPageCount().
        for (int i = 1; i <= kSegmentCount; ++i)
            listText << QString::number(i);
        nSelected = c - 1;
    } else if (c <= 5) {
        // Page 5 of 20 gives 1 2 3 4 5 6 7 ... 20 with segment 4 selected.
        for (int i = 1; i <= 7; ++i)
            listText << QString::number(i);
        listText << kGap << QString::number(n);
        nSelected = c - 1;
    } else if (c >= n - 4) {
        // Page 18 of 20 gives 1 ... 14 15 16 17 18 19 20, and the selected segment is 18 - 20 + 8
        // = 6.
        listText << QStringLiteral("1") << kGap;
        for (qint64 i = n - 6; i <= n; ++i)
            listText << QString::number(i);
        nSelected = c - n + 8;
    } else {
        // Page 10 of 20 gives 1 ... 8 9 10 11 12 ... 20, with the current page in the middle
        // segment.
        listText << QStringLiteral("1") << kGap;
        for (qint64 i = c - 2; i <= c + 2; ++i)
            listText << QString::number(i);
        listText << kGap << QString::number(n);
        nSelected = 4;
    }
    m_pUi->m_pPageBtn->SetTextList(listText);

    if (nSelected < 0 || nSelected >= kSegmentCount)
        return;
    // The caller reports the page; the handler this re-enters must not.
    const QScopedValueRollback<bool> guard(m_bChangingPager, true);
    m_pUi->m_pPageBtn->SetCurIndex(int(nSelected));
}

int CPagerCtrl::SelectedSegment() const
{
    const CSelfDrawnButton* pPageBtn = m_pUi->m_pPageBtn;
    const QString strText = pPageBtn->GetCurSelText();
    if (strText.isEmpty())
        return -1;
    QList<int> listFound;
    // The segment is found by comparing labels with the selected text; page numbers occur once in
    // the strip, so they give a single match.
    for (int i = 0; i < kSegmentCount; ++i) {
        if (pPageBtn->GetButtonText(i) == strText)
            listFound.append(i);
    }
    if (listFound.isEmpty())
        return -1;
    // Only the two gaps share a text: the left one lies in the left half of
    // the strip, the right one in the right half.
    if (listFound.size() > 1)
        return m_nReleaseX < pPageBtn->width() / 2 ? listFound.first() : listFound.last();
    return listFound.first();
}

void CPagerCtrl::OnPageClicked()
{
    if (m_bChangingPager)
        return;
    const QString strText = m_pUi->m_pPageBtn->GetCurSelText();
    bool bNumber = false;
    // A gap does not convert to a number and falls through to the handling below.
    const unsigned int uiPage = strText.toUInt(&bNumber);
    if (bNumber && uiPage > 0) {
        m_uiCurPage = uiPage;
        ShowCurrentPage();
        return;
    }
    if (strText != kGap)
        return;

    // Gaps sit only in segments 1 and 7, and a click on one leads to the page just outside the
    // window. In 1 ... 8 9 10 11 12 ... 20 the left gap gives 8 - 1 = 7 and the right one 12 + 1 =
    // 13.
    const int nSegment = SelectedSegment();
    unsigned int uiNeighbour = 0;
    if (nSegment == 7)
        uiNeighbour = m_pUi->m_pPageBtn->GetButtonText(6).toUInt(&bNumber) + 1;
    else if (nSegment == 1)
        uiNeighbour = m_pUi->m_pPageBtn->GetButtonText(2).toUInt(&bNumber) - 1;
    else
        return;
    if (!bNumber)
        return;
    // The rebuilt strip selects another segment; that re-entry is quiet, so
    // the gap click reports the page itself.
    m_uiCurPage = uiNeighbour;
    ShowCurrentPage();
}

void CPagerCtrl::OnBtnPreviousClicked()
{
    if (m_uiPageCount == 0 || m_uiCurPage == 0)
        return;
    // ChangePager() places the current page so that the segments beside it hold the neighbouring
    // page numbers. One segment is therefore one page, and the step does not land on a gap.
    const int nSegment = SelectedSegment();
    if (nSegment > 0)
        m_pUi->m_pPageBtn->SetCurIndex(nSegment - 1);
}

void CPagerCtrl::OnBtnNextClicked()
{
    // The last test matters for short lists: on page 5 of 5 the next segment still carries the
    // label 6.
    if (m_uiPageCount == 0 || m_uiCurPage == 0 || m_uiCurPage >= m_uiPageCount)
        return;
    const int nSegment = SelectedSegment();
    if (nSegment >= 0 && nSegment + 1 < kSegmentCount)
        m_pUi->m_pPageBtn->SetCurIndex(nSegment + 1);
}

// Reached from the button and from the Return key. QLineEdit sends returnPressed only for text its
// validator accepts, while a button click comes with whatever the field holds.
void CPagerCtrl::OnBtnGotoPageClicked()
{
    const QString strText = m_pUi->m_pEditPage->text().trimmed();
    if (strText.isEmpty())
        return;
    const unsigned int uiPage = strText.toUInt();
    if (uiPage == m_uiCurPage)
        return;
    m_uiCurPage = uiPage;
    if (uiPage < 1 || uiPage > m_uiPageCount)
        return;
    ShowCurrentPage();
}

bool CPagerCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // An event filter runs before the watched widget handles the event, so the position is already
    // stored when the release changes the selection.
    if (watched == m_pUi->m_pPageBtn && event->type() == QEvent::MouseButtonRelease)
        m_nReleaseX = static_cast<QMouseEvent*>(event)->pos().x();
    return QFrame::eventFilter(watched, event);
}

} // namespace OstraGUIToolkit
