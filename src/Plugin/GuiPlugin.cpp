/*
 * Describes toolkit widgets to Qt Designer. GuiPlugin answers the common questions from the class
 * name and from XML assembled once in its constructor. The classes derived from it add only the
 * header path and the widget that is put on the canvas.
 */
#include "Plugin/GuiPlugin.h"

#include "Button/PushButton.h"
#include "ComboBox/ComboBox.h"
#include "Label/Label.h"
#include "PictureList/PageInfo.h"

#include <QIcon>

// Only the very first letter of the full name changes: OstraGUIToolkit::CLabel gives the name
// attribute ostraGUIToolkit::CLabel, while the class attribute keeps the spelling it was given.
GuiPlugin::GuiPlugin(const QString& strClassName, const QString& strDomXml)
    : m_strClassName(strClassName)
    , m_bInitialized(false)
{
    // The name attribute: the class name with a lower-case first letter.
    QString strObjectName = strClassName;
    // Index 0 exists only in a non-empty string.
    if (!strObjectName.isEmpty())
        strObjectName[0] = strObjectName.at(0).toLower();
    m_strDomXml = QStringLiteral("<ui language=\"c++\"><widget class=\"") + strClassName
                  + QStringLiteral("\" name=\"") + strObjectName + QStringLiteral("\"/>") + strDomXml
                  + QStringLiteral("</ui>");
}

GuiPlugin::~GuiPlugin() = default;

QString GuiPlugin::name() const
{
    return m_strClassName;
}

QString GuiPlugin::group() const
{
    return QStringLiteral("Gui Controls");
}

QString GuiPlugin::toolTip() const
{
    return QString();
}

QString GuiPlugin::whatsThis() const
{
    return QString();
}

QIcon GuiPlugin::icon() const
{
    return QIcon();
}

// False tells Designer not to accept other widgets dropped into this one.
bool GuiPlugin::isContainer() const
{
    return false;
}

bool GuiPlugin::isInitialized() const
{
    return m_bInitialized;
}

// The form editor is neither used nor kept; the call just sets the flag that isInitialized()
// reports, and repeating it changes nothing.
void GuiPlugin::initialize(QDesignerFormEditorInterface*)
{
    if (!m_bInitialized)
        m_bInitialized = true;
}

QString GuiPlugin::domXml() const
{
    return m_strDomXml;
}

QString GuiPlugin::codeTemplate() const
{
    return QString();
}

// QObject has to stay the first base class, as moc requires with multiple inheritance.
CPushButtonPlugin::CPushButtonPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("OstraGUIToolkit::CPushButton"), QString())
{
}

// This path ends up in the include line of code generated from a form, so it must be valid for the
// host's include directories.
QString CPushButtonPlugin::includeFile() const
{
    return QStringLiteral("OstraGUIToolkit/Button/PushButton.h");
}

QWidget* CPushButtonPlugin::createWidget(QWidget* parent)
{
    return new OstraGUIToolkit::CPushButton(QStringLiteral("PushButton"), parent);
}

CLabelPlugin::CLabelPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("OstraGUIToolkit::CLabel"), QString())
{
}

QString CLabelPlugin::includeFile() const
{
    return QStringLiteral("OstraGUIToolkit/Label/Label.h");
}

QWidget* CLabelPlugin::createWidget(QWidget* parent)
{
    return new OstraGUIToolkit::CLabel(QStringLiteral("TextLabel"), parent);
}

CPageCtrlPlugin::CPageCtrlPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("OstraGUIToolkit::CPageInfo"), QString())
{
}

QString CPageCtrlPlugin::includeFile() const
{
    return QStringLiteral("OstraGUIToolkit/PictureList/PageInfo.h");
}

QWidget* CPageCtrlPlugin::createWidget(QWidget* parent)
{
    return new OstraGUIToolkit::CPageInfo(parent);
}

CComboBoxPlugin::CComboBoxPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("OstraGUIToolkit::CComboBox"), QString())
{
}

QString CComboBoxPlugin::includeFile() const
{
    return QStringLiteral("OstraGUIToolkit/ComboBox/ComboBox.h");
}

QWidget* CComboBoxPlugin::createWidget(QWidget* parent)
{
    return new OstraGUIToolkit::CComboBox(parent);
}
