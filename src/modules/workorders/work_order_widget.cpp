/*
 * Offers two cards and opens the percentage or quantity step for the kind tapped. The kind travels
 * on as a plain string, together with the scope and the links.
 */
#include "modules/workorders/work_order_widget.h"

#include <QVBoxLayout>

#include "modules/workorders/percentage_quantity_view.h"
#include "modules/workorders/workorder_look.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/widgets/tap_card.h"

WorkOrderWidget::WorkOrderWidget(const ProjectScope& scope, const WorkOrderLinks& links, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_links(links)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    TapCard* consultant = WorkOrderLook::choiceCard(
        QStringLiteral("consultantCard"), QStringLiteral("CONSULTANT"),
        QStringLiteral("Consultant is a company/person who offers \nservices of professional and technical advice."));
    TapCard* contractor = WorkOrderLook::choiceCard(
        QStringLiteral("contractorCard"), QStringLiteral("CONTRACTOR"),
        QStringLiteral("Contractor is a company/person who takes a\ncontract as per scope of work."));
    // isConsultant compares this string exactly, case included: "consultant" would be treated as a
    // contractor.
    connect(consultant, &TapCard::tapped, this, [this] { open(QStringLiteral("Consultant")); });
    connect(contractor, &TapCard::tapped, this, [this] { open(QStringLiteral("Contractor")); });
    WorkOrderLook::choicePage(m_frame, QStringLiteral("Create Work Order For"), consultant, contractor);
}

void WorkOrderWidget::open(const QString& kind) {
    // No stayed callback is given, so coming back without a submit leaves this screen as it was,
    // ready for another choice.
    WorkOrderFlow::pushStep(this, new PercentageQuantityView(m_scope, kind, m_links));
}
