/*
 * Parses the purchase order page and supplies the reading half of rawList, which checks that a
 * value is a list but leaves its entries alone.
 */
#include "modules/accounts/records/get_po_details_by_status.h"

namespace get_po_details_by_status {

void rawList(JsonReader& f, const char* key, QJsonValue& v) {
    f.value(key, v);
    // The value is stored before this test, so v may hold the rejected value when the throw
    // happens.
    if (!v.isArray())
        throw ParseError(QStringLiteral("%1: a list was expected").arg(QString::fromLatin1(key)));
}

} // namespace get_po_details_by_status

GetPoDetailsByStatus getPoDetailsByStatusFromJson(const QByteArray& body) {
    return parseBody<GetPoDetailsByStatus>(body);
}
