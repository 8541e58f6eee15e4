#ifndef OSTRAGUITOOLKIT_TITLEBAR_H
#define OSTRAGUITOOLKIT_TITLEBAR_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QIcon>
#include <QMap>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace OstraGUIToolkit {

class CPushButton;

// One role button of a title bar.
struct OSTRAGUITOOLKIT_EXPORT tagTitleBtnInfo
{
    int iRole = 0;
    // Empty: no text.
    QString strText;
    // Empty: no tool tip.
    QString strToolTip;
    // Null: no icon.
    QIcon icon;
    bool bEnabled = true;
};

// The header line of a picture group: a hidden extra-information button,
// the title, a stretch, role buttons and an expand/fold button. Every user
// action is reported with the group's serial (the index); the bar changes
// nothing outside itself, not even its own expand state.
class OSTRAGUITOOLKIT_EXPORT CTitleBar : public QFrame
{
    Q_OBJECT

public:
    // The integer is not used.
    CTitleBar(int iHeight, QString strTitle, uint uIndex, QWidget* parent = nullptr);

    uint GetIndex() const;
    // Stands in front of the expand button; a role already in use keeps
    // its old button, which then reports role 0.
    void AddButton(const int& iRole, const QString& strText, const QString& strToolTip, const QIcon& icon);
    void SetButtonEnabled(int iRole, bool bEnabled);
    // Renames the expand button for the host's style sheet; no re-polish.
    void UpdateExpandBtn(bool bExpanded);
    void SetExInfoEnable(bool bEnable);

signals:
    void SignalBtnClicked(int iRole, uint uIndex);
    void SignalDbClicked(uint uIndex);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnBtnClicked();

private:
    uint m_uIndex = 0;
    QLabel* m_pTitleLabel = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    CPushButton* m_pExpandButton = nullptr;
    CPushButton* m_pExInfoButton = nullptr;
    QMap<int, QPushButton*> m_mapButtons;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TITLEBAR_H
