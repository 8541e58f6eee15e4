#ifndef OSTRAGUITOOLKIT_TABVIEW_H
#define OSTRAGUITOOLKIT_TABVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>

namespace OstraGUIToolkit {

class CTabScene;

// Shows a CTabScene across its whole width and carries the strip's look as
// properties a style sheet can set (qproperty-m_pmSel: url(...)). Each value
// is kept here and copied into the scene, which hands it to the tabs at its
// next layout. The scene is not owned; once it is gone the setters only
// keep their value.
class OSTRAGUITOOLKIT_EXPORT CTabView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground MEMBER m_pmBackground WRITE SetBkgroundPixmap)
    Q_PROPERTY(QPixmap m_pmArrow MEMBER m_pmArrow WRITE SetArrowPixmap)
    Q_PROPERTY(QPixmap m_pmSelArrowItem MEMBER m_pmSelArrowItem WRITE SetArrowItemSelPixmap)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem MEMBER m_pmHoverArrowItem WRITE SetArrowItemHoverPixmap)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem MEMBER m_pmUnSelArrowItem WRITE SetArrowItemUnselPixmap)
    Q_PROPERTY(QPixmap m_pmSel MEMBER m_pmSel WRITE SetSelPixmap)
    Q_PROPERTY(QPixmap m_pmUnSel MEMBER m_pmUnSel WRITE SetUnSelPixmap)
    Q_PROPERTY(QPixmap m_pmClose MEMBER m_pmClose WRITE SetClosePixmap)
    Q_PROPERTY(QPixmap m_pmCloseHover MEMBER m_pmCloseHover WRITE SetCloseHoverPixmap)
    Q_PROPERTY(QPixmap m_pmTabLine MEMBER m_pmTabLine WRITE SetTabLinePixmap)
    Q_PROPERTY(QColor m_colorTabText MEMBER m_colorTabText WRITE SetTabTextColor)

public:
    explicit CTabView(CTabScene* scene, QWidget* parent = nullptr);
    ~CTabView() override;

    // Tiles the view's background.
    void SetBkgroundPixmap(const QPixmap& pixmap);
    void SetArrowPixmap(const QPixmap& pixmap);
    void SetArrowItemSelPixmap(const QPixmap& pixmap);
    void SetArrowItemHoverPixmap(const QPixmap& pixmap);
    void SetArrowItemUnselPixmap(const QPixmap& pixmap);
    void SetSelPixmap(const QPixmap& pixmap);
    void SetUnSelPixmap(const QPixmap& pixmap);
    void SetClosePixmap(const QPixmap& pixmap);
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    void SetTabLinePixmap(const QPixmap& pixmap);
    // The current tab's text stays white.
    void SetTabTextColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<CTabScene> m_pScene;
    QPixmap m_pmBackground;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorTabText;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABVIEW_H
