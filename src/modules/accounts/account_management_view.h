#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

#include "core/project_scope.h"
#include "modules/accounts/records/get_project_account_management.h"
#include "modules/accounts/records/get_project_account_management_new.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class AppText;
class TapCard;
class QWidget;

// Where the dashboard's work-order and payment boxes lead; a box without a screen stays disabled.
struct AccountRoutes {
    using ListScreen = std::function<QWidget*(const ProjectScope& scope, const QString& statusWord)>;
    ListScreen workOrders;
    ListScreen payments;
};

// The approval dashboard of purchase orders, work orders and payments, with the payments due and overdue.
class AccountManagementView final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects), towarId, project name ("ALL PROJECT"), origin, tower name.
    explicit AccountManagementView(const ProjectScope& scope, QWidget* parent = nullptr);

    const ProjectScope& scope() const { return m_scope; }
    void setRoutes(AccountRoutes routes);

protected:
    void initState() override;

private:
    struct CountBox {
        TapCard* card = nullptr;
        AppText* count = nullptr;
        QString label;
    };
    void fetchProjectAccountManagment();
    void fetchProjectAccountManagmentDueOverdue();
    void redraw();
    QWidget* section(const QString& label, const QList<QPair<QString, QString>>& boxes);
    QWidget* paymentLine(const QString& objectName, const QString& label, AppText** amount);
    void openList(QWidget* page);
    void openPaymentDue(bool overdue);
    void openTowerDialog();
    void pickTower(int row);

    ProjectScope m_scope;
    AccountRoutes m_routes;
    PageScaffold m_frame;
    Api::Latest m_countsLatest;
    Api::Latest m_paymentsLatest;
    bool m_loaded = false;
    std::optional<ResponseGetProjectAccountManagement> m_counts;
    std::optional<GetProjectAccountManagementNewResponse> m_payments;
    QList<get_project_account_management::TowarList> m_towers;
    QString m_selectedTower = QStringLiteral("All Tower");

    QHash<QString, CountBox> m_boxes;
    TapCard* m_towerLine = nullptr;
    AppText* m_towerText = nullptr;
    QWidget* m_towerBlock = nullptr;
    QWidget* m_paymentBar = nullptr;
    AppText* m_dueAmount = nullptr;
    AppText* m_overdueAmount = nullptr;
    QWidget* m_dueLine = nullptr;
    QWidget* m_overdueLine = nullptr;
};
