/*
 * Parses the tenant-list reply and turns obtain_name into its enum and back.
 */
#include "modules/bookings/records/tenant_list.h"

namespace tenant_list {

std::optional<ObtainName> obtainNameFromText(const Text& text) {
    // The match is exact: "rent" or a missing text gives none.
    if (text == QLatin1String("Rent"))
        return ObtainName::RENT;
    return std::nullopt;
}

Text obtainNameText(const std::optional<ObtainName>& value) {
    // An empty optional never equals RENT, so none falls through to no text.
    if (value == ObtainName::RENT)
        return QStringLiteral("Rent");
    return std::nullopt;
}

} // namespace tenant_list

tenant_list::TenantList tenantListFromJson(const QByteArray& body) {
    return parseBody<tenant_list::TenantList>(body);
}
