/*
 * Checks an address before the desktop opens it; "https:page" is refused because it has no host.
 */
#include "ui/onboarding/web_links.h"

#include <QDesktopServices>

namespace orv
{

bool is_web_link(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool open_web_link(const QUrl& url)
{
    return is_web_link(url) && QDesktopServices::openUrl(url);
}

} // namespace orv
