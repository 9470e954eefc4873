#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

#include "models/get_over_view.h"
#include "ui/views/overview_module/module_openers.h"
#include "ui/views/overview_module/overview_card.h"
#include "utils/project_scope.h"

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
