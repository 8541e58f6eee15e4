#ifndef OSTRAGUITOOLKIT_TOOLICONVIEW_H
#define OSTRAGUITOOLKIT_TOOLICONVIEW_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/ListView.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

class QDrag;

namespace OstraGUIToolkit {

// A palette of tool icons, one 62 x 62 item per tool type. Tools are dragged
// between palettes or reordered as a data stream (pixmap, qint32 type,
// QString name, bool flag) under the MIME type set by SetMimeData; a palette
// accepts only drops of that type. Drags on the view itself are enabled by
// the host (setDragEnabled).
class OSTRAGUITOOLKIT_EXPORT CToolIconView : public CListWidget
{
    Q_OBJECT

public:
    explicit CToolIconView(QWidget* parent = nullptr);
    ~CToolIconView() override;

    void SetIconSize(const QSize& size);
    void SetMimeData(QString strMimeType);
    // Only items added later by AddToolIcon follow it.
    void SetDragEnable(bool bEnable);

    // False, and nothing added, when the tool type is already present.
    bool AddToolIcon(const QPixmap& pixmap, QString& strName, int iToolType, bool bFlag);
    // Selects every item of the type and gives it the pixmap (stored
    // unscaled) and the flag; name and tool tip stay.
    void EditToolIcon(const QPixmap& pixmap, int iToolType, bool bFlag);
    // Types and flags of all items in row order; both vectors are emptied
    // first.
    void GetAllAddedToolType(QVector<int>& vecToolType, QVector<bool>& vecFlag);

signals:
    // A tool was dropped into the palette.
    void SignalAddToolIcon(int iToolType);
    // For the host's own use; the palette never emits it.
    void SignalDeleteToolIcon(int iToolType);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

    // Runs the drag that startDrag built and returns how it ended; the
    // default is pDrag->exec(Qt::MoveAction). Not part of the host's
    // interface: it lets a subclass end a drag without a platform drag loop.
    // An override owns pDrag as exec would (it should deleteLater() it).
    virtual Qt::DropAction ExecDrag(QDrag* pDrag);

private:
    QListWidgetItem* NewToolItem(const QPixmap& pixmapScaled, int iToolType, const QString& strName, bool bFlag) const;

    QString m_strMimeType;
    QListWidgetItem* m_pDragItem = nullptr;
    int m_iDragRow = -1;
    bool m_bDragEnable = true;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TOOLICONVIEW_H
