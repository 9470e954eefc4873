#include "models/webforceupdatepopup.h"

Webforceupdatepopup webforceupdatepopupFromJson(const QString& body) {
    return parseBody<Webforceupdatepopup>(body);
}
