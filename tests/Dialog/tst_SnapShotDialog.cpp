/*
 * Tests the snapshot dialog with files set by call or dropped on its picture label. A path shows
 * in the combo box at once, but the picture is loaded later from the event loop, and
 * SignalPreviewChanged follows only when that worked. The tests therefore check the combo box
 * directly and wait, or process events, before they look at the label or the signal count. They
 * show the dialog before setting a file, because the label's laid-out size limits the size of the
 * picture.
 */
#include "ComboBox/PathComboBox.h"
#include "Dialog/SnapShotDialog.h"
#include "ModalDriver.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

using namespace OstraGUIToolkit;

namespace {

// Sends a drag and its drop of these URLs to the widget.
void DropUrls(QWidget* target, const QList<QUrl>& urls)
{
    // Both events only point to this object. sendEvent() delivers before it returns, so a local
    // one lives long enough.
    QMimeData mime;
    mime.setUrls(urls);
    // The enter event goes first, as in a real drag. Both go straight to the widget, without the
    // platform's drag and drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace

class TestSnapShotDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_pWindow = new QWidget;
        // Gives the parent a definite size before the dialog is created.
        m_pWindow->resize(300, 200);
        m_pDialog = new CSnapShotDialog(m_pWindow);
        m_pComboBox = m_pDialog->findChild<CPathComboBox*>("m_pPathComboBox");
        m_pLabel = m_pDialog->findChild<QLabel*>("m_pImageLabel");
        QVERIFY(m_pComboBox);
        QVERIFY(m_pLabel);
    }

    void cleanup()
    {
        delete m_pWindow.data();
    }

    void form()
    {
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        // Built after the translator is installed, so that its texts are recorded. The window is
        // its parent, and cleanup() deletes it along with the one from init().
        QPointer<CSnapShotDialog> dialog = new CSnapShotDialog(m_pWindow);
        // Compares the complete flag value, so an added or lost window hint fails too; the next
        // line looks at the window type alone.
        QCOMPARE(int(dialog->windowFlags()), 0x80B);
        QCOMPARE(dialog->windowType(), Qt::Tool);
        QCOMPARE(dialog->size(), QSize(800, 600));
        QCOMPARE(dialog->GetTitle(), QString("Snapshot"));
        QVERIFY(!dialog->GetCloseBtn()->isHidden());
        QVERIFY(!dialog->isModal());
        const QString context = "OstraGUIToolkit::CSnapShotDialog";
        QVERIFY(translator.Contains(context, "Snapshot"));
        QVERIFY(translator.Contains(context, "Select File"));
        QVERIFY(translator.Contains(context, "Image Files(*.png *.jpg *jpeg *.bmp)"));
        QVERIFY(translator.Contains("SnapshotDialogUi", "Form"));

        auto* comboBox = dialog->findChild<CPathComboBox*>("m_pPathComboBox");
        QCOMPARE(comboBox->minimumSize(), QSize(280, 0));
        QCOMPARE(comboBox->maximumSize(), QSize(16777215, 20));
        auto* label = dialog->findChild<QLabel*>("m_pImageLabel");
        QVERIFY(label->acceptDrops());
        QCOMPARE(label->minimumHeight(), 250);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

        // The combo box opens a file dialog for one existing image file.
        int fileMode = -1;
        QString title;
        QStringList filters;
        auto seen = OstraTest::OnNextModal([&](QWidget* modal) {
            // If another kind of modal opens, fileMode stays -1 and the texts stay empty, so the
            // comparisons below fail. The second cast still closes that dialog.
            if (auto* fileDialog = qobject_cast<QFileDialog*>(modal)) {
                fileMode = fileDialog->fileMode();
                title = fileDialog->windowTitle();
                filters = fileDialog->nameFilters();
            }
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
        });
        // Blocks until the handler has rejected the file dialog, so the handler must be registered
        // before this call.
        comboBox->showPopup();
        QVERIFY(*seen);
        QCOMPARE(fileMode, int(QFileDialog::ExistingFile));
        QCOMPARE(title, QString("Select File"));
        QCOMPARE(filters, QStringList("Image Files(*.png *.jpg *jpeg *.bmp)"));
        // Cancelling the file dialog leaves no entry behind.
        QCOMPARE(comboBox->count(), 0);
    }

    // A larger picture is shrunk in each direction on its own; a smaller one
    // keeps its size.
    void scaling_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::newRow("smaller") << QSize(100, 50);
        QTest::newRow("wider") << QSize(2000, 300);
        QTest::newRow("taller") << QSize(300, 2000);
        QTest::newRow("larger") << QSize(3000, 2000);
    }

    void scaling()
    {
        QFETCH(QSize, imageSize);
        const QString path = MakeImage("picture.png", imageSize);
        // Shown first, so that the layout has given the label its final size before the picture is
        // fitted to it.
        ShowDialog();
        QSignalSpy spy(m_pDialog, SIGNAL(SignalPreviewChanged(QString)));
        m_pDialog->SetSnapFile(path);
        // Queued: nothing before the event loop runs.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), path);
        const QSize label = m_pLabel->size();
        // Width and height are limited separately, so the aspect ratio may change. With a label of
        // 700 x 500, a 2000 x 300 picture becomes 700 x 300, while one of 100 x 50 stays as it is.
        const QSize expected(qMin(label.width(), imageSize.width()), qMin(label.height(), imageSize.height()));
        QCOMPARE(m_pLabel->pixmap(Qt::ReturnByValue).size(), expected);
        QCOMPARE(m_pComboBox->count(), 1);
        QCOMPARE(m_pComboBox->currentText(), path);
    }

    void missingFileClearsPicture()
    {
        ShowDialog();
        QSignalSpy spy(m_pDialog, SIGNAL(SignalPreviewChanged(QString)));
        m_pDialog->SetSnapFile(MakeImage("picture.png", QSize(40, 30)));
        QTRY_COMPARE(spy.count(), 1);
        // Makes sure there is a picture to clear; otherwise the null check further down would
        // prove nothing.
        QVERIFY(!m_pLabel->pixmap(Qt::ReturnByValue).isNull());

        const QString missing = m_dir.filePath("missing.png");
        m_pDialog->SetSnapFile(missing);
        // Lets the queued preview run. Waiting on the signal wouldn't work here, since none is
        // expected for a file that can't be loaded.
        QCoreApplication::processEvents();
        QVERIFY(m_pLabel->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(spy.count(), 1);
        // The new path replaces the old entry even though no such file exists.
        QCOMPARE(m_pComboBox->count(), 1);
        QCOMPARE(m_pComboBox->currentText(), missing);
    }

    void dropKeepsLastFile()
    {
        ShowDialog();
        QSignalSpy spy(m_pDialog, SIGNAL(SignalPreviewChanged(QString)));
        // Each picture has its own size, so the size on the label tells which file was shown last.
        const QStringList paths = {MakeImage("a.png", QSize(10, 10)), MakeImage("b.png", QSize(20, 20)),
                                   MakeImage("c.png", QSize(30, 40))};
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        DropUrls(m_pLabel, urls);
        // Checked before any event runs: the drop handles its paths at once, and each replaces the
        // one before, leaving a single entry.
        QCOMPARE(m_pComboBox->count(), 1);
        QCOMPARE(m_pComboBox->currentText(), paths.last());
        // Every queued preview runs; the last one stays.
        QTRY_COMPARE(spy.count(), 3);
        // One signal for each file, in the order of the drop.
        QCOMPARE(OstraTest::SpyArguments<QString>(spy), paths);
        QCOMPARE(m_pLabel->pixmap(Qt::ReturnByValue).size(), QSize(30, 40));
    }

    void dropWithoutLocalFilesChangesNothing()
    {
        ShowDialog();
        const QString path = MakeImage("a.png", QSize(10, 10));
        QSignalSpy spy(m_pDialog, SIGNAL(SignalPreviewChanged(QString)));
        m_pDialog->SetSnapFile(path);
        QTRY_COMPARE(spy.count(), 1);

        // A web address has no local path, so the drop must leave the entry, the picture and the
        // signal count as they were.
        DropUrls(m_pLabel, {QUrl("http://example.invalid/b.png")});
        // Gives a wrongly queued preview the chance to run, so that the checks below would notice
        // it.
        QCoreApplication::processEvents();
        QCOMPARE(m_pComboBox->count(), 1);
        QCOMPARE(m_pComboBox->currentText(), path);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_pLabel->pixmap(Qt::ReturnByValue).size(), QSize(10, 10));
    }

private:
    // The suffix of the name decides the file format, and an existing file of that name is
    // overwritten. A failed write only logs a warning.
    QString MakeImage(const QString& name, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(name);
        if (!image.save(path))
            qWarning("could not write %s", qPrintable(path));
        return path;
    }

    // A failed check ends only this helper; the calling test continues, marked as failed.
    void ShowDialog()
    {
        m_pDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pDialog));
    }

    QTemporaryDir m_dir;
    QPointer<QWidget> m_pWindow;
    QPointer<CSnapShotDialog> m_pDialog;
    // Plain pointers to children of the dialog, valid from init() until cleanup() deletes the
    // window.
    CPathComboBox* m_pComboBox = nullptr;
    QLabel* m_pLabel = nullptr;
};

OSTRA_TEST_MAIN(TestSnapShotDialog)
#include "tst_SnapShotDialog.moc"
