#ifndef OSTRAGUITOOLKIT_INFORMATIONDLG_H
#define OSTRAGUITOOLKIT_INFORMATIONDLG_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class QTimer;
class QUrl;
class Ui_CUiSnapshotInfoWnd;

namespace OstraGUIToolkit {

class CTextBrowser;

// The window flags of the bottom-right pop-ups: a frameless tool-tip window.
OSTRAGUITOOLKIT_EXPORT Qt::WindowFlags GetWindowFlags();
// A pop-up's parent: a modal widget itself, else the nearest window above it.
OSTRAGUITOOLKIT_EXPORT QWidget* GetParent(QWidget* widget);

// The process-wide notification in the bottom-right corner of the available
// screen area. Each message becomes a page; the pop-up hides 3000 ms after
// the last one unless the cursor rests on it, and then forgets its pages.
class OSTRAGUITOOLKIT_EXPORT CInformationDlg : public QFrame
{
    Q_OBJECT

public:
    explicit CInformationDlg(QWidget* parent = nullptr);
    ~CInformationDlg() override;

    // bOpenLink: the text is a file path, shown as a link to its folder.
    // bPSWTip: the page shows the password-tip check box. bShowLast: jump to
    // the new page. A repeat of the last page (same text and link flag) adds
    // nothing and does not extend the display time.
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr,
                                                   bool bOpenLink = false, bool bPSWTip = false,
                                                   bool bShowLast = false);
    // Hides the shared pop-up; its pages stay.
    static void HideInformation();

    // Restarts the hide timer once control is back in the event loop.
    void ReStartTime();
    void SetText(const QString& text);
    // These two only append a page's flag: call each once per page.
    void SetTextLabelOpenExternalLinks(bool bOpen);
    void SetChkPSWTipShow(bool bShow);
    void SetPixLabelVisible(bool bVisible);
    void SetPageChangeVisible(bool bVisible);

    // True while the shared pop-up is considered on screen.
    static bool m_bInfoDlgShow;

signals:
    void SignalReStartTime();
    void SignalPageChanged();

protected:
    // The form's picture label and path browser, for derived pop-ups.
    QLabel* GetPictureLabel() const;
    CTextBrowser* GetPathBrowser() const;

private slots:
    void OnClose();
    void OnAnchorClicked(const QUrl& url);
    void OnReStartTime();
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnCurrentPageChanged();
    void OnPSWTipHideChkClicked();

private:
    void AddMessage(const QString& text, bool bOpenLink, bool bPSWTip, bool bShowLast);
    void SetPagingEnabled(bool bBackward, bool bForward);
    void ShowPageLabel();

    Ui_CUiSnapshotInfoWnd* m_pUi = nullptr;
    QTimer* m_pHideTimer = nullptr;
    QList<QString> m_listText;
    QList<QString> m_listLinkFlag;
    QList<QString> m_listPSWTipFlag;
    int m_nPageCount = 0;
    int m_nCurrentPage = 1;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_INFORMATIONDLG_H
