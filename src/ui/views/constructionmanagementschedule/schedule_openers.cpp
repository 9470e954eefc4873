/*
 * Creates the schedule screen as a plain QWidget and resets the state that its providers keep
 * between visits.
 */
#include "ui/views/constructionmanagementschedule/schedule_openers.h"

#include "ui/views/constructionmanagementschedule/fancynode/schedule/schedule.h"
#include "ui/views/constructionmanagementschedule/fetch_api_provider.h"
#include "ui/views/constructionmanagementschedule/home_provider.h"
#include "utils/app_services.h"

namespace ScheduleOpeners {

QWidget* schedule(const ProjectScope& scope, bool isSetupNotDone) {
    return new ScheduleView(scope, isSetupNotDone);
}

// The providers outlive the screen, so the last tower's selection and open nodes would show up in
// the next one without this.
void forgetTowerSchedule(AppServices& services) {
    services.homeProvider.clearData();
    services.fetchApiProvider.clearOpenItems();
}

void forgetTimeline(AppServices& services) {
    services.fetchApiProvider.clearTimelineAndOpenItems();
}

} // namespace ScheduleOpeners
