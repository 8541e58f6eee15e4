#include "Dialog/SnapShotDialog.h"

#include "Core/FileHelper.h"

#include "ui_SnapShotDialog.h"

#include <QImage>
#include <QPixmap>

namespace OstraGUIToolkit {

CSnapShotDialog::CSnapShotDialog(QWidget* parent)
    : CBaseDialog(parent)
    , m_pUi(new Ui_SnapshotDialogUi)
{
    resize(800, 600);
    SetTitle(tr("Snapshot"));
    SetCloseBtnVisible(true);
    // Added to the base's dialog bits this makes the window a Qt::Tool.
    setWindowFlags(windowFlags() | Qt::Popup);

    m_pUi->setupUi(GetSetUpUiWidget());

    CPathComboBox* comboBox = m_pUi->m_pPathComboBox;
    comboBox->SetFileMode(QFileDialog::ExistingFile);
    comboBox->SetTitle(tr("Select File"));
    comboBox->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    // Queued: the preview is built once the combo box has finished changing.
    connect(comboBox, SIGNAL(currentIndexChanged(const QString&)), this, SLOT(OnComboBoxChanged(const QString&)),
            Qt::QueuedConnection);

    auto* dragFilter = new CFileDragFilter(this);
    m_pUi->m_pImageLabel->installEventFilter(dragFilter);
    connect(dragFilter, SIGNAL(SignalDragFileList(const QStringList&)), this, SLOT(OnDragFile(const QStringList&)));
}

CSnapShotDialog::~CSnapShotDialog()
{
    delete m_pUi;
}

void CSnapShotDialog::SetSnapFile(const QString& strFilePath)
{
    m_pUi->m_pPathComboBox->clear();
    m_pUi->m_pPathComboBox->addItem(strFilePath);
}

void CSnapShotDialog::OnComboBoxChanged(const QString& strFilePath)
{
    QLabel* label = m_pUi->m_pImageLabel;
    if (strFilePath.isEmpty()) {
        label->clear();
        return;
    }
    const QImage image(strFilePath);
    if (image.isNull()) {
        label->clear();
        return;
    }
    // The label's final size, not the one of before the last resize.
    m_pUi->gridLayout->activate();
    const QSize target(qMin(label->width(), image.width()), qMin(label->height(), image.height()));
    const QImage scaled = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    label->setPixmap(QPixmap::fromImage(scaled));
    emit SignalPreviewChanged(strFilePath);
}

void CSnapShotDialog::OnDragFile(const QStringList& strFileList)
{
    // Each file replaces the last: only the last dropped one stays.
    for (const QString& path : strFileList)
        SetSnapFile(path);
}

} // namespace OstraGUIToolkit
