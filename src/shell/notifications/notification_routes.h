#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/project_scope.h"
#include "core/records/get_user_task_by_id.h"
#include "shell/records/notification_response.h"

// The screens a notification opens, each with the arguments it takes after the scope; replaced in tests to
// record what was opened. A null opener opens nothing.
struct NotificationRoutes {
    using ScopeScreen = std::function<QWidget*(const ProjectScope&)>;
    std::function<QWidget*(const ProjectScope&, const QString& slabNo, const QString& slabId)> dailyProgressReport;
    ScopeScreen accountManagement;
    ScopeScreen salesManagement;
    ScopeScreen permissions;
    std::function<QWidget*(const ProjectScope&, const QString& workOrderId, const QString& workOrderNo,
                           const QString& title)>
        contractDetail;
    std::function<QWidget*(const ProjectScope&, const QString& status)> workOrders;
    std::function<QWidget*(const QString& towarId, const QString& projectName, const QString& towerName,
                           const UserTask& task)>
        taskDetails;
    static NotificationRoutes defaults();
};

// The screen that `row`'s type names (compared exactly), made with the row's identifiers; null for a type that
// opens nothing.
QWidget* openNotification(const NotificationList& row, const NotificationRoutes& routes);
