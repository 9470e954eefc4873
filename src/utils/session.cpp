/*
 * Ends a user's session, either directly or once the service has accepted an account deactivation.
 * Both functions find the Navigator from the given widget and do nothing without one. The
 * deactivation path reads the stored mobile number for its request and, on error code "0",
 * finishes through logout, which clears the stored user data.
 */
#include "utils/session.h"

#include <QPointer>
#include <QTimer>

#include "models/submit_deactivate_account.h"
#include "ui/navigation/navigator.h"
#include "utils/api_network_call.h"
#include "utils/preferences.h"
#include "utils/service_config.h"
#include "utils/timing.h"

namespace Session {

void logout(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    // Without preferences only the wipe is skipped; the return to the start route is still
    // scheduled.
    if (Preferences* prefs = nav->services().preferences) {
        for (const char* key :
             {PrefKey::userId, PrefKey::userName, PrefKey::mobileNo, PrefKey::companyName, PrefKey::companyId,
              PrefKey::profileImg, PrefKey::desingnation, PrefKey::userType, PrefKey::userProfile})
            prefs->setString(key, QString());
        prefs->clear();
    }
    // The whole stack goes, so a signed-out user cannot go back into the shell.
    QTimer::singleShot(Timing::scaled(Timing::logoutDelayMs), nav,
                       [nav] { nav->resetToNamed(QStringLiteral("/tutorial")); });
}

void submitDeleteAccount(QWidget* from) {
    Navigator* nav = Navigator::of(from);
    if (!nav || !nav->services().network || !nav->services().preferences)
        return;
    const QString mobileNo = nav->services().preferences->stringOr(PrefKey::mobileNo);
    // The page may be destroyed while the request is out; the QPointer then turns null and the
    // callback skips logout.
    QPointer<QWidget> page(from);
    nav->services().network->request<SubmitDeactivateAccount>(
        ServiceConfig::operationUrl(QStringLiteral("mobile-no-detactive-otp")),
        {{QStringLiteral("mobile_no"), mobileNo}}, from, submitDeactivateAccountFromJson,
        [page](const ApiReply<SubmitDeactivateAccount>& reply) {
            // Every other outcome leaves the user signed in, without a message.
            if (page && reply.ok() && reply.ok()->Response.error_code == u"0")
                logout(page);
        });
}

} // namespace Session
