#pragma once

#include <QList>

#include "core/json_record.h"
#include "core/project_scope.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/records/get_over_view.h"

// What tells the purchases card and the contracts card apart.
struct OrderCardKind {
    QString title;
    QString openLabel;
    QString issuedLabel;
    QString listHeading;
    bool noRecordWhenEmpty; // an empty latest list says "No Record Found" (else nothing)
    int spaceAfterList;
    ModuleRoutes::Open ModuleRoutes::*target;

    static const OrderCardKind& purchases(); // POModuleScreen
    static const OrderCardKind& contracts(); // WorkOrderScreen
};

// The "PURCHASES" and the "CONTRACTS" card: counts of open and issued orders, the total due and paid, and the
// latest orders; "View More" opens account management or the contract list.
class POModuleScreen final : public OverviewCard {
    Q_OBJECT
public:
    // scope: the overview's project id, towarId, project name and tower name. totalDue and totalPaid are ""
    // until their payment-due reply is in, and absent when it lacks them.
    POModuleScreen(const OrderCardKind& kind, const Text& openOrders, const Text& issuedOrders,
                   const QList<get_over_view::LastUpdate>& latest, const ProjectScope& scope, const Text& totalDue,
                   const Text& totalPaid, const ModuleRoutes& routes, QWidget* parent = nullptr);
};
