#ifndef OSTRAGUITOOLKIT_MENU_H
#define OSTRAGUITOOLKIT_MENU_H

#include "Core/GUIToolkitGlobal.h"

#include <QMenu>
#include <QMenuBar>

namespace OstraGUIToolkit {

class CLanguageAction;

// The menu type the toolkit's pop-up menus are built from.
class OSTRAGUITOOLKIT_EXPORT CMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CMenu(QWidget* parent = nullptr);
    explicit CMenu(const QString& title, QWidget* parent = nullptr);
    ~CMenu() override;
};

// Language entries whose look is a pixmap drawn into the entry's text area;
// the entry text only reserves the width.
class OSTRAGUITOOLKIT_EXPORT CLanguageMenu : public CMenu
{
    Q_OBJECT

public:
    explicit CLanguageMenu(QWidget* parent = nullptr);
    explicit CLanguageMenu(const QString& title, QWidget* parent = nullptr);
    ~CLanguageMenu() override;

    // The menu owns the returned action.
    CLanguageAction* AddLanguageAction(const QPixmap& pixmap);
    CLanguageAction* AddLanguageAction(const QIcon& icon, const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A pop-up container for a widget: painted and sized like a plain widget
// (no menu frame, no entries).
class OSTRAGUITOOLKIT_EXPORT CWidgetMenu : public CMenu
{
    Q_OBJECT

public:
    explicit CWidgetMenu(QWidget* parent = nullptr);
    ~CWidgetMenu() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A menu bar whose empty space passes presses, moves and releases on to its
// parent, e.g. a frameless window dragged by its top area.
class OSTRAGUITOOLKIT_EXPORT CMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit CMenuBar(QWidget* parent = nullptr);
    ~CMenuBar() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bPressOnEmptySpace = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_MENU_H
