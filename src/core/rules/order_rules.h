#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

#include "core/json_record.h"

// What the purchase-order lists show of an order; the status-of-supplies and order-history records both fill it.
namespace OrderRules {

// The offset of the next page of an order list: a search shows the first page of its matches only; a reply without
// an offset is the last page.
inline std::optional<QString> nextOffset(const QString& searchWord, const std::optional<QString>& offset) {
    return searchWord.isEmpty() ? offset : std::nullopt;
}

struct Line {
    Text grade;
    Text ordered;
    Text delivered;
    Text unit;
};

struct Order {
    Text po_no;
    Text po_created_at;
    Text po_status;
    Text grn_active;
    Text grade_name;
    Text order_status;
    Text order_deliver_date;
    Text vender_name;
    Text project_name;
    Text slab_name;
    Text casting_date;
    Text raised_by;
    Text po_approve_by;
    Text po_checked_by;
    Text po_checked_by_date;
    Text checked_by;
    QList<Line> lines;
};

template <class R> Order orderOf(const R& r) {
    Order o{r.po_no,
            r.po_created_at,
            r.po_status,
            r.grn_active,
            r.grade_name,
            r.order_status,
            r.order_deliver_date,
            r.vender_name,
            r.project_name,
            r.slab_name,
            r.casting_date,
            r.raised_by,
            r.po_approve_by,
            r.po_checked_by,
            r.po_checked_by_date,
            r.checked_by,
            {}};
    for (const auto& l : r.order_details)
        o.lines << Line{l.grade_type_name, l.order_quantity, l.delivery_quantity, l.casting_unit_name};
    return o;
}

// A badge: its text on a rounded background.
struct Badge {
    QString text;
    QColor background;
    QColor foreground;
    int pointSize = 14;
};

// The order lists colour the same labels from tables of their own.
enum class Palette { OrderHistory, StatusOfSupply, SlabBookings };

QString poStatusLabel(const Text& code);
QString orderStatusLabel(const Text& code);
Badge poStatusBadge(const Text& code, Palette palette);
Badge orderStatusBadge(const Text& code, Palette palette);
// A name on blue, or none for "" and "---" (shown as plain text).
std::optional<Badge> verifiedBadge(const Text& approvedBy);
// "Checked By": none when nobody checked; the date in parentheses when there is one.
std::optional<QString> checkedByText(const Text& checkedBy, const Text& date);

// Each line's quantity with two decimals (as received when it is no number), a blank and its unit, joined by ", ".
QString quantitiesText(const QList<Line>& lines, bool delivered);
QString gradesText(const QList<Line>& lines);
// "dd-MM-yyyy" shown as "dd MMM yyyy"; another text as received.
QString requirementDate(const Text& castingDate);
// The sum of the lines' quantities in the shortest form ("15.0"); "" when a quantity is no number.
QString totalText(const QList<Line>& lines, bool delivered);

} // namespace OrderRules
