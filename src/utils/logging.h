#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace Startup {
// Milliseconds since the process started (as near as portable code can tell).
qint64 elapsedMs();
// Writes "<what> <detail> <ms>" to standard error when kelmaren.startup is enabled.
void milestone(const char* what, const QString& detail = {});
// Marks that a screen has drawn its first successful reply.
void ready(const QObject* screen);
} // namespace Startup
