#ifndef OSTRAGUITOOLKIT_PICLABEL_H
#define OSTRAGUITOOLKIT_PICLABEL_H

#include "Button/PushButton.h"
#include "Core/GUIToolkitGlobal.h"
#include "Label/Label.h"
#include "PictureList/PicLabelWidget.h"
#include "Widget/CheckBox.h"

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace OstraGUIToolkit {

class CLineEdit;

// The cell interface through which the picture lists place, select, tick
// and animate a picture without knowing the kind of cell.
class OSTRAGUITOOLKIT_EXPORT CPicBaseLabel : public QFrame
{
    Q_OBJECT

public:
    explicit CPicBaseLabel(QWidget* parent = nullptr);

    virtual void PutPicture(uint uLsh, QString strPicPath);
    virtual void SetSelected(bool bSelected);
    virtual bool IsSelected();
    virtual void SetCheckBoxVisible(bool bVisible);
    virtual bool GetCheckBoxVisible();
    virtual void SetChckBoxState(bool bChecked);
    virtual bool GetChckBoxState();
    virtual void SetTips(const QString& strTips);
    virtual uint GetPicLsh() const;
    virtual QString GetPicPath() const;
    // Non-zero n shows frame 8 - (n % 8) of the busy animation; 0 stops it.
    // The caller steps n; the cell has no timer.
    virtual void SetAnimationState(int n);
    virtual void SetPicTitle(const QString& strTitle);
    virtual void AddRowTexts(const QStringList& listNames, const QStringList& listValues);
    virtual void SetPicLabelbEdit(bool bEdit);
    virtual void ShowLables();
    virtual QPixmap GetPixmap() const;

protected:
    uint m_uiPicLsh = 0;
    QString m_strPicPath;
    bool m_bSelected = false;
    QString m_strTips;
    bool m_bAnimation = false;
    QPixmap m_pixmapAnimation;
    bool m_bCheckBoxVisible = false;
    bool m_bPicLabelEdit = false;
};

// The thumbnail cell: picture with placeholder, caption, selection frame,
// busy animation and check box; on hover a second-search button and an
// action bar; and three person rows (name, virtual card, identity card)
// that the user edits in place. A row commits on Return, Enter or focus
// loss, never on a keystroke, and only while it is open.
class OSTRAGUITOOLKIT_EXPORT CPicLabel : public CPicBaseLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorSel MEMBER m_colorSel)

public:
    // Editors that refuse the characters file names may not hold.
    explicit CPicLabel(QWidget* parent = nullptr);
    // Plain editors.
    CPicLabel(int iLeft, int iTop, int iRight, int iBottom, QWidget* parent = nullptr);
    ~CPicLabel() override;

    // Loads the file (backslashes read as slashes) only when it exists.
    void PutPicture(uint uLsh, QString strPicPath) override;
    void SetSelected(bool bSelected) override;
    void SetCheckBoxVisible(bool bVisible) override;
    bool GetCheckBoxVisible() override;
    void SetChckBoxState(bool bChecked) override;
    bool GetChckBoxState() override;
    void SetTips(const QString& strTips) override;
    void SetAnimationState(int n) override;
    void SetPicLabelbEdit(bool bEdit) override;
    // Closes every open row without a commit.
    void ShowLables() override;
    QPixmap GetPixmap() const override;

    void PutPicture(const QPixmap& pixmap);
    void PutPicture(uint uLsh, const QPixmap& pixmap);
    // The caption, which also becomes the tool tip.
    void SetText(const QString& strText);

    void SetPicLableText(const QString& strName, const QString& strVirtualCard, const QString& strIdentityCard);
    // Start texts go into the editors as given, unchecked and silently.
    void SetPicEditText(const QString& strName, const QString& strVirtualCard, const QString& strIdentityCard);
    // Opens row 0, 1 or 2.
    void ShowEditControls(uint uiRow);
    // Closes row 0, 1 or 2 with a new text; always reports the row texts.
    void SetLableText(uint uiRow, QString strText);

signals:
    void SignalDoubleClicked(uint uLsh);
    void SignalPicLabelClicked();
    void SignalLeaveEvent();
    void SignalPicCheckStateChanged();
    void SignalModifyPicInfo(uint uLsh, QString strTextName, QString strTextVirtualCard, QString strTextIdentityCard);
    void SignalShowPiclables(uint uLsh);
    void SignalPicButtonPushed();
    void SignalVeskDetailClicked();
    void SignalVeskAddFDLibClicked();
    void SignalEnterEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QPixmap m_pixmapPicture;
    QPixmap m_pixmapBackground;
    QColor m_colorSel;
    int m_iLeftMargin = 2;
    int m_iTopMargin = 2;
    int m_iRightMargin = 2;
    int m_iBottomMargin = 2;
    QString m_strText;
    CCheckBox m_checkBox;
    bool m_bKeepAspectRatio = false;
    CLabel m_labelName;
    CLabel m_labelVirtualCard;
    CLabel m_labelIdentityCard;
    CLineEdit* m_pNameEdit = nullptr;
    CLineEdit* m_pVirtualCardEdit = nullptr;
    CLineEdit* m_pIdentityCardEdit = nullptr;
    QString m_strEditName;
    QString m_strName;
    QString m_strEditVirtualCard;
    QString m_strVirtualCard;
    QString m_strEditIdentityCard;
    QString m_strIdentityCard;
    CPushButton m_btnSearch;
    CPicLabelWidget m_picLabelWidget;
    bool m_bShowSearchButton = false;
    bool m_bShowPicLabelWidget = false;

private slots:
    void OnShowNameEdit();
    void OnShowVirtualCardEdit();
    void OnShowIdentityCardEdit();
    void OnFocusOutNameEdit(QString strText);
    void OnFocusOutVirtualCardEdit(QString strText);
    void OnFocusOutIdentityCardEdit(QString strText);

private:
    // The list copies its cell settings into the cells it builds.
    friend class CPicLabelList;

    CPicLabel(int iLeft, int iTop, int iRight, int iBottom, bool bValidating, QWidget* parent);
    void Init(bool bValidating);
    void OpenRow(int iRow);
    void FinishRow(int iRow, const QString& strText);
    CLabel* RowLabel(int iRow);
    CLineEdit* RowEdit(int iRow) const;
    QString* RowStartText(int iRow);
    QString* RowText(int iRow);
    static void SetStartText(CLineEdit* pEdit, const QString& strText);

    // Open rows by number. Kept apart from visibility, which hidden windows
    // and editor hiding both blur.
    bool m_abRowOpen[3] = {false, false, false};
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PICLABEL_H
