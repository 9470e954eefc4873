/*
 * Reads the contracts reply and holds the checks for a work order's attachments. The raw JSON is
 * checked once while parsing, and the names are drawn from it later without further checks.
 */
#include "modules/contracts/records/get_project_my_contracts.h"

#include <QJsonObject>

namespace get_project_my_contracts {

std::optional<QJsonArray> checkedNoteImages(const QJsonValue& raw, const char* key, bool required) {
    // Throws, so the code after a call to it runs on input that passed the check.
    auto fail = [key](const char* what) {
        throw ParseError(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(key), QLatin1String(what)));
    };
    if (raw.isUndefined() || raw.isNull()) {
        if (required)
            throw ParseError(QStringLiteral("missing key \"%1\"").arg(QLatin1String(key)));
        return std::nullopt;
    }
    if (!raw.isArray())
        fail("a list");
    const QJsonArray list = raw.toArray();
    // One bad entry fails the whole list; an entry without a name, or with a null one, passes.
    for (const QJsonValue& entry : list) {
        if (!entry.isObject())
            fail("a list of objects");
        const QJsonValue name = entry.toObject().value(QLatin1String("image_name"));
        if (!name.isUndefined() && !name.isNull() && !name.isString())
            fail("a list of objects with a text image_name");
    }
    return list;
}

QList<QString> imageNames(const std::optional<QJsonArray>& images) {
    QList<QString> names;
    if (!images)
        return names;
    // For example, [{"image_name": "a.jpg"}, {}] gives "a.jpg" and "", so positions still match
    // the attachments.
    for (const QJsonValue& entry : *images)
        names << entry.toObject().value(QLatin1String("image_name")).toString();
    return names;
}

} // namespace get_project_my_contracts

GetProjectMyContracts getProjectMyContractsFromJson(const QByteArray& body) {
    return parseBody<GetProjectMyContracts>(body);
}
