/*
 * Adapts Qt's menus in how they are painted, sized or fed with mouse events. The language menu
 * lets QMenu paint first and then draws each entry's pixmap on top, while the widget menu leaves
 * QMenu's painting and sizing out altogether. The menu bar remembers whether a press began on
 * empty space, and that flag steers the moves and the release that follow.
 */
#include "Menu/Menu.h"

#include "Menu/Action.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace OstraGUIToolkit {

CMenu::CMenu(QWidget* parent)
    : QMenu(parent)
{
}

CMenu::CMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
}

CMenu::~CMenu() = default;

CLanguageMenu::CLanguageMenu(QWidget* parent)
    : CMenu(parent)
{
}

CLanguageMenu::CLanguageMenu(const QString& title, QWidget* parent)
    : CMenu(title, parent)
{
}

CLanguageMenu::~CLanguageMenu() = default;

CLanguageAction* CLanguageMenu::AddLanguageAction(const QPixmap& pixmap)
{
    auto* action = new CLanguageAction(this);
    action->SetBackgroundPixmap(pixmap);
    // The text only reserves the entry's width; the pixmap shows the language.
    action->setText(tr("  English"));
    action->setAutoRepeat(false);
    addAction(action);
    return action;
}

CLanguageAction* CLanguageMenu::AddLanguageAction(const QIcon& icon, const QPixmap& pixmap)
{
    CLanguageAction* action = AddLanguageAction(pixmap);
    action->setIcon(icon);
    return action;
}

void CLanguageMenu::paintEvent(QPaintEvent* event)
{
    CMenu::paintEvent(event);

    QPainter painter(this);
    const QList<QAction*> entries = actions();
    for (QAction* entry : entries) {
        auto* action = qobject_cast<CLanguageAction*>(entry);
        // A hidden entry has no geometry to draw into.
        if (!action || !action->isVisible())
            continue;
        const QRect entryRect = actionGeometry(action);
        if (entryRect.isEmpty())
            continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        // At least 12 pixels are kept for the icon column. In an entry at x = 0, a widest icon of
        // 0 puts the pixmap at 0 + 12 + 5 = 17, and one of 20 puts it at 25.
        const int iconColumn = qMax(option.maxIconWidth, 12);
        const QRect logical(QPoint(entryRect.left() + iconColumn + 5, entryRect.top()),
                            QPoint(entryRect.width() - 1, entryRect.bottom()));
        // Mirrors the area within the entry for right-to-left layouts; from left to right it comes
        // back unchanged.
        const QRect visual = style()->visualRect(option.direction, entryRect, logical);
        // Only the corner is used, so the pixmap keeps its own size and is not scaled to the
        // entry.
        painter.drawPixmap(visual.topLeft(), action->m_pixmapBackground);
    }
}

CWidgetMenu::CWidgetMenu(QWidget* parent)
    : CMenu(parent)
{
}

CWidgetMenu::~CWidgetMenu() = default;

QSize CWidgetMenu::sizeHint() const
{
    // QMenu would measure its actions. QWidget gives the layout's preferred size, or an invalid
    // size when there is no layout.
    return QWidget::sizeHint();
}

void CWidgetMenu::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

CMenuBar::CMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
}

CMenuBar::~CMenuBar() = default;

// On empty space the plain widget handlers run as well: they mark the event
// ignored, so Qt passes it on to the parent.
void CMenuBar::mousePressEvent(QMouseEvent* event)
{
    QMenuBar::mousePressEvent(event);
    if (!actionAt(event->localPos().toPoint())) {
        m_bPressOnEmptySpace = true;
        // Comes after QMenuBar's handler, so that the ignored mark is the last word on the event.
        QWidget::mousePressEvent(event);
    } else {
        m_bPressOnEmptySpace = false;
    }
}

void CMenuBar::mouseMoveEvent(QMouseEvent* event)
{
    // The place of the press decides, not that of the cursor: a drag begun on empty space stays
    // with the parent even while it crosses an entry.
    if (m_bPressOnEmptySpace)
        QWidget::mouseMoveEvent(event);
    else
        QMenuBar::mouseMoveEvent(event);
}

void CMenuBar::mouseReleaseEvent(QMouseEvent* event)
{
    QMenuBar::mouseReleaseEvent(event);
    if (m_bPressOnEmptySpace) {
        QWidget::mouseReleaseEvent(event);
        m_bPressOnEmptySpace = false;
    }
}

} // namespace OstraGUIToolkit
