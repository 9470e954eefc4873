/*
 * Sorts and narrows a vendor's account rows with functions that keep no state: each takes a list
 * by const reference, leaves it unchanged and returns its rows in the same order. The grade and
 * status filters work on whatever list they are given, so their results can be chained. The preset
 * name lookup runs on top of the grade filter.
 */
#include "modules/accounts/paymentdue/payment_company_rules.h"

namespace PaymentCompanyRules {

namespace {
const QString kZero = QStringLiteral("0");
const QString kOne = QStringLiteral("1");

// A grade without its id matches no id, the empty one included.
bool isGrade(const get_payment_details_by_vendor::SearchDatum& grade, const QString& gradeId) {
    return grade.grade_id && *grade.grade_id == gradeId;
}

bool holdsGrade(const Row& row, const QString& gradeId) {
    for (const auto& g : row.order_type)
        if (isGrade(g, gradeId))
            return true;
    return false;
}
} // namespace

Kind kindOf(const Row& row) {
    if (row.credit_type == kZero)
        return Kind::Order;
    if (row.credit_type == kOne)
        return Kind::Payment;
    return Kind::Other;
}

const QStringList& statuses() {
    // Each word here needs its own branch in byStatus(), except "All"; a word without one would
    // give an empty list.
    static const QStringList words{QStringLiteral("All"),   QStringLiteral("Open"),    QStringLiteral("Closed"),
                                   QStringLiteral("Due"),   QStringLiteral("Overdue"), QStringLiteral("Paid"),
                                   QStringLiteral("Unpaid")};
    return words;
}

QList<Row> byGrade(const QList<Row>& rows, const QString& gradeId, bool zeroIsAll) {
    // With zeroIsAll off, "0" is compared like an ordinary id and finds just the rows whose grades
    // hold it.
    if (zeroIsAll && gradeId == kZero)
        return rows;
    QList<Row> out;
    for (const Row& r : rows)
        if ((r.credit_type == kZero || r.credit_type == QLatin1String("2")) && holdsGrade(r, gradeId))
            out << r;
    return out;
}

QList<Row> byStatus(const QList<Row>& rows, const QString& status) {
    if (status == QLatin1String("All"))
        return rows;
    QList<Row> out;
    for (const Row& r : rows) {
        // Payments drop out before the status is tested, so one with is_paid "1" is still not
        // listed under "Paid".
        if (r.credit_type == kOne)
            continue;
        bool meets = false;
        if (status == QLatin1String("Open"))
            meets = r.status == kZero;
        else if (status == QLatin1String("Closed"))
            meets = r.status == kOne;
        else if (status == QLatin1String("Due"))
            meets = r.due_type == kZero && r.is_paid == kZero;
        else if (status == QLatin1String("Overdue"))
            meets = r.due_type == kOne;
        else if (status == QLatin1String("Paid"))
            meets = r.is_paid == kOne;
        else if (status == QLatin1String("Unpaid"))
            meets = r.is_paid == kZero;
        if (meets)
            out << r;
    }
    return out;
}

QString presetGradeName(const QList<Row>& rows, const QString& gradeId, const QString& current) {
    QString name = current;
    for (const Row& r : byGrade(rows, gradeId, false))
        for (const auto& g : r.order_type)
            if (isGrade(g, gradeId)) {
                // The break leaves the inner loop only, so a later row overwrites the name: rows
                // naming the grade "A" and then "B" give "B". A matching grade without a name
                // gives an empty text, not `current`.
                name = g.grade_name.value_or(QString());
                break;
            }
    return name;
}

QList<Row> paidEntries(const QList<Row>& shown) {
    QList<Row> out;
    for (const Row& r : shown)
        if (kindOf(r) == Kind::Payment)
            out << r;
    return out;
}

} // namespace PaymentCompanyRules
