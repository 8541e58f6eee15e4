#ifndef OSTRAGUITOOLKIT_SCROLLBAR_H
#define OSTRAGUITOOLKIT_SCROLLBAR_H

#include "Core/GUIToolkitGlobal.h"

#include <QScrollBar>

namespace OstraGUIToolkit {

class CToolButton;

// The toolkit's scroll-bar type, installed on every scrolling surface so that
// style sheets can select it.
class OSTRAGUITOOLKIT_EXPORT CScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit CScrollBar(QWidget* parent = nullptr);
    explicit CScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
};

// Horizontal scroll bar with two page buttons at its right end. They are
// created hidden; a host that finds them by object name may show them.
class OSTRAGUITOOLKIT_EXPORT CHorScrollBar : public CScrollBar
{
    Q_OBJECT

public:
    explicit CHorScrollBar(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void sliderChange(SliderChange change) override;

private slots:
    void OnLeftPageBtnClicked();
    void OnRightPageBtnClicked();

private:
    CToolButton* m_pLeftToolButton = nullptr;
    CToolButton* m_pRightToolButton = nullptr;
};

// Vertical scroll bar with two page buttons at its bottom end, created hidden.
class OSTRAGUITOOLKIT_EXPORT CVerScrollBar : public CScrollBar
{
    Q_OBJECT

public:
    explicit CVerScrollBar(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void sliderChange(SliderChange change) override;

private slots:
    void OnPrePageBtnClicked();
    void OnNextPageBtnClicked();

private:
    CToolButton* m_pPreToolButton = nullptr;
    CToolButton* m_pNextToolButton = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCROLLBAR_H
