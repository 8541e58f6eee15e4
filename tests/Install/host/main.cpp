// A host program built against the installed package.
#include "Core/InitGuiModule.h"

#include "ui_HostForm.h"

#include <QApplication>
#include <QTextCodec>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QLocale locale = OstraGUIToolkit::GetGuiLocale();
    // Each failed check returns its own exit code, 1 to 3, so a caller can tell which one broke.
    if (locale != QLocale::system())
        return 1;
    if (OstraGUIToolkit::ConvertFromUnicode(QStringLiteral("abc")) != "abc")
        return 2;
    // The form can only be built once the QApplication above exists, as Qt aborts on a QWidget
    // without one.
    QWidget form;
    Ui_HostForm ui;
    ui.setupUi(&form);
    if (ui.button->text() != QLatin1String("Go") || ui.label->text() != QLatin1String("Total"))
        return 3;
    std::printf("GUI locale: %s, codec: %s\n", qPrintable(locale.name()),
                OstraGUIToolkit::GetGuiTextCodec()->name().constData());
    return 0;
}
