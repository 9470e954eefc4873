#pragma once

#include "core/project_scope.h"
#include "modules/workorders/workorder_flow.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// How a work order is valued: by percentage of a total value, or by quantity items.
class PercentageQuantityView final : public Screen {
    Q_OBJECT
public:
    PercentageQuantityView(const ProjectScope& scope, const QString& kind, const WorkOrderLinks& links,
                           QWidget* parent = nullptr);

private:
    ProjectScope m_scope;
    QString m_kind;
    WorkOrderLinks m_links;
    PageScaffold m_frame;
};
