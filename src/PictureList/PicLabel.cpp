/*
 * Draws one thumbnail cell and runs the in-place editing of its three person rows. The base class
 * mostly stores state or does nothing, while the derived cell adds the child widgets and the
 * drawing. Setters store fields, and the paint handler later turns those fields into a layout, so
 * children get their final places while painting. An edit runs from a label click through OpenRow
 * to the editor's finish report, then through FinishRow to SetLableText, which sends the texts
 * out. The open flag of a row gates that path: it must be cleared before an editor hides unless
 * its text is meant to be committed.
 */
#include "PictureList/PicLabel.h"

#include "Core/InitGuiModule.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/ValidateLineEdit.h"
#include "LineEdit/ValidateLineEdit_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>

namespace OstraGUIToolkit {

namespace {

// The sample is a plain file that GetTargetPathFile locates, while the other two are Qt resource
// paths. The %1 takes the frame number computed in SetAnimationState.
const char kstrSamplePicture[] = "ChannelCapture/example_pic.png";
const char kstrBusyPicture[] = ":/OstraGUIToolkit/Picture/Images/Picture/ImportStream.png";
const char kstrAnimationFrame[] = ":/OstraGUIToolkit/Picture/Images/Picture/Animation%1.png";

// Every cell starts with it, so it is read once through the pixmap cache.
QPixmap SamplePicture()
{
    return QStringCovertPixmap(GetTargetPathFile(QLatin1String(kstrSamplePicture)));
}

} // namespace

// ---------------------------------------------------------------------------

CPicBaseLabel::CPicBaseLabel(QWidget* parent)
    : QFrame(parent)
{
}

// The base only records the two values. It neither loads the file nor asks for a repaint, so a
// cell that shows something has to override it.
void CPicBaseLabel::PutPicture(uint uLsh, QString strPicPath)
{
    m_uiPicLsh = uLsh;
    m_strPicPath = strPicPath;
}

void CPicBaseLabel::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
}

bool CPicBaseLabel::IsSelected()
{
    return m_bSelected;
}

void CPicBaseLabel::SetCheckBoxVisible(bool bVisible)
{
    m_bCheckBoxVisible = bVisible;
}

bool CPicBaseLabel::GetCheckBoxVisible()
{
    return m_bCheckBoxVisible;
}

// The base has no check box: a state set here is dropped, and GetChckBoxState answers false
// whatever was set before.
void CPicBaseLabel::SetChckBoxState(bool)
{
}

bool CPicBaseLabel::GetChckBoxState()
{
    return false;
}

void CPicBaseLabel::SetTips(const QString& strTips)
{
    m_strTips = strTips;
}

uint CPicBaseLabel::GetPicLsh() const
{
    return m_uiPicLsh;
}

QString CPicBaseLabel::GetPicPath() const
{
    return m_strPicPath;
}

void CPicBaseLabel::SetAnimationState(int n)
{
    // Frames count down as n grows: n = 1 gives frame 7, n = 7 gives 1, n = 8 gives 8 and n = 9
    // gives 7 again. With n = 0 the last frame stays loaded, but the cleared flag keeps CPicLabel
    // from drawing it.
    m_bAnimation = (n != 0);
    if (n != 0) {
        // The remainder keeps the sign of n, so negative steps name frames
        // past 8, which do not exist and leave the frame null.
        const int iFrame = 8 - (n % 8);
        m_pixmapAnimation = QStringCovertPixmap(QString::fromLatin1(kstrAnimationFrame).arg(iFrame));
    }
    update();
}

void CPicBaseLabel::SetPicTitle(const QString&)
{
}

void CPicBaseLabel::AddRowTexts(const QStringList&, const QStringList&)
{
}

void CPicBaseLabel::SetPicLabelbEdit(bool bEdit)
{
    m_bPicLabelEdit = bEdit;
}

void CPicBaseLabel::ShowLables()
{
}

// At this level the one pixmap held is the animation frame. CPicLabel overrides this to return its
// picture instead.
QPixmap CPicBaseLabel::GetPixmap() const
{
    return m_pixmapAnimation;
}

// ---------------------------------------------------------------------------

CPicLabel::CPicLabel(QWidget* parent)
    : CPicLabel(2, 2, 2, 2, true, parent)
{
}

// The extra bool picks the private constructor, so both public ones share a single Init and differ
// in margins and kind of editor.
CPicLabel::CPicLabel(int iLeft, int iTop, int iRight, int iBottom, QWidget* parent)
    : CPicLabel(iLeft, iTop, iRight, iBottom, false, parent)
{
}

// The child widgets are members that also get the cell as parent. They are destroyed before the
// QObject base deletes its remaining children and leave the child list as they go, so they are not
// deleted twice. The editors, made with new in Init, are left to that parent cleanup.
CPicLabel::CPicLabel(int iLeft, int iTop, int iRight, int iBottom, bool bValidating, QWidget* parent)
    : CPicBaseLabel(parent)
    , m_iLeftMargin(iLeft)
    , m_iTopMargin(iTop)
    , m_iRightMargin(iRight)
    , m_iBottomMargin(iBottom)
    , m_checkBox(this)
    , m_labelName(this)
    , m_labelVirtualCard(this)
    , m_labelIdentityCard(this)
    , m_btnSearch(this)
    , m_picLabelWidget(this)
{
    Init(bValidating);
}

CPicLabel::~CPicLabel()
{
    // The editors would report their focus loss while the cell goes.
    for (bool& bOpen : m_abRowOpen)
        bOpen = false;
}

void CPicLabel::Init(bool bValidating)
{
    // A starting value: CPicLabelList overwrites it with its own box colour when it builds a cell.
    m_colorSel = QColor(255, 255, 0, 255);
    // The placeholder stays until one of the PutPicture calls replaces it, also when the path
    // given there does not exist.
    m_pixmapPicture = SamplePicture();

    m_checkBox.setVisible(m_bCheckBoxVisible);
    // The state argument is dropped on the way. A change made through SetChckBoxState is reported
    // just like a click, but setting the state the box already has reports nothing.
    connect(&m_checkBox, SIGNAL(stateChanged(int)), this, SIGNAL(SignalPicCheckStateChanged()));

    // enterEvent subtracts this same 20 to place the button at the right edge, so both numbers
    // have to change together.
    m_btnSearch.setFixedSize(20, 20);
    m_btnSearch.hide();
    m_btnSearch.setToolTip(QCoreApplication::translate("CPicLabel", "Second Search"));
    m_btnSearch.setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/Pellor/Icon/Images/Public/Icon/SecondSearch_nor.png); border: none;} "
        "QPushButton:hover{border-image:url(:/Pellor/Icon/Images/Public/Icon/SecondSearch_hov.png); } "
        "QPushButton:pressed{border-image:url(:/Pellor/Icon/Images/Public/Icon/SecondSearch_sel.png); }"));
    connect(&m_btnSearch, SIGNAL(clicked()), this, SIGNAL(SignalPicButtonPushed()));

    // The cell has no final width yet. paintEvent sets the bar to the real width once it is known.
    m_picLabelWidget.setFixedSize(width(), 26);
    m_picLabelWidget.hide();
    connect(&m_picLabelWidget, SIGNAL(SignalVeskDetailClicked()), this, SIGNAL(SignalVeskDetailClicked()));
    connect(&m_picLabelWidget, SIGNAL(SignalVeskAddFDLibClicked()), this, SIGNAL(SignalVeskAddFDLibClicked()));

    m_labelName.hide();
    m_labelVirtualCard.hide();
    m_labelIdentityCard.hide();
    // Both kinds are CLineEdit objects, so the row code handles them alike. SetStartText is the
    // one place that tells them apart.
    if (bValidating) {
        m_pNameEdit = new CValidateLineEdit(this);
        m_pVirtualCardEdit = new CValidateLineEdit(this);
        m_pIdentityCardEdit = new CValidateLineEdit(this);
    } else {
        m_pNameEdit = new CLineEdit(this);
        m_pVirtualCardEdit = new CLineEdit(this);
        m_pIdentityCardEdit = new CLineEdit(this);
    }
    m_pNameEdit->hide();
    m_pVirtualCardEdit->hide();
    m_pIdentityCardEdit->hide();

    connect(&m_labelName, SIGNAL(SignalMouseClicked()), this, SLOT(OnShowNameEdit()));
    connect(&m_labelVirtualCard, SIGNAL(SignalMouseClicked()), this, SLOT(OnShowVirtualCardEdit()));
    connect(&m_labelIdentityCard, SIGNAL(SignalMouseClicked()), this, SLOT(OnShowIdentityCardEdit()));
    // Only Return, Enter and focus loss finish an edit: the editors' own
    // text-change reports would commit on the first keystroke.
    for (int iRow = 0; iRow < 3; ++iRow) {
        // iRow and pEdit are captured by value, so each editor stays tied to its own row.
        // QLineEdit reports editingFinished on Return and again when the focus leaves, but a
        // commit clears the flag first, so the second report of the same edit is ignored.
        CLineEdit* pEdit = RowEdit(iRow);
        connect(pEdit, &QLineEdit::editingFinished, this, [this, iRow, pEdit]() {
            if (m_abRowOpen[iRow])
                FinishRow(iRow, pEdit->text());
        });
    }
}

void CPicLabel::PutPicture(uint uLsh, QString strPicPath)
{
    // The number is taken even when the file is missing. Path and picture then keep their earlier
    // values, which for a new cell means an empty path and the placeholder.
    m_uiPicLsh = uLsh;
    if (QFile::exists(strPicPath)) {
        m_strPicPath = strPicPath;
        // The slashes are changed on a temporary copy, so GetPicPath still returns the path as it
        // was given.
        m_pixmapPicture = QPixmap(QString(strPicPath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
    update();
}

void CPicLabel::SetSelected(bool bSelected)
{
    // A rubber band drag calls this for nearly all cells on each mouse move; the early return
    // avoids repainting those that did not change.
    if (m_bSelected == bSelected)
        return;
    m_bSelected = bSelected;
    update();
}

void CPicLabel::SetCheckBoxVisible(bool bVisible)
{
    m_bCheckBoxVisible = bVisible;
    m_checkBox.setVisible(bVisible);
}

bool CPicLabel::GetCheckBoxVisible()
{
    return CPicBaseLabel::GetCheckBoxVisible();
}

void CPicLabel::SetChckBoxState(bool bChecked)
{
    m_checkBox.setChecked(bChecked);
}

bool CPicLabel::GetChckBoxState()
{
    return m_checkBox.isChecked();
}

void CPicLabel::SetTips(const QString& strTips)
{
    // The text goes straight to the tool tip and m_strTips stays unused here. SetText writes the
    // same tool tip, so the later of the two calls wins.
    setToolTip(strTips);
}

void CPicLabel::SetAnimationState(int n)
{
    CPicBaseLabel::SetAnimationState(n);
}

void CPicLabel::SetPicLabelbEdit(bool bEdit)
{
    m_bPicLabelEdit = bEdit;
    m_labelName.setVisible(bEdit);
    m_labelVirtualCard.setVisible(bEdit);
    m_labelIdentityCard.setVisible(bEdit);
}

QPixmap CPicLabel::GetPixmap() const
{
    return m_pixmapPicture;
}

void CPicLabel::PutPicture(const QPixmap& pixmap)
{
    // A non-null pixmap also resizes the cell to its own size. A caller that needs a fixed cell
    // size must set it afterwards, as the list does when it builds a page.
    m_pixmapPicture = pixmap;
    if (!pixmap.isNull())
        resize(pixmap.size());
}

void CPicLabel::PutPicture(uint uLsh, const QPixmap& pixmap)
{
    m_uiPicLsh = uLsh;
    PutPicture(pixmap);
    update();
}

void CPicLabel::SetText(const QString& strText)
{
    // An unchanged caption returns before the tool tip is touched. An empty caption on a new cell
    // therefore leaves a tip set earlier in place.
    if (strText == m_strText)
        return;
    m_strText = strText;
    SetTips(strText);
}

// ---------------------------------------------------------------------------
// Person rows

CLabel* CPicLabel::RowLabel(int iRow)
{
    // In this lookup and the three after it, a number other than 0 or 1 falls through to the third
    // row, so callers must keep iRow within 0 to 2.
    switch (iRow) {
    case 0: return &m_labelName;
    case 1: return &m_labelVirtualCard;
    default: return &m_labelIdentityCard;
    }
}

CLineEdit* CPicLabel::RowEdit(int iRow) const
{
    switch (iRow) {
    case 0: return m_pNameEdit;
    case 1: return m_pVirtualCardEdit;
    default: return m_pIdentityCardEdit;
    }
}

QString* CPicLabel::RowStartText(int iRow)
{
    // The start text is what the editor opens with and what FinishRow compares against. RowText
    // below holds what the label shows and what is reported. The two are set separately and may
    // differ.
    switch (iRow) {
    case 0: return &m_strEditName;
    case 1: return &m_strEditVirtualCard;
    default: return &m_strEditIdentityCard;
    }
}

QString* CPicLabel::RowText(int iRow)
{
    switch (iRow) {
    case 0: return &m_strName;
    case 1: return &m_strVirtualCard;
    default: return &m_strIdentityCard;
    }
}

void CPicLabel::SetStartText(CLineEdit* pEdit, const QString& strText)
{
    // Validating editors get the text through their access helper; plain ones get null from the
    // cast and use setText under a blocker, which ends with the scope, so listeners hear nothing
    // of the fill.
    if (auto* pValidating = qobject_cast<CValidateLineEdit*>(pEdit)) {
        CValidateLineEditAccess::SetAcceptedText(pValidating, strText);
        return;
    }
    const QSignalBlocker blocker(pEdit);
    pEdit->setText(strText);
}

void CPicLabel::SetPicLableText(const QString& strName, const QString& strVirtualCard,
                                const QString& strIdentityCard)
{
    const QString* texts[3] = {&strName, &strVirtualCard, &strIdentityCard};
    for (int iRow = 0; iRow < 3; ++iRow) {
        if (*RowText(iRow) != *texts[iRow])
            *RowText(iRow) = *texts[iRow];
        // The label is written even when the stored text is equal, so label and stored text agree
        // after the call.
        RowLabel(iRow)->SetText(*RowText(iRow));
    }
}

void CPicLabel::SetPicEditText(const QString& strName, const QString& strVirtualCard,
                               const QString& strIdentityCard)
{
    const QString* texts[3] = {&strName, &strVirtualCard, &strIdentityCard};
    for (int iRow = 0; iRow < 3; ++iRow) {
        if (*RowStartText(iRow) != *texts[iRow])
            *RowStartText(iRow) = *texts[iRow];
        // An editor that is open at this moment loses what was typed, because the new start text
        // replaces its content at once.
        SetStartText(RowEdit(iRow), *RowStartText(iRow));
    }
}

void CPicLabel::OpenRow(int iRow)
{
    RowLabel(iRow)->hide();
    for (int iOther = 0; iOther < 3; ++iOther) {
        if (iOther != iRow)
            RowLabel(iOther)->show();
    }
    for (int iOther = 0; iOther < 3; ++iOther) {
        if (iOther == iRow)
            continue;
        // Hiding a focused editor moves the focus, which still commits its
        // changed text, once; only then is the row closed.
        RowEdit(iOther)->hide();
        m_abRowOpen[iOther] = false;
    }
    CLineEdit* pEdit = RowEdit(iRow);
    pEdit->show();
    // The editor is refilled at each opening, from the start text and not from the label. The flag
    // goes up only after the fill, and the focus comes last, so that a later focus loss can end
    // the edit.
    SetStartText(pEdit, *RowStartText(iRow));
    m_abRowOpen[iRow] = true;
    pEdit->setFocus(Qt::OtherFocusReason);
    // Lets the list close the rows of its other cells.
    emit SignalShowPiclables(m_uiPicLsh);
}

void CPicLabel::FinishRow(int iRow, const QString& strText)
{
    // Unchanged text commits nothing and leaves the row open, so a later change still counts. With
    // start text "A", finishing with "A" returns here, while "AB" goes on to SetLableText.
    if (strText == *RowStartText(iRow))
        return;
    SetLableText(uint(iRow), strText);
}

void CPicLabel::ShowEditControls(uint uiRow)
{
    // Larger numbers open no row, yet the report still goes out and makes the list close the rows
    // of the other cells.
    if (uiRow < 3) {
        OpenRow(int(uiRow));
        return;
    }
    emit SignalShowPiclables(m_uiPicLsh);
}

void CPicLabel::SetLableText(uint uiRow, QString strText)
{
    if (uiRow < 3) {
        const int iRow = int(uiRow);
        // Closed before the editor hides, so its focus loss commits nothing.
        m_abRowOpen[iRow] = false;
        CLabel* pLabel = RowLabel(iRow);
        pLabel->show();
        // The qualified call goes directly to QLabel's setter instead of the SetText that
        // SetPicLableText uses on the same label.
        pLabel->QLabel::setText(strText);
        *RowText(iRow) = strText;
        RowEdit(iRow)->hide();
    }
    // The three texts travel together, so a receiver gets the complete state although at most one
    // row changed. A row number above 2 changes nothing but still reports.
    emit SignalModifyPicInfo(m_uiPicLsh, m_strName, m_strVirtualCard, m_strIdentityCard);
}

void CPicLabel::ShowLables()
{
    for (int iRow = 0; iRow < 3; ++iRow) {
        CLabel* pLabel = RowLabel(iRow);
        if (pLabel->isVisible())
            continue;
        // Cleared ahead of the hide below, so the focus loss it causes does not commit the
        // abandoned text.
        m_abRowOpen[iRow] = false;
        pLabel->show();
        RowEdit(iRow)->hide();
    }
}

void CPicLabel::OnShowNameEdit()
{
    OpenRow(0);
}

void CPicLabel::OnShowVirtualCardEdit()
{
    OpenRow(1);
}

void CPicLabel::OnShowIdentityCardEdit()
{
    OpenRow(2);
}

void CPicLabel::OnFocusOutNameEdit(QString strText)
{
    FinishRow(0, strText);
}

void CPicLabel::OnFocusOutVirtualCardEdit(QString strText)
{
    FinishRow(1, strText);
}

void CPicLabel::OnFocusOutIdentityCardEdit(QString strText)
{
    FinishRow(2, strText);
}

// ---------------------------------------------------------------------------
// Mouse and hover

void CPicLabel::mousePressEvent(QMouseEvent* event)
{
    emit SignalPicLabelClicked();
    // Left ignored, so the list under the cell sees the press too.
    QWidget::mousePressEvent(event);
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QWidget's default handler for a double click calls mousePressEvent, so SignalPicLabelClicked
    // follows this signal.
    emit SignalDoubleClicked(m_uiPicLsh);
    QWidget::mouseDoubleClickEvent(event);
}

void CPicLabel::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    emit SignalEnterEvent();
    const int W = width();
    const int H = height();
    m_btnSearch.setVisible(m_bShowSearchButton);
    // Bottom right corner: a cell of 200 by 150 with margins of 2 puts the button at x = 200 - 20
    // - 2 = 178 and y = 150 - 19 - 2 - 2 = 127. The bar below starts at 150 - 76 = 74 and is 26
    // high. Placing them on each entry follows size changes.
    m_btnSearch.move(W - 20 - m_iLeftMargin, H - 19 - m_iTopMargin - m_iBottomMargin);
    m_picLabelWidget.setVisible(m_bShowPicLabelWidget);
    m_picLabelWidget.move(0, H - 76);
}

void CPicLabel::leaveEvent(QEvent* event)
{
    emit SignalLeaveEvent();
    m_btnSearch.hide();
    CPicBaseLabel::leaveEvent(event);
    m_picLabelWidget.hide();
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    const int W = width();
    const int H = height();
    const int l = m_iLeftMargin;
    const int t = m_iTopMargin;
    const int r = m_iRightMargin;
    const int b = m_iBottomMargin;
    {
        // The inner block ends the painter before QFrame::paintEvent runs at the bottom, since two
        // painters may not be active on one widget.
        QPainter painter(this);
        painter.save();

        QRect rectPicture;
        if (m_bPicLabelEdit) {
            // Edit layout, counted from the bottom: rows 25 high in steps of 29. With H = 200 the
            // picture covers 5 to 110 and the rows start at 113, 142 and 171, the last ending at
            // 196. Label and editor share a right edge at W - 5.
            rectPicture = QRect(5, 5, W - 10, H - 95);
            const int rowTops[3] = {H - 87, H - 58, H - 29};
            for (int iRow = 0; iRow < 3; ++iRow) {
                RowEdit(iRow)->setGeometry(5, rowTops[iRow], W - 10, 25);
                RowLabel(iRow)->setGeometry(8, rowTops[iRow], W - 13, 25);
            }
        } else if (m_strText.isEmpty()) {
            // Without a caption the picture fills the cell inside the margins. The cast drops the
            // half: a margin of 2 starts the picture at 3, and W = 100 leaves it 93 wide.
            rectPicture = QRect(int(l + 1.5), int(t + 1.5), W - l - r - 3, H - t - b - 3);
        } else {
            const int iSide = H - 25;
            // With a caption the picture is a centred square and the text takes the last 21
            // pixels. W = 160 and H = 145 give a side of 120 starting at x = 20.
            rectPicture = QRect((W - H + 25) / 2, 5, iSide, iSide);
            const QString strElided = QFontMetrics(font()).elidedText(m_strText, Qt::ElideRight, W, 0);
            painter.setPen(Qt::black);
            if (m_bCheckBoxVisible)
                painter.drawText(QRect(m_checkBox.width(), H - 21, W, 20), Qt::AlignLeft | Qt::TextWordWrap,
                                 strElided);
            else
                painter.drawText(QRect(0, H - 21, W, 20), Qt::AlignHCenter | Qt::TextWrapAnywhere, strElided);
        }

        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        // Drawn first, so it stays visible beside a picture that keeps its aspect ratio and does
        // not fill the rectangle.
        if (!m_pixmapBackground.isNull())
            painter.drawPixmap(rectPicture.topLeft(),
                               m_pixmapBackground.scaled(rectPicture.size(), Qt::IgnoreAspectRatio,
                                                         Qt::FastTransformation));

        if (m_bCheckBoxVisible) {
            if (m_bPicLabelEdit)
                m_checkBox.move(W - 20 - l - r, t + 5);
            else
                m_checkBox.move(l, H - 15 - t - b);
        }

        // The thumbnail is only replaced for drawing. m_pixmapPicture is untouched and returns
        // once the animation state is 0.
        const QPixmap pixmapSource = m_bAnimation ? QStringCovertPixmap(QLatin1String(kstrBusyPicture))
                                                  : m_pixmapPicture;
        if (m_bKeepAspectRatio) {
            // A null pixmap has zero sides, which would divide by zero below.
            if (pixmapSource.width() == 0 || pixmapSource.height() == 0) {
                painter.restore();
                return;
            }
            QSize sizeTarget;
            // The longer side of the source takes the full length of the target. In a 120 by 120
            // square a 400 by 300 source becomes 120 by 300 * 120 / 400 = 90, drawn 15 pixels down
            // to centre it. Multiplying first keeps the integer division from losing the ratio.
            if (pixmapSource.width() >= pixmapSource.height())
                sizeTarget = QSize(rectPicture.width(),
                                   pixmapSource.height() * rectPicture.width() / pixmapSource.width());
            else
                sizeTarget = QSize(pixmapSource.width() * rectPicture.height() / pixmapSource.height(),
                                   rectPicture.height());
            const QPixmap pixmapScaled =
                pixmapSource.scaled(sizeTarget, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (!pixmapScaled.isNull())
                painter.drawPixmap(rectPicture.x() + (rectPicture.width() - pixmapScaled.width()) / 2,
                                   rectPicture.y() + (rectPicture.height() - pixmapScaled.height()) / 2,
                                   pixmapScaled);
        } else if (!pixmapSource.isNull()) {
            painter.drawPixmap(rectPicture.topLeft(),
                               pixmapSource.scaled(rectPicture.size(), Qt::IgnoreAspectRatio,
                                                   Qt::FastTransformation));
        }

        if (m_bAnimation && !m_pixmapAnimation.isNull())
            painter.drawPixmap(W - 44, H - 44,
                               m_pixmapAnimation.scaled(44, 44, Qt::IgnoreAspectRatio, Qt::FastTransformation));

        // Drawn last, so the frame lies over picture and caption. Without a selection both pen and
        // brush are off and the rectangle leaves no trace.
        if (m_bSelected)
            painter.setPen(QPen(m_colorSel, 5.0));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0, 0, W - 1.5, H - 1.5));

        painter.restore();
    }
    // Resized only on a difference, so an ordinary repaint does not set off further layout work.
    if (m_picLabelWidget.size() != QSize(W, 26))
        m_picLabelWidget.setFixedSize(W, 26);
    QFrame::paintEvent(event);
}

} // namespace OstraGUIToolkit
