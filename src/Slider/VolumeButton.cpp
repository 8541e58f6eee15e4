/*
 * Implements a button and the volume pop-up it owns. The button keeps its own icons but passes
 * volume, range and sound state straight to the pop-up, whose signals come back through the
 * connections made in the constructor. A slider change leaves at once for wheel and keys, but at
 * the release for a mouse press. A click on the sound button changes no state; that happens when
 * OpenSound or CloseSound is called.
 */
#include "Slider/VolumeButton.h"

#include "Core/InitGuiModule.h"
#include "ui_VolumeWidget.h"

#include <QMouseEvent>

namespace OstraGUIToolkit {

CVolumeWidget::CVolumeWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_pUi(new Ui::CVolumeWidgetUi)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(27, 128);
    connect(m_pUi->m_pVolumeSlider, &CSlider::SignalValueChangedReleased, this,
            &CVolumeWidget::SignalVolumeValueChanged);
    connect(m_pUi->m_pVolumnBtn, &QAbstractButton::clicked, this, &CVolumeWidget::SignalSoundBtnClicked);
    // Wheel and keys change the volume without a release; they are reported
    // as they happen.
    connect(m_pUi->m_pVolumeSlider, &QAbstractSlider::valueChanged, this, &CVolumeWidget::OnSliderValueChanged);
    // The filter sees a press before the slider does, so the pressed flag is already set when that
    // press changes the value.
    m_pUi->m_pVolumeSlider->installEventFilter(this);
}

CVolumeWidget::~CVolumeWidget()
{
    delete m_pUi;
}

void CVolumeWidget::OpenSound()
{
    if (m_bSoundOpened)
        return;
    // Stored before the signal goes out, so a slot that asks IsSoundOpened gets the new state and
    // one that calls OpenSound again returns at once.
    m_bSoundOpened = true;
    UpdateVolumeIcon();
    emit SignalSoundOpened(true);
}

void CVolumeWidget::CloseSound()
{
    if (!m_bSoundOpened)
        return;
    m_bSoundOpened = false;
    UpdateVolumeIcon();
    emit SignalSoundOpened(false);
}

bool CVolumeWidget::IsSoundOpened() const
{
    return m_bSoundOpened;
}

void CVolumeWidget::SetVolumeValue(int iValue)
{
    // setValue emits valueChanged before it returns, and OnSliderValueChanged drops it while this
    // flag is up. The slider's other listeners still get the signal.
    m_bSettingVolume = true;
    m_pUi->m_pVolumeSlider->setValue(iValue);
    m_bSettingVolume = false;
}

int CVolumeWidget::GetVolumeValue() const
{
    return m_pUi->m_pVolumeSlider->value();
}

void CVolumeWidget::SetVolumnRange(int iMin, int iMax)
{
    m_pUi->m_pVolumeSlider->setRange(iMin, iMax);
}

void CVolumeWidget::OnVolumeRangeChanged(int iMin, int iMax)
{
    SetVolumnRange(iMin, iMax);
}

void CVolumeWidget::OnVolumeValueChanged(int iValue)
{
    const QSignalBlocker blocker(m_pUi->m_pVolumeSlider);
    m_pUi->m_pVolumeSlider->setValue(iValue);
}

void CVolumeWidget::OnSliderValueChanged(int iValue)
{
    // The slider counts as down only while its handle is held; m_bSliderPressed also covers a
    // press beside the handle.
    if (m_bSettingVolume || m_bSliderPressed || m_pUi->m_pVolumeSlider->isSliderDown())
        return;
    emit SignalVolumeValueChanged(iValue);
}

void CVolumeWidget::SetOpenSoundIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    UpdateVolumeIcon();
}

void CVolumeWidget::SetCloseSoundIcon(const QIcon& icon)
{
    m_iconClose = icon;
    UpdateVolumeIcon();
}

void CVolumeWidget::UpdateVolumeIcon()
{
    m_pUi->m_pVolumnBtn->setIcon(m_bSoundOpened ? m_iconOpen : m_iconClose);
    // While the sound is off the user cannot move the slider, but SetVolumeValue still can.
    m_pUi->m_pVolumeSlider->setEnabled(m_bSoundOpened);
}

QIcon CVolumeWidget::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

QIcon CVolumeWidget::GetCloseSoundIcon() const
{
    return m_iconClose;
}

QIcon CVolumeWidget::GetVolumeIcon() const
{
    return m_pUi->m_pVolumnBtn->icon();
}

void CVolumeWidget::SetVolumnVisible(bool bVisible)
{
    m_pUi->m_pVolumnBtn->setVisible(bVisible);
}

void CVolumeWidget::SetVolumeTooltipVisible(bool bVisible)
{
    m_pUi->m_pVolumeSlider->SetToolTipVisible(bVisible);
}

void CVolumeWidget::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* pParent = parentWidget()) {
        // The press that closes the pop-up over its button must not reach
        // the button again, or it would reopen the pop-up at once.
        const QRect parentRect(pParent->mapToGlobal(QPoint(0, 0)), pParent->size());
        // Written on every press, true or false, so that a press elsewhere is replayed as usual
        // after one over the button was not.
        setAttribute(Qt::WA_NoMouseReplay, parentRect.contains(event->globalPos()));
    }
    // The base handler closes a pop-up pressed outside its own area, so the attribute has to be
    // decided before this call.
    QFrame::mousePressEvent(event);
}

void CVolumeWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

bool CVolumeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->m_pVolumeSlider) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a double click as this type, not as another
        // MouseButtonPress.
        case QEvent::MouseButtonDblClick:
            m_bSliderPressed = true;
            break;
        case QEvent::MouseButtonRelease:
        // A slider hidden in mid-press may get no release; a flag left set would silence wheel and
        // keys from then on.
        case QEvent::Hide:
            m_bSliderPressed = false;
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

CVolumeButton::CVolumeButton(QWidget* parent)
    : QToolButton(parent)
    , m_pVolumeWidget(new CVolumeWidget(this))
{
    OnSoundOpenedChanged(m_pVolumeWidget->IsSoundOpened());
    connect(m_pVolumeWidget, &CVolumeWidget::SignalVolumeValueChanged, this,
            &CVolumeButton::SignalVolumeValueChanged);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundBtnClicked, this, &CVolumeButton::OnSoundBtnClicked);
    // The icon follows first, so the host hears of a state already shown.
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundOpened, this, &CVolumeButton::OnSoundOpenedChanged);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundOpened, this, &CVolumeButton::SignalSoundOpened);
}

void CVolumeButton::SetVolumeValue(int iValue)
{
    m_pVolumeWidget->SetVolumeValue(iValue);
}

int CVolumeButton::GetVolumeValue() const
{
    return m_pVolumeWidget->GetVolumeValue();
}

void CVolumeButton::SetVolumnRange(int iMin, int iMax)
{
    m_pVolumeWidget->SetVolumnRange(iMin, iMax);
}

void CVolumeButton::OpenSound()
{
    m_pVolumeWidget->OpenSound();
}

void CVolumeButton::CloseSound()
{
    m_pVolumeWidget->CloseSound();
    // A pop-up that is already closed emits nothing, so the icon is refreshed here directly.
    OnSoundOpenedChanged(false);
}

bool CVolumeButton::IsSoundOpened() const
{
    return m_pVolumeWidget->IsSoundOpened();
}

void CVolumeButton::SetOpenSoundIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

void CVolumeButton::SetCloseSoundIcon(const QIcon& icon)
{
    m_iconClose = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

QIcon CVolumeButton::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

QIcon CVolumeButton::GetCloseSoundIcon() const
{
    return m_iconClose;
}

void CVolumeButton::SetVolumnVisible(bool bVisible)
{
    m_pVolumeWidget->SetVolumnVisible(bVisible);
}

void CVolumeButton::SetSliderTipVisible(bool bVisible)
{
    m_pVolumeWidget->SetVolumeTooltipVisible(bVisible);
}

void CVolumeButton::OnSoundOpenedChanged(bool bOpened)
{
    QIcon icon = bOpened ? m_iconOpen : m_iconClose;
    // Without an icon of its own the button borrows the one on the pop-up's button. The pop-up
    // updates that icon before it emits SignalSoundOpened, so the borrowed one already fits the
    // new state.
    if (icon.isNull())
        icon = m_pVolumeWidget->GetVolumeIcon();
    setIcon(icon);
}

// The same signal also reports a completed change. With the sound off, a click emits true; a host
// that answers with OpenSound gets true a second time, and a second OpenSound then returns without
// a signal, which ends the exchange.
void CVolumeButton::OnSoundBtnClicked()
{
    // A request only: the host decides and calls OpenSound or CloseSound.
    emit SignalSoundOpened(!IsSoundOpened());
}

void CVolumeButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);

    // Centred above the button, its bottom on the button's top edge.
    const QPoint corner((width() - m_pVolumeWidget->width()) / 2, -m_pVolumeWidget->height());
    // For a button 30 pixels wide and the 27 by 128 pop-up, the corner is (1, -128) in button
    // coordinates.
    QPoint global = mapToGlobal(corner);
    const QRect available = GetAvailableGeometry(QRect(global, m_pVolumeWidget->size()), this);
    if (available.topLeft() != global)
        global = available.topLeft();
    m_pVolumeWidget->move(global);
    m_pVolumeWidget->show();
    // The release goes to the pop-up now, so the button would stay down.
    setDown(false);
}

void CVolumeButton::hideEvent(QHideEvent* event)
{
    // The pop-up is a window of its own, so Qt does not hide it along with the button as it would
    // a plain child.
    m_pVolumeWidget->hide();
    QToolButton::hideEvent(event);
}

} // namespace OstraGUIToolkit
