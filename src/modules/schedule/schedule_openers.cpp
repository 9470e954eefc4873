#include "modules/schedule/schedule_openers.h"

#include "core/app_services.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"

namespace ScheduleOpeners {

QWidget* schedule(const ProjectScope& scope, bool isSetupNotDone) {
    return new ScheduleView(scope, isSetupNotDone);
}

void forgetTowerSchedule(AppServices& services) {
    services.homeProvider.clearData();
    services.fetchApiProvider.clearOpenItems();
}

void forgetTimeline(AppServices& services) {
    services.fetchApiProvider.clearTimelineAndOpenItems();
}

} // namespace ScheduleOpeners
