/*
 * Builds the service's addresses by joining a path to one base URL, which is read from the
 * environment on each call. Trailing slashes are cut from the base, because the paths that follow
 * begin with their own.
 */
#include "core/service_config.h"

namespace {
const char kDefaultBase[] = "https://service.kelmaren.example";
}

namespace ServiceConfig {

QString baseUrl() {
    QString base = qEnvironmentVariable("KELMAREN_SERVICE_URL");
    if (base.isEmpty())
        base = QString::fromLatin1(kDefaultBase);
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QUrl operationUrl(const QString& operation) {
    return QUrl(baseUrl() + u"/kelmaren-new/ws-" + operation);
}

QUrl mediaUrl(const QString& folder, const QString& fileName) {
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir += u'/';
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(fileName));
    return QUrl(baseUrl() + u"/kelmaren-new/media/backend/" + dir + encoded, QUrl::StrictMode);
}

QUrl mediaPathUrl(const QString& relativePath) {
    return QUrl(baseUrl() + u"/kelmaren-new/media/backend/" + relativePath);
}

QUrl downloadPageUrl() {
    return QUrl(baseUrl() + u"/download-center/index.html");
}

QUrl fetchUrl(const QUrl& url) {
    if (url.scheme().compare(u"http", Qt::CaseInsensitive) != 0)
        return url;
    const QUrl service(baseUrl());
    if (service.scheme().compare(u"https", Qt::CaseInsensitive) != 0)
        return url;
    // A service without a port counts as 443, so an http address with no port or with 443 passes,
    // while an explicit 80 is refused.
    const int servicePort = service.port(443);
    if (url.host().compare(service.host(), Qt::CaseInsensitive) != 0 || (url.port() != -1 && url.port() != servicePort))
        return {};
    QUrl secure = url;
    secure.setScheme(QStringLiteral("https"));
    // When the service names no port this sets -1, which removes the port and leaves the https
    // default.
    secure.setPort(service.port());
    return secure;
}

} // namespace ServiceConfig
