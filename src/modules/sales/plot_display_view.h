#pragma once

#include <QList>
#include <QPainterPath>
#include <QString>

#include "core/project_scope.h"
#include "core/records/get_plot_listing.h"
#include "modules/sales/plot_choice.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class PlotMapView;

// The plot map of a project laid out as plots: the site drawing with every plot coloured by its status.
// Available plots are chosen by a tap; their pictures open from "VIEW DETAILS". Fetched once.
class PlotDisplayView final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name; the dashboard's membership flag.
    PlotDisplayView(const ProjectScope& scope, const QString& membershipFlag, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getPlotingDisplayStatus();
    void take(get_plot_listing::ResponseGetPlotListing&& r);
    void loadDrawing();
    void tapPlot(int index);
    void viewDetails();
    void proceedForBooking();
    void continueReservation(const get_plot_listing::PlotDetail& plot);

    ProjectScope m_scope;
    QString m_membershipFlag;
    PageScaffold m_frame;
    QList<get_plot_listing::PlotDetail> m_plots;
    QString m_drawingUrl;
    QList<QPainterPath> m_outlines;
    PlotChoices m_choice;
    bool m_loaded = false;
    PlotMapView* m_map;
};

// The booking form for the plots chosen on the plot map or its details: the membership form in a club project.
QWidget* bookChosenPlots(const ProjectScope& scope, const QString& membershipFlag, const PlotChoices& choice);
