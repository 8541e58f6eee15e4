/*
 * Small editor strip for a start time, a stop time and an optional volume. The owner pushes values
 * in with SetTimes and switches the volume row and the description on or off; the child widgets
 * themselves hold the state. A click on OK or a confirming key reads them back and reports them by
 * signal.
 */
#include "Schedule/ScheduleTimeFrame.h"

#include "ui_ScheduleTimeFrame.h"

#include <QKeyEvent>

namespace OstraGUIToolkit {

namespace {

const int kFrameWidth = 185;
const int kFrameWidthWithDesc = 250;
const int kHeight = 24;
const int kHeightWithVolume = 50;

} // namespace

CScheduleTimeFrame::CScheduleTimeFrame(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui_CScheduleTimeFrameWidget)
{
    m_pUi->setupUi(this);
    m_pUi->m_pEditStartTime->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pUi->m_pEditStopTime->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pUi->m_pEditStartTime->setMinimumHeight(22);
    m_pUi->m_pEditStopTime->setMinimumHeight(22);
    m_pUi->m_pLabelVolume->hide();
    m_pUi->m_pSliderVolume->hide();
    m_pUi->m_pLblValue->hide();
    setFixedSize(kFrameWidth, kHeight);
    m_pUi->m_pLabelDesc->hide();
    setFixedWidth(kFrameWidth);
    // Only the flag: the frame stays a child of its owner.
    setWindowFlags(Qt::FramelessWindowHint);
    connect(m_pUi->m_pBtnOk, SIGNAL(clicked()), this, SLOT(OnOkBtnClick()));
    connect(m_pUi->m_pSliderVolume, SIGNAL(valueChanged(int)), this, SLOT(OnVolumeChanged(int)));
}

CScheduleTimeFrame::~CScheduleTimeFrame()
{
    delete m_pUi;
}

void CScheduleTimeFrame::SetTimes(const QTime& start, const QTime& stop, const int& iVolume)
{
    // An "HH:mm" edit keeps the seconds it is given.
    m_pUi->m_pEditStartTime->setTime(QTime(start.hour(), start.minute()));
    m_pUi->m_pEditStopTime->setTime(QTime(stop.hour(), stop.minute()));
    // setValue fires valueChanged only when the value differs, and then OnVolumeChanged emits
    // SignalVolumeChanged as if the user had dragged. For an equal value nothing fires, so the
    // label is written here as well.
    m_pUi->m_pSliderVolume->setValue(iVolume);
    m_pUi->m_pLblValue->setText(QString::number(iVolume));
}

void CScheduleTimeFrame::SetVolumeVisible(bool bVisible)
{
    m_pUi->m_pLabelVolume->setVisible(bVisible);
    m_pUi->m_pSliderVolume->setVisible(bVisible);
    m_pUi->m_pLblValue->setVisible(bVisible);
    // This also puts the width back to 185, so SetDescVisible(true) has to come after this call to
    // keep 250.
    setFixedSize(kFrameWidth, bVisible ? kHeightWithVolume : kHeight);
}

void CScheduleTimeFrame::SetDescVisible(bool bVisible)
{
    m_pUi->m_pLabelDesc->setVisible(bVisible);
    setFixedWidth(bVisible ? kFrameWidthWithDesc : kFrameWidth);
}

void CScheduleTimeFrame::SetDesc(const QString& text)
{
    m_pUi->m_pLabelDesc->setText(text);
    m_pUi->m_pLabelDesc->setToolTip(text);
}

void CScheduleTimeFrame::SetOkBtnShow(bool bShow)
{
    m_pUi->m_pBtnOk->setVisible(bShow);
}

void CScheduleTimeFrame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOkBtnClick();
        break;
    // Leaving the event accepted keeps Escape from a parent dialog, which would close on it.
    case Qt::Key_Escape:
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void CScheduleTimeFrame::OnOkBtnClick()
{
    const QTime start = m_pUi->m_pEditStartTime->time();
    const QTime stop = m_pUi->m_pEditStopTime->time();
    // Both overloads go out for one confirmation, so a receiver connected to both is called twice.
    emit SignalEditingFinished(start, stop);
    emit SignalEditingFinished(start, stop, m_pUi->m_pSliderVolume->value());
}

void CScheduleTimeFrame::OnVolumeChanged(int iVolume)
{
    m_pUi->m_pLblValue->setText(QString::number(iVolume));
    emit SignalVolumeChanged(iVolume);
}

} // namespace OstraGUIToolkit
