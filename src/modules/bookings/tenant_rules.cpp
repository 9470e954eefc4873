/*
 * Turns tenant records and the list's inputs into the values sent and shown: request codes, text
 * lines, document marks, the mobile text and a mail address. The functions keep no state, so a
 * result depends only on the argument, and an empty optional tells the caller that there is
 * nothing to show or open.
 */
#include "modules/bookings/tenant_rules.h"

#include "core/number_format.h"
#include "core/rules/sales_rules.h"

using tenant_list::TenantListElement;

namespace TenantRules {

QString typeFor(bool transit) {
    return transit ? QStringLiteral("2") : QStringLiteral("1");
}

QString searchData(const QString& text) {
    // Spaces count as characters, so "ab " is sent as it stands, while "ab" becomes empty.
    return text.size() >= 3 ? text : QString();
}

QList<InfoLine> infoLines(const TenantListElement& t) {
    QList<InfoLine> lines{
        {QStringLiteral("Existing Area"), numberTextOf(t.area_in_sqft) + QStringLiteral(" Sq.Ft."), {}},
        {QStringLiteral("Proposed Area"), numberTextOf(t.proposed_area_in_sqft) + QStringLiteral(" Sq.Ft."), {}},
        {QStringLiteral("Alloted Flat"), textOf(t.number_allocated), {}},
        {QStringLiteral("Category"), t.category_name.value_or(QStringLiteral("0")), {}},
        {QStringLiteral("Monthly Rent"), SalesRules::money(t.month_rent.value_or(QStringLiteral("0"))), {}},
    };
    // The years follow the five fixed lines in the order received, so a tenant with two rent years
    // gets seven lines. The space before "(Paid)" separates it from the amount it follows.
    for (const tenant_list::RentYear& year : t.details)
        lines.append({textOf(year.year_name), SalesRules::money(textOf(year.amount_per_year)),
                      year.paid == QLatin1String("1") ? QStringLiteral(" (Paid)") : QString()});
    return lines;
}

QList<std::pair<QString, bool>> documentMarks(const TenantListElement& t) {
    // Only the exact text "1" counts as present.
    const auto present = [](const Text& key) { return key == QLatin1String("1"); };
    return {{QStringLiteral("Consent"), present(t.doc_name_1)},
            {QStringLiteral("PAAA"), present(t.doc_name_2)},
            {QStringLiteral("Identity Proof"), present(t.doc_name_3)},
            {QStringLiteral("TOT"), present(t.doc_name_4)},
            {QStringLiteral("Rent Receipt"), present(t.doc_name_5)}};
}

bool isResident(const TenantListElement& t) {
    // The match is exact and case counts, so "resident" gives false.
    return t.user_residnt_name == QLatin1String("Resident");
}

std::optional<QString> mobileText(const TenantListElement& t) {
    // Absence is tested before the value is read. An empty number gives "No Record Found", and
    // "123" gives "Mobile Number : 123".
    if (!t.mobile)
        return std::nullopt;
    if (t.mobile->isEmpty())
        return QStringLiteral("No Record Found");
    return QStringLiteral("Mobile Number : ") + *t.mobile;
}

std::optional<QUrl> mailAddress(const TenantListElement& t) {
    // Trimming first makes a field of nothing but spaces count as empty.
    const QString email = textOf(t.email).trimmed();
    // A query would add a subject, copies or a body the service never meant.
    if (email.isEmpty() || email.contains(u'?') || email.contains(u'&'))
        return std::nullopt;
    const QUrl url(QStringLiteral("mailto:") + email);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace TenantRules
