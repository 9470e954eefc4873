#pragma once

#include <QList>
#include <QString>

#include "core/records/get_project_management.h"

namespace WorkProgressRules {

// The modules the project home shows: the entries the service marks active, in its order.
QList<ProjectStructure> activeEntries(const ProjectManagementResponse& reply);

// Whether the service reports the module's set-up as done ("1").
bool setupDone(const ProjectStructure& entry);

// The first row of a tile table whose title is the tile's and whose set-up need is met; -1 when none is.
template <class Row> int matchTile(const QList<Row>& rows, const QString& title, bool setupIsDone) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].title == title && (!rows[i].needsSetup || setupIsDone))
            return static_cast<int>(i);
    return -1;
}

} // namespace WorkProgressRules
