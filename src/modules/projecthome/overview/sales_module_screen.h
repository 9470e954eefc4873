#pragma once

#include <QList>

#include "core/json_record.h"
#include "core/project_scope.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/records/get_over_view.h"

// The "SALES" card: payments received and overdue, bars of the sold inventory and the successful leads, and
// the pending approvals, next target price and unsold inventory; "View More" opens the sales dashboard.
class SalesModuleScreen final : public OverviewCard {
    Q_OBJECT
public:
    // Every text is shown as it came. scope: the overview's project id, towarId, project name and tower name.
    SalesModuleScreen(const Text& received, const Text& overdue, const QList<get_over_view::AvailableValue>& sold,
                      const QList<get_over_view::AvailableValue>& leads, const Text& pendingApprovals,
                      const Text& nextTargetPrice, const Text& unsoldInventory, const ProjectScope& scope,
                      const ModuleRoutes::Open& open, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
