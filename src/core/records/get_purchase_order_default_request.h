#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <type_traits>

#include "core/json_record.h"

namespace get_purchase_order_default_request {

// One unit of measure; every purchase-order reply that lists units uses this record.
struct FinishingUnit {
    Text unit_id;
    Text unit_name;
    template <class Io> void io(Io& f) {
        f.text("unit_id", unit_id);
        f.text("unit_name", unit_name);
    }
};

// One requirement type (a material grade on offer).
struct FinishingTypeList {
    Text finishing_id;
    Text finishing_name;
    Text count;
    QList<FinishingUnit> finishing_unit;
    template <class Io> void io(Io& f) {
        f.text("finishing_id", finishing_id);
        f.text("finishing_name", finishing_name);
        f.numberText("count", count);
        f.list("finishing_unit", finishing_unit);
    }
};

// One project with its towers, which stay as the service sent them.
struct OrderList {
    Text id;
    Text name;
    QJsonArray towar_list;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.value("towar_list", QJsonValue(towar_list));
        } else {
            QJsonValue raw;
            f.value("towar_list", raw);
            if (!raw.isUndefined() && !raw.isNull() && !raw.isArray())
                throw ParseError(QStringLiteral("\"towar_list\" is not a list"));
            towar_list = raw.toArray();
        }
    }
};

// One slab a request can be for; `selected` is "1" while the user has chosen it.
struct SlabDetail {
    Text slab_name;
    Text slab_id;
    QString selected = QStringLiteral("0");
    bool isSelected() const { return selected == QLatin1String("1"); }
    template <class Io> void io(Io& f) {
        f.text("slab_name", slab_name);
        f.text("slab_id", slab_id);
        if constexpr (std::is_same_v<Io, JsonWriter>) {
            f.textOrEmpty("selected", selected);
        } else {
            Text read;
            f.text("selected", read);
            selected = read.value_or(QStringLiteral("0"));
        }
    }
};

struct ResponsePurchaseDefaultOrderRequest {
    Text error_code;
    Text msg;
    QList<SlabDetail> slab_details;
    Text po_request;
    QList<OrderList> order_list;
    QList<FinishingTypeList> finishing_type_list;
    QList<FinishingUnit> finishing_unit;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.list("slab_details", slab_details);
        f.numberText("po_request", po_request);
        f.list("order_list", order_list);
        f.list("finishing_type_list", finishing_type_list);
        f.list("finishing_unit", finishing_unit);
    }
};

struct PurchaseDefaultOrderRequest {
    std::optional<ResponsePurchaseDefaultOrderRequest> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

// One requirement row of a request. The eleven keys travel as JSON; the eight texts after them are what the
// row's entry fields show and never leave the machine.
struct POformDataArrayList {
    QString grade_id;
    QString grade_type_name;
    QString casting_date; // "dd-MM-yyyy"
    QString casting_for;
    QString casting_unit_name;
    QString casting_unit;
    QString quantity;
    QString unit_price;
    QString total_amount = QStringLiteral("0");
    QString description;
    QString id = QStringLiteral("0");

    QString requirementTypeText;
    QString descriptionText;
    QString requirementForText;
    QString requirementDateText;
    QString quantityText;
    QString unitText;
    QString unitPriceText;
    QString totalText;

    template <class Io> void io(Io& f) {
        f.textOrEmpty("grade_id", grade_id);
        f.textOrEmpty("grade_type_name", grade_type_name);
        f.textOrEmpty("casting_date", casting_date);
        f.textOrEmpty("casting_for", casting_for);
        f.textOrEmpty("casting_unit_name", casting_unit_name);
        f.textOrEmpty("casting_unit", casting_unit);
        f.numberText("quantity", quantity);
        f.numberText("unit_price", unit_price);
        f.numberText("total_amount", total_amount);
        f.textOrEmpty("description", description);
        f.textOrEmpty("id", id);
    }
};

} // namespace get_purchase_order_default_request

using get_purchase_order_default_request::POformDataArrayList;
using get_purchase_order_default_request::PurchaseDefaultOrderRequest;
using get_purchase_order_default_request::ResponsePurchaseDefaultOrderRequest;

// The reply of "get-finishing-default-list" and of "set-po-grade".
PurchaseDefaultOrderRequest purchaseDefaultOrderRequestFromJson(const QByteArray& body);
// booking_details_json: the rows in order, each with its eleven keys.
QString bookingDetailsJson(const QList<POformDataArrayList>& rows);
