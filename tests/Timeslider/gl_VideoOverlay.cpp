/*
 * Draws with CDrawWithOpenGL into a small offscreen framebuffer and checks what can be read back,
 * pixels or GL state. Each test creates its own canvas before it draws, because the drawing object
 * is given no context and acts on the current one. The canvas stays current until the image is
 * taken, whose row 0 is the top. Where no suitable context can be had, a test is skipped instead
 * of failing.
 */
#include "Timeslider/DrawWithOpenGL.h"
#include "TestSupport.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QScopedPointer>

namespace {

const int kSize = 40;
const QColor kBlack(0, 0, 0);

// A fresh compatibility context per test (so GL state such as the line
// width starts over), drawing into a kSize x kSize framebuffer object.
class GlCanvas
{
public:
    // The framebuffer object can only be freed with its context current, so it goes here and not
    // in the member destructors. If Create() stopped early the pointer is null and the reset does
    // nothing.
    ~GlCanvas()
    {
        if (m_context.isValid() && m_context.makeCurrent(&m_surface)) {
            m_fbo.reset();
            m_context.doneCurrent();
        }
    }

    // Empty when ready, else why not.
    QString Create()
    {
        m_surface.setFormat(QSurfaceFormat::defaultFormat());
        m_surface.create();
        m_context.setFormat(QSurfaceFormat::defaultFormat());
        if (!m_context.create())
            return QStringLiteral("no GL context can be created");
        if (!m_context.makeCurrent(&m_surface))
            return QStringLiteral("the GL context cannot be made current");
        if (m_context.format().profile() == QSurfaceFormat::CoreProfile)
            return QStringLiteral("only a core profile is available");
        m_fbo.reset(new QOpenGLFramebufferObject(kSize, kSize));
        if (!m_fbo->isValid() || !m_fbo->bind())
            return QStringLiteral("no framebuffer object");
        // Binding does not set the viewport.
        Functions()->glViewport(0, 0, kSize, kSize);
        Functions()->glClearColor(0, 0, 0, 1);
        Functions()->glClear(GL_COLOR_BUFFER_BIT);
        return QString();
    }

    QOpenGLFunctions* Functions() { return m_context.functions(); }

    // Waits for the drawing to finish, then reads it. toImage() flips GL's bottom-up rows, and
    // RGB32 drops alpha, so that pixels compare equal to opaque colours such as kBlack.
    QImage Image()
    {
        Functions()->glFinish();
        return m_fbo->toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    // Members are destroyed in reverse order: the surface outlives the context made current on it.
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    QScopedPointer<QOpenGLFramebufferObject> m_fbo;
};

// A macro because QSKIP returns from the function it stands in; from a helper the test would go
// on. The canvas is declared outside the block, so it lives to the end of the test.
#define CREATE_CANVAS(canvas)                              \
    GlCanvas canvas;                                       \
    do {                                                   \
        const QString reason = canvas.Create();            \
        if (!reason.isEmpty())                             \
            QSKIP(qPrintable(reason));                     \
    } while (false)

// Lit pixels of a column between two rows (inclusive).
int LitInColumn(const QImage& image, int x, int top, int bottom)
{
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        count += image.pixelColor(x, y) != kBlack ? 1 : 0;
    return count;
}

// Allows one step per channel for the rounding from 8 bits to float and back.
bool Near(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= 1 && qAbs(actual.green() - expected.green()) <= 1
           && qAbs(actual.blue() - expected.blue()) <= 1;
}

} // namespace

class TestGlVideoOverlay : public QObject
{
    Q_OBJECT

private slots:
    // Slots ending in _data supply the rows for the slot of the same name.
    void solidRect_data()
    {
        QTest::addColumn<QColor>("color");
        // Components below 255 would be 0 under integer division.
        QTest::newRow("orange") << QColor(255, 128, 0);
        QTest::newRow("dim") << QColor(64, 200, 32);
        QTest::newRow("white") << QColor(255, 255, 255);
    }

    void solidRect()
    {
        QFETCH(QColor, color);
        CREATE_CANVAS(canvas);
        CDrawWithOpenGL draw;
        draw.SetColor(color.red(), color.green(), color.blue());
        // The second corner is exclusive: columns 10 to 29 and rows 10 to 19 are filled.
        draw.DrawSolidRect(QPoint(10, 10), QPoint(30, 20), kSize, kSize);
        const QImage image = canvas.Image();

        for (const QPoint& inside : {QPoint(10, 10), QPoint(29, 19), QPoint(20, 15)})
            QVERIFY2(Near(image.pixelColor(inside), color), qPrintable(image.pixelColor(inside).name()));
        // One pixel beyond the left, right, top and bottom edge.
        for (const QPoint& outside : {QPoint(9, 15), QPoint(30, 15), QPoint(20, 9), QPoint(20, 20)})
            QCOMPARE(image.pixelColor(outside), kBlack);
    }

    void solidRectKeepsLineWidth()
    {
        CREATE_CANVAS(canvas);
        canvas.Functions()->glLineWidth(5.0f);
        CDrawWithOpenGL draw;
        draw.DrawSolidRect(QPoint(0, 0), QPoint(10, 10), kSize, kSize);
        GLfloat width = 0;
        // GL reports the width as it was set, even where the driver draws narrower lines.
        canvas.Functions()->glGetFloatv(GL_LINE_WIDTH, &width);
        QCOMPARE(width, 5.0f);
    }

    // The host's context comes with a line width of 5; ours is 1 until set.
    void lineWidth_data()
    {
        QTest::addColumn<QString>("shape");
        // 0 means SetLineWidth() is not called.
        QTest::addColumn<int>("setWidth");
        QTest::addColumn<int>("minThickness");
        QTest::addColumn<int>("maxThickness");
        for (const char* shape : {"DrawLine", "DrawLineF", "DrawRect", "DrawRectF"}) {
            QTest::addRow("%s, default", shape) << QString(shape) << 0 << 1 << 1;
            // On a pixel boundary a wide line may touch one row more.
            QTest::addRow("%s, width 3", shape) << QString(shape) << 3 << 3 << 4;
        }
    }

    void lineWidth()
    {
        QFETCH(QString, shape);
        QFETCH(int, setWidth);
        QFETCH(int, minThickness);
        QFETCH(int, maxThickness);
        CREATE_CANVAS(canvas);
        // 5 lies outside both expected ranges, 1 and 3 to 4, so a width taken over from the host
        // shows.
        canvas.Functions()->glLineWidth(5.0f);
        CDrawWithOpenGL draw;
        if (setWidth > 0)
            draw.SetLineWidth(setWidth);
        // The QPointF overload of DrawLine gets no window size: its points are in GL's range of -1
        // to 1. On 40 pixels, y = 0.5 is (1 - 0.5) / 2 * 40 = 10 rows down, and x from -0.75 to
        // 0.75 is columns 5 to 35, the same line as in the pixel version.
        draw.SetColor(255, 255, 255);

        // The top edge, 10 rows down, read in column 20.
        if (shape == "DrawLine")
            draw.DrawLine(QPoint(5, 10), QPoint(35, 10), kSize, kSize);
        else if (shape == "DrawLineF")
            draw.DrawLine(QPointF(-0.75, 0.5), QPointF(0.75, 0.5));
        else if (shape == "DrawRect")
            draw.DrawRect(QPoint(5, 10), QPoint(35, 30), kSize, kSize);
        else
            draw.DrawRectF(QPointF(5.5, 10.5), QPointF(35.5, 30.5), float(kSize), float(kSize));
        const QImage image = canvas.Image();

        const int thickness = LitInColumn(image, 20, 0, 19);
        QVERIFY2(thickness >= minThickness && thickness <= maxThickness, qPrintable(QString::number(thickness)));
        // Lit rows are around row 10, nowhere else in the upper half.
        QCOMPARE(LitInColumn(image, 20, 7, 13), thickness);
        // Both rectangle shapes: the lower edge, near row 30, is as thick as the upper one and the
        // middle stays unfilled.
        if (shape.startsWith("DrawRect")) {
            QCOMPARE(LitInColumn(image, 20, 20, 39), thickness);
            QCOMPARE(image.pixelColor(20, 20), kBlack);
        }
    }

    // Fractional pixels at pixel centres light exactly the pixels under them.
    void rectFAtPixelCentres()
    {
        CREATE_CANVAS(canvas);
        CDrawWithOpenGL draw;
        draw.SetColor(255, 255, 255);
        draw.DrawRectF(QPointF(10.5, 12.5), QPointF(30.5, 25.5), float(kSize), float(kSize));
        const QImage image = canvas.Image();
        // Column 20 crosses just the top edge in row 12 and the bottom edge in row 25.
        QCOMPARE(LitInColumn(image, 20, 0, 39), 2);
        QVERIFY(image.pixelColor(20, 12) != kBlack);
        QVERIFY(image.pixelColor(20, 25) != kBlack);
        QVERIFY(image.pixelColor(10, 18) != kBlack);
        QVERIFY(image.pixelColor(30, 18) != kBlack);
    }

    // Pixel (0, 0) to (w, h): the window's top left to its bottom right.
    void diagonal()
    {
        CREATE_CANVAS(canvas);
        CDrawWithOpenGL draw;
        draw.SetColor(255, 255, 255);
        draw.DrawLine(QPoint(0, 0), QPoint(kSize, kSize), kSize, kSize);
        const QImage image = canvas.Image();
        for (int y : {1, kSize / 2, kSize - 2}) {
            bool lit = false;
            for (int x = y - 1; x <= y + 1; ++x)
                lit = lit || image.pixelColor(x, y) != kBlack;
            QVERIFY2(lit, qPrintable(QString::number(y)));
        }
        // Not the other diagonal.
        QCOMPARE(image.pixelColor(kSize - 2, 1), kBlack);
        QCOMPARE(image.pixelColor(1, kSize - 2), kBlack);
    }
};

// Q_OBJECT in a .cpp needs the .moc include below, or the meta-object code is not compiled in.
OSTRA_TEST_MAIN(TestGlVideoOverlay)
#include "gl_VideoOverlay.moc"
