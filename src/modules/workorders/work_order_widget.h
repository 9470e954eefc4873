#pragma once

#include "core/project_scope.h"
#include "modules/workorders/workorder_flow.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// For whom a work order is requested: a consultant or a contractor.
class WorkOrderWidget final : public Screen {
    Q_OBJECT
public:
    WorkOrderWidget(const ProjectScope& scope, const WorkOrderLinks& links, QWidget* parent = nullptr);

private:
    void open(const QString& kind);
    ProjectScope m_scope;
    WorkOrderLinks m_links;
    PageScaffold m_frame;
};
