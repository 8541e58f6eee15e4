/*
 * Turns QLabel into three interactive labels. CLabel joins two stored texts into the displayed one
 * and emits its mouse signals from event(), before QLabel passes the event on to the mouse
 * handlers. CEditableLabel collects left button drags as polylines in those handlers and paints
 * them over the label. CColorLabel answers the click signal with a modal colour dialog and keeps
 * the choice in colour fields of its own.
 */
#include "Label/Label.h"

#include <QColorDialog>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace OstraGUIToolkit {

CLabel::CLabel(QWidget* parent)
    : QLabel(parent)
{
}

CLabel::CLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
    , m_strText(text)
{
}

CLabel::~CLabel() = default;

QString CLabel::GetText() const
{
    return m_strText;
}

void CLabel::SetText(const QString& text)
{
    m_strText = text;
    UpdateDisplayedText();
}

QString CLabel::GetPunctuation() const
{
    return m_strPunctuation;
}

void CLabel::SetPunctuation(const QString& punctuation)
{
    m_strPunctuation = punctuation;
    UpdateDisplayedText();
}

void CLabel::UpdateDisplayedText()
{
    setText(m_strText + m_strPunctuation);
}

void CLabel::SetColor(QColor color)
{
    m_iRed = color.red();
    m_iGreen = color.green();
    m_iBlue = color.blue();
    SetLabelColor();
}

// Each arg() fills the lowest numbered marker left, so the calls must keep the order of the
// markers. The border takes 255 minus each component: rgb(200,30,0) is framed in rgb(55,225,255).
QString CLabel::SwatchStyleSheet(int red, int green, int blue)
{
    return QString("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;"
                   "border-color: rgb(%4,%5,%6);")
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(255 - red)
        .arg(255 - green)
        .arg(255 - blue);
}

void CLabel::SetLabelColor()
{
    setStyleSheet(SwatchStyleSheet(m_iRed, m_iGreen, m_iBlue));
}

// The signals do not consume the event; QLabel still gets it. A click is reported on the press, so
// a double click emits SignalMouseClicked for its first press before SignalDoubleClicked.
bool CLabel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit SignalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        emit SignalDoubleClicked();
        break;
    case QEvent::Enter:
        emit SignalMouseEnter();
        break;
    case QEvent::Leave:
        emit SignalMouseLeave();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

CEditableLabel::CEditableLabel(QWidget* parent)
    : CLabel(parent)
{
}

CEditableLabel::~CEditableLabel() = default;

void CEditableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint point = event->localPos().toPoint();
        m_pointPrevious = point;
        m_pointCurrent = point;
        m_bDrawing = true;
        m_vecCurrentStroke.append(point);
    }
    CLabel::mousePressEvent(event);
}

void CEditableLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Only a left press sets the flag, so a drag with another button alone leaves no stroke.
    if (m_bDrawing) {
        m_pointPrevious = m_pointCurrent;
        m_pointCurrent = event->localPos().toPoint();
        m_vecCurrentStroke.append(m_pointCurrent);
        update();
    }
    CLabel::mouseMoveEvent(event);
}

void CEditableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Any button closes the current stroke, even an empty one.
    m_bDrawing = false;
    // Each finished stroke becomes its own polyline. Without the clear below, the next press would
    // be joined to this stroke by a straight line.
    m_listStrokes.append(m_vecCurrentStroke);
    m_vecCurrentStroke.clear();
    CLabel::mouseReleaseEvent(event);
}

void CEditableLabel::enterEvent(QEvent* event)
{
    const QPixmap pen(":/Pellor/Tree/Images/Public/Control/Tree/EditPen.png");
    // The hot spot lies 7 pixels from the left and 4 above the bottom: an image 24 high gives (7,
    // 20).
    setCursor(QCursor(pen, 7, pen.height() - 4));
    CLabel::enterEvent(event);
}

void CEditableLabel::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    CLabel::leaveEvent(event);
}

void CEditableLabel::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the strokes lie over the text and its painter is
    // finished before ours opens.
    CLabel::paintEvent(event);

    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0, 255)));
    for (const QVector<QPoint>& stroke : qAsConst(m_listStrokes))
        painter.drawPolyline(stroke.constData(), stroke.size());
    painter.drawPolyline(m_vecCurrentStroke.constData(), m_vecCurrentStroke.size());
}

void CEditableLabel::OnPreviewChanged()
{
    m_listStrokes.clear();
    update();
}

CColorLabel::CColorLabel(QWidget* parent)
    : CLabel(parent)
    , m_pParent(parent)
{
    setAlignment(Qt::AlignCenter);
    connect(this, SIGNAL(SignalMouseClicked()), this, SLOT(OnLabelClicked()));
    // SetLabelColor is not virtual; here it shows this class's fields, white in a black frame at
    // the start.
    SetLabelColor();
}

CColorLabel::~CColorLabel()
{
    // The dialog may hang off another parent; it goes with the label.
    delete m_pColorDialog.data();
}

void CColorLabel::SetColor(int red, int green, int blue)
{
    // Components outside 0 to 255 would overflow the border's inverse colour.
    if (red != qBound(0, red, 255) || green != qBound(0, green, 255) || blue != qBound(0, blue, 255))
        qWarning("CColorLabel::SetColor: rgb(%d, %d, %d) out of range, clamped to 0 to 255", red, green, blue);
    m_iRed = qBound(0, red, 255);
    m_iGreen = qBound(0, green, 255);
    m_iBlue = qBound(0, blue, 255);
    SetLabelColor();
}

void CColorLabel::GetColor(int& red, int& green, int& blue) const
{
    red = m_iRed;
    green = m_iGreen;
    blue = m_iBlue;
}

void CColorLabel::SetLabelColor()
{
    setStyleSheet(SwatchStyleSheet(m_iRed, m_iGreen, m_iBlue));
}

void CColorLabel::OnLabelClicked()
{
    // CLabel::event emits the click before QWidget drops mouse input for a disabled widget, so the
    // state must be tested here.
    if (!isEnabled())
        return;
    if (!m_pColorDialog)
        m_pColorDialog = new QColorDialog(m_pParent.data());
    // The dialog is reused between clicks and would otherwise still show a choice that was
    // cancelled.
    m_pColorDialog->setCurrentColor(QColor(m_iRed, m_iGreen, m_iBlue, 255));
    // The label may be deleted while the dialog runs.
    QPointer<CColorLabel> self(this);
    const int result = m_pColorDialog->exec();
    // self is tested first, because m_pColorDialog is itself a member of the label.
    if (!self || !m_pColorDialog || result != QDialog::Accepted)
        return;
    const QColor color = m_pColorDialog->currentColor();
    m_iRed = color.red();
    m_iGreen = color.green();
    m_iBlue = color.blue();
    SetLabelColor();
}

} // namespace OstraGUIToolkit
