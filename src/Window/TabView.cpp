/*
 * Puts a tab scene on screen and supplies its size and look. A resize of the view becomes the
 * scene rectangle, and that change is what places the tabs. The look setters write straight into
 * the scene's private fields, which they may do as a friend class; such a write starts neither a
 * layout nor a repaint by itself. The scene may be destroyed before the view, so each access
 * through m_pScene is checked first.
 */
#include "Window/TabView.h"

#include "Window/TabScene.h"

#include <QBrush>
#include <QResizeEvent>

namespace OstraGUIToolkit {

CTabView::CTabView(CTabScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
    , m_pScene(scene)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking);
    // The scene rectangle is kept equal to the viewport, so there is nothing to scroll, and a
    // scroll bar would only take room from the strip.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The drop marker and the right-to-left separator reach past their
    // tab's bounding rectangle; partial updates would leave them behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}

CTabView::~CTabView() = default;

void CTabView::SetBkgroundPixmap(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    // The brush belongs to the view, so the scene is not told about it and the new background
    // shows without a layout.
    setBackgroundBrush(QBrush(pixmap.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CTabView::SetArrowPixmap(const QPixmap& pixmap)
{
    m_pmArrow = pixmap;
    if (m_pScene)
        m_pScene->m_pmArrow = pixmap;
}

void CTabView::SetArrowItemSelPixmap(const QPixmap& pixmap)
{
    m_pmSelArrowItem = pixmap;
    if (m_pScene)
        m_pScene->m_pmSelArrowItem = pixmap;
}

void CTabView::SetArrowItemHoverPixmap(const QPixmap& pixmap)
{
    m_pmHoverArrowItem = pixmap;
    if (m_pScene)
        m_pScene->m_pmHoverArrowItem = pixmap;
}

void CTabView::SetArrowItemUnselPixmap(const QPixmap& pixmap)
{
    m_pmUnSelArrowItem = pixmap;
    if (m_pScene)
        m_pScene->m_pmUnSelArrowItem = pixmap;
}

void CTabView::SetSelPixmap(const QPixmap& pixmap)
{
    m_pmSel = pixmap;
    if (m_pScene)
        m_pScene->m_pmSel = pixmap;
}

void CTabView::SetUnSelPixmap(const QPixmap& pixmap)
{
    m_pmUnSel = pixmap;
    if (m_pScene)
        m_pScene->m_pmUnSel = pixmap;
}

void CTabView::SetClosePixmap(const QPixmap& pixmap)
{
    m_pmClose = pixmap;
    if (m_pScene)
        m_pScene->m_pmClose = pixmap;
}

void CTabView::SetCloseHoverPixmap(const QPixmap& pixmap)
{
    m_pmCloseHover = pixmap;
    if (m_pScene)
        m_pScene->m_pmCloseHover = pixmap;
}

void CTabView::SetTabLinePixmap(const QPixmap& pixmap)
{
    m_pmTabLine = pixmap;
    if (m_pScene)
        m_pScene->m_pmTabLine = pixmap;
}

void CTabView::SetTabTextColor(const QColor& color)
{
    m_colorTabText = color;
    if (m_pScene)
        m_pScene->m_colorTabText = color;
}

void CTabView::resizeEvent(QResizeEvent* event)
{
    // The scene lays its tabs out when its rectangle changes.
    if (m_pScene)
        m_pScene->setSceneRect(QRectF(0, 0, event->size().width(), event->size().height()));
    // Comes after setSceneRect() so that the base class works out its scroll ranges and alignment
    // from the new rectangle.
    QGraphicsView::resizeEvent(event);
}

} // namespace OstraGUIToolkit
