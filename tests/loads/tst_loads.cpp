// Every screen that loads, opened against a service whose first answer to one of its loads fails: it shows the
// failed state with "Try again", and once the service answers again, "Try again" asks again and shows the page.
// A new screen that loads joins the table with one row.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/accounts/account_management_view.h"
#include "modules/accounts/grn_listing_view.h"
#include "modules/accounts/payment_requested_view.h"
#include "modules/accounts/paymentdue/invoice_list.h"
#include "modules/accounts/paymentdue/payment_company_list.h"
#include "modules/accounts/paymentdue/po_invoice_total_paid_list.h"
#include "modules/accounts/paymentdue/view_challan_list.h"
#include "modules/accounts/po_details.h"
#include "modules/accounts/po_requested_view.h"
#include "modules/accounts/wo_requested_view.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookingforms/booking_preview.h"
#include "modules/bookingforms/booking_preview_view.h"
#include "modules/bookingforms/membership_form_view.h"
#include "modules/bookingforms/payment_terms_view.h"
#include "modules/bookings/booking_details_view.h"
#include "modules/bookings/booking_listing_view.h"
#include "modules/bookings/cash_flow_view.h"
#include "modules/bookings/rent_receipt_screen.h"
#include "modules/bookings/sales_buyers_listing_view.h"
#include "modules/bookings/tenant_management_list.h"
#include "modules/bookings/view_documents_view.h"
#include "modules/budget/budget_screen.h"
#include "modules/budget/po_raw_material/budget_categories.h"
#include "modules/budget/po_raw_material/budget_list_screen.h"
#include "modules/budget/po_raw_material/budget_vendor_list.h"
#include "modules/budget/po_raw_material/raw_material_over_budget.h"
#include "modules/budget/statutory_cost_screen/legal_statutory_screen.h"
#include "modules/budget/statutory_cost_screen/statutory_cost_screen.h"
#include "modules/budget/wo_contracts/budget_contractor_list.h"
#include "modules/budget/wo_contracts/budget_wo_categories.h"
#include "modules/budget/wo_contracts/budget_wo_list_screen.h"
#include "modules/budget/wo_contracts/contract_over_budget_screen.h"
#include "modules/contracts/contract_amt_paid_view.h"
#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/contracts/my_contracts_sub_view.h"
#include "modules/contracts/my_contracts_view.h"
#include "modules/contracts/wo_invoice_list.h"
#include "modules/contracts/work_order_quantification.h"
#include "modules/dailyreports/add_dpr_screen.h"
#include "modules/dailyreports/daily_progress_report.h"
#include "modules/dailyreports/excavation/excavation_screen.h"
#include "modules/dailyreports/order_supplies_screen.h"
#include "modules/dailyreports/upload_reports_screen.h"
#include "modules/finishing/add_finishing.h"
#include "modules/finishing/certify_finishing_screen.h"
#include "modules/finishing/finishing_management.h"
#include "modules/finishing/inventory_quantification.h"
#include "modules/projecthome/overview/overview_screen.h"
#include "modules/projecthome/profit_and_loss.h"
#include "modules/projecthome/work_progress_list.h"
#include "modules/purchases/order_history_view.h"
#include "modules/purchases/purchase_order_preview.h"
#include "modules/purchases/request_purchase_order_view.h"
#include "modules/purchases/status_of_supply_view.h"
#include "modules/purchases/supplies_po_details.h"
#include "modules/purchases/upload_challan_of_po.h"
#include "modules/rcc/check_list_screen.h"
#include "modules/rcc/create_check_list.h"
#include "modules/rcc/issue_report_screen.h"
#include "modules/rcc/masonry_structure.h"
#include "modules/rcc/mpr_screen.h"
#include "modules/rcc/rcc_structure.h"
#include "modules/rcc/status_screen.h"
#include "modules/sales/available_inventory.h"
#include "modules/sales/brokers/broker_management_list.h"
#include "modules/sales/brokers/individual_broker_list.h"
#include "modules/sales/leads/sales_lead_page.h"
#include "modules/sales/plot_details_view.h"
#include "modules/sales/plot_display_view.h"
#include "modules/sales/sales_brochure.h"
#include "modules/sales/sales_management_view.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/signin/cms_page_html.h"
#include "modules/signin/team_list_view.h"
#include "modules/tasks/add_task_screen.h"
#include "modules/tasks/create_new_meeting.h"
#include "modules/tasks/meeting_details_screen.h"
#include "modules/tasks/task_manager_screen.h"
#include "modules/workorders/percentage/request_work_order_consultant.h"
#include "modules/workorders/percentage/request_work_order_percentage.h"
#include "modules/workorders/percentage_quantity_view.h"
#include "modules/workorders/quantity/quantity_wo_items_view.h"
#include "modules/workorders/quantity/quantity_wo_view.h"
#include "modules/workorders/work_order_widget.h"
#include "ready_log.h"
#include "render_check.h"
#include "sample_data.h"
#include "shell/notifications/notifications_screen.h"
#include "shell/projectlist/project_list_screen_view.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"

namespace {

// One row of the tables below. The `_data` slots put just a row's index into their test data, and
// the test builds the list again and takes the row with `at(screen)`. The list must therefore come
// out the same, in the same order, at each call. `make` is a factory so that building the list
// creates no widget: a test calls it once its fixture and the service's answers are in place.
struct LoadingScreen {
    // Part of the row's tag, and the key by which `everyScreenSaysReady_data` takes a screen once.
    // `unshowableFiguresShowNowhere` also compares it with "Contract paid" and "Contract details",
    // so renaming one of those two rows changes what that test waits for.
    QString name;
    QString operation; // the load whose first answer fails
    std::function<QWidget*()> make;
};

// A project the sample data knows (the accounts of another).
ProjectScope scope(const QString& projectId = QStringLiteral("105")) {
    // The second and the last value stay empty here, while `towerA` and `plots` in `screens()`
    // fill both. Screens given this scope are opened with nothing chosen below the project.
    return {projectId, QString(), QStringLiteral("Green Valley"), QStringLiteral("Project"), QString()};
}

// Just the id and the title are set; the other members keep what `SlabCheck` gives them by
// default. The "Slab status" row opens its screen on it.
SlabCheck slabCheck() {
    SlabCheck c;
    c.slab_check_title = QStringLiteral("Shuttering");
    c.slab_check_id = QStringLiteral("2000");
    return c;
}

InnerBlock innerBlock() {
    InnerBlock b;
    b.check_id = QStringLiteral("6000");
    return b;
}

// Two rows open the same screen in two modes, each with a load of its own. "CASHFLOW" gives id 31
// and the flag "0"; another mode, such as "BROKERMANAGEMENT", gives id 301 and a null flag. The
// mode must match the row's operation, or the test waits for a request of the other mode.
IndividualBrokerList::Arguments bookingsOf(const QString& mode) {
    IndividualBrokerList::Arguments a;
    a.id = mode == u"CASHFLOW" ? QStringLiteral("31") : QStringLiteral("301");
    a.name = QStringLiteral("Shree Realty");
    a.selectionFlag = mode == u"CASHFLOW" ? QStringLiteral("0") : QString();
    a.mode = mode;
    return a;
}

// Both "PO details" rows open this order, one for each of the two loads they name.
PoDetails::Order approvedOrder() {
    PoDetails::Order o;
    o.order_id = QStringLiteral("1");
    o.po_approve_status = QStringLiteral("1");
    return o;
}

// Shared by the "Booking details" row and the first "Booking preview" row. Its id, 5001, is also
// the one the "Buyer documents" row asks with.
get_broker_details::FlatBuyerRequest soldBooking() {
    get_broker_details::FlatBuyerRequest b;
    b.flat_buyer_id = QStringLiteral("5001");
    return b;
}

// Both "Meeting details" rows open this meeting; they differ in the load under test, not in what
// the screen is handed.
MettingDatum meeting() {
    MettingDatum m;
    m.metting_id = QStringLiteral("31");
    m.metting_title = QStringLiteral("Weekly site review");
    return m;
}

// One row per screen and load; a screen with several loads has a row for each.
QList<LoadingScreen> screens() {
    // The factories below capture these scopes by value because they run after this function has
    // returned. A capture by reference would point at locals that are gone by then.
    const ProjectScope s = scope();
    const ProjectScope towerA{"101", "11", "Sahyadri Heights", "Project", "Tower A"};
    const ProjectScope plots{"101", "12", "Sahyadri Heights", "Project", "Phase 2 Plots"};
    // Rows that share a name differ in the operation, so name and operation together make a tag
    // unique. The operation has to be one the screen asks for when it opens with the arguments
    // given here: the tests wait for that request and time out if it never comes.
    QList<LoadingScreen> all{
        {"R.C.C Structure", "project-rcc-slab", [s] { return new RccStructure(s); }},
        {"Sales dashboard", "get-project-buyer-inventory", [towerA] { return new SalesManagementView(towerA); }},
        {"Available inventory", "get-flat-status", [towerA] { return new AvailableInventory(towerA, "0", "1"); }},
        {"Plot map", "get-plot-flat", [plots] { return new PlotDisplayView(plots, "0"); }},
        {"Plot pictures", "flat-plot-drawing",
         [plots] {
             return new PlotDetailsView(plots, "0", {{"1201", "P-01", "200", "0"}});
         }},
        {"Sales brochure", "sell-brochure-plan", [towerA] { return new SalesBrochure(towerA); }},
        {"Booking list", "get-flat-buyer-request",
         [towerA] { return new BookingListingView(towerA, "SoldInventory", false, "0", "0"); }},
        {"Booking details", "get-buyer-payments-details",
         [towerA] { return new BookingDetailsView(towerA, "", soldBooking(), "SoldInventory", "0"); }},
        {"Booking preview", "template-flat-sell-after", [towerA] { return new BookingPreview(towerA, soldBooking()); }},
        {"Buyers list", "get-project-buyer-list",
         [towerA] { return new SalesBuyersListingView(towerA, "SoldInventory", false, "2", "0"); }},
        {"Cash flow", "get-case-flow-details", [towerA] { return new CashFlowView(towerA, false); }},
        {"Tenants", "project-tenant-list", [towerA] { return new TenantManagementList(towerA); }},
        {"Tenant documents", "project-tenant-doc",
         [towerA] { return new ViewDocumentsView(towerA, "7001", "0", "TENANAT", "Asha Rao", "0"); }},
        {"Buyer documents", "get-flat-demand-invoice-list",
         [towerA] { return new ViewDocumentsView(towerA, "5001", "1", "SoldInventory", "", "0"); }},
        {"Rent receipt", "tenant-payment-list", [towerA] { return new RentREceiptScreen(towerA, "7001"); }},
        {"Sales leads", "sales-lead-list", [towerA] { return new SalesLeadPage(towerA); }},
        {"Sales leads", "sales-lead-default", [towerA] { return new SalesLeadPage(towerA); }},
        {"Sales leads", "lead-filter", [towerA] { return new SalesLeadPage(towerA); }},
        {"Brokers", "get-broker-list", [towerA] { return new BrokerManagementList(towerA); }},
        {"Broker bookings", "get-broker-details",
         [towerA] { return new IndividualBrokerList(towerA, bookingsOf("BROKERMANAGEMENT")); }},
        {"Cash-flow buyers", "get-case-flow-buyer-list",
         [towerA] { return new IndividualBrokerList(towerA, bookingsOf("CASHFLOW")); }},
        {"Finishings", "get-finishing-exterior-list", [towerA] { return new FinishingManagement(towerA); }},
        {"Finishing work types", "manage-finishing-work-type", [towerA] { return new AddFinishing(towerA, "1"); }},
        {"Interior quantities", "finishing-interior-quantification",
         [towerA] { return new InventoryQuantification(towerA); }},
        {"Certify finishing", "get-finishing-qty-list",
         [towerA] {
             return new CertifyFinishingScreen(towerA, {"1", "E2", "0", "Paint", 100, 40, "Paint"});
         }},
        {"Book a sale", "get-flat-list-by-project", [towerA] { return new BookaSaleFormView("BookNewSale", towerA); }},
        {"Payment terms", "get-buyer-masonry-list", [towerA] { return new PaymentTermsView(towerA, {}); }},
        {"Booking preview", "template-flat-sell-before", [towerA] { return new BookingPreviewView(towerA, {}); }},
        {"Membership form", "get-flat-list-by-project",
         [] {
             return new MembershipFormView("BookNewSale", {"102", "21", "Godavari Residency", "Project", QString()});
         }},
        {"Masonry", "get-project-masonry", [s] { return new MasonryStructure(s); }},
        {"Profit & Loss", "get-profitability-list", [s] { return new ProfitAndLoss(s); }},
        {"Overview", "project-overview", [towerA] { return new OverviewScreen(towerA); }},
        {"Overview", "project-budget-overview", [towerA] { return new OverviewScreen(towerA); }},
        {"Overview", "wo-company-payment-due", [towerA] { return new OverviewScreen(towerA); }},
        {"Overview", "po-vender-payment-due", [towerA] { return new OverviewScreen(towerA); }},
        {"Budget", "get-project-budget", [s] { return new BudgetScreen(s); }},
        {"Budget categories", "get-budget-cateogries", [s] { return new BudgetCategories(s, {}); }},
        {"Contracts budget categories", "get-wo-budget-cateogries", [s] { return new BudgetWoCategories(s, {}); }},
        {"Raw materials", "get-budget-list", [s] { return new BudgetListScreen(s, "1", "Cement"); }},
        {"Raw materials over budget", "get-budget-list",
         [s] { return new RawMaterialOverBudget(s, "", "Over Budget"); }},
        {"Contracts budget", "get-wo-budget-list", [s] { return new BudgetWoListScreen(s, "11", "Civil", "0"); }},
        {"Contracts over budget", "get-wo-budget-list",
         [s] { return new ContractOverBudgetScreen(s, "", "CONTRACTS"); }},
        {"Budget vendors", "get-budget-vender-list",
         [s] { return new BudgetVenderList(s, "201", {}, Text("500"), Text("800"), -300, Text("300")); }},
        {"Budget contractors", "get-budget-contrators-list",
         [s] { return new BudgetContractrList(s, "11", {}, Text("250"), Text("301"), Text("contractor")); }},
        {"Statutory Cost", "get-budget-statutory", [s] { return new StatutoryCostScreen(s, "", "CONTRACTS"); }},
        {"Statutory details", "get-statutory-details", [s] { return new LegalStatutoryScreen(s, "901", "Fire NOC"); }},
        {"Team", "project-teamlist", [s] { return new TeamListView(s); }},
        {"Work progress", "project-management-web", [s] { return new WorkProgressList(s, "", "", ""); }},
        {"Order history", "get-rcc-booking-history", [s] { return new OrderHistoryView(s); }},
        {"CMS page", "cms-details", [] { return new CmsPageHtml("1", "SideMenu"); }},
        {"Account management", "po-details-by-project", [] { return new AccountManagementView(scope("101")); }},
        {"Account management", "po-vender-payment-due-new", [] { return new AccountManagementView(scope("101")); }},
        {"PO requested", "po-details-by-status", [s] { return new PoRequestedView(s, "Requested"); }},
        {"WO requested", "get-wo-by-status", [s] { return new WoRequestedView(s, "Requested"); }},
        {"Payments requested", "payment-details-by-status", [s] { return new PaymentRequestedView(s, "Requested"); }},
        {"GRN list", "get-grn-details", [s] { return new GrnListingView(s, "1"); }},
        {"Challans", "get-po-challan", [s] { return new ViewChallanList(s, "1"); }},
        {"Invoices", "vender-po-invoice-list", [s] { return new InvoiceList(s, "1"); }},
        {"Vendor payments", "vender-payment-history",
         [s] { return new PaymentCompanyList(s, "1", "Vendor", std::nullopt, false); }},
        {"PO details", "get-finishing-default-list", [s] { return new PoDetails(s, approvedOrder()); }},
        {"PO details", "po-requisition", [s] { return new PoDetails(s, approvedOrder()); }},
        {"Excavation", "excavation-list", [s] { return new ExcavationScreen(s, "S1", "1"); }},
        {"Excavation", "default-excavation-value", [s] { return new ExcavationScreen(s, "S1", "1"); }},
        {"MPR", "project-monthly-repot-list", [s] { return new MprScreen(s); }},
        {"RCC checklist", "project-get-slab-check-list", [s] { return new CheckListScreen(s, "S1", "1"); }},
        {"Create checklist", "project-slab-check-list",
         [s] { return new CreateCheckList(s, "S1", "1", Text(), std::make_shared<QList<SlabCheckDocument>>()); }},
        {"Daily progress report", "get-project-dpr-list", [s] { return new DailyProgressReport(s, "S1", "1"); }},
        {"Add DPR", "get-project-dpr-contractor", [s] { return new AddDprScreen(s, "S1", "1", "S1", ""); }},
        {"Edit DPR", "project-dpr-details", [s] { return new AddDprScreen(s, "S1", "1", "S1", "9001"); }},
        {"Lab reports", "get-lab-slab-report", [s] { return new UploadReportsScreen(s, "1"); }},
        {"Order supplies", "rcc-booking-details", [s] { return new OrderSuppliesScreen(s, "S1", "1"); }},
        {"Order supplies", "get-rcc-booking-history", [s] { return new OrderSuppliesScreen(s, "S1", "1"); }},
        {"Request Purchase Order", "get-finishing-default-list",
         [s] { return new RequestPurchaseOrderView(s, "S1", "", "", ""); }},
        {"Purchase order preview", "review-po-structure",
         [s] { return new PurchaseOrderPreview(s, "[]", "", 100, {}, {}); }},
        {"Work order percentage", "slab-masonry-structure",
         [s] { return new RequestWorkOrderPercentage(s, PercentageOrder{}); }},
        {"Work order by percentage", "get-default-wo-create",
         [s] { return new RequestWorkOrderConsultant(s, "1", WorkOrderLinks{}); }},
        {"Work order by quantity", "get-default-wo-create",
         [s] { return new QuantityWoView(s, "1", WorkOrderLinks{}); }},
        {"Projects", "get-new-projects-details", [] { return new ProjectListScreenView([] {}); }},
        {"Supplies PO details", "get-chalan-by-order",
         [s] { return new SuppliesPoDetails(s, SuppliesPoDetails::Order{}); }},
        {"Status of supply", "supplier-booking-history", [s] { return new StatusOfSupplyView(s); }},
        {"Upload challan", "get-po-challan", [s] { return new UploadChallanofPo(s, "1"); }},
        {"Contract paid", "get-contractor-payement", [s] { return new ContractAmtPaidView(s, "1"); }},
        {"My contracts", "get-contractor-list-new", [s] { return new MyContractsView(s); }},
        {"Contract sub-list", "get-company-contractor-list-new",
         [s] { return new MyContractsSubView(s, "1", "1", "contractor", "Civil"); }},
        {"WO invoices", "wo-invoice-list", [s] { return new WoInvoiceList(s, "1"); }},
        {"WO quantification", "list-wo-quatification",
         [s] { return new WorkOrderQuantification(s, "WO-1", "1", "1", ContractorDetail{}); }},
        {"Contract details", "get-contractor-details",
         [s] { return new MyContractsDetailView(s, "1", std::nullopt, "Civil"); }},
        {"RCC issues", "get-slab-issue-report",
         [s] { return new IssueRccReport(s, "1001", "1", "1001", "Footing", "501"); }},
        {"RCC issues", "get-issue-in-type",
         [s] { return new IssueRccReport(s, "1001", "1", "1001", "Footing", "501"); }},
        {"Slab status", "get-slab-report-ok",
         [s] { return new SlabStatusScreen(s, "Footing", slabCheck(), "1", true); }},
        {"Masonry status", "get-masonry-report-ok",
         [s] { return new MasonryStatusScreen(s, "Ground Floor", innerBlock(), "1", "7001", true); }},
        {"Task manager", "user-task-by-id-new", [s] { return new TaskManagerScreen(s); }},
        {"Task manager", "list-metting-by-user-new", [s] { return new TaskManagerScreen(s); }},
        {"Meeting details", "metting-details-by-user", [s] { return new MeetingDetailsScreen(s, meeting()); }},
        {"Meeting details", "get-member-by-project", [s] { return new MeetingDetailsScreen(s, meeting()); }},
        {"Quick task", "get-member-by-project", [s] { return new AddTaskScreen(s); }},
        {"New meeting", "get-member-by-project", [s] { return new CreateNewMeeting(s); }},
        {"Schedule", "get-pms-structure", [s] { return new ScheduleView(s, false); }},
        {"Schedule set-up", "get-project-pms", [s] { return new ScheduleView(s, true); }},
        {"Notifications", "get-notification-details", [] { return new NotificationsScreen(QString()); }},
    };
    return all;
}

// Pages that ask the service nothing and stand on what they were handed.
QList<LoadingScreen> standingScreens() {
    // `everyScreenSaysReady` is the one test that uses these rows, and it does not read
    // `operation`, so the empty string in each row is never looked up in the service.
    const ProjectScope s = scope();
    QuantityOrder order;
    // Set before the list is built, since the factory copies `order` at the moment its lambda is
    // made. A later change would not reach the copy.
    order.kind = QStringLiteral("Contractor");
    return {
        {"Request Work Order", "", [s] { return new WorkOrderWidget(s, WorkOrderLinks{}); }},
        {"Work order kind", "", [s] { return new PercentageQuantityView(s, "Contractor", WorkOrderLinks{}); }},
        {"Work order units", "", [s, order] { return new QuantityWoItemsView(s, order); }},
        {"Paid invoices", "", [] { return new PoInvoiceTotalPaidList("Shree Cement", "", "Green Valley", {}, "0"); }},
    };
}

// A server is started to be given a port that is free, then stopped when `probe` goes out of
// scope. A connection to that port is refused as long as nothing else has begun to listen there,
// which gives a network failure without waiting for a timeout.
quint16 closedPort() {
    TestService probe;
    probe.start();
    return probe.port(); // free again once probe is gone
}

// Run before a page opens, and a second time in the first test to put the sample answers back over
// the failing one. `KELMAREN_SAMPLE_DIR` has to be defined as a quoted string, because it is
// joined to "/data" and "/media" as neighbouring literals.
void installSample(TestService& service) {
    installSampleData(service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                      QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
}

// A reply with each value that is not a list or an object put through `leaf`, given the key it stands under.
QJsonValue eachValue(const QJsonValue& v, const std::function<QJsonValue(const QJsonValue&, const QString&)>& leaf,
                     const QString& key = QString()) {
    // The items of an array have no key of their own, so they go on under the array's key: in
    // {"names": ["a", "b"]} both "a" and "b" reach `leaf` with "names". An object inside an array
    // gives its members their own keys again.
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : v.toArray())
            out.append(eachValue(item, leaf, key));
        return out;
    }
    if (v.isObject()) {
        QJsonObject out;
        // Held in a named object because `toObject()` returns a new one at each call: `begin()`
        // and `end()` have to come from the same object, which must outlive the loop.
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), eachValue(it.value(), leaf, it.key()));
        return out;
    }
    // Strings, numbers, booleans and null all arrive here, so `leaf` has to check the type itself
    // and return what it does not want to change.
    return leaf(v, key);
}

// Every name, title, serial number and date of a reply led by control characters, as a hostile or broken service
// may send them; with `onlyMarks`, each of them is nothing but a direction mark.
QJsonValue ledByControls(const QJsonValue& reply, bool onlyMarks) {
    // Only strings are touched; a serial number sent as a JSON number stays as it is.
    // "metting_title" is marked because it contains "title", while "file_name" is left alone
    // although it contains "name", since the "file" test overrides the others. A date counts when
    // its key ends in "_date".
    return eachValue(reply, [onlyMarks](const QJsonValue& v, const QString& key) {
        // A file's name is part of an address, which such marks make another one; a mobile number is the user.
        const bool named =
            v.isString() &&
            (key.contains(u"name", Qt::CaseInsensitive) || key.contains(u"title", Qt::CaseInsensitive) ||
             key.endsWith(u"sr_no", Qt::CaseInsensitive) || key.endsWith(u"_date", Qt::CaseInsensitive)) &&
            !key.contains(u"file", Qt::CaseInsensitive) && !key.contains(u"mobile", Qt::CaseInsensitive);
        if (!named)
            return v;
        // In the mixed form the original text follows the marks, so "Weekly site review" becomes
        // U+0001, U+0007, U+202E and then the same words. An empty value turns into the three
        // marks alone. With `onlyMarks` the old text is dropped and U+202E, the right-to-left
        // override, is all that is left.
        return onlyMarks ? QJsonValue(QStringLiteral("\u202e"))
                         : QJsonValue(QStringLiteral("\u0001\u0007\u202e") + v.toString());
    });
}

// Whether a reply's key holds a count, amount, quantity, area or percentage (its ids, codes, serial and phone numbers
// are no such figure).
bool figureKey(const QString& key) {
    // A key is a figure when it matches this pattern and not the next one, so the second pattern
    // wins: "paid_amount" is a figure, "paid_date" is not, although both contain "paid". Both
    // patterns are static because this runs for each value of a reply and compiling them each time
    // would be wasted work.
    static const QRegularExpression figure(
        QStringLiteral("amount|qty|quant|qunatity|area|sqft|rate|price|value|percent|_per$|total|balance|paid|"
                       "payable|due|count|cost|no_of_|charges$|rent|received|receive$|days|man_power|reserved|"
                       "request$|sold|inventory|collect|_lead$"),
        QRegularExpression::CaseInsensitiveOption);
    // Parts without an anchor match anywhere in the key, so a short new one can take out more keys
    // than meant. The anchors keep that in hand: `_no$` drops keys that end in "_no" but leaves
    // "total_no_of_flats" a figure.
    static const QRegularExpression other(
        QStringLiteral("_id$|_id_|_fk$|_name|status|date|flag|_msg|type|_doc|remark|number|serial|_no$|^is_|mobile|"
                       "phone|_user|_by|email|address|letter|image|description|_mode|_unit$|unit_id|_test|_active|"
                       "select|^show_|histry|file"),
        QRegularExpression::CaseInsensitiveOption);
    return figure.match(key).hasMatch() && !other.match(key).hasMatch();
}

// Every figure of a reply as one no screen may show, one spelling after another; a number stays a number.
QJsonValue unshowableFigures(const QJsonValue& reply) {
    static const QStringList spellings{QStringLiteral("NaN"), QStringLiteral("Infinity"), QStringLiteral("-1e308"),
                                       QStringLiteral("99999999999999999999999")};
    // Starts at 0 for each reply, so the same reply is changed in the same way each time it is
    // asked for. The lambda may hold it by reference because `eachValue` finishes before this
    // function returns.
    int turn = 0;
    return eachValue(reply, [&turn](const QJsonValue& v, const QString& key) -> QJsonValue {
        if (!figureKey(key))
            return v;
        // A reply with five text figures gets "NaN", "Infinity", "-1e308", the 23 nines and then
        // "NaN" again. Numbers advance the same counter, so a number between two strings uses up
        // one turn.
        if (v.isString())
            return spellings.at(turn++ % spellings.size());
        // JSON has no spelling for NaN or infinity, and Qt writes such a double as null, so finite
        // extremes stand in: 1e23 on an even turn, -1e308 on an odd one. Two of the latter added
        // up pass the range of a double and give minus infinity, which tests the sums a screen
        // makes as well as the values it shows.
        if (v.isDouble())
            return turn++ % 2 ? -1e308 : 1e23;
        // Booleans and null stay as they are even under a figure's key.
        return v;
    });
}

// The sample service, with the replies of `operation` changed by `change`.
void serveChanged(Fixture& f, const QString& operation, std::function<QJsonValue(const QJsonValue&)> change) {
    // The sample handlers must be in place first: the next line takes the one for `operation` so
    // that it can be wrapped.
    installSample(f.service);
    // A copy of the handler, captured by value below. If the new handler looked it up by name at
    // each request, it would find itself and call itself without end.
    const TestService::Handler sample = f.service.handler(operation);
    // A failing QVERIFY returns from this function alone, not from the test that called it. That
    // is why each caller checks `QTest::currentTestFailed()` right afterwards.
    QVERIFY(sample);
    f.service.setHandler(operation, [sample, change](const TestService::Request& r) {
        TestService::Reply reply = sample(r);
        // The change applies to each request for the operation, not just the first, and touches
        // the body alone, so status and content type stay those of the sample. The body is handled
        // as an object: one that is not a JSON object would reach `change` as an empty object and
        // go out as {}.
        const QJsonDocument doc = QJsonDocument::fromJson(reply.body);
        reply.body = QJsonDocument(change(doc.object()).toObject()).toJson(QJsonDocument::Compact);
        return reply;
    });
}

// Every text the page shows or a screen reader hears that spells a number no screen may show.
QStringList unshowableTextsOn(QWidget* page) {
    // The words count only when they stand alone, so "Finance" passes though it contains "nan". An
    // exponent is caught with or without its plus sign, as in "-1e308" and "1e+308". A run of 17
    // or more digits catches 1e23 written out in full, while a ten-digit phone number is well
    // below the limit.
    static const QRegularExpression spelled(QStringLiteral("\\b(nan|inf|infinity)\\b|e\\+?308|\\d{17,}"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    const auto look = [&found](const QString& text, const QString& where) {
        if (spelled.match(text).hasMatch())
            found << where + QStringLiteral(": ") + text;
    };
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Visibility is measured against the page, not the screen, so the result does not depend
        // on whether the window itself is showing. Widgets on a hidden page of a stack are
        // skipped, together with what lies inside them.
        if (!w->isVisibleTo(page))
            continue;
        // The class and object name go into the failure message, which then reads like: QLabel
        // "total": NaN.
        const QString where = QString::fromLatin1(w->metaObject()->className()) + u" \"" + w->objectName() + u'"';
        if (const auto* text = qobject_cast<const AppText*>(w))
            look(text->fullText(), where);
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            look(label->text(), where);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            look(button->text(), where);
    }
    // A second pass over the accessibility tree, since a name or description can be set apart from
    // the text on the widget. The list is used as a stack: the last entry is taken and its
    // children are added, until nothing is left.
    QList<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(page)};
    while (!todo.isEmpty()) {
        QAccessibleInterface* iface = todo.takeLast();
        // Skipping an invisible entry drops its whole branch, because its children are never
        // added. A null interface, which Qt returns where there is nothing to describe, is passed
        // over here too.
        if (!iface || iface->state().invisible)
            continue;
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            look(iface->text(kind), QStringLiteral("an accessible name or description"));
        for (int i = 0; i < iface->childCount(); ++i)
            todo << iface->child(i);
    }
    return found;
}

// Null when the page has no stack of that name. `shown` allows for this, whereas
// `failedRefreshKeepsThePage` relies on its screen having one.
StateStack* stackOf(QWidget* page) {
    return page->findChild<StateStack*>(QStringLiteral("stateStack"));
}

// The page shows what it loaded: no failed state, no loading sign, and a stack in use shows its content.
bool shown(Fixture& f, QWidget* page) {
    const StateStack* stack = stackOf(page);

    // Checked before the stack, so that a failed state or a loading dialog counts against pages
    // without a stack as well.
    if (shownNamed(page, QStringLiteral("failedState")) || f.loadingDialogs() > 0)
        return false;
    // A page without a visible stack counts as shown at once, even before it has asked for
    // anything. Tests that need the loaded page therefore wait for the request first and call this
    // afterwards.
    if (!stack || !stack->isVisible())
        return true;
    // Empty is a success too: the load was answered and there was nothing to list.
    return stack->state() == StateStack::State::Content || stack->state() == StateStack::State::Empty;
}

// A row for each load of every screen; with `bothMarkings`, a second row for names that are only a mark.
void everyLoad(bool bothMarkings) {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("onlyMarks");
    const QList<LoadingScreen> all = screens();
    QSet<QString> seen;
    // Numbers the candidate rows, taken or not, so that each run of a divided test counts them
    // alike. With `bothMarkings` the first load gets 0 and 1 and the second 2 and 3; without it
    // they get 0 and 1.
    int row = 0;
    for (int i = 0; i < all.size(); ++i) {
        const QString name = all[i].name + u" / " + all[i].operation;
        // Decided before a number is given out, so a repeated pair of name and operation uses
        // none. Qt Test also warns about two rows with the same tag.
        if (seen.contains(name))
            continue;
        seen.insert(name);
        // The row carries `i`, the place in the full list, and not `row`: the test looks the
        // screen up with `screens().at(i)`, and the two numbers differ as soon as a load has two
        // rows.
        if (inTestPart(row++))
            QTest::newRow(qPrintable(name)) << i << false;
        if (bothMarkings && inTestPart(row++))
            QTest::newRow(qPrintable(name + QStringLiteral(" / only a mark"))) << i << true;
    }
}

} // namespace

// Each test opens pages in a fixture of its own, signed in and served with sample data, and
// prepares the service's answers before the page is pushed. Qt Test runs a slot once for each row
// of the slot with the same name plus `_data`. The service's address lies in an environment
// variable, which belongs to the whole process, so a test that changes it has to put it back.
class TestLoads : public QObject {
    Q_OBJECT
private slots:
    // Three rows for each load, one for each way a request can fail: an error status, a success
    // whose body is not JSON, and no connection at all. The test tells them apart by these very
    // strings and takes any it does not know for the refused connection, so a new kind needs a
    // branch there as well.
    void firstLoadFailsAndTryAgainShowsThePage_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("failure");
        const QList<LoadingScreen> all = screens();
        int row = 0;
        for (int i = 0; i < all.size(); ++i)
            for (const char* failure : {"status 500", "unreadable", "refused connection"})
                if (inTestPart(row++))
                    QTest::newRow(qPrintable(all[i].name + u" / " + all[i].operation + u" / " + QLatin1String(failure)))
                        << i << QString::fromLatin1(failure);
    }

    void firstLoadFailsAndTryAgainShowsThePage() {
        QFETCH(int, screen);
        QFETCH(QString, failure);
        const LoadingScreen s = screens().at(screen);
        Fixture f;
        f.signIn();
        installSample(f.service);
        // Kept before the failure is arranged, because the refused case overwrites the variable
        // that holds this address.
        const QByteArray serviceUrl = f.service.baseUrl().toUtf8();
        // The first two kinds spoil the answer to one operation and leave the page's other loads
        // working. The refused connection moves the whole service to a dead port, so every request
        // of the page fails. All of this has to happen before the page is made, or its first
        // request could still get the sample answer.
        if (failure == u"status 500")
            f.service.setReply(
                s.operation, {.status = 500, .contentType = "text/html", .body = "<html><h1>Server Error</h1></html>"});
        else if (failure == u"unreadable")
            f.service.setReply(s.operation, {.status = 200, .contentType = "text/html", .body = "<html>busy</html>"});
        else
            qputenv("KELMAREN_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort()));

        QWidget* page = f.push(s.make());
        QTRY_VERIFY(shownNamed(page, QStringLiteral("failedState")));
        // The failed state may appear while another load is still running, so the loading dialogs
        // are waited for separately before the page is checked.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The reason is read as a property, so the check holds for any widget class with a `text`
        // property. A widget without one gives an empty string and fails here.
        QVERIFY(!findNamed<QWidget>(page, QStringLiteral("failedReason"))->property("text").toString().isEmpty());
        QVERIFY_ACCESSIBLE(page);
        if (failure == u"status 500")
            QVERIFY_RENDERED(page);

        // The service answers again.
        qputenv("KELMAREN_SERVICE_URL", serviceUrl);
        // Puts the sample answers back in place of the failing reply. Together with the restored
        // address above, this covers all three kinds of failure.
        installSample(f.service);
        // Taken just before the tap, because requests that failed with a bad reply have been
        // counted already. After a refused connection they never reached this service. Comparing
        // with this number, not with zero, shows that the button itself sent a new request.
        const int asked = f.service.count(s.operation);
        QVERIFY(f.tap(QStringLiteral("tryAgainButton")));
        // Waited for before `shown`, which could otherwise be true in the moment between the
        // failed state going away and the new request starting.
        QTRY_VERIFY(f.service.count(s.operation) > asked);
        QTRY_VERIFY(shown(f, page));
        QTRY_COMPARE(f.loadingDialogs(), 0); // a screen may still fetch its extras

        // A retry that succeeds leaves no alert behind.
        QCOMPARE(f.alertText(), QString());
        QVERIFY_ACCESSIBLE(page);
    }

    // Two rows for each load: one where the marks come before the real text and one where a mark
    // is all there is.
    void textsLedByControlsShowThePage_data() { everyLoad(true); }

    // A name the screen only shows never takes the page away, however it starts, and reaches no accessible name
    // with its marks.
    void textsLedByControlsShowThePage() {
        QFETCH(int, screen);
        QFETCH(bool, onlyMarks);
        const LoadingScreen s = screens().at(screen);
        Fixture f;
        f.signIn();
        serveChanged(f, s.operation, [onlyMarks](const QJsonValue& reply) { return ledByControls(reply, onlyMarks); });
        // A missing handler fails inside `serveChanged`, which returns here as if nothing had
        // happened; going on would test the page against an unchanged reply.
        if (QTest::currentTestFailed())
            return;
        QWidget* page = f.push(s.make());
        // Needed before `shown`, since a page without a stack would pass that check before it had
        // asked for the changed reply.
        QTRY_VERIFY(f.service.count(s.operation) > 0);
        QTRY_VERIFY(shown(f, page));
        QCOMPARE(f.alertText(), QString());
        // Taken as a list, not through QVERIFY_ACCESSIBLE, because the rows with only a mark keep
        // just some of the problems: those about a missing name or one that carries the marks.
        QStringList faults = accessibilityProblems(page);
        // Names that are all the same mark leave rows that cannot be told apart: what counts is that none is
        // empty or that mark.
        if (onlyMarks)
            faults = faults.filter(QRegularExpression(
                QStringLiteral("no accessible name|carries control or direction|without an accessible name")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // One row for each load: figures have no form with only a mark, so `onlyMarks` is false in all
    // of them. The test fetches the column merely because `everyLoad` adds it for both tests.
    void unshowableFiguresShowNowhere_data() { everyLoad(false); }

    // Every count and amount of a load sent as "NaN", "Infinity", "-1e308" or 23 digits: the page still shows, and
    // none of them reaches the screen or a screen reader.
    void unshowableFiguresShowNowhere() {
        QFETCH(int, screen);
        QFETCH(bool, onlyMarks);
        Q_UNUSED(onlyMarks);
        const LoadingScreen s = screens().at(screen);
        Fixture f;
        f.signIn();
        serveChanged(f, s.operation, unshowableFigures);
        if (QTest::currentTestFailed())
            return;
        QWidget* page = f.push(s.make());
        QTRY_VERIFY(f.service.count(s.operation) > 0);
        // These two compute their page from the figures, and keep their loading sign without one.
        if (s.name == u"Contract paid" || s.name == u"Contract details")
            QTRY_VERIFY(f.answeredPaths.contains(TestService::pathOf(s.operation)));
        else
            QTRY_VERIFY(shown(f, page));
        QCOMPARE(f.alertText(), QString());
        // Read after the waits above, so the texts are those made from the changed reply. For the
        // two screens that keep their loading sign, the wait is for the answer itself, and what
        // they show at that point is checked by the same rules.
        const QStringList found = unshowableTextsOn(page);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    void everyScreenSaysReady_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("standing");
        const QList<LoadingScreen> loading = screens();
        QSet<QString> seen;
        int row = 0;
        for (int i = 0; i < loading.size(); ++i) {
            // One row for each screen name, not for each load, since this test leaves all answers
            // intact and a second load would only open the same page again. A name already seen
            // stops the condition early and takes no row number.
            if (!seen.contains(loading[i].name) && inTestPart(row++))
                QTest::newRow(qPrintable(loading[i].name)) << i << false;
            seen.insert(loading[i].name);
        }
        // The numbering goes on from the loading screens, but the index starts again at 0. An
        // index therefore means something only together with `standing`: 0 with false is "R.C.C
        // Structure", 0 with true is "Request Work Order".
        const QList<LoadingScreen> standing = standingScreens();
        for (int i = 0; i < standing.size(); ++i)
            if (inTestPart(row++))
                QTest::newRow(qPrintable(standing[i].name)) << i << true;
    }

    // Each opening of a page writes its `ready` once its content is drawn, whether or not it asks the service.
    void everyScreenSaysReady() {
        QFETCH(int, screen);
        QFETCH(bool, standing);
        const LoadingScreen s = (standing ? standingScreens() : screens()).at(screen);
        Fixture f;
        f.signIn();
        installSample(f.service);
        // Made before the page opens, because `ready` may be written during the opening, and kept
        // in a variable so that it lasts until the count below is read.
        const ReadyLog log;
        QWidget* page = f.push(s.make());
        // The name comes from the object itself, so the table needs no column for it. A screen
        // class without Q_OBJECT would report its base class here and be looked for under that
        // name.
        const QByteArray name = page->metaObject()->className();
        QTRY_VERIFY(shown(f, page));
        // Waited for, because drawing comes after the state that `shown` checks. The 1 is given as
        // `qsizetype` since Qt's compare macros want both sides of the same type.
        QTRY_COMPARE(ReadyLog::count(name), qsizetype(1));
    }

    // After a first success, a failed refresh keeps what is shown and says so once.
    void failedRefreshKeepsThePage() {
        // The one test here without a table: it follows a single screen through a good load and
        // then a bad one. The row tests break or change an answer before the page exists, so they
        // cannot show what a refresh does to content already on display.
        Fixture f;
        f.signIn();
        installSample(f.service);
        auto* page = f.push(new ExcavationScreen(scope(), "S1", "1"));
        QTRY_VERIFY(shown(f, page));
        // Content or Empty, both of which `shown` accepts. Remembering which one it was lets the
        // check after the refresh prove that the state did not move, whatever the sample data
        // holds.
        const StateStack::State before = stackOf(page)->state();
        // Swapped in only after the first load has been shown, so the next request for the list is
        // the first to fail. The screen's other load, "default-excavation-value", keeps its sample
        // answer.
        f.service.setReply("excavation-list", {.status = 500, .contentType = "text/html", .body = "<html/>"});
        QVERIFY(f.key(QStringLiteral("ExcavationScreen"), Qt::Key_F5));
        // The expected text comes from `Api::problemText` for a status problem, so new wording
        // there does not break this test, while an alert for another kind of problem does. Waiting
        // for it also shows that the failed answer has arrived before the state is compared.
        QTRY_COMPARE(f.alertText(), Api::problemText({Api::Problem::Status}));
        QCOMPARE(stackOf(page)->state(), before);
        // Closes the alert, and fails if there is no button with this label to press.
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
    }
};

// Supplies `main`, with an application object and the run over the slots above. The include after
// it is needed because the class with Q_OBJECT stands in a source file, not a header: its
// generated code has to be compiled where the class is visible.
QTEST_MAIN(TestLoads)
#include "tst_loads.moc"
