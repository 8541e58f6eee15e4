/*
 * Tests the widget descriptions that the Designer plug-in is made of, constructed directly rather
 * than loaded from an installed library. Table rows carry a factory for each description class,
 * and one test function checks the texts, the XML and the widgets that come out of it. The
 * collection test then checks which descriptions are handed out, and that they are destroyed with
 * the collection. GuiPlugin is reached from a plain QObject by class name, through AsGuiPlugin.
 */
#include "Plugin/GuiPlugin.h"
#include "Plugin/OstraGuiPlugin.h"

#include "TestSupport.h"

#include <QDomDocument>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

using Factory = std::function<QObject*(QObject*)>;

// Wraps the constructor call in one common type, so a table row can hold any description class
// that takes a QObject parent.
template <typename T>
Factory Make()
{
    return [](QObject* parent) -> QObject* { return new T(parent); };
}

GuiPlugin* AsGuiPlugin(QObject* object)
{
    // qt_metacast returns a void pointer to the part named in the string, so the name and the cast
    // type must stay the same; null means the object is no GuiPlugin.
    return static_cast<GuiPlugin*>(object->qt_metacast("GuiPlugin"));
}

} // namespace

// Lets a Factory be stored in a QVariant, which the test table columns rely on.
Q_DECLARE_METATYPE(Factory)

class TestGuiPlugin : public QObject
{
    Q_OBJECT

private slots:
    void descriptions_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("includeFile");
        QTest::addColumn<QString>("baseClass");
        QTest::addColumn<QString>("text");
        QTest::newRow("push button") << Make<CPushButtonPlugin>() << "OstraGUIToolkit::CPushButton"
                                     << "OstraGUIToolkit/Button/PushButton.h"
                                     << "QPushButton" << "PushButton";
        QTest::newRow("label") << Make<CLabelPlugin>() << "OstraGUIToolkit::CLabel"
                               << "OstraGUIToolkit/Label/Label.h"
                               << "QLabel" << "TextLabel";
        // This row and the next cover classes that the collection leaves out but that still have
        // to work. An empty text means the text property is not checked.
        QTest::newRow("page info, not offered") << Make<CPageCtrlPlugin>() << "OstraGUIToolkit::CPageInfo"
                                                << "OstraGUIToolkit/PictureList/PageInfo.h"
                                                << "QFrame" << "";
        QTest::newRow("combo box, not offered") << Make<CComboBoxPlugin>() << "OstraGUIToolkit::CComboBox"
                                                << "OstraGUIToolkit/ComboBox/ComboBox.h"
                                                << "QComboBox" << "";
    }

    void descriptions()
    {
        QFETCH(Factory, make);
        QFETCH(QString, className);
        QFETCH(QString, includeFile);
        QFETCH(QString, baseClass);
        QFETCH(QString, text);

        QObject owner;
        QObject* pObject = make(&owner);
        QCOMPARE(pObject->parent(), &owner);
        GuiPlugin* pPlugin = AsGuiPlugin(pObject);
        QVERIFY(pPlugin);

        QCOMPARE(pPlugin->name(), className);
        QCOMPARE(pPlugin->group(), QString("Gui Controls"));
        QCOMPARE(pPlugin->includeFile(), includeFile);
        QVERIFY(pPlugin->toolTip().isEmpty());
        QVERIFY(pPlugin->whatsThis().isEmpty());
        QVERIFY(pPlugin->codeTemplate().isEmpty());
        QVERIFY(pPlugin->icon().isNull());
        QVERIFY(!pPlugin->isContainer());

        QString objectName = className;
        // Just the first letter changes and the namespace stays: "OstraGUIToolkit::CLabel" becomes
        // "ostraGUIToolkit::CLabel".
        objectName[0] = objectName[0].toLower();
        QCOMPARE(pPlugin->domXml(),
                 QString("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>").arg(className, objectName));
        QDomDocument document;
        QVERIFY(document.setContent(pPlugin->domXml()));
        const QDomElement widget = document.documentElement().firstChildElement("widget");
        QCOMPARE(document.documentElement().attribute("language"), QString("c++"));
        QCOMPARE(widget.attribute("class"), className);
        QCOMPARE(widget.attribute("name"), objectName);

        QWidget parent;
        // Turns null if the widget is destroyed, which makes the check after the description is
        // deleted possible.
        QPointer<QWidget> pFirst = pPlugin->createWidget(&parent);
        QVERIFY(pFirst);
        QCOMPARE(pFirst->parentWidget(), &parent);
        QCOMPARE(QString(pFirst->metaObject()->className()), className);
        QVERIFY(pFirst->inherits(qPrintable(baseClass)));
        if (!text.isEmpty())
            QCOMPARE(pFirst->property("text").toString(), text);
        QWidget* pSecond = pPlugin->createWidget(&parent);
        QVERIFY(pSecond != pFirst);
        // The description keeps nothing: the widgets are the parent's.
        delete pObject;
        QVERIFY(pFirst);
        QCOMPARE(parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    }

    void pushButtonDomXml()
    {
        CPushButtonPlugin plugin;
        // Spells out the whole text, so it does not depend on the name being derived as in
        // descriptions().
        QCOMPARE(plugin.domXml(), QString("<ui language=\"c++\"><widget class=\"OstraGUIToolkit::CPushButton\" "
                                          "name=\"ostraGUIToolkit::CPushButton\"/></ui>"));
    }

    void initialize()
    {
        CLabelPlugin plugin;
        QVERIFY(!plugin.isInitialized());
        plugin.initialize(nullptr);
        QVERIFY(plugin.isInitialized());
        plugin.initialize(nullptr);
        QVERIFY(plugin.isInitialized());
    }

    void collection()
    {
        auto pCollection = std::make_unique<OstraGuiPlugin>();
        QList<QDesignerCustomWidgetInterface*> widgets = pCollection->customWidgets();
        QCOMPARE(widgets.size(), 2);
        QCOMPARE(widgets.at(0)->name(), QString("OstraGUIToolkit::CPushButton"));
        QCOMPARE(widgets.at(1)->name(), QString("OstraGUIToolkit::CLabel"));
        widgets.at(0)->initialize(nullptr);
        QWidget parent;
        widgets.at(1)->createWidget(&parent);
        QCOMPARE(pCollection->customWidgets(), widgets);

        // The descriptions are the collection's children and go with it.
        const QObjectList children = pCollection->children();
        QCOMPARE(children.size(), 2);
        // These go null once their objects are destroyed, so they can be tested after the reset.
        QList<QPointer<QObject>> guarded;
        for (int i = 0; i < 2; ++i) {
            // Going through GuiPlugin lets the compiler adjust the pointer to the interface part,
            // which makes it comparable with the list; the order must match as well.
            QCOMPARE(static_cast<QDesignerCustomWidgetInterface*>(AsGuiPlugin(children.at(i))), widgets.at(i));
            guarded << children.at(i);
        }
        // Works only if the class declares the interface to Qt's meta-object system, as Designer
        // needs.
        QVERIFY(qobject_cast<QDesignerCustomWidgetCollectionInterface*>(pCollection.get()));
        pCollection.reset();
        QVERIFY(!guarded.at(0) && !guarded.at(1));
    }
};

OSTRA_TEST_MAIN(TestGuiPlugin)
#include "tst_GuiPlugin.moc"
