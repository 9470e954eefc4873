/*
 * Converts flat types between text and enum, and parses the lead form's option lists.
 */
#include "modules/sales/records/sales_lead_default_filter.h"

namespace sales_lead_default_filter {

// The match is exact, including case and the space: "2 BHK" is found, "2BHK" is not.
std::optional<InventryFlatType> EnumValues::value(const QString& text) const {
    if (text == u"2 BHK")
        return InventryFlatType::THE_2_BHK;
    if (text == u"3 BHK")
        return InventryFlatType::THE_3_BHK;
    return std::nullopt;
}

Text EnumValues::text(const std::optional<InventryFlatType>& value) const {
    if (!value)
        return std::nullopt;
    // A new enumerator needs its own branch here, or it would be written as "3 BHK".
    return *value == InventryFlatType::THE_2_BHK ? QStringLiteral("2 BHK") : QStringLiteral("3 BHK");
}

const EnumValues& inventryFlatTypeValues() {
    static const EnumValues values;
    return values;
}

} // namespace sales_lead_default_filter

sales_lead_default_filter::SalesLeadDefaultFilter salesLeadDefaultFilterFromJson(const QByteArray& body) {
    return parseBody<sales_lead_default_filter::SalesLeadDefaultFilter>(body);
}
