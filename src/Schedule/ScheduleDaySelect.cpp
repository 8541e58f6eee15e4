/*
 * Keeps a group of day check boxes, an All box and one current day in step. Each box's group id is
 * its day number, so loops over the group can pass over the current day and report the other
 * ticked ones on OK. Day boxes and the All box set each other, so each handler cuts the opposite
 * connection while it writes.
 */
#include "Schedule/ScheduleDaySelect.h"

#include "ui_ScheduleDaySelect.h"

#include <QButtonGroup>
#include <QMouseEvent>

namespace OstraGUIToolkit {

namespace {

const int kHolidayId = 8;

} // namespace

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool bHoliday)
    : QFrame(parent)
    , m_iCurDay(0)
    , m_pUi(nullptr)
    , m_pGroup(nullptr)
{
    setWindowFlags(Qt::Popup);
    m_pUi = new Ui_ScheduleDaySelect;
    m_pUi->setupUi(this);
    // The group is created by setupUi, so this lookup has to follow it.
    m_pGroup = findChild<QButtonGroup*>();
    const QList<QAbstractButton*> days{m_pUi->pMonChkBox, m_pUi->pTueChkBox, m_pUi->pWedChkBox, m_pUi->pThuChkBox,
                                       m_pUi->pFriChkBox, m_pUi->pSatChkBox, m_pUi->pSunChkBox};
    for (int i = 0; i < days.count(); ++i)
        m_pGroup->setId(days.at(i), i + 1);
    if (bHoliday) {
        m_pGroup->setId(m_pUi->pHolidayChkBox, kHolidayId);
    } else {
        // Outside the group the hidden box is not counted by OnStateChanged; left in and unticked,
        // it would keep the All box from being ticked.
        m_pGroup->removeButton(m_pUi->pHolidayChkBox);
        m_pUi->pHolidayChkBox->hide();
    }
    connect(m_pUi->pOkBtn, SIGNAL(clicked()), this, SLOT(OnClickOkBtn()));
    const QList<QAbstractButton*> boxes = m_pGroup->buttons();
    for (QAbstractButton* pBox : boxes)
        connect(pBox, SIGNAL(stateChanged(int)), this, SLOT(OnStateChanged(int)));
    connect(m_pUi->pAllChkBox, SIGNAL(stateChanged(int)), this, SLOT(OnAllChkStateChanged(int)));
}

ScheduleDaySelect::~ScheduleDaySelect()
{
    delete m_pUi;
}

void ScheduleDaySelect::SetCurCheckedDay(int iDay)
{
    // The initial 0 matches no day id, so the first real day gets past this check.
    if (iDay == m_iCurDay)
        return;
    m_iCurDay = iDay;
    const QList<QAbstractButton*> boxes = m_pGroup->buttons();
    for (QAbstractButton* pBox : boxes) {
        const bool bCurrent = m_pGroup->id(pBox) == iDay;
        pBox->setChecked(bCurrent);
        pBox->setEnabled(!bCurrent);
    }
}

void ScheduleDaySelect::OnClickOkBtn()
{
    const QList<QAbstractButton*> boxes = m_pGroup->buttons();
    for (QAbstractButton* pBox : boxes) {
        const int id = m_pGroup->id(pBox);
        if (id != m_iCurDay && pBox->isChecked())
            emit SignalCheckedDay(id);
    }
    hide();
}

void ScheduleDaySelect::OnStateChanged(int)
{
    bool bAll = true;
    const QList<QAbstractButton*> boxes = m_pGroup->buttons();
    for (const QAbstractButton* pBox : boxes)
        bAll = bAll && pBox->isChecked();
    // Both by string, so that the break really matches the connection.
    disconnect(m_pUi->pAllChkBox, SIGNAL(stateChanged(int)), this, SLOT(OnAllChkStateChanged(int)));
    // Unticking Tuesday while all are ticked clears the All box here; with the connection live,
    // its handler would then untick the other days too.
    m_pUi->pAllChkBox->setChecked(bAll);
    connect(m_pUi->pAllChkBox, SIGNAL(stateChanged(int)), this, SLOT(OnAllChkStateChanged(int)));
}

void ScheduleDaySelect::OnAllChkStateChanged(int iState)
{
    const QList<QAbstractButton*> boxes = m_pGroup->buttons();
    for (QAbstractButton* pBox : boxes) {
        if (m_pGroup->id(pBox) == m_iCurDay)
            continue;
        // Ticking All sets one box at a time; a live OnStateChanged would find the next box still
        // unticked and clear the All box again.
        disconnect(pBox, SIGNAL(stateChanged(int)), this, SLOT(OnStateChanged(int)));
        pBox->setChecked(iState == Qt::Checked);
        connect(pBox, SIGNAL(stateChanged(int)), this, SLOT(OnStateChanged(int)));
    }
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    // A pop-up is a window, so geometry() is in global coordinates, like globalPos().
    if (!geometry().contains(event->globalPos())) {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}

} // namespace OstraGUIToolkit
