/*
 * Hands Qt Designer a list of widget descriptions, filled once in the constructor, with this
 * object as their parent.
 */
#include "Plugin/OstraGuiPlugin.h"

#include "Plugin/GuiPlugin.h"

OstraGuiPlugin::OstraGuiPlugin(QObject* parent)
    : QObject(parent)
{
    m_listWidgets.append(new CPushButtonPlugin(this));
    m_listWidgets.append(new CLabelPlugin(this));
}

OstraGuiPlugin::~OstraGuiPlugin()
{
    m_listWidgets.clear();
}

QList<QDesignerCustomWidgetInterface*> OstraGuiPlugin::customWidgets() const
{
    return m_listWidgets;
}
