#pragma once

#include <QList>

#include "core/project_scope.h"
#include "modules/legal/records/get_plans_elevation.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class FlowView;
class QStackedWidget;

// The plan and elevation files of a project as a grid: a PDF opens in the PDF page, a picture in the picture
// viewer, a video outside the program.
class PlansAndElevation final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name.
    explicit PlansAndElevation(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchProjectPlansElevation();
    QWidget* cellOf(int index, QWidget* parent);

    ProjectScope m_scope;
    PageScaffold m_frame;
    FlowView* m_grid;
    QList<get_plans_elevation::PlansElevation> m_files;
};
