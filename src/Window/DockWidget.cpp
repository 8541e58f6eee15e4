/*
 * Embeds a main window in a host form's grid so that a content widget can dock beside the widgets
 * already there. SetDockWidget moves those widgets into a central widget, puts the main window in
 * the grid, then hands content and title to a CDockWidget. From then on that dock shows and hides
 * the title by itself, counting native window changes in event().
 */
#include "Window/DockWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QStackedWidget>

namespace OstraGUIToolkit {

CDockWidget::CDockWidget(QWidget* parent)
    : QDockWidget(parent)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

CDockWidget::~CDockWidget() = default;

void CDockWidget::SetTitleWidget(QWidget* pTitleWidget, const QString& strTitle)
{
    m_pTitleWidget = pTitleWidget;
    // Hidden here so that the widget matches m_bTitleShown; left visible, it would not change at
    // the first toggle.
    if (pTitleWidget) {
        m_bTitleShown = false;
        pTitleWidget->hide();
    }
    setWindowTitle(strTitle);
}

void CDockWidget::SetWidget(QWidget* pWidget)
{
    setWidget(pWidget);
}

bool CDockWidget::event(QEvent* event)
{
    // Floating and docking each change the native window twice.
    if (event->type() == QEvent::WinIdChange && m_pTitleWidget) {
        // Changes 1 and 2 show the title and reset the count; the next two hide it again. Nothing
        // is counted while there is no title widget.
        if (++m_nWinIdChangeCount == 2) {
            m_bTitleShown = !m_bTitleShown;
            m_pTitleWidget->setVisible(m_bTitleShown);
            m_nWinIdChangeCount = 0;
        }
    }
    return QDockWidget::event(event);
}

CDockWidgetTitle::CDockWidgetTitle(QWidget* pWidget, QWidget* parent)
    : QWidget(parent)
    , m_pWidget(pWidget)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (pWidget)
        layout->addWidget(pWidget);
}

CDockWidgetTitle::~CDockWidgetTitle() = default;

QSize CDockWidgetTitle::sizeHint() const
{
    return m_pWidget ? m_pWidget->sizeHint() : QWidget::sizeHint();
}

QSize CDockWidgetTitle::minimumSizeHint() const
{
    return m_pWidget ? m_pWidget->minimumSizeHint() : QWidget::minimumSizeHint();
}

CDockableWindow::CDockableWindow(QObject* parent)
    : QObject(parent)
{
}

CDockableWindow::~CDockableWindow() = default;

void CDockableWindow::SetDockWidget(QWidget* pContainer, QWidget* pContent, Qt::DockWidgetArea area,
                                    QWidget* pTitleWidget, const QString& strTitle)
{
    if (!pContainer || !pContent)
        return;
    // The cast also gives null when the container has no layout, so one test covers both a missing
    // and a non-grid layout.
    auto* containerGrid = qobject_cast<QGridLayout*>(pContainer->layout());
    // Checked before winId(), which makes the content native.
    if (!containerGrid || !QWidget::find(pContent->winId()))
        return;

    auto* stackedWidget = new QStackedWidget(pContainer);
    // Made without a parent: the stacked widget adopts it in addWidget() below, so it is deleted
    // with the container.
    auto* mainWindow = new QMainWindow;
    mainWindow->setContextMenuPolicy(Qt::NoContextMenu);
    auto* centralWidget = new QWidget;
    auto* centralGrid = new QGridLayout(centralWidget);
    centralGrid->setContentsMargins(0, 0, 0, 0);
    centralGrid->setHorizontalSpacing(containerGrid->horizontalSpacing());
    centralGrid->setVerticalSpacing(containerGrid->verticalSpacing());

    // A spanning widget is met first at its top-left cell and leaves the old
    // grid there; spacers and sub-layouts stay.
    const int rows = containerGrid->rowCount();
    const int columns = containerGrid->columnCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QLayoutItem* item = containerGrid->itemAtPosition(row, column);
            if (QWidget* widget = item ? item->widget() : nullptr)
                centralGrid->addWidget(widget, row, column);
        }
    }

    // Must follow the loop: added earlier, the stacked widget could be found at (0, 0) and moved
    // into its own descendant.
    containerGrid->addWidget(stackedWidget, 0, 0);
    mainWindow->setCentralWidget(centralWidget);
    stackedWidget->addWidget(mainWindow);
    stackedWidget->update();

    if (!m_pDockWidget)
        m_pDockWidget = new CDockWidget(mainWindow);
    m_pDockWidget->SetWidget(pContent);
    if (pTitleWidget)
        m_pDockWidget->SetTitleWidget(pTitleWidget, strTitle);

    // Replaces the areas set before: Qt::BottomDockWidgetArea, for instance, gives top and bottom.
    // A different choice through SetAllowedAreas therefore has to come after this call.
    const bool bSide = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    m_pDockWidget->setAllowedAreas(bSide ? Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea
                                         : Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    mainWindow->addDockWidget(area, m_pDockWidget);
}

void CDockableWindow::SetAllowedAreas(Qt::DockWidgetAreas areas)
{
    if (m_pDockWidget)
        m_pDockWidget->setAllowedAreas(areas);
}

} // namespace OstraGUIToolkit
