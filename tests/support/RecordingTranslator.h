#ifndef OSTRA_TEST_RECORDINGTRANSLATOR_H
#define OSTRA_TEST_RECORDINGTRANSLATOR_H

#include <QList>
#include <QPair>
#include <QString>
#include <QTranslator>

namespace OstraTest {

// Logs every (context, source text) Qt asks it for and translates nothing:
// it returns a null string, since Qt also queries its own contexts
// ("QGuiApplication"/"QT_LAYOUT_DIRECTION").
// Optional replacements let a test see that a text went through tr().
class CRecordingTranslator : public QTranslator
{
public:
    using Entry = QPair<QString, QString>;

    explicit CRecordingTranslator(QObject* parent = nullptr);
    ~CRecordingTranslator() override;

    // Installs itself on the application; the destructor removes it.
    void Install();

    void AddTranslation(const QString& context, const QString& source, const QString& translation);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    QList<Entry> Log() const { return m_log; }
    bool Contains(const QString& context, const QString& source) const;
    void Clear() { m_log.clear(); }

private:
    mutable QList<Entry> m_log;
    QList<QPair<Entry, QString>> m_translations;
    bool m_installed = false;
};

} // namespace OstraTest

#endif // OSTRA_TEST_RECORDINGTRANSLATOR_H
