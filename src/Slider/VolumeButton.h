#ifndef OSTRAGUITOOLKIT_VOLUMEBUTTON_H
#define OSTRAGUITOOLKIT_VOLUMEBUTTON_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QIcon>
#include <QToolButton>

namespace Ui {
class CVolumeWidgetUi;
}

namespace OstraGUIToolkit {

// The pop-up of CVolumeButton: a vertical volume slider above a sound on/off
// button. Volume and sound state live here.
class OSTRAGUITOOLKIT_EXPORT CVolumeWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit CVolumeWidget(QWidget* parent = nullptr);
    ~CVolumeWidget() override;

    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;
    // The host's own setting; it is not reported back.
    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;
    void SetVolumnRange(int iMin, int iMax);
    void SetOpenSoundIcon(const QIcon& icon);
    void SetCloseSoundIcon(const QIcon& icon);
    void UpdateVolumeIcon();
    QIcon GetOpenSoundIcon() const;
    QIcon GetCloseSoundIcon() const;
    QIcon GetVolumeIcon() const;
    void SetVolumnVisible(bool bVisible);
    void SetVolumeTooltipVisible(bool bVisible);

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);
    void SignalSoundBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnVolumeRangeChanged(int iMin, int iMax);
    void OnVolumeValueChanged(int iValue);
    void OnSliderValueChanged(int iValue);

private:
    Ui::CVolumeWidgetUi* m_pUi;
    bool m_bSoundOpened = false;
    QIcon m_iconOpen;
    QIcon m_iconClose;
    // Changes during a press are reported once, by the slider's release.
    bool m_bSliderPressed = false;
    bool m_bSettingVolume = false;
};

// A tool button showing the sound state; a press pops the volume pop-up up
// above it. A click on the pop-up's sound button asks the host, through
// SignalSoundOpened, to switch the sound.
class OSTRAGUITOOLKIT_EXPORT CVolumeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit CVolumeButton(QWidget* parent = nullptr);

    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;
    void SetVolumnRange(int iMin, int iMax);
    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;
    void SetOpenSoundIcon(const QIcon& icon);
    void SetCloseSoundIcon(const QIcon& icon);
    QIcon GetOpenSoundIcon() const;
    QIcon GetCloseSoundIcon() const;
    void SetVolumnVisible(bool bVisible);
    void SetSliderTipVisible(bool bVisible);

public slots:
    void OnSoundOpenedChanged(bool bOpened);
    void OnSoundBtnClicked();

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CVolumeWidget* m_pVolumeWidget;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_VOLUMEBUTTON_H
