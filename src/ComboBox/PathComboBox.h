#ifndef OSTRAGUITOOLKIT_PATHCOMBOBOX_H
#define OSTRAGUITOOLKIT_PATHCOMBOBOX_H

#include "Core/GUIToolkitGlobal.h"

#include <QComboBox>
#include <QFileDialog>

namespace OstraGUIToolkit {

// A combo box that holds a file or directory path: its drop-down opens a
// file dialog, and the chosen path (or paths) becomes the box's content,
// read with currentText().
class OSTRAGUITOOLKIT_EXPORT CPathComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CPathComboBox(QWidget* parent = nullptr);
    ~CPathComboBox() override;

    // Also sets the tool tip to the current text.
    void SetFileMode(QFileDialog::FileMode mode);
    void SetTitle(const QString& title);
    // Qt's name-filter syntax.
    void SetFilter(const QString& filter);
    // Where the dialog starts while the box is empty.
    void SetDirectory(const QString& directory);

    // Opens the dialog of the file mode instead of the list.
    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetPaths(const QStringList& paths, bool updateToolTip);

    QFileDialog::FileMode m_eFileMode = QFileDialog::AnyFile;
    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PATHCOMBOBOX_H
