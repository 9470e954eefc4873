/*
 * Creates the three slab screens from a scope and a slab, without a parent, so the caller has to
 * place them. slabNo comes before slabId throughout; both are QString, so swapped arguments would
 * still compile.
 */
#include "ui/views/rccstructure/dailyreports_openers.h"

#include "ui/views/rccstructure/daily_progress_report.h"
#include "ui/views/rccstructure/excavation/excavation_screen.h"
#include "ui/views/rccstructure/order_supplies_screen.h"

QWidget* openDailyProgressReport(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new DailyProgressReport(scope, slabNo, slabId);
}

QWidget* openOrderSuppliesScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new OrderSuppliesScreen(scope, slabNo, slabId);
}

QWidget* openExcavationScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new ExcavationScreen(scope, slabNo, slabId);
}
