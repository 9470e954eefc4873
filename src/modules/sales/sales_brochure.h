#pragma once

#include <QList>

#include "core/project_scope.h"
#include "modules/sales/records/brochure_plan.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class FlowView;

// The brochure files of a project and tower as tiles: PDFs open in the PDF page, pictures in the picture viewer,
// videos in the browser. Fetched once.
class SalesBrochure final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name.
    explicit SalesBrochure(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getBrochureList();
    QWidget* tile(int index, QWidget* parent);
    void open(int index);

    ProjectScope m_scope;
    PageScaffold m_frame;
    QList<brochure_plan::SellBrochurePlan> m_files;
    FlowView* m_flow;
};
