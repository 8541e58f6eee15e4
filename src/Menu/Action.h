#ifndef OSTRAGUITOOLKIT_ACTION_H
#define OSTRAGUITOOLKIT_ACTION_H

#include "Core/GUIToolkitGlobal.h"
#include "Core/PairData.h"

#include <QAction>
#include <QPixmap>
#include <QPointer>
#include <QWidgetAction>

class QToolButton;

namespace OstraGUIToolkit {

class CLanguageMenu;

// An action that carries key-value data and mirrors its state onto one
// linked tool button, so a tool-bar button and a menu entry stay in step.
// The button is not owned.
class OSTRAGUITOOLKIT_EXPORT CAction : public QAction, public CMultiPairData
{
    Q_OBJECT

public:
    explicit CAction(QObject* parent = nullptr);
    explicit CAction(const QString& text, QObject* parent = nullptr);
    CAction(const QIcon& icon, const QString& text, QObject* parent = nullptr);
    ~CAction() override;

    // Forgets the linked button and follows changed() again.
    void InitAction();
    // A null button only unlinks.
    void SetLinkButton(QToolButton* button);
    void ClearLinkButton();

private slots:
    void OnChanged();

private:
    void UnlinkButton();

    QPointer<QToolButton> m_pLinkButton;
};

// A language entry: CLanguageMenu draws its pixmap over the entry's text.
class OSTRAGUITOOLKIT_EXPORT CLanguageAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit CLanguageAction(QObject* parent = nullptr);
    ~CLanguageAction() override;

    void SetBackgroundPixmap(const QPixmap& pixmap);

private:
    friend class CLanguageMenu;

    QPixmap m_pixmapBackground;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ACTION_H
