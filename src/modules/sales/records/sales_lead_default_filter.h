/*
 * Describes the option lists that fill the lead screens, all delivered in one Response. Most lists
 * share a plain id and name pair, while brokers, users and flats have structs of their own because
 * their keys differ. Flats also carry an enum, which FlatDetail converts from and to its text
 * inside io.
 */
#pragma once

#include <QList>
#include <optional>
#include <type_traits>

#include "core/json_record.h"

// The option lists of the lead form and the lead detail: flats, budgets, sources, locations, stages, brokers,
// requirements, Rera areas, assignable users and interest levels.
namespace sales_lead_default_filter {

// The plain option of the lead screens.
struct AreaRangeList {
    Text id;
    Text name;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
    }
};

// Same shape as the plain option but under other JSON keys, so the two structs can't be merged
// without changing io.
struct BrokerList {
    Text broker_id;
    Text company_name;
    template <class Io> void io(Io& f) {
        f.text("broker_id", broker_id);
        f.text("company_name", company_name);
    }
};

struct AssingUserList {
    Text trans_emp_id;
    Text trans_emp_name;
    template <class Io> void io(Io& f) {
        f.text("trans_emp_id", trans_emp_id);
        f.text("trans_emp_name", trans_emp_name);
    }
};

// Adding a type means extending both directions of EnumValues as well.
enum class InventryFlatType { THE_2_BHK, THE_3_BHK };

// Between the type texts and their values: "2 BHK" and "3 BHK"; any other text is no type.
class EnumValues {
public:
    std::optional<InventryFlatType> value(const QString& text) const;
    Text text(const std::optional<InventryFlatType>& value) const;
};
// Returns one shared instance, created at the first call.
const EnumValues& inventryFlatTypeValues();

struct FlatDetail {
    Text flat_name;
    // Empty both when the text is missing and when it is not a known type.
    std::optional<InventryFlatType> inventry_flat_type;
    Text flat_id;
    Text inventry_flat_name;
    Text flat_area;
    Text masonry_id_fk;
    template <class Io> void io(Io& f) {
        f.text("flat_name", flat_name);
        // The member is an enum but the JSON holds text, so writing and reading need different
        // steps. The choice is made at compile time, by whether Io is the JsonWriter.
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.text("inventry_flat_type", inventryFlatTypeValues().text(inventry_flat_type));
        } else {
            Text type;
            f.text("inventry_flat_type", type);
            // The text is tested before it is dereferenced. A type such as "4 BHK" becomes empty
            // here, so writing the record back does not restore it.
            inventry_flat_type = type ? inventryFlatTypeValues().value(*type) : std::nullopt;
        }
        f.text("flat_id", flat_id);
        f.text("inventry_flat_name", inventry_flat_name);
        f.numberText("flat_area", flat_area);
        f.text("masonry_id_fk", masonry_id_fk);
    }
};

struct ResponseSalesLeadDefaultFilter {
    Text error_code;
    Text msg;
    QList<FlatDetail> flat_details;
    // Many of these lists have the same element type, so the compiler won't notice two being
    // swapped; take care that each member is paired with its own key in io.
    QList<AreaRangeList> range_list;
    QList<AreaRangeList> source_list;
    QList<AreaRangeList> sub_sources;
    QList<AreaRangeList> ethnicity;
    QList<AreaRangeList> location;
    QList<AreaRangeList> lead_stage;
    QList<AreaRangeList> lost_reason;
    QList<BrokerList> broker_list;
    // Plain texts without ids, hence textList instead of list below.
    QList<QString> requirement;
    QList<AreaRangeList> broker_location;
    QList<AreaRangeList> area_range_list;
    QList<AssingUserList> assing_user_list;
    QList<AreaRangeList> invenster;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("flat_details", flat_details);
        f.list("range_list", range_list);
        f.list("source_list", source_list);
        f.list("sub_sources", sub_sources);
        f.list("ethnicity", ethnicity);
        f.list("location", location);
        f.list("lead_stage", lead_stage);
        f.list("lost_reason", lost_reason);
        f.list("broker_list", broker_list);
        f.textList("requirement", requirement);
        f.list("broker_location", broker_location);
        f.list("area_range_list", area_range_list);
        f.list("assing_user_list", assing_user_list);
        f.list("invenster", invenster);
    }
};

struct SalesLeadDefaultFilter {
    // Check for a value before filling any of the choices from it.
    std::optional<ResponseSalesLeadDefaultFilter> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace sales_lead_default_filter

sales_lead_default_filter::SalesLeadDefaultFilter salesLeadDefaultFilterFromJson(const QByteArray& body);
