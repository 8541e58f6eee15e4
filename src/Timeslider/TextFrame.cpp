/*
 * Shows a short text in a frameless top-level window and, when a mouse button is released over it,
 * pulls the window back towards a border rectangle and tells the host where it ended up. SetNumber
 * supplies the number sent with that position, and SetBorder has to supply the limits before the
 * first release.
 */
#include "Timeslider/TextFrame.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

const char* const kLabelStyleSheet = "QLabel#m_pTextLabel{color: rgb(255, 255, 255);}";

} // namespace

CTextFrame::CTextFrame(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_pTextLabel(new QLabel(this))
    , m_rectBorder()
    , m_nNumber(-1)
{
    m_pTextLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pTextLabel->setObjectName(QStringLiteral("m_pTextLabel"));
    m_pTextLabel->setStyleSheet(QLatin1String(kLabelStyleSheet));
    m_pTextLabel->show();

    setObjectName(QStringLiteral("CTextFrame"));
    // QLabel is itself a QFrame, so without the object name in the selector the child label would
    // get the border too.
    setStyleSheet(QStringLiteral(
        "QFrame#CTextFrame{border: 2px solid rgb(255, 0, 0); background-color: rgb(255, 255, 255);}"));
}

void CTextFrame::SetNumber(int nNumber)
{
    m_nNumber = nNumber;
}

void CTextFrame::SetShowText(const QString& strText)
{
    if (strText == m_strText)
        return;
    m_strText = strText;
    m_pTextLabel->setFont(GetTextFont());
    m_pTextLabel->setText(strText);
}

QFont CTextFrame::GetTextFont() const
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(12);
    return font;
}

void CTextFrame::SetBorder(QPoint ptTopLeft, QPoint ptBottomRight)
{
    // Compared with pos(), which for a top-level window is in screen coordinates, so the corners
    // must be too.
    m_rectBorder = QRect(ptTopLeft, ptBottomRight);
}

void CTextFrame::SetMaxWidth(int nWidth)
{
    setMaximumWidth(nWidth);
}

void CTextFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_pTextLabel->setStyleSheet(QLatin1String(kLabelStyleSheet));

    // One side per release, so a frame outside on two sides takes two.
    const QPoint pos = this->pos();
    // With a border right of 500 and a width of 120, a frame at x 400 reaches 520 and goes back to
    // 379.
    if (m_rectBorder.left() > pos.x())
        move(m_rectBorder.left() + 1, pos.y());
    else if (m_rectBorder.top() > pos.y())
        move(pos.x(), m_rectBorder.top() + 1);
    else if (m_rectBorder.right() < pos.x() + width())
        move(m_rectBorder.right() - width() - 1, pos.y());
    else if (m_rectBorder.bottom() < pos.y() + height())
        move(pos.x(), m_rectBorder.bottom() - height() - 1);

    setCursor(Qt::ArrowCursor);
    // Read again after the move, since the local pos still holds the place before it.
    emit SignalMouseRelease(m_nNumber, this->pos());
    QWidget::mouseReleaseEvent(event);
}

void CTextFrame::enterEvent(QEvent* event)
{
    setCursor(Qt::SizeAllCursor);
    QFrame::enterEvent(event);
}

void CTextFrame::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(event);
}
