#ifndef OSTRAGUITOOLKIT_PAGERCTRL_H
#define OSTRAGUITOOLKIT_PAGERCTRL_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>

namespace Ui {
class CPagerCtrl;
}

namespace OstraGUIToolkit {

class CIntValidator;

// At most nine page numbers for any page count, with "..." gaps around the
// current page, previous and next buttons and a go-to field. Reports the
// page to show, counted from 1.
class OSTRAGUITOOLKIT_EXPORT CPagerCtrl : public QFrame
{
    Q_OBJECT

public:
    explicit CPagerCtrl(QWidget* parent = nullptr);
    ~CPagerCtrl() override;

    void SetPageCount(unsigned int count);
    void ShowSelectedPage(unsigned int page);
    void ChangePager();

signals:
    void SignalShowPage(uint uiPageNO);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnBtnPreviousClicked();
    void OnBtnNextClicked();
    void OnBtnGotoPageClicked();
    void OnPageClicked();

private:
    // Buttons, texts and selection for the current page, then its report.
    void ShowCurrentPage();
    int SelectedSegment() const;

    ::Ui::CPagerCtrl* m_pUi;
    unsigned int m_uiCurPage = 0;
    unsigned int m_uiPageCount = 0;
    CIntValidator* m_pValidator;
    // Set while the pager moves its own selection.
    bool m_bChangingPager = false;
    // Where the last click on the numbers ended, to tell the two gaps apart.
    int m_nReleaseX = 0;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PAGERCTRL_H
