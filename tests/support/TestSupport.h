#ifndef OSTRA_TEST_SUPPORT_H
#define OSTRA_TEST_SUPPORT_H

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

#include <functional>

class QTextDocument;

namespace OstraTest {

// Registers the placeholder images of resource-paths.txt.
void InitResources();

// The placeholder painted for a resource path (null when the path is not
// listed), for asserting that a widget found the image it should.
QImage PlaceholderImage(const QString& resourcePath);
bool IsPlaceholder(const QPixmap& pixmap, const QString& resourcePath);
bool IsPlaceholder(const QImage& image, const QString& resourcePath);

// Bounding box of the pixels that pass the test.
QRect PixelBox(const QImage& image, const std::function<bool(const QColor&)>& test);

// The href of the first anchor in a rich-text document; empty without one.
QString FirstAnchorHref(const QTextDocument* document);

// Argument `argument` of every emission recorded by the spy.
template <typename T>
QList<T> SpyArguments(const QSignalSpy& spy, int argument = 0)
{
    QList<T> values;
    for (const QList<QVariant>& emission : spy)
        values.append(emission.value(argument).value<T>());
    return values;
}

} // namespace OstraTest

// QTEST_MAIN with the placeholder resources registered.
#define OSTRA_TEST_MAIN(TestObject)                            \
    int main(int argc, char** argv)                            \
    {                                                          \
        QApplication app(argc, argv);                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);               \
        OstraTest::InitResources();                            \
        TestObject tc;                                         \
        QTEST_SET_MAIN_SOURCE_PATH                             \
        return QTest::qExec(&tc, argc, argv);                  \
    }

#endif // OSTRA_TEST_SUPPORT_H
