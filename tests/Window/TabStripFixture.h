#ifndef OSTRA_TEST_TABSTRIPFIXTURE_H
#define OSTRA_TEST_TABSTRIPFIXTURE_H

#include "Window/TabItem.h"
#include "Window/TabScene.h"
#include "Window/TabView.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QStringList>

namespace TabTest {

using namespace OstraGUIToolkit;

// Only offscreen's QDrag::exec() returns at once; elsewhere a tear-off
// would block in a real drag loop.
#define TABTEST_REQUIRE_IMMEDIATE_DRAG()                                        \
    do {                                                                        \
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))      \
            QSKIP("a tear-off runs a real drag loop on this platform");         \
    } while (false)

inline QPixmap Solid(const QColor& color, const QSize& size = QSize(16, 16))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Tabs whose width does not depend on the font: 40 bare, 72 with an icon.
inline QIcon Icon()
{
    return QIcon(Solid(Qt::green, QSize(32, 32)));
}

// A scene shown by a frameless view, so the scene rectangle is the view's size.
struct Strip {
    CTabScene scene;
    CTabView view;

    explicit Strip(int width = 300, int height = 39, Qt::LayoutDirection direction = Qt::LeftToRight,
                   bool allowDragOut = true)
        : scene(nullptr, allowDragOut)
        , view(&scene)
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setLayoutDirection(direction);
        view.resize(width, height);
    }

    bool Show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // Bare tabs carrying their number as data, so they can be found again.
    void AddBare(int count, int firstData = 0)
    {
        for (int i = 0; i < count; ++i)
            scene.InsertTab(-1, QIcon(), QString(), firstData + i, false);
    }

    QWidget* Viewport() { return view.viewport(); }

    CTabItem* Tab(int index) { return FindByData(scene.TabData(index)); }

    CTabItem* FindByData(const QVariant& data)
    {
        const QList<QGraphicsItem*> all = scene.items();
        for (QGraphicsItem* item : all) {
            CTabItem* tab = qobject_cast<CTabItem*>(item->toGraphicsObject());
            if (tab && tab->data(256) == data)
                return tab;
        }
        return nullptr;
    }

    // Tabs still in the scene.
    int TabCount()
    {
        int count = 0;
        const QList<QGraphicsItem*> all = scene.items();
        for (QGraphicsItem* item : all)
            count += qobject_cast<CTabItem*>(item->toGraphicsObject()) ? 1 : 0;
        return count;
    }

    // The middle of a tab, in viewport coordinates.
    QPoint Centre(CTabItem* tab) { return view.mapFromScene(tab->sceneBoundingRect().center()); }
    QPoint At(CTabItem* tab, qreal x, qreal y = 20) { return view.mapFromScene(tab->mapToScene(QPointF(x, y))); }

    // The overflow menu: a parentless top-level, the only menu of the test.
    static QMenu* Menu()
    {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (QMenu* menu = qobject_cast<QMenu*>(window))
                return menu;
        }
        return nullptr;
    }

    // The list order, as the tabs' data.
    QList<int> DataOrder()
    {
        QList<int> order;
        for (int i = 0; i < TabCount(); ++i)
            order << scene.TabData(i).toInt();
        return order;
    }

    QImage Render()
    {
        QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(0, 0), scene.sceneRect().size()), scene.sceneRect());
        return image;
    }
};

inline QMimeData* TabMime(const QString& text, const QVariant& data, int index = 0, const QString& tips = QString(),
                          const QIcon& icon = QIcon())
{
    QMimeData* mime = new QMimeData;
    mime->setProperty("TabItemText", text);
    mime->setProperty("TabItemData", data);
    mime->setProperty("TabItemIndex", index);
    mime->setProperty("TabItemTips", tips);
    mime->setImageData(QVariant::fromValue(icon));
    return mime;
}

// A drag from outside sent to a viewport as the window system would. A
// drag left unfinished is left on destruction, so the application's drop
// target never outlives a test.
class Drag
{
public:
    Drag(QWidget* target, QMimeData* mime)
        : m_target(target)
        , m_mime(mime)
    {
    }
    ~Drag()
    {
        if (m_entered)
            Leave();
        delete m_mime;
    }

    bool Enter(const QPoint& pos)
    {
        QDragEnterEvent event(pos, Qt::MoveAction, m_mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_target, &event);
        m_entered = event.isAccepted();
        return m_entered;
    }
    bool Move(const QPoint& pos)
    {
        QDragMoveEvent event(pos, Qt::MoveAction, m_mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_target, &event);
        return event.isAccepted();
    }
    bool Drop(const QPoint& pos)
    {
        QDropEvent event(pos, Qt::MoveAction, m_mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_target, &event);
        m_entered = false;
        return event.isAccepted();
    }
    void Leave()
    {
        QDragLeaveEvent event;
        QApplication::sendEvent(m_target, &event);
        m_entered = false;
    }
    // Enter at from, then move there and on to `to` in small steps.
    bool Over(const QPoint& from, const QPoint& to)
    {
        if (!Enter(from))
            return false;
        bool accepted = Move(from);
        for (int i = 1; i <= 4; ++i)
            accepted = Move(from + (to - from) * i / 4);
        return accepted;
    }

private:
    QPointer<QWidget> m_target;
    QMimeData* m_mime;
    bool m_entered = false;
};

// Every signal of a scene, in order, as short words.
class Recorder
{
public:
    explicit Recorder(CTabScene* scene)
    {
        QObject::connect(scene, &CTabScene::SignalCurrentChanged, &m_context,
                         [this](int i) { m_log << QString("cur(%1)").arg(i); });
        QObject::connect(scene, &CTabScene::SignalTabDuplicateSelected, &m_context,
                         [this](int i) { m_log << QString("dup(%1)").arg(i); });
        QObject::connect(scene, &CTabScene::SignalBeginDrag, &m_context,
                         [this](int i) { m_log << QString("begin(%1)").arg(i); });
        QObject::connect(scene, &CTabScene::SignalDragLeaveTabBar, &m_context, [this]() { m_log << "leave"; });
        QObject::connect(scene, &CTabScene::SignalDragOutTabBar, &m_context, [this]() { m_log << "out"; });
        QObject::connect(scene, &CTabScene::SignalTabAboutToClose, &m_context,
                         [this](int i) { m_log << QString("close(%1)").arg(i); });
        QObject::connect(scene, &CTabScene::SignalTabMoved, &m_context,
                         [this](int from, int to) { m_log << QString("moved(%1,%2)").arg(from).arg(to); });
        QObject::connect(scene, &CTabScene::SignalTabDragAdded, &m_context,
                         [this](int i) { m_log << QString("added(%1)").arg(i); });
    }

    QString Take()
    {
        const QString joined = m_log.join(' ');
        m_log.clear();
        return joined;
    }

private:
    QObject m_context;
    QStringList m_log;
};

} // namespace TabTest

#endif // OSTRA_TEST_TABSTRIPFIXTURE_H
