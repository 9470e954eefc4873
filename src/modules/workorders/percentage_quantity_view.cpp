/*
 * Offers two cards, percentage or quantity, and pushes the first step of the chosen way as the
 * next screen. The scope, kind and links are kept as members because the tap handlers run long
 * after the constructor's arguments are gone, and they are passed on to the next step unchanged.
 */
#include "modules/workorders/percentage_quantity_view.h"

#include "modules/workorders/percentage/request_work_order_consultant.h"
#include "modules/workorders/quantity/quantity_wo_consultant_view.h"
#include "modules/workorders/quantity/quantity_wo_view.h"
#include "modules/workorders/work_order_widget.h"
#include "modules/workorders/workorder_look.h"
#include "ui/frame/app_bar.h"
#include "ui/widgets/tap_card.h"

PercentageQuantityView::PercentageQuantityView(const ProjectScope& scope, const QString& kind,
                                               const WorkOrderLinks& links, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_kind(kind)
    , m_links(links)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    TapCard* percentage = WorkOrderLook::choiceCard(
        QStringLiteral("percentageCard"), QStringLiteral("PERCENTAGE"),
        QStringLiteral("Used for long-term contracts which are calculated \nas per percentage of work done."));
    TapCard* quantity =
        WorkOrderLook::choiceCard(QStringLiteral("quantityCard"), QStringLiteral("QUANTITY"),
                                  QStringLiteral("Used for contracts which are based on\nspecific tasks."));
    // By percentage, one screen serves whatever the kind is; the kind is just handed on.
    connect(percentage, &TapCard::tapped, this,
            [this] { WorkOrderFlow::pushStep(this, new RequestWorkOrderConsultant(m_scope, m_kind, m_links)); });
    connect(quantity, &TapCard::tapped, this, [this] {
        // By quantity, the kind decides: a consultant gets a first step of their own, anyone else
        // the general one.
        if (isConsultant(m_kind))
            WorkOrderFlow::pushStep(this, new QuantityWoConsultantView(m_scope, m_kind, m_links));
        else
            WorkOrderFlow::pushStep(this, new QuantityWoView(m_scope, m_kind, m_links));
    });
    WorkOrderLook::choicePage(m_frame, QStringLiteral("Create Work Order Via"), percentage, quantity);
}
