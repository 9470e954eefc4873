#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/project_scope.h"
#include "core/records/get_project_masonry.h"
#include "modules/rcc/rcc_openers.h"
#include "modules/rcc/records/get_rccstructure.h"
#include "ui/widgets/tap_card.h"

// One drawing row of an expanded slab or masonry item: its status mark (the red one opens the drawing's
// issues), its title, "Issues" and the issue check; a tap anywhere else opens its revisions. The two hubs'
// rows differ in the issue screen they open and in what a return from it does.
class DrawingsList final : public TapCard {
    Q_OBJECT
public:
    // A slab's drawing; `callback` runs when an issue screen it opened returns.
    DrawingsList(const ProjectScope& scope, const get_rccstructure::Drawing& drawing, const QString& slabNo,
                 const QString& slabId, const RccRoutes& routes, std::function<void()> callback,
                 QWidget* parent = nullptr);
    // A masonry item's drawing; `callback` runs when the issue screen opened from "Issues" returns.
    DrawingsList(const ProjectScope& scope, const get_project_masonry::Drawing& drawing, const QString& masonryNo,
                 const QString& masonryId, const RccRoutes& routes, std::function<void()> callback,
                 QWidget* parent = nullptr);

private:
    struct Row {
        QString title;
        QString id;
        Text checkId;
        Text submitReport;
        Text issuse;
        Text verify;
        QList<get_project_masonry::DrawingVersion> versions;
    };
    DrawingsList(const ProjectScope& scope, Row row, bool masonry, const QString& slabNo, const QString& slabId,
                 const RccRoutes& routes, std::function<void()> callback, QWidget* parent);
    void build();
    void openIssues(bool fromMark);
    void openRevisions();

    ProjectScope m_scope;
    Row m_row;
    bool m_masonry;
    QString m_slabNo;
    QString m_slabId;
    RccRoutes m_routes;
    std::function<void()> m_callback;
};
