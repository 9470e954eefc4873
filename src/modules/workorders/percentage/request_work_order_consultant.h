#pragma once

#include "modules/workorders/work_order_first_step.h"

// The first step of a work order by percentage, for a consultant or a contractor.
class RequestWorkOrderConsultant final : public WorkOrderFirstStep {
    Q_OBJECT
public:
    RequestWorkOrderConsultant(const ProjectScope& scope, const QString& kind, const WorkOrderLinks& links,
                               QWidget* parent = nullptr)
        : WorkOrderFirstStep(scope, kind, links, Flow::Percentage, parent) {}
};
