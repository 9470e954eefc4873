/*
 * Keeps the state of the report form in a plain DprDraft and changes it through free functions
 * that touch no widget. An offer fills the contractor, labour, goods and yesterday lists; a saved
 * report is then laid over it, so takeOffer() has to run before restoreSaved(). activityList holds
 * no skills, just index pairs into contractorList or addedActivities, so it is cleared or rebuilt
 * whenever those lists are replaced. Ticks sit in the contractor and skill records, and the two
 * summary texts are what previewProblem() checks.
 */
#include "modules/dailyreports/add_dpr_screen_rules.h"

namespace {
bool blank(const Text& t) {
    return !t || t->isEmpty();
}

// Offers the skills of these contractors, in order, leaving out a name offered already.
void offerSkillsOf(DprDraft& draft, const QList<int>& contractors) {
    // Both lists are emptied together, because a pair with contractor -1 points into
    // addedActivities and would dangle without it. The ticks lie in the contractors' skill
    // records, so they outlast the rebuild.
    draft.activityList.clear();
    draft.addedActivities.clear();
    QStringList seen;
    for (int c : contractors) {
        const QList<Skill>& skills = draft.contractorList[c].skill;
        for (int s = 0; s < skills.size(); ++s) {
            // A missing name counts as the empty name, so at most one nameless skill is offered.
            // Example: contractor 0 with Paint and Tiles and contractor 1 with Tiles and Wiring
            // give the pairs (0,0), (0,1) and (1,1).
            const QString name = skills[s].mst_work_name.value_or(QString());
            if (seen.contains(name))
                continue;
            seen << name;
            draft.activityList << DprActivity{c, s};
        }
    }
}

DprYesterdayActivity planRow(const QString& id) {
    DprYesterdayActivity row;
    row.id = id;
    return row;
}
} // namespace

// The index must lie within activityList, since nothing is checked here. The reference is to the
// stored record, not a copy, so a tick set through it stays; it must not be kept once one of the
// lists changes.
Skill& activityAt(DprDraft& draft, int index) {
    const DprActivity& a = draft.activityList[index];
    return a.contractor < 0 ? draft.addedActivities[a.skill] : draft.contractorList[a.contractor].skill[a.skill];
}

const Skill& activityAt(const DprDraft& draft, int index) {
    // The cast lets both overloads share one lookup, which alters no value in the draft.
    return activityAt(const_cast<DprDraft&>(draft), index);
}

QList<Skill> offeredActivities(const DprDraft& draft) {
    QList<Skill> out;
    for (int i = 0; i < draft.activityList.size(); ++i)
        out << activityAt(draft, i);
    return out;
}

void startDraft(DprDraft& draft) {
    draft.todayPlanList = {planRow(QStringLiteral("1"))};
}

void takeOffer(DprDraft& draft, const ResponseGetProjectDprContractor& offer) {
    draft.contractorList = offer.contrctor_list;
    draft.labourList = offer.custom_type;
    draft.goodsList = offer.order_delivered_list;
    draft.yesterdayList = offer.dpr_yesterday_activity;
    // Old pairs would index into the contractors just replaced. Today's plan, the uploaded
    // documents and the two summaries are left as they were.
    draft.activityList.clear();
    draft.addedActivities.clear();
}

void restoreSaved(DprDraft& draft, const ProjectDprDetails& saved, QString* workType, QString* difficulties) {
    draft.uploadedDocuments = saved.upload_image;
    draft.workProgressList = saved.drp_work_json;
    draft.todayPlanList = saved.dpr_today_plan_activity;
    *workType = saved.drp_work_type.value_or(QString());
    *difficulties = saved.dpr_difficulti_requirement.value_or(QString());
    // Takes the place of the labour categories from the offer, while the goods and yesterday's
    // rows of the offer stay.
    draft.labourList = saved.drp_labour_json;

    QStringList names;
    QList<int> matched;
    // Each saved contractor is looked up by company_id, and the first match takes over the saved
    // count and the tick. One that is no longer offered adds nothing to the summary.
    for (const ContrctorList& s : saved.consultant_json) {
        for (int i = 0; i < draft.contractorList.size(); ++i) {
            ContrctorList& offered = draft.contractorList[i];
            if (offered.company_id != s.company_id)
                continue;
            offered.count = s.count;
            offered.isSelected = true;
            names << offered.company_name.value_or(QString());
            matched << i;
            break;
        }
    }
    // Names alone, joined by a bare comma: "A,B", where contractorSummary() would write "A (5),
    // B".
    draft.contractorSummary = names.join(u',');

    // Has to come before the ticks below, which can reach only skills listed in activityList. The
    // skills follow the order of the saved contractors, not that of contractorList.
    offerSkillsOf(draft, matched);

    QStringList ticked;
    for (const Skill& s : saved.dpr_activity_json) {
        for (int i = 0; i < draft.activityList.size(); ++i) {
            Skill& offered = activityAt(draft, i);
            // Matching by name is enough, as offerSkillsOf() leaves a single row for each name.
            if (offered.mst_work_name != s.mst_work_name)
                continue;
            offered.isSelected = true;
            ticked << offered.mst_work_name.value_or(QString());
            break;
        }
    }
    draft.activitySummary = ticked.join(u',');
}

// The results are positions in the full list, so one picked from a filtered view can go straight
// to toggleContractor(). An empty search matches every contractor.
QList<int> searchcontrctorList(const QList<ContrctorList>& contractors, const QString& search) {
    const QString wanted = search.toLower();
    QList<int> out;
    for (int i = 0; i < contractors.size(); ++i)
        if (contractors[i].company_name.value_or(QString()).toLower().contains(wanted))
            out << i;
    return out;
}

QList<int> searchActivitiesList(const DprDraft& draft, const QString& search) {
    const QString wanted = search.toLower();
    QList<int> out;
    for (int i = 0; i < draft.activityList.size(); ++i)
        if (activityAt(draft, i).mst_work_name.value_or(QString()).toLower().contains(wanted))
            out << i;
    return out;
}

void toggleContractor(DprDraft& draft, int contractor) {
    if (contractor < 0 || contractor >= draft.contractorList.size())
        return;
    ContrctorList& c = draft.contractorList[contractor];
    c.isSelected = !c.isSelected;
    if (!c.isSelected)
        c.count = QString();
    // The set of ticked contractors has changed, so the offered skills change with it.
    rebuildActivities(draft);
}

void rebuildActivities(DprDraft& draft) {
    QList<int> ticked;
    for (int c = 0; c < draft.contractorList.size(); ++c)
        if (draft.contractorList[c].isSelected)
            ticked << c;
    offerSkillsOf(draft, ticked);
}

QString contractorSummary(const DprDraft& draft) {
    QStringList parts;
    for (const ContrctorList& c : draft.contractorList) {
        if (!c.isSelected)
            continue;
        const QString name = c.company_name.value_or(QString());
        const QString count = c.count.value_or(QString());
        // Trimming serves the test alone: a count of "5" gives "A (5)", one of blanks gives just
        // "A", and the count itself is written as it was entered.
        parts << (count.trimmed().isEmpty() ? name : name + QStringLiteral(" (") + count + u')');
    }
    return parts.join(QStringLiteral(", "));
}

void toggleActivity(DprDraft& draft, int activity) {
    if (activity < 0 || activity >= draft.activityList.size())
        return;
    Skill& s = activityAt(draft, activity);
    s.isSelected = !s.isSelected;
    draft.activitySummary = activitySummary(draft);
}

QString activitySummary(const DprDraft& draft) {
    QStringList names;
    for (int i = 0; i < draft.activityList.size(); ++i)
        if (const Skill& s = activityAt(draft, i); s.isSelected)
            names << s.mst_work_name.value_or(QString());
    return names.join(QStringLiteral(", "));
}

void addCustomActivity(DprDraft& draft, const QString& name) {
    Skill added;
    added.mst_work_name = name;
    added.mst_work_id = QString();
    added.isSelected = true;
    draft.addedActivities << added;
    // The record is appended first, so size - 1 is its own index: the first added activity becomes
    // the pair (-1, 0).
    draft.activityList << DprActivity{-1, static_cast<int>(draft.addedActivities.size()) - 1};
    draft.activitySummary = activitySummary(draft);
}

void addCustomCategory(DprDraft& draft, const QString& name) {
    CustomType category;
    category.name = name;
    draft.labourList << category;
}

void addToTodaysPlan(DprDraft& draft) {
    for (int i = 0; i < draft.yesterdayList.size(); ++i) {
        const DprYesterdayActivity& y = draft.yesterdayList[i];
        if (!y.ticked)
            continue;
        // The id comes from the row's place in yesterday's list, so the third row gets "3" even if
        // it is the only one ticked; numberTodayPlan() numbers by place in the plan.
        DprYesterdayActivity row = planRow(QString::number(i + 1));
        row.targetdate = y.targetdate;
        row.description = y.description;
        row.targetDateEdit = y.targetdate.value_or(QString());
        row.descriptionEdit = y.description.value_or(QString());
        // Tested anew for each ticked row: the first one with content replaces the blank row, and
        // those after it find a filled plan and are appended. A plan with no rows does not count
        // as blank.
        const bool blankPlan = draft.todayPlanList.size() == 1 && blank(draft.todayPlanList[0].description) &&
                               blank(draft.todayPlanList[0].targetdate) &&
                               draft.todayPlanList[0].descriptionEdit.isEmpty() &&
                               draft.todayPlanList[0].targetDateEdit.isEmpty();
        if (blankPlan) {
            row.id = QStringLiteral("1");
            draft.todayPlanList = {row};
        } else {
            draft.todayPlanList << row;
        }
    }
}

void addPlannedActivity(DprDraft& draft) {
    draft.todayPlanList << planRow(QString::number(draft.todayPlanList.size() + 1));
}

bool addWorkProgress(DprDraft& draft, const QString& title) {
    if (title.trimmed().isEmpty())
        return false;
    WorkProgress line;
    line.id = QString::number(draft.workProgressList.size() + 1);
    line.title = title;
    draft.workProgressList << line;
    return true;
}

// The checks run in a fixed order and the first failure is returned. For the plan, typed text or a
// target date in the first row is enough.
QString previewProblem(const DprDraft& draft, const QString& workType) {
    if (workType.isEmpty())
        return QStringLiteral("Please enter Work Type.");
    if (draft.contractorSummary.isEmpty())
        return QStringLiteral("Please Select Contractor.");
    if (draft.activitySummary.isEmpty())
        return QStringLiteral("Please Select Activity.");
    // A restored plan may have no row at all: nothing planned is as good as an empty first row.
    const bool filled = !draft.todayPlanList.isEmpty() &&
                        (!draft.todayPlanList[0].typed.isEmpty() || !blank(draft.todayPlanList[0].targetdate));
    if (!filled)
        return QStringLiteral("Please enter Today's Plan Activity.");
    return {};
}

// Ids follow position alone, so rows numbered "1", "3", "3" become "1", "2", "3".
void numberTodayPlan(DprDraft& draft) {
    for (int i = 0; i < draft.todayPlanList.size(); ++i)
        draft.todayPlanList[i].id = QString::number(i + 1);
}
