/*
 * Turns a notification row into the screen it is about. openNotification looks the row's type up
 * in a constant table; the opener found there takes identifiers from the row and its JSON payload
 * and passes them to a function of NotificationRoutes, which supplies the widget. Replacing those
 * functions changes what opens, while the table and the mapping of arguments stay the same.
 */
#include "shell/notifications/notification_routes.h"

#include "modules/accounts/account_management_view.h"
#include "modules/accounts/wo_requested_view.h"
#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/rcc/rcc_openers.h"
#include "modules/tasks/task_details_screen.h"
#include "shell/notifications/notification_rules.h"

using NotificationRules::payloadText;

// The lambdas fit a screen's constructor to the signature its field expects. They capture nothing,
// so the returned object can be copied and kept freely.
NotificationRoutes NotificationRoutes::defaults() {
    NotificationRoutes r;
    r.dailyProgressReport = openDailyProgressReport;
    r.accountManagement = [](const ProjectScope& s) -> QWidget* { return new AccountManagementView(s); };
    r.salesManagement = ModuleOpeners::openSalesManagement;
    r.permissions = ModuleOpeners::openPermissions;
    r.contractDetail = [](const ProjectScope& s, const QString& id, const QString& no, const QString& title) {
        return new MyContractsDetailView(s, id, no, title);
    };
    r.workOrders = [](const ProjectScope& s, const QString& status) { return new WoRequestedView(s, status); };
    r.taskDetails = [](const QString& towarId, const QString& projectName, const QString& towerName,
                       const UserTask& task) {
        return new TaskDetailsScreen(towarId, projectName, towerName, task, false);
    };
    return r;
}

namespace {

using Opener = QWidget* (*)(const NotificationList&, const NotificationRoutes&);

// project id, towarId, project name, no origin, the row's location as the tower name.
ProjectScope scopeOf(const NotificationList& n, const QString& towarId) {
    // A field the row lacks becomes an empty string, so an opener still gets a complete scope from
    // a sparse row.
    return {n.project_id.value_or(QString()), towarId, n.project_name.value_or(QString()), QString(),
            n.project_location.value_or(QString())};
}

QString towarIdOf(const NotificationList& n) {
    return payloadText(n.response, QStringLiteral("towarId"));
}

QWidget* dailyProgress(const NotificationList& n, const NotificationRoutes& r) {
    // Calling an empty std::function throws std::bad_function_call, so each opener tests its
    // function before the call.
    if (!r.dailyProgressReport)
        return nullptr;
    return r.dailyProgressReport(scopeOf(n, towarIdOf(n)), payloadText(n.response, QStringLiteral("slabNo")),
                                 payloadText(n.response, QStringLiteral("slabId")));
}

QWidget* accounts(const NotificationList& n, const NotificationRoutes& r) {
    return r.accountManagement ? r.accountManagement(fromProject(scopeOf(n, towarIdOf(n)))) : nullptr;
}

QWidget* sales(const NotificationList& n, const NotificationRoutes& r) {
    return r.salesManagement ? r.salesManagement(fromProject(scopeOf(n, towarIdOf(n)))) : nullptr;
}

QWidget* permissions(const NotificationList& n, const NotificationRoutes& r) {
    return r.permissions ? r.permissions(scopeOf(n, towarIdOf(n))) : nullptr;
}

QWidget* contract(const NotificationList& n, const NotificationRoutes& r) {
    if (!r.contractDetail)
        return nullptr;
    // The row's location goes out twice, as the scope's tower name and as the title.
    return r.contractDetail(scopeOf(n, towarIdOf(n)), payloadText(n.response, QStringLiteral("wo_order_id")),
                            payloadText(n.response, QStringLiteral("wo_order_no")),
                            n.project_location.value_or(QString()));
}

QWidget* task(const NotificationList& n, const NotificationRoutes& r) {
    const std::optional<UserTask> first = NotificationRules::firstTask(n.response);
    if (!first || !r.taskDetails)
        return nullptr; // a meeting notification without a task has nothing to show
    return r.taskDetails(towarIdOf(n), n.project_name.value_or(QString()), n.project_location.value_or(QString()),
                         *first);
}

// The work orders of one status in every tower of the project.
template <const char* Status> QWidget* workOrders(const NotificationList& n, const NotificationRoutes& r) {
    if (!r.workOrders)
        return nullptr;
    // With both tower fields empty the scope names the project alone. The name has to be cleared
    // separately because scopeOf fills it from the row's location.
    ProjectScope s = scopeOf(n, QString());
    s.towerName.clear();
    return r.workOrders(s, QString::fromLatin1(Status));
}
// Named arrays are needed here: a string literal cannot be a template argument. Each one gives
// workOrders an instance of its own that fits the Opener signature.
constexpr char kIssued[] = "Issued";
constexpr char kRequested[] = "Requested";
constexpr char kAssigned[] = "Assigned";

// The opener is a plain function pointer, which lets the table be constexpr; what an opener needs
// must therefore arrive through its two arguments.
struct Route {
    const char* type;
    Opener open;
};

// Types match by exact text, case included: "Payment-type" opens sales, "payment-type" opens
// nothing. Changing a spelling here stops the rows that carry it from opening. The search takes
// the first match, so a second entry for a type would never be reached.
constexpr Route kRoutes[] = {
    {"generatedpr", dailyProgress},
    {"rccpoassign", accounts},
    {"rccverifyorder", accounts},
    {"work_order_list", accounts},
    {"salemanagement", sales},
    {"Payment-type", sales},
    {"createdmetting", task},
    {"permisson", permissions},
    {"wo-ceritify-work", contract},
    {"wo_issued", workOrders<kIssued>},
    {"wo_authenticate", workOrders<kRequested>},
    {"wo_assigned", workOrders<kAssigned>},
};

} // namespace

QWidget* openNotification(const NotificationList& row, const NotificationRoutes& routes) {
    // A row without a type must leave here, since the loop dereferences the optional.
    if (!row.notification_type)
        return nullptr;
    for (const Route& route : kRoutes)
        if (*row.notification_type == QLatin1String(route.type))
            return route.open(row, routes);
    return nullptr;
}
