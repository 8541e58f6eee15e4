#include "Core/InitGuiModule.h"

#include <QTextCodec>

namespace {

QTextCodec* pGuiTextCodec = QTextCodec::codecForLocale();
QLocale localeGuiModule = QLocale::system();

} // namespace

namespace OstraGUIToolkit {

void InitGuiTextCodec(QTextCodec* codec)
{
    if (!codec) {
        // Conversions and byte limits need a codec: keep the current one.
        qWarning("InitGuiTextCodec: Cannot set a null codec, keeping %s",
                 pGuiTextCodec ? pGuiTextCodec->name().constData() : "none");
        return;
    }
    pGuiTextCodec = codec;
}

void InitGuiLocale(const QLocale& locale)
{
    localeGuiModule = locale;
}

QTextCodec* GetGuiTextCodec()
{
    return pGuiTextCodec;
}

QLocale GetGuiLocale()
{
    return localeGuiModule;
}

QString ConvertToUnicode(const char* bytes, QTextCodec* codec)
{
    if (!codec)
        codec = pGuiTextCodec;
    return codec->toUnicode(bytes);
}

QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec)
{
    if (!codec)
        codec = pGuiTextCodec;
    return codec->fromUnicode(text);
}

QString ReplaceString(QString text, int position, int length, const QString& after)
{
    return text.replace(position, length, after);
}

} // namespace OstraGUIToolkit
