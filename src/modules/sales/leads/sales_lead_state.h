#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "modules/sales/records/get_all_sales_lead.h"
#include "modules/sales/records/sales_lead_default_filter.h"
#include "modules/sales/records/sales_lead_filter.h"
#include "ui/navigation/paged_list.h"

struct ProjectScope;

// The option lists of one "/ws-sales-lead-default" reply as a lead screen keeps them. The lead form works on the
// lists of the screen that opened it and appends its custom entries to them.
struct LeadOptions {
    QList<sales_lead_default_filter::FlatDetail> flatDetails;
    QList<sales_lead_default_filter::AreaRangeList> rangeList;
    QList<sales_lead_default_filter::AreaRangeList> subSources;
    QList<sales_lead_default_filter::AreaRangeList> ethnicity;
    QList<sales_lead_default_filter::AreaRangeList> lostReason;
    QList<sales_lead_default_filter::AreaRangeList> sourceList;
    QList<sales_lead_default_filter::AreaRangeList> areaRangeList;
    QList<sales_lead_default_filter::AreaRangeList> intrestFilters;
    QList<sales_lead_default_filter::AreaRangeList> location;
    QList<sales_lead_default_filter::BrokerList> brokerFilters;
    QList<sales_lead_default_filter::AreaRangeList> leadStage;
    QList<QString> requirementFilter;
    QList<sales_lead_default_filter::AssingUserList> assingUserList;

    void take(sales_lead_default_filter::ResponseSalesLeadDefaultFilter&& reply);
};

// What the lead list and the lead detail keep between their openings, one per window: the list's leads, tab,
// search and filter groups, the detail's follow-up entry, and the revisit date and assignee that the detail and
// the lead form share. The two screens' option lists are kept apart.
class SalesLeadState final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalesLeadState)
public:
    explicit SalesLeadState(QObject* parent = nullptr);

    struct List {
        QString projectId;
        QString towarId;
        int leadStatus = 0; // 0 "Total Leads", 1 "Successfull Leads", 2 "Cancelled Leads"
        QString filterDate; // sent as filter_date; nothing gives it a value
        QString search;     // the "Search by Name" text
        std::optional<QString> clientFormLink;
        // The last reply taken (its counts and mask_contact); its leads are in leads().
        std::optional<get_all_sales_lead::ResponseGetAllSalesLead> lastLeadReply;
        QList<sales_lead_filter::FilterList> filterListData;
        LeadOptions options;
        bool optionsLoaded = false;
        bool filtersLoaded = false;
    };
    struct Detail {
        QString updateText;     // the follow-up comment
        QString controllerdate; // the notify date, "dd-MM-yyyy"
        QString leadIntrestId;
        QString leadStatusId;
        bool leadNotifyOn = false;
        std::optional<QDate> leadNotifyDate;
        LeadOptions options;
    };

    List list;
    Detail detail;
    // Shared by the lead detail and the lead form.
    QString controllerRevisitdate; // "dd-MM-yyyy"
    std::optional<QDate> revisitDate;
    QString assignToId;

    // The leads the list shows, kept with their paging.
    PagedList<get_all_sales_lead::SalesLead>& leads() { return *m_leads; }

    // The list opens: what it keeps belongs to this project and tower, or starts afresh.
    void openList(const ProjectScope& scope);
    // The lead detail closes.
    void detailClosed();
    // The lead form closes.
    void formClosed();

private:
    std::unique_ptr<PagedList<get_all_sales_lead::SalesLead>> m_leads;
};
