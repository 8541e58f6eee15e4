/*
 * Gives tests placeholder images from a compiled-in Qt resource, and small searches over pixels
 * and rich text. The image functions register the resource themselves on first use, so they can be
 * called in any order.
 */
#include "TestSupport.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this wrapper at global scope.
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
    // A path without a placeholder matches nothing, not even a null image.
    if (expected.isNull() || image.isNull() || image.size() != expected.size())
        return false;
    // QImage treats different pixel formats as unequal, so both sides are converted to one format
    // first.
    return image.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

bool IsPlaceholder(const QPixmap& pixmap, const QString& resourcePath)
{
    return IsPlaceholder(pixmap.toImage(), resourcePath);
}

QRect PixelBox(const QImage& image, const std::function<bool(const QColor&)>& test)
{
    // Stays null when no pixel passes. Hits at (2,3) and (5,4) give a box 4 wide and 2 high.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QString FirstAnchorHref(const QTextDocument* document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                return format.anchorHref();
        }
    }
    return QString();
}

} // namespace OstraTest
