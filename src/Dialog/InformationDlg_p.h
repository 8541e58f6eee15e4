#ifndef OSTRAGUITOOLKIT_INFORMATIONDLG_P_H
#define OSTRAGUITOOLKIT_INFORMATIONDLG_P_H

#include <QRect>
#include <QString>

class QWidget;

namespace OstraGUIToolkit {

// A shared pop-up held in a function-level pointer: deleted at application
// shutdown if it has no parent by then.
void DeleteSharedPopupAtShutdown(QWidget* popup);

// The available area of the widget's screen, or of the first screen.
QRect AvailableGeometry(QWidget* widget);

// A rich-text link to the folder of a file path, showing shownText. The
// folder is encoded and escaped, so "#", "?", "&" or markup in its name stay
// part of the path; a file in the root folder links to "/".
QString FolderLinkHtml(const QString& path, const QString& shownText, const QString& style);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_INFORMATIONDLG_P_H
