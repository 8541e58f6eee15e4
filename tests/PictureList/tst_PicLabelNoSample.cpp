#include "Core/InitGuiModule.h"
#include "PictureList/PicLabel.h"
#include "TestSupport.h"

#include <QFile>

using namespace OstraGUIToolkit;

// Built into a folder of its own, without the sample picture.
class TestPicLabelNoSample : public QObject
{
    Q_OBJECT

private slots:
    void missingSampleLeavesNullPicture();
};

void TestPicLabelNoSample::missingSampleLeavesNullPicture()
{
    QVERIFY(!QFile::exists(GetTargetPathFile(QStringLiteral("ChannelCapture/example_pic.png"))));
    CPicLabel cell;
    QVERIFY(cell.GetPixmap().isNull());
    cell.resize(120, 100);
    cell.SetSelected(true);
    // Paints only what it has: the frame, no picture.
    const QImage image = cell.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 0));
    QVERIFY(image.pixelColor(60, 50) != QColor(255, 255, 0));
    cell.PutPicture(3, QStringLiteral("/nonexistent/picture.png"));
    QVERIFY(cell.GetPixmap().isNull());
}

OSTRA_TEST_MAIN(TestPicLabelNoSample)
#include "tst_PicLabelNoSample.moc"
