#pragma once

#include <QString>

// What some screens keep from one opening to the next, once per window.
struct ScreenMemory {
    // The tenant list's search text: a reopened list shows it and asks with it.
    QString tenantSearch;
};
