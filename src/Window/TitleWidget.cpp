/*
 * Draws the title of a title bar, as text or as a pixmap, and sets it in one row with an icon and
 * added widgets. CTitleWidget passes title, pixmap and alignment on to its label, which works out
 * the drawing position in paintEvent() from its own place in the parent and the parent's width. No
 * position is stored, so each paint follows the current layout.
 */
#include "Window/TitleWidget.h"

#include "Widget/BoxLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace OstraGUIToolkit {

CTitleLabel::CTitleLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void CTitleLabel::SetTitleText(const QString& text)
{
    m_strTitleText = text;
    setToolTip(text);
    // QLabel does not know this text, so the repaint is requested here, and the label's size hint
    // does not grow with the title.
    update();
}

QString CTitleLabel::GetTitleText() const
{
    return m_strTitleText;
}

void CTitleLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);

    const QPixmap labelPixmap = pixmap(Qt::ReturnByValue);
    const bool hasPixmap = !labelPixmap.isNull();
    int contentWidth = 0;
    if (hasPixmap) {
        contentWidth = labelPixmap.width();
    } else {
        // With neither pixmap nor text nothing is painted, not even the frame.
        if (m_strTitleText.isEmpty())
            return;
        contentWidth = QFontMetrics(font()).horizontalAdvance(m_strTitleText) + 2;
    }

    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    QRect rect = contentsRect().adjusted(m, m, -m, -m);

    const bool rightToLeft = m_strTitleText.isRightToLeft();
    // The direction comes from the title, not from the widget: a plain AlignLeft becomes right for
    // a right-to-left title.
    int align = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()));
    align |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;

    // Centre on the bar, not on the label. Alone (grabbed or shown without a
    // bar) there is no bar to centre on: the label's own alignment holds.
    QWidget* bar = parentWidget();
    // Content as wide as the label or wider stays centred on the label, since it has no room to
    // slide.
    if (bar && (align & Qt::AlignHCenter) && contentWidth < rect.width()) {
        // The bar's middle in label coordinates. Bar 400 wide, label at x 50 and 300 wide without
        // margins: 199 - 50 = 149, so content 100 wide is drawn from 99 to 199.
        const int centre = mapFromParent(QPoint((bar->width() - 1) / 2, 0)).x();
        const int half = contentWidth / 2;
        // Being narrower than the label, the content can stick out on one side only. A label at x
        // 0 and 200 wide has its right edge at 199; 199 + 50 passes it, so the title goes to the
        // right edge.
        if (centre > rect.right() || centre + half > rect.right()) {
            align = (align & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignRight;
        } else if (centre - half < rect.left()) {
            align = (align & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignLeft;
        } else {
            rect.setLeft(centre - half);
            rect.setRight(centre + half);
        }
    }

    if (hasPixmap) {
        style()->drawItemPixmap(&painter, rect, align, labelPixmap);
    } else {
        QStyleOption option;
        option.initFrom(this);
        style()->drawItemText(&painter, rect, align, option.palette, isEnabled(), m_strTitleText,
                              foregroundRole());
    }
}

CTitleWidget::CTitleWidget(QWidget* parent)
    : CFancyTitle(parent)
{
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setObjectName(QStringLiteral("pIconLabel"));
    m_pIconLabel->hide();

    m_pTitleLabel = new CTitleLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(0);
    // setSizePolicy() replaces the whole policy, so this flag is carried over from the old one.
    policy.setHeightForWidth(m_pTitleLabel->sizePolicy().hasHeightForWidth());
    m_pTitleLabel->setSizePolicy(policy);

    m_pLayout = new CHBoxLayout(this);
    m_pLayout->setDirection(QBoxLayout::RightToLeft);
    m_pLayout->AddWidget(m_pIconLabel);
    m_pLayout->AddWidget(m_pTitleLabel);
}

void CTitleWidget::SetTitle(const QString& title)
{
    m_pTitleLabel->SetTitleText(title);
}

QString CTitleWidget::GetTitle() const
{
    return m_pTitleLabel->GetTitleText();
}

void CTitleWidget::SetTitlePixmap(const QPixmap& pixmap)
{
    m_pTitleLabel->setPixmap(pixmap);
}

void CTitleWidget::SetTitlePixmapAlignment(Qt::Alignment alignment)
{
    // Applies to a text title too; without AlignHCenter the label no longer centres on the bar.
    m_pTitleLabel->setAlignment(alignment);
}

void CTitleWidget::SetTitleIcon(const QPixmap& pixmap)
{
    m_pIconLabel->setVisible(!pixmap.isNull());
    m_pIconLabel->setPixmap(pixmap);
}

void CTitleWidget::AddWidget(QWidget* widget)
{
    m_pLayout->AddWidget(widget);
}

void CTitleWidget::AddLayout(QLayout* layout)
{
    m_pLayout->AddLayout(layout);
}

void CTitleWidget::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_pLayout->SetLayoutContentsMargins(left, top, right, bottom);
}

void CTitleWidget::SetLayoutSpacing(int spacing)
{
    m_pLayout->SetLayoutSpacing(spacing);
}

} // namespace OstraGUIToolkit
