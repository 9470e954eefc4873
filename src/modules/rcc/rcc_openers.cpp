/*
 * Builds the screens of the slab and masonry hubs and hands each back as a plain QWidget*, so a
 * caller needs no screen class's header. The free functions serve as the default entries of
 * RccRoutes, through which a hub opens its pages; those in RccOpeners are called by other modules.
 * Nothing is kept here: each call makes a new screen without a parent, and whoever receives it
 * must push or own it.
 */
#include "modules/rcc/rcc_openers.h"

#include "modules/rcc/check_list_screen.h"
#include "modules/rcc/issue_report_screen.h"
#include "modules/rcc/issue_reported_work_progress.h"
#include "modules/rcc/masonry_structure.h"
#include "modules/rcc/mpr_screen.h"
#include "modules/rcc/rcc_structure.h"
#include "modules/rcc/status_screen.h"
#include "ui/frame/placeholder_page.h"

// Screens still to come open as a page titled after them.

QWidget* openMprScreen(const ProjectScope& scope) {
    return new MprScreen(scope);
}

// Also the default of RccRoutes::checkList, so its parameters must keep fitting the SlabScreen
// signature.
QWidget* openCheckListScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new CheckListScreen(scope, slabNo, slabId);
}

QWidget* openSlabStatusScreen(const ProjectScope& scope, const QString& slabNo, const SlabCheck& check,
                              const QString& slabId, bool reported) {
    return new SlabStatusScreen(scope, slabNo, check, slabId, reported);
}

// Five QStrings in a row: a swapped pair still compiles, so keep the order equal to the
// constructor's.
QWidget* openIssueRccReport(const ProjectScope& scope, const QString& slabCheckId, const QString& slabCheckType,
                            const QString& slabId, const QString& title, const QString& issueIn) {
    return new IssueRccReport(scope, slabCheckId, slabCheckType, slabId, title, issueIn);
}

QWidget* openMasonryStatusScreen(const ProjectScope& scope, const QString& masonryNo, const InnerBlock& check,
                                 const QString& headId, const QString& masonryId, bool reported) {
    return new MasonryStatusScreen(scope, masonryNo, check, headId, masonryId, reported);
}

// The order here differs from openIssueRccReport: title and issueIn come straight after the scope,
// the ids later.
QWidget* openIssueMasonryReport(const ProjectScope& scope, const QString& title, const QString& issueIn,
                                const Text& sixth, const QString& seventh, const Text& checkId,
                                const QString& masonryId, const QString& tenth) {
    return new IssueMasonryReport(scope, title, issueIn, sixth, seventh, checkId, masonryId, tenth);
}

namespace RccOpeners {

QWidget* rccStructure(const ProjectScope& scope) {
    return new RccStructure(scope);
}

QWidget* masonryStructure(const ProjectScope& scope) {
    return new MasonryStructure(scope);
}

QWidget* issuesReported(const QString& projectName, const QString& towerName, const SlabIssueList& issues) {
    return new IssueReportedWorkProgress(projectName, towerName, issues);
}

} // namespace RccOpeners
