#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/json_record.h"
#include "modules/bookings/records/tenant_list.h"

// The tenant screens' rules beyond a lookup, free of widgets.
namespace TenantRules {

// "2" for Transit, "1" for Rental.
QString typeFor(bool transit);
// What goes out as "search_data": the text from three characters on, else nothing.
QString searchData(const QString& text);

// One line of a tenant's left block: title, value and a green sub-value.
struct InfoLine {
    QString title;
    QString value;
    QString subValue;
    bool operator==(const InfoLine&) const = default;
};
QList<InfoLine> infoLines(const tenant_list::TenantListElement& tenant);
// The five document marks: label and whether the document is there.
QList<std::pair<QString, bool>> documentMarks(const tenant_list::TenantListElement& tenant);
bool isResident(const tenant_list::TenantListElement& tenant);

// The mobile-number dialog's text: none for an absent number, "No Record Found" for an empty one.
std::optional<QString> mobileText(const tenant_list::TenantListElement& tenant);
// The mail address to open; none when there is none or it carries a query ("?" or "&").
std::optional<QUrl> mailAddress(const tenant_list::TenantListElement& tenant);

} // namespace TenantRules
