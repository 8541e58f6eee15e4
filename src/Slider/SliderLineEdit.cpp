#include "Slider/SliderLineEdit.h"

#include "LineEdit/Validator.h"
#include "ui_SliderLineEdit.h"

#include <limits>

namespace OstraGUIToolkit {

namespace {

// The largest number written with as many digits as `value` (9, 99, ...).
int AllNinesFor(int value)
{
    qint64 nLimit = 9;
    for (qint64 n = qAbs(qint64(value)); n >= 10; n /= 10)
        nLimit = nLimit * 10 + 9;
    return int(qMin<qint64>(nLimit, std::numeric_limits<int>::max()));
}

} // namespace

CSliderLineEdit::CSliderLineEdit(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui::UiSliderLineEditClass)
    , m_pValidator(nullptr)
{
    m_pUi->setupUi(this);
    m_pUi->lineEdit->setText(QString::number(m_pUi->horizontalSlider->value()));
    m_pValidator = new CIntValidator(this);
    UpdateValidatorRange();
    m_pUi->lineEdit->setValidator(m_pValidator);
    // QLineEdit's signal: the toolkit's own fires on every keystroke at first.
    connect(m_pUi->lineEdit, &QLineEdit::editingFinished, this, &CSliderLineEdit::OnEditingFinished);
}

CSliderLineEdit::~CSliderLineEdit()
{
    delete m_pUi;
}

void CSliderLineEdit::UpdateValidatorRange()
{
    // Any number of the right length passes, so that a number out of range
    // can still be typed and then clamped.
    const int nMin = Minimum();
    const int nMax = Maximum();
    const int nBottom = nMin < 0 ? -AllNinesFor(nMin) : 0;
    const int nTop = nMax > 0 ? AllNinesFor(nMax) : 0;
    m_pValidator->setRange(nBottom, nTop);
}

void CSliderLineEdit::SetMinimum(int iMin)
{
    m_pUi->horizontalSlider->setMinimum(iMin);
    UpdateValidatorRange();
}

void CSliderLineEdit::SetMaximum(int iMax)
{
    m_pUi->horizontalSlider->setMaximum(iMax);
    UpdateValidatorRange();
}

void CSliderLineEdit::SetRange(int iMin, int iMax)
{
    m_pUi->horizontalSlider->setRange(iMin, iMax);
    UpdateValidatorRange();
}

int CSliderLineEdit::Minimum() const
{
    return m_pUi->horizontalSlider->minimum();
}

int CSliderLineEdit::Maximum() const
{
    return m_pUi->horizontalSlider->maximum();
}

int CSliderLineEdit::GetValue() const
{
    return m_pUi->horizontalSlider->value();
}

void CSliderLineEdit::SetValue(int iValue)
{
    m_pUi->horizontalSlider->setValue(iValue);
}

void CSliderLineEdit::SetEditEnable(bool bEnable)
{
    m_pUi->lineEdit->setReadOnly(!bEnable);
}

void CSliderLineEdit::SetEnable(bool bEnable)
{
    m_pUi->lineEdit->setEnabled(bEnable);
}

void CSliderLineEdit::OnSliderValueChanged(int iValue)
{
    m_pUi->lineEdit->setText(QString::number(iValue));
}

void CSliderLineEdit::OnTextEditChanged(QString strText)
{
    bool bOk = false;
    int nTyped = strText.toInt(&bOk, 10);
    if (!bOk)
        nTyped = 0;
    const int nValue = qBound(Minimum(), nTyped, Maximum());
    {
        const QSignalBlocker blocker(m_pUi->horizontalSlider);
        m_pUi->horizontalSlider->setValue(nValue);
    }
    // A number below the minimum may still be the start of a valid one, so
    // it is corrected only when editing finishes.
    if (nTyped > Maximum())
        m_pUi->lineEdit->setText(QString::number(nValue));
}

void CSliderLineEdit::OnEditingFinished()
{
    const QString strValue = QString::number(GetValue());
    if (m_pUi->lineEdit->text() != strValue)
        m_pUi->lineEdit->setText(strValue);
}

} // namespace OstraGUIToolkit
