#pragma once

#include <QDateTime>
#include <QList>
#include <optional>
#include <type_traits>

#include "core/json_record.h"
#include "core/records/get_flat_list_by_project.h"
#include "core/records/sales_dates.h"

// The payment templates and payment titles of a project. A stage's writer order reaches the service: the booking
// preview sends the stages back as a JSON text.
namespace get_buyer_template {

// One payment stage.
struct MasoryList {
    Text date_show; // "1": the stage's remark is a date
    Text flat_id;
    Text advanceFlag;
    Text masonry_id;
    Text payment_id;
    Text payment_date;
    Text masonry_name;
    Text payment_name;
    Text payment_amount;
    Text masonry_percentage;
    Text payment_percentage;
    Text masnory_date;
    Text select_type_id;
    Text template_remark;
    Text trans_project_slab_end_date;
    template <class Io> void io(Io& f) {
        f.text("date_show", date_show);
        f.text("flat_id", flat_id);
        f.text("advanceFlag", advanceFlag);
        f.text("masonry_id", masonry_id);
        f.text("payment_id", payment_id);
        f.text("payment_date", payment_date);
        f.text("masonry_name", masonry_name);
        f.text("payment_name", payment_name);
        f.numberText("payment_amount", payment_amount);
        f.numberText("masonry_percentage", masonry_percentage);
        f.numberText("payment_percentage", payment_percentage);
        f.text("masnory_date", masnory_date);
        f.text("select_type_id", select_type_id);
        f.text("template_remark", template_remark);
        f.text("trans_project_slab_end_date", trans_project_slab_end_date);
    }
};

// A named payment template.
struct DefaultMasonryList {
    Text name;
    QList<MasoryList> details;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.list("details", details);
    }
};

// A payment title a stage can carry.
struct SalesType {
    Text id;
    Text name;
    Text select_type;
    Text template_remark;
    Text date_show;
    std::optional<qint64> key;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.text("select_type", select_type);
        f.text("template_remark", template_remark);
        f.text("date_show", date_show);
        wholeNumberField(f, "key", key);
    }
};

// The same record the flat list sends as its finishing types.
using FinishingTypeList = get_flat_list_by_project::FinishingBookList;

struct ResponseWebgetbuyertemplate {
    Text error_code;
    Text msg;
    QList<MasoryList> masory_list;
    QList<DefaultMasonryList> default_masonry_list;
    QList<SalesType> sales_type;
    QList<FinishingTypeList> finishing_type_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("masory_list", masory_list);
        f.list("default_masonry_list", default_masonry_list);
        f.list("sales_type", sales_type);
        f.list("finishing_type_list", finishing_type_list);
    }
};

struct Webgetbuyertemplate {
    std::optional<ResponseWebgetbuyertemplate> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace get_buyer_template

get_buyer_template::Webgetbuyertemplate webgetbuyertemplateFromJson(const QByteArray& body);
