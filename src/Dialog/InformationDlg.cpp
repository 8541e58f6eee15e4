/*
 * Shows short notices in a pop-up that the whole process shares, collecting messages that arrive
 * close together as numbered pages. A call to the static show function finds or creates the
 * pop-up, picks its owner, places it and passes the text to AddMessage. From there the page lists,
 * the counters and the link and tip flags must stay in step, because pages are drawn from them by
 * index. Page buttons only change the current number and emit a signal that redraws. A single-shot
 * timer ends the display and empties the lists.
 */
#include "Dialog/InformationDlg.h"
#include "Dialog/InformationDlg_p.h"

#include "Core/GUIToolkEvent.h"
#include "Core/InitGuiModule.h"

#include "ui_InformationDlg.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

namespace OstraGUIToolkit {

namespace {

// Null again once the pop-up is destroyed with its parent.
QPointer<CInformationDlg>& SharedInformationDlg()
{
    static QPointer<CInformationDlg> s_pInformationDlg;
    return s_pInformationDlg;
}

// Shared pop-ups that were made without an owner.
QList<QPointer<QWidget>>& SharedPopups()
{
    static QList<QPointer<QWidget>> s_lstPopups;
    return s_lstPopups;
}

// At application shutdown, like the library's singletons: a pop-up without an
// owner would otherwise outlive the application object, and a later one would
// find it with a dead font engine.
void DestroySharedPopups()
{
    // Work on a copy and empty the shared list first, so nothing that runs during the deletions
    // can change the list being walked.
    const QList<QPointer<QWidget>> popups = SharedPopups();
    SharedPopups().clear();
    for (const QPointer<QWidget>& popup : popups) {
        // A pop-up that has a parent by now is left for that parent to delete; one already
        // destroyed reads null here.
        if (popup && !popup->parent())
            delete popup.data();
    }
}

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A page's flag read as a number; a page without one reads false.
bool IsFlagSet(const QList<QString>& flags, int index)
{
    // QList::value() returns an empty string for an index out of range, -1 included, and that
    // converts to 0, so callers need no bounds check.
    return flags.value(index).toInt() != 0;
}

} // namespace

void DeleteSharedPopupAtShutdown(QWidget* popup)
{
    SharedPopups().append(popup);
    // Once per application object: its routines run and go with it.
    qRemovePostRoutine(&DestroySharedPopups);
    qAddPostRoutine(&DestroySharedPopups);
}

QRect AvailableGeometry(QWidget* widget)
{
    // Without a widget the first screen is used; with no screen at all the result is a null
    // rectangle.
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        screen = screens.isEmpty() ? nullptr : screens.first();
    }
    return screen ? screen->availableGeometry() : QRect();
}

// The three values go in through one arg() call, which replaces in a single pass, so a "%20" in
// the encoded href is not taken for a place marker. style is inserted unescaped between single
// quotes and must not contain one.
QString FolderLinkHtml(const QString& path, const QString& shownText, const QString& style)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? path : path.left(slash);
    // An empty folder would give an empty, dead href.
    const QString href = folder.isEmpty() ? QStringLiteral("file:///")
                                          : QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
    // Escaped as well: the HTML parser decodes entities inside attributes.
    return QStringLiteral("<a href=\"%1\" style='%2'>%3</a>")
        .arg(href.toHtmlEscaped(), style, shownText.toHtmlEscaped());
}

// Set by AddMessage and cleared by OnClose when the pages are dropped. HideInformation leaves it
// alone, so it can be true while the window is hidden.
bool CInformationDlg::m_bInfoDlgShow = false;

Qt::WindowFlags GetWindowFlags()
{
    return Qt::ToolTip | Qt::FramelessWindowHint;
}

QWidget* GetParent(QWidget* widget)
{
    if (!widget)
        return nullptr;
    // Tested before the search for a window above, so a pop-up for a modal dialog belongs to that
    // dialog and is destroyed with it.
    if (widget->windowModality() != Qt::NonModal)
        return widget;
    return GetIndependentWindow(widget, nullptr);
}

CInformationDlg::CInformationDlg(QWidget* parent)
    : QFrame(parent, GetWindowFlags())
    , m_pUi(new Ui_CUiSnapshotInfoWnd)
{
    m_pUi->setupUi(this);
    m_pUi->m_pLabelPic->hide();
    m_pUi->widget->hide();
    m_pUi->m_pChkPSWTipHide->hide();
    SetPagingEnabled(false, false);

    m_pHideTimer = new QTimer(this);
    m_pHideTimer->setSingleShot(true);
    connect(m_pHideTimer, &QTimer::timeout, this, &CInformationDlg::OnClose);
    // Queued, so the display time starts when the event loop runs again; a caller that stays busy
    // after posting a message does not use it up.
    connect(this, &CInformationDlg::SignalReStartTime, this, &CInformationDlg::OnReStartTime,
            Qt::QueuedConnection);

    setFixedSize(200, 150);

    connect(m_pUi->pHomePageBtn, &QPushButton::clicked, this, &CInformationDlg::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CInformationDlg::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CInformationDlg::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QPushButton::clicked, this, &CInformationDlg::OnLastPageBtnClicked);
    // Emitter and receiver are the same object, so this runs directly: the page is redrawn before
    // the emit returns.
    connect(this, &CInformationDlg::SignalPageChanged, this, &CInformationDlg::OnCurrentPageChanged);
    connect(m_pUi->m_pChkPSWTipHide, &QCheckBox::stateChanged, this, &CInformationDlg::OnPSWTipHideChkClicked);
    connect(m_pUi->m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInformationDlg::OnAnchorClicked);
}

CInformationDlg::~CInformationDlg()
{
    // Frees only the form structure; the widgets are children of this frame and go with it.
    delete m_pUi;
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool bOpenLink,
                                                          bool bPSWTip, bool bShowLast)
{
    QPointer<CInformationDlg>& dialog = SharedInformationDlg();
    if (dialog) {
        QWidget* current = dialog->parentWidget();
        // A visible pop-up stays with its present window, so messages from other windows do not
        // pull it back and forth.
        if (parent && current && m_bInfoDlgShow) {
            // On screen over a window: move onto a modal dialog only.
            if (parent->windowModality() != Qt::NonModal && parent != current)
                dialog->setParent(parent, GetWindowFlags());
        } else {
            dialog->setParent(GetParent(parent), GetWindowFlags());
        }
    } else {
        dialog = new CInformationDlg(GetParent(parent));
        // Registered even when it has a parent now, since a later call with a null parent can
        // leave it without one.
        DeleteSharedPopupAtShutdown(dialog);
    }

    // setParent() hides it.
    dialog->show();
    // QRect::right() and bottom() are the last pixels inside. An area of 1920 x 1040 at the origin
    // gives 1919 and 1039, so the 200 x 150 pop-up goes to (1719, 889).
    const QRect available = AvailableGeometry(parent);
    dialog->move(available.right() - dialog->width(), available.bottom() - dialog->height());
    dialog->AddMessage(text, bOpenLink, bPSWTip, bShowLast);
}

void CInformationDlg::HideInformation()
{
    // The timer keeps running, so a message that arrives before it fires joins the old pages.
    if (CInformationDlg* dialog = SharedInformationDlg())
        dialog->hide();
}

void CInformationDlg::AddMessage(const QString& text, bool bOpenLink, bool bPSWTip, bool bShowLast)
{
    // First page. Text and link flag must both be stored before SetText, which looks the text up
    // to choose between link and plain display.
    if (m_listText.isEmpty()) {
        SetPageChangeVisible(false);
        m_listText.append(text);
        m_nPageCount = 1;
        m_nCurrentPage = 1;
        // The label may still count the pages of before the last close.
        ShowPageLabel();
        SetTextLabelOpenExternalLinks(bOpenLink);
        SetText(text);
        SetChkPSWTipShow(bPSWTip);
        m_pUi->m_pChkPSWTipHide->setVisible(bPSWTip);
        m_bInfoDlgShow = true;
        emit SignalReStartTime();
        return;
    }

    // A repeat of the last page: shown, but neither added nor extended.
    if (text == m_listText.last() && IsFlagSet(m_listLinkFlag, m_listLinkFlag.size() - 1) == bOpenLink)
        return;

    SetPageChangeVisible(true);
    SetTextLabelOpenExternalLinks(bOpenLink);
    SetChkPSWTipShow(bPSWTip);
    m_listText.append(text);
    // A page now follows the current one, so forward is always possible; backward depends on where
    // the reader is.
    SetPagingEnabled(m_nCurrentPage != 1, true);
    // Uses the flag of the page on display, not of the new one: with page 1 showing and no tip
    // flag, a second message with a tip leaves the box hidden until its page is opened.
    m_pUi->m_pChkPSWTipHide->setVisible(IsFlagSet(m_listPSWTipFlag, m_nCurrentPage - 1));
    ++m_nPageCount;
    ShowPageLabel();
    // With one page before, the label reads "1/2" here; bShowLast then moves on to "2/2" and
    // redraws.
    if (bShowLast) {
        m_nCurrentPage = m_nPageCount;
        emit SignalPageChanged();
    }
    emit SignalReStartTime();
}

void CInformationDlg::ReStartTime()
{
    emit SignalReStartTime();
}

// Expects the text of a stored page; other text is shown literally, without markup or link.
void CInformationDlg::SetText(const QString& text)
{
    CTextBrowser* browser = m_pUi->m_pLabelPath;
    browser->setMaximumHeight(QWIDGETSIZE_MAX);
    const int page = m_listText.indexOf(text);
    if (page < 0) {
        // No page to take a link flag from.
        browser->setTextCursor(QTextCursor());
        browser->setPlainText(text);
        return;
    }
    if (IsFlagSet(m_listLinkFlag, page)) {
        browser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        browser->setText(FolderLinkHtml(
            text, text, QStringLiteral("background-color:transparent;border:none;color: rgb(255, 255, 255);")));
    } else {
        browser->setTextCursor(QTextCursor());
        browser->setText(text);
    }
}

void CInformationDlg::SetTextLabelOpenExternalLinks(bool bOpen)
{
    // Entry n belongs to page n + 1, as in m_listText; an extra or missing entry would shift the
    // flags of later pages.
    m_listLinkFlag.append(Flag(bOpen));
}

void CInformationDlg::SetChkPSWTipShow(bool bShow)
{
    m_listPSWTipFlag.append(Flag(bShow));
}

void CInformationDlg::SetPixLabelVisible(bool bVisible)
{
    m_pUi->m_pLabelPic->setVisible(bVisible);
}

void CInformationDlg::SetPageChangeVisible(bool bVisible)
{
    m_pUi->widget->setVisible(bVisible);
}

void CInformationDlg::OnClose()
{
    // The cursor over the pop-up buys another full period, which also covers a reader using the
    // page buttons, as these do not restart the timer.
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_bInfoDlgShow = true;
        emit SignalReStartTime();
        return;
    }
    m_bInfoDlgShow = false;
    // The three lists are emptied together to keep their indexes matched. m_nCurrentPage may stay,
    // since the next first message sets it to 1.
    m_listText.clear();
    m_listLinkFlag.clear();
    m_listPSWTipFlag.clear();
    m_nPageCount = 0;
    SetPagingEnabled(false, false);
    m_pHideTimer->stop();
    hide();
}

void CInformationDlg::OnAnchorClicked(const QUrl& url)
{
    // The href is fully encoded; the URL the browser hands over is the folder.
    QDesktopServices::openUrl(url);
}

void CInformationDlg::OnReStartTime()
{
    // Starting a running timer begins again from zero, so several quick messages share one period
    // counted from the last.
    m_pHideTimer->start(3000);
}

void CInformationDlg::OnHomePageClicked()
{
    m_nCurrentPage = 1;
    emit SignalPageChanged();
}

void CInformationDlg::OnPreviousBtnClicked()
{
    // No lower bound is checked here: SetPagingEnabled keeps this button disabled on page 1.
    --m_nCurrentPage;
    emit SignalPageChanged();
}

void CInformationDlg::OnNextBtnClicked()
{
    // Likewise relies on the forward buttons being disabled on the last page.
    ++m_nCurrentPage;
    emit SignalPageChanged();
}

void CInformationDlg::OnLastPageBtnClicked()
{
    m_nCurrentPage = m_nPageCount;
    emit SignalPageChanged();
}

void CInformationDlg::OnCurrentPageChanged()
{
    // Page 1 of 3 enables only forward, page 2 both directions, page 3 only backward.
    SetPagingEnabled(m_nCurrentPage != 1, m_nCurrentPage != m_nPageCount);
    ShowPageLabel();
    if (m_nCurrentPage >= 1 && m_nCurrentPage <= m_listText.size()) {
        const QString& text = m_listText.at(m_nCurrentPage - 1);
        SetText(text);
        // A text repeated on a later page takes its first page's flags.
        m_pUi->m_pChkPSWTipHide->setVisible(IsFlagSet(m_listPSWTipFlag, m_listText.indexOf(text)));
    }
}

void CInformationDlg::OnPSWTipHideChkClicked()
{
    const auto type = m_pUi->m_pChkPSWTipHide->isChecked() ? CGUIToolkEvent::PasswordTipTicked
                                                            : CGUIToolkEvent::PasswordTipCleared;
    // Handled later by the event loop, which takes ownership of the event and deletes it.
    QCoreApplication::postEvent(QCoreApplication::instance(), new CGUIToolkEvent(type));
}

QLabel* CInformationDlg::GetPictureLabel() const
{
    return m_pUi->m_pLabelPic;
}

CTextBrowser* CInformationDlg::GetPathBrowser() const
{
    return m_pUi->m_pLabelPath;
}

void CInformationDlg::SetPagingEnabled(bool bBackward, bool bForward)
{
    m_pUi->pHomePageBtn->setEnabled(bBackward);
    m_pUi->pPreviousBtn->setEnabled(bBackward);
    m_pUi->pNextBtn->setEnabled(bForward);
    m_pUi->pLastPageBtn->setEnabled(bForward);
}

void CInformationDlg::ShowPageLabel()
{
    m_pUi->m_pLabelPage->setText(QStringLiteral("%1/%2").arg(m_nCurrentPage).arg(m_nPageCount));
}

} // namespace OstraGUIToolkit
