/*
 * Checks a link's scheme before handing it to the desktop, and answers a refusal or a failed
 * launch with false and a logged warning.
 */
#include "core/url_launcher.h"

#include <QDesktopServices>

#include "core/logging.h"

bool UrlLauncher::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool openServiceLink(UrlLauncher& launcher, const QUrl& url, bool allowMailto) {
    const QString scheme = url.scheme().toLower();
    // A web link must also name a host; a mailto address has none, so it is tested apart.
    const bool allowed = (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
    if (!allowed && !(allowMailto && scheme == u"mailto")) {
        qCWarning(lcApp) << "Refusing to open a link with scheme" << scheme;
        return false;
    }
    if (!launcher.openUrl(url)) {
        qCWarning(lcApp).noquote() << "Could not launch" << url.toString();
        return false;
    }
    return true;
}
