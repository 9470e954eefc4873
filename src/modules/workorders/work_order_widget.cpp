#include "modules/workorders/work_order_widget.h"

#include <QVBoxLayout>

#include "modules/workorders/percentage_quantity_view.h"
#include "modules/workorders/workorder_widgets.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/widgets/tap_card.h"

namespace WorkOrderUi {
void choicePage(PageScaffold& frame, const QString& question, TapCard* first, TapCard* second) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(14);
    column->addWidget(new AppText(QStringLiteral("REQUEST WORK ORDER"), 14, Qt::black, Qt::AlignHCenter, QFont::Bold));
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: black; border: none;"));
    column->addWidget(line);
    column->addWidget(new AppText(question, 16, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addWidget(first, 0, Qt::AlignHCenter);
    column->addWidget(new AppText(QStringLiteral("OR"), 14, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addWidget(second, 0, Qt::AlignHCenter);
    frame.standWithoutLoad();
    frame.addAboveBody(body);
    column->addStretch(1);
}
} // namespace WorkOrderUi

WorkOrderWidget::WorkOrderWidget(const ProjectScope& scope, const WorkOrderLinks& links, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_links(links)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    TapCard* consultant = WorkOrderUi::choiceCard(
        QStringLiteral("consultantCard"), QStringLiteral("CONSULTANT"),
        QStringLiteral("Consultant is a company/person who offers \nservices of professional and technical advice."));
    TapCard* contractor = WorkOrderUi::choiceCard(
        QStringLiteral("contractorCard"), QStringLiteral("CONTRACTOR"),
        QStringLiteral("Contractor is a company/person who takes a\ncontract as per scope of work."));
    connect(consultant, &TapCard::tapped, this, [this] { open(QStringLiteral("Consultant")); });
    connect(contractor, &TapCard::tapped, this, [this] { open(QStringLiteral("Contractor")); });
    WorkOrderUi::choicePage(m_frame, QStringLiteral("Create Work Order For"), consultant, contractor);
}

void WorkOrderWidget::open(const QString& kind) {
    WorkOrderFlow::pushStep(this, new PercentageQuantityView(m_scope, kind, m_links));
}
