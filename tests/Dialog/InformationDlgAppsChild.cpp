// Child program of tst_InformationDlg: shows the shared pop-ups (notification,
// snapshot pop-up and its preview) under one application object, destroys it,
// and does the same under a second one.
#include "Dialog/InformationDlg.h"
#include "Dialog/SnapshotInfoWnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

int main(int argc, char** argv)
{
    for (int round = 1; round <= 2; ++round) {
        QApplication app(argc, argv);
        OstraGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            QStringLiteral("Notification %1").arg(round), nullptr, false, false, true);
        OstraGUIToolkit::CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(
            QStringLiteral("/nonexistent/snap%1.png").arg(round), nullptr);
        // A double click opens the shared preview.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<OstraGUIToolkit::CSnapshotInfoWnd*>(widget)) {
                QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &press);
            }
        }
        // Long enough for the pop-ups to be laid out and painted.
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
        app.exec();
    }
    return 0;
}
