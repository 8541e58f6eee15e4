#ifndef OSTRAGUITOOLKIT_LABEL_H
#define OSTRAGUITOOLKIT_LABEL_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QVector>

class QColorDialog;

namespace OstraGUIToolkit {

// A label that shows a text followed by a punctuation text (so a form keeps
// the colon or asterisk apart from the translated text), reports clicks,
// double clicks, enter and leave, and can paint itself as a colour swatch.
class OSTRAGUITOOLKIT_EXPORT CLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ GetText WRITE SetText)
    Q_PROPERTY(QString strPunctuation READ GetPunctuation WRITE SetPunctuation)

public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);
    ~CLabel() override;

    // The stored parts, not the displayed text.
    QString GetText() const;
    void SetText(const QString& text);
    QString GetPunctuation() const;
    void SetPunctuation(const QString& punctuation);

    void SetColor(QColor color);
    // Fills the label with the stored colour, framed in its inverse.
    void SetLabelColor();

signals:
    // Any mouse button.
    void SignalMouseClicked();
    void SignalDoubleClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* event) override;

    // The swatch style sheet of a colour.
    static QString SwatchStyleSheet(int red, int green, int blue);

private:
    void UpdateDisplayedText();

    QString m_strText;
    QString m_strPunctuation;
    int m_iRed = 0;
    int m_iGreen = 0;
    int m_iBlue = 0;
};

// A label the user marks by hand: red freehand strokes over its content,
// drawn with the left button under a pen cursor.
class OSTRAGUITOOLKIT_EXPORT CEditableLabel : public CLabel
{
    Q_OBJECT

public:
    explicit CEditableLabel(QWidget* parent = nullptr);
    ~CEditableLabel() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    // Forgets the finished strokes; a stroke being drawn stays.
    void OnPreviewChanged();

private:
    bool m_bDrawing = false;
    QPoint m_pointPrevious;
    QPoint m_pointCurrent;
    QVector<QPoint> m_vecCurrentStroke;
    QList<QVector<QPoint>> m_listStrokes;
};

// A colour swatch that opens a colour dialog when clicked. Its colour is
// kept apart from CLabel's: SetColor(int, int, int) and GetColor work on it.
class OSTRAGUITOOLKIT_EXPORT CColorLabel : public CLabel
{
    Q_OBJECT

public:
    explicit CColorLabel(QWidget* parent = nullptr);
    ~CColorLabel() override;

    void SetColor(int red, int green, int blue);
    void GetColor(int& red, int& green, int& blue) const;

    // Also shows this label's own colour.
    void SetLabelColor();

private slots:
    void OnLabelClicked();

private:
    int m_iRed = 255;
    int m_iGreen = 255;
    int m_iBlue = 255;
    QPointer<QColorDialog> m_pColorDialog;
    // The constructor's parent, not owned: the dialog's parent.
    QPointer<QWidget> m_pParent;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_LABEL_H
