/*
 * Registers itself as the handler of a URL scheme and keeps the URLs it receives in order.
 */
#include "UrlCatcher.h"

#include <QDesktopServices>

namespace OstraTest {

CUrlCatcher::CUrlCatcher(const QString& scheme, QObject* parent)
    : QObject(parent)
    , m_strScheme(scheme)
{
    // Qt invokes the handler by name, so Open must remain a slot with this name.
    QDesktopServices::setUrlHandler(m_strScheme, this, "Open");
}

CUrlCatcher::~CUrlCatcher()
{
    QDesktopServices::unsetUrlHandler(m_strScheme);
}

void CUrlCatcher::Open(const QUrl& url)
{
    m_urls.append(url);
}

} // namespace OstraTest
