#include "Core/InitGuiModule.h"
#include "TestSupport.h"

#include <QTextCodec>

using namespace OstraGUIToolkit;

class TestModuleValues : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAtLoad()
    {
        QCOMPARE(GetGuiTextCodec(), QTextCodec::codecForLocale());
        QCOMPARE(GetGuiLocale(), QLocale::system());
    }

    void nullCodecKeepsPrevious()
    {
        QTextCodec* before = GetGuiTextCodec();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^InitGuiTextCodec: "));
        InitGuiTextCodec(nullptr);
        QCOMPARE(GetGuiTextCodec(), before);
    }
};

OSTRA_TEST_MAIN(TestModuleValues)
#include "tst_ModuleValues.moc"
