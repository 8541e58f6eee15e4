#ifndef OSTRAGUITOOLKIT_FILEHELPER_H
#define OSTRAGUITOOLKIT_FILEHELPER_H

#include "Core/GUIToolkitGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace OstraGUIToolkit {

class OSTRAGUITOOLKIT_EXPORT CDir
{
public:
    // Creates one directory with the process's default permissions (the
    // umask applies); a relative path is taken against the current directory.
    static bool MkDir(const QString& path);
    // Creates every missing directory of the path; stops at the first
    // failure and keeps what it already made.
    static bool MkPath(const QString& path);
};

class OSTRAGUITOOLKIT_EXPORT CFile
{
public:
    // The whole file as Latin-1 text, up to the first NUL byte; an empty
    // string when it cannot be opened.
    static QString ReadAll(const QString& path);
    // Each named file of the directory, concatenated in list order.
    static QString ReadAll(const QStringList& names, const QString& directory);
};

// Install on a widget that accepts drops: a drop arrives as the list of its
// local file paths.
class OSTRAGUITOOLKIT_EXPORT CFileDragFilter : public QObject
{
    Q_OBJECT

public:
    explicit CFileDragFilter(QObject* parent = nullptr);
    ~CFileDragFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalDragFileList(QStringList strFileList);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FILEHELPER_H
