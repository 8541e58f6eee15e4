#ifndef OSTRAGUITOOLKIT_PICLABELWIDGET_H
#define OSTRAGUITOOLKIT_PICLABELWIDGET_H

#include "Core/GUIToolkitGlobal.h"

#include <QWidget>

class Ui_CPicLabelWidget;

namespace OstraGUIToolkit {

// The semi-transparent action bar a thumbnail cell lays over its picture:
// two icon buttons (detail, add to the face library) or one wide text
// button that only adds. It only relays clicks; its owner places it.
class OSTRAGUITOOLKIT_EXPORT CPicLabelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CPicLabelWidget(QWidget* parent = nullptr);
    ~CPicLabelWidget() override;

    // true: the two icon buttons; false: the text button. Until the first
    // call all three show.
    void SetVeskOrDetail(bool bDetail);

signals:
    void SignalVeskDetailClicked();
    void SignalVeskAddFDLibClicked();

private:
    Ui_CPicLabelWidget* m_pUi = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PICLABELWIDGET_H
