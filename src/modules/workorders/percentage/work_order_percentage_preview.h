#pragma once

#include <QList>

#include "modules/workorders/work_order_preview.h"
#include "modules/workorders/workorder_rules.h"

// The work order by percentage as the service renders it, and its submit.
class WorkOrderPercentagePreview final : public WorkOrderPreview {
    Q_OBJECT
public:
    WorkOrderPercentagePreview(const ProjectScope& scope, const PercentageOrder& order, double totalAmount,
                               const QList<WoHeading>& headings, QWidget* parent = nullptr);
};
