/*
 * Each lookup is logged before it is answered, so the log also holds the texts that have a
 * replacement. A lookup without one returns a null string, on which Qt goes on to the next
 * translator or the source text. A flag keeps track of the installation for the destructor.
 */
#include "RecordingTranslator.h"

#include <QCoreApplication>

namespace OstraTest {

CRecordingTranslator::CRecordingTranslator(QObject* parent)
    : QTranslator(parent)
{
}

CRecordingTranslator::~CRecordingTranslator()
{
    if (m_installed)
        QCoreApplication::removeTranslator(this);
}

void CRecordingTranslator::Install()
{
    // A failed installation leaves the flag unset, so a later call tries again.
    if (!m_installed)
        m_installed = QCoreApplication::installTranslator(this);
}

void CRecordingTranslator::AddTranslation(const QString& context, const QString& source, const QString& translation)
{
    m_translations.append({Entry(context, source), translation});
}

QString CRecordingTranslator::translate(const char* context, const char* sourceText,
                                        const char* /*disambiguation*/, int /*n*/) const
{
    const Entry entry(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    m_log.append(entry);
    // The first match wins: a second translation added for the same pair has no effect.
    for (const auto& translation : m_translations) {
        if (translation.first == entry)
            return translation.second;
    }
    return QString();
}

bool CRecordingTranslator::Contains(const QString& context, const QString& source) const
{
    return m_log.contains(Entry(context, source));
}

} // namespace OstraTest
