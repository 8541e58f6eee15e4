#ifndef OSTRAGUITOOLKIT_SEARCHLINEEDIT_H
#define OSTRAGUITOOLKIT_SEARCHLINEEDIT_H

#include "Core/GUIToolkitGlobal.h"

#include <QModelIndexList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAbstractItemModel;
class QAbstractItemView;

namespace Ui {
class CSearchLineEditUi;
}

namespace OstraGUIToolkit {

// A filter field with a clear button and a search button beside it.
class OSTRAGUITOOLKIT_EXPORT CSearchLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);
    ~CSearchLineEdit() override;

    void SetPlaceholderText(const QString& strText);
    QString GetCurrentFilterText() const;
    void SetFocusToLineEdit();
    void SetFocusToButton();
    bool LineEditHasFocus();
    void SetSelectContent(int nStart, int nLength);
    void SetTooltipToLineEdit(const QString& strToolTip);
    // Limits the text to a number of bytes in the GUI text codec.
    void SetMaxLineEditLength(int nBytes, QObject* pParent);
    void ClearFilterText();
    // before -> filter edit -> search button -> after; a null end is left out.
    void SetTabOrderWidget(QWidget* pBefore, QWidget* pAfter);

signals:
    void SignalFilterChanged(QString strFilter);
    // Return in the filter edit or a click on the search button.
    void SignalSearch();
    void SignalFocusIn();

private:
    Ui::CSearchLineEditUi* m_pUi;
};

// Locates rows of an item view: rows whose display text holds any of the
// space-separated keywords are matches, the first becomes current and each
// search request steps to the next, wrapping at the end. The keywords go
// into the model's horizontal header data under role 407 for highlighting.
class OSTRAGUITOOLKIT_EXPORT CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    // The view is not owned; its model's changes re-apply the filter.
    void SetView(QAbstractItemView* pView);
    // Rows holding a valid value under this role are never located.
    void SetNotLocationKey(int nRole);
    // True stops following the model's changes (for bulk updates), false
    // follows them again.
    void SetSignalConnectFlag(bool bDisconnect);
    // Column-0 indexes of the matching rows below the parent, in pre-order.
    QModelIndexList MatchNext(const QModelIndex& parent, const QStringList& keywords, bool bFlag) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnFilterChanged(QString strText);
    void OnSearchNext();
    void OnDataChaned();

private:
    void ApplyFilter(bool bKeepWhenNoKeywords);
    void ConnectModel();
    void DisconnectModel();
    bool IsNotLocated(const QModelIndex& index) const;
    void SetCurrentWithoutScrolling(const QModelIndex& index);

    QPointer<QAbstractItemView> m_pView;
    // The model whose signals are connected, which the view may have replaced.
    QPointer<QAbstractItemModel> m_pModel;
    int m_nNotLocationRole = -1;
    QString m_strLastFilter;
    bool m_bApplying = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SEARCHLINEEDIT_H
