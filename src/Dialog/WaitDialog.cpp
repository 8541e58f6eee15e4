/*
 * Runs a waiting dialog that other code ends through slots. The accept and reject slots only
 * record a request in m_nStopState; OnTimeOut reads it at each 500 ms poll and closes the dialog.
 * An immediate stop skips the poll if the dialog is visible, and otherwise waits in
 * m_bStopBeforeRun.
 */
#include "Dialog/WaitDialog.h"

#include <QGridLayout>
#include <QMovie>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

OSTRA_DEFINE_UISINGLETON(OSTRAGUITOOLKIT_EXPORT, OstraGUIToolkit::CWaitWatcher)

namespace OstraGUIToolkit {

CMovieLabel::CMovieLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CMovieLabel::SetMovieText(const QString& text)
{
    m_strMovieText = text;
}

void CMovieLabel::paintEvent(QPaintEvent* event)
{
    // The base paints first, so the current movie frame lies under the text.
    QLabel::paintEvent(event);
    if (m_strMovieText.isEmpty())
        return;

    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int m = margin();
    const QRect rect = contentsRect().adjusted(m, m, -m, -m);
    const bool rightToLeft = m_strMovieText.isRightToLeft();
    // The text's own direction decides, not the widget's: AlignLeft becomes AlignRight for
    // right-to-left text.
    const int flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())
                      | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, rect, flags, option.palette, isEnabled(), m_strMovieText, foregroundRole());
}

CChaseDialog::CChaseDialog(QWidget* parent, const QString& movieFile, const QString& title, bool bShowCancel)
    : CBaseDialogWithBottom(parent)
{
    m_pMovieLabel = new CMovieLabel(nullptr);
    SetTitle(title);

    QGridLayout* layout = new QGridLayout(GetSetUpUiWidget());
    if (!bShowCancel)
        HideBottom();
    SetConfirmBtnVisible(false);
    SetCancelBtnVisible(bShowCancel);

    // QLabel does not take ownership of a movie, so the dialog is its parent.
    QMovie* movie = new QMovie(movieFile, QByteArray(), this);
    m_pMovieLabel->setMovie(movie);
    movie->start();
    m_pMovieLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(m_pMovieLabel, 0, 0);

    connect(this, &QDialog::rejected, this, &CChaseDialog::SignalCancel);

    setFixedSize(280, 190);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_pPollTimer = new QTimer(this);
    connect(m_pPollTimer, &QTimer::timeout, this, &CChaseDialog::OnTimeOut);
    m_pPollTimer->start(500);
}

CChaseDialog::~CChaseDialog()
{
    m_pPollTimer->stop();
}

void CChaseDialog::OnStopChaseByAccept()
{
    // The last request before a poll wins: a reject following this accept within the same interval
    // rejects the dialog.
    m_nStopState = StopState_Accept;
}

void CChaseDialog::OnStopChaseByReject()
{
    m_nStopState = StopState_Reject;
}

void CChaseDialog::OnImmediatelyStopChase()
{
    // accept() on a dialog not shown yet would be lost, and the exec() that
    // follows could never end: the first poll of the run accepts instead.
    if (!isVisible()) {
        m_bStopBeforeRun = true;
        return;
    }
    m_nStopState = StopState_Accept;
    accept();
    // Drops a request still pending, which the next poll would otherwise carry out.
    m_nStopState = StopState_Running;
}

void CChaseDialog::OnSetProgressValue(int iValue)
{
    if (iValue < 0 || iValue > 100)
        return;
    // A QLabel holds either a movie or a text, so setting "42%" removes the movie.
    m_pMovieLabel->setText(QString::number(iValue) + QLatin1Char('%'));
}

void CChaseDialog::OnTimeOut()
{
    if (m_bStopBeforeRun) {
        // The timer runs from construction on. If the dialog appears after 700 ms, the poll at 500
        // ms returns here with the flag kept, and the one at 1000 ms accepts.
        if (!isVisible())
            return;
        m_bStopBeforeRun = false;
        m_nStopState = StopState_Accept;
    }
    if (m_nStopState == StopState_Accept)
        accept();
    else if (m_nStopState == StopState_Reject)
        reject();
    // Back to running afterwards: a request made by a slot on accepted() or
    // rejected() must not end the dialog a second time at the next poll.
    m_nStopState = StopState_Running;
}

CWaitWatcher::CWaitWatcher() = default;

CWaitWatcher::~CWaitWatcher() = default;

} // namespace OstraGUIToolkit
