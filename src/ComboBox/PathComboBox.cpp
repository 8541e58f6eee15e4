/*
 * Instead of a list, the combo box opens the file dialog that fits its file mode and keeps the
 * result as its items, the first of them current. The current text is also where the next dialog
 * starts. A press on the arrow area reaches showPopup through QComboBox; a cancelled dialog leaves
 * the box as it was.
 */
#include "ComboBox/PathComboBox.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace OstraGUIToolkit {

namespace {

// The arrow area at the right edge, in pixels.
const int kArrowAreaWidth = 23;

} // namespace

CPathComboBox::CPathComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

CPathComboBox::~CPathComboBox() = default;

void CPathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_eFileMode = mode;
    setToolTip(currentText());
}

void CPathComboBox::SetTitle(const QString& title)
{
    m_strTitle = title;
}

void CPathComboBox::SetFilter(const QString& filter)
{
    m_strFilter = filter;
}

void CPathComboBox::SetDirectory(const QString& directory)
{
    m_strDirectory = directory;
}

// Replaces the old items. With updateToolTip the list must not be empty, since first() is read;
// showPopup passes only results it has checked.
void CPathComboBox::SetPaths(const QStringList& paths, bool updateToolTip)
{
    clear();
    addItems(paths);
    setCurrentIndex(0);
    if (updateToolTip)
        setToolTip(paths.first());
}

void CPathComboBox::showPopup()
{
    // The list itself is never shown.
    const QString start = currentText().isEmpty() ? m_strDirectory : currentText();
    switch (m_eFileMode) {
    case QFileDialog::AnyFile:
    case QFileDialog::ExistingFile: {
        const QString path = m_eFileMode == QFileDialog::AnyFile
            ? QFileDialog::getSaveFileName(this, m_strTitle, start, m_strFilter)
            : QFileDialog::getOpenFileName(this, m_strTitle, start, m_strFilter);
        if (!path.isNull())
            SetPaths(QStringList(path), true);
        break;
    }
    case QFileDialog::Directory: {
        if (m_strTitle.isEmpty())
            m_strTitle = tr("Select Directory");
        QString path = QFileDialog::getExistingDirectory(this, m_strTitle, start, QFileDialog::ShowDirsOnly);
        if (path.isNull())
            break;
        path = QDir::fromNativeSeparators(path);
        if (!path.endsWith('/'))
            path.append('/');
        SetPaths(QStringList(path), true);
        break;
    }
    case QFileDialog::ExistingFiles: {
        const QStringList paths = QFileDialog::getOpenFileNames(this, m_strTitle, start, m_strFilter);
        if (!paths.isEmpty())
            SetPaths(paths, false);
        break;
    }
    default:
        break;
    }
}

// At a width of 200 a press counts from x 177 on; one further left is dropped.
void CPathComboBox::mousePressEvent(QMouseEvent* event)
{
    // Only the arrow area opens the dialog.
    if (event->pos().x() >= width() - kArrowAreaWidth)
        QComboBox::mousePressEvent(event);
}

// In a box that is not editable Space goes on to QComboBox, which opens the dialog through
// showPopup.
void CPathComboBox::keyPressEvent(QKeyEvent* event)
{
    // Space would reach the line edit of an editable box.
    if (event->key() == Qt::Key_Space && lineEdit())
        return;
    QComboBox::keyPressEvent(event);
}

} // namespace OstraGUIToolkit
