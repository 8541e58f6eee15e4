/*
 * Creates directories, reads files as text and turns drags onto a widget into lists of local
 * paths. The drag filter takes its paths from GetDragFiles, both to decide whether to accept a
 * drag and to fill the signal sent on the drop.
 */
#include "Core/FileHelper.h"

#include "Core/InitGuiModule.h"

#include <QDebug>
#include <QDir>
#include <QDropEvent>
#include <QFile>

namespace OstraGUIToolkit {

namespace {

QStringList DroppedFiles(const QDropEvent* event)
{
    const QMimeData* mimeData = event->mimeData();
    return mimeData ? GetDragFiles(mimeData) : QStringList();
}

} // namespace

bool CDir::MkDir(const QString& path)
{
    // No permissions are added on top of the umask: opening the directory to
    // group and others would let other users place or replace files in it.
    return QDir().mkdir(path);
}

bool CDir::MkPath(const QString& path)
{
    // Collects the path's prefixes from shortest to longest, so a parent exists before its child
    // is made: "a/b/c" gives "a", "a/b", "a/b/c".
    const QChar separator = QDir::separator();
    QStringList prefixes;
    for (int i = path.indexOf(separator); i >= 0; i = path.indexOf(separator, i + 1))
        prefixes.append(path.left(i));
    // With a trailing separator the loop has already added the last directory.
    if (!path.endsWith(separator))
        prefixes.append(path);

    for (const QString& prefix : qAsConst(prefixes)) {
        // The root in front of an absolute path's first separator.
        if (prefix.isEmpty())
            continue;
        if (!QFile::exists(prefix) && !MkDir(prefix))
            return false;
    }
    return true;
}

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QString("Unable to open %1: %2").arg(path, file.errorString());
        file.close();
        return QString();
    }
    QByteArray bytes = file.readAll();
    file.close();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

QString CFile::ReadAll(const QStringList& names, const QString& directory)
{
    QString folder = directory;
    if (!folder.endsWith('/'))
        folder.append('/');
    QString text;
    // A file that cannot be opened adds nothing, and the others are still joined, with no
    // separator between them.
    for (const QString& name : names)
        text += ReadAll(folder + name);
    return text;
}

CFileDragFilter::CFileDragFilter(QObject* parent)
    : QObject(parent)
{
}

CFileDragFilter::~CFileDragFilter() = default;

bool CFileDragFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* dragEvent = static_cast<QDragEnterEvent*>(event);
        // A drag without local files falls through to the base class, which leaves the event to
        // the widget.
        if (!DroppedFiles(dragEvent).isEmpty()) {
            dragEvent->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* dropEvent = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedFiles(dropEvent);
        dropEvent->acceptProposedAction();
        // Sent even when the list is empty, so receivers must cope with that.
        emit SignalDragFileList(files);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace OstraGUIToolkit
