#ifndef OSTRAGUITOOLKIT_RADIOEDITCOMB_H
#define OSTRAGUITOOLKIT_RADIOEDITCOMB_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QValidator;

namespace OstraGUIToolkit {

class CRadioButton;
class CValidateLineEdit;
class CLabel;

// One entry of a list of named choices that the user may rename in place:
// a radio button, a validating line edit and a label showing the same text,
// of which the host shows one.
class OSTRAGUITOOLKIT_EXPORT CRadioEditComb : public QFrame
{
    Q_OBJECT

public:
    enum ShowOption { ShowAll = 0, ShowRadio = 1, ShowEdit = 2, ShowLabel = 3 };
    Q_ENUM(ShowOption)

    explicit CRadioEditComb(QWidget* parent = nullptr);
    // The text is stored but not shown until SetText brings another one.
    explicit CRadioEditComb(const QString& text, QWidget* parent = nullptr);

    // ShowAll, or the option already set, changes nothing: there is no way
    // back to showing all three parts.
    void SetShowOption(OstraGUIToolkit::CRadioEditComb::ShowOption enumOption);
    void SetText(const QString& strText);
    QString GetText() const;
    void SetId(int nId);
    // With bSetStyle the object name follows the state, for style sheets.
    void SetSelected(bool bSelected, bool bSetStyle);
    void ShowTooltip(const QString& strMessage);
    // Focuses the part that is shown; with ShowAll nothing.
    void SetFocus();
    void SetValidator(const QValidator* pValidator);
    const QValidator* Validator() const;

signals:
    void SignalSelected(int nId);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void OnSetSelected();
    void OnSetText(QString strText);

private:
    void Init();

    ShowOption m_enumShowOption = ShowAll;
    QHBoxLayout* m_pLayout = nullptr;
    CRadioButton* m_pRadioButton = nullptr;
    CValidateLineEdit* m_pLineEdit = nullptr;
    CLabel* m_pLabel = nullptr;
    QString m_strText;
    int m_nId = -1;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_RADIOEDITCOMB_H
