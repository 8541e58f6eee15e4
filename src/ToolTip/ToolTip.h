#ifndef OSTRAGUITOOLKIT_TOOLTIP_H
#define OSTRAGUITOOLKIT_TOOLTIP_H

#include "Core/GUIToolkitGlobal.h"

#include <QBasicTimer>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QRect>

namespace OstraGUIToolkit {

// The window behind CToolTip. Unlike the platform tool tip it survives key
// and mouse presses, so a message stays beside the field being corrected.
// At most one exists at a time.
class OSTRAGUITOOLKIT_EXPORT CToolLabel : public QLabel
{
    Q_OBJECT

public:
    CToolLabel(const QString& strText, QWidget* parent);
    ~CToolLabel() override;

    void ReuseTip(const QString& strText);
    void RestartExpireTimer();
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget* pWidget, const QRect& rect);
    void placeTip(const QPoint& pos, QWidget* pWidget);
    bool tipChanged(const QPoint& pos, const QString& strText, QObject* pObject);
    static int getTipScreen(const QPoint& pos, QWidget* pWidget);

    // Lifetime in ms of a window showing this text.
    static int ExpireInterval(const QString& strText);

    static CToolLabel* instance;

protected:
    bool eventFilter(QObject* pObject, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    QPointer<QWidget> m_pWidget;
    QRect m_rect;
};

// Shows one text at a time next to a global position; used for input-error
// messages and slider values.
class OSTRAGUITOOLKIT_EXPORT CToolTip
{
public:
    CToolTip() = delete;

    // An empty text hides the visible window after 300 ms.
    static void ShowText(const QPoint& pos, const QString& strText, QWidget* pWidget, const QRect& rect);
    static void ShowText(const QPoint& pos, const QString& strText, QWidget* pWidget);
    // Hides the window; it stays the current one until a new one replaces it.
    static void HideTipImmediately();
    static bool IsVisible();
    static QString Text();
    static QPalette Palette();
    static void SetPalette(const QPalette& palette);
    static QFont Font();
    static void SetFont(const QFont& font);
};

// The twin of CToolLabel for long-lived status texts: placed against the
// whole screen, drawn without the red pen, expiring after many hours.
class OSTRAGUITOOLKIT_EXPORT CToolLabelForStatus : public QLabel
{
    Q_OBJECT

public:
    CToolLabelForStatus(const QString& strText, QWidget* parent);
    ~CToolLabelForStatus() override;

    void ReuseTip(const QString& strText);
    void RestartExpireTimer();
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget* pWidget, const QRect& rect);
    void placeTip(const QPoint& pos, QWidget* pWidget);
    bool tipChanged(const QPoint& pos, const QString& strText, QObject* pObject);
    static int getTipScreen(const QPoint& pos, QWidget* pWidget);

    static int ExpireInterval(const QString& strText);

    static CToolLabelForStatus* instance;

protected:
    bool eventFilter(QObject* pObject, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    QPointer<QWidget> m_pWidget;
    QRect m_rect;
};

// CToolTip for status texts, with its own window, palette and font.
class OSTRAGUITOOLKIT_EXPORT CToolTipForStatus
{
public:
    CToolTipForStatus() = delete;

    static void ShowText(const QPoint& pos, const QString& strText, QWidget* pWidget, const QRect& rect);
    static void ShowText(const QPoint& pos, const QString& strText, QWidget* pWidget);
    static void HideTipImmediately();
    static bool IsVisible();
    static QString Text();
    static QPalette Palette();
    static void SetPalette(const QPalette& palette);
    static QFont Font();
    static void SetFont(const QFont& font);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TOOLTIP_H
