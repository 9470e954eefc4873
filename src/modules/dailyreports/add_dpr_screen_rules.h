#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "modules/dailyreports/records/get_edit_dpr_response.h"
#include "modules/dailyreports/records/get_project_dpr_contractor.h"

// An offered activity: a skill of an offered contractor (its own record, so its tick is the contractor's too),
// or one added on the form.
struct DprActivity {
    int contractor = -1; // index into contractorList, or -1 for an added one
    int skill = -1;      // index into that contractor's skills, or into the added activities
};

// What the report form holds besides its plain inputs.
struct DprDraft {
    QList<ContrctorList> contractorList;
    QList<DprActivity> activityList;
    QList<Skill> addedActivities;
    QList<CustomType> labourList;
    QList<WorkProgress> workProgressList;
    QList<DprYesterdayActivity> yesterdayList;
    QList<DprYesterdayActivity> todayPlanList;
    QList<OrderDeliveredList> goodsList;
    QStringList uploadedDocuments;
    QString contractorSummary;
    QString activitySummary;
};

Skill& activityAt(DprDraft& draft, int index);
const Skill& activityAt(const DprDraft& draft, int index);
// Every offered activity, ticked or not, as the preview receives them.
QList<Skill> offeredActivities(const DprDraft& draft);

// A new report: one blank row of today's plan with id "1".
void startDraft(DprDraft& draft);
// What the service offers the form.
void takeOffer(DprDraft& draft, const ResponseGetProjectDprContractor& offer);
// Fills the draft from a saved report; the work type and the difficulties go to the two texts.
void restoreSaved(DprDraft& draft, const ProjectDprDetails& saved, QString* workType, QString* difficulties);

// The contractors whose name contains `search`, ignoring case, as indexes into the list.
QList<int> searchcontrctorList(const QList<ContrctorList>& contractors, const QString& search);
// The offered activities whose name contains `search`, ignoring case, as indexes into activityList.
QList<int> searchActivitiesList(const DprDraft& draft, const QString& search);

// Ticks or unticks a contractor (unticking empties its count) and offers the ticked contractors' skills anew.
void toggleContractor(DprDraft& draft, int contractor);
// The skills of the ticked contractors, a name that came already left out; added activities are dropped.
void rebuildActivities(DprDraft& draft);
// "A (5), B": the ticked contractors with their counts where a count holds more than blanks.
QString contractorSummary(const DprDraft& draft);
// Ticks or unticks an offered activity and writes the activity summary anew.
void toggleActivity(DprDraft& draft, int activity);
// The ticked offered activities' names, joined by ", ".
QString activitySummary(const DprDraft& draft);
// Offers a new ticked activity named `name` (not checked) and writes the activity summary anew.
void addCustomActivity(DprDraft& draft, const QString& name);
// Adds a labour category of the form's own: no id, no head count.
void addCustomCategory(DprDraft& draft, const QString& name);

// Copies the ticked rows of yesterday's work into today's plan (a blank plan is replaced by the first).
void addToTodaysPlan(DprDraft& draft);
// Appends a blank row of today's plan.
void addPlannedActivity(DprDraft& draft);
// Appends a work-progress line unless `title` holds only blanks; false when nothing was added.
bool addWorkProgress(DprDraft& draft, const QString& title);

// The first message that stops the preview, or "" when it may open.
QString previewProblem(const DprDraft& draft, const QString& workType);
// Numbers today's plan "1", "2", … in its order.
void numberTodayPlan(DprDraft& draft);
