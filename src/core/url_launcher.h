#pragma once

#include <QUrl>

// Opens a URL in the system browser or mail program.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool openUrl(const QUrl& url);
};

// Opens a link from the service only for http, https and, where allowed, mailto.
bool openServiceLink(UrlLauncher& launcher, const QUrl& url, bool allowMailto = false);
