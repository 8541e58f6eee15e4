/*
 * Checks helpers that build paths, load pixmaps through QPixmapCache, read file names from drag
 * data and make regions with rounded corners. The path and region tests compare against tables of
 * expected results. The pixmap tests write small images to a temporary directory and then look at
 * both the returned pixmap and the cache entry under the same path. That cache is shared by the
 * whole process, so it is emptied before each test.
 */
#include "Core/InitGuiModule.h"
#include "TestSupport.h"

#include <QDir>
#include <QMimeData>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QUrl>

using namespace OstraGUIToolkit;

namespace {

// One corner pixel differs from the fill, so a test can tell the loaded image from a plain one.
// The size must be at least 1 x 1, and fill() is needed because a new QImage starts with undefined
// pixels.
QImage TwoColourImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(20, 140, 60));
    image.setPixelColor(0, 0, QColor(200, 10, 30));
    return image;
}

} // namespace

class TestPathHelpers : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests here and deleted with the test object, so each test uses a file name of
    // its own.
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        QPixmapCache::clear();
    }

    void targetPathFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        const QString appDir = QCoreApplication::applicationDirPath();
        QTest::newRow("absolute") << "/etc/hosts" << "/etc/hosts";
        QTest::newRow("relative") << "WidgetLayout/CustomWidgetLayout.xml"
                                  << appDir + "/WidgetLayout/CustomWidgetLayout.xml";
        // The application directory is put in front as it is; the "./" is not cleaned away.
        QTest::newRow("dot relative") << "./a.png" << appDir + "/./a.png";
        QTest::newRow("resource path") << ":/OstraGUIToolkit/x.png" << ":/OstraGUIToolkit/x.png";
    }

    void targetPathFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(GetTargetPathFile(name), expected);
    }

    void targetPathAndResources()
    {
        const QString appDir = QCoreApplication::applicationDirPath();
        QCOMPARE(GetTargetPath(), appDir + "/");
        QCOMPARE(GetResources(), appDir + "/../Resources/");
    }

    void parsePathName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        QTest::newRow("double") << "a//b" << "a/b";
        // Each pair of slashes becomes one in a single pass from the left, and the result is not
        // scanned again: of "///" the first two become "/", the third stays, which leaves "//".
        QTest::newRow("triple keeps two") << "a///b" << "a//b";
        QTest::newRow("four become two") << "a////b" << "a//b";
        QTest::newRow("leading") << "//srv/share" << "/srv/share";
        QTest::newRow("several") << "/a//b//c" << "/a/b/c";
        QTest::newRow("single untouched") << "/a/b" << "/a/b";
        QTest::newRow("empty") << "" << "";
    }

    void parsePathName()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(ParsePathName(path), expected);
    }

    void pixmapIsCachedUnderPath()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath("cached.png");
        const QImage image = TwoColourImage(QSize(12, 8));
        QVERIFY(image.save(path));

        const QPixmap pixmap = QStringCovertPixmap(path);
        QCOMPARE(pixmap.size(), QSize(12, 8));
        QCOMPARE(pixmap.toImage().pixelColor(0, 0), QColor(200, 10, 30));

        QPixmap cached;
        QVERIFY(QPixmapCache::find(path, &cached));
        // Equal cache keys mean that both are the same pixmap data, not two loads of one file.
        QCOMPARE(cached.cacheKey(), pixmap.cacheKey());

        // Later requests come from the cache, not the file.
        QVERIFY(QFile::remove(path));
        // With the file gone, this can only succeed from the cache.
        QCOMPARE(QStringCovertPixmap(path).cacheKey(), pixmap.cacheKey());
    }

    void failedLoadIsNotCached()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath("late.png");
        QVERIFY(QStringCovertPixmap(path).isNull());
        QPixmap cached;
        // A stored null pixmap would hide a file that appears later, which the last check of this
        // test relies on.
        QVERIFY(!QPixmapCache::find(path, &cached));

        // Once the file exists it loads.
        QVERIFY(TwoColourImage(QSize(5, 6)).save(path));
        QCOMPARE(QStringCovertPixmap(path).size(), QSize(5, 6));
    }

    void imageBeyondCacheLimitStillLoads()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath("big.png");
        // 16 MB as a pixmap: more than the cache's default 10240 KB.
        QVERIFY(TwoColourImage(QSize(2048, 2048)).save(path));
        QCOMPARE(QStringCovertPixmap(path).size(), QSize(2048, 2048));
        QPixmap cached;
        // 2048 * 2048 pixels of 4 bytes are 16384 KB, so the cache does not keep the pixmap. The
        // call after this has to read the file again, which is why the file is left in place.
        QVERIFY(!QPixmapCache::find(path, &cached));
        QCOMPARE(QStringCovertPixmap(path).size(), QSize(2048, 2048));
    }

    void resourceImageLoads()
    {
        const QString path = ":/OstraGUIToolkit/Dialog/Images/Dialog/Loading.gif";
        QVERIFY(OstraTest::IsPlaceholder(QStringCovertPixmap(path), path));
        // One letter short of the real name, so no such resource exists and the result is null.
        QVERIFY(QStringCovertPixmap(":/OstraGUIToolkit/Dialog/Images/Dialog/Loadin.gif").isNull());
    }

    void dragFiles()
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile("/tmp/a.png"), QUrl("http://example.org/b.png"),
                      QUrl::fromLocalFile("/tmp/with space.txt"), QUrl()});
        // Local files come back as plain paths in their original order; the http address and the
        // empty URL are dropped.
        QCOMPARE(GetDragFiles(&mime), QStringList({"/tmp/a.png", "/tmp/with space.txt"}));

        QMimeData text;
        text.setText("/tmp/a.png");
        // Plain text does not count as a file, even when it reads like a path.
        QVERIFY(GetDragFiles(&text).isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^GetDragFiles: "));
        QVERIFY(GetDragFiles(nullptr).isEmpty());
    }

    void roundedRegions_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("radius");
        // Rounded corners: 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right.
        QTest::addColumn<int>("rounded");

        // The last column adds up the corner bits: 15 is all four, 5 = 1 + 4 the left pair, 10 = 2
        // + 8 the right pair and 3 = 1 + 2 the top pair.
        QTest::newRow("all") << 0 << 6 << 15;
        QTest::newRow("left") << 1 << 6 << 5;
        QTest::newRow("right") << 2 << 6 << 10;
        QTest::newRow("top") << 3 << 6 << 3;
        // A radius of 1 is too small to take away a corner pixel, so the region is expected to
        // keep all four.
        QTest::newRow("all, radius 1") << 0 << 1 << 0;
        QTest::newRow("all, radius 0") << 0 << 0 << 0;
        QTest::newRow("top, large radius") << 3 << 20 << 3;
    }

    void roundedRegions()
    {
        QFETCH(int, function);
        QFETCH(int, radius);
        QFETCH(int, rounded);

        const QRect rect(10, 20, 100, 60);
        QRegion region;
        switch (function) {
        case 0: region = RoundedRect(rect, radius); break;
        case 1: region = RoundedLeftRect(rect, radius); break;
        case 2: region = RoundedRightRect(rect, radius); break;
        default: region = RoundedTopRect(rect, radius); break;
        }

        QCOMPARE(region.boundingRect(), rect);
        // The order must follow the bits, as corner i is tested against 1 << i. With 5, corners 0
        // and 2 must be missing and 1 and 3 present. QRect's corners are pixels inside it:
        // bottomRight() is (109, 79), not (110, 80).
        const QPoint corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(region.contains(corners[i]), !(rounded & (1 << i)));

        const QPoint centre = rect.center();
        // The middle of each edge must stay in the region: even radius 20 ends before the middle
        // of the 60-pixel side.
        for (const QPoint& p : {QPoint(centre.x(), rect.top()), QPoint(centre.x(), rect.bottom()),
                                QPoint(rect.left(), centre.y()), QPoint(rect.right(), centre.y()), centre})
            QVERIFY2(region.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        // One pixel beyond the left and bottom edges must already be outside.
        QVERIFY(!region.contains(rect.topLeft() - QPoint(1, 0)));
        QVERIFY(!region.contains(rect.bottomRight() + QPoint(0, 1)));
    }
};

OSTRA_TEST_MAIN(TestPathHelpers)
#include "tst_PathHelpers.moc"
