/*
 * Converts between a stored purchase order and the values its editing screen works with, in free
 * functions that keep no state. An order's lines become editable rows, unit names are gathered for
 * the choices, totals are worked out as text, and chosen vendor ids become the JSON to send. Of
 * these functions, markOrderSlabs() alone writes to its argument; the others just return new
 * values.
 */
#include "modules/accounts/po_details_rules.h"

#include "core/number_format.h"

using get_purchase_order_default_request::FinishingUnit;
using get_purchase_order_default_request::SlabDetail;

QList<POformDataArrayList> rowsFromOrder(const get_po_details_by_status::RccBookingHistory& order) {
    QList<POformDataArrayList> rows;
    for (qsizetype i = 0; i < order.order_details.size(); ++i) {
        const get_po_details_by_status::OrderDetail& line = order.order_details.at(i);
        POformDataArrayList row;
        row.grade_id = line.grade_id;
        row.grade_type_name = line.grade_name;
        row.casting_date = order.casting_date;
        row.casting_for = line.casting_for;
        row.casting_unit_name = line.casting_unit_name;
        row.casting_unit = line.casting_unit;
        row.quantity = line.order_quantity;
        row.unit_price = line.unit_price;
        // An empty price is replaced by 0 before parsing, so price "" with quantity "10" still
        // gives a zero total. The quantity has no such default: if it does not parse, the total
        // stays empty.
        const std::optional<double> price =
            line.unit_price.isEmpty() ? std::optional<double>(0) : parseNumber(line.unit_price);
        const std::optional<double> quantity = parseNumber(line.order_quantity);
        row.total_amount = price && quantity ? shortestNumberText(*price * *quantity) : QString();
        // The names cross over here: the line's grade_type_name becomes the description, while its
        // grade_name fills grade_type_name and requirementTypeText.
        row.description = line.grade_type_name;
        row.id = QString::number(i);
        row.requirementTypeText = line.grade_name;
        row.unitText = line.casting_unit_name;
        rows << row;
    }
    return rows;
}

QStringList unitChoicesFromOrder(const get_po_details_by_status::RccBookingHistory& order) {
    QStringList units;
    for (const get_po_details_by_status::OrderDetail& line : order.order_details)
        if (!units.contains(line.casting_unit_name))
            units << line.casting_unit_name;
    return units;
}

// A unit without a name counts as an empty name, so several of them add one empty entry between
// them.
QStringList distinctUnitNames(const QList<FinishingUnit>& units) {
    QStringList names;
    for (const FinishingUnit& u : units)
        if (!names.contains(u.unit_name.value_or(QString())))
            names << u.unit_name.value_or(QString());
    return names;
}

QString approvalRowTotal(const QString& quantity, const QString& unitPrice) {
    if (quantity.isEmpty() || unitPrice.isEmpty())
        return {};
    const std::optional<double> q = parseNumber(quantity);
    const std::optional<double> p = parseNumber(unitPrice);
    return q && p ? fixedDecimals(*q * *p, 2) : QString();
}

POformDataArrayList addMoreRow(const QList<POformDataArrayList>& rows) {
    POformDataArrayList row;
    if (rows.isEmpty())
        return row;
    // Starting at -1 lets any id from 0 up win. Ids "0" and "2" give the new row "3", so a gap
    // left by a removed row is not filled. An id that is not a number reads as 0.
    int largest = -1;
    for (const POformDataArrayList& r : rows)
        largest = std::max(largest, r.id.toInt());
    row.casting_date = rows.last().casting_date;
    row.casting_for = rows.last().casting_for;
    row.requirementForText = row.casting_for;
    row.id = QString::number(largest + 1);
    return row;
}

QList<SlabDetail> markOrderSlabs(QList<SlabDetail>& slabs, const QString& castingFor) {
    QList<SlabDetail> chosen;
    // "S1, S2" is cut into "S1" and "S2". An empty text still yields one empty piece, which is why
    // slabs without a name are skipped explicitly below.
    for (const QString& piece : castingFor.split(u',')) {
        const QString name = piece.trimmed();
        for (SlabDetail& s : slabs) {
            if (s.slab_name.value_or(QString()) != name || !s.slab_name)
                continue;
            // Set before the copy is taken, so both the caller's slab and the returned one carry
            // the mark.
            s.selected = QStringLiteral("1");
            chosen << s;
        }
    }
    return chosen;
}

bool poDetailsReadOnly(const QString& poApproveStatus) {
    return poApproveStatus == u"1" || poApproveStatus == u"2";
}

namespace {
struct VendorId {
    QString vendor_id;
    template <class Io> void io(Io& f) { f.textOrEmpty("vendor_id", vendor_id); }
};
} // namespace

QString venderArrJson(const QStringList& vendorIds) {
    QList<VendorId> entries;
    for (const QString& id : vendorIds)
        entries << VendorId{id};
    return toJson(entries);
}
