/*
 * Parses the slab list reply and supplies the null checks that its strict list fields rely on.
 */
#include "modules/rcc/records/get_rccstructure.h"

namespace get_rccstructure {

void refuseNull(JsonReader& f, const char* key) {
    QJsonValue j;
    f.value(key, j);
    // An undefined value is not null to Qt, so it passes here and is left to the required read.
    if (j.isNull())
        throw ParseError(QStringLiteral("\"%1\" is null").arg(QLatin1String(key)));
}

void strictTextList(JsonReader& f, const char* key, QList<QString>& v) {
    refuseNull(f, key);
    f.requiredTextList(key, v);
}

} // namespace get_rccstructure

RccStructureData rccStructureDataFromJson(const QByteArray& body) {
    return parseBody<RccStructureData>(body);
}
