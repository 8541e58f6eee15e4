#ifndef OSTRAGUITOOLKIT_OSTRAGUIPLUGIN_H
#define OSTRAGUITOOLKIT_OSTRAGUIPLUGIN_H

#include "Core/GUIToolkitGlobal.h"

#include <QList>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The widgets Qt Designer offers from this library, which doubles as the
// plug-in: the push button, then the label.
class OSTRAGUITOOLKIT_EXPORT OstraGuiPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface" FILE "ostraguiplugin.json")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit OstraGuiPlugin(QObject* parent = nullptr);
    // The descriptions go with the collection as its children.
    ~OstraGuiPlugin() override;

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_listWidgets;
};

#endif // OSTRAGUITOOLKIT_OSTRAGUIPLUGIN_H
