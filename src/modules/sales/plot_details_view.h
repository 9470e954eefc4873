#pragma once

#include <QString>

#include "core/project_scope.h"
#include "core/records/get_plot_images_details.h"
#include "modules/sales/plot_choice.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;

// The pictures and descriptions of the plots chosen on the plot map, one section per plot.
class PlotDetailsView final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name; the membership flag; the plot map's choice.
    PlotDetailsView(const ProjectScope& scope, const QString& membershipFlag, const PlotChoices& choice,
                    QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getPlotingDetails();
    void redraw(const QList<get_plot_images_details::PlotDetail>& plots);

    ProjectScope m_scope;
    QString m_membershipFlag;
    PlotChoices m_choice;
    PageScaffold m_frame;
    QVBoxLayout* m_sections;
};
