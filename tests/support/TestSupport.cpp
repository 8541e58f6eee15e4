#include "TestSupport.h"

#include <QFile>

static void InitPlaceholderResource()
{
    Q_INIT_RESOURCE(ostra_test_placeholders);
}

namespace OstraTest {

void InitResources()
{
    static bool done = false;
    if (!done) {
        InitPlaceholderResource();
        done = true;
    }
}

QImage PlaceholderImage(const QString& resourcePath)
{
    InitResources();
    if (!QFile::exists(resourcePath))
        return QImage();
    return QImage(resourcePath);
}

bool IsPlaceholder(const QImage& image, const QString& resourcePath)
{
    const QImage expected = PlaceholderImage(resourcePath);
    if (expected.isNull() || image.isNull() || image.size() != expected.size())
        return false;
    return image.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

bool IsPlaceholder(const QPixmap& pixmap, const QString& resourcePath)
{
    return IsPlaceholder(pixmap.toImage(), resourcePath);
}

} // namespace OstraTest
