/*
 * Describes the reply that lists the earlier certifications of a contract item. The body nests a
 * "Response" object, which carries the status texts and the list of entries. Each struct names its
 * JSON keys once in io(), so a key and its field change together there.
 */
#pragma once

#include <QDateTime>
#include <QList>

#include "core/json_date_time.h"
#include "core/json_record.h"

namespace get_completed_percentage_list {

// One earlier certification of a contract item.
struct QuatificationList {
    Text mst_wo_quatification_id;
    Text trans_wo_id_fk;
    Text wo_quatification_value;
    Text user_id_fk;
    QDateTime wo_quatification_update_at;
    // The certify screen shows this one as the certified date, not the update time above.
    QDateTime wo_quatification_created_at;
    Text wo_quatification_remark;
    Text username;
    QList<QString> lab_report; // file names of its documents
    template <class Io> void io(Io& f) {
        f.text("mst_wo_quatification_id", mst_wo_quatification_id);
        f.text("trans_wo_id_fk", trans_wo_id_fk);
        // Held as text: the certify screen adds these values up and also prints them as they
        // stand.
        f.numberText("wo_quatification_value", wo_quatification_value);
        f.text("user_id_fk", user_id_fk);
        requiredDateTimeField(f, "wo_quatification_update_at", wo_quatification_update_at);
        requiredDateTimeField(f, "wo_quatification_created_at", wo_quatification_created_at);
        f.text("wo_quatification_remark", wo_quatification_remark);
        f.text("username", username);
        // Takes NullFails, unlike quatification_list below, which keeps the default list rule.
        f.requiredTextList("lab_report", lab_report, ListRule::NullFails);
    }
};

struct ResponseGetCompletedPercentageList {
    Text error_code;
    Text msg;
    QList<QuatificationList> quatification_list;
    Text image_url;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("quatification_list", quatification_list);
        f.text("image_url", image_url);
    }
};

// The outer object of the body; callers work with the Response inside it.
struct GetCompletedPercentageList {
    ResponseGetCompletedPercentageList Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_completed_percentage_list

using get_completed_percentage_list::GetCompletedPercentageList;
using get_completed_percentage_list::QuatificationList;
using get_completed_percentage_list::ResponseGetCompletedPercentageList;

GetCompletedPercentageList getCompletedPercentageListFromJson(const QByteArray& body);
