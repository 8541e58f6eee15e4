/*
 * Shows the most recent snapshot in one pop-up shared by the process and opens a larger preview on
 * double click. ShowInformationAtScreenRightBottom creates or reuses the pop-up, places it, and
 * passes the path to SetFilePath, which keeps it in m_strFilePath for the double click to hand on.
 */
#include "Dialog/SnapshotInfoWnd.h"

#include "Dialog/InformationDlg_p.h"
#include "Dialog/SnapShotDialog.h"
#include "Widget/TextEdit.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace OstraGUIToolkit {

namespace {

const char* const kMissingPicture = ":images/Import/importStream.png";

} // namespace

CSnapshotInfoWnd::CSnapshotInfoWnd(QWidget* parent)
    : CInformationDlg(parent)
{
    SetPixLabelVisible(true);
    SetTextLabelOpenExternalLinks(true);
    SetPageChangeVisible(false);
}

CSnapshotInfoWnd::~CSnapshotInfoWnd() = default;

void CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(const QString& strFilePath, QWidget* parent)
{
    // Null again once the pop-up is closed or goes with its parent.
    static QPointer<CSnapshotInfoWnd> s_pSnapshotInfoWnd;
    if (s_pSnapshotInfoWnd) {
        // setParent() hides the widget, so the show() below is needed even if the pop-up was on
        // screen.
        s_pSnapshotInfoWnd->setParent(GetParent(parent), GetWindowFlags());
    } else {
        s_pSnapshotInfoWnd = new CSnapshotInfoWnd(GetParent(parent));
        s_pSnapshotInfoWnd->setAttribute(Qt::WA_DeleteOnClose);
        DeleteSharedPopupAtShutdown(s_pSnapshotInfoWnd);
    }
    const QRect available = AvailableGeometry(parent);
    // QRect::right() is left + width - 1: on a 1920 pixel wide area starting at 0, a 300 pixel
    // pop-up lands at x = 1919 - 300 = 1619.
    s_pSnapshotInfoWnd->move(available.right() - s_pSnapshotInfoWnd->width(),
                             available.bottom() - s_pSnapshotInfoWnd->height());
    s_pSnapshotInfoWnd->SetFilePath(strFilePath);
    s_pSnapshotInfoWnd->show();
    s_pSnapshotInfoWnd->ReStartTime();
}

void CSnapshotInfoWnd::SetFilePath(const QString& strFilePath)
{
    m_strFilePath = strFilePath;
    CTextBrowser* browser = GetPathBrowser();
    const int width = browser->contentsRect().width() - 8;
    const QString elided = QFontMetrics(font()).elidedText(strFilePath, Qt::ElideRight, width, Qt::TextShowMnemonic);
    browser->setText(FolderLinkHtml(strFilePath, elided, QStringLiteral("color: rgb(255, 255, 255);")));
    // The resource picture covers only a path that does not exist.
    GetPictureLabel()->setPixmap(QFile::exists(strFilePath) ? QPixmap(strFilePath)
                                                            : QPixmap(QString::fromLatin1(kMissingPicture)));
}

void CSnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // One preview for every pop-up, while it lives.
    static QPointer<CSnapShotDialog> s_pSnapShotDialog;
    if (!s_pSnapShotDialog) {
        // Parented to the pop-up's parent, not the pop-up, so deleting the pop-up leaves the
        // preview open.
        s_pSnapShotDialog = new CSnapShotDialog(parentWidget());
        DeleteSharedPopupAtShutdown(s_pSnapShotDialog);
    }
    s_pSnapShotDialog->SetSnapFile(m_strFilePath);
    s_pSnapShotDialog->show();
    // Hiding does not trigger WA_DeleteOnClose, which acts on close.
    hide();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace OstraGUIToolkit
