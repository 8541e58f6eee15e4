#ifndef OSTRAGUITOOLKIT_PLAYWNDTOOLBAR_H
#define OSTRAGUITOOLKIT_PLAYWNDTOOLBAR_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class Ui_CPlayWndToolBarUi;

namespace OstraGUIToolkit {

// A strip of the host's widgets over or under a video window: a left and a
// right group in one row. What does not fit moves into a two-row pop-up
// opened by an extend button at the end of the row (top row: right group,
// bottom row: the left group's overflow).
// The bar never creates or deletes the host's widgets, but its layouts make
// them Qt children of the row or of the pop-up, so they are deleted with the
// bar unless the host takes them back first. A listed widget that the host
// deletes is dropped at the next layout.
class OSTRAGUITOOLKIT_EXPORT CPlayWndToolBar : public QFrame
{
    Q_OBJECT

public:
    enum Side
    {
        Left = 0,
        Right = 1
    };

    explicit CPlayWndToolBar(QWidget* parent = nullptr);
    ~CPlayWndToolBar() override;

    // The lists change at once; the screen at the next show or width change.
    void AddWidgets(CPlayWndToolBar::Side side, QList<QWidget*>& widgets);
    void AddWidgets(QList<QWidget*>& leftWidgets, QList<QWidget*>& rightWidgets);
    // Left: put first; right: put last.
    void AddExtraWidgets(CPlayWndToolBar::Side side, QWidget* widget);
    // Takes the widgets out of the row only; the lists keep them.
    void DeleteWidgets(QList<QWidget*>& widgets);
    void SetToolBarContentsMargins(int left, int top, int right, int bottom);
    bool IsMouseEnterExtend();

    void LayoutAll();
    // Fills the row and answers where the overflow begins: -1 nothing
    // overflows, i the left widget i, 100 + j the right widget j.
    int GetTurningIndex(int nLeftCount, int nRightCount);

public slots:
    void ShowExtendWnd();

signals:
    void SignalLeaveToolBar();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DropDeletedWidgets();

    Ui_CPlayWndToolBarUi* m_pUi;
    QFrame* m_pExtendWnd;
    int m_nExtendWidth = 0;
    QList<QPointer<QWidget>> m_listLeftWidgets;
    QList<QPointer<QWidget>> m_listRightWidgets;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PLAYWNDTOOLBAR_H
