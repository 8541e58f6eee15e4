#ifndef OSTRAGUITOOLKIT_SLIDERLINEEDIT_H
#define OSTRAGUITOOLKIT_SLIDERLINEEDIT_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>

namespace Ui {
class UiSliderLineEditClass;
}

namespace OstraGUIToolkit {

class CIntValidator;

// A horizontal slider beside a narrow number field that always shows the
// slider's value and sets it when typed into.
class OSTRAGUITOOLKIT_EXPORT CSliderLineEdit : public QFrame
{
    Q_OBJECT

public:
    explicit CSliderLineEdit(QWidget* parent = nullptr);
    ~CSliderLineEdit() override;

    void SetMinimum(int iMin);
    void SetMaximum(int iMax);
    void SetRange(int iMin, int iMax);
    int Minimum() const;
    int Maximum() const;
    int GetValue() const;
    void SetValue(int iValue);
    void SetEditEnable(bool bEnable);
    void SetEnable(bool bEnable);

public slots:
    void OnSliderValueChanged(int iValue);
    void OnTextEditChanged(QString strText);

private slots:
    void OnEditingFinished();

private:
    void UpdateValidatorRange();

    Ui::UiSliderLineEditClass* m_pUi;
    CIntValidator* m_pValidator;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SLIDERLINEEDIT_H
