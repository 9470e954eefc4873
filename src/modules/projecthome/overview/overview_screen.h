#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"
#include "core/project_scope.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/records/company_payment_due.h"
#include "modules/projecthome/records/get_over_buget_view.h"
#include "modules/projecthome/records/get_over_view.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class AppText;
class FlowView;
class QTimer;

// The read-only dashboard of a project or tower: up to six module cards in a wrapping row, from four replies
// that arrive in any order.
class OverviewScreen final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId ("" without a tower), project name and tower name.
    explicit OverviewScreen(const ProjectScope& scope, QWidget* parent = nullptr);

    void setRoutes(ModuleRoutes routes) { m_routes = std::move(routes); }

protected:
    void initState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Card { Rcc, Purchases, Contracts, Permissions, Budget, Sales };

    void fetchOverview();
    void fetchBudgetOverview();
    void fetchCompanyOverDue();
    void fetchCompanyOverDueWo();
    Fields requestFields() const;
    void redraw();
    void failed(const Api::Problem& problem);
    void poDueIn();
    QWidget* makeCard(int index, QWidget* parent);
    void fitCards();

    ProjectScope m_scope;
    ModuleRoutes m_routes;
    PageScaffold m_frame;

    std::optional<GetOverViewResponse> m_overview;
    bool m_ready = false; // the replies the cards need are in
    bool m_poDueIn = false;
    QList<get_over_buget_view::PoBudgetList> m_poBudget;
    QList<get_over_buget_view::WoBudgetList> m_woBudget;
    // The payment figures are "" until their reply is in, and absent when it lacks them.
    Text m_woPaymentDue = QString();
    Text m_woTotalPaid = QString();
    Text m_poPaymentDue = QString();
    Text m_poTotalPaid = QString();
    Api::Latest m_poDueLatest;

    QList<Card> m_cards;
    QWidget* m_loading;
    AppText* m_noRecord;
    FlowView* m_flow;
    int m_cardWidth = 0;
    QTimer* m_resizeSettle;
};
