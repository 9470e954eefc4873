#pragma once

#include "modules/workorders/work_order_first_step.h"

// The first step of a contractor's work order by quantity.
class QuantityWoView final : public WorkOrderFirstStep {
    Q_OBJECT
public:
    QuantityWoView(const ProjectScope& scope, const QString& kind, const WorkOrderLinks& links,
                   QWidget* parent = nullptr)
        : WorkOrderFirstStep(scope, kind, links, Flow::QuantityContractor, parent) {}
};
