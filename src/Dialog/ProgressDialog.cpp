#include "Dialog/ProgressDialog.h"

#include "ui_ProgressDialog.h"

#include <QCoreApplication>
#include <QTimer>

#include <climits>

namespace OstraGUIToolkit {

namespace {

// Percent, truncated toward zero in single precision; a NaN or a value out
// of int's range must not reach the conversion.
int ToPercent(float fraction)
{
    const float percent = fraction * 100.0f;
    if (percent != percent)
        return 0;
    if (percent >= 2147483648.0f)
        return INT_MAX;
    if (percent <= -2147483648.0f)
        return INT_MIN;
    return int(percent);
}

} // namespace

CProgressBar::CProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
}

CProgress::CProgress(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pUi(new Ui_ProgressUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(QCoreApplication::translate("CProgress", "Progress"));
    SetConfirmBtnVisible(false);

    setFixedSize(374, 184);
    connect(this, &QDialog::rejected, this, &CProgress::SignalCancel);

    m_pUpdateTimer = new QTimer(this);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &CProgress::OnUpdateBar);
    m_pUpdateTimer->start(100);
}

CProgress::~CProgress()
{
    delete m_pUi;
}

void CProgress::SetProgressText(const QString& text)
{
    m_pUi->pProgressLabel->setText(text);
}

void CProgress::OnUpdateBar()
{
    const int value = ToPercent(m_fProgress);
    QProgressBar* bar = m_pUi->pProgressBar;
    bar->setValue(qMin(value, bar->maximum()));
    if (bar->maximum() <= value) {
        // Accept once: a running timer would accept again every period.
        m_pUpdateTimer->stop();
        accept();
    }
}

void CProgress::OnProgressChanged(float fPercent)
{
    m_fProgress = fPercent;
    OnUpdateBar();
}

} // namespace OstraGUIToolkit
