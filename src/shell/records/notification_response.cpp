/*
 * Decodes the notification reply by handing its raw bytes to parseBody.
 */
#include "shell/records/notification_response.h"

NotificationResponse notificationResponseFromJson(const QByteArray& body) {
    return parseBody<NotificationResponse>(body);
}
