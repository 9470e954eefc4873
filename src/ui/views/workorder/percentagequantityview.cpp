/*
 * Asks how the work order is to be valued and leads on to the matching screen. Two cards sit on
 * the page's frame; a tap on one builds the next screen and pushes it as a step of the flow,
 * handing on the scope, kind and links. Percentage leads to the same screen for every kind, while
 * quantity depends on whether the kind is a consultant's.
 */
#include "ui/views/workorder/percentagequantityview.h"

#include "ui/views/workorder/Percentage/requestworkorderconsultant.h"
#include "ui/views/workorder/quantity/quantitywoconsultantview.h"
#include "ui/views/workorder/quantity/quantitywoview.h"
#include "ui/views/workorder/workorder_widgets.h"
#include "ui/views/workorder/workordermain.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/tap_card.h"

PercentageQuantityView::PercentageQuantityView(const ProjectScope& scope, const QString& kind,
                                               const WorkOrderLinks& links, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_kind(kind)
    , m_links(links)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    TapCard* percentage = WorkOrderUi::choiceCard(
        QStringLiteral("percentageCard"), QStringLiteral("PERCENTAGE"),
        QStringLiteral("Used for long-term contracts which are calculated \nas per percentage of work done."));
    TapCard* quantity =
        WorkOrderUi::choiceCard(QStringLiteral("quantityCard"), QStringLiteral("QUANTITY"),
                                QStringLiteral("Used for contracts which are based on\nspecific tasks."));
    // The next screen is made at the tap, not with this page, so an untapped choice costs nothing.
    connect(percentage, &TapCard::tapped, this,
            [this] { WorkOrderFlow::pushStep(this, new RequestWorkOrderConsultant(m_scope, m_kind, m_links)); });
    connect(quantity, &TapCard::tapped, this, [this] {
        if (isConsultant(m_kind))
            WorkOrderFlow::pushStep(this, new QuantityWoConsultantView(m_scope, m_kind, m_links));
        else
            WorkOrderFlow::pushStep(this, new QuantityWoView(m_scope, m_kind, m_links));
    });
    WorkOrderUi::choicePage(m_frame, QStringLiteral("Create Work Order Via"), percentage, quantity);
}
