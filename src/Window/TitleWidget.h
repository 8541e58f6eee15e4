#ifndef OSTRAGUITOOLKIT_TITLEWIDGET_H
#define OSTRAGUITOOLKIT_TITLEWIDGET_H

#include "Core/GUIToolkitGlobal.h"
#include "Window/FancyTitle.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

class QLayout;

namespace OstraGUIToolkit {

class CHBoxLayout;

// Draws its title centred on the middle of its parent (the whole title bar)
// rather than on its own middle, sliding to its own edge when the widgets
// beside it leave too little room. The title is kept apart from QLabel's
// text, which stays empty.
class OSTRAGUITOOLKIT_EXPORT CTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTitleLabel(QWidget* parent = nullptr);

    // Also the tool tip, so a cut title can still be read.
    void SetTitleText(const QString& text);
    QString GetTitleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strTitleText;
};

// The title bar of the toolkit's dialogs: a right-to-left box holding the
// icon label ("pIconLabel") at the right end, the title label
// ("pTitleLabel") to its left, and whatever is added later further left.
class OSTRAGUITOOLKIT_EXPORT CTitleWidget : public CFancyTitle
{
    Q_OBJECT

public:
    explicit CTitleWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString GetTitle() const;
    // Drawn instead of the text.
    void SetTitlePixmap(const QPixmap& pixmap);
    void SetTitlePixmapAlignment(Qt::Alignment alignment);
    // A null pixmap hides the icon label.
    void SetTitleIcon(const QPixmap& pixmap);

    void AddWidget(QWidget* widget);
    void AddLayout(QLayout* layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);

private:
    QLabel* m_pIconLabel = nullptr;
    CTitleLabel* m_pTitleLabel = nullptr;
    CHBoxLayout* m_pLayout = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TITLEWIDGET_H
