#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class QSettings;

namespace PrefKey {
inline constexpr char userId[] = "userId";
inline constexpr char userName[] = "userName";
inline constexpr char mobileNo[] = "mobileNo";
inline constexpr char companyName[] = "companyName";
inline constexpr char companyId[] = "companyId";
inline constexpr char userProfile[] = "userProfile";
inline constexpr char profileImg[] = "profileImg";
inline constexpr char desingnation[] = "desingnation";
inline constexpr char userType[] = "userType";
inline constexpr char loginType[] = "loginType";
inline constexpr char mycontract[] = "mycontract";
inline constexpr char accountmanagment[] = "accountmanagment";
inline constexpr char statusofsupply[] = "statusofsupply";
inline constexpr char orderhistory[] = "orderhistory";
inline constexpr char flagRedirectToWorkProgress[] = "flagRedirectToWorkProgress";
} // namespace PrefKey

// The per-user store of string preferences. An absent key differs from an empty text.
class Preferences final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Preferences)
public:
    // The user's store: organisation and application "Kelmaren".
    explicit Preferences(QObject* parent = nullptr);
    // A store in the given ini file (tests).
    explicit Preferences(const QString& iniPath, QObject* parent = nullptr);
    ~Preferences() override;

    std::optional<QString> getString(const char* key) const;
    QString stringOr(const char* key, const QString& fallback = {}) const;
    bool contains(const char* key) const;
    void setString(const char* key, const QString& value);
    // Writes several keys with one write to disk; values equal to the stored ones are not written again.
    void setStrings(const QList<std::pair<const char*, QString>>& values);
    void remove(const char* key);
    void clear();
    QString fileName() const;

signals:
    void changed(const QString& key);

private:
    std::unique_ptr<QSettings> m_settings;
};
