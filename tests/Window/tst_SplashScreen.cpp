/*
 * Checks where a splash screen paints its two texts by reading pixels back from the screen. Each
 * test gets a fresh splash over a black pixmap, with the version colour set through the palette
 * and the message colour passed per call. The colours are chosen so that either text can be picked
 * out by its red channel alone, and its bounding box is then compared with a fixed band.
 */
#include "TestSupport.h"
#include "Window/SplashScreen.h"

#include <QScreen>

using namespace OstraGUIToolkit;

namespace {

const int kWidth = 400;
// No red or blue, so even blended edge pixels over black keep both at 0 and cannot be mistaken for
// message text.
const QColor kVersionColor(0, 200, 0);

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and cleanup after it. The splash must be exposed
    // before its window can be grabbed with content.
    void init()
    {
        QPixmap pixmap(kWidth, 400);
        pixmap.fill(Qt::black);
        m_pSplash = new CSplashScreen(pixmap);
        QPalette palette = m_pSplash->palette();
        palette.setColor(QPalette::WindowText, kVersionColor);
        m_pSplash->setPalette(palette);
        m_pSplash->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pSplash));
    }

    void cleanup()
    {
        delete m_pSplash;
        m_pSplash = nullptr;
    }

    void messageAndVersionBands()
    {
        m_pSplash->SetVersionInfo("Version 1.0 Hg");
        bool queuedRan = false;
        // A queued call runs only when events are processed, and nothing else here does so before
        // the check. It therefore proves that SetMessageInfo processes events itself, which brings
        // the text to the screen during a blocking start-up.
        QMetaObject::invokeMethod(this, [&queuedRan]() { queuedRan = true; }, Qt::QueuedConnection);
        m_pSplash->SetMessageInfo("Loading gyp", Qt::AlignLeft | Qt::AlignBottom, Qt::white);
        QVERIFY(queuedRan);

        // The backing store as painted; grab() would paint again.
        const QImage image = m_pSplash->screen()->grabWindow(m_pSplash->winId()).toImage();
        // Corners built from two points are inclusive: x runs from 24 to 400 - 25 = 375. The two
        // bands share row 274.
        const QRect messageBand(QPoint(24, 235), QPoint(kWidth - 25, 274));
        const QRect versionBand(QPoint(24, 274), QPoint(kWidth - 25, 356));

        // Message pixels are grey to white, version pixels green only.
        const QRect message = OstraTest::PixelBox(image, [](const QColor& c) { return c.red() > 0; });
        QVERIFY(!message.isEmpty());
        QVERIFY2(messageBand.contains(message), qPrintable(QString("message at %1,%2 %3x%4")
                                                               .arg(message.x()).arg(message.y())
                                                               .arg(message.width()).arg(message.height())));
        QVERIFY(message.left() <= messageBand.left() + 2);
        // The descenders in "gyp" make the bottom-aligned text reach the lower edge of its band.
        QVERIFY(message.bottom() >= messageBand.bottom() - 2);
        // Fully white pixels show that the passed colour is used as it is, not just something with
        // red in it.
        const QRect white = OstraTest::PixelBox(image, [](const QColor& c) { return c == QColor(Qt::white); });
        QVERIFY(!white.isEmpty());

        const QRect version =
            OstraTest::PixelBox(image, [](const QColor& c) { return c.red() == 0 && c.blue() == 0 && c.green() > 0; });
        QVERIFY(!version.isEmpty());
        QVERIFY(versionBand.contains(version));
        QVERIFY(version.left() <= versionBand.left() + 2);
        // The band's centre row is (274 + 356) / 2 = 315, so the text's centre may lie between 311
        // and 319.
        QVERIFY2(qAbs(version.center().y() - versionBand.center().y()) <= 4,
                 qPrintable(QString("version centre %1").arg(version.center().y())));
    }

    void defaultAlignmentCentres()
    {
        m_pSplash->SetVersionInfo(QString());
        m_pSplash->SetMessageInfo("Loading", Qt::AlignHCenter | Qt::AlignVCenter, Qt::white);
        const QImage image = m_pSplash->screen()->grabWindow(m_pSplash->winId()).toImage();
        const QRect message = OstraTest::PixelBox(image, [](const QColor& c) { return c.red() > 0; });
        const QRect messageBand(QPoint(24, 235), QPoint(kWidth - 25, 274));
        QVERIFY(messageBand.contains(message));
        // The band's centre column is (24 + 375) / 2, which is 199 in integers; glyph shapes may
        // shift the painted box a little.
        QVERIFY(qAbs(message.center().x() - messageBand.center().x()) <= 3);
    }

    void clickKeepsItOpen()
    {
        // QSplashScreen hides itself on a mouse press by default, so staying visible needs an
        // override.
        QTest::mouseClick(m_pSplash, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(m_pSplash->isVisible());
    }

    void parentConstructor()
    {
        QWidget parent;
        QPixmap pixmap(20, 10);
        pixmap.fill(Qt::red);
        // Declared after its parent so that it is destroyed first and the parent does not delete a
        // stack object.
        CSplashScreen splash(&parent, pixmap);
        QCOMPARE(splash.pixmap().size(), QSize(20, 10));
        QCOMPARE(splash.parentWidget(), &parent);
    }

private:
    CSplashScreen* m_pSplash = nullptr;
};

OSTRA_TEST_MAIN(TestSplashScreen)
#include "tst_SplashScreen.moc"
