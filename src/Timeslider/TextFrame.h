#ifndef OSTRAGUITOOLKIT_TEXTFRAME_H
#define OSTRAGUITOOLKIT_TEXTFRAME_H

#include "Core/GUIToolkitGlobal.h"

#include <QFont>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;

// A red-bordered tool-tip window with a text and the host's number for it,
// laid over a video window. The host moves it; when the user lets go of it,
// it steps back inside its border (one side per release) and reports where
// it is now.
class OSTRAGUITOOLKIT_EXPORT CTextFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CTextFrame(QWidget* parent = nullptr);

    void SetNumber(int nNumber);
    // An unchanged text leaves the label alone; neither the label nor the
    // frame is resized.
    void SetShowText(const QString& strText);
    // The label's font, for the host to measure the text and size the frame.
    QFont GetTextFont() const;
    void SetBorder(QPoint ptTopLeft, QPoint ptBottomRight);
    void SetMaxWidth(int nWidth);

signals:
    void SignalMouseRelease(int iNumber, QPoint ptPos);
    void SignalMousePressed();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_pTextLabel;
    QRect m_rectBorder;
    int m_nNumber;
    QString m_strText;
};

#endif // OSTRAGUITOOLKIT_TEXTFRAME_H
