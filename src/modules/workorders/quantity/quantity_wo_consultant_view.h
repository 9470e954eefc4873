#pragma once

#include "modules/workorders/work_order_first_step.h"

// The first step of a consultant's work order by quantity.
class QuantityWoConsultantView final : public WorkOrderFirstStep {
    Q_OBJECT
public:
    QuantityWoConsultantView(const ProjectScope& scope, const QString& kind, const WorkOrderLinks& links,
                             QWidget* parent = nullptr)
        : WorkOrderFirstStep(scope, kind, links, Flow::QuantityConsultant, parent) {}
};
