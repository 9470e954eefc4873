/*
 * Keeps string preferences in a QSettings store and announces changes by key. Each method that
 * changes the store syncs it before emitting changed(), so a slot that reads back finds the new
 * state. The two constructors differ only in where the store lives.
 */
#include "core/preferences.h"

#include <QSettings>

Preferences::Preferences(QObject* parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelmaren"),
                                             QStringLiteral("Kelmaren"))) {}

Preferences::Preferences(const QString& iniPath, QObject* parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

Preferences::~Preferences() = default;

std::optional<QString> Preferences::getString(const char* key) const {
    const QVariant v = m_settings->value(QLatin1String(key));
    // An invalid variant means the key is not stored; a stored empty text is valid and comes back
    // as an empty string.
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

QString Preferences::stringOr(const char* key, const QString& fallback) const {
    return getString(key).value_or(fallback);
}

bool Preferences::contains(const char* key) const {
    return m_settings->contains(QLatin1String(key));
}

void Preferences::setString(const char* key, const QString& value) {
    m_settings->setValue(QLatin1String(key), value);
    m_settings->sync();
    emit changed(QLatin1String(key));
}

// All values are stored and synced before the first signal, so a slot never sees half of the
// batch. Keys whose text is unchanged cause no signal, whereas setString always emits.
void Preferences::setStrings(const QList<std::pair<const char*, QString>>& values) {
    QList<const char*> changedKeys;
    for (const auto& [key, value] : values) {
        const QVariant old = m_settings->value(QLatin1String(key));
        if (old.isValid() && old.toString() == value)
            continue;
        m_settings->setValue(QLatin1String(key), value);
        changedKeys << key;
    }
    if (changedKeys.isEmpty())
        return;
    m_settings->sync();
    for (const char* key : changedKeys)
        emit changed(QLatin1String(key));
}

void Preferences::remove(const char* key) {
    m_settings->remove(QLatin1String(key));
    m_settings->sync();
    emit changed(QLatin1String(key));
}

void Preferences::clear() {
    m_settings->clear();
    m_settings->sync();
    // An empty key stands for the whole store, so listeners that compare keys must handle it too.
    emit changed(QString());
}

QString Preferences::fileName() const {
    return m_settings->fileName();
}
