#include "ui/frame/session.h"

#include <QPointer>
#include <QTimer>

#include "core/preferences.h"
#include "core/timing.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"

namespace Session {

void logout(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    Preferences& prefs = nav->services().preferences;
    for (const char* key :
         {PrefKey::userId, PrefKey::userName, PrefKey::mobileNo, PrefKey::companyName, PrefKey::companyId,
          PrefKey::profileImg, PrefKey::desingnation, PrefKey::userType, PrefKey::userProfile})
        prefs.setString(key, QString());
    prefs.clear();
    // The whole stack goes, so a signed-out user cannot go back into the shell.
    QTimer::singleShot(Timing::scaled(Timing::logoutDelayMs), nav,
                       [nav] { nav->resetToNamed(QStringLiteral("/tutorial")); });
}

void submitDeleteAccount(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    // Every outcome but success leaves the user signed in, without a message.
    Api::fetch<Api::NoPayload>(QStringLiteral("mobile-no-detactive-otp"),
                               {{QStringLiteral("mobile_no"), Api::userId(nav->services().preferences)}}, from,
                               [from](const Api::NoPayload&) { logout(from); });
}

} // namespace Session
