/*
 * Implements message boxes that share one form setup and, for the static calls, one modal run. The
 * static functions differ only in the MessageKind they give RunMessage, which sets captions and
 * buttons, runs the dialog and deletes it. Showing a CWarningDlg triggers UpdateSize, which fits
 * the window to its text. CWarningExDlg uses the same setup but keeps its size and opens activated
 * links.
 */
#include "Dialog/WarningDlg.h"

#include "ui_WarningDlg.h"
#include "ui_WarningExDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

const char kInfoIcon[] = ":/OstraGUIToolkit/Dialog/Images/Dialog/Info.png";

enum MessageKind
{
    MessageKind_Show,
    MessageKind_Check,
    MessageKind_YesNo
};

// Both message forms share their field names.
template <typename Form>
Form* SetUpMessageForm(CBaseDialogWithBottom* dialog, bool bShowBottom, const QPixmap& pixmap)
{
    // Called from the constructors' initializer lists, after the base class is built, because it
    // needs the base's content widget. The form object is not a QObject, so the dialog's
    // destructor must delete it; the widgets it points to belong to the dialog.
    Form* form = new Form;
    form->setupUi(dialog->GetSetUpUiWidget());
    if (!bShowBottom)
        dialog->HideBottom();
    form->m_pIconLabel->setPixmap(pixmap.isNull() ? QPixmap(QString::fromLatin1(kInfoIcon)) : pixmap);
    return form;
}

int RunMessage(MessageKind kind, const QString& title, const QString& text, QWidget* parent,
               const QPixmap& pixmap)
{
    // On the heap: a parent destroyed during exec() deletes the dialog, which
    // a stack object would not survive.
    QPointer<CWarningDlg> dialog = new CWarningDlg(parent, true, QPixmap());
    dialog->SetTitle(title);
    if (kind == MessageKind_Show)
        dialog->setWindowTitle(title);
    dialog->SetText(text);
    dialog->SetCloseBtnVisible(true);
    switch (kind) {
    case MessageKind_Show:
        // With Confirm hidden, the Cancel button remains and serves as Close.
        dialog->SetConfirmBtnVisible(false);
        dialog->SetCancelBtnText(QCoreApplication::translate("CWarningDlg", "Close"));
        break;
    case MessageKind_Check:
        break;
    case MessageKind_YesNo:
        dialog->SetConfirmBtnText(QCoreApplication::translate("CWarningDlg", "Yes"));
        dialog->SetCancelBtnText(QCoreApplication::translate("CWarningDlg", "No"));
        break;
    }
    // SetPixmap has no fallback, so passing a null pixmap on would blank the default icon set by
    // the constructor.
    if (!pixmap.isNull())
        dialog->SetPixmap(pixmap);
    const int result = dialog->exec();
    // If the parent already destroyed the dialog, the QPointer is null and the delete does
    // nothing.
    delete dialog.data();
    return result;
}

} // namespace

CWarningDlg::CWarningDlg(QWidget* parent, bool bShowBottom, QPixmap pixmap)
    : CBaseDialogWithBottom(parent)
    , m_pUi(SetUpMessageForm<Ui_CWarnDlgClass>(this, bShowBottom, pixmap))
{
}

CWarningDlg::~CWarningDlg()
{
    delete m_pUi;
}

void CWarningDlg::SetText(const QString& text)
{
    m_pUi->m_pInfoLabel->setText(text);
}

void CWarningDlg::SetPixmap(const QPixmap& pixmap)
{
    m_pUi->m_pIconLabel->setPixmap(pixmap);
}

void CWarningDlg::UpdateSize()
{
    // Qt marks a widget visible before it sends the show event, so the call from showEvent passes
    // this test.
    if (!isVisible())
        return;
    QMargins margins;
    if (QLayout* baseGrid = findChild<QLayout*>(QStringLiteral("m_pGridBaseDialog")))
        margins = baseGrid->contentsMargins();

    // Without wrapping, the label's minimum width is that of its longest line. The layout must be
    // activated afterwards, or the sizes read below could be out of date.
    m_pUi->m_pInfoLabel->setWordWrap(false);
    m_pUi->gridLayout_2->activate();
    m_pUi->scrollArea->setFixedWidth(m_pUi->gridLayout_2->totalMinimumSize().width() + 20);

    QGridLayout* outer = m_pUi->gridLayout;
    outer->activate();
    // A form minimum of 340 with side margins of 5 each gives 340 + 10 + 50 = 400. A form height
    // of 150 with the same margins gives 160, which the lower bound raises to 227.
    const int width = outer->totalMinimumSize().width() + margins.left() + margins.right() + 50;
    const int formHeight =
        outer->hasHeightForWidth() ? outer->totalHeightForWidth(width) : outer->totalMinimumSize().height();
    const int height = formHeight + margins.top() + margins.bottom();
    // Only the form counts; a taller text scrolls.
    setFixedSize(std::max(width, 302), std::max(height, 227));
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap)
{
    return RunMessage(MessageKind_Show, title, text, parent, pixmap);
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QStringList& lines, QWidget* parent,
                                 const QPixmap& pixmap)
{
    // The entries "a" and "b" become one text, "a\nb", with each entry starting on its own line.
    return ShowMessageInfo(title, lines.join(QLatin1Char('\n')), parent, pixmap);
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap)
{
    return RunMessage(MessageKind_Check, title, text, parent, pixmap);
}

int CWarningDlg::ConfirmYesNoMessageInfo(const QString& title, const QString& text, QWidget* parent,
                                         const QPixmap& pixmap)
{
    return RunMessage(MessageKind_YesNo, title, text, parent, pixmap);
}

void CWarningDlg::showEvent(QShowEvent* event)
{
    // Resizes first, so the base handler already sees the final size.
    UpdateSize();
    CBaseDialogWithBottom::showEvent(event);
}

CWarningExDlg::CWarningExDlg(QWidget* parent, bool bShowBottom, QPixmap pixmap)
    : CBaseDialogWithBottom(parent)
    , m_pUi(SetUpMessageForm<Ui_CWarnDlgExClass>(this, bShowBottom, pixmap))
{
    // QLabel emits linkActivated only while its openExternalLinks is off, so the form must leave
    // that off.
    connect(m_pUi->m_pInfoLabel, &QLabel::linkActivated, this, &CWarningExDlg::OnAnchorClicked);
}

CWarningExDlg::~CWarningExDlg()
{
    delete m_pUi;
}

void CWarningExDlg::OnAnchorClicked(QString url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace OstraGUIToolkit
