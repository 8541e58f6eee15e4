#ifndef OSTRAGUITOOLKIT_INITGUIMODULE_H
#define OSTRAGUITOOLKIT_INITGUIMODULE_H

#include "Core/GUIToolkitGlobal.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

class QTextCodec;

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

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_INITGUIMODULE_H
