#ifndef OSTRAGUITOOLKIT_TABWIDGET_H
#define OSTRAGUITOOLKIT_TABWIDGET_H

#include "Core/GUIToolkitGlobal.h"

#include <QTabBar>
#include <QTabWidget>

namespace OstraGUIToolkit {

// A tab bar whose tabs keep their text width, elide on the right, and
// which switches tabs by the wheel only while the wheel is over the bar.
class OSTRAGUITOOLKIT_EXPORT CTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CTabBar(QWidget* parent = nullptr);
    ~CTabBar() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A tab widget on a CTabBar.
class OSTRAGUITOOLKIT_EXPORT CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidget(QWidget* parent = nullptr);
    ~CTabWidget() override;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABWIDGET_H
