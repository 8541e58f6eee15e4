/*
 * Exercises the helpers other tests rely on: placeholder images, synthetic mouse input, drivers
 * for modal dialogs and a recording translator. The modal tests depend on call order: the helper
 * is armed first, then exec() blocks in its own event loop until the helper acts from within it,
 * and the returned result object is read last. Two small widgets support this, one able to ignore
 * accept() and one logging mouse events.
 */
#include "ModalDriver.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QDialog>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Stays open on accept() when told to, like a file dialog with no choice.
class CRefusingDialog : public QDialog
{
public:
    explicit CRefusingDialog(bool refuses) : m_bRefuses(refuses) {}
    void accept() override
    {
        // Without the base call no result is set and the dialog stays visible, so exec() keeps
        // running.
        if (!m_bRefuses)
            QDialog::accept();
    }

private:
    bool m_bRefuses;
};

class CMouseLog : public QWidget
{
public:
    QList<QEvent::Type> m_types;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            m_types.append(event->type());
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
};

} // namespace

// QtTest runs the private slots as tests, except modalGuard_data(), which supplies the rows for
// modalGuard(). Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void loadingGifIsAnimated()
    {
        QMovie movie(":/OstraGUIToolkit/Dialog/Images/Dialog/Loading.gif");
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() >= 2);
        QVERIFY(movie.jumpToFrame(0));
        // Held by value, so the first frame survives the jump and can be compared with the second.
        const QImage first = movie.currentImage();
        QVERIFY(movie.jumpToNextFrame());
        QCOMPARE(first.size(), QSize(32, 32));
        QVERIFY(movie.currentImage() != first);
    }

    void placeholderIdentity()
    {
        const QString path(":/OstraGUIToolkit/Dialog/Images/Dialog/Loading.gif");
        QVERIFY(OstraTest::IsPlaceholder(QPixmap(path), path));
        // One extra character in the path must break the match, which ties a placeholder to its
        // own path.
        QVERIFY(!OstraTest::IsPlaceholder(QPixmap(path), path + "x"));
        QVERIFY(OstraTest::PlaceholderImage(":/no/such/image.png").isNull());
    }

    void doubleClickSequence()
    {
        CMouseLog widget;
        OstraTest::Mouse::DoubleClick(&widget, QPoint(5, 5));
        // Qt reports the second press as MouseButtonDblClick, so there is no second
        // MouseButtonPress. The exact comparison also fails on a stray MouseMove.
        QCOMPARE(widget.m_types, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                       QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}));
    }

    void modalDriverClicksNamedButton()
    {
        QDialog dialog;
        auto* button = new QPushButton("OK", &dialog);
        button->setObjectName("m_pConfirmBtn");
        connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto done = OstraTest::ClickOnNextModal("m_pConfirmBtn");
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(*done);

        // exec() resets the result, so the reused dialog cannot carry over Accepted from the first
        // run.
        auto rejected = OstraTest::RejectNextModal();
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(*rejected);
    }

    // A dialog that refuses accept() would block exec(); the guard rejects
    // it on the next pass and records the failure.
    void modalGuard_data()
    {
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("click");
        QTest::newRow("accepted") << false << false;
        QTest::newRow("accept refused") << true << false;
        QTest::newRow("clicked") << false << true;
        QTest::newRow("click refused") << true << true;
    }

    void modalGuard()
    {
        QFETCH(bool, refuses);
        QFETCH(bool, click);
        CRefusingDialog dialog(refuses);
        auto* button = new QPushButton("OK", &dialog);
        button->setObjectName("m_pConfirmBtn");
        // The pointer to the virtual accept() still dispatches to the override, so a click can be
        // refused too.
        connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto guard = click ? OstraTest::GuardClickOnNextModal("m_pConfirmBtn") : OstraTest::GuardAcceptNextModal();
        // Registered before exec() because the warning comes while it runs, and only for refusing
        // rows because QtTest fails a test whose expected message never arrives.
        if (refuses)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("still open after the action"));
        QCOMPARE(dialog.exec(), int(refuses ? QDialog::Rejected : QDialog::Accepted));
        QVERIFY(guard->m_bRan);
        QCOMPARE(guard->m_bStillOpen, refuses);
        QCOMPARE(guard->Passed(), !refuses);
        QCOMPARE(guard->Failure().isEmpty(), !refuses);
        // Nothing left running that could act on a later dialog.
        QTest::qWait(50);
        QCOMPARE(guard->m_bStillOpen, refuses);
    }

    void translatorRecordsContexts()
    {
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        translator.AddTranslation("Ctx", "Yes", "Ja");
        QCOMPARE(QCoreApplication::translate("Ctx", "Yes"), QString("Ja"));
        // An unknown text falls back to its source, "No", but the lookup is still recorded under
        // "Ctx".
        QCOMPARE(QCoreApplication::translate("Ctx", "No"), QString("No"));
        QVERIFY(translator.Contains("Ctx", "No"));
        QVERIFY(!translator.Contains("Other", "No"));
    }
};

OSTRA_TEST_MAIN(TestSupport)
#include "tst_Support.moc"
