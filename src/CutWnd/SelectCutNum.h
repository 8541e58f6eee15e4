#ifndef OSTRAGUITOOLKIT_SELECTCUTNUM_H
#define OSTRAGUITOOLKIT_SELECTCUTNUM_H

#include "Core/GUIToolkitGlobal.h"
#include "CutWnd/SplitTypeData.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QVector>

class QEvent;
class QGridLayout;
class QLabel;
class QShowEvent;
class QToolButton;

namespace OstraGUIToolkit {

class CWidgetLayoutMgr;

// The pop-up from which the user picks a split type: picture buttons of the
// standard, wide-screen and custom layouts under three captions, each showing
// its window count (a custom one its name). A press outside hides it.
class OSTRAGUITOOLKIT_EXPORT CSelectCutNum : public QFrame
{
    Q_OBJECT

public:
    // The manager is not owned; without one the custom group stays empty and
    // every call that needs it warns.
    CSelectCutNum(CWidgetLayoutMgr* pLayoutMgr, QWidget* parent = nullptr);
    ~CSelectCutNum() override;

    void SetBtnIcon();
    void SetCustomLayoutBtnIcon();
    void LayoutBtn();
    void LayoutCustomLayoutBtn();
    // Window counts under the standard and wide buttons, names under the
    // custom ones; the host calls it once the manager has loaded.
    void SetBtnText();
    void SetCustomLayoutBtnText();
    // Hides the buttons of layouts with more windows; custom buttons only
    // when bLimitCustom is set.
    void SetMaxWndNum(int iMaxWndNum, bool bLimitCustom);
    // Reloads the custom layouts from the custom-layout file.
    void UpdatetCustomLayoutBtns();
    void GetSupportSplitType(QVector<struSplitTypeData::SplitType>& vecTypes);
    bool IsMouseIn();

signals:
    void SignalClickedBtn(int iSplitType);
    void SignalHide();
    void SignalClickedEditCustomBtn();

public slots:
    void OnBtnClicked();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CWidgetLayoutMgr* m_pLayoutMgr = nullptr;
    QLabel* m_pStanderdLabel = nullptr;
    QList<QToolButton*> m_listStandardBtns;
    QLabel* m_pWideLabel = nullptr;
    QList<QToolButton*> m_listWideBtns;
    QLabel* m_pCustomLabel = nullptr;
    QToolButton* m_pEditBtn = nullptr;
    QList<QToolButton*> m_listCustomBtns;
    QGridLayout* m_pGridLayout = nullptr;
    QMap<QToolButton*, int> m_mapBtnTypes;
    QList<QToolButton*> m_listBtns;
    QMap<struSplitTypeData::SplitType, QToolButton*> m_mapCustomBtns;
    int m_iMaxWndNum = 64;
    bool m_bLimitCustom = true;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SELECTCUTNUM_H
