#ifndef OSTRAGUITOOLKIT_GUIPLUGIN_H
#define OSTRAGUITOOLKIT_GUIPLUGIN_H

#include "Core/GUIToolkitGlobal.h"

#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What Qt Designer is told about one toolkit widget: class name, widget-box
// group and the XML that inserts it into a form. Each widget adds its header
// and how to create it on the canvas.
class OSTRAGUITOOLKIT_EXPORT GuiPlugin : public QDesignerCustomWidgetInterface
{
public:
    // strDomXml: extra XML placed after the widget element.
    GuiPlugin(const QString& strClassName, const QString& strDomXml);
    ~GuiPlugin() override;

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;
    QString codeTemplate() const override;

private:
    QString m_strClassName;
    QString m_strDomXml;
    bool m_bInitialized;
};

class OSTRAGUITOOLKIT_EXPORT CPushButtonPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT

public:
    explicit CPushButtonPlugin(QObject* parent = nullptr);

    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
};

class OSTRAGUITOOLKIT_EXPORT CLabelPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT

public:
    explicit CLabelPlugin(QObject* parent = nullptr);

    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
};

// Not offered to Designer: the collection never creates it.
class OSTRAGUITOOLKIT_EXPORT CPageCtrlPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT

public:
    explicit CPageCtrlPlugin(QObject* parent = nullptr);

    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
};

// Not offered to Designer: the collection never creates it.
class OSTRAGUITOOLKIT_EXPORT CComboBoxPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT

public:
    explicit CComboBoxPlugin(QObject* parent = nullptr);

    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
};

#endif // OSTRAGUITOOLKIT_GUIPLUGIN_H
