#pragma once

#include <QList>
#include <QStringList>

#include "core/records/grade_description.h"

// The description suggestions of the purchase-order rows, one list for the whole running program: every form
// starts with the descriptions loaded last, from whichever screen.
class CitiesService final {
public:
    // The stored descriptions that contain `query` in any letter case, in stored order.
    QStringList getSuggestions(const QString& query) const;
    // Takes a grade-description reply's texts in its order; a reply without any keeps the list as it was.
    void takeDescriptions(const QList<grade_description::SimilarDescription>& descriptions);
    const QStringList& cities() const { return m_cities; }

private:
    QStringList m_cities;
};
