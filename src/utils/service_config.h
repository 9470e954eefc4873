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
} // namespace ServiceConfig
