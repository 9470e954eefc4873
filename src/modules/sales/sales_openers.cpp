/*
 * Builds two sales screens and returns them as plain widgets, so callers need neither class: the
 * dashboard from a scope alone, and the broker list from a cash flow figure.
 */
#include "modules/sales/sales_openers.h"

#include "modules/sales/brokers/individual_broker_list.h"
#include "modules/sales/sales_management_view.h"

namespace SalesOpeners {

QWidget* salesManagement(const ProjectScope& scope) {
    return new SalesManagementView(scope);
}

QWidget* cashFlowFigure(const ProjectScope& scope, const CashFlowFigure& figure) {
    IndividualBrokerList::Arguments a;
    a.id = figure.id;
    a.name = figure.name;
    a.selectionFlag = figure.selectionFlag;
    a.selectionType = figure.selectionType;
    // The figure's fields are copied one for one; only the mode is fixed here.
    a.mode = QStringLiteral("CASHFLOW");
    a.gst = figure.gst;
    a.collectable = figure.collectable;
    a.collected = figure.collected;
    a.balance = figure.balance;
    return new IndividualBrokerList(scope, a);
}

} // namespace SalesOpeners
