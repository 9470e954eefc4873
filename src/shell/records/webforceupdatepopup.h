/*
 * Maps the reply with app versions and maintenance values per platform onto two nested records
 * whose io templates name the JSON keys.
 */
#pragma once

#include "core/json_record.h"

namespace webforceupdatepopup {

// Versions and switches alike are kept as text. Nothing is compared or converted here, so a reader
// must parse a version before ordering it: as plain text "10" sorts before "9".
struct ResponseWebforceupdatepopup {
    Text enabled_popup;
    Text current_version_ios;
    Text current_version_android;
    Text under_maintains_for_ios;
    Text under_maintains_for_android;
    Text mac_os_maintains;
    Text mac_os_version;
    Text windows_maintains;
    Text windows_version;
    Text web_force_update;
    Text error_code;
    template <class Io> void io(Io& f) {
        f.text("enabled_popup", enabled_popup);
        f.text("current_version_ios", current_version_ios);
        f.text("current_version_android", current_version_android);
        f.text("under_maintains_for_ios", under_maintains_for_ios);
        f.text("under_maintains_for_android", under_maintains_for_android);
        f.text("mac_os_maintains", mac_os_maintains);
        f.text("mac_os_version", mac_os_version);
        f.text("windows_maintains", windows_maintains);
        f.text("windows_version", windows_version);
        f.text("web_force_update", web_force_update);
        f.text("error_code", error_code);
    }
};

struct Webforceupdatepopup {
    // Held by value and read with requiredObject, unlike the optional Response of the project and
    // notification replies.
    ResponseWebforceupdatepopup Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace webforceupdatepopup

using webforceupdatepopup::ResponseWebforceupdatepopup;
using webforceupdatepopup::Webforceupdatepopup;

Webforceupdatepopup webforceupdatepopupFromJson(const QByteArray& body);
