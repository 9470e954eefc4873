/*
 * Builds a slab's screen and returns it as a plain QWidget, so callers need not include the screen
 * classes. No parent is passed, so the caller has to give the new screen an owner.
 */
#include "modules/dailyreports/dailyreports_openers.h"

#include "modules/dailyreports/daily_progress_report.h"
#include "modules/dailyreports/excavation/excavation_screen.h"
#include "modules/dailyreports/order_supplies_screen.h"

QWidget* openDailyProgressReport(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new DailyProgressReport(scope, slabNo, slabId);
}

QWidget* openOrderSuppliesScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new OrderSuppliesScreen(scope, slabNo, slabId);
}

QWidget* openExcavationScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId) {
    return new ExcavationScreen(scope, slabNo, slabId);
}
