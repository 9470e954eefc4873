#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/project_scope.h"
#include "core/records/get_project_masonry.h"
#include "core/records/get_rccissuereport_data.h"
#include "modules/dailyreports/dailyreports_openers.h"
#include "modules/rcc/records/get_rccstructure.h"

// The screens a slab or masonry card leads to, each opened with the arguments it takes after the scope
// (project id, towarId, project name, tower name).
QWidget* openMprScreen(const ProjectScope& scope);
QWidget* openCheckListScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId);
QWidget* openSlabStatusScreen(const ProjectScope& scope, const QString& slabNo, const SlabCheck& check,
                              const QString& slabId, bool reported);
QWidget* openIssueRccReport(const ProjectScope& scope, const QString& slabCheckId, const QString& slabCheckType,
                            const QString& slabId, const QString& title, const QString& issueIn);
QWidget* openMasonryStatusScreen(const ProjectScope& scope, const QString& masonryNo, const InnerBlock& check,
                                 const QString& headId, const QString& masonryId, bool reported);
// sixth, seventh and tenth are handed on as the drawing rows give them; the screen reads none of them.
QWidget* openIssueMasonryReport(const ProjectScope& scope, const QString& title, const QString& issueIn,
                                const Text& sixth, const QString& seventh, const Text& checkId,
                                const QString& masonryId, const QString& tenth);

// The RCC screens other modules open.
namespace RccOpeners {
// A tower's slabs.
QWidget* rccStructure(const ProjectScope& scope);
// A tower's masonry.
QWidget* masonryStructure(const ProjectScope& scope);
// The slab issues reported on a project's work progress.
QWidget* issuesReported(const QString& projectName, const QString& towerName, const SlabIssueList& issues);
} // namespace RccOpeners

// The table the two hubs open their screens through (the openers above, unless replaced).
struct RccRoutes {
    using SlabScreen = std::function<QWidget*(const ProjectScope&, const QString& slabNo, const QString& slabId)>;
    std::function<QWidget*(const ProjectScope&)> mpr = openMprScreen;
    SlabScreen dailyProgressReport = openDailyProgressReport;
    SlabScreen orderSupplies = openOrderSuppliesScreen;
    SlabScreen checkList = openCheckListScreen;
    SlabScreen excavation = openExcavationScreen;
    std::function<QWidget*(const ProjectScope&, const QString&, const SlabCheck&, const QString&, bool)> slabStatus =
        openSlabStatusScreen;
    std::function<QWidget*(const ProjectScope&, const QString&, const QString&, const QString&, const QString&,
                           const QString&)>
        issueRccReport = openIssueRccReport;
    std::function<QWidget*(const ProjectScope&, const QString&, const InnerBlock&, const QString&, const QString&,
                           bool)>
        masonryStatus = openMasonryStatusScreen;
    std::function<QWidget*(const ProjectScope&, const QString&, const QString&, const Text&, const QString&,
                           const Text&, const QString&, const QString&)>
        issueMasonryReport = openIssueMasonryReport;
};
