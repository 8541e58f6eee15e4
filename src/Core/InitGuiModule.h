#ifndef OSTRAGUITOOLKIT_INITGUIMODULE_H
#define OSTRAGUITOOLKIT_INITGUIMODULE_H

#include "Core/GUIToolkitGlobal.h"
#include "CutWnd/SplitTypeData.h"

#include <QByteArray>
#include <QEvent>
#include <QLocale>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;
class QMimeData;
class QObject;
class QStandardItemModel;
class QTextCodec;
class QWidget;

namespace OstraGUIToolkit {

// Module values: the GUI text codec (byte limits of text inputs are counted
// in it) and the GUI locale. Objects that take the codec when they are built
// keep the one they took.
OSTRAGUITOOLKIT_EXPORT void InitGuiTextCodec(QTextCodec* codec);
OSTRAGUITOOLKIT_EXPORT void InitGuiLocale(const QLocale& locale);
OSTRAGUITOOLKIT_EXPORT QTextCodec* GetGuiTextCodec();
OSTRAGUITOOLKIT_EXPORT QLocale GetGuiLocale();

// Conversions through a codec; a null codec means the GUI text codec.
OSTRAGUITOOLKIT_EXPORT QString ConvertToUnicode(const char* bytes, QTextCodec* codec = nullptr);
OSTRAGUITOOLKIT_EXPORT QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec = nullptr);
OSTRAGUITOOLKIT_EXPORT QString ReplaceString(QString text, int position, int length, const QString& after);

// Paths below the application directory, and images.
OSTRAGUITOOLKIT_EXPORT QString GetTargetPath();
OSTRAGUITOOLKIT_EXPORT QString GetTargetPathFile(const QString& fileName);
OSTRAGUITOOLKIT_EXPORT QString GetResources();
OSTRAGUITOOLKIT_EXPORT QString ParsePathName(QString path);
// Served from the process-wide pixmap cache; a failed load gives a null
// pixmap and is not cached.
OSTRAGUITOOLKIT_EXPORT QPixmap QStringCovertPixmap(const QString& path);
OSTRAGUITOOLKIT_EXPORT QStringList GetDragFiles(const QMimeData* mimeData);

// Clip regions with rounded corners of the given radius.
OSTRAGUITOOLKIT_EXPORT QRegion RoundedRect(const QRect& rect, int radius);
OSTRAGUITOOLKIT_EXPORT QRegion RoundedLeftRect(const QRect& rect, int radius);
OSTRAGUITOOLKIT_EXPORT QRegion RoundedRightRect(const QRect& rect, int radius);
OSTRAGUITOOLKIT_EXPORT QRegion RoundedTopRect(const QRect& rect, int radius);

// Strict less-than comparators for sorting.
OSTRAGUITOOLKIT_EXPORT bool SortIndexByRow(const QModelIndex& first, const QModelIndex& second);
OSTRAGUITOOLKIT_EXPORT bool SortRectByX(const QRect* first, const QRect* second);
OSTRAGUITOOLKIT_EXPORT bool SortRectByY(const QRect* first, const QRect* second);

// Screens and windows.
OSTRAGUITOOLKIT_EXPORT QPoint GetAvailablePoint(QPoint point);
OSTRAGUITOOLKIT_EXPORT QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget);
// Where to show a pop-up for an anchor rectangle in global coordinates:
// below it, else above it, kept inside the screen horizontally.
OSTRAGUITOOLKIT_EXPORT QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup);
OSTRAGUITOOLKIT_EXPORT void MoveToScreenCenter(QWidget* widget);
OSTRAGUITOOLKIT_EXPORT bool IsAvailableDesktop();
OSTRAGUITOOLKIT_EXPORT bool IsContainD3DDLL();
// The nearest window above the widget that is not of the named class; with
// no class name the search starts at the parent.
OSTRAGUITOOLKIT_EXPORT QWidget* GetIndependentWindow(QWidget* widget, const char* className = nullptr);
// The nearest widget, the object itself included, that is not a pop-up,
// tool, tool-tip or splash window.
OSTRAGUITOOLKIT_EXPORT QWidget* GetParentWindow(QObject* object);

// Time and waiting.
// The current local offset from UTC in seconds, positive east of Greenwich.
OSTRAGUITOOLKIT_EXPORT int SystemTimeZoneToSecond();
// Waits at least ms milliseconds while processing events; makes at least
// one pass, so callers must expect any event to run meanwhile.
OSTRAGUITOOLKIT_EXPORT void qWait(int ms);
// Blocks the calling thread without processing events.
OSTRAGUITOOLKIT_EXPORT void qSleep(int ms);
OSTRAGUITOOLKIT_EXPORT void CheckGUIThread(QObject* object);

// Debugging and item models.
OSTRAGUITOOLKIT_EXPORT QString GetEventName(QEvent::Type type);
// Checked (or partly checked) rows below the parent, depth first; rows below
// an unchecked row are not counted. With role -1 only an invalid value
// counts; otherwise the row's data in the role must equal the value.
OSTRAGUITOOLKIT_EXPORT int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent = QModelIndex(),
                                         int role = -1, const QVariant& value = QVariant());
// Copies the rows below the source parent, with their subtrees, below the
// target parent starting at the row; 0xFFFFFFFF (or a row past the end)
// appends.
OSTRAGUITOOLKIT_EXPORT void CopyModelData(QStandardItemModel* source, const QModelIndex& sourceParent,
                                          QStandardItemModel* target, const QModelIndex& targetParent,
                                          unsigned int row);

// Split layouts.
OSTRAGUITOOLKIT_EXPORT bool IsCustomSplitType(struSplitTypeData::SplitType type);
OSTRAGUITOOLKIT_EXPORT bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_INITGUIMODULE_H
