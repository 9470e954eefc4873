/*
 * Drops null entries from the companies and their members before the reply is converted to
 * GetTeamList. JSON containers are copied by value, so each changed copy is inserted back into its
 * parent, from the members up to the root. A part of an unexpected type is passed on as it came.
 */
#include "models/get_team_list.h"

namespace {
// The entries of a list without its nulls; anything else is left for the reader to judge.
QJsonArray withoutNulls(const QJsonArray& list) {
    QJsonArray kept;
    for (const QJsonValue& e : list)
        if (!e.isNull())
            kept.append(e);
    return kept;
}
} // namespace

GetTeamList getTeamListFromJson(const QString& body) {
    QJsonObject root = parseObject(body);
    const QJsonValue response = root.value(QLatin1String("Response"));
    if (response.isObject()) {
        QJsonObject r = response.toObject();
        const QJsonValue companies = r.value(QLatin1String("Tema_Details"));
        if (companies.isArray()) {
            QJsonArray kept;
            for (const QJsonValue& c : withoutNulls(companies.toArray())) {
                // For an entry that is no object this gives an empty one, so the append below
                // keeps the original c instead of hiding the wrong type from fromJson.
                QJsonObject company = c.toObject();
                const QJsonValue members = company.value(QLatin1String("member_details"));
                if (c.isObject() && members.isArray())
                    company.insert(QStringLiteral("member_details"), withoutNulls(members.toArray()));
                kept.append(c.isObject() ? QJsonValue(company) : c);
            }
            r.insert(QStringLiteral("Tema_Details"), kept);
        }
        root.insert(QStringLiteral("Response"), r);
    }
    return fromJson<GetTeamList>(root);
}
