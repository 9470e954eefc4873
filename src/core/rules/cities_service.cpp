/*
 * Filters and replaces the suggestion list held in memory.
 */
#include "core/rules/cities_service.h"

QStringList CitiesService::getSuggestions(const QString& query) const {
    const QString wanted = query.toLower();
    QStringList out;
    // An empty query is contained in every text, so it returns the whole list.
    for (const QString& city : m_cities)
        if (city.toLower().contains(wanted))
            out << city;
    return out;
}

void CitiesService::takeDescriptions(const QList<grade_description::SimilarDescription>& descriptions) {
    QStringList texts;
    for (const grade_description::SimilarDescription& d : descriptions)
        if (d.trans_grade_type_name)
            texts << *d.trans_grade_type_name;
    // New texts replace the old list rather than join it; duplicates stay.
    if (!texts.isEmpty())
        m_cities = texts;
}
