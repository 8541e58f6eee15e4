#ifndef OSTRAGUITOOLKIT_PAGEINFO_H
#define OSTRAGUITOOLKIT_PAGEINFO_H

#include "Core/GUIToolkitGlobal.h"
// Both page-number strips are reached through this header.
#include "PictureList/PagerCtrl.h"

#include <QFrame>

class QHBoxLayout;
class QSpacerItem;

namespace OstraGUIToolkit {

class CPushButton;
class CSelfDrawnButton;

// Pages in blocks of ten: "Previous", up to ten page numbers, "Next".
// Reports the page to show, counted from 1.
class OSTRAGUITOOLKIT_EXPORT CPageInfo : public QFrame
{
    Q_OBJECT

public:
    explicit CPageInfo(QWidget* parent = nullptr);

    void SetPageInfo(unsigned int count);
    // Page 0, or any page while there are none, hides the strip.
    void ShowSelectedPage(unsigned int page);
    void HideAllPage();

signals:
    void SignalShowPage(uint uiPageNO);

private slots:
    void OnClickPage();
    void OnClickedNext();
    void OnClickedPrior();

private:
    CSelfDrawnButton* m_pPageBtn;
    CPushButton* m_pBtnPrevious;
    CPushButton* m_pBtnNext;
    unsigned int m_uiPageCount = 0;
    unsigned int m_uiCurPage = 0;
    int m_nCurSegment = 0;
    QHBoxLayout* m_pLayout;
    QSpacerItem* m_pSpacer;
    // Set while the strip moves its own selection.
    bool m_bSelecting = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PAGEINFO_H
