#ifndef OSTRA_TEST_URLCATCHER_H
#define OSTRA_TEST_URLCATCHER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace OstraTest {

// Receives what QDesktopServices::openUrl is asked to open for one scheme,
// instead of the desktop; the destructor hands the scheme back.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit CUrlCatcher(const QString& scheme, QObject* parent = nullptr);
    ~CUrlCatcher() override;

    QList<QUrl> Urls() const { return m_urls; }

public slots:
    void Open(const QUrl& url);

private:
    QString m_strScheme;
    QList<QUrl> m_urls;
};

} // namespace OstraTest

#endif // OSTRA_TEST_URLCATCHER_H
