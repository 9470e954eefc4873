#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

#include "core/project_scope.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/records/get_over_view.h"

// The "PERMISSIONS" card: a doughnut of the permissions by state with its legend, the latest issued, the
// expired ones (their date in red once it has passed) and the pending ones; "View More" opens the permissions.
class PermissionModuleScreen final : public OverviewCard {
    Q_OBJECT
public:
    // scope: the overview's project id, towarId, project name and tower name. `now` is the clock of this redraw.
    PermissionModuleScreen(const QList<get_over_view::PieChart>& pieChart, const QStringList& latestIssued,
                           const QList<get_over_view::TotoalExpired>& expired, const QStringList& pending,
                           const ProjectScope& scope, const ModuleRoutes::Open& open,
                           const QDateTime& now = QDateTime::currentDateTime(), QWidget* parent = nullptr);
};
