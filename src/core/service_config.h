#pragma once

#include <QString>
#include <QUrl>

// The one service host: operations, media and downloads are all made from it.
namespace ServiceConfig {
// Built-in base URL, overridden by the environment variable KELMAREN_SERVICE_URL.
QString baseUrl();
QUrl operationUrl(const QString& operation);                   // ".../kelmaren-new/ws-<operation>"
QUrl mediaUrl(const QString& folder, const QString& fileName); // file name percent-encoded
QUrl mediaPathUrl(const QString& relativePath);                // a path under media/backend/ given whole
QUrl downloadPageUrl();
// The address a document, picture or PDF named in a reply is fetched from. While the service is HTTPS nothing is
// fetched in clear text: an http address of the service's own host and port is taken over HTTPS, any other http
// address gives the invalid QUrl (not fetched).
QUrl fetchUrl(const QUrl& url);
} // namespace ServiceConfig
