#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The sales home, as other modules open it.
namespace SalesOpeners {
// The sales home.
QWidget* salesManagement(const ProjectScope& scope);

// One figure of a cash-flow row: the bookings behind it.
struct CashFlowFigure {
    QString id, name;
    QString selectionFlag; // "0" collectable, "1" collected, "2" balance
    QString selectionType;
    bool gst = false;
    QString collectable, collected, balance;
};
// The bookings behind a cash-flow figure, as the broker's bookings list shows them.
QWidget* cashFlowFigure(const ProjectScope& scope, const CashFlowFigure& figure);
} // namespace SalesOpeners
