/*
 * Declares the page store behind CCustomToolBox: a list of entries, each pairing a title button
 * with a content widget, plus lookups by index and by widget.
 */
#ifndef OSTRAGUITOOLKIT_CUSTOMTOOLBOX_P_H
#define OSTRAGUITOOLKIT_CUSTOMTOOLBOX_P_H

#include <QList>
#include <QObject>

class QVBoxLayout;
class QWidget;

namespace OstraGUIToolkit {

class CCustomToolBox;
class CToolBoxButton;

// Has no Q_OBJECT, so it declares no slots itself; the owner has private slots of the same names.
class CCustomToolBoxPrivate : public QObject
{
public:
    struct Page
    {
        CToolBoxButton* pButton = nullptr;
        QWidget* pWidget = nullptr;
        // The widget as an object: found again when destroyed() arrives from
        // a half-destroyed widget.
        QObject* pObject = nullptr;
    };

    explicit CCustomToolBoxPrivate(CCustomToolBox* owner);
    ~CCustomToolBoxPrivate() override;

    Page* GetPage(QWidget* pWidget) const;
    Page* GetPage(int index);
    const Page* GetPage(int index) const;
    int IndexOfPage(const Page* page) const;
    void UpdateToolBox();
    void Relayout();
    void OnWidgetDestroyed(QObject* pObject);
    void OnButtonClicked(QObject* pSender);

    CCustomToolBox* m_pOwner = nullptr;
    // Holds pointers, so a Page keeps its address while the list grows.
    QList<Page*> m_listPage;
    QVBoxLayout* m_pLayout = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CUSTOMTOOLBOX_P_H
