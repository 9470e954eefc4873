/*
 * Opens the schedule view and clears the state that its shared providers hold, so that other
 * modules need not reach into those providers.
 */
#include "modules/schedule/schedule_openers.h"

#include "core/app_services.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"

namespace ScheduleOpeners {

// The view is created without a parent, so the caller has to take ownership of it.
QWidget* schedule(const ProjectScope& scope, bool isSetupNotDone) {
    return new ScheduleView(scope, isSetupNotDone);
}

void forgetTowerSchedule(AppServices& services) {
    services.holders.get<HomeProvider>().clearData();
    services.holders.get<FetchApiProvider>().clearOpenItems();
}

void forgetTimeline(AppServices& services) {
    services.holders.get<FetchApiProvider>().clearTimelineAndOpenItems();
}

} // namespace ScheduleOpeners
