#ifndef OSTRAGUITOOLKIT_PICTUREFRAME_H
#define OSTRAGUITOOLKIT_PICTUREFRAME_H

#include "Core/GUIToolkitGlobal.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"

#include <QList>
#include <QMap>
#include <QStringList>

class QLabel;
class Ui_PictureFrame;

namespace OstraGUIToolkit {

// A captioned tile: a thumbnail with a tick box in its corner, a title
// beside it and "name value" rows below the title. Ticking selects it.
// The base's check-box operations do not reach the tick box.
class OSTRAGUITOOLKIT_EXPORT CPictureFrame : public CPicBaseLabel
{
    Q_OBJECT

public:
    explicit CPictureFrame(QWidget* parent = nullptr);
    ~CPictureFrame() override;

    void PutPicture(uint uLsh, QString strPicPath) override;
    // A picture given as a pixmap; the frame's path stays empty.
    void PutPicture(uint uLsh, const QPixmap& pixmap);
    void SetAnimationState(int n) override;
    void SetPicTitle(const QString& strTitle) override;
    // Replaces the rows of an earlier call; a missing value is empty.
    void AddRowTexts(const QStringList& listNames, const QStringList& listValues) override;

signals:
    void SignalFrameSelected(bool bSelected);

protected slots:
    void OnCheckBoxStateChanged(int iState);
    void OnPicLabelClicked();

private:
    Ui_PictureFrame* m_pUi = nullptr;
    // Rows 2 and below of the last AddRowTexts.
    QList<QLabel*> m_listExtraRows;
};

// The paged list showing picture frames. Titles and caption rows are kept
// per picture serial; a ticked frame is reported with its serial. Every
// page display builds frames, also the one the list's own settings cause.
class OSTRAGUITOOLKIT_EXPORT CPicFrameList : public CPicLabelList
{
    Q_OBJECT

public:
    CPicFrameList(uint uiPicWidth, uint uiPicHeight, QWidget* parent = nullptr);

    void SetPicTitle(uint uLsh, const QString& strTitle);
    void AddRowTexts(uint uLsh, const QStringList& listNames, const QStringList& listValues);
    // Shows the page like the list does, and returns false in every case.
    bool ShowPage(uint uiPageNO);
    void PutPicture(tagPicGroupInfo* pPage);

signals:
    void SignalPicFrameSelected(uint uPicLsh, bool bSelected);

public slots:
    void OnShowPage(uint uiPageNO);

protected slots:
    void OnPicFrameSelected(bool bSelected);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void BuildPage(uint uiPageNO) override;

private:
    CPictureFrame* ShownFrame(uint uLsh) const;

    uint m_uiFrameWidth = 0;
    uint m_uiFrameHeight = 0;
    QMap<uint, QString> m_mapTitles;
    QMap<uint, QStringList> m_mapRowNames;
    QMap<uint, QStringList> m_mapRowValues;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PICTUREFRAME_H
