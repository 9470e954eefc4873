#pragma once

#include <QList>
#include <QStringList>

#include "core/project_scope.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/records/get_over_view.h"

// The "RCC PROGRESS" card: days per slab as a line, the average slab speed, the consumption of raw material
// and the latest updates; "View More" opens the slab list.
class RccModuleScreen final : public OverviewCard {
    Q_OBJECT
public:
    // scope: the overview's project id, towarId ("" without a tower), project name and tower name.
    RccModuleScreen(const QList<get_over_view::LineChart>& lineChart, const QString& slabSpeed,
                    const QList<get_over_view::SlabConsumption>& slabConsumption, const QStringList& lastUpdate,
                    const ProjectScope& scope, const ModuleRoutes::Open& open, QWidget* parent = nullptr);
};
