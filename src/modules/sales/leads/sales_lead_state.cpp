/*
 * Keeps what the lead screens hold between openings, each method at its own moment. openList
 * throws the list's data away when the project or tower changes, take swaps in a reply's options,
 * and the two closing methods clear entries, including the revisit date and assignee that the
 * detail and the form share.
 */
#include "modules/sales/leads/sales_lead_state.h"

#include "core/project_scope.h"

// Each list is replaced whole, so custom entries the form appended earlier are gone after a new
// reply.
void LeadOptions::take(sales_lead_default_filter::ResponseSalesLeadDefaultFilter&& r) {
    flatDetails = std::move(r.flat_details);
    rangeList = std::move(r.range_list);
    subSources = std::move(r.sub_sources);
    ethnicity = std::move(r.ethnicity);
    lostReason = std::move(r.lost_reason);
    sourceList = std::move(r.source_list);
    areaRangeList = std::move(r.area_range_list);
    intrestFilters = std::move(r.invenster);
    location = std::move(r.location);
    brokerFilters = std::move(r.broker_list);
    leadStage = std::move(r.lead_stage);
    requirementFilter = std::move(r.requirement);
    assingUserList = std::move(r.assing_user_list);
}

SalesLeadState::SalesLeadState(QObject* parent)
    : QObject(parent)
    , m_leads(std::make_unique<PagedList<get_all_sales_lead::SalesLead>>()) {}

void SalesLeadState::openList(const ProjectScope& scope) {
    if (scope.projectId == list.projectId && scope.towarId == list.towarId)
        return;
    // Another project's leads, counts and options must not show, even for a moment.
    list = List{};
    list.projectId = scope.projectId;
    list.towarId = scope.towarId;
    // The old paging object is destroyed here, so a reference taken from leads() before this point
    // must not be used afterwards.
    m_leads = std::make_unique<PagedList<get_all_sales_lead::SalesLead>>();
}

void SalesLeadState::detailClosed() {
    detail.updateText.clear();
    controllerRevisitdate.clear();
    detail.leadIntrestId.clear();
    assignToId.clear();
    revisitDate.reset();
    detail.leadNotifyOn = false;
}

void SalesLeadState::formClosed() {
    controllerRevisitdate.clear();
    revisitDate.reset();
    assignToId.clear();
}
