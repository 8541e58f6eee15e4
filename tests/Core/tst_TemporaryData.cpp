#include "Core/TemporaryData.h"
#include "TestSupport.h"

#include <QProcess>
#include <QSettings>

using namespace OstraGUIToolkit;

namespace {

const char* const kOrganization = "_Ostra_TemporaryData_";

CTemporaryDataManager* Store()
{
    return CUiSingleton<CTemporaryDataManager>::Instance();
}

QStringList StoredKeys(const QString& organization = kOrganization)
{
    QSettings settings(organization, QString());
    settings.sync();
    return settings.allKeys();
}

} // namespace

class TestTemporaryData : public QObject
{
    Q_OBJECT

private slots:
    // The store is process-wide: the first Instance() of the run happens
    // here, with a value left over from an earlier run.
    void initTestCase()
    {
        QSettings(kOrganization, QString()).setValue("leftOver", 1);
        Store();
        m_keysAfterCreation = StoredKeys();
    }

    void emptiedWhenCreated()
    {
        QCOMPARE(m_keysAfterCreation, QStringList());
    }

    void valuesLastForTheRun()
    {
        CTemporaryDataManager* store = Store();
        store->SetValue("group/name", QString("camera 1"));
        store->SetValue("count", 3);
        QCOMPARE(store->GetValue("group/name"), QVariant(QString("camera 1")));
        QCOMPARE(store->GetValue("count").toInt(), 3);
        QCOMPARE(store->GetValue("missing", QString("default")), QVariant(QString("default")));
        // The platform store itself holds them, in the one file of the folder.
        QCOMPARE(QSettings(kOrganization, QString()).value("count").toInt(), 3);
        QVERIFY(QSettings(kOrganization, QString()).fileName().endsWith("/_Ostra_TemporaryData_.conf"));
        // Left in the store on purpose: the child run checks they go at exit.
    }

    void removeAndClear()
    {
        CTemporaryDataManager* store = Store();
        store->SetValue("a", 1);
        store->SetValue("b", 2);
        store->RemoveKey("a");
        QVERIFY(!store->GetValue("a").isValid());
        QCOMPARE(store->GetValue("b").toInt(), 2);
        // Writes made elsewhere are seen on the next call.
        QSettings(kOrganization, QString()).setValue("outside", 4);
        QCOMPARE(store->GetValue("outside").toInt(), 4);
        store->Clear();
        QCOMPARE(StoredKeys(), QStringList());
    }

    void otherOrganization()
    {
        CTemporaryDataManager* store = Store();
        store->SetValue("kept", 1);
        store->SetOrganizationName("OstraOtherTemporaryData");
        store->SetValue("moved", 2);
        const QStringList other = StoredKeys("OstraOtherTemporaryData");
        store->Clear();
        const QStringList original = StoredKeys();
        store->SetOrganizationName(kOrganization);
        QCOMPARE(other, QStringList{"moved"});
        // Neither copied nor cleared by the switch, nor by clearing the other.
        QCOMPARE(original, QStringList{"kept"});
        QCOMPARE(StoredKeys("OstraOtherTemporaryData"), QStringList());
        store->RemoveKey("kept");
    }

    // A child run of this program writes values and returns from main: it
    // exits cleanly and leaves the store empty.
    void emptiedAtExit()
    {
        if (qEnvironmentVariableIsSet("OSTRA_TEMPORARY_DATA_CHILD"))
            QSKIP("inside the child run");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("OSTRA_TEMPORARY_DATA_CHILD", "1");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList{"valuesLastForTheRun"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
        QCOMPARE(StoredKeys(), QStringList());
    }

private:
    QStringList m_keysAfterCreation;
};

OSTRA_TEST_MAIN(TestTemporaryData)
#include "tst_TemporaryData.moc"
