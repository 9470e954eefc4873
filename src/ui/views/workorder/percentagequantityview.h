#pragma once

#include "ui/navigation/screen.h"
#include "ui/shared/page_scaffold.h"
#include "ui/views/workorder/workorder_flow.h"
#include "utils/project_scope.h"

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
