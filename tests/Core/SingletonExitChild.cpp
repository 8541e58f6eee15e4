// Child program of tst_UiSingleton: makes a singleton whose destructor needs
// Qt (QSettings, a running QTimer), then returns from main.
#include "Core/UiSingleton.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <cstring>

class CExitProbe : public OstraGUIToolkit::CUiSingleton<CExitProbe>
{
public:
    CExitProbe()
    {
        if (QCoreApplication::instance())
            m_timer.start(1000);
    }

    ~CExitProbe() override
    {
        m_timer.stop();
        QSettings settings("OstraExitProbe", QString());
        settings.setValue("destroyed", settings.value("destroyed", 0).toInt() + 1);
        settings.sync();
    }

private:
    QTimer m_timer;
};

int main(int argc, char** argv)
{
    // "noapp": the process never makes an application object.
    if (argc > 1 && std::strcmp(argv[1], "noapp") == 0) {
        OstraGUIToolkit::CUiSingleton<CExitProbe>::Instance();
        return 0;
    }
    QApplication app(argc, argv);
    OstraGUIToolkit::CUiSingleton<CExitProbe>::Instance();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
