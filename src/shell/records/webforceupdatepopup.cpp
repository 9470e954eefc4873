/*
 * Decodes the update and maintenance reply by handing its raw bytes to parseBody.
 */
#include "shell/records/webforceupdatepopup.h"

Webforceupdatepopup webforceupdatepopupFromJson(const QByteArray& body) {
    return parseBody<Webforceupdatepopup>(body);
}
