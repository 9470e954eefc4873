/*
 * Turns the bytes of a reply into Webforceupdatepopup through parseBody.
 */
#include "models/webforceupdatepopup.h"

Webforceupdatepopup webforceupdatepopupFromJson(const QByteArray& body) {
    return parseBody<Webforceupdatepopup>(body);
}
