#ifndef OSTRAGUITOOLKIT_TABLEDELEGATE_H
#define OSTRAGUITOOLKIT_TABLEDELEGATE_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/AbstractItemViewDelegate.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStyle>

namespace OstraGUIToolkit {

class CAbstractItemView;
class CProgressBar;

// The role-driven cell delegate of the toolkit's tables and trees: progress
// cells (516), two-line call records (595-602), up to three pixmap buttons
// (436-438) with alignment (426), show-state (427) and offsets (441, 616),
// a grey placeholder (378) and a background colour (416). Its mouse answer
// is the role of the button or hyperlink (559) under the pointer. The
// geometry functions are virtual so that subclasses can move the buttons.
class OSTRAGUITOOLKIT_EXPORT CTableDelegate : public CAbstractItemViewDelegate
{
    Q_OBJECT

public:
    explicit CTableDelegate(CAbstractItemView* pView);
    ~CTableDelegate() override;

    // Only stored; the size hint stays the standard one.
    void SetHintSize(const QSize& size);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The editor follows the cell's roles: 366 a combo box, 371 a path combo
    // box, 369 a date-time field, 370 a date field, else a line edit
    // validated by 376 and 377. Commits write several roles at once.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    virtual void DrawMoreRightPixmap(QPainter* pPainter, const QStyleOptionViewItem& option,
                                     const QModelIndex& miIndex, Qt::Alignment alignment) const;
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& miIndex) const;
    virtual QStyle::State ItemPixmapShowStateFlag(const QModelIndex& miIndex) const;
    virtual CItemDataRole CheckMousePos(const QPoint& ptPos, const QStyleOptionViewItem& option,
                                        const QModelIndex& miIndex) const;
    virtual QRect GetItemPixmapRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                    const QModelIndex& miIndex, Qt::Alignment alignment) const;
    virtual QRect GetHyperlinkRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                   const QModelIndex& miIndex, Qt::Alignment alignment) const;
    virtual QRect GetContactNameRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                     const QModelIndex& miIndex) const;
    virtual QRect GetDateRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                              const QModelIndex& miIndex) const;
    virtual QRect GetCallTypeRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                  const QModelIndex& miIndex) const;

signals:
    void SignalEditingFinished(QModelIndex miIndex);
    void SignalEditTextChanged(QString strText);
    // Declared for hosts; never emitted.
    void SignalEditFinished();
    void SignalComboBoxTextChanged(QModelIndex miIndex);

public slots:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& miIndex) override;
    void OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                      const QModelIndex& miIndex);
    OstraGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                const QStyleOptionViewItem& option, const QModelIndex& miIndex);
    void OnEditTextFinished();

protected:
    // The right edge of the cell that is visible in the view's viewport.
    static int VisibleRight(const QStyleOptionViewItem& option);
    // A box of `size` at `left`, centred vertically in `rcCell`.
    static QRect CentredBox(const QRect& rcCell, int left, const QSize& size);
    // Shows a button's tip when the event's x lies over the button and the
    // tip is text; the tip area runs from the button to the cell's end.
    static bool ShowPixmapTip(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                              const QRect& rcPixmap, const QVariant& varTip);

    int m_iPixmapSpacing = 12;
    int m_iPixmapMargin = 4;
    QSize m_sizeHint = QSize(0, 0);
    QPointer<CAbstractItemView> m_pView;
    QPointer<CProgressBar> m_pProgressBar;

private:
    void PaintProgress(QPainter* pPainter, const QStyleOptionViewItem& option, int nValue) const;
    void PaintCallRecord(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& miIndex) const;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABLEDELEGATE_H
