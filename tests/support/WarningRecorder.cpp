/*
 * Swaps in a Qt message handler that collects texts, and puts the previous one back on
 * destruction. A handler is a plain function without an object, so the texts live in one static
 * list; each new recorder empties it, and recorders must not overlap.
 */
#include "WarningRecorder.h"

namespace OstraTest {

namespace {

QStringList& Recorded()
{
    static QStringList s_lstWarnings;
    return s_lstWarnings;
}

void Record(QtMsgType type, const QMessageLogContext&, const QString& strMessage)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        Recorded().append(strMessage);
}

} // namespace

CWarningRecorder::CWarningRecorder()
{
    Recorded().clear();
    m_pOld = qInstallMessageHandler(Record);
}

CWarningRecorder::~CWarningRecorder()
{
    qInstallMessageHandler(m_pOld);
}

QStringList CWarningRecorder::Warnings() const
{
    return Recorded();
}

QStringList CWarningRecorder::Containing(const QString& text) const
{
    return Recorded().filter(text);
}

} // namespace OstraTest
