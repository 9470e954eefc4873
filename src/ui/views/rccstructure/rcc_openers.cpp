/*
 * Creates the screens reached from the RCC structure pages. Three openers build a working screen
 * from the scope, slab number and slab id; the others return a PlaceholderPage whose title is the
 * screen's name. The pages have no parent when returned, so the caller must take ownership.
 */
#include "ui/views/rccstructure/rcc_openers.h"

#include "ui/views/placeholder/placeholder_page.h"
#include "ui/views/rccstructure/daily_progress_report.h"
#include "ui/views/rccstructure/excavation/excavation_screen.h"
#include "ui/views/rccstructure/order_supplies_screen.h"

// Screens still to come open as a page titled after them.

QWidget* openMprScreen(const ProjectScope&) {
    // The scope is unnamed because the page needs nothing but its title; the other placeholder
    // openers ignore their arguments in the same way.
    return new PlaceholderPage(QStringLiteral("MprScreen"));
}

// The slab number goes before the slab id, here and in the two openers like it. Both are QString,
// so the compiler would not notice a swap.
QWidget* openDailyProgressReport(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new DailyProgressReport(scope, slabNo, slabId);
}

QWidget* openOrderSuppliesScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new OrderSuppliesScreen(scope, slabNo, slabId);
}

QWidget* openCheckListScreen(const ProjectScope&, const QString&, const QString&) {
    return new PlaceholderPage(QStringLiteral("CheckListScreen"));
}

QWidget* openExcavationScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new ExcavationScreen(scope, slabNo, slabId);
}

QWidget* openSlabStatusScreen(const ProjectScope&, const QString&, const SlabCheck&, const QString&, bool) {
    return new PlaceholderPage(QStringLiteral("SlabStatusScreen"));
}

QWidget* openIssueRccReport(const ProjectScope&, const QString&, const QString&, const QString&, const QString&,
                            const QString&) {
    return new PlaceholderPage(QStringLiteral("IssueRccReport"));
}

QWidget* openMasonryStatusScreen(const ProjectScope&, const QString&, const InnerBlock&, const QString&, const QString&,
                                 bool) {
    return new PlaceholderPage(QStringLiteral("MasonryStatusScreen"));
}

QWidget* openIssueMasonryReport(const ProjectScope&, const QString&, const QString&, const Text&, const QString&,
                                const Text&, const QString&, const QString&) {
    return new PlaceholderPage(QStringLiteral("IssueMasonryReport"));
}
