// Loads the installed library as a Designer plug-in, as Designer and
// QUiLoader do. It must not link the library: a second copy in the process
// would clash with the loaded one.
#include <QBuffer>
#include <QDomDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>
#include <QUiLoader>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>

namespace {

// OSTRA_PLUGIN_PREFIX has to be a string literal, as the compiler joins it to the text that
// follows.
const QString kPluginPath = QStringLiteral(OSTRA_PLUGIN_PREFIX "/lib/qt5/plugins");
const QString kDesignerPath = kPluginPath + QStringLiteral("/designer");
const QString kPluginFile = kDesignerPath + QStringLiteral("/libOstraGUIToolkit.so");

// A loader that has seen only the installed plug-in folder: the system's
// Designer plug-ins stay out of the process.
std::unique_ptr<QUiLoader> NewUiLoader()
{
    // The QUiLoader constructor searches the application's library paths, so these are narrowed
    // just while it runs and put back straight after.
    const QStringList saved = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({kPluginPath});
    auto pLoader = std::make_unique<QUiLoader>();
    QCoreApplication::setLibraryPaths(saved);
    // Then the loader's own list is cut down to the one folder.
    pLoader->clearPluginPaths();
    pLoader->addPluginPath(kDesignerPath);
    return pLoader;
}

} // namespace

// Follows the plug-in from the installed file to a form built with it. Qt Test runs initTestCase
// first and then the slots as declared, so the files and metadata are checked before collection
// loads the library. The widget classes are known here only by name, which is why types are tested
// through meta-objects and texts through properties.
class TestPluginLoader : public QObject
{
    Q_OBJECT

private:
    QPluginLoader m_loader{kPluginFile};

    QDesignerCustomWidgetCollectionInterface* Collection()
    {
        // instance() loads the library if need be and gives its root object; the cast yields null
        // when there is none or it lacks the interface.
        return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(m_loader.instance());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(kPluginFile).isSymLink(), qPrintable(kPluginFile));
        // Canonical paths resolve links, so both names must lead to the same file.
        QCOMPARE(QFileInfo(kPluginFile).canonicalFilePath(),
                 QFileInfo(OSTRA_PLUGIN_PREFIX "/lib/libOstraGUIToolkit.so").canonicalFilePath());
        // The folder must hold this one entry; QDir::System makes broken links show up too.
        QCOMPARE(QDir(kDesignerPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"libOstraGUIToolkit.so"});
    }

    void metaData()
    {
        // Metadata is read from the file without loading the library.
        const QJsonObject meta = m_loader.metaData();
        QCOMPARE(meta.value("IID").toString(), QString("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
        QCOMPARE(meta.value("className").toString(), QString("OstraGuiPlugin"));
        QCOMPARE(meta.value("MetaData").toObject().value("Keys").toArray(), QJsonArray{"OstraGuiPlugin"});
        QCOMPARE(meta.value("MetaData").toObject().keys(), QStringList{"Keys"});
    }

    void collection()
    {
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        QDesignerCustomWidgetCollectionInterface* pCollection = Collection();
        QVERIFY(pCollection);
        QCOMPARE(m_loader.instance(), m_loader.instance()); // one collection

        const QList<QDesignerCustomWidgetInterface*> widgets = pCollection->customWidgets();
        QCOMPARE(widgets.size(), 2);
        // Rows stand in the order in which the collection lists its widgets.
        const struct
        {
            const char* name;
            const char* include;
            const char* base;
            const char* text;
        } expected[] = {{"OstraGUIToolkit::CPushButton", "OstraGUIToolkit/Button/PushButton.h", "QPushButton", "PushButton"},
                        {"OstraGUIToolkit::CLabel", "OstraGUIToolkit/Label/Label.h", "QLabel", "TextLabel"}};
        for (int i = 0; i < 2; ++i) {
            QDesignerCustomWidgetInterface* pWidget = widgets.at(i);
            QCOMPARE(pWidget->name(), QString(expected[i].name));
            QCOMPARE(pWidget->group(), QString("Gui Controls"));
            QCOMPARE(pWidget->includeFile(), QString(expected[i].include));
            QVERIFY(!pWidget->isContainer());
            QDomDocument document;
            QVERIFY(document.setContent(pWidget->domXml()));
            QCOMPARE(document.documentElement().firstChildElement("widget").attribute("class"),
                     QString(expected[i].name));

            QVERIFY(!pWidget->isInitialized());
            // A second call must leave the description initialized, and no form editor is needed,
            // hence the null.
            pWidget->initialize(nullptr);
            pWidget->initialize(nullptr);
            QVERIFY(pWidget->isInitialized());

            // Owns both widgets made in this round and deletes them at its end.
            QWidget parent;
            QWidget* pCreated = pWidget->createWidget(&parent);
            QCOMPARE(pCreated->parentWidget(), &parent);
            QCOMPARE(QString(pCreated->metaObject()->className()), QString(expected[i].name));
            QVERIFY(pCreated->inherits(expected[i].base));
            QCOMPARE(pCreated->property("text").toString(), QString(expected[i].text));
            QVERIFY(pWidget->createWidget(&parent) != pCreated);
        }
        // The same pointers must come back, so asking again builds no new descriptions.
        QCOMPARE(pCollection->customWidgets(), widgets);

        const QObjectList children = m_loader.instance()->children();
        QCOMPARE(children.size(), 2);
        // Looks the class up by name, so its header is not needed; null would mean the child is
        // not a GuiPlugin.
        for (QObject* pChild : children)
            QVERIFY(pChild->qt_metacast("GuiPlugin"));
    }

    void uiLoader()
    {
        std::unique_ptr<QUiLoader> pLoader = NewUiLoader();
        const QStringList available = pLoader->availableWidgets();
        QVERIFY(available.contains("OstraGUIToolkit::CPushButton"));
        QVERIFY(available.contains("OstraGUIToolkit::CLabel"));

        QByteArray form = R"(<ui version="4.0"><widget class="QWidget" name="Form">
<widget class="OstraGUIToolkit::CPushButton" name="button"><property name="text"><string>Go</string></property></widget>
<widget class="OstraGUIToolkit::CLabel" name="label"><property name="text"><string>Total</string></property></widget>
</widget></ui>
)";
        // The buffer works on form itself, without a copy, so form has to stay alive until loading
        // is done.
        QBuffer buffer(&form);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // The loaded form has no parent, so the pointer here owns it and its children; it is
        // declared after the loader and goes first.
        std::unique_ptr<QWidget> pForm(pLoader->load(&buffer));
        QVERIFY2(pForm, qPrintable(pLoader->errorString()));
        auto* pButton = pForm->findChild<QWidget*>("button");
        auto* pLabel = pForm->findChild<QWidget*>("label");
        QVERIFY(pButton && pLabel);
        QCOMPARE(QString(pButton->metaObject()->className()), QString("OstraGUIToolkit::CPushButton"));
        QCOMPARE(QString(pLabel->metaObject()->className()), QString("OstraGUIToolkit::CLabel"));
        QVERIFY(pButton->inherits("QPushButton"));
        QVERIFY(pLabel->inherits("QLabel"));
        QCOMPARE(pButton->property("text").toString(), QString("Go"));
        QCOMPARE(pLabel->property("text").toString(), QString("Total"));
    }
};

// Builds a QApplication, which the widgets made above need.
QTEST_MAIN(TestPluginLoader)
#include "PluginLoader.moc"
