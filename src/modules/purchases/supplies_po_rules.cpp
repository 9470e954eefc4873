/*
 * Works out texts, limits and JSON from order lines, recorded deliveries and an entry, without
 * keeping state between calls. Quantities are compared and summed as whole hundredths, so repeated
 * subtraction does not gather floating-point error. An entry passes through checkEntry, which
 * tests the required texts and then leaves the amount to checkAllowance and remainingHundredths.
 * supplierDetailsJson checks nothing itself, so a caller has to run the checks before it.
 */
#include "modules/purchases/supplies_po_rules.h"

#include <QStringList>

#include "core/number_format.h"

namespace SuppliesPoRules {

namespace {

// Text that cannot be parsed gives "--", which keeps it distinct from a real zero, shown as
// "0.00".
QString twoDecimals(const Text& t) {
    const std::optional<double> v = parseNumber(textOf(t));
    return v ? fixedDecimals(*v, 2) : QStringLiteral("--");
}

// The keys of the entry in the order the service reads them; `submit` decides which are sent.
struct EntryJson {
    // A reference, not a copy: the entry must outlive this object. supplierDetailsJson meets that
    // by using it within a single expression.
    const Entry& e;
    Submit submit;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("quantity", e.quantity);
        f.textOrEmpty("grade_id", e.gradeId);
        f.textOrEmpty("grad_name", e.gradeName);
        f.textOrEmpty("chalan_type", e.vehicleNo);
        f.textOrEmpty("chalan_id", QString());
        f.textOrEmpty("casting_unit_name", QString());
        // Partial ends after the six keys above, Complete goes on to twelve, and AddMore adds the
        // delivery date as the thirteenth.
        if (submit == Submit::Partial)
            return;
        f.textOrEmpty("company_id", e.companyId);
        f.textOrEmpty("work_order_id", e.workOrderId);
        f.textOrEmpty("contractor_name", e.contractorName);
        f.textOrEmpty("workorderno", e.workOrderNo);
        f.textOrEmpty("remark", e.remark);
        f.textOrEmpty("challan_no", e.challanNo);
        if (submit == Submit::AddMore)
            f.textOrEmpty("delivery_date", e.deliveryDate);
    }
};
} // namespace

HeaderTexts headerTexts(const QList<OrderLine>& lines) {
    QStringList ordered, grades, delivered;
    for (const OrderLine& l : lines) {
        const QString unit = textOf(l.casting_unit_name);
        ordered << twoDecimals(l.order_quantity) + u' ' + unit;
        delivered << twoDecimals(l.delivery_quantity) + u' ' + unit;
        grades << textOf(l.grade_type_name);
    }
    const QString sep = QStringLiteral(", ");
    return {ordered.join(sep), grades.join(sep), delivered.join(sep)};
}

// With 100 ordered and 20 delivered, 10000 hundredths grow to 12000 and 2000 are taken off,
// leaving 10000. The result turns negative once deliveries exceed the allowance. A grade without
// an ordered quantity starts from 0, so no positive amount fits. Integer division cuts toward
// zero, hence the added 50 takes the sign of the order: 33 gives (660 + 50) / 100 = 7, so 40 in
// all.
std::optional<qint64> remainingHundredths(const QList<OrderLine>& lines, const QList<Delivery>& deliveries,
                                          const QString& gradeId) {
    qint64 ordered = 0;
    for (const OrderLine& l : lines) {
        if (textOf(l.grade_type_id) != gradeId || textOf(l.order_quantity).isEmpty())
            continue;
        const std::optional<double> v = parseNumber(textOf(l.order_quantity));
        if (!v)
            return std::nullopt;
        ordered = toHundredths(*v);
        break;
    }
    // 20 % over the order, rounded to the nearest hundredth.
    qint64 remaining = ordered + (ordered * 20 + (ordered >= 0 ? 50 : -50)) / 100;
    for (const Delivery& d : deliveries) {
        if (textOf(d.grad_id) != gradeId || textOf(d.chalan_quantity).isEmpty())
            continue;
        const std::optional<double> v = parseNumber(textOf(d.chalan_quantity));
        if (!v)
            return std::nullopt;
        remaining -= toHundredths(*v);
    }
    return remaining;
}

Check checkAllowance(const Entry& entry, const QList<OrderLine>& lines, const QList<Delivery>& deliveries) {
    // An empty quantity passes here because checkEntry reports it with its own message before
    // calling this.
    if (entry.quantity.isEmpty())
        return {};
    const std::optional<qint64> remaining = remainingHundredths(lines, deliveries, entry.gradeId);
    const std::optional<double> entered = parseNumber(entry.quantity);
    // Silent carries no message and is not a Pass: the limit could not be worked out, so the
    // caller must handle it as a third outcome.
    if (!remaining || !entered)
        return {Verdict::Silent, {}};
    // The limit is inclusive: with 10000 hundredths left, 100 passes and 100.01 is refused.
    if (toHundredths(*entered) <= *remaining)
        return {};
    return {Verdict::Refuse, QStringLiteral("You can't enter more than ") +
                                 shortestNumberText(double(*remaining) / 100.0) + QStringLiteral(" quantity.")};
}

Check checkEntry(const Entry& entry, const QList<OrderLine>& lines, const QList<Delivery>& deliveries) {
    if (entry.gradeName.isEmpty())
        return {Verdict::Refuse, QStringLiteral("Please select grade.")};
    if (entry.quantity.isEmpty())
        return {Verdict::Refuse, QStringLiteral("Please enter quantity.")};
    if (entry.vehicleNo.isEmpty())
        return {Verdict::Refuse, QStringLiteral("Please enter delivery mode.")};
    return checkAllowance(entry, lines, deliveries);
}

QString supplierDetailsJson(const Entry& entry, Submit submit) {
    return u'[' + toJson(EntryJson{entry, submit}) + u']';
}

} // namespace SuppliesPoRules
