/*
 * Tests the pop-up that shows a picture's thumbnail and a link to its folder at the bottom right
 * of a window. Apart from construction(), the tests go through the static
 * ShowInformationAtScreenRightBottom() with a child widget and then look the pop-up up among the
 * children of the window. init() builds a new window before each test or data row and cleanup()
 * drops it, so no pop-up carries over. The tests follow one life cycle: a call creates or refills
 * the single shared pop-up, a timeout or double click hides it, and only closing it deletes it.
 */
#include "ComboBox/PathComboBox.h"
#include "Dialog/SnapShotDialog.h"
#include "Dialog/SnapshotInfoWnd.h"
#include "NotificationFixture.h"
#include "TestSupport.h"
#include "UrlCatcher.h"
#include "Widget/TextEdit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

using namespace OstraGUIToolkit;

namespace {

// Resource whose picture the label must show when the image file can't be loaded.
const QString kMissingPicture = ":/images/Import/importStream.png";

} // namespace

class TestSnapshotInfoWnd : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. A failed check in here makes Qt Test skip
    // the test body, so the tests can rely on an exposed window.
    void init()
    {
        m_pFixture.reset(new OstraTest::CNotificationWindow);
        m_pWindow = m_pFixture->Window();
        m_pChild = m_pFixture->Child();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    }

    void cleanup()
    {
        // Takes the shared pop-ups with the window.
        m_pFixture.reset();
    }

    // Builds the pop-up directly, without the static function. Its parts are tested with
    // isHidden(), which reports an explicit hide; isVisible() would be false for both of them
    // while the pop-up itself isn't shown.
    void construction()
    {
        CSnapshotInfoWnd popup(m_pWindow);
        QCOMPARE(popup.windowFlags(), GetWindowFlags());
        QVERIFY(!popup.findChild<QLabel*>("m_pLabelPic")->isHidden());
        QVERIFY(popup.findChild<QWidget*>("widget")->isHidden());
        // Even before it is shown.
        QCOMPARE(popup.findChild<CTextBrowser*>("m_pLabelPath")->contentsRect().width() - 8, 152);
    }

    void placement()
    {
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom("/data/a.png", m_pChild);
        auto* popup = m_pWindow->findChild<CSnapshotInfoWnd*>();
        QVERIFY(popup);
        // The call was given the child, yet the pop-up must belong to the window. The other tests
        // depend on this, because they search from the window.
        QCOMPARE(popup->parentWidget(), m_pWindow.data());
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->windowFlags(), GetWindowFlags());
        // The right edge lies at 599 + 200 = 799 and the bottom edge at 449 + 150 = 599.
        QCOMPARE(popup->geometry(), QRect(599, 449, 200, 150));
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        // No notification pop-up beside it.
        QCOMPARE(m_pWindow->findChildren<CInformationDlg*>().size(), 1);
    }

    // The link opens the folder, whatever its name holds; the shown path is
    // elided, with markup and quotes literal.
    void folderLink_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder") << "/data/s/a.png" << "/data/s";
        // Without a slash there is no folder part to cut off, so the whole name is expected as the
        // link target.
        QTest::newRow("no slash") << "a.png" << "a.png";
        // Cutting "/a.png" at its last slash would leave an empty string; the root must stay "/".
        QTest::newRow("root folder") << "/a.png" << "/";
        // The apostrophe and the tag would break the link's markup if they were inserted
        // unescaped.
        QTest::newRow("markup and quote") << "/a'<i>/b.png" << "/a'<i>";
        // The name really contains the five characters "&amp;". They must not be turned into a
        // single "&", neither in the text nor in the link.
        QTest::newRow("elided") << "/data/a&amp;b/some/long/folder/name/c.png" << "/data/a&amp;b/some/long/folder/name";
    }

    void folderLink()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        OstraTest::CUrlCatcher catcher("file");
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, m_pChild);
        auto* popup = m_pWindow->findChild<CSnapshotInfoWnd*>();
        auto* browser = popup->findChild<CTextBrowser*>("m_pLabelPath");
        // Recomputes the expected text with the pop-up's own font. The 152 pixels are the path
        // width that construction() checks, so the two numbers must change together.
        const QString shown =
            QFontMetrics(popup->font()).elidedText(path, Qt::ElideRight, 152, Qt::TextShowMnemonic);
        QCOMPARE(browser->toPlainText(), shown);

        const QString href = OstraTest::FirstAnchorHref(browser->document());
        // Compared after decoding to a local path, since the href itself may hold percent-encoded
        // characters.
        QCOMPARE(QUrl(href).toLocalFile(), folder);
        // Emits the signal by hand instead of clicking, so the test doesn't depend on where the
        // elided text is laid out. The catcher takes the "file" URL that would otherwise open a
        // file manager.
        emit browser->anchorClicked(QUrl(href));
        QCOMPARE(catcher.Urls().size(), 1);
        QCOMPARE(catcher.Urls().at(0).toLocalFile(), folder);
    }

    void thumbnail()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("snap.png");
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        QVERIFY(image.save(path));

        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, m_pChild);
        auto* popup = m_pWindow->findChild<CSnapshotInfoWnd*>();
        auto* label = popup->findChild<QLabel*>("m_pLabelPic");
        // Both sides are in RGB32, as QImage comparison also depends on the format. The 12 x 8
        // picture is expected back at its own size, not enlarged.
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32), image);

        // This file was never written. The label found above is still the right one, because the
        // second call refills the same pop-up.
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(dir.filePath("gone.png"), m_pChild);
        QVERIFY(OstraTest::IsPlaceholder(label->pixmap(Qt::ReturnByValue), kMissingPicture));
    }

    void sharedUntilClosed()
    {
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom("/data/a.png", m_pChild);
        QPointer<CSnapshotInfoWnd> first = m_pWindow->findChild<CSnapshotInfoWnd*>();
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom("/data/b.png", m_pChild);
        QCOMPARE(m_pWindow->findChildren<CSnapshotInfoWnd*>().size(), 1);
        QCOMPARE(m_pWindow->findChild<CSnapshotInfoWnd*>(), first.data());

        // The pop-up has WA_DeleteOnClose, which deletes it through the event loop and not inside
        // close(); hence the retrying check on the QPointer.
        first->close();
        QTRY_VERIFY(first.isNull());
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom("/data/c.png", m_pChild);
        auto* second = m_pWindow->findChild<CSnapshotInfoWnd*>();
        QVERIFY(second);
        QVERIFY(second->isVisible());
    }

    void expiryHides()
    {
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom("/data/a.png", m_pChild);
        QPointer<CSnapshotInfoWnd> popup = m_pWindow->findChild<CSnapshotInfoWnd*>();
        // Polls for up to 6 seconds and goes on as soon as the pop-up hides, so the test normally
        // takes only as long as the pop-up stays up.
        QTRY_VERIFY_WITH_TIMEOUT(popup->isHidden(), 6000);
        // Hidden, not closed: the object stays.
        QVERIFY(popup);
    }

    void doubleClickOpensPreview()
    {
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom("/data/a.png", m_pChild);
        auto* popup = m_pWindow->findChild<CSnapshotInfoWnd*>();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mouseDClick(popup, Qt::LeftButton);
        // The double click hides the pop-up without deleting it, so the same pointer can be used
        // again for the second round below.
        QVERIFY(popup->isHidden());
        QList<CSnapShotDialog*> previews = m_pWindow->findChildren<CSnapShotDialog*>();
        QCOMPARE(previews.size(), 1);
        CSnapShotDialog* preview = previews.first();
        QVERIFY(preview->isVisible());
        QVERIFY(!preview->isModal());
        QCOMPARE(preview->findChild<CPathComboBox*>("m_pPathComboBox")->currentText(), QString("/data/a.png"));

        // Reused while it lives.
        CSnapshotInfoWnd::ShowInformationAtScreenRightBottom("/data/b.png", m_pChild);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mouseDClick(popup, Qt::LeftButton);
        QCOMPARE(m_pWindow->findChildren<CSnapShotDialog*>(), QList<CSnapShotDialog*>() << preview);
        auto* comboBox = preview->findChild<CPathComboBox*>("m_pPathComboBox");
        // The reused preview must hold just the new path: one entry, "/data/b.png", and not
        // "/data/a.png" as well.
        QCOMPARE(comboBox->count(), 1);
        QCOMPARE(comboBox->currentText(), QString("/data/b.png"));
    }

private:
    std::unique_ptr<OstraTest::CNotificationWindow> m_pFixture;
    QPointer<QWidget> m_pWindow;
    // Fetched again by each init(). Unlike m_pWindow it doesn't turn null by itself, so it must
    // not be used after cleanup().
    QWidget* m_pChild = nullptr;
};

OSTRA_TEST_MAIN(TestSnapshotInfoWnd)
#include "tst_SnapshotInfoWnd.moc"
