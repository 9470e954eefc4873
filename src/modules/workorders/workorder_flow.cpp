/*
 * Chains the steps of a request through one stored preference. finishRequest sets it to "true" and
 * closes the last step; each return callback made by pushStep then finds it set and closes its own
 * screen, which sets off the one below.
 */
#include "modules/workorders/workorder_flow.h"

#include <QPointer>
#include <QUrl>

#include "core/logging.h"
#include "core/preferences.h"
#include "core/url_launcher.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"

bool isConsultant(const QString& kind) {
    return kind == u"Consultant";
}

namespace WorkOrderFlow {

void pushStep(Screen* self, Screen* next, std::function<void()> stayed) {
    self->navigator()->push(next, [self = QPointer(self), stayed = std::move(stayed)](const QVariant&) {
        if (!self)
            return;
        // A "true" left over from an earlier request would close this screen on a plain return
        // too, so the flag must be reset before a new request starts.
        if (self->services().preferences.stringOr(PrefKey::flagRedirectToWorkProgress) == u"true") {
            self->navigator()->remove(self);
            return;
        }
        if (stayed)
            stayed();
    });
}

void finishRequest(Screen* self) {
    // Written before the removal, because the callback of the step below reads it on return.
    self->services().preferences.setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("true"));
    self->navigator()->remove(self);
}

void invite(Screen* self, const QString& link) {
    if (link.isEmpty())
        return;
    if (!openServiceLink(self->services().urlLauncher, QUrl(link)))
        qCDebug(lcApp) << "Could not launch";
}

} // namespace WorkOrderFlow
