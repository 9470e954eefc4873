#pragma once

#include <QLoggingCategory>
#include <QStringList>

class QWidget;

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// A log a person can send: the enabled categories and the start-up milestones, also written to a file.
namespace LogFile {
// The file that `--log-file PATH`, `--log-file=PATH` or else the environment's KELMAREN_LOG_FILE names; empty
// for none.
QString fromArguments(const QStringList& arguments);
// Appends every message that passes the logging rules to `path` from now on, as well as where it went before;
// false when the file cannot be opened.
bool open(const QString& path);
// Stops writing to the file.
void close();
} // namespace LogFile

namespace Startup {
// Milliseconds since the process started (as near as portable code can tell).
qint64 elapsedMs();
// Writes "<what> <detail> <ms>" to standard error when kelmaren.startup is enabled.
void milestone(const char* what, const QString& detail = {});
// Marks that a screen has drawn its first successful reply: once for each screen opened, however often called.
void ready(const QObject* screen);
// For a screen whose content needs no reply: writes its `ready` once it has first been painted.
void readyWhenPainted(QWidget* screen);
// Where milestone lines go (without the newline); standard error when null.
using Sink = void (*)(const QByteArray& line);
void setSink(Sink sink);
} // namespace Startup
