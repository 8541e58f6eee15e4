// Child program of tst_InformationDlg: shows a notification under one
// application object, destroys it, and does the same under a second one.
#include "Dialog/InformationDlg.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    for (int round = 1; round <= 2; ++round) {
        QApplication app(argc, argv);
        OstraGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            QStringLiteral("Notification %1").arg(round), nullptr, false, false, true);
        // Long enough for the pop-up to be laid out and painted.
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
        app.exec();
    }
    return 0;
}
