/*
 * Tests an icon button through its Qt properties and through the pixels it paints. A solid red
 * pixmap makes its position readable as a bounding box and its opacity readable by comparing a
 * centre pixel with a corner. The fade is followed from outside, by finding the animation among
 * the button's children, reading its settings and waiting for the opacity to arrive.
 */
#include "Button/IconButton.h"
#include "TestSupport.h"

#include <QPropertyAnimation>

using namespace OstraGUIToolkit;

namespace {

QPixmap Solid(const QColor& color, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Bounding box of the pixels of one colour.
QRect BoxOf(const QImage& image, const QColor& color)
{
    return OstraTest::PixelBox(image, [&color](const QColor& pixel) { return pixel.rgb() == color.rgb(); });
}

} // namespace

class TestIconButton : public QObject
{
    Q_OBJECT

private slots:
    void properties()
    {
        CIconButton button;
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.property("m_fIconOpacity").userType(), int(QMetaType::Float));
        // setProperty() returns true only for a declared property that takes the value, so this
        // checks the name as well. 0.25 is exact in a float and survives the round trip.
        QVERIFY(button.setProperty("m_fIconOpacity", 0.25f));
        QCOMPARE(button.GetIconOpacity(), 0.25f);
        QVERIFY(button.setProperty("m_bOpenAnimation", true));
        QVERIFY(button.IsOpenAnimation());
        QVERIFY(button.setProperty("m_pixmap", Solid(Qt::red, QSize(4, 4))));
        QCOMPARE(button.GetPixmap().size(), QSize(4, 4));
    }

    void pixmapCentred_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<QRect>("expected");
        // The expected corner lines up integer centres, (W - 1) / 2 - (w - 1) / 2. For 100 and 15
        // that is 49 - 7 = 42; for 21 and 16 it is 10 - 7 = 3, where halving the gap of 5 would
        // give 2.
        QTest::newRow("even") << QSize(100, 30) << QSize(16, 10) << QRect(42, 10, 16, 10);
        QTest::newRow("odd pixmap") << QSize(100, 30) << QSize(15, 9) << QRect(42, 10, 15, 9);
        QTest::newRow("odd widget") << QSize(21, 21) << QSize(16, 16) << QRect(3, 3, 16, 16);
    }

    void pixmapCentred()
    {
        QFETCH(QSize, widget);
        QFETCH(QSize, pixmap);
        QFETCH(QRect, expected);
        CIconButton button;
        button.resize(widget);
        button.SetPixmap(Solid(Qt::red, pixmap));
        QCOMPARE(BoxOf(button.grab().toImage(), Qt::red), expected);
    }

    void opacityOnlyWithAnimation_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("animation off ignores opacity 0") << false << 0.0f << true << true;
        QTest::newRow("animation on, opacity 0") << true << 0.0f << false << false;
        QTest::newRow("animation on, opacity 0.5") << true << 0.5f << false << true;
        QTest::newRow("animation on, opacity 1") << true << 1.0f << true << true;
    }

    void opacityOnlyWithAnimation()
    {
        QFETCH(bool, open);
        QFETCH(float, opacity);
        QFETCH(bool, opaque);
        QFETCH(bool, drawn);
        CIconButton button;
        button.resize(40, 40);
        button.SetPixmap(Solid(Qt::red, QSize(20, 20)));
        button.SetOpenAnimation(open);
        button.SetIconOpacity(opacity);
        const QImage image = button.grab().toImage();
        // The 20 x 20 pixmap covers 10 to 29 in both directions, so the corner shows bare
        // background and (20, 20) lies on the pixmap.
        const QColor background = image.pixelColor(0, 0);
        const QColor centre = image.pixelColor(20, 20);
        // The two checks together single out half opacity: the blended pixel is neither pure red
        // nor background.
        QCOMPARE(centre.rgb() == QColor(Qt::red).rgb(), opaque);
        QCOMPARE(centre.rgb() != background.rgb(), drawn);
    }

    void animateShowFades_data()
    {
        QTest::addColumn<float>("from");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<float>("to");
        QTest::newRow("fade in") << 0.0f << true << 1.0f;
        QTest::newRow("fade out") << 1.0f << false << 0.0f;
        QTest::newRow("fade out from half") << 0.5f << false << 0.0f;
    }

    void animateShowFades()
    {
        QFETCH(float, from);
        QFETCH(bool, visible);
        QFETCH(float, to);
        CIconButton button;
        button.SetIconOpacity(from);
        button.AnimateShow(visible);
        // Looked up straight after the call, because the animation removes itself once the fade
        // has ended.
        auto* animation = button.findChild<QPropertyAnimation*>();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 160);
        QCOMPARE(animation->propertyName(), QByteArray("m_fIconOpacity"));
        // The limit is far above the 160 ms of the fade, which leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(button.GetIconOpacity(), to, 1000);
        // Deleted when stopped.
        QTRY_VERIFY(!button.findChild<QPropertyAnimation*>());
    }
};

OSTRA_TEST_MAIN(TestIconButton)
#include "tst_IconButton.moc"
