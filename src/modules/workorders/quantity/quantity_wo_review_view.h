#pragma once

#include <QList>

#include "modules/workorders/work_order_preview.h"
#include "modules/workorders/workorder_rules.h"

// The work order by quantity as the service renders it (its temporary file removed once shown), and its submit.
class QuantityWoReviewView final : public WorkOrderPreview {
    Q_OBJECT
public:
    QuantityWoReviewView(const ProjectScope& scope, const QuantityOrder& order, double totalValue,
                         const QList<QtyWoItems>& rows, QWidget* parent = nullptr);
};
